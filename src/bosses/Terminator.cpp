/*
 * Runs a boss fight as a loop of animations in which the end of one action chooses the next. The
 * "activeBoss" message plays an entrance and an idle, then choosePhaseLoop reads the health, picks
 * one of two step tables and starts an action from it. Shots and idles return through their
 * animation's end callback, a walk through Update, and the armour through whichever comes first of
 * its animation's end and a timer. The radial burst is fired by an animation event, not by the
 * action itself. The killing hit clears the walk and armour flags and leads through PhaseLoop4 to
 * the coins and the scene load.
 */
#include "bosses/Terminator.h"

#include <cmath>
#include <numbers>

#include "bosses/BoundingBoxFollower.h"
#include "bosses/MiniBossController.h"
#include "enemies/BulletEnemy.h"
#include "objects/LevelLinks.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"
#include "play/SkeletonAnimController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Terminator);

using A = Terminator::AIAction;

// Phase 2 (health at or above 30 %): the two beams, walks and the armour.
const Terminator::Step Terminator::kPhase2Steps[6] = {
    {100, -1, A::Shoot1, A::None, A::None},       {10, 70, A::Idle, A::Move_forward, A::Armor},
    {40, 60, A::Idle, A::Shoot1, A::Shoot2},      {100, -1, A::Shoot2, A::None, A::None},
    {35, 70, A::Idle, A::Move_forward, A::Armor}, {40, 80, A::Idle, A::Shoot1, A::Shoot2},
};
// Phase 3 (below 30 %): the radial burst joins in.
const Terminator::Step Terminator::kPhase3Steps[8] = {
    {60, -1, A::Shoot1, A::None, A::Shoot3}, {25, 50, A::Idle, A::Move_forward, A::Armor},
    {30, 60, A::Idle, A::Shoot1, A::Shoot2}, {10, 30, A::Idle, A::Move_forward, A::Shoot3},
    {60, -1, A::Shoot2, A::None, A::Shoot3}, {25, 50, A::Idle, A::Move_forward, A::Armor},
    {30, 70, A::Idle, A::Shoot1, A::Shoot2}, {10, 30, A::Idle, A::Move_forward, A::Shoot3},
};

// The names stand in the order of the numbers given in describe, as the enum's value is the index.
// A value past the end gives "None".
const char* Terminator::ActionName(AIAction a) {
    static constexpr const char* kNames[] = {"None",   "Idle",   "Appear", "Move_forward", "Shoot1",
                                             "Shoot2", "Shoot3", "Armor",  "Die"};
    const auto i = static_cast<size_t>(a);
    return i < std::size(kNames) ? kNames[i] : "None";
}

void Terminator::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, Speed);
    GUNLINE_FIELD(f, NumBulletShoot3);
    GUNLINE_FIELD(f, DistanceMove);
    GUNLINE_FIELD(f, index);
    // The numbers must agree with the enum and with the order of names in ActionName.
    GUNLINE_ENUM_FIELD(f, MiniBossAction,
                       {{"None", 0},
                        {"Idle", 1},
                        {"Appear", 2},
                        {"Move_forward", 3},
                        {"Shoot1", 4},
                        {"Shoot2", 5},
                        {"Shoot3", 6},
                        {"Armor", 7},
                        {"Die", 8}});
    GUNLINE_FIELD(f, BossTerminator);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, coin);
    GUNLINE_FIELD(f, silver);
    GUNLINE_FIELD(f, randomIndex);
    GUNLINE_FIELD(f, remainingHP);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, firePointShoot3);
    GUNLINE_FIELD(f, shield);
    GUNLINE_FIELD(f, shieldObject);
    GUNLINE_FIELD(f, bound1);
    GUNLINE_FIELD(f, bound2);
    GUNLINE_FIELD(f, bound3);
    GUNLINE_FIELD(f, rigidBody);
    GUNLINE_FIELD(f, isActivePhase);
    walk.describe(f);
    GUNLINE_FIELD(f, armorPending);
}

// The second list holds "shoot2", the event name that CallBackEvent waits for; without that event
// in the animation the burst would fire no bullets.
AnimationNeeds Terminator::requiredAnimations() const {
    return {{appear, idle, move_forward, shoot1, shoot2, shoot3, die}, {"shoot2"}};
}

// --- life cycle ------------------------------------------------------------------------------

void Terminator::Awake() {
    // The lookups fill just the references that are still empty, so those set in the template win.
    if (!rigidBody) rigidBody = object().getComponent<RigidBody>();
    if (!BossTerminator) BossTerminator = object().getComponent<MiniBossController>();
    if (!skeleton) skeleton = object().getComponentInChildren<SkeletonAnimController>();
    walk.isMoving = false;
    if (skeleton) {
        // Removing first keeps the handler subscribed once even if Awake runs again; subscribed
        // twice, it would fire two bursts for one event.
        skeleton->SkeletonEventBoss.remove(this, &Terminator::CallBackEvent);
        skeleton->SkeletonEventBoss.add(this, &Terminator::CallBackEvent);
    }
    // Only rotation is frozen to begin with; IdleDone adds the X axis once the entrance is over.
    if (rigidBody) rigidBody->setConstraints(RigidBody::FreezeRotation);
}

void Terminator::Start() {
    // Hidden at once — unless its arena woke it before its first frame.
    startRoutine(BossRules::deActiveObj(object(), 0, life));
}

void Terminator::OnMessage(const Message& m) {
    if (m.is("activeBoss"))
        activeBoss();
    else if (m.is("playerDamage"))
        playerDamage();
}

// A boss already woken ignores the message, so the entrance plays once and a single loop runs.
void Terminator::activeBoss() {
    if (life.woken) return;
    BossRules::Wake(life);
    PhaseLoop1(nullptr);
}

void Terminator::Update() {
    if (BossTerminator) BossTerminator->MiniBossHealth();
    if (!walk.isMoving) return;
    // Worked out each frame from the facing: a positive x scale means the boss looks left and
    // walks with negative speed.
    const Vec2 along{transform().localScale().x > 0 ? -kWalkSpeed : kWalkSpeed, 0};
    // Step returns true when the walk is over, and endWalk then takes the loop on; the walking
    // animation has no callback to do it.
    if (walk.Step(rigidBody.get(), transform(), gameClock().deltaTime(), DistanceMove, false,
                  &along))
        endWalk();
}

// Stops the body and plays one idle, after which IdleDone freezes X and chooses the next action.
void Terminator::endWalk() {
    walk.Stop(rigidBody.get(), true);
    if (skeleton)
        skeleton->PlayAnimBoss(idle, false, false, 0,
                               AnimCallback([this](TrackEntry& e) { IdleDone(&e); }));
}

// --- the loop ----------------------------------------------------------------------------------

void Terminator::PhaseLoop1(TrackEntry*) {
    // Without a skeleton the entrance cannot play, and as its callbacks carry the fight forward,
    // the loop does not begin.
    if (!skeleton) return;
    // For the entrance, index counts stages: 1 plays the appearance and sets 2, and its end calls
    // this method again; 2 plays an idle and sets 1. The tables are then entered at their first
    // step.
    switch (index) {
        case 1:
            index = 2;
            skeleton->PlayAnimBoss(appear, false, false, 0,
                                   AnimCallback([this](TrackEntry& e) { PhaseLoop1(&e); }));
            break;
        case 2:
            index = 1;
            skeleton->PlayAnimBoss(idle, false, false, 0,
                                   AnimCallback([this](TrackEntry& e) { IdleDone(&e); }));
            break;
        default:
            break;
    }
}

// Clears isMoving so that a later walk is not refused in BossAction, and freezes X so that the
// boss keeps its place while it shoots.
void Terminator::IdleDone(TrackEntry*) {
    walk.isMoving = false;
    if (rigidBody)
        rigidBody->setConstraints(RigidBody::FreezePositionX | RigidBody::FreezeRotation);
    choosePhaseLoop();
}

// Reads the health afresh before each step, so a change of phase takes effect with the next
// action. Without a health component the loop stops here.
void Terminator::choosePhaseLoop() {
    if (!BossTerminator) return;
    remainingHP = BossTerminator->RemainingHP();
    BossRules::ChoosePhase(
        remainingHP, kTypeName, tracedPhase_, [this] { PhaseLoop2(nullptr); },
        [this] { PhaseLoop3(nullptr); });
}

// Follow-up of the idle, the shots and the armour. A walk returns through IdleDone instead.
void Terminator::choosePhaseLoopCallBack(TrackEntry*) {
    isActivePhase = true;
    choosePhaseLoop();
}

// The two tables differ in length, 6 steps and 8, but share index. Each loop passes its own count,
// which must match its table, since runStep uses it for both the bounds check and the wrap.
void Terminator::PhaseLoop2(TrackEntry*) {
    runStep(kPhase2Steps, 6);
}

void Terminator::PhaseLoop3(TrackEntry*) {
    runStep(kPhase3Steps, 8);
}

void Terminator::runStep(const Step* table, int steps) {
    // Guards the array access; an index outside the table starts no action.
    if (index < 1 || index > steps) return;
    const Step& s = table[index - 1];
    // Moves on before the action starts, so its follow-up finds the next step. From 6 the index
    // goes back to 1 in Phase 2 but on to 7 in Phase 3, where 8 wraps to 1.
    index = index % steps + 1;
    RandomAction(s.a, s.b, s.first, s.middle, s.otherwise);
}

void Terminator::RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3) {
    MiniBossAction = BossRules::Choose(a, b, action1, action2, action3);
    BossAction();
}

void Terminator::BossAction() {
    // One callback serves every action that ends with an animation of the body.
    auto next = AnimCallback([this](TrackEntry& e) { choosePhaseLoopCallBack(&e); });
    BossRules::TraceAttack(kTypeName, ActionName(MiniBossAction));
    switch (MiniBossAction) {
        case A::Idle:
            if (skeleton) skeleton->PlayAnimBoss(idle, false, false, 0, next);
            break;
        case A::Move_forward:
            // A walk under way is left alone; restarting it would set its timer back.
            if (walk.isMoving) break;
            walk.timeCountingRun = 0;
            // Must come before walk.Start, whose velocity is taken from the sign of the x scale;
            // turned later, the boss would set off by its old facing.
            RotateBoss();
            if (skeleton) skeleton->PlayAnimBoss(move_forward, true, false);
            walk.Start(rigidBody.get(), transform(),
                       {transform().localScale().x > 0 ? -kWalkSpeed : kWalkSpeed, 0}, true);
            break;
        case A::Shoot1:
            RotateBoss();
            // This beam initializes all three followers, while Shoot2 uses the first alone. A
            // follower that is not set is skipped.
            for (BoundingBoxFollower* b : {bound1.get(), bound2.get(), bound3.get()})
                if (b) b->Initialize();
            LevelLinks::PlayEffect("fx_boss_beam");
            if (skeleton) skeleton->PlayAnimBoss(shoot1, false, false, 0, next);
            break;
        case A::Shoot2:
            RotateBoss();
            if (bound1) bound1->Initialize();
            LevelLinks::PlayEffect("fx_boss_beam");
            if (skeleton) skeleton->PlayAnimBoss(shoot2, false, false, 0, next);
            break;
        // Starts just the animation; the bullets come when it raises the event handled in
        // CallBackEvent.
        case A::Shoot3:
            RotateBoss();
            if (skeleton) skeleton->PlayAnimBoss(shoot3, false, false, 0, next);
            break;
        case A::Armor: {
            if (SceneObject* armour = shieldObject.get()) armour->setActive(true);
            // Set before the timer and the shield animation are started, because onArmorDone does
            // nothing without it, and the direct call below needs it as well.
            armorPending = true;
            invoke([this] { HideShield(); }, kShieldTime);
            // Played without a callback: the body's idle must not continue the loop, as that is
            // left to the armour.
            if (skeleton) skeleton->PlayAnimBoss(idle, false, false);
            TrackEntry* raised =
                shield ? shield->PlayAnimBoss("shield", false, false, 0,
                                              AnimCallback([this](TrackEntry&) { onArmorDone(); }))
                       : nullptr;
            LevelLinks::PlayEffect("fx_boss_shield");
            // With no shield skeleton, or when no animation was started, nothing would report the
            // end, so the fight goes on at once. The armour object still stays on until the timer
            // hides it.
            if (!raised) onArmorDone();
            break;
        }
        case A::None:
        case A::Appear:
        case A::Die:
            break;
    }
}

void Terminator::HideShield() {
    if (SceneObject* armour = shieldObject.get()) armour->setActive(false);
    // A hidden armour's animation never ends: the fight goes on from here if it has not yet.
    onArmorDone();
}

// Can be called by the animation's end and again by the timer; the first call clears the flag and
// continues the loop, the second returns. Without the flag, one armour would start two actions.
void Terminator::onArmorDone() {
    if (!armorPending) return;
    armorPending = false;
    choosePhaseLoopCallBack(nullptr);
}

// After the turn the x scale is kept as it is, while y is set to kScale and z to 1.
void Terminator::RotateBoss() {
    BossRules::RotateBoss(transform(), kScale);
    Vec3 s = transform().localScale();
    transform().setLocalScale({s.x, kScale, 1});
}

// --- the burst -----------------------------------------------------------------------------------

void Terminator::CallBackEvent(TrackEntry&, const Event& e) {
    // The event is named "shoot2" though it belongs to the burst. The action in progress is not
    // checked, so any animation of this skeleton that raises the event fires bullets.
    if (e.name() == "shoot2") CreateBulletForShoot3(NumBulletShoot3);
}

void Terminator::CreateBulletForShoot3(int numBullet) {
    const Template* t = bullet.empty() ? nullptr : Templates::get(bullet.name);
    // Returns before the effect, so no sound or flash comes without bullets.
    if (!t || numBullet <= 0) return;
    LevelLinks::PlayEffect("fx_boss_fan");
    const Transform& from = firePointShoot3 ? *firePointShoot3 : transform();
    for (int i = 0; i < numBullet; ++i) {
        // Spreads the shots evenly over a full circle, in radians for cos and sin. With 8 bullets
        // the step is 45 degrees: shot 0 flies along +x, shot 2 at 90 degrees straight up.
        const float theta = 360.0f / static_cast<float>(numBullet) * static_cast<float>(i) *
                            std::numbers::pi_v<float> / 180.0f;
        // All shots start at the same point with the same rotation; just their velocities differ.
        SceneObject& shot = t->instantiate(from.position(), from.rotationZ());
        if (BulletEnemy* b = shot.getComponent<BulletEnemy>()) {
            b->setVel(std::cos(theta) * Speed, std::sin(theta) * Speed);
            b->distance = kBurstDistance;
        }
    }
}

// --- damage, contact, death
// ------------------------------------------------------------------------

void Terminator::playerDamage() {
    MiniBossController* health = BossTerminator.get();
    if (!health) return;
    SkeletonAnimation* tint = skeleton ? skeleton->animator.get() : nullptr;
    // Anything but the killing hit ends here, and the current action goes on.
    if (BossRules::TakeHit(*this, *health, tint) != BossRules::Hit::Killed) return;
    walk.isMoving = false;
    // The armour's timer may still be running. With the flag cleared, HideShield just hides the
    // armour and cannot start another action over the death.
    armorPending = false;
    index = 1;
    BossRules::TellHeroBossDone();
    if (RigidBody* body = rigidBody.get()) {
        body->setVelocity({0, 0});
        body->setConstraints(RigidBody::FreezePosition);
    }
    if (Collider* own = object().getComponent<Collider>()) own->setEnabled(false);
    // The last child's collider is switched off too, so moving that child within the template
    // changes what is disabled. A boss without children is allowed.
    if (Transform* last = transform().childCount() > 0
                              ? transform().child(transform().childCount() - 1)
                              : nullptr)
        if (Collider* c = last->object().getComponent<Collider>()) c->setEnabled(false);
    PhaseLoop4(nullptr);
}

void Terminator::PhaseLoop4(TrackEntry*) {
    BossRules::TellHeroBossDone();
    if (Collider* own = object().getComponent<Collider>()) own->setEnabled(false);
    // A kinematic body is not moved by gravity or by impacts, so the boss stays in place while the
    // death plays with its own collider off.
    if (rigidBody) rigidBody->setBodyType(BodyType::Kinematic);
    LevelLinks::PlayEffect("fx_boss_die");
    BossRules::PlayDeath(skeleton.get(), [this] { DestroyGameobject(nullptr); });
}

void Terminator::OnCollisionEnter(const Collision& c) {
    BossRules::ContactKill(c, true);
}

void Terminator::DestroyGameobject(TrackEntry*) {
    // Lets the ending run once; a second call would drop the coins and start the scene load again.
    if (life.finished) return;
    life.finished = true;
    if (Hero* hero = Hero::Find()) hero->shakeCamera();
    randomIndex =
        BossRules::DropCoins(transform(), kTypeName, coin, silver, BossRules::DropForce::B);
    // The object is not destroyed here, since the routine that waits and loads the scene is
    // started on this component.
    startRoutine(BossRules::delayAndLoadScene(object(), BossRules::kFinishDelay));
}

}  // namespace gunline
