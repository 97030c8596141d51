#pragma once
// Behaviour: the base of every component, the engine's own (bodies, colliders, renderers) and
// the game's. The engine calls it as follows.
//
// Life cycle
//  - Awake: once, when the object is first active in the hierarchy (at creation if it is
//    created active, else at its first activation). Template and builder objects are complete,
//    with every field set, before any of their Awake calls.
//  - OnEnable / OnDisable: every time the behaviour starts or stops running, i.e. when
//    "object active in hierarchy and behaviour enabled" changes — a parent's activation counts.
//  - Start: once, before the behaviour's first Update, the first time it runs (objects created
//    or activated during a frame start at the beginning of the next frame's fixed steps).
//  - OnDestroy: once, when a destroyed object (or component) goes, at the end of the frame.
//
// Order within a frame
//  input → pending Starts → fixed steps (each: FixedUpdate, the physics step, then the contact
//  and trigger calls enter/stay/exit) → pending Starts → Update → delayed sequences and
//  scheduled calls → tweens and skeletal animation (their completion and event callbacks fire
//  here) → LateUpdate → drawing → end-of-frame sequences → destroyed objects go → scene change.
//
// Update, FixedUpdate and LateUpdate run only while the behaviour is running (object active
// in hierarchy, behaviour enabled) and after its Start. Messages and contact calls reach the
// behaviours of an active object whether they are enabled or not.
//
// Delayed sequences (Routine) and scheduled calls (invoke) belong to the behaviour that started
// them: they stop when its object is deactivated or destroyed, and go on while the behaviour is
// merely disabled.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Fields.h"
#include "platform/core/Message.h"
#include "platform/core/Routine.h"

namespace gunline {

class SceneObject;
class Transform;
class Collider;
struct Collision;
class Engine;

using RoutineId = uint32_t;
using InvokeId = uint32_t;

class Behaviour : public std::enable_shared_from_this<Behaviour> {
  public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour();

    /// The registered type name ("PlayerController", "BoxCollider").
    virtual const char* typeName() const = 0;
    /// Declares the fields (see Fields.h). The default declares none.
    virtual void describe(FieldVisitor&) {}

    SceneObject& object() const { return *object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled and on an object active in the hierarchy.
    bool isRunning() const { return running_; }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    // --- engine calls (in frame order; see above) ----------------------------------------
    /// Once, when the object is first active in the hierarchy, its template complete.
    virtual void Awake() {}
    /// Each time the behaviour starts running (object active in hierarchy and enabled).
    virtual void OnEnable() {}
    /// Once, before the first Update, at the start of the frame after it began to run.
    virtual void Start() {}
    /// Every fixed step (0.02 s of game time), before the physics step.
    virtual void FixedUpdate() {}
    /// Every frame while running, after the fixed steps and their contact calls.
    virtual void Update() {}
    /// Every frame while running, after the tweens and skeletal animation, before drawing.
    virtual void LateUpdate() {}
    /// Each time the behaviour stops running (deactivated, disabled or destroyed).
    virtual void OnDisable() {}
    /// Once, when its destroyed object (or the behaviour itself) goes at the end of the frame.
    virtual void OnDestroy() {}
    /// At once, within the sender's call, for a message sent to its active object (enabled or
    /// not).
    virtual void OnMessage(const Message&) {}
    /// After the physics step in which two solid colliders began to touch.
    virtual void OnCollisionEnter(const Collision&) {}
    /// After every physics step in which they still touch.
    virtual void OnCollisionStay(const Collision&) {}
    /// After the physics step in which they parted (or one of them went).
    virtual void OnCollisionExit(const Collision&) {}
    /// After the physics step in which a collider entered a trigger of its object (or it one).
    virtual void OnTriggerEnter(Collider&) {}
    /// After every physics step in which the collider is still inside.
    virtual void OnTriggerStay(Collider&) {}
    /// After the physics step in which the collider left (or went).
    virtual void OnTriggerExit(Collider&) {}
    /// When the window loses (true: the app is paused) or regains (false) the focus, before
    /// the frame, as the window's events are read.
    virtual void OnApplicationPause(bool) {}
    /// When the window gains (true) or loses (false) the focus, just before OnApplicationPause.
    virtual void OnApplicationFocus(bool) {}

    // --- delayed sequences and scheduled calls ----------------------------------------
    /// Runs `r` at once up to its first wait; it then resumes from the scheduler.
    RoutineId startRoutine(Routine r);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    /// Calls `fn` after `delay` game seconds (then every `repeat` seconds if repeat > 0).
    InvokeId invoke(std::function<void()> fn, float delay, float repeat = 0);
    void cancelInvoke(InvokeId id);
    void cancelAllInvokes();

  private:
    friend class SceneObject;
    friend class Engine;
    friend class RoutineScheduler;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool running_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    int routineCount_ = 0;  ///< routines and invokes alive, so deactivation skips a scan when 0
    int32_t updateSlot_ = -1;
    int32_t startSlot_ = -1;  ///< place in the engine's queue of pending Starts
};

}  // namespace gunline
