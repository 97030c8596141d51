/*
 * Drives the game frame by frame and carries out the creation, lookup and destruction of its
 * objects. frame() fixes the order: Start calls, fixed steps, Update, routines, animation,
 * LateUpdate, drawing, and only then destruction and scene changes. Running behaviours stand in a
 * list and store their own slot, so one can leave in the middle of a pass by nulling its entry;
 * compaction closes the gaps afterwards. destroy() marks and queues, and flushDestroyed() does the
 * teardown after the passes, while destroyImmediate() tears down on the spot.
 */
#include "platform/core/Engine.h"

#include "platform/core/Trace.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include <nlohmann/json.hpp>

#include "platform/core/FieldJson.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"

namespace gunline {

namespace {
Engine* gCurrent = nullptr;
}

namespace {
uint64_t nextSystemsVersion() {
    // Shared by all engines in the process, so a version number taken from one engine does not
    // turn up again in another.
    static std::atomic<uint64_t> version{0};
    return ++version;
}
}  // namespace

// Engines nest: the newest is current, and its destructor puts back the one before. They must
// therefore end in the reverse order of their construction.
Engine::Engine() : previous_(gCurrent) {
    gCurrent = this;
    systemsVersion_ = nextSystemsVersion();
}

Engine::~Engine() {
    scenes_.unloadAll();
    flushDestroyed();
    scheduler_.compact();
    // Restored last, so that OnDestroy calls made by the flush above still get this engine from
    // current().
    gCurrent = previous_;
}

Engine* Engine::current() {
    return gCurrent;
}

void Engine::addSystem(EngineSystem& s) {
    if (std::find(systems_.begin(), systems_.end(), &s) != systems_.end()) return;
    systems_.push_back(&s);
    // Systems of equal order keep the order in which they were added, which the stable sort
    // guarantees.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
    systemsVersion_ = nextSystemsVersion();
}

void Engine::removeSystem(EngineSystem& s) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), &s), systems_.end());
    systemsVersion_ = nextSystemsVersion();
}

// --- the running list ------------------------------------------------------------------

void Engine::addRunning(Behaviour& b) {
    // A slot of -1 means the behaviour is not in the list, so adding it twice changes nothing.
    if (b.updateSlot_ >= 0) return;
    b.updateSlot_ = static_cast<int32_t>(running_.size());
    running_.push_back(&b);
    // A behaviour that was started, stopped and made running again does not queue here, so its
    // Start runs once.
    if (!b.started_ && b.startSlot_ < 0) {
        b.startSlot_ = static_cast<int32_t>(startQueue_.size());
        startQueue_.push_back(&b);
    }
}

void Engine::removeRunning(Behaviour& b) {
    if (b.updateSlot_ < 0) return;
    // Nulled and not erased: erasing would shift later entries under a pass in progress and make
    // their stored slots wrong.
    running_[b.updateSlot_] = nullptr;
    b.updateSlot_ = -1;
    runningDirty_ = true;
    if (b.startSlot_ >= 0) {
        startQueue_[b.startSlot_] = nullptr;
        b.startSlot_ = -1;
    }
}

void Engine::compactRunning() {
    if (!runningDirty_) return;
    runningDirty_ = false;
    size_t out = 0;
    // Keeps the order and rewrites the slots: [A, null, C] becomes [A, C], and C's slot goes from
    // 2 to 1.
    for (Behaviour* b : running_) {
        if (!b) continue;
        b->updateSlot_ = static_cast<int32_t>(out);
        running_[out++] = b;
    }
    running_.resize(out);
}

template <class F>
void Engine::forRunning(F&& call) {
    // Behaviours added during the pass wait for their Start; removed ones leave a null slot.
    size_t n = running_.size();
    // Walks by index because a callback may add a behaviour, and the push_back could reallocate
    // the list and invalidate iterators.
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = running_[i];
        if (b && b->started_) call(*b);
    }
    compactRunning();
}

void Engine::flushStarts() {
    // The size is read anew each time round, so behaviours queued by a Start get their own Start
    // in this same flush.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Behaviour* b = startQueue_[i];
        if (!b) continue;
        // Cleared before Start runs; a stale slot would make a later removeRunning() write into a
        // queue that has since been emptied.
        b->startSlot_ = -1;
        if (!b->running_ || b->started_) continue;
        // Set before the call, so that a behaviour switched off and on inside its own Start is not
        // queued for a second one.
        b->started_ = true;
        b->Start();
    }
    startQueue_.clear();
}

// --- the frame -------------------------------------------------------------------------

void Engine::frame(double unscaledDelta) {
    clock_.beginFrame(unscaledDelta);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->beginFrame();
    flushStarts();
    // At time scale 1 and with nothing left over, a 0.05 s frame takes two steps of 0.02 s and
    // keeps 0.01 s for the next frame.
    while (clock_.takeFixedStep()) {
        forRunning([](Behaviour& b) { b.FixedUpdate(); });
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->fixedStep(clock_.fixedDeltaTime());
    }
    clock_.endFixedSteps();
    // Gives behaviours that began running during the fixed steps their Start before this frame's
    // Update. Those that begin during Update wait for the next frame, and LateUpdate passes them
    // over too.
    flushStarts();
    forRunning([](Behaviour& b) { b.Update(); });
    scheduler_.run(RoutineScheduler::Pass::AfterUpdate);
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->animate(clock_.deltaTime(), clock_.unscaledDeltaTime());
    forRunning([](Behaviour& b) { b.LateUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->draw();
    scheduler_.run(RoutineScheduler::Pass::EndOfFrame);

    if (!delayedDestroys_.empty()) {
        // Delays count in game time, so a time scale of 0 holds them; the small margin keeps
        // rounding from costing an extra frame.
        double now = clock_.time() + 1e-6;
        for (size_t i = 0; i < delayedDestroys_.size();) {
            // An entry whose object is already gone is dropped. One that is due joins the queue
            // flushed just below, so it goes in this frame.
            if (auto o = delayedDestroys_[i].object.lock(); !o || now >= delayedDestroys_[i].at) {
                if (o) destroy(*o);
                delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
    }
    flushDestroyed();
    scenes_.applyPending();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->endFrame();
    Trace::flush();
}

// --- objects -----------------------------------------------------------------------------

Scene& Engine::activeScene() {
    // With no active scene, an empty "Untitled" one is registered and loaded, so callers get a
    // scene to create objects in.
    if (Scene* s = scenes_.activeScene()) return *s;
    scenes_.registerScene("Untitled", -1, [](Scene&) {});
    return scenes_.loadNow("Untitled");
}

SceneObject& Engine::createObject(std::string name, SceneObject* parent) {
    // A child is created in its parent's scene, even when another scene is active.
    if (parent) return parent->scene()->createObject(std::move(name), parent);
    return activeScene().createObject(std::move(name), nullptr);
}

SceneObject& Engine::instantiate(const Builder& build, Vec3 position, float rotationZ,
                                 SceneObject* parent) {
    SceneObject& o = createObject("GameObject", parent);
    // Holds the object for the whole call, so the returned reference is not left dangling by a
    // builder that destroys it on the spot.
    std::shared_ptr<SceneObject> keep = o.shared_from_this();
    o.constructing_ = true;
    if (build) build(o);
    // Applied after the builder, so the caller's position and rotation win over what the builder
    // gave the root.
    o.transform().setPosition(position);
    o.transform().setRotationZ(rotationZ);
    // A builder may have switched the root off; it wakes when it is switched on.
    o.updateActiveInHierarchy(parent ? parent->activeInHierarchy() : true);
    o.finishConstruction();
    return o;
}

void Engine::destroy(SceneObject& object, float delay) {
    // A delayed destroy does not set this mark, so an immediate one can still overtake it; the
    // delayed entry then finds the object marked or gone and does nothing.
    if (object.destroyPending_) return;
    if (delay > 0) {
        delayedDestroys_.push_back({object.weak_from_this(), clock_.time() + delay});
        return;
    }
    object.destroyPending_ = true;
    destroyQueue_.push_back(object.shared_from_this());
}

void Engine::destroy(Behaviour& component) {
    if (component.destroyed_ || !component.object_) return;
    // The component stops running and loses its routines at once, but its OnDestroy and its
    // removal from the object wait for flushDestroyed().
    component.destroyed_ = true;
    if (component.running_) component.object_->setBehaviourRunning(component, false);
    scheduler_.stopAllOf(component);
    destroyComponents_.push_back(component.shared_from_this());
}

void Engine::teardown(SceneObject& o) {
    // Unlinking below may drop the last other reference; this one keeps `o` alive to the end of
    // the function.
    std::shared_ptr<SceneObject> keep = o.shared_from_this();
    o.destroyPending_ = true;
    // OnDisable for what was running, then OnDestroy for what woke, children first.
    if (o.activeInHierarchy_) {
        o.activeSelf_ = false;
        o.updateActiveInHierarchy(false);
    }
    // Copied, because each child's teardown erases that child from o.children_.
    std::vector<std::shared_ptr<SceneObject>> children = o.children_;
    for (auto& c : children) teardown(*c);
    // A component destroy still queued goes with its object, which may be freed before the
    // queue is flushed.
    if (!destroyComponents_.empty())
        std::erase_if(destroyComponents_,
                      [&](const std::shared_ptr<Behaviour>& c) { return c->object_ == &o; });
    for (size_t i = 0; i < o.components_.size(); ++i) {
        std::shared_ptr<Behaviour> b = o.components_[i];
        scheduler_.stopAllOf(*b);
        if (b->awoken_ && !b->destroyed_) {
            // Set before OnDestroy, so that a destroy() of this component from inside it returns
            // at once. Components that never woke are marked too, but get no OnDestroy.
            b->destroyed_ = true;
            b->OnDestroy();
        }
        b->destroyed_ = true;
        removeRunning(*b);
    }
    auto& list = o.parent_ ? o.parent_->children_ : o.scene_->roots_;
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
    o.parent_ = nullptr;
}

// Leaves null slots in the running list: the call may come from inside a pass, and shrinking the
// list there would leave the pass's count past its end.
void Engine::destroyImmediate(SceneObject& object) {
    teardown(object);
    scheduler_.compact();
}

void Engine::dropQueuedDestroys(const Scene& scene) {
    std::erase_if(destroyQueue_,
                  [&](const std::shared_ptr<SceneObject>& o) { return o->scene_ == &scene; });
}

void Engine::flushDestroyed() {
    // OnDestroy may queue further destroys. They land in the emptied member queues, and the loop
    // goes round until nothing is left.
    while (!destroyQueue_.empty() || !destroyComponents_.empty()) {
        std::vector<std::shared_ptr<SceneObject>> objects;
        objects.swap(destroyQueue_);
        std::vector<std::shared_ptr<Behaviour>> components;
        components.swap(destroyComponents_);
        for (auto& c : components) {
            if (!c->object_) continue;
            if (c->awoken_) c->OnDestroy();
            auto& list = c->object_->components_;
            list.erase(std::remove(list.begin(), list.end(), c), list.end());
        }
        // An object may already have gone with its parent: if both were queued and the parent came
        // first, the child now has no parent and is not a root, so it is skipped.
        for (auto& o : objects)
            if (o->scene_ &&
                (o->parent_ || std::find(o->scene_->roots_.begin(), o->scene_->roots_.end(), o) !=
                                   o->scene_->roots_.end()))
                teardown(*o);
        scheduler_.compact();
        compactRunning();
        // `objects` and `components` release here; what nothing else holds is freed.
    }
}

void Engine::dontDestroyOnLoad(SceneObject& object) {
    // The whole tree moves, even when the call names a child, since a scene lists only its root
    // objects.
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    Scene& target = scenes_.persistent();
    if (root->scene_ == &target) return;
    // Keeps the root alive between leaving one scene's list and joining the other's.
    std::shared_ptr<SceneObject> keep = root->shared_from_this();
    auto& from = root->scene_->roots_;
    from.erase(std::remove(from.begin(), from.end(), keep), from.end());
    target.roots_.push_back(keep);
    root->visit([&](SceneObject& o) {
        o.scene_ = &target;
        return true;
    });
}

// --- finding ---------------------------------------------------------------------------------

static SceneObject* findIn(const SceneManager& scenes, std::string_view nameOrPath,
                           bool includeInactive) {
    // For "A/B/C", `first` is "A" and findChild gets "B/C". Without a slash the name is taken
    // whole and looked up through the scene.
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    for (auto& s : scenes.loaded()) {
        if (slash == std::string_view::npos) {
            if (SceneObject* o = s->find(first, includeInactive)) return o;
            continue;
        }
        // A path starts at a root object.
        for (auto& r : s->roots()) {
            if (r->name() != first || r->destroyPending()) continue;
            SceneObject* o = r->findChild(nameOrPath.substr(slash + 1));
            if (o && (includeInactive || o->activeInHierarchy())) return o;
        }
    }
    return nullptr;
}

SceneObject* Engine::find(std::string_view nameOrPath) const {
    return findIn(scenes_, nameOrPath, false);
}
SceneObject* Engine::findIncludingInactive(std::string_view nameOrPath) const {
    return findIn(scenes_, nameOrPath, true);
}

SceneObject* Engine::findWithTag(std::string_view tag) const {
    GUNLINE_CHECK_TAG(tag);
    for (auto& s : scenes_.loaded())
        if (SceneObject* found = s->findWithTag(tag)) return found;
    return nullptr;
}

std::vector<SceneObject*> Engine::findAllWithTag(std::string_view tag) const {
    GUNLINE_CHECK_TAG(tag);
    std::vector<SceneObject*> all;
    findAllWithTag(tag, all);
    return all;
}

void Engine::findAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
    GUNLINE_CHECK_TAG(tag);
    // clear() keeps the capacity, so a caller that reuses one vector saves allocations on later
    // searches.
    out.clear();
    for (auto& s : scenes_.loaded()) s->findAllWithTag(tag, out);
}

void Engine::visitAll(const std::function<void(SceneObject&)>& fn) const {
    for (auto& s : scenes_.loaded())
        for (size_t i = 0; i < s->roots().size(); ++i)
            s->roots()[i]->visit([&](SceneObject& o) {
                fn(o);
                return true;
            });
}

// --- state ------------------------------------------------------------------------------------

nlohmann::json Engine::dumpState() const {
    nlohmann::json doc;
    doc["time"] = clock_.time();
    doc["frame"] = clock_.frameCount();
    doc["timeScale"] = clock_.timeScale();
    nlohmann::json scenes = nlohmann::json::array();
    for (auto& s : scenes_.loaded())
        scenes.push_back({{"name", s->name()}, {"index", s->buildIndex()}});
    doc["scenes"] = scenes;
    for (auto& section : stateSections) section(doc);
    // Systems write into the same document in their running order; "objects" is set after them and
    // would replace an entry of that name.
    for (EngineSystem* s : systems_) s->dumpState(doc);
    nlohmann::json objects = nlohmann::json::array();
    visitAll([&](SceneObject& o) {
        // Only the hidden object itself is left out; visitAll() still goes on to its children.
        if (o.hideFlags() & HideInHierarchy) return;
        nlohmann::json j;
        j["name"] = o.name();
        j["path"] = objectPath(o);
        j["tag"] = o.tag();
        j["layer"] = Layers::get().name(o.layer());
        j["active"] = o.activeInHierarchy();
        Vec3 p = o.transform().position();
        j["position"] = {p.x, p.y, p.z};
        Vec3 s = o.transform().localScale();  // its x sign is the facing
        j["scale"] = {s.x, s.y, s.z};
        nlohmann::json comps = nlohmann::json::array();
        for (auto& c : o.components()) {
            nlohmann::json cj;
            cj["type"] = c->typeName();
            cj["enabled"] = c->enabled();
            cj["fields"] = fieldsToJson(*c);
            comps.push_back(std::move(cj));
        }
        j["components"] = std::move(comps);
        objects.push_back(std::move(j));
    });
    doc["objects"] = std::move(objects);
    return doc;
}

}  // namespace gunline
