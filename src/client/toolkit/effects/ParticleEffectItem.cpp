/*
 * Restarts a particle system for each play and, if the template asks for it, runs the caller's
 * callback once and ends the effect when the system stops.
 */
#include "client/toolkit/effects/ParticleEffectItem.h"

#include "client/toolkit/effects/EffectTemplate.h"
#include "platform/engine/particles/ParticleSystem.h"

namespace vexa {

ParticleEffectItem::ParticleEffectItem(Node& node, const EffectTemplate& look)
    : VisualItem(node), _particles(look.Place(node.Add<ParticleSystem>(look.Emitters))) {
    if (look.StopOnParticleCompleted) Listen(_particles.Stopped, [this] { OnParticlesStopped(); });
}

void ParticleEffectItem::PlayEffect(std::function<void()> onComplete) {
    _onComplete = std::move(onComplete);
    _particles.Restart();
}

void ParticleEffectItem::StopEmission() {
    _particles.StopEmitting();
}

void ParticleEffectItem::CleanUp() {
    StopEmission();
    _onComplete = nullptr;
}

void ParticleEffectItem::OnParticlesStopped() {
    // The callback may itself end this use, so the use is noted first.
    const Ref<const SceneObject> use = CurrentUse();
    // Emptied before the call, so a callback that plays the effect again keeps its new callback.
    if (const auto onComplete = std::exchange(_onComplete, nullptr)) onComplete();
    if (use) Completed();
}

} // namespace vexa
