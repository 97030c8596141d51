/*
 * Drives the boss as a chain in which the end of one action starts the next. Start seats the body
 * on the floor and hands over to enableSpin, whose animation callback leads through delayIdle2s to
 * choosePhaseLoop; from there RunStep takes a table row, BossAction plays it, and the action's
 * end, an animation callback or a timed routine, calls choosePhaseLoop again. Shots run beside the
 * chain: BossAction or atkSpecial01 sets indexAtk, and CallBackEvent reads it when the clip raises
 * "shoot". Damage enters through OnMessage; a killing hit leads to PhaseLoop4, after which Dying
 * stops RunStep and CallBackEvent.
 */
#include "bosses/Boss03_02.h"

#include <cmath>

#include "bosses/BossEffects.h"
#include "bosses/MiniBossController.h"
#include "enemies/BulletEnemy.h"
#include "enemies/EnemyRules.h"
#include "enemies/EnergyBullet.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Boss03_02);

namespace {

// An empty name means no template and is not looked up, so callers simply skip a shot or effect
// whose field is unset.
const Template* TemplateOf(const TemplateName& name) {
    return name.empty() ? nullptr : Templates::get(name);
}

/// An enemy bullet from `name` at `at` with `velocity` and `range`; null without the template.
SceneObject* Shoot(const TemplateName& name, Vec3 at, Vec2 velocity, float range,
                   float rotation = 0) {
    const Template* t = TemplateOf(name);
    if (!t) return nullptr;
    SceneObject& shot = t->instantiate(at, rotation);
    // Only a BulletEnemy takes the range and velocity; a template without one is still created and
    // returned, so the caller's sound plays.
    if (auto* bullet = shot.getComponent<BulletEnemy>()) {
        bullet->distance = range;
        bullet->setVel(velocity.x, velocity.y);
    }
    return &shot;
}

/// Where a ray straight down from `from` meets the floor, if it does.
std::optional<Vec3> FloorBelow(Vec2 from, float length, LayerMask mask) {
    RaycastHit hit = Physics::raycast(from, {0, -1}, length, mask);
    // No hit gives an empty optional, so each caller picks its own fallback: Start leaves the boss
    // where it is, the punch uses the fist, the fire ball uses the spot beside the hero.
    if (!hit) return std::nullopt;
    return Vec3{hit.point.x, hit.point.y, 0};
}

}  // namespace

// pMainFlame1, pMainFlame2 and boxFirerCollider are not listed; Start looks them up under fire.
// The enum numbers follow the declaration order of AIPhase and AIAction, so a value inserted there
// shifts them.
void Boss03_02::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, index);
    GUNLINE_ENUM_FIELD(f, MiniBossPhase,
                       {{"None", 0}, {"Phase1", 1}, {"Phase2", 2}, {"Phase3", 3}, {"Phase4", 4}});
    GUNLINE_ENUM_FIELD(f, MiniBossAction,
                       {{"None", 0},
                        {"Idle", 1},
                        {"Attack1", 2},
                        {"Attack2", 3},
                        {"Attack3", 4},
                        {"Special", 5},
                        {"Die", 6}});
    GUNLINE_FIELD(f, remainingHP);
    GUNLINE_FIELD(f, indexAtk);
    GUNLINE_FIELD(f, isShield);
    GUNLINE_FIELD(f, randomIndex);
    GUNLINE_FIELD(f, layerMask);
    GUNLINE_FIELD(f, firePoint4);
    GUNLINE_FIELD(f, firePointGun2Left);
    GUNLINE_FIELD(f, firePointGun2Right);
    GUNLINE_FIELD(f, firePointGun3);
    GUNLINE_FIELD(f, R_hand);
    GUNLINE_FIELD(f, fire);
    GUNLINE_FIELD(f, effectAtk1);
    GUNLINE_FIELD(f, effectAtkFirerOnGround);
    GUNLINE_FIELD(f, bullet2);
    GUNLINE_FIELD(f, bullet3);
    GUNLINE_FIELD(f, bulletGatlingGun);
    GUNLINE_FIELD(f, bulletFirerBall);
    GUNLINE_FIELD(f, coin);
    GUNLINE_FIELD(f, silver);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, shield);
    GUNLINE_FIELD(f, BigBoss03_02);
    GUNLINE_FIELD(f, entranceWall);
}

// The second list holds the event CallBackEvent waits for: without "shoot" the clips would play
// but launch nothing.
AnimationNeeds Boss03_02::requiredAnimations() const {
    return {{"appear", "idle", "attack1", "attack2", "attack3", "idle_to_special",
             "special_attack01", "special_attack02", "special_attack03", "special_to_idle", "die"},
            {"shoot"}};
}

const char* Boss03_02::ActionName(AIAction action) {
    switch (action) {
        case AIAction::Idle:
            return "Idle";
        case AIAction::Attack1:
            return "Attack1";
        case AIAction::Attack2:
            return "Attack2";
        case AIAction::Attack3:
            return "Attack3";
        case AIAction::Special:
            return "Special";
        case AIAction::Die:
            return "Die";
        default:
            return "None";
    }
}

void Boss03_02::Awake() {
    // Kept through the whole entrance, until delayIdle2s moves the boss to Miniboss.
    object().setLayer(layer::NoColision);
}

void Boss03_02::Start() {
    if (!skeleton) skeleton = object().getComponentInChildren<SkeletonAnimController>();
    if (!BigBoss03_02) BigBoss03_02 = object().getComponent<MiniBossController>();
    if (BigBoss03_02) {
        BigBoss03_02->StartHealth();
        BigBoss03_02->ShowBar();
    }
    BossRules::Wake(life);

    const Vec3 at = transform().position();
    // The ray starts 1 unit above the origin and is 6 long, so it finds a floor from 1 above to 5
    // below. With a floor at y −2 and a box 3 high, the origin goes to −2 + 1.5 = −0.5.
    if (std::optional<Vec3> floor =
            FloorBelow({at.x, at.y + kProbeLift}, kFloorProbe + kProbeLift, layerMask)) {
        const auto* box = object().getComponent<BoxCollider>();
        transform().setPosition({at.x, floor->y + (box ? box->size().y / 2 : 0), 0});
    }

    if (skeleton) {
        // Removing first keeps a single subscription if Start runs again; two would fire each shot
        // twice.
        skeleton->SkeletonEventBoss.remove(this, &Boss03_02::CallBackEvent);
        skeleton->SkeletonEventBoss.add(this, &Boss03_02::CallBackEvent);
    }
    MiniBossPhase = AIPhase::Phase1;
    BossRules::TracePhase(object().name(), static_cast<int>(MiniBossPhase));
    if (fire) {
        if (fire->childCount() > 0)
            pMainFlame1 = fire->child(0)->object().getComponent<ParticleSystem>();
        if (fire->childCount() > 1)
            pMainFlame2 = fire->child(1)->object().getComponent<ParticleSystem>();
        boxFirerCollider = fire->object().getComponent<BoxCollider>();
    }
    // Flames, hit boxes and shield begin off whatever the scene has set; the attacks turn them on.
    for (ParticleSystem* flame : {pMainFlame1.get(), pMainFlame2.get()}) {
        if (!flame) continue;
        flame->setEmission(false);
        flame->stop();
    }
    if (boxFirerCollider) boxFirerCollider->setEnabled(false);
    SetPunchBox(false);
    isShield = false;
    if (shield) shield->object().setActive(false);
    if (skeleton) {
        // With the animator off, the early "appear" pose stays frozen until enableSpin switches it
        // on again.
        if (skeleton->animator) skeleton->animator->setEnabled(false);
        skeleton->playAnimtWithTime0("appear", kAppearFrame);
    }
    startRoutine(enableSpin());
}

void Boss03_02::OnMessage(const Message& m) {
    if (m.is(EnemyRules::kDamageMessage)) playerDamage();
}

bool Boss03_02::Dying() const {
    // Without a controller there is no health to read, and the boss counts as alive.
    return BigBoss03_02 && BigBoss03_02->CurrentHealthEnemy <= 0;
}

AnimCallback Boss03_02::Chooser() {
    // choosePhaseLoop is overloaded, so the cast picks the form that takes a TrackEntry. Given as
    // an end callback, it makes a finished clip lead to the next step.
    return AnimCallback(this,
                        static_cast<void (Boss03_02::*)(TrackEntry&)>(&Boss03_02::choosePhaseLoop));
}

Routine Boss03_02::enableSpin() {
    co_await wait(kHiddenTime);
    if (skeleton && skeleton->animator) skeleton->animator->setEnabled(true);
    // Both branches reach delayIdle2s, at the end of "appear" or at once without a skeleton.
    if (skeleton)
        skeleton->PlayAnimBoss("appear", false, false, 0, AnimCallback(this, &Boss03_02::IdleDone));
    else
        startRoutine(delayIdle2s());
}

void Boss03_02::PhaseLoop1(TrackEntry&) {
    if (skeleton)
        skeleton->PlayAnimBoss("appear", false, false, 0, AnimCallback(this, &Boss03_02::IdleDone));
}

void Boss03_02::IdleDone(TrackEntry&) {
    startRoutine(delayIdle2s());
}

Routine Boss03_02::delayIdle2s() {
    if (skeleton) skeleton->PlayAnim("idle", true);
    co_await wait(kEntranceIdle);
    // The layer changes before the first step is chosen, so no attack starts while the boss is
    // still out of reach.
    object().setLayer(layer::Miniboss);
    if (entranceWall) entranceWall->setActive(false);
    choosePhaseLoop();
}

void Boss03_02::choosePhaseLoop(TrackEntry&) {
    choosePhaseLoop();
}

void Boss03_02::choosePhaseLoop() {
    if (!BigBoss03_02) return;
    // Health is read afresh before each step, so crossing the limit takes effect at the next
    // action, not within one. The counter carries over: after step 4 of Phase 2 comes step 5 of
    // Phase 3.
    remainingHP = BigBoss03_02->RemainingHP();
    BossRules::ChoosePhase(
        remainingHP, object().name(), band_, [this] { PhaseLoop2(); }, [this] { PhaseLoop3(); });
}

void Boss03_02::PhaseLoop2() {
    RunStep(kPhaseLoop2);
}

void Boss03_02::PhaseLoop3() {
    RunStep(kPhaseLoop3);
}

void Boss03_02::RunStep(const std::array<Step, 8>& table) {
    // index is a described field, so it is checked before it is used; outside 1 to 8 it would read
    // beyond the table. A dying boss takes no step, which ends the chain even if a clip's callback
    // arrives late.
    if (Dying() || index < 1 || index > static_cast<int>(table.size())) return;
    const Step& step = table[static_cast<size_t>(index - 1)];
    // Moved on before the action runs: 1 becomes 2, and 8 becomes 8 % 8 + 1 = 1.
    index = index % static_cast<int>(table.size()) + 1;
    RandomAction(step.a, -1, step.first, AIAction::None, step.otherwise);
}

void Boss03_02::RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3) {
    MiniBossAction = BossRules::Choose(a, b, action1, action2, action3);
    BossAction();
}

void Boss03_02::BossAction() {
    if (MiniBossAction == AIAction::None || MiniBossAction == AIAction::Die) return;
    BossRules::TraceAttack(object().name(), ActionName(MiniBossAction));
    SkeletonAnimController* s = skeleton.get();
    switch (MiniBossAction) {
        case AIAction::Idle:
            // A "shoot" of the last attack must not fire again from here.
            indexAtk = kNone;
            if (s) s->PlayAnimBoss("idle", false, false, 0, Chooser());
            break;
        case AIAction::Attack1:
            indexAtk = kNone;
            if (s) s->PlayAnimBoss("attack1", false, false);
            // The clip gets no end callback because BossAttack1 itself calls choosePhaseLoop,
            // after 1 + 0.4 + 1 = 2.4 s; with Chooser as well, two chains would run side by side.
            // The id is kept for PhaseLoop4.
            punch_ = startRoutine(BossAttack1());
            break;
        case AIAction::Attack2:
            // Set before the clip starts, so that its "shoot" event finds the right shot.
            indexAtk = kEnergy;
            if (s) s->PlayAnimBoss("attack2", false, false, 0, Chooser());
            break;
        case AIAction::Attack3:
            indexAtk = kGrenade;
            if (s) s->PlayAnimBoss("attack3", false, false, 0, Chooser());
            break;
        // Hits still count while "idle_to_special" plays; the shield goes up in the callback at
        // its end.
        case AIAction::Special:
            if (s)
                s->PlayAnimBoss("idle_to_special", false, false, 0,
                                AnimCallback(this, &Boss03_02::callBackStartSpecial));
            break;
        default:
            break;
    }
}

void Boss03_02::SetPunchBox(bool on) {
    if (!R_hand) return;
    if (auto* box = R_hand->object().getComponent<Collider>()) box->setEnabled(on);
}

// Timed by waits alone, not by "shoot" events: the hit box is on from 1 s to 1.4 s after the
// start.
Routine Boss03_02::BossAttack1() {
    co_await wait(kPunchWindUp);
    SetPunchBox(true);
    co_await wait(kPunchHit);
    // The shock wave comes at the end of the hit time, on a floor up to 10 units below the fist,
    // or at the fist if there is none. Sound and camera shake depend on its template; the rest of
    // the punch does not.
    if (const Template* shock = TemplateOf(effectAtk1); shock && R_hand) {
        const Vec3 fist = R_hand->position();
        std::optional<Vec3> floor = FloorBelow(fist.xy(), kShockProbe, layerMask);
        SceneObject& wave = shock->instantiate(floor ? *floor : fist);
        engine().destroy(wave, kShockLife);
        bosseffects::Cue("fx_boss3_punch");
        if (Hero* hero = Hero::Find()) hero->shakeCamera();
    }
    SetPunchBox(false);
    co_await wait(kPunchRecover);
    choosePhaseLoop();
}

void Boss03_02::CallBackEvent(TrackEntry&, const Event& e) {
    // A clip still playing at the kill can raise its event afterwards, and that must launch
    // nothing.
    if (e.name() != "shoot" || Dying()) return;
    switch (indexAtk) {
        case kEnergy:
            BossAttack2();
            break;
        case kGrenade:
            BossAttack3();
            break;
        case kFlame:
            BossAttack4();
            break;
        case kGatling:
            // A burst spreads over several waits, so it needs a routine; each event received here
            // starts a full one.
            startRoutine(shootGatlingGun());
            break;
        case kFireBall:
            shootBallFirer();
            break;
        default:
            break;
    }
}

void Boss03_02::BossAttack2() {
    const Template* t = TemplateOf(bullet2);
    if (!t) return;
    // Facing is the sign of the x scale, negative for left.
    const bool isLeft = transform().localScale().x < 0;
    SceneObject& ball =
        t->instantiate(firePoint4 ? firePoint4->position() : transform().position());
    bosseffects::Cue("fx_boss3_energy");
    if (auto* energy = ball.getComponent<EnergyBullet>()) energy->setDirection(isLeft);
}

void Boss03_02::BossAttack3() {
    SceneObject* hero = Hero::Object();
    if (!hero || !R_hand) return;
    const Vec3 from = firePoint4 ? firePoint4->position() : transform().position();
    // The grenade leaves from the fist, but its direction is measured from firePoint4. With that
    // at (0, 2) and the hero at (−3, −3), v is (−3, −4), its length 5, and the velocity (−0.6,
    // −0.8) × 8 = (−4.8, −6.4).
    const Vec3 v = hero->transform().position() + Vec3{0, kGrenadeAimLift, 0} - from;
    const Vec2 velocity = Vec2{v.x, v.y}.normalized() * kGrenadeSpeed;
    if (Shoot(bullet3, R_hand->position(), velocity, kGrenadeRange,
              std::atan2(v.y, v.x) * kRadToDeg))
        bosseffects::Cue("fx_grenade_throw");
}

void Boss03_02::BossAttack4() {
    SceneObject* hero = Hero::Object();
    if (!fire || !hero) return;
    const Vec3 d = hero->transform().position() - fire->position();
    // The half turn makes zero rotation stand for a hero straight to the left: d = (−4, 0) gives
    // 180 + 180 = 360 degrees. The aim is taken once, before the flame and its hit box come on.
    fire->setEulerAngles({0, 0, std::atan2(d.y, d.x) * kRadToDeg + 180});
    startFirer();
}

void Boss03_02::startFirer() {
    bosseffects::Cue("fx_boss3_flame");
    if (boxFirerCollider) boxFirerCollider->setEnabled(true);
    for (ParticleSystem* flame : {pMainFlame1.get(), pMainFlame2.get()}) {
        if (!flame) continue;
        flame->play();
        flame->setEmission(true);
    }
}

// Ends the emission without stopping the systems; startFirer turns it on again. It may be called
// with the flame already out, as when the boss dies during another action.
void Boss03_02::stopFirer() {
    if (boxFirerCollider) boxFirerCollider->setEnabled(false);
    for (ParticleSystem* flame : {pMainFlame1.get(), pMainFlame2.get()})
        if (flame) flame->setEmission(false);
}

Routine Boss03_02::shootGatlingGun() {
    SceneObject* hero = Hero::Object();
    if (!hero || !firePointGun2Left || !firePointGun2Right) co_return;
    // The burst keeps the aim it took at its first shot.
    const Vec3 middle = (firePointGun2Left->position() + firePointGun2Right->position()) * 0.5f;
    const Vec3 to = hero->transform().position() - middle;
    const Vec2 velocity = Vec2{to.x, to.y}.normalized() * kGatlingSpeed;
    for (int i = 0; i < kGatlingShots; ++i) {
        // Shots alternate, beginning on the left. The muzzle is read and tested again each time,
        // since it may have moved or gone during the wait. Eight shots 0.2 s apart take 1.6 s,
        // well within the 4 s atkSpecial01 allows.
        Transform* muzzle = i % 2 == 1 ? firePointGun2Right.get() : firePointGun2Left.get();
        if (muzzle && Shoot(bulletGatlingGun, muzzle->position(), velocity, kGatlingRange))
            bosseffects::Cue("fx_boss3_gatling");
        co_await wait(kGatlingGap);
    }
}

void Boss03_02::shootBallFirer() {
    SceneObject* hero = Hero::Object();
    const Template* ball = TemplateOf(bulletFirerBall);
    if (!hero || !ball) return;
    const Vec3 side = hero->transform().position() +
                      Vec3{static_cast<float>(EnemyRules::RandomWhole(-2, 1)), 0, 0};
    // Off the floor's edge the ball comes down where the hero's side is.
    const Vec3 landing = FloorBelow(side.xy(), kBallProbe, layerMask).value_or(side);
    SceneObject& thrown =
        ball->instantiate(firePointGun3 ? firePointGun3->position() : transform().position());
    bosseffects::Cue("fx_grenade_throw");
    Ref<SceneObject> flying(&thrown);
    const TemplateName groundFire = effectAtkFirerOnGround;
    // The callback holds copies and a Ref instead of the boss, so the ground fire does not depend
    // on the boss still existing a second later. The ball may have been destroyed on its way,
    // hence the test before it is removed.
    tween::move(thrown.transform(), landing, kBallFlight)
        .setEase(Ease::Linear)
        .onComplete([flying, groundFire, landing] {
            if (const Template* t = TemplateOf(groundFire))
                engine().destroy(t->instantiate(landing), kGroundFireLife);
            if (flying && !flying->destroyPending()) engine().destroy(*flying);
        });
}

void Boss03_02::callBackStartSpecial(TrackEntry&) {
    if (shield) {
        shield->object().setActive(true);
        shield->PlayAnim("shield", true);
    }
    // Raised before the attacks start and lowered only after "special_to_idle", so playerDamage
    // ignores hits during that whole stretch.
    isShield = true;
    bosseffects::Cue("fx_boss3_shield");
    startRoutine(atkSpecial01());
}

// Moves through its three parts by time, 2 + 4 + 3 = 9 s, without waiting for a clip to end.
// indexAtk changes before each clip, so the same "shoot" event means a different weapon in each
// part.
Routine Boss03_02::atkSpecial01() {
    SkeletonAnimController* s = skeleton.get();
    indexAtk = kFlame;
    if (s) s->PlayAnimBoss("special_attack01", false, false);
    co_await wait(kSpecialFlame);
    // startFirer sets no time limit, so without this call the flame would burn on into the gatling
    // part.
    stopFirer();
    indexAtk = kGatling;
    if (s) s->PlayAnimBoss("special_attack02", false, false);
    co_await wait(kSpecialGatling);
    indexAtk = kFireBall;
    if (s) s->PlayAnimBoss("special_attack03", false, false);
    co_await wait(kSpecialBall);
    if (s)
        s->PlayAnimBoss("special_to_idle", false, false, 0,
                        AnimCallback(this, &Boss03_02::callBackDoneSpecial));
}

void Boss03_02::callBackDoneSpecial(TrackEntry&) {
    // The shield comes down before the next step is chosen, so that step begins with the boss open
    // to hits again.
    if (shield) shield->object().setActive(false);
    isShield = false;
    choosePhaseLoop();
}

void Boss03_02::playerDamage() {
    if (!BigBoss03_02 || isShield) return;
    const BossRules::Hit hit =
        BossRules::TakeHit(*this, *BigBoss03_02, skeleton ? skeleton->animator.get() : nullptr);
    if (hit == BossRules::Hit::Ignored) return;
    // Reached by the killing hit too, before the death begins.
    BigBoss03_02->MiniBossHealth();
    if (hit != BossRules::Hit::Killed) return;
    index = 1;
    BossRules::TellHeroBossDone();
    if (auto* body = object().getComponent<Collider>()) body->setEnabled(false);
    PhaseLoop4();
}

void Boss03_02::PhaseLoop4() {
    MiniBossPhase = AIPhase::Phase4;
    MiniBossAction = AIAction::Die;
    // A dead machine strikes no more: the punch stops where it is, the flame goes out.
    if (punch_) stopRoutine(punch_);
    punch_ = 0;
    SetPunchBox(false);
    stopFirer();
    indexAtk = kNone;
    BossRules::TracePhase(object().name(), static_cast<int>(MiniBossPhase));
    // Runs beside the death animation: 7 blasts 0.3 s apart, about 2.1 s.
    startRoutine(
        bosseffects::DeathBlasts(transform(), kBlastCentre, kBlastSpread, kBlasts, kBlastGap));
    // The animation may outlast the boss, so the callback goes through a Ref and does nothing once
    // it is gone.
    BossRules::PlayDeath(skeleton.get(), [self = Ref<Boss03_02>(this)] {
        if (self) self->DestroyGameobject();
    });
}

void Boss03_02::DestroyGameobject(TrackEntry&) {
    DestroyGameobject();
}

void Boss03_02::DestroyGameobject() {
    // Marked finished before anything else, so a second call drops no more coins and counts no
    // second kill.
    if (life.finished) return;
    life.finished = true;
    randomIndex =
        BossRules::DropCoins(transform(), object().name(), coin, silver, BossRules::DropForce::B);
    BossRules::destroyAllEnemyInScreen();
    BossRules::CountBossKill(object());
    BossRules::HideSkeleton(skeleton.get(), object());
    if (auto* body = object().getComponent<Collider>()) body->setEnabled(false);
    // The object is hidden rather than destroyed here, as it still has to run this routine.
    startRoutine(BossRules::delayAndLoadScene(object(), kFinishDelay));
}

}  // namespace gunline
