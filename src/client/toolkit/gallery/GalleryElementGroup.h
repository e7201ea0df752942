#pragma once

#include "client/toolkit/gallery/ElementRep.h"
#include "client/toolkit/gallery/GalleryLimits.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace vexa {

/// Rows of one height, and the few displays that they pass among themselves as they scroll in and out of sight.
template <class Rep, class Display>
class GalleryElementGroup {
public:
    /// Builds one more display in the gallery.
    using Factory = std::function<Display&()>;

    GalleryElementGroup(Factory createElement, GalleryRange positionLimits, float height)
        : _createElement(std::move(createElement)), _positionLimits(positionLimits), _halfElementHeight(height / 2) {}

    const std::vector<std::unique_ptr<Rep>>& ElementReps() const { return _elementReps; }
    float HalfElementHeight() const { return _halfElementHeight; }

    /// Appends a `Rep(args...)`, which gets no display before the next `MoveReps`.
    template <class... Args>
    Rep& AddRep(Args&&... args) {
        static_assert(std::derived_from<Rep, ElementRep<Display>>);
        return *_elementReps.emplace_back(std::make_unique<Rep>(std::forward<Args>(args)...));
    }

    void RefreshReps() {
        for (const auto& rep : _elementReps) rep->Refresh();
    }

    void ClearReps() {
        for (const auto& rep : _elementReps) Release(*rep);
        _elementReps.clear();
    }

    void InitializeAvailableDisplays(int count) {
        for (int i = 0; i < count; ++i) _availableDisplays.emplace_back(&_createElement())->TurnOffVisualState();
    }

    /// The bottom edge of the last row, or 0 without rows.
    float LowestPoint() const { return _elementReps.empty() ? 0 : BottomPosition(*_elementReps.back()); }
    float BottomPosition(const Rep& rep) const { return rep.Position() - _halfElementHeight; }

    /// With `partial`, a row has a display as long as any of it can be seen.
    void MoveReps(float offset, bool partial) {
        for (const auto& rep : _elementReps) {
            const float position = rep->SetOffset(offset);
            if (!_positionLimits.Shows(position - _halfElementHeight, position + _halfElementHeight, partial)) {
                Release(*rep);
            } else if (!rep->IsOccupied()) {
                _readyReps.push_back(rep.get());
            }
        }
        while (!_readyReps.empty()) Pop(_readyReps).SetDisplay(TakeDisplay());
    }

private:
    template <class T>
    static T& Pop(std::vector<T*>& stack) {
        T& top = *stack.back();
        stack.pop_back();
        return top;
    }

    Display& TakeDisplay() { return _availableDisplays.empty() ? _createElement() : Pop(_availableDisplays); }

    void Release(Rep& rep) {
        if (rep.IsOccupied()) _availableDisplays.push_back(&rep.TurnOffAndReleaseDisplay());
    }

    Factory _createElement;
    GalleryRange _positionLimits;
    float _halfElementHeight;
    std::vector<std::unique_ptr<Rep>> _elementReps;
    std::vector<Display*> _availableDisplays;
    std::vector<Rep*> _readyReps;
};

} // namespace vexa
