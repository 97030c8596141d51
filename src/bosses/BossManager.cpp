/*
 * Drives the boss as one chain of status checks: UpdateHealthBoss picks one action, and that
 * action books the next check itself, by a timer, a tween's completion or the end of a routine. An
 * action that returned without doing so would freeze the fight. Hits only lower CurrentHP through
 * the hook set in Start, so a new band or the death takes effect at the next check, while Update
 * redraws the bar in between. The chain begins with the "activeBoss" message and ends in Die,
 * whose animation leads on to DestroyGameobject.
 */
#include "bosses/BossManager.h"

#include <cmath>
#include <numbers>

#include "data/DataGameGlobal.h"
#include "objects/LevelLinks.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "play/Hero.h"
#include "play/SkeletonAnimController.h"
#include "player/BulletController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(BossManager);

namespace {
constexpr float kBulletRadius = 0.2f;  ///< units; what must clear the weak point before it reopens
}  // namespace

void BossManager::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, MaxHP);
    GUNLINE_FIELD(f, CurrentHP);
    GUNLINE_FIELD(f, DelayTimeCheckStatus);
    GUNLINE_FIELD(f, numSpinBullet);
    GUNLINE_FIELD(f, numTriShotBullet);
    GUNLINE_FIELD(f, weakPoint);
    GUNLINE_FIELD(f, healthBarFill);
    GUNLINE_FIELD(f, barTemplate);
    GUNLINE_FIELD(f, barTitle);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, firePoint);
    GUNLINE_FIELD(f, deathObject);
    GUNLINE_FIELD(f, blueBox);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, coin);
    GUNLINE_FIELD(f, silver);
    GUNLINE_FIELD(f, indexHP);
    GUNLINE_FIELD(f, randomIndex);
}

void BossManager::Awake() {
    // A skeleton already set wins; the search only fills an empty reference.
    if (!skeleton) skeleton = object().getComponentInChildren<SkeletonAnimController>();
    if (!healthBarFill) {
        bar_.Make(barTemplate, barTitle);
        healthBarFill = bar_.Fill();
    }
}

void BossManager::OnEnable() {
    // Enabled before its wake message, the boss keeps the bar hidden; enabled again after it, the
    // boss gets the bar back.
    bar_.Show(life.woken);
}

void BossManager::OnDisable() {
    bar_.Show(false);
}

void BossManager::Start() {
    Instance = this;
    Ref<BossManager> self(this);
    // The hook holds a Ref, so a hit that comes after the boss is gone does nothing.
    LevelLinks::weakPointBossTakeDame = [self](float amount) {
        if (self) self->TakeDame(amount);
    };
    // Its fight starts when the arena wakes it; until then it waits switched off, so that it
    // neither drifts nor fires during the run in.
    startRoutine(BossRules::deActiveObj(object(), BossRules::kHideDelay, life));
}

void BossManager::OnDestroy() {
    bar_.Remove();
    // Another boss may have taken Instance since, and its entry must stay.
    if (Instance.get() == this) Instance = nullptr;
    LevelLinks::weakPointBossTakeDame = {};
}

void BossManager::OnMessage(const Message& m) {
    // A repeated "activeBoss" must not start a second chain of checks beside the first. Other
    // messages, the screen clear's damage message among them, also end here.
    if (!m.is("activeBoss") || life.woken) return;
    BossRules::Wake(life);
    bar_.Show(true);
    indexHP = 1;
    UpdateHealthBoss();
    // An attack made by the check above has already booked its follow-up with the former delay;
    // this value holds from the next booking on.
    DelayTimeCheckStatus = 1;
}

void BossManager::Update() {
    SceneObject* hero = Hero::Object();
    // The art faces left at a positive x scale, so a hero to the right needs the negative one.
    // Without a hero the boss keeps its last facing.
    Vec3 scale = transform().localScale();
    if (hero)
        scale.x = hero->transform().position().x > transform().position().x ? -kScaleX : kScaleX;
    transform().setLocalScale({scale.x, kScaleY, 1});
    // 45 of 100 fills 0.45 of the bar; a MaxHP of 0 gives an empty bar instead of a division by
    // zero.
    if (Image* bar = healthBarFill.get()) bar->setFillAmount(MaxHP > 0 ? CurrentHP / MaxHP : 0);
}

// --- the status check --------------------------------------------------------------------------

void BossManager::UpdateHealthBoss() {
    if (life.finished) return;
    const float hp = CurrentHP;
    // The bounds are health points, equal to percent only while MaxHP is 100. indexHP lets a band
    // fire once: at 60 the first check fires the ring and raises indexHP to 2, so the next check
    // at 60 falls through to BossAttack.
    const bool band = (50 < hp && hp < 70 && indexHP == 1) ||
                      (30 < hp && hp < 50 && indexHP == 2) || (0 < hp && hp < 30 && indexHP == 3);
    if (band) {
        setWeakPointOpen(false);
        ++indexHP;
        BossRules::TracePhase(kTypeName, indexHP);
        SpinShoot();
    } else if (hp <= 0) {
        Die();
    } else {
        BossAttack();
    }
}

void BossManager::checkAfter(float seconds) {
    invoke([this] { UpdateHealthBoss(); }, seconds);
}

// Spreads the shots evenly round the circle, 8 of them at 0, 45, 90 and so on up to 315 degrees,
// then leaves the next check to ReopenWeakPoint.
void BossManager::SpinShoot() {
    BossRules::TraceAttack(kTypeName, "SpinShoot");
    LevelLinks::PlayEffect("fx_boss_crack");
    if (skeleton) skeleton->PlayAnimBoss("spin", false, false);
    DataGameGlobal::SpeedBullet = kBulletSpeed;
    const Transform& from = weakPoint ? weakPoint->transform() : transform();
    const int n = std::max(1, numSpinBullet);
    for (int i = 0; i < n; ++i)
        fire(from.position(), from.rotationZ(),
             360.0f / static_cast<float>(n) * static_cast<float>(i));
    // The weak point reopens once the ring has left it, never around a bullet still inside.
    float radius = 0;
    if (weakPoint)
        if (CircleCollider* c = weakPoint->getComponent<CircleCollider>()) {
            const Vec3 s = weakPoint->transform().lossyScale();  // the larger factor sizes it
            radius = c->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
        }
    // With a radius of 0.5 the weak point stays shut for (0.5 + 0.2) / 5 + 0.05 = 0.19 s; with no
    // collider to measure, for 0.09 s.
    startRoutine(ReopenWeakPoint((radius + kBulletRadius) / kBulletSpeed + 0.05f));
}

Routine BossManager::ReopenWeakPoint(float after) {
    co_await wait(after);
    // Opening must come before the check: the check may fire the next ring or find the boss dead,
    // and both close the weak point again.
    setWeakPointOpen(true);
    UpdateHealthBoss();
}

// Red is tested first and wins when both flags are set. Both attacks book the next check even when
// their template is missing, so the chain goes on.
void BossManager::BossAttack() {
    if (DataGameGlobal::IsCollisionRed) {
        BossRules::TraceAttack(kTypeName, "TriShot");
        LevelLinks::PlayEffect("fx_boss_fan");
        if (skeleton) skeleton->PlayAnimBoss("attack", false, false);
        DataGameGlobal::SpeedBullet = kBulletSpeed;
        const Transform& from = firePoint ? *firePoint : transform();
        // The loop fires three shots whatever numTriShotBullet says; the number only spaces them.
        // With 3 the step is 90 / 3 + 45 = 75, so the shots go at 0, 75 and 150 degrees.
        const float step = 90.0f / static_cast<float>(std::max(1, numTriShotBullet)) + 45;
        for (int k = 0; k < 3; ++k)
            fire(from.position(), from.rotationZ(), step * static_cast<float>(k));
        checkAfter(DelayTimeCheckStatus);
    } else if (DataGameGlobal::IsCollisionBlue) {
        BossRules::TraceAttack(kTypeName, "Crusher");
        LevelLinks::PlayEffect("fx_boss_slam");
        if (skeleton) skeleton->PlayAnimBoss("attack", false, false);
        if (const Template* t = deathObject.empty() ? nullptr : Templates::get(deathObject.name)) {
            const Transform& at = blueBox ? *blueBox : transform();
            engine().destroy(t->instantiate(at.position(), at.rotationZ()), kCrusherLife);
        }
        checkAfter(DelayTimeCheckStatus);
    } else {
        BossMove(0.1f);
    }
}

void BossManager::BossMove(float step) {
    SceneObject* hero = Hero::Object();
    if (!hero) {
        // There is no side to drift to, but the check must still be booked.
        checkAfter(DelayTimeCheckStatus);
        return;
    }
    const float dir = hero->transform().position().x > transform().position().x ? 1.0f : -1.0f;
    // The tween may complete after the component is gone, hence the Ref.
    Ref<BossManager> self(this);
    tween::localMoveX(transform(), dir * step, kMoveTime).setRelative().onComplete([self] {
        if (self) self->UpdateHealthBoss();
    });
}

void BossManager::fire(const Vec3& from, float rotationZ, float degrees) {
    const Template* t = bullet.empty() ? nullptr : Templates::get(bullet.name);
    if (!t) return;
    const float theta = degrees * std::numbers::pi_v<float> / 180.0f;
    SceneObject& shot = t->instantiate(from, rotationZ);
    for (BulletController* b : shot.getComponentsInChildren<BulletController>()) {
        // The two fields take the parts of a direction, not a speed and an angle: 0 degrees gives
        // 0 and 1, 90 degrees gives 1 and 0. The pace itself is what the caller left in
        // SpeedBullet.
        b->Speed = std::sin(theta);
        b->Angle = std::cos(theta);
    }
}

void BossManager::setWeakPointOpen(bool open) {
    if (!weakPoint) return;
    // Only the collider is switched; the weak point's object stays active, and its position still
    // serves the ring and the drops.
    if (CircleCollider* c = weakPoint->getComponent<CircleCollider>()) c->setEnabled(open);
}

// --- the end -------------------------------------------------------------------------------------

void BossManager::Die() {
    if (life.finished) return;
    // Set before the steps below, so that a later check returns at once and the death runs once.
    life.finished = true;
    BossRules::TellHeroBossDone();
    setWeakPointOpen(false);
    tween::kill(&transform());
    LevelLinks::PlayEffect("fx_boss_die");
    BossRules::PlayDeath(skeleton.get(), [this] { DestroyGameobject(); });
}

// Despite its name this leaves the object alive: it has to run the delayed routine started last,
// which ends the level and only then destroys the boss.
void BossManager::DestroyGameobject() {
    if (Hero* hero = Hero::Find()) hero->shakeCamera();
    randomIndex = BossRules::DropCoins(weakPoint ? weakPoint->transform() : transform(), kTypeName,
                                       coin, silver, BossRules::DropForce::B);
    BossRules::destroyAllEnemyInScreen();
    BossRules::CountBossKill(object());
    BossRules::HideSkeleton(skeleton.get(), object());
    startRoutine(BossRules::delayAndLoadScene(object(), BossRules::kFinishDelay));
}

}  // namespace gunline
