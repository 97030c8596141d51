/*
 * Builds a scene's object tree and searches it depth-first, root by root. Searches skip inactive
 * branches unless told otherwise, and pass over objects waiting to be destroyed while still
 * looking below them.
 */
#include "platform/core/Scene.h"

namespace gunline {

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    auto o = std::make_shared<SceneObject>(std::move(name), this);
    // Taken now, because `o` is empty once it has been moved into the tree.
    SceneObject& ref = *o;
    if (parent) {
        // A child joins its parent's scene, even if this was called on another one, and stays
        // under construction as long as its parent does.
        o->scene_ = parent->scene_;
        o->parent_ = parent;
        o->constructing_ = parent->constructing_;
        parent->children_.push_back(std::move(o));
        ref.updateActiveInHierarchy(parent->activeInHierarchy());
    } else {
        o->constructing_ = building_;
        roots_.push_back(std::move(o));
        ref.updateActiveInHierarchy(true);
    }
    return ref;
}

SceneObject* Scene::find(std::string_view name, bool includeInactive) const {
    SceneObject* found = nullptr;
    for (auto& r : roots_) {
        r->visit([&](SceneObject& o) {
            // Once a match is held the remaining visits do nothing, so the first one in
            // depth-first order wins.
            if (found || (!includeInactive && !o.activeInHierarchy())) return false;
            if (o.name() == name && !o.destroyPending()) {
                found = &o;
                return false;
            }
            return true;
        });
        if (found) break;
    }
    return found;
}

void Scene::findAllWithTag(std::string_view tag, std::vector<SceneObject*>& out,
                           bool includeInactive) const {
    for (auto& r : roots_)
        r->visit([&](SceneObject& o) {
            if (!includeInactive && !o.activeInHierarchy()) return false;
            if (o.tag() == tag && !o.destroyPending()) out.push_back(&o);
            return true;
        });
}

namespace {
SceneObject* firstWithTag(SceneObject& o, std::string_view tag) {
    // An inactive object ends the search of its whole branch.
    if (!o.activeInHierarchy()) return nullptr;
    if (o.tag() == tag && !o.destroyPending()) return &o;
    Transform& t = o.transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (SceneObject* found = firstWithTag(t.child(i)->object(), tag)) return found;
    return nullptr;
}
}  // namespace

SceneObject* Scene::findWithTag(std::string_view tag) const {
    for (auto& r : roots_)
        if (SceneObject* found = firstWithTag(*r, tag)) return found;
    return nullptr;
}

}  // namespace gunline
