#pragma once

#include "platform/engine/scene/Node.h"

namespace vexa {

/// The tree of nodes, and the bookkeeping that lets callbacks change it while it is being walked.
class Scene {
public:
    explicit Scene(Engine& engine);
    /// Calls no callbacks, since whatever they refer to may be gone by now.
    ~Scene();

    Node& Root() { return _root; }

    void FixedUpdate() { RunPhase(Component::FixedPhase, &Component::OnFixedUpdate); }
    void Update() { RunPhase(Component::UpdatePhase, &Component::OnUpdate); }
    void LateUpdate() { RunPhase(Component::LatePhase, &Component::OnLateUpdate); }

    /// Frees what was destroyed during the frame.
    void EndFrame();

private:
    friend class Component;
    friend class Node;

    void Admit(Component& component);
    void RefreshActiveState(Node& node);
    void RefreshLiveState(Component& component);
    void Destroy(Node& node);

    void CollectSwitched(Node& node);
    void CollectDestroyed(Node& node);
    template <class Visit>
    void VisitCollected(size_t first, Visit visit);

    void StartNewcomers();
    void RunPhase(uint8_t phase, void (Component::*callback)());

    Node _root;
    std::vector<Component*> _newcomers;
    std::vector<Component*> _updating;
    /// A stack: a callback that switches more nodes works above its caller's entries.
    std::vector<Component*> _collected;
    std::vector<std::unique_ptr<Node>> _graveyard;
};

} // namespace vexa
