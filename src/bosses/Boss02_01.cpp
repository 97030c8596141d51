/*
 * Runs the first form of a two-form boss. Each step of kPhaseLoop1 plays an animation whose
 * completion starts the next step, and the animation's own event fires the attack, so shots keep
 * time with the skeleton. There is one phase, started by "activeBoss". The killing hit is handled
 * in playerDamage, not in Update: it stops the loop, plays the death and then puts the second form
 * in this object's place. Bombs and shells in flight are driven by tweens that do not depend on
 * the boss.
 */
#include "bosses/Boss02_01.h"

#include <algorithm>
#include <cmath>

#include "bosses/BossEffects.h"
#include "bosses/MiniBossController.h"
#include "enemies/BulletEnemy.h"
#include "enemies/EnemyRules.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Boss02_01);

namespace {

/// A straight enemy bullet from `templ` at `at`, flying at `velocity` for `range` units.
void Fire(const TemplateName& templ, Vec3 at, Vec2 velocity, float range) {
    // A name that is empty or not found fires nothing. An object without a BulletEnemy is still
    // created, but gets neither range nor velocity.
    const Template* t = templ.empty() ? nullptr : Templates::get(templ);
    if (!t) return;
    SceneObject& shot = t->instantiate(at);
    if (auto* bullet = shot.getComponent<BulletEnemy>()) {
        bullet->distance = range;
        bullet->setVel(velocity.x, velocity.y);
    }
}

/// The mortar bomb bursts: a flash and eight fragments, the first straight up, then clockwise.
void Burst(SceneObject& bomb, const TemplateName& fragment, float range) {
    // Copied first, as the flash and the fragments all start from the bomb's place.
    const Vec3 at = bomb.transform().position();
    EnemyRules::ShowPooledEffect(Boss02_01::kBurst, at);
    bosseffects::Cue("fx_boss2_burst");
    for (int k = 0; k < Boss02_01::kFragments; ++k) {
        const float theta = static_cast<float>(k) * 45.0f * kDegToRad;
        // Sine for x and cosine for y measure the angle from straight up: k = 0 gives (0, 1), k =
        // 1 gives (0.71, 0.71) and k = 2 gives (1, 0), to the right.
        Fire(fragment, at, Vec2{std::sin(theta), std::cos(theta)} * Boss02_01::kFragmentSpeed,
             range);
    }
    // The pending destruction is also the mark that the bomb has burst; the tween's callbacks test
    // it so as not to burst it twice.
    engine().destroy(bomb);
}

}  // namespace

void Boss02_01::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, index);
    GUNLINE_ENUM_FIELD(f, MiniBossPhase, {{"None", 0}, {"Phase1", 1}});
    GUNLINE_ENUM_FIELD(
        f, MiniBossAction,
        {{"None", 0}, {"Idle", 1}, {"Attack1", 2}, {"Attack2", 3}, {"Attack3", 4}, {"Die", 5}});
    GUNLINE_FIELD(f, remainingHP);
    GUNLINE_FIELD(f, indexAttack1);
    GUNLINE_FIELD(f, firePoint1);
    GUNLINE_FIELD(f, firePoint2);
    GUNLINE_FIELD(f, firePoint3);
    GUNLINE_FIELD(f, bullet01);
    GUNLINE_FIELD(f, bullet02);
    GUNLINE_FIELD(f, bullet03);
    GUNLINE_FIELD(f, Boss02_02);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, BigBoss02_01);
    GUNLINE_FIELD(f, isChanging);
}

// Each attack needs an event of the same name as its animation: without it the animation would
// play and CallBackEvent would fire nothing.
AnimationNeeds Boss02_01::requiredAnimations() const {
    return {{"idle", "attack1", "attack2", "attack3", "die"}, {"attack1", "attack2", "attack3"}};
}

const char* Boss02_01::ActionName(AIAction action) {
    switch (action) {
        case AIAction::Idle:
            return "Idle";
        case AIAction::Attack1:
            return "Attack1";
        case AIAction::Attack2:
            return "Attack2";
        case AIAction::Attack3:
            return "Attack3";
        case AIAction::Die:
            return "Die";
        default:
            return "None";
    }
}

void Boss02_01::Start() {
    if (!skeleton) skeleton = object().getComponentInChildren<SkeletonAnimController>();
    if (!BigBoss02_01) BigBoss02_01 = object().getComponent<MiniBossController>();
    if (skeleton) {
        // One subscription serves all three attacks for the boss's whole life; removing first
        // keeps it from being doubled.
        skeleton->SkeletonEventBoss.remove(this, &Boss02_01::CallBackEvent);
        skeleton->SkeletonEventBoss.add(this, &Boss02_01::CallBackEvent);
    }
    startRoutine(BossRules::deActiveObj(object(), kHideDelay, life));
}

// Keeps the health figures current. The death is not looked for here.
void Boss02_01::Update() {
    if (!BigBoss02_01) return;
    remainingHP = BigBoss02_01->RemainingHP();
    BigBoss02_01->MiniBossHealth();
}

void Boss02_01::OnMessage(const Message& m) {
    if (m.is("activeBoss"))
        activeBoss();
    else if (m.is(EnemyRules::kDamageMessage))
        playerDamage();
}

void Boss02_01::OnCollisionEnter(const Collision& c) {
    BossRules::ContactKill(c, false);
}

void Boss02_01::activeBoss() {
    // A repeated message must not get through, or a second loop would run beside the first.
    if (life.woken) return;
    BossRules::Wake(life);
    MiniBossPhase = AIPhase::Phase1;
    BossRules::TracePhase(object().name(), static_cast<int>(MiniBossPhase));
    PhaseLoop1();
}

// The form that an animation's completion can call; the entry itself is not needed.
void Boss02_01::PhaseLoop1(TrackEntry&) {
    PhaseLoop1();
}

void Boss02_01::PhaseLoop1() {
    // The loop ends with the boss: a completion that comes after the killing hit starts nothing.
    if (BigBoss02_01 && BigBoss02_01->CurrentHealthEnemy <= 0) return;
    if (index < 1 || index > static_cast<int>(kPhaseLoop1.size())) return;
    const Step& step = kPhaseLoop1[static_cast<size_t>(index - 1)];
    // Moved on before the action starts, so that its completion finds the next step; after the
    // last step it wraps to 1.
    index = index % static_cast<int>(kPhaseLoop1.size()) + 1;
    RandomAction(
        step.a, -1, step.first, AIAction::None, step.otherwise,
        AnimCallback(this, static_cast<void (Boss02_01::*)(TrackEntry&)>(&Boss02_01::PhaseLoop1)));
}

void Boss02_01::RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3,
                             AnimCallback onEnd) {
    MiniBossAction = BossRules::Choose(a, b, action1, action2, action3);
    BossAction(std::move(onEnd));
}

// Only chooses and plays the animation; the attack follows from its event. None and Die return
// without playing anything, and onEnd is then dropped, which ends the loop. A missing skeleton
// ends it too.
void Boss02_01::BossAction(AnimCallback onEnd) {
    const char* anim = nullptr;
    switch (MiniBossAction) {
        case AIAction::Idle:
            anim = "idle";
            break;
        case AIAction::Attack1:
            anim = "attack1";
            break;
        case AIAction::Attack2:
            anim = "attack2";
            break;
        case AIAction::Attack3:
            anim = "attack3";
            break;
        default:
            return;
    }
    BossRules::TraceAttack(object().name(), ActionName(MiniBossAction));
    if (skeleton) skeleton->PlayAnimBoss(anim, false, false, 0, std::move(onEnd));
}

void Boss02_01::CallBackEvent(TrackEntry&, const Event& e) {
    if (e.name() == "attack1")
        BossAttack1();
    else if (e.name() == "attack2")
        BossAttack2();
    else if (e.name() == "attack3")
        BossAttack3();
}

void Boss02_01::BossAttack1() {
    const Vec3 at = firePoint1 ? firePoint1->position() : transform().position();
    // The remainder switches the rise on and off: an indexAttack1 of 0 gives a level shot, 1 adds
    // kShotRise and 2 is level again.
    Fire(bullet01, at, {kShotSpeed, kShotRise * static_cast<float>(indexAttack1 % 2)}, kShotRange);
    bosseffects::Cue("fx_boss2_cannon");
    indexAttack1 = (indexAttack1 + 1) % kShotCycle;
}

void Boss02_01::BossAttack2() {
    const Template* t = bullet02.empty() ? nullptr : Templates::get(bullet02);
    SceneObject* heroObject = Hero::Object();
    if (!t || !heroObject) return;
    const Vec3 at = firePoint2 ? firePoint2->position() : transform().position();
    SceneObject& bomb = t->instantiate(at);
    bosseffects::Cue("fx_boss2_mortar");
    // The landing point is fixed at launch. The offset's bounds, −2 and 4 across and −1 and 5 up,
    // lean to the right of the hero and above it.
    const Vec3 target = heroObject->transform().position() +
                        Vec3{static_cast<float>(EnemyRules::RandomWhole(-2, 4)),
                             static_cast<float>(EnemyRules::RandomWhole(-1, 5)), 0};
    Ref<SceneObject> shell(&bomb);
    // Fragments use the cannon's bullet. The name is copied because the bomb may still be flying
    // when the boss is gone.
    const TemplateName fragment = bullet01;
    tween::jump(bomb.transform(), target, kBombPower, 1, kBombFlight)
        .setEase(Ease::Linear)
        .onUpdate([shell, fragment] {
            // Checked on each update, so a bomb that passes close to the hero bursts in the air,
            // with the near range. Without a hero it flies on and bursts where it lands.
            SceneObject* hero = Hero::Object();
            if (!shell || shell->destroyPending() || !hero) return;
            if (Vec2::distance(shell->transform().position().xy(),
                               hero->transform().position().xy()) < kBombNear)
                Burst(*shell, fragment, kBurstRangeNear);
        })
        .onComplete([shell, fragment] {
            // Reached with the bomb still whole only if it never came near; the fragments then get
            // the landing range.
            if (shell && !shell->destroyPending()) Burst(*shell, fragment, kBurstRangeLanded);
        });
}

void Boss02_01::BossAttack3() {
    const Template* t = bullet03.empty() ? nullptr : Templates::get(bullet03);
    SceneObject* heroObject = Hero::Object();
    if (!t || !heroObject) return;
    const float from = heroObject->transform().position().x - kShellAhead;
    const float to = transform().position().x - kShellAhead;
    // The hero may stand on either side of the boss, so the bounds are sorted first. With the hero
    // at 10 and the boss at 20, x lies between 10 and 20, less kShellAhead.
    const float x = gameRandom().range(std::min(from, to), std::max(from, to));
    const Vec3 at = firePoint3 ? firePoint3->position() : transform().position();
    SceneObject& shell = t->instantiate(at, firePoint3 ? firePoint3->rotationZ() : 0);
    bosseffects::Cue("fx_boss2_mortar");
    Ref<SceneObject> falling(&shell);
    tween::jump(shell.transform(), {x, kShellApexY, 0}, kShellPower, 1, kShellFlight)
        .setEase(Ease::Linear)
        .onComplete([falling] {
            if (!falling || falling->destroyPending()) return;
            // Until now the tween has placed the shell; a dynamic body lets physics take over from
            // the end of the jump. Made dynamic sooner, it would be moved by both.
            if (auto* body = falling->getComponent<RigidBody>())
                body->setBodyType(BodyType::Dynamic);
            falling->setLayer(layer::Enemy);
        });
}

void Boss02_01::playerDamage() {
    if (!BigBoss02_01) return;
    if (BossRules::TakeHit(*this, *BigBoss02_01, tint()) != BossRules::Hit::Killed) return;
    // Its death only changes its form: the hero fights on.
    index = 1;
    MiniBossAction = AIAction::Die;
    // Without its collider the body takes no further hits while the blasts and the death animation
    // run.
    if (auto* body = object().getComponent<Collider>()) body->setEnabled(false);
    startRoutine(
        bosseffects::DeathBlasts(transform(), kBlastCentre, kBlastSpread, kBlasts, kBlastGap));
    // The checked reference covers a boss that is removed before the animation ends.
    BossRules::PlayDeath(skeleton.get(), [self = Ref<Boss02_01>(this)] {
        if (self) self->startRoutine(self->createBoss0202());
    });
}

void Boss02_01::DestroyGameobject(TrackEntry&) {
    startRoutine(createBoss0202());
}

Routine Boss02_01::createBoss0202() {
    // Set before the wait, so that a second call during the delay returns at once and only one
    // second form appears.
    if (isChanging) co_return;
    isChanging = true;
    co_await wait(kChangeDelay);
    const Template* second = Boss02_02.empty() ? nullptr : Templates::get(Boss02_02);
    // Created before this object is destroyed, as its place and rotation come from here. Without a
    // template the boss just disappears.
    if (second)
        second->instantiate(transform().position() + Vec3{0, kSecondFormLift, 0},
                            transform().rotationZ());
    engine().destroy(object());
}

// Null without a skeleton; playerDamage hands the result on as it is.
SkeletonAnimation* Boss02_01::tint() const {
    return skeleton ? skeleton->animator.get() : nullptr;
}

}  // namespace gunline
