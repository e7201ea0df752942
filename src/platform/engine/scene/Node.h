#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Transform2D.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

/// A place in the scene tree: a transform, a rectangle laid out in its parent's, and the components that bring it to
/// life. A parent owns its children. Nodes may be added, moved, switched or destroyed from any callback.
class Node final : public SceneObject {
public:
    Node(Engine& engine, std::string name);
    ~Node() override;

    Engine& GetEngine() const { return _engine; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The tree. On a canvas, later siblings are drawn over earlier ones.

    Node& AddChild(std::string name);
    Node* Parent() const { return _parent; }
    std::span<const std::unique_ptr<Node>> Children() const { return _children; }

    /// The first descendant of that name, depth first; "Shop/Buy" is a "Buy" somewhere below a "Shop".
    /// Branches that `accepts` refuses are passed over.
    Node* Find(std::string_view path, bool (*accepts)(const Node&) = nullptr) const;
    bool IsWithin(const Node& ancestor) const;

    /// Becomes the last child of `parent`, with the same local position, rotation and scale.
    void SetParent(Node& parent);
    /// The same, but stays where it is in the world.
    void SetParentInPlace(Node& parent);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    void SendToBack() { SetSiblingIndex(0); }

    /// Ends it and all below it at once; the memory goes when the frame ends.
    void Destroy();
    void DestroyChildren();

    // Active state. An inactive node hides everything below it and stops its updates.

    Node& SetActive(bool active);
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Whether it and all its ancestors are active.
    bool IsActive() const { return _isActive; }

    /// For animators that are not components. The tween stops when this node is destroyed.
    Tween Play(Animation animation) const;

    // Components.

    /// Makes a `T(node, args...)`.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(*this, std::forward<Args>(args)...)));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// On this node or else on the first descendant that has one.
    template <class T>
    T* GetBelow() const {
        T* match = Get<T>();
        for (size_t i = 0; !match && i < _children.size(); ++i) match = _children[i]->GetBelow<T>();
        return match;
    }

    /// On this node or else on the nearest ancestor that has one.
    template <class T>
    T* GetAbove() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetAbove<T>();
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // The transform.

    /// Of its pivot, from its anchor point. In the world, where nodes have no size, simply from the parent.
    Vec2 Position() const { return _position; }
    Node& SetPosition(Vec2 position);
    Node& SetX(float x) { return SetPosition({x, _position.y}); }
    Node& SetY(float y) { return SetPosition({_position.x, y}); }

    float Rotation() const { return _rotation; }
    Node& SetRotation(float degrees);

    Vec2 Scale() const { return _scale; }
    Node& SetScale(Vec2 scale);
    Node& SetScale(float scale) { return SetScale(Vec2(scale)); }

    /// Of its pivot, from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + _position; }
    Node& SetLocalPosition(Vec2 position) { return SetPosition(position - AnchorPoint()); }

    /// On a canvas, "the world" is the screen: 640 units wide, from the lower left.
    Vec2 WorldPosition() const { return ToWorld().Origin; }
    Node& SetWorldPosition(Vec2 position);
    float WorldRotation() const;
    Node& SetWorldRotation(float degrees) { return SetRotation(_rotation + degrees - WorldRotation()); }

    const Transform2D& ToWorld() const {
        if (_isStale) Refresh();
        return _toWorld;
    }

    // The rectangle. Anchors are fractions of the parent's rectangle, the pivot a fraction of its own; all start at
    // the centre. Its size is the span between its anchors plus its size delta.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Node& SetAnchors(Vec2 min, Vec2 max);
    Node& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }

    Vec2 Pivot() const { return _pivot; }
    Node& SetPivot(Vec2 pivot);

    Vec2 SizeDelta() const { return _sizeDelta; }
    Node& SetSizeDelta(Vec2 delta);

    Vec2 Size() const {
        if (_isStale) Refresh();
        return _size;
    }
    Node& SetSize(Vec2 size) { return SetSizeDelta(_sizeDelta + size - Size()); }

    /// Its rectangle around its own pivot, before rotation and scale.
    Rect Bounds() const { return Rect::FromSize(-_pivot * Size(), Size()); }
    Rect WorldBounds() const { return ToWorld().Apply(Bounds()); }

private:
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void MoveUnder(Node& parent);
    Vec2 AnchorPoint() const;
    Node& MarkStale();
    void Refresh() const;

    Engine& _engine;
    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Node>> _children;
    bool _isActiveSelf = true;
    bool _isActive = true;

    Vec2 _position{0};
    float _rotation = 0;
    Vec2 _scale{1};
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _sizeDelta{0};

    // A stale node has only stale descendants.
    mutable bool _isStale = true;
    mutable Transform2D _toWorld;
    mutable Vec2 _size{0};
};

} // namespace vexa
