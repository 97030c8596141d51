/*
 * Runs the fight as a chain of animations: an action starts one, and its end callback picks the
 * next through choosePhaseLoop or returns straight to the loop that drew it. runStep takes the row
 * that index points at from the current phase's table, and RandomAction and BossAction turn it
 * into a walk, a fan or a strike. Walks have no end callback, so Update drives them until endWalk
 * plays idle and rejoins the chain. Update may also break in with a turn, which rejoins at the
 * chooser. A kill leaves the chain for PhaseLoop4, which leads to DestroyGameobject.
 */
#include "bosses/Sandking.h"

#include <cmath>
#include <numbers>

#include "bosses/BossRules.h"
#include "bosses/DeathBlasts.h"
#include "bosses/MiniBossController.h"
#include "data/DataGameGlobal.h"
#include "enemies/BulletEnemy.h"
#include "enemies/EnemyRules.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"
#include "play/SkeletonAnimController.h"
#include "play/SoundController.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Sandking);

namespace {

// Used for the attack trace alone; a value without its own case reads "None".
const char* ActionName(Sandking::AIAction a) {
    using A = Sandking::AIAction;
    switch (a) {
        case A::Idle:
            return "Idle";
        case A::Appear:
            return "Appear";
        case A::Move_Forward:
            return "Move_Forward";
        case A::Move_Backward:
            return "Move_Backward";
        case A::Turn_around:
            return "Turn_around";
        case A::Shoot:
            return "Shoot";
        case A::Tail_Attack:
            return "Tail_Attack";
        case A::Laser_Attack:
            return "Laser_Attack";
        case A::Die:
            return "Die";
        default:
            return "None";
    }
}

// Holds it against sideways pushes while it stands, but leaves vertical movement free.
constexpr unsigned kStanding = RigidBody::FreezePositionX | RigidBody::FreezeRotation;

}  // namespace

void Sandking::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, DistanceMove);
    GUNLINE_FIELD(f, Speed);
    GUNLINE_FIELD(f, Angle);
    GUNLINE_FIELD(f, NumBullet);
    GUNLINE_FIELD(f, bodyHalfWidth);
    GUNLINE_FIELD(f, endRoom);
    GUNLINE_FIELD(f, layerMaskWall);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, coin);
    GUNLINE_FIELD(f, silver);
    GUNLINE_FIELD(f, sfxAppear);
    GUNLINE_FIELD(f, sfxShoot);
    GUNLINE_FIELD(f, sfxTail);
    GUNLINE_FIELD(f, sfxLaser);
    GUNLINE_FIELD(f, sfxDie);
    GUNLINE_FIELD(f, firePoint);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, skeletonAnimation);
    GUNLINE_FIELD(f, BossSandking);
    GUNLINE_FIELD(f, tailBox);
    GUNLINE_FIELD(f, laserBox);
    GUNLINE_FIELD(f, index);
    GUNLINE_FIELD(f, remainingHP);
    GUNLINE_FIELD(f, randomIndex);
    GUNLINE_FIELD(f, isRotating);
    walk.describe(f);
}

void Sandking::Awake() {
    walk.isMoving = false;
    rigidBody = object().getComponent<RigidBody>();
    if (!BossSandking) BossSandking = object().getComponent<MiniBossController>();
    if (!skeleton) skeleton = object().getComponentInChildren<SkeletonAnimController>();
    if (!skeletonAnimation)
        skeletonAnimation = object().getComponentInChildren<SkeletonAnimation>();
    if (skeleton) {
        // Removing first keeps the handler registered once, so one "shoot" event cannot fire two
        // fans.
        skeleton->SkeletonEventBoss.remove(this, &Sandking::CallBackEvent);
        skeleton->SkeletonEventBoss.add(this, &Sandking::CallBackEvent);
    }
    // The ray covers 10 units above to 10 below the placed origin. Placed at y = 5 over ground at
    // y = 1, it is cast from 15 down to -5, hits 1 and leaves the origin at 4.
    const Vec3 p = transform().position();
    RaycastHit ground = Physics::raycast({p.x, p.y + kPlaceRise}, {0, -1}, kGroundRay,
                                         LayerMask::of({layer::Ground, layer::NoColision}));
    // With no ground under it, it stays where it was placed.
    if (ground) transform().setPosition({p.x, ground.point.y + kStandHeight, p.z});
    // It waits inactive for its wake-up, so this comes after the references and the position are
    // settled.
    object().setActive(false);
}

void Sandking::Start() {
    boxesOff();
}

void Sandking::boxesOff() {
    if (tailBox) tailBox->setEnabled(false);
    if (laserBox) laserBox->setEnabled(false);
}

float Sandking::facingSign() const {
    return transform().localScale().x >= 0 ? 1.0f : -1.0f;
}

void Sandking::OnMessage(const Message& m) {
    if (m.is("activeBoss"))
        activeBoss();
    else if (m.is(EnemyRules::kDamageMessage))
        playerDamage();
}

void Sandking::activeBoss() {
    BossRules::Wake(life);
    arena_ = BossArena::Find();
    PhaseLoop1();
}

// During the appearance index is the stage, not a table row: 1 plays "appear" and comes back here,
// 2 plays idle and goes on to the chooser. Any other value starts nothing.
void Sandking::PhaseLoop1() {
    if (!skeleton) return;
    switch (index) {
        case 1:
            index = 2;
            SoundController::PlayEfx(sfxAppear);
            skeleton->PlayAnimBoss(appear, false, false, kAppearDelay,
                                   AnimCallback([this](TrackEntry&) { PhaseLoop1(); }));
            break;
        case 2:
            // The tables share this counter, so it goes back to 1 for the chooser to begin at the
            // first row.
            index = 1;
            skeleton->PlayAnimBoss(idle, false, false, 0, AnimCallback(this, &Sandking::IdleDone));
            break;
        default:
            break;
    }
}

// Ends the idle after the appearance and the one after a walk. A drawn Idle action does not come
// here; it returns to its own loop.
void Sandking::IdleDone(TrackEntry&) {
    walk.isMoving = false;
    if (rigidBody) rigidBody->setConstraints(kStanding);
    choosePhaseLoop();
}

void Sandking::Update() {
    if (BossSandking) BossSandking->MiniBossHealth();
    // A walk is not broken off by a turn, and isRotating keeps a running turn from being started
    // again every frame.
    if (walk.isMoving)
        walking();
    else if (!isRotating)
        turnToHero();
}

void Sandking::turnToHero() {
    // Dying, it stays as it is: a turn would replace "die".
    if (!BossSandking || BossSandking->CurrentHealthEnemy <= 0 || !skeleton) return;
    SceneObject* hero = Hero::Object();
    if (!hero) return;
    // A positive scale faces -x, so dx and the scale share a sign when the hero is in front. At x
    // = 10 with scale 2, a hero at 7 gives 3 * 2 = 6 and no turn; a hero at 13 gives -3 * 2 = -6
    // and starts one.
    const float dx = transform().position().x - hero->transform().position().x;
    if (dx * transform().localScale().x >= 0) return;
    // The turn replaces the running animation, and with it a strike's end that would have
    // switched its box off.
    boxesOff();
    isRotating = true;
    BossRules::TraceAttack(object().name(), ActionName(AIAction::Turn_around));
    skeleton->PlayAnimBoss(dx < 0 ? turn_around01 : turn_around02, false, false, 0,
                           AnimCallback(this, &Sandking::RotateBoss));
}

// The scale flips only here, once the turn has played, and by where the hero is now, so a hero who
// has crossed back meanwhile leaves the facing as it was. Without a hero the old facing stays.
void Sandking::RotateBoss(TrackEntry&) {
    if (SceneObject* hero = Hero::Object()) {
        const bool heroLeft = transform().position().x >= hero->transform().position().x;
        transform().setLocalScale({heroLeft ? kScale : -kScale, kScale, 1});
    }
    isRotating = false;
    // The action the turn replaced can no longer continue the chain, so the turn has to do it.
    choosePhaseLoop();
}

// Health is read between actions, so a drop into the next phase during an action counts from the
// next choice. index carries over: the new table goes on from the same row number, not from row 1.
void Sandking::choosePhaseLoop() {
    if (!BossSandking) return;
    remainingHP = BossSandking->RemainingHP();
    BossRules::ChoosePhase(
        remainingHP, object().name(), phase_, [this] { PhaseLoop2(); }, [this] { PhaseLoop3(); });
}

void Sandking::PhaseLoop2() {
    runStep(kPhase2, &Sandking::PhaseLoop2);
}

void Sandking::PhaseLoop3() {
    runStep(kPhase3, &Sandking::PhaseLoop3);
}

// Plays one row of a phase table; `loop` is the phase method to return to when the action bypasses
// the chooser. An index outside the table starts nothing.
template <size_t N>
void Sandking::runStep(const std::array<LoopStep, N>& table, void (Sandking::*loop)()) {
    if (index < 1 || index > static_cast<int>(N) || !skeleton) return;
    const LoopStep& step = table[index - 1];
    // Advanced before the action starts, so whatever calls back gets the following row. With 8
    // rows, 3 becomes 4 and 8 wraps to 1.
    index = index % static_cast<int>(N) + 1;
    if (step.backOffOnly) {
        // Only the animation plays, with no walk started, and its end re-enters the same loop
        // without a new look at the health.
        skeleton->PlayAnimBoss(move_backward, false, false, 0,
                               AnimCallback([this, loop](TrackEntry&) { (this->*loop)(); }));
        return;
    }
    const Step& d = step.draw;
    RandomAction(d.a, d.b, d.first, d.middle, d.last, loop);
}

void Sandking::RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3,
                            void (Sandking::*onEnd)()) {
    MiniBossAction = BossRules::Choose(a, b, action1, action2, action3);
    BossAction(onEnd);
}

void Sandking::BossAction(void (Sandking::*onEnd)()) {
    if (!skeleton) return;
    BossRules::TraceAttack(object().name(), ActionName(MiniBossAction));
    SceneObject* hero = Hero::Object();
    // Without a hero its own x stands in, which makes a backward walk go toward -x.
    const float heroX = hero ? hero->transform().position().x : transform().position().x;
    switch (MiniBossAction) {
        case AIAction::Idle:
            skeleton->PlayAnimBoss(idle, false, false, 0,
                                   AnimCallback([this, onEnd](TrackEntry&) { (this->*onEnd)(); }));
            break;
        case AIAction::Move_Forward:
            // Forward follows the facing, while backward below is measured from the hero: standing
            // left of him or level with him, it goes toward -x.
            startWalk(move_forward, facingSign() > 0 ? -BossWalk::kSpeed : BossWalk::kSpeed);
            break;
        case AIAction::Move_Backward:
            startWalk(move_backward,
                      transform().position().x <= heroX ? -BossWalk::kSpeed : BossWalk::kSpeed);
            break;
        case AIAction::Shoot:
            skeleton->PlayAnimBoss(shoot, false, false, 0,
                                   AnimCallback(this, &Sandking::shootCallBack));
            break;
        case AIAction::Tail_Attack:
            // The box goes on before the animation starts; the end callback, a turn or the kill
            // switches it off.
            if (tailBox) tailBox->setEnabled(true);
            SoundController::PlayEfx(sfxTail);
            skeleton->PlayAnimBoss(tail_attack, false, false, 0,
                                   AnimCallback(this, &Sandking::tailAttackCallBack));
            break;
        case AIAction::Laser_Attack:
            if (laserBox) laserBox->setEnabled(true);
            SoundController::PlayEfx(sfxLaser);
            skeleton->PlayAnimBoss(laser_attack, false, false, 0,
                                   AnimCallback(this, &Sandking::laserCallBack));
            break;
        default:
            break;
    }
}

void Sandking::startWalk(const std::string& anim, float vx) {
    // If the walk does not start, the current animation is left alone.
    if (!walk.Start(rigidBody.get(), transform(), {vx, 0}, true)) return;
    skeleton->PlayAnimBoss(anim, true, false);
}

// Checks for obstacles and advances the walk by one frame; when Step reports its end, endWalk
// takes over.
void Sandking::walking() {
    const Vec2 at = transform().position().xy();
    // The body's real velocity can differ from the walk's. Without a body the walk's own velocity
    // is used.
    const float motion = rigidBody ? rigidBody->velocity().x : walk.vel.x;
    // Its own ray looks the way its body moves; the arena guard the way the walk goes, also
    // while the body is held up against something.
    const bool wall = (motion != 0 && Physics::raycast(at, {motion > 0 ? 1.0f : -1.0f, 0}, kWallRay,
                                                       layerMaskWall)) ||
                      arena_.blocks(at, walk.vel.x, bodyHalfWidth, layerMaskWall, endRoom);
    if (walk.Step(rigidBody.get(), transform(), gameClock().deltaTime(), DistanceMove, wall))
        endWalk();
}

void Sandking::endWalk() {
    if (skeleton)
        skeleton->PlayAnimBoss(idle, false, false, 0, AnimCallback(this, &Sandking::IdleDone));
    walk.Stop(rigidBody.get(), true);
}

// With health at 0, events of an animation still playing neither fire bullets nor switch a box on.
void Sandking::CallBackEvent(TrackEntry&, const Event& e) {
    if (!BossSandking || BossSandking->CurrentHealthEnemy <= 0) return;
    if (e.name() == "shoot" && MiniBossAction == AIAction::Shoot) {
        CreateBulletForEnemy(NumBullet);
    } else if (e.name() == "shoot2") {
        // Any action other than Tail_Attack selects the laser box here, so a new animation
        // carrying "shoot2" would switch that one on.
        BoxCollider* box = MiniBossAction == AIAction::Tail_Attack ? tailBox.get() : laserBox.get();
        if (box) box->setEnabled(true);
    }
}

// The first bullet flies level and the others alternate below and above it, one step further out
// per pair. With n = 5 and angle = 50 the step is 10 degrees, giving 0, -10, +10, -20 and +20, so
// the outermost are 40 apart, not 50. An even n leaves one bullet more below than above.
std::vector<Vec2> Sandking::FanVelocities(int n, float angle, float speed, float facing) {
    std::vector<Vec2> out;
    if (n <= 0) return out;
    const float s = facing >= 0 ? 1.0f : -1.0f;
    const float step = angle / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const float side = i == 0 ? 0.0f : (i % 2 == 1 ? -1.0f : 1.0f);
        const float x =
            side * step * static_cast<float>((i + 1) / 2) * std::numbers::pi_v<float> / 180.0f;
        // Facing flips only the horizontal part, so below stays below on both sides. At speed 5
        // and facing +1, the -10 degree bullet gets about (-4.9, -0.9).
        out.push_back(Vec2{-std::cos(x) * s, std::sin(x)} * speed);
    }
    return out;
}

void Sandking::CreateBulletForEnemy(int numBullet) {
    // Set before the bullets are created, and not restored afterwards.
    DataGameGlobal::SpeedBullet = kFanBulletSpeed;
    const Template* t = bullet.empty() ? nullptr : Templates::get(bullet);
    if (!t || numBullet <= 0) return;
    const Vec3 from = firePoint ? firePoint->position() : transform().position();
    const float rotation = firePoint ? firePoint->rotationZ() : 0;
    for (Vec2 v : FanVelocities(numBullet, Angle, Speed, facingSign())) {
        SceneObject& b = t->instantiate(from, rotation);
        if (BulletEnemy* e = b.getComponent<BulletEnemy>()) e->setVel(v.x, v.y);
    }
    // Sounds once per fan, and not at all when there is no template or no bullet to fire.
    SoundController::PlayEfx(sfxShoot);
}

void Sandking::shootCallBack(TrackEntry&) {
    choosePhaseLoop();
}

void Sandking::tailAttackCallBack(TrackEntry&) {
    if (tailBox) tailBox->setEnabled(false);
    choosePhaseLoop();
}

void Sandking::laserCallBack(TrackEntry&) {
    if (laserBox) laserBox->setEnabled(false);
    choosePhaseLoop();
}

// A hit that does not kill ends here, without disturbing the running action. A kill stops walk and
// turn before the death sequence begins.
void Sandking::playerDamage() {
    if (!BossSandking) return;
    if (BossRules::TakeHit(*this, *BossSandking, skeletonAnimation.get()) != BossRules::Hit::Killed)
        return;
    BossRules::TellHeroBossDone();
    walk.isMoving = false;
    isRotating = false;
    index = 1;
    walk.Stop(rigidBody.get(), false);
    // Set after the walk has stopped, so the full freeze is the constraint that remains.
    if (rigidBody) rigidBody->setConstraints(RigidBody::FreezePosition | RigidBody::FreezeRotation);
    if (Collider* body = object().getComponent<Collider>()) body->setEnabled(false);
    PhaseLoop4();
}

void Sandking::PhaseLoop4() {
    // The strike or the laser it dies in ends with it.
    boxesOff();
    if (Collider* body = object().getComponent<Collider>()) body->setEnabled(false);
    // The second collider sits on a child, so switching off the one on its own object does not
    // cover it; the count check guards the child access.
    if (transform().childCount() > kSecondBodyChild)
        if (Collider* second =
                transform().child(kSecondBodyChild)->object().getComponent<Collider>())
            second->setEnabled(false);
    if (rigidBody) rigidBody->setKinematic(true);
    SoundController::PlayEfx(sfxDie);
    startRoutine(DeathBlasts::Burst(transform(), {0, -1.4f}, {6, 2.4f}, 8, 0.28f));
    BossRules::PlayDeath(skeleton.get(), [this] { DestroyGameobject(); });
}

void Sandking::DestroyGameobject() {
    // Drops and the level's end must happen once, even if this is called again.
    if (life.finished) return;
    life.finished = true;
    // The developers' boss test map keeps running after the fight.
    if (!DataGameGlobal::IsTestBossMap) {
        randomIndex = BossRules::DropCoins(transform(), object().name(), coin, silver,
                                           BossRules::DropForce::B);
        startRoutine(BossRules::delayAndLoadScene(object(), BossRules::kFinishDelay));
    }
    BossRules::HideSkeleton(skeleton.get(), object());
}

void Sandking::OnCollisionEnter(const Collision& c) {
    BossRules::ContactKill(c, true);
}

}  // namespace gunline
