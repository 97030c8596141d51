/*
 * Runs a grenade thrower through two chains. Update counts time while the hero is near, draws an
 * attack and plays its clip; the clip's event reaches CallBackEvent, which picks distance and
 * direction for createBullet. Damage messages lower the health, and at zero SniperDead switches
 * off the collider and plays the last clip, whose callback destroys the object. isAttack2 carries
 * the draw to the event and the x scale carries the facing, so both must be set before the event
 * arrives.
 */
#include "enemies/Sniper03.h"

#include "enemies/EnemyRules.h"
#include "enemies/GrenadeSniper03.h"
#include "enemies/SniperRules.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "play/Hero.h"
#include "play/SkeletonAnimController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Sniper03);

void Sniper03::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, Range);
    GUNLINE_FIELD(f, numFarTileNormal);
    GUNLINE_FIELD(f, numFarTileJump);
    GUNLINE_FIELD(f, MaxHealthEnemy);
    GUNLINE_FIELD(f, layerMask);
    GUNLINE_FIELD(f, layerPlayer);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, effect);
    GUNLINE_FIELD(f, sniper);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, attackPoint);
    GUNLINE_FIELD(f, time);
    GUNLINE_FIELD(f, isAttack2);
    GUNLINE_FIELD(f, isDie);
    GUNLINE_FIELD(f, CurrentHealthEnemy);
}

void Sniper03::Start() {
    if (!sniper) sniper = object().getComponentInChildren<SkeletonAnimation>();
    if (!skeleton) skeleton = object().getComponent<SkeletonAnimController>();
    if (skeleton) {
        // Removing first keeps a single subscription if Start runs again; two would throw two
        // grenades for one event.
        skeleton->SkeletonEventBoss.remove(this, &Sniper03::CallBackEvent);
        skeleton->SkeletonEventBoss.add(this, &Sniper03::CallBackEvent);
        skeleton->PlayAnimBoss("idle", true, false);
    }
    CheckLevelHealthEnemy();
    PlaceOnFloor();
}

// Writes the scaled value back over its own input, so a second call would scale it again; Start
// calls it once.
void Sniper03::CheckLevelHealthEnemy() {
    MaxHealthEnemy = EnemyRules::CheckLevelHealthEnemy(MaxHealthEnemy);
    CurrentHealthEnemy = MaxHealthEnemy;
}

void Sniper03::PlaceOnFloor() {
    Vec3 p = transform().position();
    RaycastHit hit = Physics::raycast(p.xy(), {0, -1}, kPlaceProbe, layerMask);
    if (!hit) return;
    CircleCollider* circle = object().getComponent<CircleCollider>();
    transform().setPosition({hit.point.x, hit.point.y + (circle ? circle->radius() : 0), 0});
}

void Sniper03::Update() {
    // The count toward the next attack only runs while the hero is in range.
    if (CurrentHealthEnemy <= 0 || SniperRules::HeroDistanceX(transform()) > Range) return;
    // The count is kept when the hero leaves: 2 s in range, a break and just over 1 s more bring
    // the attack.
    time += gameClock().deltaTime();
    if (time > kAttackEvery) {
        time = 0;
        SniperShoot(EnemyRules::RandomWhole(0, 99));
    }
    RotateSniper();
}

void Sniper03::SniperShoot(int r) {
    // Draws 0 to 50 throw far and 51 to 99 near, 51 chances against 49.
    isAttack2 = r <= kNearAbove;
    if (!skeleton) return;
    skeleton->PlayAnimBoss(isAttack2 ? "attack2" : "attack", false, false);
    skeleton->AddAnimToQueue("idle", true, 0);
}

void Sniper03::RotateSniper() {
    SniperRules::FaceHero(transform(), 0);
}

void Sniper03::CallBackEvent(TrackEntry&, const Event& e) {
    if (e.name() != SniperRules::kShootEvent) return;
    int numTileX = isAttack2 ? numFarTileJump : numFarTileNormal;
    // Scale x positive is the look toward −x.
    if (transform().localScale().x > 0) numTileX = -numTileX;
    createBullet(numTileX);
}

void Sniper03::createBullet(int numTileX) {
    const Template* grenadeTemplate = bullet.empty() ? nullptr : Templates::get(bullet);
    if (!grenadeTemplate) return;
    Vec3 p = transform().position();
    // From x = 10, facing −x, a near throw of 4 arrives as −4 and lands at x = 6.
    Vec2 above{p.x + numTileX, p.y};
    RaycastHit floor = Physics::raycast(above, {0, -1}, kLandingProbe, layerMask);
    // With no floor below, the grenade comes down at y = 0.
    Vec3 landing = floor ? Vec3{floor.point.x, floor.point.y, 0} : Vec3{above.x, 0, 0};

    Vec3 from = attackPoint ? attackPoint->position() : p;
    SceneObject& grenade = grenadeTemplate->instantiate(from);
    Transform& g = grenade.transform();
    if (g.childCount() > 0)
        tween::localRotate(*g.child(0), {0, 0, kSpinTo}, kSpinTime, RotateMode::FastBeyond360);
    // Copied to a local so the callback holds no pointer to this gunman, who may be gone before
    // the grenade lands.
    LayerMask heroLayers = layerPlayer;
    tween::jump(g, landing, kArcHeight, 1, kFlightTime)
        .setEase(Ease::Linear)
        .onComplete([ref = Ref<SceneObject>(&grenade), heroLayers] {
            // A grenade already destroyed in flight, or about to be, makes no blast.
            if (!ref || ref->destroyPending()) return;
            GrenadeSniper03::Blast(ref->transform().position(), heroLayers);
            engine().destroy(*ref);
        });
    SniperRules::TraceShot(object(), from, static_cast<float>(numTileX));
}

void Sniper03::OnMessage(const Message& m) {
    if (m.is(EnemyRules::kDamageMessage)) playerDamage();
}

void Sniper03::playerDamage() {
    // Once health is gone, a late message neither flashes nor hurts.
    if (CurrentHealthEnemy <= 0) return;
    EnemyRules::ChangeColor(*this, sniper.get());
    EnemyRules::TakeHeroHit(object(), CurrentHealthEnemy);
    MiniBossHealth();
}

void Sniper03::MiniBossHealth() {
    if (CurrentHealthEnemy <= 0 && !isDie) SniperDead();
}

void Sniper03::SniperDead() {
    if (Collider* first = object().getComponent<Collider>()) first->setEnabled(false);
    SniperRules::DeathEffect(effect, transform());
    TrackEntry* dying = skeleton
                            ? skeleton->PlayAnimBoss("dead", false, false, 0,
                                                     AnimCallback(this, &Sniper03::DestroyEnemy))
                            : nullptr;
    EnemyRules::CountKill(object());
    isDie = true;
    // With no death clip there is no callback to remove the object, so it goes at once.
    if (!dying) engine().destroy(object());
}

void Sniper03::DestroyEnemy(TrackEntry&) {
    engine().destroy(object());
}

}  // namespace gunline
