/*
 * Drives the fight as a chain of callbacks. Start plays "appear" with the collider off, and its
 * end enters PhaseLoop2, which takes one step of the table, moves index on and gives the chosen
 * action a way back into PhaseLoop2. Shots and rockets fire on animation events, while bombs and
 * the landing run as timed routines. A killing hit breaks the chain through PhaseLoop4, and
 * DestroyGameobject then hands out the drops and ends the level once.
 */
#include "bosses/Boss02_02.h"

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

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Boss02_02);

void Boss02_02::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, index);
    GUNLINE_ENUM_FIELD(f, MiniBossPhase, {{"None", 0}, {"Phase1", 1}, {"Phase2", 2}});
    // The numbers follow the order of AIAction, so an action inserted in the enum shifts the ones
    // after it here too.
    GUNLINE_ENUM_FIELD(f, MiniBossAction,
                       {{"None", 0},
                        {"Appear", 1},
                        {"Move", 2},
                        {"Attack4", 3},
                        {"Attack5", 4},
                        {"Attack6", 5},
                        {"Die", 6}});
    GUNLINE_FIELD(f, remainingHP);
    GUNLINE_FIELD(f, firePoint4);
    GUNLINE_FIELD(f, firePoint5);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, rocket);
    GUNLINE_FIELD(f, bomb);
    GUNLINE_FIELD(f, coin);
    GUNLINE_FIELD(f, silver);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, BigBoss02_02);
    GUNLINE_FIELD(f, startPos);
    GUNLINE_FIELD(f, endPos);
    GUNLINE_FIELD(f, isAttack4);
    GUNLINE_FIELD(f, isAttack5);
    GUNLINE_FIELD(f, indexAttack4);
    GUNLINE_FIELD(f, indexAttack5);
    GUNLINE_FIELD(f, indexBullet6);
    GUNLINE_FIELD(f, randomIndex);
}

AnimationNeeds Boss02_02::requiredAnimations() const {
    return {{"appear", "idle", "move", "attack4", "attack5", "fly", "land", "die"}, {"attack"}};
}

const char* Boss02_02::ActionName(AIAction action) {
    switch (action) {
        case AIAction::Appear:
            return "Appear";
        case AIAction::Move:
            return "Move";
        case AIAction::Attack4:
            return "Attack4";
        case AIAction::Attack5:
            return "Attack5";
        case AIAction::Attack6:
            return "Attack6";
        case AIAction::Die:
            return "Die";
        default:
            return "None";
    }
}

void Boss02_02::Start() {
    if (!skeleton) skeleton = object().getComponentInChildren<SkeletonAnimController>();
    if (!BigBoss02_02) BigBoss02_02 = object().getComponent<MiniBossController>();
    // Made during the fight, it is awake from the start and full from its first frame.
    if (BigBoss02_02) BigBoss02_02->StartHealth();
    BossRules::Wake(life);
    MiniBossPhase = AIPhase::Phase1;
    startPos = transform().position().x;
    // The path runs left from where the boss was made: made at x = 40, it glides between 40 and
    // 25, and its bombs fall in that same span.
    endPos = startPos - kGlideLength;
    if (skeleton) {
        // Removing first keeps a single subscription if the handler is already there; a double one
        // would fire two shots per event.
        skeleton->SkeletonEventBoss.remove(this, &Boss02_02::CallBackEvent);
        skeleton->SkeletonEventBoss.add(this, &Boss02_02::CallBackEvent);
        skeleton->playAnimtWithTime0("appear", kAppearFrame);
    }
    BossRules::TracePhase(object().name(), static_cast<int>(MiniBossPhase));
    PhaseLoop1();
}

void Boss02_02::Update() {
    if (!BigBoss02_02) return;
    remainingHP = BigBoss02_02->RemainingHP();
    BigBoss02_02->MiniBossHealth();
}

void Boss02_02::OnMessage(const Message& m) {
    if (m.is(EnemyRules::kDamageMessage)) playerDamage();
}

// Reads the controller's health directly, not remainingHP, which is a copy refreshed once per
// Update. Without a controller the boss never counts as dying.
bool Boss02_02::Dying() const {
    return BigBoss02_02 && BigBoss02_02->CurrentHealthEnemy <= 0;
}

AnimCallback Boss02_02::Loop() {
    // PhaseLoop2 has two overloads; the cast picks the one that takes a TrackEntry, the form an
    // animation's end calls.
    return AnimCallback(this,
                        static_cast<void (Boss02_02::*)(TrackEntry&)>(&Boss02_02::PhaseLoop2));
}

void Boss02_02::PhaseLoop1(TrackEntry&) {
    PhaseLoop1();
}

void Boss02_02::PhaseLoop1() {
    if (auto* body = object().getComponent<Collider>()) body->setEnabled(false);
    if (skeleton) skeleton->PlayAnimBoss("appear", false, false, 0, Loop());
    // With no skeleton there is no "appear" whose end could start the loop, so it starts at once.
    if (!skeleton) PhaseLoop2();
}

void Boss02_02::PhaseLoop2(TrackEntry&) {
    PhaseLoop2();
}

void Boss02_02::PhaseLoop2() {
    // Whatever ends after the killing hit (a glide, a landing, an attack) starts nothing more.
    if (Dying()) return;
    // An index outside 1…8 stops the loop here instead of reading past the table.
    if (index < 1 || index > static_cast<int>(kPhaseLoop2.size())) return;
    // Step 1 first comes when "appear" ends, which is what makes the boss hittable. A kill also
    // sets index to 1, so the Dying() test above must stay ahead of this: a late callback would
    // otherwise switch the dying boss's collider back on.
    if (index == 1) {
        if (auto* body = object().getComponent<Collider>()) body->setEnabled(true);
        if (MiniBossPhase != AIPhase::Phase2) {
            MiniBossPhase = AIPhase::Phase2;
            BossRules::TracePhase(object().name(), static_cast<int>(MiniBossPhase));
        }
    }
    const Step& step = kPhaseLoop2[static_cast<size_t>(index - 1)];
    // Moved on before the action starts, so the callback finds the next step waiting: 7 gives 7 %
    // 8 + 1 = 8, and 8 gives 8 % 8 + 1 = 1.
    index = index % static_cast<int>(kPhaseLoop2.size()) + 1;
    // Step 2, for instance, is {70, Attack4, Attack5}: a draw up to 70 picks Attack4, a higher one
    // Attack5. The None in the middle must stay out of reach, which b = -1 ensures, because
    // BossAction drops the callback on None and the loop would end.
    RandomAction(step.a, -1, step.first, AIAction::None, step.otherwise, Loop());
}

void Boss02_02::RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3,
                             AnimCallback onEnd) {
    MiniBossAction = BossRules::Choose(a, b, action1, action2, action3);
    BossAction(std::move(onEnd));
}

void Boss02_02::BossAction(AnimCallback onEnd) {
    // Returning here discards onEnd, so none of these three may stand in the step table. Die is
    // set by PhaseLoop4, which plays the death itself.
    if (MiniBossAction == AIAction::Appear || MiniBossAction == AIAction::Die ||
        MiniBossAction == AIAction::None)
        return;
    BossRules::TraceAttack(object().name(), ActionName(MiniBossAction));
    switch (MiniBossAction) {
        case AIAction::Move:
            // onEnd is not passed on: "idle" only accompanies the glide, and the tween's
            // completion runs the next step.
            if (skeleton) skeleton->PlayAnimBoss("idle", true, false);
            Glide(EnemyRules::RandomWhole(kGlideLegsMin, kGlideLegsMax));
            break;
        case AIAction::Attack4:
            RotateBoss();
            isAttack5 = false;
            isAttack4 = true;
            if (skeleton) skeleton->PlayAnimBoss("attack4", false, false, 0, std::move(onEnd));
            break;
        case AIAction::Attack5:
            isAttack4 = false;
            isAttack5 = true;
            RotateBoss();
            if (skeleton) skeleton->PlayAnimBoss("attack5", false, false, 0, std::move(onEnd));
            break;
        case AIAction::Attack6:
            RotateBoss();
            if (skeleton) skeleton->PlayAnimBoss("fly", false, false);
            bosseffects::Cue("fx_boss2_fly");
            // Both routines start together. Bombs are due at 0.5, 1, 1.5, 2 and 2.5 s and the
            // landing at 2.5 s, so kFlight has to grow with kBombs or kBombGap if the last bomb is
            // still to fall before touchdown. The next step waits for "land" to end, as onEnd
            // travels with OnLand.
            startRoutine(CreateTrapBoss01(kFirstBomb));
            startRoutine(OnLand(kFlight, std::move(onEnd)));
            break;
        default:
            break;
    }
}

void Boss02_02::Glide(int legs) {
    // From either end (or from where a killed glide left it) the glide heads for the farther
    // end of the path, so that it never glides to where it already is.
    const float x = transform().position().x;
    // With ends at 40 and 25, a boss resting at 28 is 3 from endPos and 12 from startPos, so it
    // heads for 40. A tie goes to endPos.
    const float farEnd = std::fabs(x - endPos) >= std::fabs(x - startPos) ? endPos : startPos;
    Ref<Boss02_02> self(this);
    // Yoyo legs alternate direction, so an odd count finishes at the far end and an even one where
    // the glide began: from startPos, 3 legs end at endPos after 12 s, 4 legs back at startPos
    // after 16 s. A leg lasts kGlideLeg seconds whatever its length.
    tween::moveX(transform(), farEnd, kGlideLeg)
        .setEase(Ease::Linear)
        .setLoops(legs, LoopType::Yoyo)
        .onUpdate([self] {
            if (!self) return;
            Transform& t = self->transform();
            const float at = t.position().x;
            // Scale 1 looks left and -1 looks right. With ends at 40 and 25 it turns left from
            // 39.8 up and right from 25.2 down; in between it keeps the facing it has.
            if (at >= self->startPos - kTurnMargin)
                t.setLocalScale({1, 1, 1});
            else if (at <= self->endPos + kTurnMargin)
                t.setLocalScale({-1, 1, 1});
        })
        .onComplete([self] {
            if (self) self->PhaseLoop2();
        });
}

void Boss02_02::RotateBoss() {
    BossRules::RotateBoss(transform());
}

void Boss02_02::CallBackEvent(TrackEntry&, const Event& e) {
    // Both attacks share this event name, so the flags, set before the animation starts, decide
    // which weapon fires.
    if (e.name() != "attack") return;
    if (isAttack4)
        BossAttack4();
    else if (isAttack5)
        BossAttack5();
}

void Boss02_02::BossAttack4() {
    const Template* t = bullet.empty() ? nullptr : Templates::get(bullet);
    if (t) {
        const Vec3 at = firePoint4 ? firePoint4->position() : transform().position();
        // The fire point's own axis (its turn, not its mirroring), reversed when the boss
        // faces right: the shot always leaves the way the boss looks.
        const float angle =
            ((firePoint4 ? firePoint4->localRotationZ() : 180) + transform().rotationZ()) *
            kDegToRad;
        // With no fire point and no turn the angle is 180°, giving (-1, 0) and a velocity of -6
        // along x; for a mirrored boss the sign flips and the shot leaves at +6.
        Vec2 direction{std::cos(angle), std::sin(angle)};
        if (transform().localScale().x <= 0) direction = -direction;
        SceneObject& shot = t->instantiate(at);
        bosseffects::Cue("fx_boss2_cannon");
        if (auto* b = shot.getComponent<BulletEnemy>()) {
            b->distance = kShotRange;
            b->setVel(direction.x * kShotSpeed, direction.y * kShotSpeed);
        }
    }
    indexAttack4 = (indexAttack4 + 1) % kShotCycle;
}

void Boss02_02::BossAttack5() {
    const Template* t = rocket.empty() ? nullptr : Templates::get(rocket);
    if (t) {
        // Only the place is given: unlike the shot of Attack4, the rocket gets no speed or range
        // here.
        t->instantiate(firePoint5 ? firePoint5->position() : transform().position());
        bosseffects::Cue("fx_boss2_rocket");
    }
    indexAttack5 = (indexAttack5 + 1) % kShotCycle;
}

Routine Boss02_02::CreateTrapBoss01(float waitTime) {
    // A flight drops all its bombs, even if the gunship dies meanwhile.
    for (float gap = waitTime;; gap = kBombGap) {
        co_await wait(gap);
        // Counted before the template is looked up, so the routine ends after kBombs rounds even
        // when no bomb is set.
        ++indexBullet6;
        if (const Template* t = bomb.empty() ? nullptr : Templates::get(bomb)) {
            const Vec3 p = transform().position();
            // The x is drawn from the whole glide path, not from under the boss; only the height
            // follows it.
            SceneObject& dropped =
                t->instantiate({gameRandom().range(endPos, startPos), p.y + kBombHeight, p.z});
            if (auto* body = dropped.getComponent<RigidBody>())
                body->setBodyType(BodyType::Dynamic);
            engine().destroy(dropped, kBombLife);
        }
        if (indexBullet6 >= kBombs) {
            indexBullet6 = 0;
            co_return;
        }
    }
}

Routine Boss02_02::OnLand(float waitime, AnimCallback onEnd) {
    co_await wait(waitime);
    // Killed in the air, it falls in "die": no landing over it.
    if (Dying()) co_return;
    if (skeleton) skeleton->PlayAnimBoss("land", false, false, 0, std::move(onEnd));
}

void Boss02_02::playerDamage() {
    if (!BigBoss02_02) return;
    // Hits that do not kill end here; the steps below belong to the killing one.
    if (BossRules::TakeHit(*this, *BigBoss02_02, skeleton ? skeleton->animator.get() : nullptr) !=
        BossRules::Hit::Killed)
        return;
    BossRules::TellHeroBossDone();
    index = 1;
    if (auto* body = object().getComponent<Collider>()) body->setEnabled(false);
    PhaseLoop4();
}

void Boss02_02::PhaseLoop4() {
    MiniBossAction = AIAction::Die;
    // A glide left running would go on moving the boss during "die".
    tween::kill(&transform());
    startRoutine(
        bosseffects::DeathBlasts(transform(), kBlastCentre, kBlastSpread, kBlasts, kBlastGap));
    BossRules::PlayDeath(skeleton.get(), [self = Ref<Boss02_02>(this)] {
        if (self) self->DestroyGameobject();
    });
}

void Boss02_02::DestroyGameobject(TrackEntry&) {
    DestroyGameobject();
}

void Boss02_02::DestroyGameobject() {
    // The drops, the screen clear, the kill count and the level's end must happen once, however
    // often the end of "die" is reported.
    if (life.finished) return;
    life.finished = true;
    randomIndex =
        BossRules::DropCoins(transform(), object().name(), coin, silver, BossRules::DropForce::B);
    BossRules::destroyAllEnemyInScreen();
    BossRules::CountBossKill(object());
    BossRules::HideSkeleton(skeleton.get(), object());
    // The object is not destroyed here, because this routine runs on it for kFinishDelay more
    // seconds.
    startRoutine(BossRules::delayAndLoadScene(object(), kFinishDelay));
}

}  // namespace gunline
