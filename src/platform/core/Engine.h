#pragma once
// Engine: the running game's clock, random generator, scenes, delayed sequences and the
// systems (physics, animation, drawing, audio, input) that plug into the frame. One engine is
// current at a time; behaviours reach it through Engine::current() or the helpers below.
// The order of a frame is documented on Behaviour.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"

namespace gunline {

/// A part of the engine that takes part in every frame. Hooks are called in system order.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    /// Lower runs first within each hook.
    virtual int order() const { return 0; }
    virtual void beginFrame() {}
    /// One physics step, after every FixedUpdate of the step.
    virtual void fixedStep(float /*dt*/) {}
    /// Tweens and skeletal animation.
    virtual void animate(float /*dt*/, float /*unscaledDt*/) {}
    virtual void draw() {}
    virtual void endFrame() {}
    virtual void layerChanged(SceneObject&) {}
    /// Adds this system's part to the --state dump (camera, store, ...).
    virtual void dumpState(nlohmann::json&) const {}
};

using Builder = std::function<void(SceneObject&)>;

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine of this run (the last one constructed and not yet destroyed).
    static Engine* current();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& scheduler() { return scheduler_; }
    const RoutineScheduler& scheduler() const { return scheduler_; }

    /// Systems are not owned; they remove themselves before they go.
    void addSystem(EngineSystem& s);
    void removeSystem(EngineSystem& s);
    /// The first system of type T, or null. Asked for every frame (the physics world, the
    /// renderer), so the answer is kept until the systems change.
    template <class T>
    T* system() const {
        struct Found {
            uint64_t systemsVersion = 0;
            T* system = nullptr;
        };
        static thread_local Found found;
        if (found.systemsVersion != systemsVersion_) {
            found = {systemsVersion_, nullptr};
            for (EngineSystem* s : systems_)
                if (auto* t = dynamic_cast<T*>(s)) {
                    found.system = t;
                    break;
                }
        }
        return found.system;
    }

    /// Runs one frame that took `unscaledDelta` real seconds.
    void frame(double unscaledDelta);
    /// Asks the main loop to stop after this frame.
    void quit(int exitCode = 0) {
        quitRequested_ = true;
        exitCode_ = exitCode;
    }
    bool quitRequested() const { return quitRequested_; }
    int exitCode() const { return exitCode_; }

    // --- objects ---------------------------------------------------------------------
    /// Builds an object with `build` (name, components, children), places it and wakes it.
    SceneObject& instantiate(const Builder& build, Vec3 position = {}, float rotationZ = 0,
                             SceneObject* parent = nullptr);
    /// The active scene; an empty one is made when there is none (tests build on it).
    Scene& activeScene();
    /// Creates an empty live object in the active scene.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    /// Destroys at the end of this frame, or after `delay` game seconds.
    void destroy(SceneObject& object, float delay = 0);
    void destroy(Behaviour& component);
    /// Tears the object down now (scene unloads); game code uses destroy().
    void destroyImmediate(SceneObject& object);
    /// Forgets the destroys still queued for objects of a scene that is going away, so the end
    /// of the frame never reaches into the freed scene.
    void dropQueuedDestroys(const Scene& scene);
    /// Keeps a root object alive across scene loads.
    void dontDestroyOnLoad(SceneObject& object);

    SceneObject* find(std::string_view nameOrPath) const;
    SceneObject* findIncludingInactive(std::string_view nameOrPath) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    /// The same into `out` (cleared first), for callers that keep the list between frames.
    void findAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
    /// Every object of type T's component in the loaded scenes (active objects only unless asked).
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        auto all = findObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    /// Visits every object of every loaded scene.
    void visitAll(const std::function<void(SceneObject&)>& fn) const;

    /// The running components of a kind that a system walks every frame (the renderables
    /// the renderer draws): they list themselves here while they run. The lists belong to this
    /// engine, so that two engines (tests) never share one.
    template <class T>
    std::vector<T*>& listed() {
        for (auto& [type, list] : listed_)
            if (type == typeid(T)) return *static_cast<std::vector<T*>*>(list.get());
        auto list = std::make_shared<std::vector<T*>>();
        std::vector<T*>& ref = *list;
        listed_.emplace_back(typeid(T), std::move(list));
        return ref;
    }

    /// The --state document: game data, store, camera and every live object.
    nlohmann::json dumpState() const;
    /// Game code adds its own sections (the game-wide data) here.
    std::vector<std::function<void(nlohmann::json&)>> stateSections;

    /// Counts for the benchmarks and tests.
    size_t runningBehaviours() const { return running_.size(); }

  private:
    friend class SceneObject;
    friend class Behaviour;

    void addRunning(Behaviour& b);
    void removeRunning(Behaviour& b);
    void compactRunning();
    void flushStarts();
    void flushDestroyed();
    void teardown(SceneObject& o);
    template <class F>
    void forRunning(F&& call);

    Clock clock_;
    Random random_;
    RoutineScheduler scheduler_{clock_};
    SceneManager scenes_;
    std::vector<EngineSystem*> systems_;
    /// New for every change of any engine's systems, so that no two lists share one.
    uint64_t systemsVersion_ = 0;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> listed_;
    std::vector<Behaviour*> running_;
    bool runningDirty_ = false;
    std::vector<Behaviour*> startQueue_;
    std::vector<std::shared_ptr<SceneObject>> destroyQueue_;
    std::vector<std::shared_ptr<Behaviour>> destroyComponents_;
    struct DelayedDestroy {
        std::weak_ptr<SceneObject> object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    Engine* previous_ = nullptr;
};

template <class T>
std::vector<T*> Engine::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& s : const_cast<Engine*>(this)->scenes_.loaded())
        for (auto& r : s->roots())
            for (T* t : r->template getComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

// Shorthands for behaviours.
inline Engine& engine() {
    return *Engine::current();
}
inline Clock& gameClock() {
    return Engine::current()->clock();
}
inline Random& gameRandom() {
    return Engine::current()->random();
}

}  // namespace gunline
