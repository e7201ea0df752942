#pragma once

#include "platform/engine/canvas/Graphic.h"
#include "platform/engine/render/Sprite.h"

#include <vector>

namespace vexa {

/// Sprites that spray out of its node's pivot and then fly to a target, or, without one, fall and fade.
class CanvasParticles final : public Graphic {
public:
    struct Emission {
        const Sprite* Picture = nullptr;
        /// Particles land on the centre of its rectangle, wherever that is by then.
        Ref<Node> Target{};
        /// Seconds of emitting. At least one particle is emitted.
        float Duration = 0.2f;
        /// Particles per second.
        float Rate = 100;
        /// Seconds from a particle's birth to its arrival.
        float Lifetime = 0.75f;
        float Size = 56;
        /// How far they spray.
        float Spread = 150;
    };

    explicit CanvasParticles(Node& node) : Graphic(node, PlainShader) {}

    /// Before `Arrived`, once in every emission.
    Event<> FirstArrived;
    Event<> Arrived;
    /// After the last arrival.
    Event<> Stopped;

    /// Replaces an emission that is under way, without raising anything for it.
    void Emit(const Emission& emission);

    bool IsEmitting() const { return _arrivals < _particles.size(); }

private:
    struct Particle {
        float Birth = 0;
        Vec2 Spray{0};
        float Spin = 0;
    };

    void OnUpdate() override;
    void BuildMesh(Mesh& mesh, const Rect& bounds) override;
    const Texture* MainTexture() const override;
    Vec2 PositionOf(const Particle& particle, float life, std::optional<Vec2> target) const;

    Emission _emission;
    std::vector<Particle> _particles;
    size_t _arrivals = 0;
    float _time = 0;
};

} // namespace vexa
