#pragma once
// PersistentSingleton<T>: the base of a behaviour that must exist once. Instance() finds the
// one in the scene, or makes an object named after the type that is not saved with the scene;
// a second T that wakes while one is known destroys its own object.
//
//     class RateManager : public PersistentSingleton<RateManager> {
//         GUNLINE_COMPONENT(RateManager)
//     public:
//         void Awake() override {
//             PersistentSingleton::Awake();
//             if (!isInstance()) return;  // this copy is going
//             ...
//         }
//     };

#include <cassert>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace gunline {

template <class T>
class PersistentSingleton : public Behaviour {
  public:
    static T* Instance() {
        if (instance_) return instance_;
        Engine* e = Engine::current();
        assert(e && "no engine is running");
        if (!e) return nullptr;
        if (T* found = e->findObjectOfType<T>(true)) {
            instance_ = found;
            return instance_;
        }
        SceneObject& o = e->createObject(T::kTypeName);
        o.setHideFlags(o.hideFlags() | DontSave);
        T& made = o.addComponent<T>();
        instance_ = &made;
        return instance_;
    }

    /// True while an instance is known (it is not made by asking).
    static bool HasInstance() { return instance_ != nullptr; }

    /// True when this object is the instance (false for a copy that is destroying itself).
    bool isInstance() const { return instance_ == this; }

    void Awake() override {
        if (instance_ && instance_ != this) {
            engine().destroy(object());
            return;
        }
        instance_ = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (instance_ == this) instance_ = nullptr;
    }

  private:
    static inline T* instance_ = nullptr;
};

}  // namespace gunline
