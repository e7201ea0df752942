#include "client/match-scene/managers/GameManagerPreview.h"

#include "core/GameLog.h"

#include <stdexcept>

namespace vexa {
namespace {

/// Without teams and always with the same seed, so that a preview plays the same way every time.
std::unique_ptr<PreviewGameSimulation> PreviewEntryToGameSimulation(const PreviewEntry& entry, const Clock& clock) {
    const GameSimulationInitializationArgs args{.Seconds = entry.Seconds, .Seed = 0};
    return std::make_unique<PreviewGameSimulation>(args, clock, entry.PreviewInputs);
}

} // namespace

GameManagerPreview::GameManagerPreview(std::vector<PreviewEntry> previewEntries, const Clock& clock)
    : _clock(clock), _previewEntries(std::move(previewEntries)) {
    if (_previewEntries.empty()) {
        GameLog::Error("PreviewEntries must not have length 0. Throwing an error.");
        throw std::invalid_argument("Array length can't be 0");
    }
    Prepare(0);
}

void GameManagerPreview::Update() {
    _simulation->UpdateSimulation(false);

    // Here and not in the completion event, which is raised while the old simulation is still in its tick.
    if (_simulation->IsCompleted()) {
        Prepare((_currentPreviewIndex + 1) % _previewEntries.size());
        TriggerPreviewLoop();
    }
}

void GameManagerPreview::Prepare(size_t index) {
    _currentPreviewIndex = index;

    // The visuals let go of the old entities when they hear of the new simulation, so the old one lasts until then.
    const auto finished = std::exchange(_simulation, PreviewEntryToGameSimulation(_previewEntries[index], _clock));
    GameReady.Invoke({*_simulation, PlayerSide(), "Preview", 0, ProfilePictureId::Yurra_Default});
}

} // namespace vexa
