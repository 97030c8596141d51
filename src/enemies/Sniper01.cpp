/*
 * Runs a gunman that faces the hero, shoots on a timer and dies in an animation. Update only
 * starts the attack animation; the bullet leaves when that animation raises its shoot event, which
 * SubscribeShoot has routed to CallBackEvent. Hits arrive as messages and pass through
 * playerDamage and MiniBossHealth to SniperDead. The "dead" animation's callback then removes the
 * object.
 */
#include "enemies/Sniper01.h"

#include "enemies/EnemyRules.h"
#include "enemies/SniperRules.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "play/Hero.h"
#include "play/SkeletonAnimController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Sniper01);

// The muzzle's field name is a parameter, so a class sharing these fields can describe Firepoint
// under a name of its own.
void Sniper01::describeShared(FieldVisitor& f, const char* muzzleName) {
    GUNLINE_FIELD(f, FireRate);
    GUNLINE_FIELD(f, BulletSpeed);
    GUNLINE_FIELD(f, MaxHealthEnemy);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, effect);
    GUNLINE_FIELD(f, coin);
    GUNLINE_FIELD(f, silver);
    GUNLINE_FIELD(f, copper);
    GUNLINE_FIELD(f, sniper);
    GUNLINE_FIELD(f, SniperSkeleton);
    GUNLINE_FIELD(f, shieldSkeleton);
    f.field(muzzleName, Firepoint);
    GUNLINE_FIELD(f, BulletRange);
    GUNLINE_FIELD(f, NextFire);
    GUNLINE_FIELD(f, isAttack);
    GUNLINE_FIELD(f, isDie);
    GUNLINE_FIELD(f, indexDie);
    GUNLINE_FIELD(f, CurrentHealthEnemy);
}

void Sniper01::describe(FieldVisitor& f) {
    describeShared(f, "Firepoint");
}

void Sniper01::Awake() {
    coin = {"Coin 1"};
    copper = {"Copper"};
    silver = {"Silver"};
}

void Sniper01::Start() {
    StartShared();
    SubscribeShoot();
}

void Sniper01::StartShared() {
    // The maximum must be adjusted before it is copied, or the sniper would start with the
    // unadjusted health.
    CheckLevelHealthEnemy();
    CurrentHealthEnemy = MaxHealthEnemy;
    if (!sniper) sniper = object().getComponentInChildren<SkeletonAnimation>();
    if (!SniperSkeleton) SniperSkeleton = object().getComponent<SkeletonAnimController>();
}

void Sniper01::CheckLevelHealthEnemy() {
    // The result replaces its own input, so a second call would start from the already adjusted
    // value.
    MaxHealthEnemy = EnemyRules::CheckLevelHealthEnemy(MaxHealthEnemy);
}

void Sniper01::SubscribeShoot() {
    if (!SniperSkeleton) return;
    // Removing before adding keeps a single subscription, so a repeated call cannot make one event
    // fire two bullets.
    SniperSkeleton->SkeletonEventBoss.remove(this, &Sniper01::CallBackEvent);
    SniperSkeleton->SkeletonEventBoss.add(this, &Sniper01::CallBackEvent);
}

void Sniper01::Update() {
    RotateSniper();
    double now = gameClock().time();
    // The timer runs whether or not the hero is in sight, so the first shot after the hero
    // steps in may take up to FireRate.
    if (now > NextFire && !isDie) {
        NextFire = static_cast<float>(now + FireRate);
        if (isAttack) SniperShoot();
    }
}

void Sniper01::RotateSniper() {
    // BulletRange goes in as the current value and comes back as FaceHero's result, which
    // CallBackEvent later hands to the shot.
    BulletRange = SniperRules::FaceHero(transform(), BulletRange);
}

void Sniper01::OnTriggerEnter(Collider& other) {
    if (SniperRules::IsHero(other)) SetHeroInSight(true);
}

void Sniper01::OnTriggerExit(Collider& other) {
    if (SniperRules::IsHero(other)) SetHeroInSight(false);
}

void Sniper01::SniperShoot() {
    if (!SniperSkeleton) return;
    SniperSkeleton->PlayAnimBoss("attack", false, false);
    // The looping idle is queued behind the attack, so the sniper returns to it without another
    // call.
    SniperSkeleton->AddAnimToQueue("idle", true, 0);
}

void Sniper01::CallBackEvent(TrackEntry&, const Event& e) {
    // The skeleton's other events come through here too and are ignored.
    if (e.name() != SniperRules::kShootEvent) return;
    Vec3 muzzle = Firepoint ? Firepoint->position() : transform().position();
    SniperRules::FireStraightShot(object(), bullet, muzzle, transform().rotationZ(), BulletRange,
                                  BulletSpeed);
}

void Sniper01::OnMessage(const Message& m) {
    if (m.is(EnemyRules::kDamageMessage)) playerDamage();
}

void Sniper01::playerDamage() {
    // No guard: a dead sniper still flashes when hit.
    EnemyRules::ChangeColor(*this, sniper.get());
    EnemyRules::TakeHeroHit(object(), CurrentHealthEnemy);
    MiniBossHealth();
}

void Sniper01::MiniBossHealth() {
    // Runs after every hit, including those on a sniper already at zero, so SniperDead has to
    // tolerate repeated calls.
    if (CurrentHealthEnemy <= 0) SniperDead();
}

void Sniper01::SniperDead() {
    // Lets the kill, the coins and the animation happen once, however many hits follow.
    if (isDie) return;
    ++indexDie;
    EnemyRules::CountKill(object());
    if (indexDie == 1)
        SniperRules::Burst(coin, kCoinBurst, transform().position(), transform().rotationZ());
    // The box goes off at once, while the object itself stays until the animation's callback.
    if (BoxCollider* box = object().getComponent<BoxCollider>()) box->setEnabled(false);
    TrackEntry* dying = SniperSkeleton ? SniperSkeleton->PlayAnimBoss(
                                             "dead", false, false, 0,
                                             AnimCallback(this, &Sniper01::DestroyGameObject))
                                       : nullptr;
    isDie = true;
    // Without a skeleton or a track no callback would come, so the object is removed here, without
    // the death effect.
    if (!dying) engine().destroy(object());
}

void Sniper01::DestroyGameObject(TrackEntry&) {
    // The effect is placed from this transform, so it comes before the removal.
    SniperRules::DeathEffect(effect, transform());
    engine().destroy(object());
}

}  // namespace gunline
