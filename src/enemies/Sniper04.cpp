/*
 * Times shots by the game clock and turns the gunman only at the moment of firing. Update starts
 * the clip, the clip's event calls CallBackEvent, and that sends the bullet the way the x scale
 * points by then. Damage arrives by message; at zero health SniperDead sets isDie, which stops
 * Update, and leaves the drops and the removal to the death clip's callback.
 */
#include "enemies/Sniper04.h"

#include <cmath>

#include "enemies/BulletEnemy.h"
#include "enemies/EnemyRules.h"
#include "enemies/SniperRules.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "play/Hero.h"
#include "play/SkeletonAnimController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Sniper04);

void Sniper04::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, FireRate);
    GUNLINE_FIELD(f, BulletRange);
    GUNLINE_FIELD(f, BulletSpeed);
    GUNLINE_FIELD(f, MaxHealthEnemy);
    GUNLINE_FIELD(f, TimeDestroyBullet);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, coin);
    GUNLINE_FIELD(f, silver);
    GUNLINE_FIELD(f, copper);
    GUNLINE_FIELD(f, sniper);
    GUNLINE_FIELD(f, SniperSkeleton);
    GUNLINE_FIELD(f, FirePoint);
    GUNLINE_FIELD(f, NextFire);
    GUNLINE_FIELD(f, isAttack);
    GUNLINE_FIELD(f, isDie);
    GUNLINE_FIELD(f, randomIndex);
    GUNLINE_FIELD(f, CurrentHealthEnemy);
}

void Sniper04::Start() {
    // Set before the early return below, so health is full even without a skeleton controller.
    CurrentHealthEnemy = MaxHealthEnemy;
    if (!sniper) sniper = object().getComponentInChildren<SkeletonAnimation>();
    if (!SniperSkeleton) SniperSkeleton = object().getComponent<SkeletonAnimController>();
    if (!SniperSkeleton) return;
    // Removed before it is added, so a repeated Start still gives one bullet per event.
    SniperSkeleton->SkeletonEvent.remove(this, &Sniper04::CallBackEvent);
    SniperSkeleton->SkeletonEvent.add(this, &Sniper04::CallBackEvent);
    SniperSkeleton->PlayAnim("idle", true, false);
}

void Sniper04::Update() {
    // Without a hero the distance is infinite, so this returns as well.
    if (isDie || SniperRules::HeroDistanceX(transform()) > BulletRange) return;
    double now = gameClock().time();
    if (now > NextFire) {
        // Counted from the actual shot, not the planned time: after one at 10.3 with FireRate 2,
        // the next waits until 12.3 has passed. Time out of range builds up no backlog of shots.
        NextFire = static_cast<float>(now + FireRate);
        SniperShoot();
    }
}

void Sniper04::RotateSniper() {
    SceneObject* hero = Hero::Object();
    if (!hero) return;
    Vec3 s = transform().localScale();
    // The absolute value keeps the size and leaves the sign to the facing: 1.5 becomes −1.5 for a
    // hero on the right, and a repeated call does not flip it back.
    float x = std::fabs(s.x);
    bool heroOnLeft = transform().position().x >= hero->transform().position().x;
    transform().setLocalScale({heroOnLeft ? x : -x, s.y, 1});
}

void Sniper04::SniperShoot() {
    RotateSniper();
    if (!SniperSkeleton) return;
    SniperSkeleton->PlayAnim("shoot", false, false);
    SniperSkeleton->AddAnimToQueue("idle", true, 0);
}

void Sniper04::CallBackEvent(TrackEntry&, const Event& e) {
    if (e.name() != SniperRules::kShootEvent) return;
    const Template* t = bullet.empty() ? nullptr : Templates::get(bullet);
    if (!t) return;
    Vec3 muzzle = FirePoint ? FirePoint->position() : transform().position();
    SceneObject& shot = t->instantiate(muzzle);
    // Scale x positive is the look toward −x.
    float vx = transform().localScale().x > 0 ? -BulletSpeed : BulletSpeed;
    if (BulletEnemy* b = shot.getComponent<BulletEnemy>()) b->setVel(vx, 0);
    SniperRules::TraceShot(object(), muzzle, vx);
}

void Sniper04::OnMessage(const Message& m) {
    if (m.is(EnemyRules::kDamageMessage)) playerDamage();
}

void Sniper04::playerDamage() {
    // Comes before the health check, so a hit at zero health still flashes but takes nothing more.
    EnemyRules::ChangeColor(*this, sniper.get());
    if (CurrentHealthEnemy <= 0) return;
    EnemyRules::TakeHeroHit(object(), CurrentHealthEnemy);
    MiniBossHealth();
}

void Sniper04::MiniBossHealth() {
    if (CurrentHealthEnemy <= 0) SniperDead();
}

void Sniper04::SniperDead() {
    isDie = true;
    if (Collider* first = object().getComponent<Collider>()) first->setEnabled(false);
    SniperRules::TraceUncountedDeath(object());
    if (SniperSkeleton)
        SniperSkeleton->PlayAnim("die", false, false, 0,
                                 AnimCallback(this, &Sniper04::DestroyGameobject));
}

void Sniper04::DestroyGameobject(TrackEntry&) {
    randomIndex = EnemyRules::RandomWhole(0, 1);
    Transform& t = transform();
    // The drops and the blast need this object's position and rotation, so they come before the
    // destroy.
    SniperRules::Burst(randomIndex == 0 ? coin : silver, kCoinBurst, t.position(), t.rotationZ());
    EnemyRules::ShowPooledEffect(SniperRules::kBlastEffect, t.position());
    engine().destroy(object());
}

}  // namespace gunline
