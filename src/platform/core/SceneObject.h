#pragma once
// SceneObject: a named node of the scene tree with a transform, an active flag, a tag, a
// layer and its components. Objects are created through a Scene (or instantiated from a
// builder or template) and destroyed with destroy(), which takes effect at the end of the frame.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Message.h"
#include "platform/core/Tags.h"
#include "platform/core/Transform.h"

namespace gunline {

class Scene;

enum HideFlags : uint32_t {
    HideNone = 0,
    HideInHierarchy = 1,  ///< left out of the --state dump
    DontSave = 2,
};

class SceneObject : public std::enable_shared_from_this<SceneObject> {
  public:
    SceneObject(std::string name, Scene* scene);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    /// Tags are names of the Tags table; a debug build stops at one it does not know.
    void setTag(std::string t) {
        GUNLINE_CHECK_TAG(t);
        tag_ = std::move(t);
    }
    bool compareTag(std::string_view t) const {
        GUNLINE_CHECK_TAG(t);
        return tag_ == t;
    }
    int layer() const { return layer_; }
    /// Changes the layer; systems that filter by layer (physics) are told at once.
    void setLayer(int layer);
    uint32_t hideFlags() const { return hideFlags_; }
    void setHideFlags(uint32_t f) { hideFlags_ = f; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object on or off; its subtree's behaviours get OnEnable / OnDisable.
    void setActive(bool on);
    /// True between destroy() and the end of the frame.
    bool destroyPending() const { return destroyPending_; }
    /// An object still being built (by a builder or template): no Awake until it is finished.
    bool underConstruction() const { return constructing_; }

    // --- components ------------------------------------------------------------------
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    /// Adds a component created elsewhere (the registry, by type name).
    Behaviour& addComponent(std::shared_ptr<Behaviour> c) { return attach(std::move(c)); }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    /// Calls `fn` with each component of type T, as getComponents lists them (no list is
    /// made; components added meanwhile are reached too).
    template <class T, class F>
    void forEachComponent(F&& fn) const {
        for (size_t i = 0; i < components_.size(); ++i)
            if (auto* t = dynamic_cast<T*>(components_[i].get()); t && !components_[i]->destroyed_)
                fn(*t);
    }
    /// The first component of type T for which `pred` holds (no list is made).
    template <class T, class Pred>
    T* getComponentWhere(Pred&& pred) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_ && pred(*t)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    /// This object's component, or the first found depth-first among its descendants.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    /// Calls fn(T&) for each of them, in the same order, without making a list.
    template <class T, class F>
    void forEachComponentInChildren(F&& fn, bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::shared_ptr<Behaviour>>& components() const { return components_; }

    // --- messages --------------------------------------------------------------------
    /// Delivers a message to every behaviour of this object (disabled ones included) if the
    /// object is active in the hierarchy; no receiver is required.
    void sendMessage(std::string_view name, const MessageArg& arg = {});
    /// The same to this object and every active descendant.
    void broadcastMessage(std::string_view name, const MessageArg& arg = {});

    // --- hierarchy -------------------------------------------------------------------
    SceneObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    /// Creates a child object (active, under construction if this one is).
    SceneObject& addChild(std::string name);
    /// Finds a descendant by slash-separated path of names.
    SceneObject* findChild(std::string_view path) const;
    /// Visits this object and its descendants depth-first; return false from fn to skip a subtree.
    template <class F>
    void visit(F&& fn) {
        if (!fn(*this)) return;
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->visit(fn);
    }

    /// Finishes construction: clears the flag in the subtree and, if active, wakes it.
    void finishConstruction();

  private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Behaviour;

    Behaviour& attach(std::shared_ptr<Behaviour> c);
    void updateActiveInHierarchy(bool parentActive);
    void wake();
    void sleep();
    void setBehaviourRunning(Behaviour& b, bool run);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    uint32_t hideFlags_ = HideNone;
    Transform transform_;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Behaviour>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool constructing_ = false;
    bool destroyPending_ = false;
};

// --- template members ----------------------------------------------------------------

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (auto& c : children_)
        if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T, class F>
void SceneObject::forEachComponentInChildren(F&& fn, bool includeInactive) const {
    auto visitAll = [&](const SceneObject& o, auto& self) -> void {
        if (!includeInactive && !o.activeInHierarchy_) return;
        for (auto& c : o.components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) fn(*t);
        for (auto& c : o.children_) self(*c, self);
    };
    visitAll(*this, visitAll);
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    forEachComponentInChildren<T>([&](T& t) { out.push_back(&t); }, includeInactive);
    return out;
}

template <class T>
T* SceneObject::getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <class T>
Ref<T>& Ref<T>::operator=(T* target) {
    raw_ = target;
    if (!target) {
        weak_.reset();
    } else if constexpr (std::is_base_of_v<SceneObject, T>) {
        weak_ = std::static_pointer_cast<void>(target->shared_from_this());
    } else if constexpr (std::is_same_v<T, Transform>) {
        weak_ = std::static_pointer_cast<void>(target->object().shared_from_this());
    } else {
        weak_ = std::static_pointer_cast<void>(target->shared_from_this());
    }
    return *this;
}

template <class T>
bool Ref<T>::assignFromObject(SceneObject* object) {
    if (!object) {
        *this = nullptr;
        return true;
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        *this = object;
        return true;
    } else if constexpr (std::is_same_v<T, Transform>) {
        raw_ = &object->transform();
        weak_ = std::static_pointer_cast<void>(object->shared_from_this());
        return true;
    } else {
        T* c = object->getComponent<T>();
        *this = c;
        return c != nullptr;
    }
}

template <class T>
SceneObject* Ref<T>::targetObject() const {
    T* t = get();
    if (!t) return nullptr;
    if constexpr (std::is_same_v<T, SceneObject>) {
        return t;
    } else {
        return &t->object();
    }
}

template <class T>
const char* Ref<T>::typeName() const {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return "SceneObject";
    } else if constexpr (std::is_same_v<T, Transform>) {
        return "Transform";
    } else {
        return T::kTypeName;
    }
}

inline Transform& Behaviour::transform() const {
    return object_->transform();
}

}  // namespace gunline
