#pragma once

#include "client/toolkit/helpers/SD.h"

#include <algorithm>

namespace vexa {

/// A bar that hangs from the top of the screen down to a score on a scrolling road.
class FullScreenGauge {
public:
    /// `unitOffset` is the length of one point of the score.
    FullScreenGauge(Node& fillGauge, float startingOffset, float unitOffset)
        : _fillGauge(fillGauge), _gaugeStartingOffset(startingOffset), _unitOffset(unitOffset) {}

    void SetOffset(float offset) {
        _currentOffset = offset;
        ResetGaugeSizePosition();
    }

    void SetScore(float score) {
        _currentScore = score;
        ResetGaugeSizePosition();
    }

private:
    /// Keeps the bar's round end out of sight.
    static constexpr float Overhang = 50;

    void ResetGaugeSizePosition() const {
        const float longest = SD(_fillGauge.GetEngine()).ScreenUiHeight + Overhang;
        const float length = _gaugeStartingOffset - _currentOffset + _unitOffset * _currentScore;
        _fillGauge.SetSizeDelta({_fillGauge.SizeDelta().x, std::clamp(length, 0.0f, longest)});
    }

    Node& _fillGauge;
    float _gaugeStartingOffset;
    float _unitOffset;
    float _currentOffset = 0;
    float _currentScore = 0;
};

} // namespace vexa
