#pragma once

#include <memory>

namespace vexa {

/// What nodes and components have in common: they can be destroyed, and a `Ref` can tell.
class SceneObject {
public:
    SceneObject() = default;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    virtual ~SceneObject() = default;

    /// A destroyed object does nothing more, but its memory stays until the frame ends.
    bool IsDestroyed() const { return _life == nullptr; }

protected:
    void MarkDestroyed() { _life.reset(); }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<const void> _life = std::make_shared<char>();
};

/// A pointer to a node or component that turns null when that is destroyed. For things that you do not own.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : Ref(&object) {}
    Ref(T* object) : _object(object) {
        if (object) _life = static_cast<const SceneObject*>(object)->_life;
    }

    T* Get() const { return _life.expired() ? nullptr : _object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !_life.expired(); }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _life;
};

} // namespace vexa
