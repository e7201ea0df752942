/*
 * Decides which components are live and calls them back in a fixed order. A change to the tree
 * first settles the flags of the whole branch while collecting its components, and only then
 * visits them, so callbacks may change the tree again. Components that become live are queued for
 * `OnStart` and listed for updates. Destroyed nodes wait in the graveyard until `EndFrame`, which
 * keeps the bare pointers in these lists valid during the frame.
 */
#include "platform/engine/scene/Scene.h"

namespace vexa {

// Uses indices because a nested change may grow the vector and move its storage. With entries 0 to
// 2 being visited, a nested change uses 3 and up, then cuts the stack back to 3 before returning
// here.
template <class Visit>
void Scene::VisitCollected(size_t first, Visit visit) {
    const size_t last = _collected.size();
    for (size_t i = first; i < last; ++i) visit(*_collected[i]);
    _collected.resize(first);
}

Scene::Scene(Engine& engine) : _root(engine, "Root") {}

Scene::~Scene() {
    _collected.clear();
    // Everything is marked destroyed before the first activity ends, so that code run by the
    // ending can no longer start tasks or listen.
    CollectDestroyed(_root);
    for (Component* component : _collected) component->_isLive = false;
    VisitCollected(0, [](Component& component) { component.EndActivities(); });
    _graveyard.clear();
}

void Scene::EndFrame() {
    // Both lists must let go of dead components before the graveyard is freed, or they would point
    // at freed memory.
    std::erase_if(_newcomers, [](const Component* component) { return !component->_isLive; });
    std::erase_if(_updating, [](Component* component) {
        // Phases start at 7. A component that overrides only `OnUpdate` drops to 2 and stays; one
        // that overrides none reaches 0 and leaves the list.
        component->_isListed = component->_isLive && component->_phases != 0;
        return !component->_isListed;
    });

    // A destructor may destroy more nodes; those wait for the next frame.
    const auto dead = std::exchange(_graveyard, {});
}

// Until this point a component cannot go live, so `SetEnabled(false)` in its constructor sets off
// no callback. On a destroyed node, whatever the constructor started is ended here.
void Scene::Admit(Component& component) {
    component._isAdmitted = true;
    if (component.GetNode().IsDestroyed()) {
        component.MarkDestroyed();
        component.EndActivities();
    }
    RefreshLiveState(component);
}

// Every flag is settled before the first callback runs, so that callbacks see a consistent tree.
void Scene::RefreshActiveState(Node& node) {
    const size_t first = _collected.size();
    CollectSwitched(node);
    VisitCollected(first, [this](Component& component) { RefreshLiveState(component); });
}

void Scene::RefreshLiveState(Component& component) {
    const bool isLive = component._isAdmitted && component._isEnabled && component.GetNode().IsActive();
    if (isLive == component._isLive) return;

    // Stored before the callbacks, so that one which switches its own component again is compared
    // with the new state.
    component._isLive = isLive;
    if (!isLive) return component.OnDisable();

    // Switching off and on before the start can queue a component twice; `_hasStarted` still
    // limits it to one `OnStart`.
    if (!component._hasStarted) _newcomers.push_back(&component);
    if (component._phases != 0 && !std::exchange(component._isListed, true)) _updating.push_back(&component);
    component.OnEnable();
}

// The root is only emptied, never destroyed. Other nodes leave the tree before their callbacks
// run, with the graveyard as their owner.
void Scene::Destroy(Node& node) {
    if (node.IsDestroyed()) return;
    if (&node == &_root) return node.DestroyChildren();

    const size_t first = _collected.size();
    CollectDestroyed(node);
    _graveyard.push_back(node.Detach());
    VisitCollected(first, [this](Component& component) {
        RefreshLiveState(component);
        component.OnDestroy();
        component.EndActivities();
    });
}

// A parent's flag must be written before its children are looked at, as theirs depend on it. A
// child that is switched off itself does not change, so its branch is skipped.
void Scene::CollectSwitched(Node& node) {
    const bool isActive = node._isActiveSelf && !node.IsDestroyed() && (!node._parent || node._parent->_isActive);
    if (isActive == node._isActive) return;

    node._isActive = isActive;
    for (const auto& component : node._components) _collected.push_back(component.get());
    for (const auto& child : node._children) CollectSwitched(*child);
}

void Scene::CollectDestroyed(Node& node) {
    node.MarkDestroyed();
    node._isActive = false;
    for (const auto& component : node._components) {
        component->MarkDestroyed();
        _collected.push_back(component.get());
    }
    for (const auto& child : node._children) CollectDestroyed(*child);
}

void Scene::StartNewcomers() {
    // The size is read each time round because `OnStart` may add components, which then start in
    // this same pass.
    for (size_t i = 0; i < _newcomers.size(); ++i) {
        Component& component = *_newcomers[i];
        if (component._isLive && !std::exchange(component._hasStarted, true)) component.OnStart();
    }
    _newcomers.clear();
}

void Scene::RunPhase(uint8_t phase, void (Component::*callback)()) {
    StartNewcomers();

    // Components listed during this phase wait for the next one. `_hasStarted` holds back one that
    // was listed earlier, switched off before its start and switched on again during this phase.
    const size_t count = _updating.size();
    for (size_t i = 0; i < count; ++i) {
        Component& component = *_updating[i];
        if (component._isLive && component._hasStarted && (component._phases & phase) != 0) (component.*callback)();
    }
}

} // namespace vexa
