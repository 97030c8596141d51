/*
 * Supplies the shared steps of a boss's life as helpers that each boss calls in its own order.
 * Lasting state stays with the caller, in BossLife, BossWalk and the health passed in; the helpers
 * answer with return values or a callback, and the boss decides what follows. In a fight BandOf
 * and Draw choose the next action and TakeHit reports the killing blow. After that PlayDeath calls
 * back when the animation is over, the drops and the screen clear follow, and delayAndLoadScene
 * comes last because it destroys the boss.
 */
#include "bosses/BossRules.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "bosses/MiniBossController.h"
#include "enemies/EnemyRules.h"
#include "objects/CoinBurst.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "play/Hero.h"
#include "play/SkeletonAnimController.h"
#include "play/SoundController.h"
#include "play/TagsAndLayers.h"

namespace gunline {

// --- walking -------------------------------------------------------------------------------

void BossWalk::describe(FieldVisitor& f) {
    f.field("isMoving", isMoving);
    f.field("vel", vel);
    f.field("pos0x", pos0x);
    f.field("timeCountingRun", timeCountingRun);
}

bool BossWalk::Start(RigidBody* body, const Transform& boss, Vec2 velocity,
                     bool freezeRotationOnly) {
    // Refusing a second start protects pos0x and the clock of the running walk; resetting them
    // would push back both of its limits.
    if (isMoving) return false;
    timeCountingRun = 0;
    pos0x = boss.position().x;
    isMoving = true;
    vel = velocity;
    if (body) {
        body->setVelocity(vel);
        // Also lifts the x lock that Stop may have set, which would hold the body in place.
        if (freezeRotationOnly) body->setConstraints(RigidBody::FreezeRotation);
    }
    return true;
}

// Only reports that the walk is over. The caller must then call Stop, or isMoving stays true and
// Start keeps refusing.
bool BossWalk::Step(RigidBody* body, const Transform& boss, float dt, float distanceMove,
                    bool wallAhead, const Vec2* velocity) {
    if (!isMoving) return false;
    if (velocity) vel = *velocity;
    // Only x is driven; y keeps the body's own value, so that falling goes on during the walk.
    if (body) body->setVelocity({vel.x, body->velocity().y});
    timeCountingRun += dt;
    if (timeCountingRun > kMaxWalkTime) {
        timeCountingRun = 0;
        return true;
    }
    // The distance counts both ways: from pos0x 3 with a distanceMove of 4, the walk ends beyond 7
    // or below -1.
    return std::fabs(boss.position().x - pos0x) > distanceMove || wallAhead;
}

void BossWalk::Stop(RigidBody* body, bool freezeX) {
    isMoving = false;
    // Without a body the flag is still cleared, so the next walk can start.
    if (!body) return;
    body->setVelocity({0, 0});
    if (freezeX) body->setConstraints(RigidBody::FreezePositionX | RigidBody::FreezeRotation);
}

// --- hidden until woken ----------------------------------------------------------------------

Routine BossRules::deActiveObj(SceneObject& boss, float delay, const BossLife& life) {
    co_await wait(delay);
    // The flag is read through the reference after the wait, so a wake during the delay keeps the
    // boss on. `life` must therefore outlive the routine.
    if (!life.woken) boss.setActive(false);
}

void BossRules::Wake(BossLife& life) {
    // A second wake must not start the music over.
    if (life.woken) return;
    life.woken = true;
    if (SoundController* sound = SoundController::Instance)
        sound->PlayMusic(AssetName{AssetKind::Sound, kBossMusic}, 1);
}

// --- the loop ----------------------------------------------------------------------------------

BossRules::Band BossRules::BandOf(float remainingHP) {
    if (remainingHP >= kPhase3Below) return Band::Phase2;
    if (remainingHP > 0) return Band::Phase3;
    return Band::Dead;
}

int BossRules::Draw(int a, int b) {
    // The cast drops the fraction, so c ≤ a holds for a + 1 of the hundred whole values. With a =
    // 40 and b = 70 the chances are 41, 30 and 29 in 100.
    const int c = static_cast<int>(gameRandom().range(0.0f, 100.0f));
    if (c <= a) return 0;
    if (c <= b) return 1;
    return 2;
}

// The limits are cumulative and must not fall from a to d: 20, 50 and 80 give 21, 30, 30 and 19 in
// 100.
int BossRules::Draw(int a, int b, int d) {
    const int c = static_cast<int>(gameRandom().range(0.0f, 100.0f));
    if (c <= a) return 0;
    if (c <= b) return 1;
    if (c <= d) return 2;
    return 3;
}

void BossRules::TracePhase(std::string_view bossName, int phase) {
    trace("boss_phase").add("boss", bossName).add("phase", phase);
}

void BossRules::TraceAttack(std::string_view bossName, std::string_view action) {
    trace("boss_attack").add("boss", bossName).add("action", action);
}

// --- damage and contact --------------------------------------------------------------------------

BossRules::Hit BossRules::TakeHit(Behaviour& boss, MiniBossController& health,
                                  SkeletonAnimation* tint) {
    // Tested before the flash and the damage, so a dead boss neither blinks nor dies twice. With
    // health at 0 after one hit that hit answers Killed, and the next one Ignored.
    if (health.CurrentHealthEnemy <= 0) return Hit::Ignored;
    EnemyRules::ChangeColor(boss, tint);
    EnemyRules::TakeHeroHit(boss.object(), health.CurrentHealthEnemy);
    return health.CurrentHealthEnemy > 0 ? Hit::Hurt : Hit::Killed;
}

void BossRules::TellHeroBossDone() {
    if (Hero* hero = Hero::Find()) {
        hero->setAtkBossDone();
        hero->stopAllGun();
    }
}

void BossRules::ContactKill(const Collision& c, bool onlyOnPlayerLayer) {
    if (!c.object || !c.object->compareTag(tag::Player)) return;
    if (onlyOnPlayerLayer && !EnemyRules::OnPlayerLayer(*c.object)) return;
    EnemyRules::KillHero();
}

bool BossRules::WallAhead(Vec2 from, Vec2 dir, float length, LayerMask mask) {
    static std::vector<RaycastHit> hits;  // kept between the frames that look
    // All hits are needed, not just the nearest: a trigger zone in front of a wall would otherwise
    // hide it.
    Physics::raycastAll(from, dir, length, mask, hits);
    for (const RaycastHit& hit : hits)
        if (hit.collider && !hit.collider->isTrigger()) return true;
    return false;
}

void BossRules::RotateBoss(Transform& boss, float s) {
    SceneObject* hero = Hero::Object();
    if (!hero) return;
    Vec3 scale = boss.localScale();
    // `s` replaces the size of the x scale and its sign is dropped; only the hero's side decides
    // the facing. With the boss at 5 and the hero at 2, x becomes +s.
    const float magnitude = std::fabs(s);
    scale.x = boss.position().x >= hero->transform().position().x ? magnitude : -magnitude;
    boss.setLocalScale(scale);
}

// --- the death ---------------------------------------------------------------------------------

void BossRules::PlayDeath(SkeletonAnimController* skeleton, std::function<void()> onEnd) {
    TrackEntry* dying = nullptr;
    if (skeleton) {
        dying = skeleton->PlayAnimBoss(kDieAnimation, false, false, 0,
                                       AnimCallback([onEnd](TrackEntry&) {
                                           if (onEnd) onEnd();
                                       }));
    }
    // No entry means no completion to wait for, so the death goes on right here. A caller must be
    // ready for `onEnd` to run before PlayDeath returns.
    if (!dying && onEnd) onEnd();
}

int BossRules::DropCoins(const Transform& boss, std::string_view bossName, const TemplateName& coin,
                         const TemplateName& silver, DropForce rule, bool raiseRandomly) {
    // Traced before the template lookup, so a death that drops nothing is still on record.
    trace("boss_died").add("boss", bossName);
    Random& random = gameRandom();
    // The upper bound is exclusive: 0 or 1.
    const int randomIndex = random.range(0, 2);
    const TemplateName& kind = randomIndex == 0 ? coin : silver;
    const Template* drop = kind.empty() ? nullptr : Templates::get(kind.name);
    if (!drop) {
        Log::warn(bossName, ": no drop template \"", kind.name, "\"; the death drops nothing");
        return randomIndex;
    }
    const Vec3 at = boss.position();
    SceneObject* hero = Hero::Object();
    // Without a hero the span shrinks to the boss's own x. With the boss at 10 and the hero at 4,
    // drops land anywhere from 4 to 10; min and max keep the range in order whichever side the
    // hero is on.
    const float heroX = hero ? hero->transform().position().x : at.x;
    for (int i = 0; i < kDropCount; ++i) {
        const float x = random.range(std::min(at.x, heroX), std::max(at.x, heroX));
        float y = at.y;
        // Raises the drop by 0 to 1.8 units in steps of 0.2.
        if (raiseRandomly) y += 0.2f * static_cast<float>(random.range(0, 10));
        SceneObject& copy = drop->instantiate({x, y, at.z}, boss.rotationZ());
        RigidBody* body = copy.getComponentInChildren<RigidBody>();
        if (rule == DropForce::B) {
            const Vec2 push = CoinPush::Draw().force();
            if (body) body->addForce(push, ForceMode::Force);
            // Rule B is done here; going on would add rule A's push as well.
            continue;
        }
        // Whole degrees from 0 to 179 keep the sine at or above zero, so no drop is flung
        // downward. The force lies between 80 · 10 = 800 and 80 · 19 = 1520.
        const float theta =
            static_cast<float>(random.range(0, 180)) * std::numbers::pi_v<float> / 180.0f;
        const float k = static_cast<float>(random.range(10, 20));
        if (body) body->addForce(Vec2{std::cos(theta), std::sin(theta)} * (80.0f * k));
    }
    return randomIndex;
}

void BossRules::destroyAllEnemyInScreen() {
    Hero* hero = Hero::Find();
    if (!hero) return;
    // The damage message carries no amount, so the hero's own damage is raised for the sweep and
    // put back after it. This needs the enemies to handle the message within sendMessage.
    const int kept = hero->weaponDamage();
    hero->setWeaponDamage(kClearDamage);
    // Gathered first and messaged afterwards, because a dying enemy may change the scene while it
    // is being visited. The Refs and the second active check skip those that an earlier message
    // has already removed.
    std::vector<Ref<SceneObject>> enemies;
    engine().visitAll([&](SceneObject& o) {
        if (o.activeInHierarchy() && !o.destroyPending() && o.compareTag(tag::Enemy))
            enemies.emplace_back(&o);
    });
    for (const Ref<SceneObject>& e : enemies)
        if (SceneObject* o = e.get(); o && o->activeInHierarchy())
            o->sendMessage(EnemyRules::kDamageMessage);
    hero->setWeaponDamage(kept);
}

void BossRules::CountBossKill(const SceneObject& boss) {
    EnemyRules::CountKill(boss);
}

void BossRules::HideSkeleton(SkeletonAnimController* skeleton, const SceneObject& bossRoot) {
    // A skeleton on the boss's own object stays visible until delayAndLoadScene destroys the boss.
    if (!skeleton || &skeleton->object() == &bossRoot) return;
    skeleton->object().setActive(false);
}

Routine BossRules::delayAndLoadScene(SceneObject& boss, float time) {
    co_await wait(time);
    // The hero is looked up after the wait, since it may have gone meanwhile; then DoneLevel is
    // skipped and the boss still goes. The boss is destroyed last because the routine runs on it.
    if (Hero* hero = Hero::Find()) hero->DoneLevel();
    engine().destroy(boss);
}

}  // namespace gunline
