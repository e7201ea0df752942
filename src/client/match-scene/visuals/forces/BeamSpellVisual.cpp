/*
 * Stretches one scrolling texture along the spell's line and puts a particle source near its
 * start. Activation turns the simulation's start and end points into a direction and an angle;
 * clean-up stops the beam at once but only ends the source's emission.
 */
#include "client/match-scene/visuals/forces/BeamSpellVisual.h"

namespace vexa {
namespace {

// Distances from the nexus.
constexpr float SourceDistance = 0.75f;
constexpr float NearEnd = 1;
constexpr float FarEnd = 20;

constexpr Vec2 ScrollSpeed{50, 0};
constexpr Vec2 TextureScale{1, 10};

} // namespace

void BeamSpellVisual::ActivateEntityVisual() {
    PlayLoopingSound(ClipType::Beam_Beam, 1);

    const Vec2 start = ToVector2(_spell.StartPoint());
    const Vec2 direction = Normalized(ToVector2(_spell.EndPoint()) - start);
    const float angle = AngleOf(direction);

    auto& beam = SpawnOnVisual<TextureScroller>(VisualItemType::BeamTextureScroll, Vec2(0), angle);
    _beamLineEffect = beam;
    beam.GetNode().SetScale({glm::length(direction) * (FarEnd - NearEnd), ToFloat(_spell.BeamSize().Y)});
    beam.SetColor(0, SideColor());
    beam.SetScrollSpeed(ScrollSpeed);
    beam.SetTextureScale(TextureScale);
    // The beam is placed by its centre: (1 + 20) / 2 = 10.5 from the start, with a length of 19,
    // covers distances 1 to 20.
    ForcePosition(start + direction * ((NearEnd + FarEnd) / 2));

    _beamSourceEffect = SpawnAt(VisualItemType::BeamSource, start + direction * SourceDistance, angle);
}

void BeamSpellVisual::CleanUpVisuals() {
    EntityVisual::CleanUpVisuals();
    _beamLineEffect.ForceStop();
    if (ParticleEffectItem* source = _beamSourceEffect.Release()) source->StopEmission();
}

} // namespace vexa
