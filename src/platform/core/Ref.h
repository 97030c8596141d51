#pragma once
// Ref<T>: a non-owning reference to a scene object or a component that turns null when its
// target is destroyed (at the end of the frame the destruction was asked in). Behaviours keep
// references to other objects as Refs, never as raw pointers that could dangle.

#include <memory>

namespace gunline {

class SceneObject;

/// Type-erased side of a Ref, used by field reflection to resolve references by path.
class RefBase {
  public:
    virtual ~RefBase() = default;
    /// Points the reference at `object` (or the component of the reference's type on it).
    /// Returns false if the object has no such component.
    virtual bool assignFromObject(SceneObject* object) = 0;
    /// The scene object the reference points into, or null.
    virtual SceneObject* targetObject() const = 0;
    /// The referenced type's name, for error messages ("SceneObject", "Text", ...).
    virtual const char* typeName() const = 0;
};

template <class T>
class Ref final : public RefBase {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { *this = target; }
    Ref(const Ref&) = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(T* target);
    Ref& operator=(std::nullptr_t) {
        weak_.reset();
        raw_ = nullptr;
        return *this;
    }

    T* get() const { return weak_.expired() ? nullptr : raw_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

    bool assignFromObject(SceneObject* object) override;
    SceneObject* targetObject() const override;
    const char* typeName() const override;

  private:
    std::weak_ptr<void> weak_;
    T* raw_ = nullptr;
};

}  // namespace gunline
