/*
 * Runs a boss fight as a chain of animations: each action, when it ends, chooses and starts the
 * next. The "activeBoss" message starts an opening that leads into the loop, where choosePhaseLoop
 * reads the health, picks a phase table and runs one step of it. Actions hand control back in
 * three ways: an animation's end callback, a coroutine that runs to its end, or Update, which
 * moves walks and charges and decides when they are over. The shared state is index (the next
 * step), walk with its timer, and isCharging. The "playerDamage" message takes hits, and the
 * killing one leads through PhaseLoop4 to the coins and the scene load.
 */
#include "bosses/SuperSoldier.h"

#include <cmath>

#include "bosses/MiniBossController.h"
#include "enemies/BulletEnemy.h"
#include "enemies/RocketEnemy.h"
#include "objects/LevelLinks.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"
#include "play/SkeletonAnimController.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SuperSoldier);

using A = SuperSoldier::AIAction;

// Phase 2 (health at or above 30 %). A bound not above the one before it never draws its action.
const SuperSoldier::Step SuperSoldier::kPhase2Steps[7] = {
    {100, -1, -1, A::Atk_Gatling, A::None, A::None, A::None},
    {100, 25, -1, A::Atk_Rocket, A::None, A::None, A::Move},
    {40, 20, 35, A::Atk_Gatling, A::Atk_Rocket, A::Atk_Charge, A::Move},
    {40, 30, 10, A::Idle, A::Atk_Rocket, A::Atk_Charge, A::Move},
    {30, -1, -1, A::Atk_Gatling, A::None, A::None, A::Atk_Charge},
    {75, -1, -1, A::Idle, A::None, A::None, A::Move},
    {50, -1, -1, A::Atk_Rocket, A::None, A::None, A::Atk_Gatling},
};
// Phase 3 (below 30 %): more rockets and charges.
const SuperSoldier::Step SuperSoldier::kPhase3Steps[7] = {
    {100, -1, -1, A::Atk_Gatling, A::None, A::None, A::None},
    {75, 25, -1, A::Idle, A::Move, A::None, A::Atk_Gatling},
    {40, 20, 35, A::Atk_Gatling, A::Atk_Rocket, A::Atk_Charge, A::Move},
    {40, 80, -1, A::Idle, A::Atk_Rocket, A::None, A::Atk_Charge},
    {20, -1, -1, A::Atk_Gatling, A::None, A::None, A::Atk_Charge},
    {75, -1, -1, A::Idle, A::None, A::None, A::Atk_Gatling},
    {40, 80, -1, A::Atk_Rocket, A::Atk_Gatling, A::None, A::Move},
};

// The table is indexed by the enum's value, so its order must stay that of AIAction. A value
// outside the ten names gives "None"; a negative one turns into a huge size_t and ends there too.
const char* SuperSoldier::ActionName(AIAction a) {
    static constexpr const char* kNames[] = {
        "None",       "Idle",        "Move",        "Atk_Gatling", "Atk_Charge",
        "Atk_Rocket", "Rocket_Show", "Rocket_hide", "Die",         "Roar"};
    const auto i = static_cast<size_t>(a);
    return i < std::size(kNames) ? kNames[i] : "None";
}

void SuperSoldier::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, DistanceMove);
    GUNLINE_FIELD(f, layerMaskWall);
    GUNLINE_FIELD(f, index);
    // These numbers are the enum's own values, so a new action has to be added here, in AIAction
    // and in ActionName at the same position.
    GUNLINE_ENUM_FIELD(f, MiniBossAction,
                       {{"None", 0},
                        {"Idle", 1},
                        {"Move", 2},
                        {"Atk_Gatling", 3},
                        {"Atk_Charge", 4},
                        {"Atk_Rocket", 5},
                        {"Rocket_Show", 6},
                        {"Rocket_hide", 7},
                        {"Die", 8},
                        {"Roar", 9}});
    GUNLINE_FIELD(f, BossSoldier);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, coin);
    GUNLINE_FIELD(f, silver);
    GUNLINE_FIELD(f, randomIndex);
    GUNLINE_FIELD(f, remainingHP);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, rocket);
    GUNLINE_FIELD(f, firePoint);
    GUNLINE_FIELD(f, rigidBody);
    GUNLINE_FIELD(f, isActivePhase);
    walk.describe(f);
    GUNLINE_FIELD(f, isCharging);
    GUNLINE_FIELD(f, isShootUp);
}

// Lists the animation names held in the fields, not fixed strings, so a renamed animation is asked
// for under its new name.
AnimationNeeds SuperSoldier::requiredAnimations() const {
    return {{move, idle, atk_gatling, atk_charge1, atk_charge2, atk_charge3, atk_rocket,
             rocket_show, rocket_hide, roar, die},
            {}};
}

// --- life cycle ------------------------------------------------------------------------------

void SuperSoldier::Awake() {
    // References that are already set are kept; the lookup fills just the empty ones. The skeleton
    // is searched for among the children as well, the other two on this object.
    if (!rigidBody) rigidBody = object().getComponent<RigidBody>();
    if (!BossSoldier) BossSoldier = object().getComponent<MiniBossController>();
    if (!skeleton) skeleton = object().getComponentInChildren<SkeletonAnimController>();
    walk.isMoving = false;
    // A mask equal to the default one counts as not set and becomes Ground plus Trigger, which is
    // what the charge's wall probe in Update then looks for.
    if (layerMaskWall == LayerMask{})
        layerMaskWall = LayerMask::of({layer::Ground, layer::Trigger});
}

void SuperSoldier::Start() {
    // Hidden at once — unless its arena woke it before its first frame.
    startRoutine(BossRules::deActiveObj(object(), 0, life));
}

void SuperSoldier::OnMessage(const Message& m) {
    if (m.is("activeBoss"))
        activeBoss();
    else if (m.is("playerDamage"))
        playerDamage();
}

// Without a health component this is false, so code that needs one must check BossSoldier itself,
// as choosePhaseLoop does.
bool SuperSoldier::dying() const {
    return BossSoldier && BossSoldier->CurrentHealthEnemy <= 0;
}

// Once the boss is woken, further messages are ignored. A second loop beside the first would
// advance the same index and replace its animations.
void SuperSoldier::activeBoss() {
    if (life.woken) return;
    BossRules::Wake(life);
    startRoutine(shakeScreenFirstTimeRoar());
}

// The shake and the effect come 0.35 s after waking and the loop starts at 0.7 s. Health is
// checked again after each wait, because the killing hit can land while the routine sleeps.
Routine SuperSoldier::shakeScreenFirstTimeRoar() {
    co_await wait(0.35);
    if (dying()) co_return;
    if (Hero* hero = Hero::Find()) hero->shakeCamera();
    LevelLinks::PlayEffect("fx_boss_roar");
    co_await wait(0.35);
    if (dying()) co_return;
    PhaseLoop1(nullptr);
}

// Plays an animation and, if onEnd is given, calls that method when it ends. With a null onEnd the
// caller must carry the loop on by other means: Update for a walk or charge, the coroutine for an
// attack. With no skeleton it returns at once and onEnd is not called.
void SuperSoldier::play(const std::string& anim, bool loop,
                        void (SuperSoldier::*onEnd)(TrackEntry*)) {
    if (!skeleton) return;
    if (!onEnd) {
        skeleton->PlayAnimBoss(anim, loop, false);
        return;
    }
    skeleton->PlayAnimBoss(anim, loop, false, 0,
                           AnimCallback([this, onEnd](TrackEntry& e) { (this->*onEnd)(&e); }));
}

void SuperSoldier::Update() {
    if (BossSoldier) BossSoldier->MiniBossHealth();
    const float dt = gameClock().deltaTime();
    // A walk comes before a charge and returns early, so the two never move the body in the same
    // frame.
    if (walk.isMoving) {
        if (walk.Step(rigidBody.get(), transform(), dt, DistanceMove, false)) endWalk();
        return;
    }
    if (!isCharging) return;
    // The charge speed is set anew each frame, while the vertical speed is kept so that the boss
    // can still fall.
    if (rigidBody) rigidBody->setVelocity({walk.vel.x, rigidBody->velocity().y});
    walk.timeCountingRun += dt;
    // The time limit ends a charge that finds no wall: 8 s at 4 units/s is about 32 units. It then
    // finishes like a walk, with an idle and no crash.
    if (walk.timeCountingRun > kMaxChargeTime) {
        walk.timeCountingRun = 0;
        isCharging = false;
        endWalk();
        return;
    }
    const Vec3 at = transform().position();
    const Vec2 dir{walk.vel.x < 0 ? -1.0f : 1.0f, 0};
    // The ray starts 1 unit above the boss's position and reaches 2 units ahead. At 4 units/s the
    // crash can therefore begin about half a second before the boss's centre would get to the
    // wall.
    if (!BossRules::WallAhead({at.x, at.y + kProbeHeight}, dir, kWallProbe, layerMaskWall)) return;
    // Cleared before the crash animation starts, so that the next frame neither pushes the boss on
    // nor finds the same wall again.
    isCharging = false;
    if (rigidBody) {
        rigidBody->setVelocity({0, rigidBody->velocity().y});
        // X stays frozen during the crash animation; the next charge releases it in
        // CallbackCharging1.
        rigidBody->setConstraints(RigidBody::FreezePositionX | RigidBody::FreezeRotation);
    }
    if (Hero* hero = Hero::Find()) hero->shakeCamera();
    LevelLinks::PlayEffect("fx_boss_crash");
    play(atk_charge3, false, &SuperSoldier::callbackAttackCharging3);
}

// Shared end of a finished walk and a timed-out charge: the body stops, one idle plays, and
// IdleDone then chooses the next action.
void SuperSoldier::endWalk() {
    walk.Stop(rigidBody.get(), true);
    play(idle, false, &SuperSoldier::IdleDone);
}

// --- the loop ----------------------------------------------------------------------------------

void SuperSoldier::PhaseLoop1(TrackEntry*) {
    // Here index counts the two opening stages, not table rows. At 1 it becomes 2 and the roar
    // plays, whose end calls this method again; at 2 it goes back to 1 and the idle plays. The
    // phase tables thus begin at their first row.
    if (dying()) return;
    switch (index) {
        case 1:
            index = 2;
            BossRules::TraceAttack(kTypeName, ActionName(A::Roar));
            play(roar, false, &SuperSoldier::PhaseLoop1);
            break;
        case 2:
            index = 1;
            play(idle, false, &SuperSoldier::IdleDone);
            isActivePhase = true;
            break;
        default:
            break;
    }
}

// Clears both motion flags before choosing, since Update would otherwise go on moving the boss and
// BossAction would refuse a new walk. Freezing X holds it in place through the standing attacks.
void SuperSoldier::IdleDone(TrackEntry*) {
    walk.isMoving = false;
    isCharging = false;
    if (rigidBody)
        rigidBody->setConstraints(RigidBody::FreezePositionX | RigidBody::FreezeRotation);
    choosePhaseLoop();
}

void SuperSoldier::callbackAttackCharging3(TrackEntry*) {
    if (rigidBody) rigidBody->setVelocity({0, 0});
    choosePhaseLoop();
    RotateBoss();
}

// The return point of the loop, and where health is read to pick the phase. With no health
// component, or once the boss is dying, it starts nothing and the loop ends here.
void SuperSoldier::choosePhaseLoop() {
    if (!BossSoldier || dying()) return;
    remainingHP = BossSoldier->RemainingHP();
    BossRules::ChoosePhase(
        remainingHP, kTypeName, tracedPhase_, [this] { PhaseLoop2(nullptr); },
        [this] { PhaseLoop3(nullptr); });
}

// Passes itself as the follow-up, which BossAction uses for an idle alone. After an idle the next
// step therefore comes from this same table, even if health fell below 30 % meanwhile; the change
// of phase waits for the next choosePhaseLoop.
void SuperSoldier::PhaseLoop2(TrackEntry*) {
    runStep(kPhase2Steps, &SuperSoldier::PhaseLoop2);
}

void SuperSoldier::PhaseLoop3(TrackEntry*) {
    runStep(kPhase3Steps, &SuperSoldier::PhaseLoop3);
}

void SuperSoldier::runStep(const Step* table, void (SuperSoldier::*loop)(TrackEntry*)) {
    if (dying() || index < 1 || index > 7) return;
    const Step& s = table[index - 1];
    // Advanced before the action starts, so whatever follows the action finds the next step. The
    // index runs from 1 to 7 and wraps: 3 gives 4, 7 gives 1. As both tables share it, a boss that
    // enters Phase 3 after step 4 goes on at step 5 there.
    index = index % 7 + 1;
    RandomAction(s.a, s.b, s.d, s.action1, s.action2, s.action3, s.action4, loop);
}

void SuperSoldier::RandomAction(int a, int b, int d, AIAction action1, AIAction action2,
                                AIAction action3, AIAction action4,
                                void (SuperSoldier::*onEnd)(TrackEntry*)) {
    MiniBossAction = BossRules::Choose(a, b, d, action1, action2, action3, action4);
    BossAction(onEnd);
}

// Turns first, because the gatling, the charge and the rocket all take their direction from the
// sign of the x scale. Each case must lead back into the loop; an action with no case here starts
// nothing.
void SuperSoldier::BossAction(void (SuperSoldier::*onEnd)(TrackEntry*)) {
    RotateBoss();
    BossRules::TraceAttack(kTypeName, ActionName(MiniBossAction));
    switch (MiniBossAction) {
        case A::Idle:
            play(idle, false, onEnd);
            break;
        // The walk animation loops and has no callback; Update ends the walk after DistanceMove
        // units. With no hero in the scene the boss walks left.
        case A::Move: {
            if (walk.isMoving) break;
            SceneObject* hero = Hero::Object();
            const bool heroRight =
                hero && transform().position().x < hero->transform().position().x;
            play(move, true, nullptr);
            walk.Start(rigidBody.get(), transform(), {heroRight ? kWalkSpeed : -kWalkSpeed, 0},
                       true);
            break;
        }
        case A::Atk_Gatling:
            startRoutine(atkGatling());
            break;
        case A::Atk_Charge:
            play(atk_charge1, false, &SuperSoldier::CallbackCharging1);
            break;
        case A::Atk_Rocket:
            play(rocket_show, false, &SuperSoldier::callBackRocketShow);
            isShootUp = true;
            break;
        default:
            break;
    }
}

// --- attacks -------------------------------------------------------------------------------------

Routine SuperSoldier::atkGatling() {
    // A positive x scale faces left, hence the minus sign. The direction is read once, so all
    // three shots of a burst fly the same way.
    const float vx = transform().localScale().x > 0 ? -kGatlingSpeed : kGatlingSpeed;
    // With no bullet template the burst still plays its animations and waits, then continues the
    // loop, but fires nothing.
    const Template* t = bullet.empty() ? nullptr : Templates::get(bullet.name);
    // Each pass restarts the animation, fires after 0.05 s and rests 0.25 s, so three shots take
    // 0.9 s.
    for (int i = 0; i < kGatlingShots; ++i) {
        play(atk_gatling, false, nullptr);
        co_await wait(0.05);
        if (dying()) co_return;
        if (t) {
            const Vec3 at = firePoint ? firePoint->position() : transform().position();
            SceneObject& shot = t->instantiate(at, 0);
            if (BulletEnemy* b = shot.getComponent<BulletEnemy>()) {
                b->setVel(vx, 0);
                b->distance = kGatlingRange;
            }
            LevelLinks::PlayEffect("fx_boss_gatling");
        }
        co_await wait(0.25);
        if (dying()) co_return;
    }
    // The shots' animations were played without a callback, so the coroutine itself has to
    // continue the loop.
    choosePhaseLoop();
}

// Runs when the wind-up animation ends. Setting isCharging hands the motion to Update, which ends
// it at a wall or at the time limit.
void SuperSoldier::CallbackCharging1(TrackEntry*) {
    if (dying()) return;
    walk.isMoving = false;
    isCharging = true;
    walk.timeCountingRun = 0;  // each charge has its own 8 s
    walk.vel = {transform().localScale().x < 0 ? kChargeSpeed : -kChargeSpeed, 0};
    if (rigidBody) {
        rigidBody->setVelocity(walk.vel);
        // Leaves out FreezePositionX, which IdleDone or the last crash had set; with it the body
        // could not move sideways.
        rigidBody->setConstraints(RigidBody::FreezeRotation);
    }
    play(atk_charge2, true, nullptr);
}

void SuperSoldier::callBackRocketShow(TrackEntry*) {
    if (!dying()) startRoutine(atkRocket());
}

// Middle part of the rocket attack: the pod has come out, the rocket leaves after 0.1 s, and 0.5 s
// later the pod is put away. The end of that animation continues the loop.
Routine SuperSoldier::atkRocket() {
    play(atk_rocket, false, nullptr);
    co_await wait(0.1);
    if (dying()) co_return;
    if (const Template* t = rocket.empty() ? nullptr : Templates::get(rocket.name)) {
        const Vec3 at = firePoint ? firePoint->position() : transform().position();
        SceneObject& shot = t->instantiate(at, 0);
        if (RocketEnemy* r = shot.getComponent<RocketEnemy>())
            r->setDirection(transform().localScale().x < 0, this);
    }
    co_await wait(0.5);
    if (dying()) co_return;
    play(rocket_hide, false, &SuperSoldier::callBackRocketHide);
}

void SuperSoldier::callBackRocketHide(TrackEntry*) {
    choosePhaseLoop();
}

// Hands on the size of the x scale without its sign, so an x of -1.5 counts as 1.5 whichever way
// the boss faces now. The scale is read again afterwards because the turn may have changed it.
void SuperSoldier::RotateBoss() {
    Vec3 s = transform().localScale();
    BossRules::RotateBoss(transform(), std::fabs(s.x));
    s = transform().localScale();
    transform().setLocalScale({s.x, s.y, 1});
}

// --- damage, contact, death
// ------------------------------------------------------------------------

void SuperSoldier::playerDamage() {
    MiniBossController* health = BossSoldier.get();
    if (!health) return;
    SkeletonAnimation* tint = skeleton ? skeleton->animator.get() : nullptr;
    // Hits that do not kill end here and leave the current action running.
    if (BossRules::TakeHit(*this, *health, tint) != BossRules::Hit::Killed) return;
    // Both flags go down so that Update stops driving the body, which is then halted and frozen
    // where it stands.
    walk.isMoving = false;
    isCharging = false;
    BossRules::TellHeroBossDone();
    index = 1;
    if (RigidBody* body = rigidBody.get()) {
        body->setVelocity({0, 0});
        body->setConstraints(RigidBody::FreezePosition | RigidBody::FreezeRotation);
    }
    if (Collider* own = object().getComponent<Collider>()) own->setEnabled(false);
    // Besides its own collider, just the last child's is switched off, so the order of the
    // children in the template matters.
    if (transform().childCount() > 0)
        if (Collider* c =
                transform().child(transform().childCount() - 1)->object().getComponent<Collider>())
            c->setEnabled(false);
    PhaseLoop4(nullptr);
}

// Starts the death animation, whose end leads to DestroyGameobject.
void SuperSoldier::PhaseLoop4(TrackEntry*) {
    if (Collider* own = object().getComponent<Collider>()) own->setEnabled(false);
    LevelLinks::PlayEffect("fx_boss_die");
    BossRules::PlayDeath(skeleton.get(), [this] { DestroyGameobject(nullptr); });
}

void SuperSoldier::OnCollisionEnter(const Collision& c) {
    BossRules::ContactKill(c, false);
}

// Despite its name it does not destroy the object itself: it drops the coins, starts the delayed
// scene load and hides the skeleton. The finished flag makes a second call do nothing, so the
// coins fall once.
void SuperSoldier::DestroyGameobject(TrackEntry*) {
    if (life.finished) return;
    life.finished = true;
    if (Hero* hero = Hero::Find()) hero->shakeCamera();
    randomIndex =
        BossRules::DropCoins(transform(), kTypeName, coin, silver, BossRules::DropForce::B);
    startRoutine(BossRules::delayAndLoadScene(object(), BossRules::kFinishDelay));
    BossRules::HideSkeleton(skeleton.get(), object());
}

}  // namespace gunline
