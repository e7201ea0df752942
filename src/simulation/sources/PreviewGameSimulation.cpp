/*
 * Runs every tick without inputs and, after it, places the scripted launch due at that tick, with
 * _readerIndex marking the next one to come.
 */
#include "simulation/sources/PreviewGameSimulation.h"

namespace vexa {

PreviewGameSimulation::PreviewGameSimulation(const GameSimulationInitializationArgs& args, const Clock& clock,
                                             std::vector<PreviewInput> entityPreviewInputs)
    : GameSimulation(args, clock), _entityPreviewInputs(std::move(entityPreviewInputs)) {}

void PreviewGameSimulation::IncrementSimulation() {
    ProcessGameTick({});
    if (_readerIndex == _entityPreviewInputs.size()) return;

    const PreviewInput& next = _entityPreviewInputs[_readerIndex];
    // Only an exact match moves the reader on, so the script needs ascending, distinct ticks: in
    // 30, 30, 45 the second 30 is never matched and 45 is never reached.
    if (next.GameTickIndex != LastSimulatedGameTickIndex()) return;
    ++_readerIndex;
    Launch(next);
}

void PreviewGameSimulation::Launch(const PreviewInput& input) {
    const EntityTypeUnion kind = EntityTypeUnion::FromEntityItemType(input.EntityItemType);
    const Activation launch{.Level = 1,
                            .Side = input.Side,
                            .Position = input.PositionOverride,
                            .Amplitude = input.Amplitude,
                            .Direction = input.Direction};
    if (input.SpawnAtNexus) {
        EntityManager().ActivateEntityFromNexus(kind, launch);
    } else {
        EntityManager().ActivateEntity(kind, launch);
    }
}

} // namespace vexa
