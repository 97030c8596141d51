/*
 * Runs a walking and shooting boss as a chain of actions: a completed animation calls the chooser,
 * which picks one of two eight-step tables by health and plays the next step. Walks differ, as
 * Update moves him and the end of the walk plays an idle whose completion resumes the chain.
 * Skeleton events fire the level round and the strike sound, while a routine times the shells from
 * above. The kill stops his movement and colliders before "die" plays, and the completion of "die"
 * drops the coins and ends the level.
 */
#include "bosses/MrO.h"

#include <cmath>

#include "bosses/BossRules.h"
#include "bosses/DeathBlasts.h"
#include "bosses/MiniBossController.h"
#include "enemies/BulletEnemy.h"
#include "enemies/EnemyRules.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"
#include "play/SkeletonAnimController.h"
#include "play/SoundController.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(MrO);

namespace {

const char* ActionName(MrO::AIAction a) {
    switch (a) {
        case MrO::AIAction::Idle:
            return "Idle";
        case MrO::AIAction::Walk_Forward:
            return "Walk_Forward";
        case MrO::AIAction::Walk_Backward:
            return "Walk_Backward";
        case MrO::AIAction::Shoot:
            return "Shoot";
        case MrO::AIAction::Shoot_up:
            return "Shoot_up";
        case MrO::AIAction::Atk:
            return "Atk";
        case MrO::AIAction::Die:
            return "Die";
        case MrO::AIAction::Appear:
            return "Appear";
        default:
            return "None";
    }
}

}  // namespace

void MrO::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, DistanceMove);
    GUNLINE_FIELD(f, bodyHalfWidth);
    GUNLINE_FIELD(f, shotSpeed);
    GUNLINE_FIELD(f, shotRange);
    GUNLINE_FIELD(f, layerMaskWall);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, shot);
    GUNLINE_FIELD(f, coin);
    GUNLINE_FIELD(f, silver);
    GUNLINE_FIELD(f, sfxShoot);
    GUNLINE_FIELD(f, sfxShootUp);
    GUNLINE_FIELD(f, sfxIncoming);
    GUNLINE_FIELD(f, sfxAttack);
    GUNLINE_FIELD(f, sfxDie);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, skeletonAnimation);
    GUNLINE_FIELD(f, BossMrO);
    GUNLINE_FIELD(f, firePoint);
    GUNLINE_FIELD(f, index);
    GUNLINE_FIELD(f, remainingHP);
    GUNLINE_FIELD(f, randomIndex);
    GUNLINE_FIELD(f, isShootUp);
    walk.describe(f);
}

void MrO::Awake() {
    if (!BossMrO) BossMrO = object().getComponent<MiniBossController>();
    if (!skeleton) skeleton = object().getComponentInChildren<SkeletonAnimController>();
    if (!skeletonAnimation)
        skeletonAnimation = object().getComponentInChildren<SkeletonAnimation>();
    if (skeleton) {
        // Removed first so that one registration remains; a second would fire two rounds for each
        // "shoot" event.
        skeleton->SkeletonEventBoss.remove(this, &MrO::CallBackEvent);
        skeleton->SkeletonEventBoss.add(this, &MrO::CallBackEvent);
    }
}

void MrO::Start() {
    rigidBody = object().getComponent<RigidBody>();
    startRoutine(BossRules::deActiveObj(object(), BossRules::kHideDelay, life));
}

void MrO::OnMessage(const Message& m) {
    if (m.is("activeBoss"))
        activeBoss();
    else if (m.is(EnemyRules::kDamageMessage))
        playerDamage();
}

// The arena is looked up here because walking() asks it for walls, and no walk can start before
// the opening below has run.
void MrO::activeBoss() {
    BossRules::Wake(life);
    arena_ = BossArena::Find();
    if (skeleton) skeleton->playAnimtWithTime0(appear, kAppearStill);
    PhaseLoop1();
}

// index 1 plays "appear" and comes back with 2; 2 plays "idle" and sets index to 1 again, so the
// first table starts at its first step. No phase is checked here, and later on index counts table
// steps, so only activeBoss and this method's own callback may call it.
void MrO::PhaseLoop1() {
    if (!skeleton) return;
    switch (index) {
        case 1:
            index = 2;
            skeleton->PlayAnimBoss(appear, false, false, 0,
                                   AnimCallback([this](TrackEntry&) { PhaseLoop1(); }));
            break;
        case 2:
            index = 1;
            skeleton->PlayAnimBoss(idle, false, false, 0, AnimCallback(this, &MrO::IdleDone));
            break;
        default:
            break;
    }
}

// Turning comes before walking, which takes his facing from the sign of the x scale. The bar is
// redrawn every frame, which is why playerDamage does not do it.
void MrO::Update() {
    RotateBoss();
    if (BossMrO) BossMrO->MiniBossHealth();
    if (walk.isMoving) walking();
}

void MrO::RotateBoss() {
    BossRules::RotateBoss(transform());
}

// The flag is cleared before choosing: the chooser may start a new walk at once, and clearing
// afterwards would cancel it.
void MrO::IdleDone(TrackEntry&) {
    walk.isMoving = false;
    choosePhaseLoop();
}

// index is not reset when the phase changes. Both tables have eight steps, so a position left by
// one is valid in the other.
void MrO::choosePhaseLoop() {
    if (!BossMrO) return;
    remainingHP = BossMrO->RemainingHP();
    BossRules::ChoosePhase(
        remainingHP, object().name(), phase_, [this] { PhaseLoop2(); }, [this] { PhaseLoop3(); });
}

void MrO::PhaseLoop2() {
    runStep(kPhase2);
}

void MrO::PhaseLoop3() {
    runStep(kPhase3);
}

// Moves index on before acting, so the next completion finds the following step; 8 wraps to 8 % 8
// + 1 = 1. An index out of range plays nothing and the chain ends.
void MrO::runStep(const std::array<Step, 8>& table) {
    if (index < 1 || index > static_cast<int>(table.size())) return;
    const Step& step = table[index - 1];
    index = index % static_cast<int>(table.size()) + 1;
    RandomAction(step.a, step.b, step.first, step.middle, step.last);
}

void MrO::RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3) {
    MiniBossAction = BossRules::Choose(a, b, action1, action2, action3);
    BossAction();
}

void MrO::BossAction() {
    if (!skeleton) return;
    BossRules::TraceAttack(object().name(), ActionName(MiniBossAction));
    SceneObject* hero = Hero::Object();
    // Without a hero his own x stands in, so the comparison for the backward walk is false and he
    // walks left.
    const float heroX = hero ? hero->transform().position().x : transform().position().x;
    switch (MiniBossAction) {
        case AIAction::Idle:
            skeleton->PlayAnimBoss(idle, false, false, 0, AnimCallback(this, &MrO::IdleDone));
            break;
        case AIAction::Walk_Forward:
            // A positive x scale means he faces left, so forward is negative there; walking() and
            // fireRound() use the same rule.
            startWalk(walk_forward,
                      transform().localScale().x > 0 ? -BossWalk::kSpeed : BossWalk::kSpeed);
            break;
        // Backward is measured from the hero and not from the facing: at x 10 with the hero at 4
        // he moves right, away from him.
        case AIAction::Walk_Backward:
            startWalk(walk_backward,
                      transform().position().x > heroX ? BossWalk::kSpeed : -BossWalk::kSpeed);
            break;
        case AIAction::Shoot:
            // Only the animation starts here; the round leaves at its "shoot" event, in
            // CallBackEvent.
            skeleton->PlayAnimBoss(shoot, false, false, 0, AnimCallback(this, &MrO::shootCallBack));
            isShootUp = false;
            break;
        case AIAction::Shoot_up:
            skeleton->PlayAnimBoss(shoot_up, false, false, 0,
                                   AnimCallback(this, &MrO::shootCallBack));
            SoundController::PlayEfx(sfxShootUp);
            startRoutine(shootup_action());
            isShootUp = true;
            break;
        case AIAction::Atk:
            skeleton->PlayAnimBoss(atk, false, false, 0, AnimCallback(this, &MrO::shootCallBack));
            break;
        default:
            break;
    }
}

// The walk animation is given no completion, so it cannot resume the chain itself; that is left to
// walking() and endWalk().
void MrO::startWalk(const std::string& anim, float vx) {
    // His constraints stay as they are.
    if (!walk.Start(rigidBody.get(), transform(), {vx, 0}, false)) return;
    skeleton->PlayAnimBoss(anim, true, false);
}

// With x scale 1 and a backward walk to the right, the ray looks left while the arena guard looks
// right, and either one ends the walk. Otherwise Step decides from the time passed and
// DistanceMove.
void MrO::walking() {
    const Vec2 at = transform().position().xy();
    const float facing = transform().localScale().x > 0 ? -1.0f : 1.0f;
    // His own ray looks along his facing, so a backward walk sees the hero's side; the arena
    // guard looks the way he moves.
    const bool wall = Physics::raycast(at, {facing, 0}, kWallRay, layerMaskWall) ||
                      arena_.blocks(at, walk.vel.x, bodyHalfWidth, layerMaskWall);
    if (walk.Step(rigidBody.get(), transform(), gameClock().deltaTime(), DistanceMove, wall))
        endWalk();
}

// Between a walk and the next action he always idles once, and IdleDone then calls the chooser.
void MrO::endWalk() {
    if (skeleton) skeleton->PlayAnimBoss(idle, false, false, 0, AnimCallback(this, &MrO::IdleDone));
    walk.Stop(rigidBody.get(), false);
}

void MrO::shootCallBack(TrackEntry&) {
    choosePhaseLoop();
}

// The action is checked as well as the event name, so a "shoot" event during Shoot_up fires no
// level round. Events that still arrive once his health is 0 or below do nothing.
void MrO::CallBackEvent(TrackEntry&, const Event& e) {
    if (!BossMrO || BossMrO->CurrentHealthEnemy <= 0) return;
    if (e.name() == "shoot" && MiniBossAction == AIAction::Shoot) {
        fireRound();
    } else if (e.name() == "attack" && MiniBossAction == AIAction::Atk) {
        // The strike box under his third child times itself to the same event (StrikeBox).
        SoundController::PlayEfx(sfxAttack);
    }
}

// The x scale of the round is set to his direction, and its speed has the same sign: facing left
// with shotSpeed 8 gives -8. Without a template there is neither a round nor a sound.
void MrO::fireRound() {
    const Template* t = shot.empty() ? nullptr : Templates::get(shot);
    if (!t) return;
    const float facing = transform().localScale().x > 0 ? -1.0f : 1.0f;
    Vec3 from = firePoint ? firePoint->position() : transform().position();
    SceneObject& round = t->instantiate(from);
    round.transform().setLocalScale({facing, 1, 1});
    if (BulletEnemy* b = round.getComponent<BulletEnemy>()) {
        b->distance = shotRange;
        b->setVel(facing * shotSpeed, 0);
    }
    SoundController::PlayEfx(sfxShoot);
}

// The hero's position is read after the wait, so the row comes down over where he is then, not
// where he was when the animation began. One shell falls straight above him and one a spacing to
// each side. If he is gone by then, nothing falls and no sound plays.
Routine MrO::shootup_action() {
    co_await wait(kShootUpDelay);
    const Template* t = bullet.empty() ? nullptr : Templates::get(bullet);
    SceneObject* hero = Hero::Object();
    if (!t || !hero) co_return;
    const Vec3 above = hero->transform().position();
    for (int i = -1; i <= 1; ++i) {
        SceneObject& shell = t->instantiate(above + Vec3{kRowSpacing * i, kRowHeight, 0});
        if (BulletEnemy* b = shell.getComponent<BulletEnemy>()) b->setVel(0, -kRowSpeed);
    }
    SoundController::PlayEfx(sfxIncoming);
}

// The child index counts from 0, so the child count must be greater than it. Gives null when the
// child or its collider is missing, which the caller checks.
Collider* MrO::strikeBox() const {
    Transform* holder =
        transform().childCount() > kStrikeChild ? transform().child(kStrikeChild) : nullptr;
    return holder ? holder->object().getComponentInChildren<Collider>(true) : nullptr;
}

// A hit that does not kill needs nothing more here. On the kill the moving flag goes first, so
// Update takes no further step, and the walk is stopped before his position is frozen.
void MrO::playerDamage() {
    if (!BossMrO) return;
    if (BossRules::TakeHit(*this, *BossMrO, skeletonAnimation.get()) != BossRules::Hit::Killed)
        return;
    walk.isMoving = false;
    index = 1;
    BossRules::TellHeroBossDone();
    walk.Stop(rigidBody.get(), false);
    if (rigidBody) rigidBody->setConstraints(RigidBody::FreezePosition);
    if (Collider* body = object().getComponent<Collider>()) body->setEnabled(false);
    PhaseLoop4();
}

// Turns the strike box off as well, so a strike cut short by the kill does not leave it on while
// he dies. The freeze is widened from position alone to everything.
void MrO::PhaseLoop4() {
    if (Collider* box = strikeBox()) box->setEnabled(false);
    if (Collider* body = object().getComponent<Collider>()) body->setEnabled(false);
    if (rigidBody) rigidBody->setConstraints(RigidBody::FreezeAll);
    SoundController::PlayEfx(sfxDie);
    startRoutine(DeathBlasts::Burst(transform(), {0, 0.3f}, {1.8f, 3}, 6, 0.3f));
    BossRules::PlayDeath(skeleton.get(), [this] { DestroyGameobject(); });
}

// Runs when "die" completes. The finished flag keeps a second call from dropping coins, counting
// the kill or starting the level's end again.
void MrO::DestroyGameobject() {
    if (life.finished) return;
    life.finished = true;
    randomIndex =
        BossRules::DropCoins(transform(), object().name(), coin, silver, BossRules::DropForce::B);
    BossRules::destroyAllEnemyInScreen();
    BossRules::CountBossKill(object());
    // His skeleton stays in view.
    startRoutine(BossRules::delayAndLoadScene(object(), BossRules::kFinishDelay));
}

void MrO::OnCollisionEnter(const Collision& c) {
    BossRules::ContactKill(c, false);
}

}  // namespace gunline
