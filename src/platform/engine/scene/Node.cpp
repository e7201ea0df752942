/*
 * Keeps the tree of nodes and works out their sizes and world transforms on demand. Setters store
 * a value and mark the node and everything below it stale; the next `ToWorld` or `Size` refreshes
 * it, and its ancestors first where they are stale too. Changes that can set off component
 * callbacks, such as attaching, switching and destroying, go through the scene.
 */
#include "platform/engine/scene/Node.h"

#include "platform/engine/scene/Engine.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/tween/TweenRunner.h"

#include <algorithm>
#include <stdexcept>

namespace vexa {

Node::Node(Engine& engine, std::string name) : _engine(engine), _name(std::move(name)) {}

// Last made, first gone: what was made later may refer to what was made before it.
Node::~Node() {
    while (!_children.empty()) _children.pop_back();
    while (!_components.empty()) _components.pop_back();
}

// The child takes over its parent's active state. Below a destroyed parent it is born destroyed,
// so the caller still gets a valid reference, but nothing added to it comes alive.
Node& Node::AddChild(std::string name) {
    Node& child = *_children.emplace_back(std::make_unique<Node>(_engine, std::move(name)));
    child._parent = this;
    child._isActive = _isActive;
    if (IsDestroyed()) child.MarkDestroyed();
    return child;
}

// The node itself is not tested. For "Shop/Buy", a child called "Shop" is searched for "Buy" at
// any depth; if that fails, the whole path is tried below the same child before its next sibling.
// Null means no match.
Node* Node::Find(std::string_view path, bool (*accepts)(const Node&)) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (accepts && !accepts(*child)) continue;

        if (child->_name == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return child.get();
            if (Node* match = child->Find(path.substr(slash + 1), accepts)) return match;
        }
        if (Node* match = child->Find(path, accepts)) return match;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

// `MoveUnder` throws before it changes anything. Moving below a destroyed parent destroys the node
// as well.
void Node::SetParent(Node& parent) {
    if (IsDestroyed()) return;

    MoveUnder(parent);
    if (parent.IsDestroyed()) return Destroy();
    _engine.GetScene().RefreshActiveState(*this);
}

// The world placement must be read before the move, and the local position set after it, since
// `SetLocalPosition` subtracts the anchor point within the new parent.
void Node::SetParentInPlace(Node& parent) {
    const Transform2D local = parent.ToWorld().Inverse() * ToWorld();
    const float rotation = WorldRotation() - parent.WorldRotation();
    const Vec2 axis = DirectionOf(rotation);

    SetParent(parent);
    SetLocalPosition(local.Origin).SetRotation(rotation);
    // A length has no sign, so mirroring is recovered from the direction: with no rotation, an X
    // axis of (-2, 0) has length 2 and dot product -2, which gives a scale of -2.
    SetScale({std::copysign(glm::length(local.XAxis), glm::dot(local.XAxis, axis)),
              std::copysign(glm::length(local.YAxis), glm::dot(local.YAxis, Perpendicular(axis)))});
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// The index counts places once the node has been taken out. In A, B, C, moving A to 1 gives B, A,
// C, and moving it to 5 is clamped to 2 and gives B, C, A.
void Node::SetSiblingIndex(int index) {
    if (!_parent) return;

    auto& siblings = _parent->_children;
    std::unique_ptr<Node> self = std::move(siblings[static_cast<size_t>(SiblingIndex())]);
    std::erase(siblings, nullptr);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Node::BringToFront() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

void Node::Destroy() {
    _engine.GetScene().Destroy(*this);
}

// Each `Destroy` takes the child out of the list, and its callbacks may add or remove siblings or
// destroy this node, so both conditions are checked afresh each time.
void Node::DestroyChildren() {
    while (!_children.empty() && !IsDestroyed()) _children.back()->Destroy();
}

Node& Node::SetActive(bool active) {
    _isActiveSelf = active;
    _engine.GetScene().RefreshActiveState(*this);
    return *this;
}

Tween Node::Play(Animation animation) const {
    return _engine.Tweens().Play(*this, std::move(animation));
}

Node& Node::SetPosition(Vec2 position) {
    _position = position;
    return MarkStale();
}

Node& Node::SetRotation(float degrees) {
    _rotation = degrees;
    return MarkStale();
}

Node& Node::SetScale(Vec2 scale) {
    _scale = scale;
    return MarkStale();
}

Node& Node::SetWorldPosition(Vec2 position) {
    return SetLocalPosition(_parent ? _parent->ToWorld().Inverse().Apply(position) : position);
}

// Sums the angles without wrapping: 270 below 180 gives 450.
float Node::WorldRotation() const {
    return _rotation + (_parent ? _parent->WorldRotation() : 0);
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
    return MarkStale();
}

Node& Node::SetPivot(Vec2 pivot) {
    _pivot = pivot;
    return MarkStale();
}

Node& Node::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    return MarkStale();
}

// Listed before it is admitted, so that `Get` already finds it during its own `OnEnable`.
Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    _engine.GetScene().Admit(added);
    return added;
}

// Needs a parent. The caller becomes the owner, and letting go of the result deletes the whole
// branch.
std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

void Node::MoveUnder(Node& parent) {
    // `IsWithin` counts the node itself, so this also refuses a node as its own parent. Without
    // it, a branch would end up owning itself.
    if (parent.IsWithin(*this)) throw std::invalid_argument("Node " + _name + " cannot be put below itself");

    std::unique_ptr<Node> self = Detach();
    parent._children.push_back(std::move(self));
    _parent = &parent;
    MarkStale();
}

// In a parent 200 wide with a central pivot, whose bounds run from -100 to 100, anchors 0 to 1 and
// a pivot of 0.25 give x = -50.
Vec2 Node::AnchorPoint() const {
    return _parent ? _parent->Bounds().At(_anchorMin + (_anchorMax - _anchorMin) * _pivot) : Vec2(0);
}

// Can stop at a stale node because everything below it is stale already.
Node& Node::MarkStale() {
    if (!_isStale) {
        _isStale = true;
        for (const auto& child : _children) child->MarkStale();
    }
    return *this;
}

// Asking the parent for its size and transform refreshes it first, so a fresh node has only fresh
// ancestors. With a parent 200 wide, anchors 0 to 1 and a delta of -20, the width is 180. Calling
// this node's own `Size` or `ToWorld` in here would recurse without end.
void Node::Refresh() const {
    _size = _sizeDelta;
    _toWorld = Transform2D::From(LocalPosition(), _rotation, _scale);
    if (_parent) {
        _size += _parent->Size() * (_anchorMax - _anchorMin);
        _toWorld = _parent->ToWorld() * _toWorld;
    }
    _isStale = false;
}

} // namespace vexa
