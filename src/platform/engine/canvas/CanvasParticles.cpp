/*
 * Plays an emission from a list of particles that Emit makes in advance. Births ascend and
 * lifetimes are equal, so particles also arrive in list order, and _arrivals is both the number
 * landed and the index of the next to land. OnUpdate moves the time on and raises the events;
 * BuildMesh works out each place from that time.
 */
#include "platform/engine/canvas/CanvasParticles.h"

#include "platform/engine/scene/Engine.h"
#include "platform/engine/tween/Easing.h"

namespace vexa {
namespace {

constexpr int MostParticles = 1000;
constexpr float MostSpin = 70;

// As shares of a particle's life.
constexpr float PopTime = 0.2f;
constexpr float SprayTime = 0.6f;

constexpr float ShrinkOnArrival = 0.3f;
constexpr float FallPerSpread = 0.6f;

} // namespace

void CanvasParticles::Emit(const Emission& emission) {
    _emission = emission;
    _arrivals = 0;
    _time = 0;

    Dice& dice = GetEngine().GetDice();
    // The default rate of 100 over 0.2 seconds gives 20 particles, born 0.01 seconds apart.
    const float count = std::clamp<float>(std::round(emission.Rate * emission.Duration), 1, MostParticles);
    _particles.clear();
    for (int i = 0; i < static_cast<int>(count); ++i) {
        const Vec2 direction = DirectionOf(dice.Between(0, 360));
        const Vec2 spray = direction * dice.Between(0.35f, 1) * emission.Spread;
        _particles.push_back({emission.Duration * i / count, spray, dice.Between(-MostSpin, MostSpin)});
    }
    MarkDirty();
}

void CanvasParticles::OnUpdate() {
    if (!IsEmitting()) return;

    _time += DeltaTime();
    MarkDirty();

    // A handler may start another emission, so nothing is remembered across a raise.
    while (IsEmitting() && _time >= _particles[_arrivals].Birth + _emission.Lifetime) {
        // The count goes up before anything is raised. Afterwards it could count an arrival
        // against an emission that a handler had just started.
        if (_arrivals++ == 0) FirstArrived.Raise();
        Arrived.Raise();
        if (!IsEmitting()) Stopped.Raise();
    }
}

Vec2 CanvasParticles::PositionOf(const Particle& particle, float life, std::optional<Vec2> target) const {
    const Vec2 sprayed = particle.Spray * Easing(Ease::OutCubic)(life / SprayTime);
    // With the cubic easing, a particle at half its life is 0.125 of the way to the target, and at
    // the end it is there.
    if (target) return glm::mix(sprayed, *target, Easing(Ease::InCubic)(life));
    // The fall grows with the square of life: a spread of 150 gives a drop of 22.5 at half the
    // life and 90 at the end.
    return sprayed - Vec2(0, FallPerSpread * _emission.Spread * life * life);
}

void CanvasParticles::BuildMesh(Mesh& mesh, const Rect&) {
    const Sprite* sprite = _emission.Picture;
    if (!sprite) return;

    std::optional<Vec2> target;
    if (_emission.Target) target = GetNode().ToWorld().Inverse().Apply(_emission.Target->WorldBounds().Center());
    // Size sets the width, and the height keeps the proportions: a sprite of 100 by 50 at size 56
    // becomes 56 by 28.
    const Rect area = sprite->PaintedWithin(Rect::Around({}, sprite->Size / sprite->Size.x * _emission.Size));

    for (const Particle& particle : std::span(_particles).subspan(_arrivals)) {
        const float life = (_time - particle.Birth) / _emission.Lifetime;
        // Births ascend, so the particles after one that is unborn are unborn too.
        if (life <= 0) break;

        // Stays small until late, 0.0625 at half the life, which holds back the shrinking and
        // fading until the end.
        const float ending = Easing(Ease::InQuart)(life);
        const float scale = Easing(Ease::OutBack)(life / PopTime) * (1 - ShrinkOnArrival * ending);
        const auto placement = Transform2D::From(PositionOf(particle, life, target), particle.Spin * life, Vec2(scale));

        auto corners = QuadCorners(area, sprite->Uv, {.Tint = Color::White().WithAlpha(target ? 1 : 1 - ending)});
        for (Vertex& corner : corners) corner.Position = placement.Apply(corner.Position);
        mesh.AddQuad(corners);
    }
}

const Texture* CanvasParticles::MainTexture() const {
    return _emission.Picture ? _emission.Picture->Page.get() : nullptr;
}

} // namespace vexa
