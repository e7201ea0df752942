#pragma once

#include <vector>

namespace vexa {

/// Something that looks ahead to an entity's next contact.
class IPredictiveCollider {
public:
    virtual ~IPredictiveCollider() = default;

    virtual void UpdatePrediction() = 0;
};

/// Has every predictor look ahead again, at most once in a frame, and only when some motion has changed.
class PredictiveColliderManager {
public:
    void AddPredictorVisual(IPredictiveCollider& predictor) { _predictorVisuals.push_back(&predictor); }
    void ClearPredictiveColliderList() { _predictorVisuals.clear(); }

    void SetDirty() { _isDirty = true; }

    void UpdateIfDirty() {
        if (!_isDirty) return;
        for (IPredictiveCollider* predictor : _predictorVisuals) predictor->UpdatePrediction();
        _isDirty = false;
    }

private:
    std::vector<IPredictiveCollider*> _predictorVisuals;
    bool _isDirty = false;
};

} // namespace vexa
