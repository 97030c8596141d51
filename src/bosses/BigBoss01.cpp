/*
 * Runs a boss fight as a chain of animations: a step is drawn from the current phase's table, its
 * attack is set going, and the animation's completion calls the same loop for the next step.
 * Update watches the health and, on a change of band, restarts the chain with the other table or
 * starts the death. The fan waits for the skeleton's "shoot" event, while the bomb rain runs as a
 * routine and the maiden on a tween. No step runs until "activeBoss" has set isActivePhase.
 */
#include "bosses/BigBoss01.h"

#include <cmath>
#include <numbers>

#include "bosses/MiniBossController.h"
#include "data/DataGameGlobal.h"
#include "objects/LevelLinks.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "play/Hero.h"
#include "play/SkeletonAnimController.h"
#include "player/BulletController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(BigBoss01);

using A = BigBoss01::AIAction;

// Phase 2 (health at or above 30 %): arm strikes and the two ranged attacks.
const BigBoss01::Step BigBoss01::kPhase2Steps[8] = {
    {100, A::Idle, A::None},       {70, A::Stretch_Arm, A::Stretch_Arm2},
    {80, A::Idle, A::Stretch_Arm}, {70, A::Shoot, A::Grenade_Rain},
    {100, A::Idle, A::None},       {60, A::Stretch_Arm2, A::Shoot},
    {80, A::Idle, A::Shoot},       {100, A::Grenade_Rain, A::None},
};
// Phase 3 (below 30 %): the iron maiden and the combined rain and fan.
const BigBoss01::Step BigBoss01::kPhase3Steps[8] = {
    {100, A::Idle, A::None},        {70, A::Stretch_Arm4, A::Trap}, {60, A::Idle, A::Stretch_Arm3},
    {70, A::Shoot, A::Combo},       {100, A::Idle, A::None},        {30, A::Stretch_Arm4, A::Trap},
    {80, A::Idle, A::Stretch_Arm4}, {100, A::Combo, A::None},
};

// The value is the index, so the names must keep the enum's order: Shoot is 6 and gives "Shoot". A
// value outside the table gives "None".
const char* BigBoss01::ActionName(AIAction a) {
    static constexpr const char* kNames[] = {
        "None",  "Idle",         "Stretch_Arm", "Stretch_Arm2", "Stretch_Arm3", "Stretch_Arm4",
        "Shoot", "Grenade_Rain", "Combo",       "Die",          "Trap"};
    const auto i = static_cast<size_t>(a);
    return i < std::size(kNames) ? kNames[i] : "None";
}

void BigBoss01::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, index);
    GUNLINE_ENUM_FIELD(f, MiniBossPhase,
                       {{"None", 0}, {"Phase1", 1}, {"Phase2", 2}, {"Phase3", 3}, {"Phase4", 4}});
    // The numbers must match AIAction's order, in which Trap comes after Die.
    GUNLINE_ENUM_FIELD(f, Boss01Action,
                       {{"None", 0},
                        {"Idle", 1},
                        {"Stretch_Arm", 2},
                        {"Stretch_Arm2", 3},
                        {"Stretch_Arm3", 4},
                        {"Stretch_Arm4", 5},
                        {"Shoot", 6},
                        {"Grenade_Rain", 7},
                        {"Combo", 8},
                        {"Die", 9},
                        {"Trap", 10}});
    GUNLINE_FIELD(f, Boss01);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, coin);
    GUNLINE_FIELD(f, silver);
    GUNLINE_FIELD(f, randomIndex);
    GUNLINE_FIELD(f, remainingHP);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, trap01);
    GUNLINE_FIELD(f, ironmaiden);
    GUNLINE_FIELD(f, firePoint);
    GUNLINE_FIELD(f, indexTrap);
    GUNLINE_FIELD(f, isActivePhase);
    GUNLINE_FIELD(f, isShootUp);
    GUNLINE_FIELD(f, posIron);
}

// The "shoot" event is required beside the animations because the fan is fired from it alone. The
// maiden's "attack" is played on another skeleton and so is not listed here.
AnimationNeeds BigBoss01::requiredAnimations() const {
    return {{idle, shoot, stretch_Arm2, stretch_Arm, die}, {"shoot"}};
}

// --- life cycle ------------------------------------------------------------------------------

void BigBoss01::Awake() {
    // References that are already set are kept; the search is for empty ones.
    if (!Boss01) Boss01 = object().getComponent<MiniBossController>();
    if (!skeleton) skeleton = object().getComponentInChildren<SkeletonAnimController>();
    // The arena may wake the boss before its first frame: the introduction's phase must hold
    // when "activeBoss" arrives.
    MiniBossPhase = AIPhase::Phase1;
}

void BigBoss01::Start() {
    MiniBossPhase = AIPhase::Phase1;
    // The maiden's resting place must be stored before its first attack moves it; HiddenIronmaiden
    // puts it back there.
    if (ironmaiden) posIron = ironmaiden->transform().position();
    startRoutine(BossRules::deActiveObj(object(), BossRules::kHideDelay, life));
}

void BigBoss01::OnMessage(const Message& m) {
    if (m.is("activeBoss"))
        activeBoss();
    else if (m.is("playerDamage"))
        playerDamage();
}

// A repeated message restarts nothing once the fight is on: PhaseLoop1 returns in any phase but
// the first.
void BigBoss01::activeBoss() {
    BossRules::Wake(life);
    PhaseLoop1(nullptr);
}

// The health is refreshed even before the boss is woken; the phases wait for isActivePhase.
// Comparing the band with the current phase makes each change act once, so a fall from 35 to 29
// starts kPhase3Steps at its first step and later frames leave the chain alone. A hit that takes
// the health from Phase 2 straight to 0 skips Phase 3.
void BigBoss01::Update() {
    MiniBossController* health = Boss01.get();
    if (!health) return;
    remainingHP = health->RemainingHP();
    health->MiniBossHealth();
    if (!isActivePhase) return;
    switch (BossRules::BandOf(remainingHP)) {
        case BossRules::Band::Phase2:
            if (MiniBossPhase != AIPhase::Phase2) {
                index = 1;
                setPhase(AIPhase::Phase2);
                PhaseLoop2(nullptr);
            }
            break;
        case BossRules::Band::Phase3:
            if (MiniBossPhase != AIPhase::Phase3) {
                index = 1;
                setPhase(AIPhase::Phase3);
                PhaseLoop3(nullptr);
            }
            break;
        case BossRules::Band::Dead:
            if (MiniBossPhase != AIPhase::Phase4) {
                index = 1;
                setPhase(AIPhase::Phase4);
                PhaseLoop4(nullptr);
            }
            break;
    }
}

// Awake and Start set Phase1 directly, so only the changes made by Update are traced.
void BigBoss01::setPhase(AIPhase phase) {
    MiniBossPhase = phase;
    BossRules::TracePhase(kTypeName, static_cast<int>(phase));
}

// --- the loop ----------------------------------------------------------------------------------

void BigBoss01::PhaseLoop1(TrackEntry*) {
    if (MiniBossPhase != AIPhase::Phase1) return;
    if (skeleton) skeleton->PlayAnimBoss(idle, false, false);
    // From the next check in Update the health's band decides the phase. This idle has no
    // completion callback, as the first step is started there.
    isActivePhase = true;
}

// The phase test stops a completion that arrives after the phase has changed from running a second
// chain beside the new one.
void BigBoss01::PhaseLoop2(TrackEntry*) {
    if (MiniBossPhase == AIPhase::Phase2) runStep(kPhase2Steps, &BigBoss01::PhaseLoop2);
}

void BigBoss01::PhaseLoop3(TrackEntry*) {
    if (MiniBossPhase == AIPhase::Phase3) runStep(kPhase3Steps, &BigBoss01::PhaseLoop3);
}

// Steps count from 1 to 8. The index moves on before the action starts, so that the completion
// finds the next step: 7 becomes 8, and 8 wraps to 8 % 8 + 1 = 1. An index outside the range ends
// the chain.
void BigBoss01::runStep(const Step (&table)[8], void (BigBoss01::*loop)(TrackEntry*)) {
    if (index < 1 || index > 8) return;
    const Step& s = table[index - 1];
    index = index % 8 + 1;
    RandomAction(s.a, -1, s.first, A::None, s.otherwise, loop);
}

void BigBoss01::PhaseLoop4(TrackEntry*) {
    // The collider goes first, so that the body takes no more hits and kills nobody by contact
    // while the death plays.
    if (Collider* body = object().getComponent<Collider>()) body->setEnabled(false);
    BossRules::PlayDeath(skeleton.get(), [this] { DestroyGameobject(nullptr); });
}

// The draw is kept in Boss01Action, which is where BossAction reads it.
void BigBoss01::RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3,
                             void (BigBoss01::*onEnd)(TrackEntry*)) {
    Boss01Action = BossRules::Choose(a, b, action1, action2, action3);
    BossAction(onEnd);
}

// Sets the attack going, then plays its animation with onEnd as the completion. That completion is
// the only thing that leads to the next step, so None, Die or a missing skeleton ends the chain
// until Update changes the phase.
void BigBoss01::BossAction(void (BigBoss01::*onEnd)(TrackEntry*)) {
    BossRules::TraceAttack(kTypeName, ActionName(Boss01Action));
    const std::string* anim = &idle;
    switch (Boss01Action) {
        case A::Idle:
            break;
        case A::Stretch_Arm:
        case A::Stretch_Arm3:
            anim = &stretch_Arm;
            LevelLinks::PlayEffect("fx_boss_swing");
            break;
        case A::Stretch_Arm2:
        case A::Stretch_Arm4:
            anim = &stretch_Arm2;
            LevelLinks::PlayEffect("fx_boss_swing");
            break;
        case A::Shoot:
            anim = &shoot;
            // Armed before the animation starts, since its "shoot" event fires the fan.
            isShootUp = true;
            MinibossShoot();
            break;
        case A::Grenade_Rain:
            // The rain borrows the shoot animation without arming isShootUp itself, as the fan is
            // no part of this attack. Combo arms it to get both.
            anim = &shoot;
            startRoutine(CreateTrapBoss01(0));
            break;
        case A::Combo:
            anim = &shoot;
            startRoutine(CreateTrapBoss01(0));
            isShootUp = true;
            MinibossShoot();
            break;
        case A::Trap:
            anim = &shoot;
            ActiveIronMaiden();
            break;
        case A::None:
        case A::Die:
            return;
    }
    if (!skeleton) return;
    skeleton->PlayAnimBoss(*anim, false, false, 0,
                           AnimCallback([this, onEnd](TrackEntry& e) { (this->*onEnd)(&e); }));
}

// --- the fan ------------------------------------------------------------------------------------

void BigBoss01::MinibossShoot() {
    if (!skeleton) return;
    // Removing first keeps a single subscription however often the boss shoots.
    skeleton->SkeletonEventBoss.remove(this, &BigBoss01::CallBackEvent);
    skeleton->SkeletonEventBoss.add(this, &BigBoss01::CallBackEvent);
}

// The flag is cleared after the fan, so an animation that raises "shoot" twice still fires once.
void BigBoss01::CallBackEvent(TrackEntry&, const Event& e) {
    if (e.name() != "shoot" || !isShootUp) return;
    CreateBulletForEnemy(kFanBullets);
    isShootUp = false;
}

void BigBoss01::CreateBulletForEnemy(int numBullet) {
    const Template* t = bullet.empty() ? nullptr : Templates::get(bullet.name);
    if (!t) return;
    LevelLinks::PlayEffect("fx_boss_fan");
    // Shared by the whole program, so it is set anew for each fan, before the first bullet exists.
    DataGameGlobal::SpeedBullet = kFanSpeed;
    const Transform& from = firePoint ? *firePoint : transform();
    for (int i = 0; i < numBullet; ++i) {
        // 0°, −10°, +10°, −20°, +20°, …
        const float side = i == 0 ? 0.0f : i % 2 == 1 ? -1.0f : 1.0f;
        // Whole-number division pairs the bullets: i = 3 gives side −1 and (3 + 1) / 2 = 2, hence
        // −20°, and i = 4 gives +1 and 5 / 2 = 2, hence +20°.
        const float degrees = side * static_cast<float>((i + 1) / 2) * kFanSpread;
        const float x = degrees * std::numbers::pi_v<float> / 180.0f;
        SceneObject& shot = t->instantiate(from.position(), from.rotationZ());
        for (BulletController* b : shot.getComponentsInChildren<BulletController>()) {
            // The minus sign sends the fan toward −x. At −20° Speed is −2 · 0.94 = −1.88 and Angle
            // is −3 · −0.34 = 1.03; the middle bullet gets −2 and 0.
            b->Speed = -2 * std::cos(x);
            b->Angle = -3 * std::sin(x);
        }
    }
}

// --- the bomb rain -------------------------------------------------------------------------------

Routine BigBoss01::CreateTrapBoss01(float waitTime) {
    co_await wait(waitTime);
    // Counted even when no bomb can be made, so that the rain still ends. Each call drops at most
    // one bomb and starts the next: the count goes 1, 2, 3 and then back to 0 for the next rain.
    ++indexTrap;
    const Template* t = trap01.empty() ? nullptr : Templates::get(trap01.name);
    SceneObject* hero = Hero::Object();
    if (t && hero) {
        // The hero's position is read anew for each bomb, so the rain follows it. With the hero at
        // x = 12 a bomb starts between 9 and 15, 10 units above the boss.
        const float heroX = hero->transform().position().x;
        const Vec3 at{gameRandom().range(heroX - kRainSpread, heroX + kRainSpread),
                      transform().position().y + kRainHeight, transform().position().z};
        engine().destroy(t->instantiate(at, 0), kBombLife);
    }
    if (indexTrap < kRainBombs)
        startRoutine(CreateTrapBoss01(kRainInterval));
    else
        indexTrap = 0;
}

// --- the iron maiden
// -------------------------------------------------------------------------------

void BigBoss01::ActiveIronMaiden() {
    SceneObject* hero = Hero::Object();
    SkeletonAnimController* maiden = ironmaiden.get();
    if (!hero || !maiden) return;
    Transform& t = maiden->transform();
    const Vec3 h = hero->transform().position();
    // The hero's place is taken once, here; a hero that walks on during the rise is not followed.
    t.setPosition({h.x, h.y - kIronDepth, 0});
    // Its rise ends where it started plus the depth, in world space.
    Ref<SkeletonAnimController> self = maiden;
    // The tween can outlast the boss or the maiden, so its completion holds checked references
    // instead of plain pointers.
    Ref<BigBoss01> boss(this);
    tween::moveY(t, h.y, kIronRiseTime).setEase(Ease::Linear).onComplete([self, boss] {
        if (!self || !boss) return;
        // HiddenIronmaiden leaves the object inactive, so on later uses it is shown here, at the
        // end of the rise, and not while it moves.
        self->object().setActive(true);
        LevelLinks::PlayEffect("fx_boss_maiden");
        self->PlayAnimBoss("attack", false, false, 0,
                           AnimCallback(boss.get(), &BigBoss01::HiddenIronmaiden));
    });
}

void BigBoss01::HiddenIronmaiden(TrackEntry&) {
    if (!ironmaiden) return;
    // Hidden before it is moved, so that the jump back to its resting place is not seen.
    ironmaiden->object().setActive(false);
    ironmaiden->transform().setPosition(posIron);
}

// --- damage, contact, death
// ------------------------------------------------------------------------

void BigBoss01::playerDamage() {
    MiniBossController* health = Boss01.get();
    if (!health) return;
    SkeletonAnimation* tint = skeleton ? skeleton->animator.get() : nullptr;
    // The killing hit only informs the hero here; the death itself starts in Update, once the band
    // is Dead.
    if (BossRules::TakeHit(*this, *health, tint) == BossRules::Hit::Killed)
        BossRules::TellHeroBossDone();
}

void BigBoss01::OnCollisionEnter(const Collision& c) {
    BossRules::ContactKill(c, true);
}

// Ends the fight after the death animation. The finished flag is set before anything else, so that
// coins, kill count and scene change happen once even if this is called again.
void BigBoss01::DestroyGameobject(TrackEntry*) {
    if (life.finished) return;
    life.finished = true;
    LevelLinks::PlayEffect("fx_boss_die");
    if (Hero* hero = Hero::Find()) hero->shakeCamera();
    randomIndex =
        BossRules::DropCoins(transform(), kTypeName, coin, silver, BossRules::DropForce::A);
    BossRules::destroyAllEnemyInScreen();
    BossRules::CountBossKill(object());
    // The routine runs on this component, so the skeleton is hidden below and the object is not
    // destroyed here.
    startRoutine(BossRules::delayAndLoadScene(object(), BossRules::kFinishDelay));
    BossRules::HideSkeleton(skeleton.get(), object());
}

}  // namespace gunline
