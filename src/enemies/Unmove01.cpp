/*
 * Runs a fixed shooter on a clock and handles its death. Update checks the time and calls Shoot,
 * which makes a shot and lets a tween carry it. Damage arrives as a message, and playerDamage
 * takes it off CurrentHealthEnemy. The killing hit starts the "dead" animation, whose completion
 * calls DesTroyUnMove to drop the coins and remove the object. Health at zero or isDie stops
 * further shots.
 */
#include "enemies/Unmove01.h"

#include <cmath>
#include <numbers>

#include "enemies/EnemyRules.h"
#include "enemies/SniperRules.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"
#include "play/SkeletonAnimController.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Unmove01);

void Unmove01::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, BulletRange);
    GUNLINE_FIELD(f, SpeedBullet);
    GUNLINE_FIELD(f, TimingBullet);
    GUNLINE_FIELD(f, FireRate);
    GUNLINE_FIELD(f, MaxHealthEnemy);
    GUNLINE_FIELD(f, dropPush);
    GUNLINE_FIELD(f, dropRise);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, coin);
    GUNLINE_FIELD(f, silver);
    GUNLINE_FIELD(f, copper);
    GUNLINE_FIELD(f, firePoint);
    GUNLINE_FIELD(f, playerSkeleton);
    GUNLINE_FIELD(f, deathSound);
    GUNLINE_FIELD(f, NextFire);
    GUNLINE_FIELD(f, CurrentHealthEnemy);
    GUNLINE_FIELD(f, isDie);
    GUNLINE_FIELD(f, randomIndex);
}

void Unmove01::Awake() {
    // These names are assigned unconditionally, replacing whatever the fields held before.
    coin = AssetField<AssetKind::Template>("Coin 1");
    silver = AssetField<AssetKind::Template>("Silver");
    copper = AssetField<AssetKind::Template>("Copper");
}

void Unmove01::Start() {
    // The scaled value overwrites MaxHealthEnemy, so running this twice would scale it twice.
    MaxHealthEnemy = EnemyRules::CheckLevelHealthEnemy(MaxHealthEnemy);
    CurrentHealthEnemy = MaxHealthEnemy;
    if (!playerSkeleton) playerSkeleton = object().getComponent<SkeletonAnimController>();
    // The art faces the way the shots go (it is drawn looking toward −x).
    Vec3 s = transform().localScale();
    // Taking the absolute value first makes the result independent of the sign the scale came
    // with; a range of 0 keeps the leftward art.
    float x = std::fabs(s.x);
    transform().setLocalScale({BulletRange > 0 ? -x : x, s.y, s.z});
}

void Unmove01::Update() {
    if (CurrentHealthEnemy <= 0 || isDie) return;
    double now = gameClock().time();
    if (now <= NextFire) return;
    // The next time counts from now, not from the missed deadline, so a long frame causes one shot
    // and no burst. With FireRate 2, a shot at 5.1 allows the next after 7.1.
    NextFire = static_cast<float>(now + FireRate);
    Shoot();
}

void Unmove01::Shoot() {
    // The animation is started before the template is looked up, so a gunner without a bullet
    // still plays it.
    if (playerSkeleton) {
        playerSkeleton->PlayAnim("shoot", false);
        playerSkeleton->AddAnimToQueue("idle", true, 0);
    }
    const Template* t = bullet.empty() ? nullptr : Templates::get(bullet);
    if (!t) return;
    Transform& muzzle = firePoint ? *firePoint : transform();
    Vec3 from = muzzle.position();
    SceneObject& shot = t->instantiate(from, muzzle.rotationZ());
    // The shot's art points toward +x; it trails behind whichever way it flies.
    shot.transform().setLocalScale({BulletRange < 0 ? -1.0f : 1.0f, 1, 1});
    // Linear easing keeps the speed even: from x = 10 with the defaults the shot reaches -2 after
    // 2 s, 6 units per second. A TimingBullet shorter than SpeedBullet would cut the slide short.
    tween::moveX(shot.transform(), from.x + BulletRange, SpeedBullet).setEase(Ease::Linear);
    engine().destroy(shot, TimingBullet);
    SniperRules::TraceShot(object(), from, BulletRange);
}

void Unmove01::OnMessage(const Message& m) {
    if (m.is(EnemyRules::kDamageMessage)) playerDamage();
}

void Unmove01::playerDamage() {
    // A hit on a gunner already at zero is ignored, so the kill is counted and the drops are
    // scheduled once.
    if (CurrentHealthEnemy <= 0) return;
    EnemyRules::ChangeColor(*this, object().getComponentInChildren<SkeletonAnimation>());
    EnemyRules::TakeHeroHit(object(), CurrentHealthEnemy);
    if (CurrentHealthEnemy > 0 || isDie) return;
    // The collider goes off at once, since the body stays in the scene while "dead" plays.
    if (BoxCollider* box = object().getComponent<BoxCollider>()) box->setEnabled(false);
    if (playerSkeleton)
        playerSkeleton->PlayAnim("dead", false, true, 0,
                                 AnimCallback(this, &Unmove01::DesTroyUnMove));
    EnemyRules::CountKill(object());
    EnemyRules::ShowPooledEffect(SniperRules::kBlastEffect, transform().position());
    SoundController::PlayEfx(deathSound);
    isDie = true;
}

// Runs when the "dead" animation completes. The object is removed at the end even if the drop's
// template is not found.
void Unmove01::DesTroyUnMove(TrackEntry&) {
    randomIndex = EnemyRules::RandomWhole(0, 1);
    const AssetName& drop = randomIndex == 0 ? coin : silver;
    if (const Template* t = drop.empty() ? nullptr : Templates::get(drop.name)) {
        Vec3 here = transform().position();
        SceneObject* hero = Hero::Object();
        // Without a hero the range shrinks to the gunner's own x.
        float heroX = hero ? hero->transform().position().x : here.x;
        for (int i = 0; i < kDrops; ++i) {
            // The hero may stand on either side, hence the min and max: a gunner at 10 and a hero
            // at 4 give an x from 4 to 10.
            float x = gameRandom().range(std::min(here.x, heroX), std::max(here.x, heroX));
            Vec3 at{x, here.y + dropRise * EnemyRules::RandomWhole(0, 9), here.z};
            SceneObject& copy = t->instantiate(at, transform().rotationZ());
            // Angles from 0 to 179 degrees keep the push from pointing downward; its strength is
            // 800 to 1520 with the default dropPush.
            float theta = EnemyRules::RandomWhole(0, 179) * std::numbers::pi_v<float> / 180;
            float k = static_cast<float>(EnemyRules::RandomWhole(10, 19));
            if (RigidBody* body = copy.getComponentInChildren<RigidBody>())
                body->addForce(Vec2{std::cos(theta), std::sin(theta)} * (dropPush * k));
        }
    }
    engine().destroy(object());
}

}  // namespace gunline
