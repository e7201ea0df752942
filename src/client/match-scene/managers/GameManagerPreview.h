#pragma once

#include "client/match-scene/managers/IGameManager.h"
#include "simulation/sources/PreviewGameSimulation.h"

#include <memory>
#include <vector>

namespace vexa {

/// Plays a card's preview scripts in turn, for ever. Each raises `GameReady`; none starts or ends as a match does.
class GameManagerPreview final : public IGameManager {
public:
    /// Throws `std::invalid_argument` if there is no script.
    GameManagerPreview(std::vector<PreviewEntry> previewEntries, const Clock& clock);

    GameSide PlayerSide() const override { return GameSide::BOTTOM; }
    void Update() override;

    void TriggerPreviewLoop() { _simulation->StartSimulation(); }

private:
    void Prepare(size_t index);

    const Clock& _clock;
    std::vector<PreviewEntry> _previewEntries;
    size_t _currentPreviewIndex = 0;
    std::unique_ptr<PreviewGameSimulation> _simulation;
};

} // namespace vexa
