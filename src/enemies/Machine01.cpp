/*
 * Turns a barrel toward the hero at intervals and shoots when the turn ends, until its hp is used
 * up. Update waits for isAttack, then starts a rotation tween whose completion calls Fire. Damage
 * runs through playerDamage to Die, which stops that tween, scatters the reward, shows the effects
 * and removes the machine. isDie is shared by both paths and keeps a dead machine from shooting.
 */
#include "enemies/Machine01.h"

#include <cmath>

#include "enemies/BulletEnemy.h"
#include "enemies/EnemyRules.h"
#include "enemies/SniperRules.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "play/Hero.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Machine01);

void Machine01::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, hp);
    GUNLINE_FIELD(f, Speed);
    GUNLINE_FIELD(f, ActiveTime);
    GUNLINE_FIELD(f, RotationSpeed);
    GUNLINE_FIELD(f, rotationOffset);
    GUNLINE_FIELD(f, FireRate);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, coin);
    GUNLINE_FIELD(f, silver);
    GUNLINE_FIELD(f, copper);
    GUNLINE_FIELD(f, effect);
    GUNLINE_FIELD(f, deathSound);
    GUNLINE_FIELD(f, machine);
    GUNLINE_FIELD(f, firePoint);
    GUNLINE_FIELD(f, endPoint);
    GUNLINE_FIELD(f, isAttack);
    GUNLINE_FIELD(f, NextFire);
    GUNLINE_FIELD(f, child);
    GUNLINE_FIELD(f, isDie);
    GUNLINE_FIELD(f, randomIndex);
}

void Machine01::Awake() {
    child = transform().child(0);
}

void Machine01::Update() {
    if (isDie || !isAttack) return;
    double now = gameClock().time();
    if (now <= NextFire) return;
    // Set before the hero is checked, so with no hero around the next attempt also waits a full
    // FireRate.
    NextFire = static_cast<float>(now + FireRate);
    SceneObject* hero = Hero::Object();
    // Without a separate barrel the whole machine turns.
    Transform& barrel = machine ? *machine : transform();
    if (!hero) return;
    Vec2 d = hero->transform().position().xy() - barrel.position().xy();
    // atan2 measures from the x axis, while Fire shoots along the muzzle's up axis; the offset
    // makes up the difference. For a hero straight above, 90 with an offset of -90 gives 0, which
    // points up.
    float aim = std::atan2(d.y, d.x) * kRadToDeg + rotationOffset;
    // The angle is fixed when the turn starts, so the shot goes to where the hero was then.
    tween::rotate(barrel, {0, 0, aim}, RotationSpeed, RotateMode::Fast)
        .setEase(Ease::Linear)
        .onComplete([this, self = Ref<SceneObject>(&object())] {
            // The reference is tested first because isDie can be read only while the object still
            // exists.
            if (self && !isDie) Fire();
        });
}

void Machine01::Fire() {
    const Template* t = bullet.empty() ? nullptr : Templates::get(bullet);
    // With no bullet template the barrel still turns, but there is neither a shot nor a recoil.
    if (!t) return;
    Transform& muzzle = firePoint ? *firePoint : transform();
    Vec3 from = muzzle.position();
    SceneObject& shot = t->instantiate(from, muzzle.rotationZ());
    Vec2 velocity = muzzle.up() * Speed;
    if (BulletEnemy* b = shot.getComponent<BulletEnemy>()) b->setVel(velocity.x, velocity.y);
    SniperRules::TraceShot(object(), from, velocity.x);
    // The barrel's recoil and flash, where the barrel has a skeleton of its own.
    if (machine)
        if (auto* art = machine->object().getComponent<SkeletonAnimation>())
            if (EnemyRules::PlayAnim(art, "shoot", false))
                art->state().addAnimation(0, "idle", true, 0);
}

void Machine01::OnMessage(const Message& m) {
    if (m.is(EnemyRules::kDamageMessage)) playerDamage();
}

void Machine01::playerDamage() {
    // Once hp is used up, further hits end here and can't bring a second reward or kill.
    if (hp <= 0) return;
    EnemyRules::TakeHeroHit(object(), hp);
    if (hp <= 0 && !isDie) Die();
}

void Machine01::Die() {
    isDie = true;
    // A turn under way would end in a shot from the wreck.
    tween::kill(machine ? machine.get() : &transform());
    randomIndex = EnemyRules::RandomWhole(0, 1);
    Transform& t = transform();
    // The draw decides the reward: 0 scatters coin and 1 scatters silver.
    SniperRules::Burst(randomIndex == 0 ? coin : silver, kCoinBurst, t.position(), t.rotationZ());
    EnemyRules::ShowPooledEffect(kBlastEffect, t.position());
    SniperRules::DeathEffect(effect, t);
    SniperRules::ShakeCamera();
    SoundController::PlayEfx(deathSound);
    EnemyRules::CountKill(object());
    // Removal comes last because the burst and the effects above take their place from this
    // transform.
    engine().destroy(object());
}

}  // namespace gunline
