/*
 * Drives a walking troop through a small state machine held in EnemytAction. Start sets it to
 * Move, and only in that state does Update call EnemyMove to probe the ground and set the
 * velocity. A touch by the hero either starts the Attack routine, after which AfterAttack returns
 * the troop to Move, or kills the hero directly. Damage takes two calls: EnemyTakeDame lowers the
 * health, then EnemyHealth checks for death and starts EnemyDie, whose animation ends in
 * callBackEnemyDie.
 */
#include "enemies/EnemyController.h"

#include "enemies/EnemyRules.h"
#include "enemies/MelleEnemy.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(EnemyController);

namespace {
constexpr float kExplosionLife = 3;  // s the death explosion stays
constexpr Vec2 kDown{0, -1};
}  // namespace

void EnemyController::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, animAttack);
    GUNLINE_FIELD(f, NormalSpeed);
    GUNLINE_FIELD(f, WallCheckRadius);
    GUNLINE_FIELD(f, WhatIsWall);
    GUNLINE_FIELD(f, MaxHealthEnemy);
    GUNLINE_FIELD(f, chaseRange);
    GUNLINE_FIELD(f, SpeedWhenDetectPlayer);
    GUNLINE_FIELD(f, IsCreatBullet);
    GUNLINE_FIELD(f, IsAttack);
    GUNLINE_FIELD(f, meleeWindUp);
    GUNLINE_FIELD(f, ProbeLength);
    GUNLINE_FIELD(f, JumpUp);
    GUNLINE_FIELD(f, JumpFactor);
    GUNLINE_FIELD(f, WallCheck);
    GUNLINE_FIELD(f, EdgeCheck);
    GUNLINE_FIELD(f, EdgeCheck1);
    GUNLINE_FIELD(f, currentPatrolPoint);
    GUNLINE_FIELD(f, EnemyFirePos);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, effect);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_ENUM_FIELD(f, EnemytAction,
                       {{"None", 0},
                        {"TakeDame", 1},
                        {"Attack", 2},
                        {"Move", 3},
                        {"Die", 4},
                        {"DetectPlayer", 5}});
    GUNLINE_FIELD(f, Speed);
    GUNLINE_FIELD(f, moveRight);
    GUNLINE_FIELD(f, hittingWall);
    GUNLINE_FIELD(f, notAtEdge);
    GUNLINE_FIELD(f, notAtEdge0);
    GUNLINE_FIELD(f, notAtEdge1);
    GUNLINE_FIELD(f, CurrentHealthEnemy);
    GUNLINE_FIELD(f, isDie);
}

void EnemyController::Start() {
    Instance = this;
    isDie = false;
    // Overwrites the field with its scaled value, so this must run once per troop and before
    // current health is copied from it. A maximum of 80 becomes 320 on Hard.
    MaxHealthEnemy = EnemyRules::CheckLevelHealthEnemy(MaxHealthEnemy);
    // Replaces any explosion name set on the template.
    effect.name = "explosion1";
    Speed = NormalSpeed;
    rigidBody = object().getComponent<RigidBody>();
    melleEnemy = object().getComponent<MelleEnemy>();
    if (!skeleton) skeleton = object().getComponentInChildren<SkeletonAnimation>();
    CurrentHealthEnemy = MaxHealthEnemy;
    EnemytAction = AIAction::Move;
    EnemyRules::PlayAnim(skeleton.get(), "move", true);
}

void EnemyController::Update() {
    // In the other states nothing here touches the velocity, so the freeze set by an attack or a
    // death holds.
    if (EnemytAction == AIAction::Move) EnemyMove();
}

void EnemyController::OnDestroy() {
    // A troop that started later may own the pointer by now, and it must keep it.
    if (Instance == this) Instance = nullptr;
}

void EnemyController::OnTriggerEnter(Collider& other) {
    SceneObject& hero = other.object();
    if (!hero.compareTag(tag::Player) || EnemytAction == AIAction::Die) return;
    if (melleEnemy && melleEnemy->isGround01) {
        // Attack returns at once if a swing is already under way, so repeated touches do not stack
        // strikes.
        startRoutine(Attack(meleeWindUp));
    } else if (EnemyRules::OnPlayerLayer(hero)) {
        EnemyRules::KillHero();
    }
}

void EnemyController::setDirectionToPlayer() {
    // The default also covers a missing hero and one at the same x. Only the flag changes here;
    // the scale follows on the next walking step.
    moveRight = true;
    if (SceneObject* hero = Hero::Object())
        if (hero->transform().position().x > transform().position().x) moveRight = false;
}

bool EnemyController::FloorBelow(const Transform* probe) const {
    // A probe that is not set counts as no floor.
    if (!probe) return false;
    return static_cast<bool>(
        Physics::raycast(probe->position().xy(), kDown, ProbeLength, WhatIsWall));
}

void EnemyController::EnemyMove() {
    if (!rigidBody) return;
    notAtEdge0 = FloorBelow(&transform());
    // In the air the troop keeps its velocity: no turning, no jumping until it lands.
    if (!notAtEdge0) return;
    hittingWall = WallCheck &&
                  Physics::overlapCircle(WallCheck->position().xy(), WallCheckRadius, WhatIsWall);
    notAtEdge = FloorBelow(EdgeCheck.get());
    notAtEdge1 = FloorBelow(EdgeCheck1.get());
    float ahead = moveRight ? -Speed : Speed;
    // Floor under neither probe means jump; floor under only the further one means the ledge is a
    // place to turn. At Speed 2 with the default jump values, a troop facing left gets (-2, 2) * 3
    // = (-6, 6) units/s.
    if (!notAtEdge && !notAtEdge1) {
        // Nothing under either probe: a gap, not a ledge to turn at.
        rigidBody->setVelocity(Vec2{ahead, JumpUp} * JumpFactor);
        return;
    }
    // One test for both reasons, so a wall and a ledge met together turn the troop once, not
    // twice.
    if (hittingWall || !notAtEdge) moveRight = !moveRight;
    // The vertical speed is kept so that walking does not cancel falling.
    rigidBody->setVelocity({moveRight ? -Speed : Speed, rigidBody->velocity().y});
    // Mirroring also moves the child probes to the new front side, ready for the next step.
    transform().setLocalScale({moveRight ? 1.0f : -1.0f, 1, 1});
    transform().setLocalEulerAngles({});
}

void EnemyController::EnemyHealth() {
    // isDie lets the kill be counted only once, however many hits arrive while the death animation
    // plays.
    if (CurrentHealthEnemy > 0 || isDie) return;
    EnemyRules::CountKill(object());
    EnemytAction = AIAction::Die;
    EnemyDie();
    isDie = true;
}

void EnemyController::Rotate() {
    SceneObject* hero = Hero::Object();
    if (!hero) return;
    // A hero at the same x counts as being on the left.
    if (transform().position().x >= hero->transform().position().x) {
        transform().setLocalScale({1, 1, 1});
        moveRight = true;
    } else {
        transform().setLocalScale({-1, 1, 1});
        moveRight = false;
    }
}

void EnemyController::EnemyDie() {
    EnemytAction = AIAction::Die;
    // This goes off first, so the search below skips it and finds the next collider still enabled.
    if (Collider* body = object().getComponent<Collider>()) body->setEnabled(false);
    if (melleEnemy && melleEnemy->isGround01) {
        // The striker drops where it stands, through the floor its body no longer touches.
        if (rigidBody)
            rigidBody->setConstraints(RigidBody::FreezePositionX | RigidBody::FreezeRotation);
    } else {
        // The toucher goes harmless at once: its next collider (the touch trigger) goes too.
        for (Collider* c : object().getComponentsInChildren<Collider>())
            if (c->enabled()) {
                c->setEnabled(false);
                break;
            }
        if (rigidBody) {
            rigidBody->setVelocity({});
            rigidBody->setConstraints(RigidBody::FreezeAll);
        }
    }
    // If the animation cannot start, no end callback will come, so the troop is finished off here;
    // otherwise it would never be removed.
    if (!EnemyRules::PlayAnim(skeleton.get(), "die", false, [this] { callBackEnemyDie(); }))
        callBackEnemyDie();
}

void EnemyController::callBackEnemyDie() {
    // A missing explosion template skips only the effect; the troop is still destroyed.
    if (const Template* boom = Templates::get(effect)) {
        SceneObject& e = boom->instantiate(transform().position());
        engine().destroy(e, kExplosionLife);
    }
    engine().destroy(object());
}

void EnemyController::AfterAttack() {
    EnemyRules::PlayAnim(skeleton.get(), "move", true);
    EnemytAction = AIAction::Move;
    // Lifts the full freeze set by Attack. Without this the troop would play its walk but stay in
    // place.
    if (rigidBody) rigidBody->setConstraints(RigidBody::FreezeRotation);
}

bool EnemyController::EnemyTakeDame(int amount) {
    if (CurrentHealthEnemy <= 0) return false;
    // Health may go below 0: 20 minus 50 leaves -30. The caller must follow with EnemyHealth for
    // the troop to die.
    CurrentHealthEnemy -= amount;
    return true;
}

Routine EnemyController::Attack(float waitTime) {
    if (EnemytAction == AIAction::Attack) co_return;
    if (rigidBody) {
        rigidBody->setConstraints(RigidBody::FreezeAll);
        rigidBody->setVelocity({});
    }
    // Leaving Move stops EnemyMove from overwriting the velocity and facing during the swing.
    EnemytAction = AIAction::Attack;
    Rotate();
    // Without an animation to end the swing, a timer of the same wind-up length returns the troop
    // to walking.
    if (!EnemyRules::PlayAnim(skeleton.get(), animAttack, false, [this] { AfterAttack(); }))
        invoke([this] { AfterAttack(); }, waitTime);
    // The strike is timed by waitTime alone and does not depend on when the animation ends.
    co_await wait(waitTime);
    // The strike: the troop's own box as laid out (offset not mirrored, box not turned),
    // against the hero while it can be hurt. It strikes even if the troop died meanwhile.
    if (BoxCollider* box = object().getComponent<BoxCollider>()) {
        // The box is measured after the wait, where the troop is now. The hero can escape the
        // strike by leaving it during the wind-up.
        Vec2 centre = transform().position().xy() + box->offset();
        if (Physics::overlapBox(centre, box->size(), 0, LayerMask::of({layer::Player})))
            EnemyRules::KillHero();
    }
}

}  // namespace gunline
