#pragma once

#include "client/toolkit/effects/VisualItem.h"

namespace vexa {

class ParticleSystem;

/// An authored particle effect. Unless its template says otherwise, it goes back when its last particle has died.
class ParticleEffectItem final : public VisualItem {
public:
    ParticleEffectItem(Node& node, const EffectTemplate& look);

    void PlayEffect(std::function<void()> onComplete) override;

    /// The living particles finish their lives.
    void StopEmission();

private:
    void CleanUp() override;
    void OnParticlesStopped();

    ParticleSystem& _particles;
    std::function<void()> _onComplete;
};

} // namespace vexa
