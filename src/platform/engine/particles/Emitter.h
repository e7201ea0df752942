/*
 * Keeps the clock and the living particles of one emitter, which gives off nothing until
 * `Restart`. The style is only pointed at, so it must outlive the emitter.
 */
#pragma once

#include "platform/engine/particles/EmitterStyle.h"
#include "platform/engine/scene/Transform2D.h"

namespace vexa {

class Batcher;
struct Brush;

/// The living particles of one style.
class Emitter {
public:
    explicit Emitter(const EmitterStyle& style) : _style(&style) {}

    void Restart();
    // Also drops a burst that is still waiting for its delay.
    void StopEmitting() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    bool IsAlive() const { return _isEmitting || !_particles.empty(); }

    /// The node went from `lastOrigin` to `toWorld` during these seconds.
    void Update(float seconds, const Transform2D& toWorld, Vec2 lastOrigin, Dice& dice);
    void Draw(Batcher& batcher, Brush brush) const;

private:
    struct Particle {
        // In world space for `ParticleSpace::World`, otherwise in the node's.
        Vec2 Position;
        Vec2 Velocity;
        float Heading = 0;
        float Rotation = 0;
        float Spin = 0;
        float Size = 0;
        float Age = 0;
        float Lifetime = 0;
    };

    void Move(float seconds);
    void Emit(float heading, const Transform2D& toWorld, Dice& dice);

    const EmitterStyle* _style;
    std::vector<Particle> _particles;
    // Seconds since the delay ended; negative during it.
    float _time = 0;
    // The part of a particle still due: at a rate of 30, updates of 1/60 second give one every
    // second time.
    float _owed = 0;
    bool _isEmitting = false;
    bool _hasBurst = false;
};

} // namespace vexa
