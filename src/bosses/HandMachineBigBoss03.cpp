/*
 * Runs a hand as a small state machine held in two flags. While both are clear, Update patrols and
 * counts toward the next strike; a strike sets isAttacking, and the chain of animation callbacks
 * ends in callbackAtkToIdle, which clears it. Damage arrives as a message, and at zero health
 * Break sets both flags and starts explosionEff. The two derived hands replace single steps of
 * this cycle through the virtual methods and share the rest.
 */
#include "bosses/HandMachineBigBoss03.h"

#include <algorithm>

#include "bosses/Boss03_01.h"
#include "bosses/BossEffects.h"
#include "enemies/EnemyRules.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "play/Hero.h"
#include "play/SkeletonAnimController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(HandMachineBigBoss03);
GUNLINE_REGISTER_COMPONENT(HandRocketMachineBigBoss03);
GUNLINE_REGISTER_COMPONENT(HandHammer);

void HandMachineBigBoss03::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, HP);
    GUNLINE_FIELD(f, boss);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, enemyHealthBar);
    GUNLINE_FIELD(f, currentHP);
    GUNLINE_FIELD(f, dir);
    GUNLINE_FIELD(f, time);
    GUNLINE_FIELD(f, timeCycle);
    GUNLINE_FIELD(f, isAttacking);
    GUNLINE_FIELD(f, isExploding);
}

AnimationNeeds HandMachineBigBoss03::requiredAnimations() const {
    return {{"idle", "attack", "attack_to_idle"}, {}};
}

void HandMachineBigBoss03::Start() {
    SetUpHand();
}

void HandMachineBigBoss03::SetUpHand() {
    if (!skeleton) skeleton = object().getComponent<SkeletonAnimController>();
    if (skeleton) {
        // Removing before adding keeps the handler registered once even if the set-up runs again,
        // so a strike gives one clang.
        skeleton->SkeletonEventBoss.remove(this, &HandMachineBigBoss03::CallBackEvent);
        skeleton->SkeletonEventBoss.add(this, &HandMachineBigBoss03::CallBackEvent);
    }
    currentHP = HP;
    // Draws 0 to 50 go right, which is 51 of the 100 values.
    dir = EnemyRules::RandomWhole(0, 99) <= kRightwardAtMost ? 1.0f : -1.0f;
    mTransform = &transform();
    if (skeleton) skeleton->PlayAnim("idle", true);
    timeCycle = gameRandom().range(kCycleMin, kCycleMax);
    ShowHealth();
}

void HandMachineBigBoss03::Update() {
    if (isAttacking || isExploding || !boss) return;
    Vec3 p = transform().position();
    // The ends as found; a gantry placed right of its anchor's wall still gets a patrol.
    const float left = std::min(boss->p1.x, boss->p2.x), right = std::max(boss->p1.x, boss->p2.x);
    // Turning and clamping come before the step, so the step already leads back inside. With ends
    // 0 and 10, a hand at 10.05 moving right is put on 10 with dir -1, and a frame of 0.02 s takes
    // it to 9.94.
    if (p.x < left || p.x > right) {
        dir = -dir;
        p.x = std::clamp(p.x, left, right);
    }
    p.x += dir * kPatrolSpeed * gameClock().deltaTime();
    transform().setPosition(p);
    time += gameClock().deltaTime();
    if (time > timeCycle) {
        time = 0;
        timeCycle = gameRandom().range(kCycleMin, kCycleMax);
        // Set before the animation starts, so that the next Update neither moves the hand nor
        // counts time until the callbacks clear it.
        isAttacking = true;
        atkAnim();
    }
}

void HandMachineBigBoss03::OnMessage(const Message& m) {
    if (m.is(EnemyRules::kDamageMessage)) playerDamage();
}

void HandMachineBigBoss03::CallBackEvent(TrackEntry&, const Event& e) {
    if (e.name() == kStrikeEvent) bosseffects::Cue("fx_boss3_clang");
}

void HandMachineBigBoss03::setAtking(bool flag) {
    // Once the hand is exploding, a late animation callback or a release from outside can no
    // longer send it back on patrol.
    if (!isExploding) isAttacking = flag;
}

void HandMachineBigBoss03::atkAnim() {
    if (skeleton)
        skeleton->PlayAnimBoss("attack", false, false, 0,
                               AnimCallback(this, &HandMachineBigBoss03::callbackAtk));
}

void HandMachineBigBoss03::callbackAtk(TrackEntry&) {
    if (skeleton)
        skeleton->PlayAnimBoss("attack_to_idle", false, false, 0,
                               AnimCallback(this, &HandMachineBigBoss03::callbackAtkToIdle));
}

void HandMachineBigBoss03::callbackAtkToIdle(TrackEntry&) {
    if (skeleton) skeleton->PlayAnim("idle", true);
    setAtking(false);
}

void HandMachineBigBoss03::playerDamage() {
    // Hits after the break are dropped here, so Break runs once and its explosion isn't started
    // again.
    if (currentHP <= 0) return;
    EnemyRules::TakeHeroHit(object(), currentHP);
    ShowHealth();
    if (currentHP <= 0) Break();
}

void HandMachineBigBoss03::Break() {
    // Both flags go up before the routine starts: Update stops at either, and isExploding also
    // locks isAttacking against setAtking.
    isAttacking = true;
    isExploding = true;
    startRoutine(explosionEff());
}

void HandMachineBigBoss03::ShowHealth() {
    if (!enemyHealthBar) return;
    Vec3 s = enemyHealthBar->localScale();
    // The casts avoid integer division: 125 of 500 gives 0.25, not 0. The clamp keeps a hit that
    // takes health below zero from mirroring the bar.
    s.x = HP > 0 ? std::clamp(static_cast<float>(currentHP) / static_cast<float>(HP), 0.0f, 1.0f)
                 : 0.0f;
    enemyHealthBar->setLocalScale(s);
}

Routine HandMachineBigBoss03::explosionEff() {
    for (int burst = 0; burst < kBursts; ++burst) {
        // Each burst is scattered in whole steps around the hand: -1, 0 or 1 across, and -2, 0, 2
        // or 4 up.
        Vec3 at = transform().position() + Vec3{static_cast<float>(EnemyRules::RandomWhole(-1, 1)),
                                                2.0f * EnemyRules::RandomWhole(-1, 2), 0};
        EnemyRules::ShowPooledEffect(kBurst, at);
        if (burst == 0) bosseffects::Cue(bosseffects::kDeathCue);
        co_await wait(kBurstGap);
    }
    // The gantry is told after the last gap has passed, before the hand starts to rise.
    if (boss) boss->handExplode();
    // The tween outlasts this routine, so it holds a Ref that it can test at the end instead of
    // relying on the object still being there.
    Ref<SceneObject> self(&object());
    tween::localMoveY(transform(), kRiseTo, kRiseTime).setEase(Ease::Linear).onComplete([self] {
        if (self && !self->destroyPending()) engine().destroy(*self);
    });
}

// --- the rocket fist --------------------------------------------------------------------------

AnimationNeeds HandRocketMachineBigBoss03::requiredAnimations() const {
    return {{"idle", "attack", "attack_to_idle", "L_attack", "R_attack"}, {}};
}

void HandRocketMachineBigBoss03::atkAnim() {
    SceneObject* hero = Hero::Object();
    // A hero at x 3 and a hand at 5 give -2, hence the left strike. With no hero, or one exactly
    // level, the hand strikes right.
    const bool heroLeft = hero && hero->transform().position().x - transform().position().x < 0;
    if (skeleton)
        skeleton->PlayAnimBoss(heroLeft ? "L_attack" : "R_attack", false, false, 0,
                               AnimCallback(static_cast<HandMachineBigBoss03*>(this),
                                            &HandMachineBigBoss03::callbackAtk));
}

// --- the hammer
// -----------------------------------------------------------------------------------

AnimationNeeds HandHammer::requiredAnimations() const {
    return {{"idle", "attack", "attacktoidle"}, {}};
}

void HandHammer::Start() {
    SetUpHand();
    // Starting as if in a strike makes Update return at once, so the wait for the first strike
    // doesn't begin to run until setAtking(false).
    isAttacking = true;
}

void HandHammer::callbackAtk(TrackEntry&) {
    if (skeleton)
        skeleton->PlayAnimBoss("attacktoidle", false, false, 0,
                               AnimCallback(static_cast<HandMachineBigBoss03*>(this),
                                            &HandMachineBigBoss03::callbackAtkToIdle));
}

void HandHammer::playerDamage() {
    // The damage must match exactly; a hit of any other size leaves the health and the bar as they
    // are.
    if (currentHP <= 0 || Hero::Damage() != kClearDamage) return;
    currentHP = 0;
    ShowHealth();
    Break();
}

}  // namespace gunline
