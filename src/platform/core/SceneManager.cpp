/*
 * Keeps scene builders by name and index and turns load and unload requests into scenes. Requests
 * are only queued; applyPending() carries them out in order, so the code that asks keeps its scene
 * until then. Asynchronous loads run their steps through loader_ and join the same queue once
 * complete and allowed to activate. loadNow() and unloadAll() act at once. The persistent scene
 * outlives single-mode loads.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace gunline {

namespace {
constexpr const char* kPersistentScene = "DontDestroyOnLoad";
}

void SceneManager::registerScene(std::string name, int buildIndex, Builder builder,
                                 Preparer prepare) {
    // A new entry replaces those with its name or its index: registering "B" at 3 removes the old
    // "B" and whatever held 3. Negative indices do not clash, so several scenes may have -1.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) {
                                      return e.name == name ||
                                             (buildIndex >= 0 && e.index == buildIndex);
                                  }),
                   entries_.end());
    entries_.push_back({std::move(name), buildIndex, std::move(builder), std::move(prepare)});
}

const SceneManager::Entry* SceneManager::entry(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

const SceneManager::Entry* SceneManager::entry(int index) const {
    // Without the check on index, asking for -1 would find the first scene registered without a
    // build index.
    for (const Entry& e : entries_)
        if (e.index == index && index >= 0) return &e;
    return nullptr;
}

bool SceneManager::hasScene(std::string_view name) const {
    return entry(name) != nullptr;
}
std::string SceneManager::nameOf(int buildIndex) const {
    const Entry* e = entry(buildIndex);
    return e ? e->name : std::string();
}
int SceneManager::indexOf(std::string_view name) const {
    const Entry* e = entry(name);
    return e ? e->index : -1;
}

bool SceneManager::loadScene(std::string_view name, LoadMode mode) {
    if (!entry(name)) {
        Log::error("no scene named \"", name, "\" to load");
        return false;
    }
    // True from here on means queued, not loaded. The name is copied because the view may not last
    // until the queue is applied.
    pending_.push_back({Request::Load, std::string(name), mode});
    trace("scene_change")
        .add("name", name)
        .add("mode", mode == LoadMode::Single ? "single" : "additive");
    return true;
}

bool SceneManager::loadScene(int buildIndex, LoadMode mode) {
    const Entry* e = entry(buildIndex);
    if (!e) {
        Log::error("no scene with build index ", buildIndex, " to load");
        return false;
    }
    return loadScene(e->name, mode);
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(std::string_view name, LoadMode mode) {
    const Entry* e = entry(name);
    if (!e) {
        Log::error("no scene named \"", name, "\" to load");
        return nullptr;
    }
    auto op = std::make_shared<AsyncLoad>();
    // Copied, since registering a scene later can move or remove the entry `e` points at.
    op->name_ = e->name;
    op->index_ = e->index;
    op->mode_ = mode;
    op->job_ = std::make_shared<LoadJob>(e->prepare ? e->prepare() : std::vector<LoadStep>{});
    loader_.add(op->job_);
    async_.push_back(op);
    return op;
}

std::shared_ptr<AsyncLoad> SceneManager::loadSceneAsync(int buildIndex, LoadMode mode) {
    const Entry* e = entry(buildIndex);
    if (!e) {
        Log::error("no scene with build index ", buildIndex, " to load");
        return nullptr;
    }
    return loadSceneAsync(e->name, mode);
}

bool SceneManager::unloadScene(std::string_view name) {
    // A scene whose load is still queued is not found here, so the call returns false.
    if (!findLoaded(name)) return false;
    pending_.push_back({Request::Unload, std::string(name), LoadMode::Additive});
    return true;
}

bool SceneManager::unloadScene(int buildIndex) {
    for (auto& s : loaded_)
        if (s->buildIndex() == buildIndex && buildIndex >= 0 && !s->unloading_)
            return unloadScene(s->name());
    return false;
}

Scene* SceneManager::findLoaded(std::string_view name) const {
    for (auto& s : loaded_)
        if (s->name() == name && !s->unloading_) return s.get();
    return nullptr;
}

Scene& SceneManager::persistent() {
    for (auto& s : loaded_)
        if (s->name() == kPersistentScene) return *s;
    // Placed at the front so that unloadAll(), which works from the back, removes it last.
    loaded_.insert(loaded_.begin(), std::make_unique<Scene>(kPersistentScene, -1));
    return *loaded_.front();
}

Scene& SceneManager::loadNow(std::string_view name, LoadMode mode) {
    const Entry* e = entry(name);
    if (!e) throw std::runtime_error("no scene named \"" + std::string(name) + "\"");
    // What an asynchronous load would read in the background is read here, before the build,
    // so that the scene's first frame finds it ready as it would after a loading screen.
    if (e->prepare)
        for (LoadStep& step : e->prepare()) {
            try {
                if (step.work) step.work();
            } catch (...) {
                // A step keeps its own error for its finish, as on the loader thread.
            }
            if (step.finish) step.finish();
        }
    return build(*e, mode);
}

Scene& SceneManager::build(const Entry& e, LoadMode mode) {
    if (mode == LoadMode::Single) {
        // Collected first, because unload() erases from loaded_ and would upset a loop over it.
        std::vector<Scene*> old;
        for (auto& s : loaded_)
            if (s->name() != kPersistentScene) old.push_back(s.get());
        for (Scene* s : old) unload(*s);
    }
    loaded_.push_back(std::make_unique<Scene>(e.name, e.index));
    Scene& scene = *loaded_.back();
    // An additive load leaves the active scene as it is, unless there is none.
    if (mode == LoadMode::Single || !active_) active_ = &scene;
    scene.setBuilding(true);
    try {
        e.builder(scene);
    } catch (...) {
        // The half-built scene is removed before the error goes on to the caller. In single mode
        // the old scenes are already gone by now.
        scene.setBuilding(false);
        unload(scene);
        throw;
    }
    scene.setBuilding(false);
    if (onSceneBuilt) onSceneBuilt(scene);
    trace("scene_loaded").add("name", scene.name()).add("index", scene.buildIndex());
    Log::debug("scene loaded: ", scene.name());
    // Awake and OnEnable for the whole scene, once it is complete. A copy of the roots, since
    // an Awake may move its root out of the scene (kept across loads).
    std::vector<std::shared_ptr<SceneObject>> roots = scene.roots_;
    for (auto& r : roots) r->finishConstruction();
    return scene;
}

void SceneManager::unload(Scene& s) {
    Engine* engine = Engine::current();
    // Set before the objects go, so that code running during their destruction no longer gets this
    // scene from findLoaded().
    s.unloading_ = true;
    std::vector<std::shared_ptr<SceneObject>> roots = s.roots_;
    if (engine) {
        for (auto& r : roots) engine->destroyImmediate(*r);
        engine->dropQueuedDestroys(s);
    }
    if (active_ == &s) active_ = nullptr;
    // The erase below frees the scene, and the log line still needs its name.
    std::string name = s.name();
    loaded_.erase(
        std::remove_if(loaded_.begin(), loaded_.end(), [&](auto& p) { return p.get() == &s; }),
        loaded_.end());
    // The loop runs to its end, so the last loaded scene other than the persistent one becomes
    // active: with A and B left, B.
    if (!active_)
        for (auto& l : loaded_)
            if (l->name() != kPersistentScene) active_ = l.get();
    Log::debug("scene unloaded: ", name);
}

void SceneManager::applyPending() {
    // Asynchronous loads rise to 0.9 as their background steps finish, then wait for activation.
    loader_.endFrame();
    for (size_t i = 0; i < async_.size(); ++i) {
        auto op = async_[i];
        // A job half finished shows 0.45.
        op->progress_ = 0.9f * op->job_->fraction();
        if (!op->job_->complete() || !op->allowSceneActivation) continue;
        pending_.push_back({Request::Load, op->name_, op->mode_});
        op->progress_ = 1;
        // Set before the scene is built, which happens further down in this same call.
        op->done_ = true;
        // The index steps back so that the next operation, now in this slot, is not skipped. At 0
        // it wraps round and the loop's increment brings it back to 0.
        async_.erase(async_.begin() + static_cast<long>(i--));
    }
    std::vector<Request> requests;
    // Requests made while scenes are built or unloaded below land in the emptied pending_ and wait
    // for the next call.
    requests.swap(pending_);
    // One scene is built once per frame: a released load and an explicit load of the same
    // scene in the same frame are one load, in single mode if either asks for it.
    auto superseded = [&requests](size_t i) {
        const Request& r = requests[i];
        for (size_t j = 0; j < requests.size(); ++j) {
            const Request& o = requests[j];
            if (j == i || o.kind != Request::Load || o.name != r.name) continue;
            // Of two loads with the same mode the earlier stays; with different modes the single
            // one stays. For an additive then a single load of A, the first is dropped and the
            // second is built.
            if (o.mode == r.mode ? j < i : o.mode == LoadMode::Single) return true;
        }
        return false;
    };
    for (size_t i = 0; i < requests.size(); ++i) {
        Request& r = requests[i];
        if (r.kind == Request::Unload) {
            // Looked up again, because an earlier request in this batch may already have unloaded
            // it.
            if (Scene* s = findLoaded(r.name)) unload(*s);
            continue;
        }
        if (superseded(i)) continue;
        const Entry* e = entry(r.name);
        if (!e) continue;
        try {
            build(*e, r.mode);
        } catch (const std::exception& ex) {
            Log::error("scene \"", r.name, "\" could not be loaded: ", ex.what());
            // Old scenes may already be gone, so a failed build ends the game with exit code 1.
            if (Engine* engine = Engine::current()) engine->quit(1);
        }
    }
}

void SceneManager::unloadAll() {
    while (!loaded_.empty()) unload(*loaded_.back());
}

}  // namespace gunline
