/*
 * Runs a boss as a chain of animations: an action plays one, and its completion reads the health
 * again, picks the loop for the phase and starts the next step. The opening and both table loops
 * share one step counter, index, so each stage hands its position to the next. Messages drive it
 * from outside: "activeBoss" starts the chain and the damage message can end it. Skeleton events
 * throw the volleys, while routines time the camera shake and the landing beside the animations.
 * The teleport alone spans two animations with a routine between them, and that routine's id is
 * kept so the kill can stop it.
 */
#include "bosses/KingSlime.h"

#include <algorithm>
#include <cmath>

#include "bosses/BossRules.h"
#include "bosses/BulletKingSlime.h"
#include "bosses/DeathBlasts.h"
#include "bosses/MiniBossController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyRules.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "play/Hero.h"
#include "play/SkeletonAnimController.h"
#include "play/SoundController.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(KingSlime);

namespace {

const char* ActionName(KingSlime::AIAction a) {
    switch (a) {
        case KingSlime::AIAction::Idle:
            return "Idle";
        case KingSlime::AIAction::Yawn:
            return "Yawn";
        case KingSlime::AIAction::Attack:
            return "Attack";
        case KingSlime::AIAction::Spawn:
            return "Spawn";
        case KingSlime::AIAction::Teleport:
            return "Teleport";
        case KingSlime::AIAction::Die:
            return "Die";
        default:
            return "None";
    }
}

}  // namespace

void KingSlime::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, layerMask);
    GUNLINE_FIELD(f, bullet);
    GUNLINE_FIELD(f, Ground01);
    GUNLINE_FIELD(f, Ground03);
    GUNLINE_FIELD(f, coin);
    GUNLINE_FIELD(f, silver);
    GUNLINE_FIELD(f, sfxYawn);
    GUNLINE_FIELD(f, sfxShoot);
    GUNLINE_FIELD(f, sfxSlam);
    GUNLINE_FIELD(f, sfxDie);
    GUNLINE_FIELD(f, firePoint);
    GUNLINE_FIELD(f, skeleton);
    GUNLINE_FIELD(f, skeletonAnimation);
    GUNLINE_FIELD(f, BossKingSlime);
    GUNLINE_FIELD(f, heathBar);
    GUNLINE_FIELD(f, index);
    GUNLINE_FIELD(f, remainingHP);
    GUNLINE_FIELD(f, randomIndex);
    GUNLINE_FIELD(f, halfHeighKingSlime);
}

// Fills in the references the template left empty, then stands the boss on the ground and switches
// it off. The order matters: the bar is found through BossKingSlime, and land() needs the half
// height worked out before it. If the controller has no bar yet, heathBar stays empty, which its
// users check for.
void KingSlime::Awake() {
    if (!BossKingSlime) BossKingSlime = object().getComponent<MiniBossController>();
    if (!skeleton) skeleton = object().getComponentInChildren<SkeletonAnimController>();
    if (!skeletonAnimation)
        skeletonAnimation = object().getComponentInChildren<SkeletonAnimation>();
    BoxCollider* body = object().getComponent<BoxCollider>();
    col2D = body;
    // Its bar is the screen bar its health makes; the teleport hides and shows it whole.
    if (!heathBar && BossKingSlime && BossKingSlime->enemyHealthBar) {
        Transform* root = &BossKingSlime->enemyHealthBar->transform();
        while (root->parent()) root = root->parent();
        heathBar = &root->object();
    }
    // Half the body in world units: a box 2 high at y scale 1.5 gives 2 * 0.5 * 1.5 = 1.5. Without
    // a body the field keeps the value it had.
    if (body) halfHeighKingSlime = body->size().y * 0.5f * std::fabs(transform().localScale().y);
    if (skeleton) {
        // Removing first leaves one registration if Awake runs again; with two, each "shoot" event
        // would throw two volleys.
        skeleton->SkeletonEventBoss.remove(this, &KingSlime::CallBackEvent);
        skeleton->SkeletonEventBoss.add(this, &KingSlime::CallBackEvent);
    }
    colBox2D = firePoint ? firePoint->object().getComponent<BoxCollider>() : nullptr;
    land(kPlaceRise);
    if (colBox2D) colBox2D->setEnabled(false);
    object().setActive(false);
}

// Moves only y, and puts the object's origin half a body above the hit: ground at 2 and a half
// height of 1.5 give y 3.5. The ray is 20 long from `rise` above, so a rise of 10 searches down to
// 10 below the boss and a rise of 6 down to 14 below.
void KingSlime::land(float rise) {
    const Vec3 p = transform().position();
    RaycastHit hit = Physics::raycast({p.x, p.y + rise}, {0, -1}, kGroundRay, layerMask);
    if (!hit) return;
    transform().setPosition({p.x, hit.point.y + halfHeighKingSlime, p.z});
}

void KingSlime::Update() {
    BossRules::RotateBoss(transform(), transform().localScale().x);
}

void KingSlime::OnMessage(const Message& m) {
    if (m.is("activeBoss"))
        activeBoss();
    else if (m.is(EnemyRules::kDamageMessage))
        playerDamage();
}

// The phase has to be set before PhaseLoop1, which returns at once in any other phase.
void KingSlime::activeBoss() {
    BossRules::Wake(life);
    MiniBossPhase = AIPhase::Phase1;
    PhaseLoop1();
}

// index tells which half of the opening is due. At 1 it yawns and the completion comes back here
// with 2; at 2 it idles, and index returns to 1 so that the chosen table begins at its first step.
// Any other value plays nothing, and the chain does not start.
void KingSlime::PhaseLoop1() {
    if (MiniBossPhase != AIPhase::Phase1 || !skeleton) return;
    switch (index) {
        case 1:
            index = 2;
            SoundController::PlayEfx(sfxYawn);
            skeleton->PlayAnimBoss(yawn, false, false, 0,
                                   AnimCallback([this](TrackEntry&) { PhaseLoop1(); }));
            break;
        case 2:
            index = 1;
            skeleton->PlayAnimBoss(idle, false, false, 0,
                                   AnimCallback(this, &KingSlime::choosePhaseLoopCallBack));
            break;
        default:
            break;
    }
}

void KingSlime::choosePhaseLoopCallBack(TrackEntry&) {
    choosePhaseLoop();
}

// Does not touch index, so the position carries over a change of phase: if step 4 of Phase 2 ran
// last, index is 5 and Phase 3 begins at its step 5. Phase 2 leaves at most 8, which fits the ten
// steps of Phase 3.
void KingSlime::choosePhaseLoop() {
    if (!BossKingSlime) return;
    remainingHP = BossKingSlime->RemainingHP();
    // Its phase field is its trace mark, and each loop runs only in its own phase.
    int traced = static_cast<int>(MiniBossPhase);
    BossRules::ChoosePhase(
        remainingHP, object().name(), traced,
        [this] {
            // Set before the call, because the loop does nothing outside its own phase.
            MiniBossPhase = AIPhase::Phase2;
            PhaseLoop2();
        },
        [this] {
            MiniBossPhase = AIPhase::Phase3;
            PhaseLoop3();
        });
}

void KingSlime::PhaseLoop2() {
    if (MiniBossPhase == AIPhase::Phase2) runStep(kPhase2);
}

// Step 10 wraps index back to 1, so a full round of this phase opens with the teleport again.
void KingSlime::PhaseLoop3() {
    if (MiniBossPhase != AIPhase::Phase3) return;
    if (index == 1) {
        // Its first step teleports without a draw.
        index = 2;
        MiniBossAction = AIAction::Teleport;
        BossAction();
        return;
    }
    runStep(kPhase3);
}

// index counts from 1 and moves on before the action starts, so the completion finds the following
// step. With N = 8, 3 becomes 3 % 8 + 1 = 4 and 8 becomes 8 % 8 + 1 = 1. An index outside the
// table plays nothing, which also ends the chain.
template <size_t N>
void KingSlime::runStep(const std::array<Step, N>& table) {
    if (index < 1 || index > static_cast<int>(N)) return;
    const Step& step = table[index - 1];
    index = index % static_cast<int>(N) + 1;
    RandomAction(step.a, step.b, step.first, step.middle, step.last);
}

void KingSlime::RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3) {
    MiniBossAction = BossRules::Choose(a, b, action1, action2, action3);
    BossAction();
}

// Every action with a case must lead back to choosePhaseLoop through its completion, or the boss
// stops acting. Idle and Attack do so directly, Spawn and Teleport through callbacks of their own.
// An action without a case plays nothing and so has no completion.
void KingSlime::BossAction() {
    if (!skeleton) return;
    BossRules::TraceAttack(object().name(), ActionName(MiniBossAction));
    const AnimCallback toChooser(this, &KingSlime::choosePhaseLoopCallBack);
    switch (MiniBossAction) {
        case AIAction::Idle:
            skeleton->PlayAnimBoss(idle, false, false, 0, toChooser);
            break;
        case AIAction::Attack:
            skeleton->PlayAnimBoss(attack, false, false, 0, toChooser);
            break;
        case AIAction::Spawn:
            skeleton->PlayAnimBoss(spawn, false, false, 0,
                                   AnimCallback(this, &KingSlime::SpawnCallback));
            // Runs beside the animation, so the shake comes at its own time whether or not "spawn"
            // is still playing.
            startRoutine(shakeScreen(kShakeDelay));
            break;
        case AIAction::Teleport:
            skeleton->PlayAnimBoss(teleport01, false, false, 0,
                                   AnimCallback(this, &KingSlime::telport1Callback));
            break;
        default:
            break;
    }
}

void KingSlime::CallBackEvent(TrackEntry&, const Event& e) {
    if (e.name() == "shoot") CreateBullet();
}

// Without a blob template or a hero nothing is thrown and no sound plays; the chain is not
// affected, since it hangs on the animation's completion.
void KingSlime::CreateBullet() {
    const Template* blob = bullet.empty() ? nullptr : Templates::get(bullet);
    SceneObject* hero = Hero::Object();
    if (!blob || !hero) return;
    // Drawn once per volley, so its three blobs share one arc height.
    const float h = gameRandom().range(kArcMin, kArcMax);
    const Vec3 from = firePoint ? firePoint->position() : transform().position();
    const Vec3 target = hero->transform().position();
    // The blobs leave from the same point and differ in target only: with the hero at x 12 they
    // aim at 11, 12 and 13.
    for (int i = -1; i <= 1; ++i) {
        SceneObject& b = blob->instantiate(from);
        if (auto* flight = b.getComponent<BulletKingSlime>())
            flight->setValue(target + Vec3{kBlobSpacing * i, 0, 0}, kBlobFlight, h);
    }
    SoundController::PlayEfx(sfxShoot);
}

Routine KingSlime::shakeScreen(float timeDelay) {
    co_await wait(timeDelay);
    SoundController::PlayEfx(sfxSlam);
    if (Hero* hero = Hero::Find()) hero->shakeCamera();
}

// The troops arrive when "spawn" completes. The chooser runs even without a hero or a template, so
// the chain goes on.
void KingSlime::SpawnCallback(TrackEntry&) {
    SceneObject* hero = Hero::Object();
    if (hero) {
        const float heroX = hero->transform().position().x;
        const float ownX = transform().position().x;
        auto dropTroop = [&](const AssetField<AssetKind::Template>& kind, bool faceHero) {
            const Template* t = kind.empty() ? nullptr : Templates::get(kind);
            if (!t) return;
            // Drawn anew for each troop: with the hero at x 10 and the boss at 18, anywhere from 3
            // to 18.
            const float x = gameRandom().range(heroX - kTroopReach, ownX);
            SceneObject& troop = t->instantiate({x, kTroopHeight, 0});
            if (EnemyController* c = faceHero ? troop.getComponent<EnemyController>() : nullptr)
                c->setDirectionToPlayer();
        };
        dropTroop(Ground01, true);
        dropTroop(Ground01, true);
        dropTroop(Ground03, false);
    }
    choosePhaseLoop();
}

// Second stage of the teleport, once "teleport01" has played. The bar and the body collider stay
// off until the routine started here brings them back. Without a hero it hangs where it is and
// still lands.
void KingSlime::telport1Callback(TrackEntry&) {
    SceneObject* hero = Hero::Object();
    if (heathBar) heathBar->setActive(false);
    if (col2D) col2D->setEnabled(false);
    if (hero) {
        // Read once, so the boss drops where the hero stood at this moment, even if he moves on
        // while it hangs.
        const Vec3 h = hero->transform().position();
        transform().setPosition({h.x, h.y + kHoverAbove, transform().position().z});
    }
    if (skeleton) skeleton->playAnimtWithTime0(idle, kHoverStill);
    teleport_ = startRoutine(wait05sAndTelport02());
}

// Counted from the vanishing: ground and "teleport02" at 0.5 s, body, hit box, shake and bar at
// 1.3 s, hit box off at 1.65 s. The animation runs alongside, so if it completes before 1.65 s the
// next action begins while this routine is still finishing.
Routine KingSlime::wait05sAndTelport02() {
    co_await wait(kHoverTime);
    land(kLandRise);
    if (skeleton)
        skeleton->PlayAnimBoss(teleport02, false, false, 0,
                               AnimCallback(this, &KingSlime::telport2Callback));
    co_await wait(kLandingBoxDelay);
    if (col2D) col2D->setEnabled(true);
    if (colBox2D) colBox2D->setEnabled(true);
    SoundController::PlayEfx(sfxSlam);
    if (Hero* hero = Hero::Find()) hero->shakeCamera();
    if (heathBar) heathBar->setActive(true);
    co_await wait(kLandingBoxTime);
    if (colBox2D) colBox2D->setEnabled(false);
}

void KingSlime::telport2Callback(TrackEntry&) {
    choosePhaseLoop();
}

// The bar is redrawn for a counted hit before the kill is checked, so the last hit shows on it
// too.
void KingSlime::playerDamage() {
    if (!BossKingSlime) return;
    const BossRules::Hit hit = BossRules::TakeHit(*this, *BossKingSlime, skeletonAnimation.get());
    if (hit == BossRules::Hit::Ignored) return;
    BossKingSlime->MiniBossHealth();
    if (hit != BossRules::Hit::Killed) return;

    // A teleport under way would replace "die" with its landing, and the level would not end.
    stopRoutine(teleport_);
    // The stopped routine can no longer undo its own changes: the hit box may be on and the bar
    // hidden at this moment, so both are set by hand.
    if (colBox2D) colBox2D->setEnabled(false);
    if (heathBar) heathBar->setActive(true);
    if (col2D) col2D->setEnabled(false);
    BossRules::TellHeroBossDone();
    BossRules::destroyAllEnemyInScreen();
    MiniBossPhase = AIPhase::Phase4;
    SoundController::PlayEfx(sfxDie);
    startRoutine(DeathBlasts::Burst(transform(), {0, 0}, {3.6f, 2.8f}, 6, 0.3f));
    BossRules::PlayDeath(skeleton.get(), [this] { DestroyGameobject(); });
}

// The finished flag is set first, so a second completion cannot drop coins or count the kill
// twice. Clearing the screen again takes in enemies that appeared while "die" played.
void KingSlime::DestroyGameobject() {
    if (life.finished) return;
    life.finished = true;
    randomIndex = BossRules::DropCoins(transform(), object().name(), coin, silver,
                                       BossRules::DropForce::A, true);
    BossRules::CountBossKill(object());
    BossRules::destroyAllEnemyInScreen();
    startRoutine(BossRules::delayAndLoadScene(object(), BossRules::kFinishDelay));
    BossRules::HideSkeleton(skeleton.get(), object());
}

void KingSlime::OnCollisionEnter(const Collision& c) {
    BossRules::ContactKill(c, false);
}

}  // namespace gunline
