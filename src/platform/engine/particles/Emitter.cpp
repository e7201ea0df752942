/*
 * Simulates and draws the particles of one emitter. `Update` moves the living ones first and then
 * emits, so a newborn stays where it was born until the next update. World particles are converted
 * to world coordinates once, in `Emit`; the others keep the node's coordinates, and `Draw` applies
 * the brush's placement to them.
 */
#include "platform/engine/particles/Emitter.h"

#include "platform/engine/render/Batcher.h"
#include "platform/engine/render/Sprite.h"

#include <utility>

namespace vexa {
namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Three values at progress 0.75 give place 1.5, halfway between the second and the third. The list
// must not be empty, and progress must lie between 0 and 1.
template <class T>
T Sample(const std::vector<T>& values, float progress) {
    const float place = progress * static_cast<float>(values.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

} // namespace

void Emitter::Restart() {
    // The clock starts below zero and reaches it when the delay is over.
    _time = -_style->Delay;
    _owed = 0;
    _isEmitting = true;
    _hasBurst = false;
}

void Emitter::Update(float seconds, const Transform2D& toWorld, Vec2 lastOrigin, Dice& dice) {
    Move(seconds);

    _time += seconds;
    if (!_isEmitting || _time < 0) return;

    const EmitterStyle& style = *_style;
    // The exchange tests and sets the flag in one go, so a restart brings one burst.
    if (!std::exchange(_hasBurst, true)) {
        for (int i = 0; i < style.Burst; ++i) {
            // A burst of 4 takes the shares 0.125, 0.375, 0.625 and 0.875. The half step keeps the
            // first and last from meeting when the headings span a full circle.
            const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(style.Burst);
            Emit(Lerp(style.Heading.Low, style.Heading.High, style.IsEven ? share : dice.Fraction()), toWorld, dice);
        }
    }

    // A stream is strung out along the way that the node came, or a fast node would leave clumps.
    for (_owed += style.Rate * seconds; _owed >= 1; --_owed) {
        Transform2D birthplace = toWorld;
        birthplace.Origin = glm::mix(lastOrigin, toWorld.Origin, dice.Fraction());
        Emit(style.Heading.Pick(dice), birthplace, dice);
    }
    // Tested after emitting, so a style with no duration still gets its burst.
    _isEmitting = style.Loops || _time < style.Duration;
}

void Emitter::Draw(Batcher& batcher, Brush brush) const {
    const EmitterStyle& style = *_style;
    Transform2D space = brush.Placement;
    // These positions are in world coordinates already; the node's placement would move them a
    // second time.
    if (style.Space == ParticleSpace::World) space = {};
    if (style.Space == ParticleSpace::Upright) {
        space = Transform2D::From(space.Origin, batcher.ViewRotation(), Vec2(space.MeanScale()));
    }

    const Sprite& sprite = *style.Picture;
    // Dividing by the width makes a 64 by 32 sprite 1 by 0.5, so a particle's size is its width
    // before stretching.
    const Vec2 shape = sprite.Size / sprite.Size.x * style.Stretch;
    const Rect area = sprite.PaintedWithin(Rect::FromSize(-sprite.Pivot * shape, shape));
    brush.MainTexture = sprite.Page.get();

    for (const Particle& particle : _particles) {
        const float progress = particle.Age / particle.Lifetime;
        const float rotation = particle.Rotation + (style.FacesHeading ? particle.Heading : 0);
        const Vec2 scale(particle.Size * Sample(style.Scales, progress));
        brush.Placement = space * Transform2D::From(particle.Position, rotation, scale);

        const Color color = Sample(style.Colors, progress).WithAlpha(Sample(style.Alphas, progress));
        batcher.Add(brush, QuadCorners(area, sprite.Uv, {.Tint = color, .Uv0 = {0, 0, style.Glow, 0}}), QuadIndices);
    }
}

void Emitter::Move(float seconds) {
    const EmitterStyle& style = *_style;
    // Speed decays exponentially and `coasting` is the integral of that decay. A drag of 2 over
    // 0.5 seconds keeps 0.37 of the speed and covers 0.32 times the velocity. Zero drag needs its
    // own case, as the formula would divide by zero.
    const float kept = std::exp(-style.Drag * seconds);
    const float coasting = style.Drag > 0 ? (1 - kept) / style.Drag : seconds;
    const Transform2D orbit = Transform2D::From(Vec2(0), style.Orbit * seconds);

    for (Particle& particle : _particles) {
        particle.Age += seconds;
        // The position comes before the velocity, because `coasting` counts from the speed at the
        // start of the step.
        particle.Position = orbit.Apply(particle.Position + particle.Velocity * coasting);
        particle.Velocity = orbit.Apply(particle.Velocity * kept + style.Gravity * seconds);
        // The heading follows the orbit alone; gravity bends the path without turning it.
        particle.Heading += style.Orbit * seconds;
        particle.Rotation += particle.Spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void Emitter::Emit(float heading, const Transform2D& toWorld, Dice& dice) {
    const EmitterStyle& style = *_style;
    const Vec2 direction = DirectionOf(heading);
    const Vec2 scatter{dice.Fraction() - 0.5f, dice.Fraction() - 0.5f};

    Particle particle{.Position = style.Center + style.Box * scatter + direction * style.Radius.Pick(dice),
                      .Velocity = direction * style.Speed.Pick(dice),
                      .Heading = heading,
                      .Rotation = style.Rotation.Pick(dice),
                      .Spin = style.Spin.Pick(dice),
                      .Size = style.Size.Pick(dice),
                      .Lifetime = style.Lifetime.Pick(dice)};

    if (style.Space == ParticleSpace::World) {
        particle.Position = toWorld.Apply(particle.Position);
        particle.Velocity = toWorld.ApplyToVector(particle.Velocity);
        particle.Heading += AngleOf(toWorld.XAxis);
        particle.Size *= toWorld.MeanScale();
    }
    // `Draw` divides by the lifetime, so a particle without one must not get in.
    if (particle.Lifetime > 0) _particles.push_back(particle);
}

} // namespace vexa
