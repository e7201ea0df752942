/*
 * Plays several emitters as one effect: `Restart` arms them, and `OnLateUpdate` advances them
 * along the node's path until none is alive.
 */
#include "platform/engine/particles/ParticleSystem.h"

#include "platform/engine/render/Batcher.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {

ParticleSystem::ParticleSystem(Node& node, std::span<const EmitterStyle> styles)
    : Renderer(node, "particle"), _emitters(styles.begin(), styles.end()) {}

void ParticleSystem::Restart() {
    for (Emitter& emitter : _emitters) emitter.Restart();
    // Without this, the first stream would be strung out from where the node was when the effect
    // last played.
    _lastOrigin.reset();
    _isPlaying = true;
}

void ParticleSystem::StopEmitting() {
    for (Emitter& emitter : _emitters) emitter.StopEmitting();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    for (Emitter& emitter : _emitters) emitter.Clear();
    _lastOrigin.reset();
}

void ParticleSystem::OnLateUpdate() {
    if (!_isPlaying) return;

    const Transform2D& toWorld = GetNode().ToWorld();
    for (Emitter& emitter : _emitters) {
        emitter.Update(DeltaTime(), toWorld, _lastOrigin.value_or(toWorld.Origin), GetEngine().GetDice());
    }
    _lastOrigin = toWorld.Origin;

    // The flag is settled before the event is raised, so a listener that calls `Restart` keeps the
    // effect playing.
    _isPlaying = std::ranges::any_of(_emitters, &Emitter::IsAlive);
    if (!_isPlaying) Stopped.Raise();
}

void ParticleSystem::Draw(Batcher& batcher) {
    const Brush brush = MakeBrush();
    for (const Emitter& emitter : _emitters) emitter.Draw(batcher, brush);
}

} // namespace vexa
