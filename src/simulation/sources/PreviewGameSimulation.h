#pragma once

#include "simulation/GameSimulation.h"
#include "simulation/sources/PreviewEntry.h"

namespace vexa {

/// A scripted scene in the menu. Its cards are placed directly, without teams or elixir.
class PreviewGameSimulation final : public GameSimulation {
public:
    PreviewGameSimulation(const GameSimulationInitializationArgs& args, const Clock& clock,
                          std::vector<PreviewInput> entityPreviewInputs);

    void IncrementSimulation() override;

private:
    void Launch(const PreviewInput& input);

    std::vector<PreviewInput> _entityPreviewInputs;
    size_t _readerIndex = 0;
};

} // namespace vexa
