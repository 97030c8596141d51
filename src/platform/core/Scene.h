#pragma once
// Scene: a loaded set of root objects with a name and a build index.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/SceneObject.h"

namespace gunline {

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    /// Creates an object at the root (or under `parent`). While the scene is being built the
    /// object stays under construction until the scene is activated.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    const std::vector<std::shared_ptr<SceneObject>>& roots() const { return roots_; }

    /// Depth-first search by name among active objects, or all objects if asked.
    SceneObject* find(std::string_view name, bool includeInactive = false) const;
    /// Objects with this tag, depth-first.
    void findAllWithTag(std::string_view tag, std::vector<SceneObject*>& out,
                        bool includeInactive = false) const;
    /// The first active object with the tag, depth-first from the first root; null if none.
    SceneObject* findWithTag(std::string_view tag) const;

    // --- scene-wide parts ---------------------------------------------------------------
    /// A part of the scene that others ask for by its interface (the game's hero) puts itself
    /// here while it exists; there is at most one per interface type, the last one put in.
    template <class T>
    void provide(T* part) {
        setPart(typeid(T), part);
    }
    /// Takes `part` out again, if it is still the one put in.
    template <class T>
    void withdraw(const T* part) {
        if (this->part<T>() == part) setPart(typeid(T), nullptr);
    }
    template <class T>
    T* part() const {
        for (const auto& [type, p] : parts_)
            if (type == typeid(T)) return static_cast<T*>(p);
        return nullptr;
    }

    /// True while objects are added before activation (objects wait with their Awake).
    bool building() const { return building_; }
    void setBuilding(bool b) { building_ = b; }
    /// True while the scene is being unloaded: its objects are going with it.
    bool unloading() const { return unloading_; }

  private:
    friend class SceneObject;
    friend class Transform;
    friend class Engine;
    friend class SceneManager;

    std::string name_;
    int buildIndex_;
    void setPart(std::type_index type, void* part) {
        for (auto& [t, p] : parts_)
            if (t == type) {
                p = part;
                return;
            }
        parts_.emplace_back(type, part);
    }

    // Before the roots: a part that goes with its objects can still take itself out.
    std::vector<std::pair<std::type_index, void*>> parts_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
    bool building_ = false;
    bool unloading_ = false;
};

}  // namespace gunline
