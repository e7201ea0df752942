#pragma once

#include "platform/engine/particles/Emitter.h"
#include "platform/engine/render/Renderer.h"

#include <span>

namespace vexa {

/// Particles in the world: a few emitters that play together, drawn in their order. It waits for `Restart`, and
/// forgets its particles when it is switched off.
class ParticleSystem final : public Renderer {
public:
    /// The styles must outlive it.
    ParticleSystem(Node& node, std::span<const EmitterStyle> styles);

    /// The last particle has died and no more will come.
    Event<> Stopped;

    void Restart();
    /// The living particles finish their lives.
    void StopEmitting();
    bool IsPlaying() const { return _isPlaying; }

private:
    void OnDisable() override;
    void OnLateUpdate() override;
    void Draw(Batcher& batcher) override;

    std::vector<Emitter> _emitters;
    std::optional<Vec2> _lastOrigin;
    bool _isPlaying = false;
};

} // namespace vexa
