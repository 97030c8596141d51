/*
 * Runs the life cycle of an object's components: activity flows down the tree from parent to
 * child, and each change of it wakes or puts to sleep the behaviours it reaches. Awake runs once
 * per behaviour, before its first OnEnable, and waits until the object is both active and
 * finished. Callbacks may change the object under the loops, so these go by index and test the
 * flags again after each call.
 */
#include "platform/core/SceneObject.h"

#include <cassert>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace gunline {

SceneObject::SceneObject(std::string name, Scene* scene)
    : name_(std::move(name)), transform_(*this), scene_(scene) {}

SceneObject::~SceneObject() {
    // Components are shared and may outlive the object, so their back pointer is cleared.
    for (auto& c : components_) c->object_ = nullptr;
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer >= 32 || layer == layer_) return;
    layer_ = layer;
    if (Engine* e = Engine::current())
        for (EngineSystem* s : e->systems_) s->layerChanged(*this);
}

Behaviour& SceneObject::attach(std::shared_ptr<Behaviour> c) {
    assert(c && !c->object_);
    c->object_ = this;
    Behaviour& b = *c;
    components_.push_back(std::move(c));
    // An inactive or unfinished object only stores the component; wake() gives it its Awake later.
    if (!constructing_ && activeInHierarchy_) {
        b.awoken_ = true;
        b.Awake();
        // Awake may have switched the object off, or disabled or destroyed this behaviour, so all
        // three are tested again.
        if (activeInHierarchy_ && b.enabled_ && !b.destroyed_) setBehaviourRunning(b, true);
    }
    return b;
}

void SceneObject::setBehaviourRunning(Behaviour& b, bool run) {
    if (b.running_ == run) return;
    Engine* e = Engine::current();
    // Set before the callback, so that a nested call asking for the same state returns at the top.
    b.running_ = run;
    if (run) {
        if (e) e->addRunning(b);
        b.OnEnable();
    } else {
        if (e) e->removeRunning(b);
        b.OnDisable();
    }
}

void SceneObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::updateActiveInHierarchy(bool parentActive) {
    // A scene being unloaded counts as inactive whatever the object's own flag says.
    bool now = parentActive && activeSelf_ && !(scene_ && scene_->unloading_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        if (!constructing_) wake();
    } else {
        sleep();
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        // A behaviour above may have switched this object again; follow the latest state.
        children_[i]->updateActiveInHierarchy(activeInHierarchy_);
    }
}

void SceneObject::wake() {
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        // The copy keeps the behaviour alive through its callbacks. One attached meanwhile has
        // been woken by attach(), and the loop then finds nothing left to do for it.
        std::shared_ptr<Behaviour> b = components_[i];
        if (b->destroyed_) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
        }
        if (activeInHierarchy_ && b->enabled_ && !b->destroyed_) setBehaviourRunning(*b, true);
    }
}

void SceneObject::sleep() {
    Engine* e = Engine::current();
    for (size_t i = 0; i < components_.size(); ++i) {
        std::shared_ptr<Behaviour> b = components_[i];
        if (b->running_) setBehaviourRunning(*b, false);
        // Done for stopped behaviours too, as a disabled one may still have scheduled work.
        if (e) e->scheduler().stopAllOf(*b);
    }
}

void SceneObject::finishConstruction() {
    if (!constructing_) return;
    // Cleared before waking, so that components added from an Awake are woken at once.
    constructing_ = false;
    if (activeInHierarchy_) wake();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->finishConstruction();
}

SceneObject& SceneObject::addChild(std::string name) {
    assert(scene_);
    return scene_->createObject(std::move(name), this);
}

SceneObject* SceneObject::findChild(std::string_view path) const {
    Transform* t = transform_.find(path);
    return t ? &t->object() : nullptr;
}

void SceneObject::sendMessage(std::string_view name, const MessageArg& arg) {
    if (!activeInHierarchy_) return;
    Message m{name, arg};
    for (size_t i = 0; i < components_.size(); ++i) {
        std::shared_ptr<Behaviour> b = components_[i];
        if (!b->destroyed_) b->OnMessage(m);
    }
}

void SceneObject::broadcastMessage(std::string_view name, const MessageArg& arg) {
    if (!activeInHierarchy_) return;
    std::shared_ptr<SceneObject> keep = shared_from_this();
    sendMessage(name, arg);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->broadcastMessage(name, arg);
}

}  // namespace gunline
