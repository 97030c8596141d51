// The machines and hazards on a small floor: when they fire, how much they take, what a death
// leaves and counts, and the shots and carriers that go with them.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "enemies/EnemyFixture.h"
#include "enemies/EnergyBullet.h"
#include "enemies/Fly01.h"
#include "enemies/HomingMissile.h"
#include "enemies/Machine01.h"
#include "enemies/MachineEnemy.h"
#include "enemies/RocketEnemy.h"
#include "enemies/Unmove01.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/physics/CircleCollider.h"
#include "platform/store/Prefs.h"
#include "play/GameController.h"
#include "play/LevelGenerator.h"
#include "play/ObjectPooler.h"
#include "player/SelectGun.h"

namespace gunline::testing {

// Adds a trace file to the enemy level, so that tests can check what was fired and what died after
// the objects themselves are gone. It also counts lives taken, which are kept apart from deaths.
class MachineTest : public EnemyTest {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The process number in the name keeps test programs that run side by side from writing to
        // one file.
        tracePath_ = std::filesystem::temp_directory_path() /
                     ("machines-" + std::to_string(::getpid()) + ".jsonl");
        Trace::open(tracePath_.string());
        // A fixed seed gives the same random choices, such as drops, on each run of a test.
        gameRandom().reseed(11);
    }
    void TearDown() override {
        // The file is closed before it is removed, and the base class comes last, as it was set up
        // first.
        Trace::close();
        std::filesystem::remove(tracePath_);
        EnemyTest::TearDown();
    }

    /// Lives taken without a death (TrapEnemy).
    void TakeDame(int amount) override { livesTaken += amount; }

    /// The trace events named `ev` (any, for "*") written so far, by `name` when given.
    std::vector<nlohmann::json> events(const std::string& ev, const std::string& name = "") {
        // Closing the trace brings everything written so far into the file. Lines read are kept in
        // seen_, so the result covers earlier calls too and callers compare counts before and
        // after. Each read must find only new lines, or events would be counted twice.
        Trace::close();
        std::ifstream in(tracePath_);
        for (std::string line; std::getline(in, line);)
            seen_.push_back(nlohmann::json::parse(line));
        Trace::open(tracePath_.string());
        std::vector<nlohmann::json> found;
        for (const auto& j : seen_)
            if ((ev == "*" || j.value("ev", "") == ev) &&
                (name.empty() || j.value("name", "") == name))
                found.push_back(j);
        return found;
    }
    /// Clears the level between the cases of a table.
    void clearLevel() {
        // The frame completes the removals, and hero is then cleared because its object is gone.
        // heroDeaths and heroKills keep their values, so a test that needs them fresh resets them
        // itself.
        engine.visitAll([&](SceneObject& o) { engine.destroy(o); });
        frames(1);
        hero = nullptr;
        MissionManager::ResetCounters();
        // This call is made for its side effect: it pulls the lines still in the file into seen_,
        // which is then emptied. Otherwise the next case would find this one's events.
        events("");
        seen_.clear();
    }
    /// The weapon pickups lying about.
    int pickups() {
        int n = 0;
        // Pickups are known by their component, whatever the weapon and its object are called.
        engine.visitAll(
            [&](SceneObject& o) { n += o.getComponent<SelectGun>() && !o.destroyPending(); });
        return n;
    }

    int livesTaken = 0;

  private:
    std::vector<nlohmann::json> seen_;
    std::filesystem::path tracePath_;
};

// --- what every kind shares --------------------------------------------------------------------

TEST_F(MachineTest, EachKindAttacksWhileTheHeroIsInReachAndTheGunnerAlways) {
    // Attacks over 6 s: shots fired, or for the vent the bursts it started.
    auto attacks = [&](SceneObject& o, const std::string& name) -> int {
        // The vent fires no shot that could be traced, so its turn counter is watched instead. A
        // rise is a burst; a fall, when the counter starts over, is none.
        if (auto* vent = o.getComponent<MachineEnemy>()) {
            int bursts = 0;
            int last = vent->countTurn;
            for (int i = 0; i < 360; ++i) {
                frames(1);
                if (vent->countTurn > last) ++bursts;
                last = vent->countTurn;
            }
            return bursts;
        }
        // events() returns the whole history of the case, so the 6 s are measured as a difference.
        size_t before = events("enemy_shot", name).size();
        seconds(6);
        return static_cast<int>(events("enemy_shot", name).size() - before);
    };
    // Within 6 s the turret fires at about 0.3, 1.8, 3.3 and 4.8 s, the vent bursts at about 1.0,
    // 1.85, 4.7 and 5.55 s, and the gunner fires at about 0, 2 and 4 s. That gives 4, 4 and 3
    // attacks.
    struct Case {
        const char* kind;
        Vec2 at;
        float nearX, farX;
        int nearAttacks, farAttacks;
    };
    // The turret fires every 1.5 s once its 0.3 s turn ends; the vent bursts twice, pauses 2 s;
    // the gunner fires every 2 s, the first at once.
    for (Case k :
         {Case{"Machine01", {0, 0.85f}, -4, -14, 4, 0}, Case{"Machine02", {0, 0.1f}, -2, -8, 4, 0},
          Case{"Unmove01", {0, 0.9f}, -4, -30, 3, 3}}) {
        floor(-40, 40);
        for (bool nearHero : {true, false}) {
            placeHero({nearHero ? k.nearX : k.farX, 1});
            hero->setLayer(layerIndex("NoDie"));  // the vent's flame would end the count
            SceneObject& o = spawn(k.kind, k.at);
            int n = attacks(o, o.name());
            EXPECT_EQ(n, nearHero ? k.nearAttacks : k.farAttacks)
                << k.kind << (nearHero ? " near" : " far");
            // Near and far use the same floor but a new machine and a new hero, so no timer or
            // turn counter carries over.
            engine.destroy(o);
            engine.destroy(*hero);
            frames(1);
        }
        clearLevel();
    }
}

TEST_F(MachineTest, EachKindDiesAfterItsHealthAtEachDifficultyAndCountsAsItShould) {
    struct Case {
        const char* kind;
        int health;  ///< on Easy
        bool scaled;
        bool counts;
    };
    const Case cases[] = {
        {"Machine01", 115, false, true},
        {"Machine02", 115, false, true},
        {"Unmove01", 150, true, true},
        {"Fly01", 1, false, false},
    };
    heroDamage = 40;
    for (int difficulty : {0, 1, 2}) {
        DataGameGlobal::DifficultLevel = difficulty;
        for (const Case& k : cases) {
            floor(-20, 20);
            placeHero({-30, 1});
            SceneObject& o = spawn(k.kind, {0, 3});
            Ref<SceneObject> ref(&o);
            // Every object is put into the mission count here, even the carrier. For it the total
            // must therefore stay at 1 after its death, while the others bring it to 0.
            MissionManager::CountEnemies({ref});
            frames(1);
            // The shift gives 1, 2 and 4 for the three difficulties, so the gunner has 150, 300
            // and 600.
            int health = k.scaled ? k.health * (1 << difficulty) : k.health;
            // Rounds up to whole hits of 40: 115 needs 3, 150 needs 4, 600 needs 15 and the
            // carrier's 1 needs 1.
            int hits = (health + heroDamage - 1) / heroDamage;
            std::string what = std::string(k.kind) + " on " + std::to_string(difficulty);
            // One hit short of death. For the carrier that is no hit at all, and it must still be
            // there.
            hit(o, hits - 1);
            frames(1);
            ASSERT_FALSE(gone(ref)) << what << " after " << hits - 1 << " hits";
            EXPECT_TRUE(events("enemy_died", o.name()).empty()) << what;
            hit(o, 2);     // the second lands on a dead one
            seconds(1.5);  // the gunner's "dead" plays out
            EXPECT_TRUE(gone(ref)) << what << " after " << hits << " hits";
            EXPECT_EQ(events("enemy_died").size(), 1u) << what;
            EXPECT_EQ(MissionManager::NumKillEnemy, k.counts ? 1 : 0) << what;
            EXPECT_EQ(MissionManager::NumAllEnemy, k.counts ? 0 : 1) << what;
            EXPECT_EQ(heroKills, k.counts ? 1 : 0) << what;
            // A counted enemy leaves three pieces of one kind, either coins or silver, never a
            // mixture. Which kind is left to chance, so both are accepted. One that does not count
            // leaves a weapon pickup instead.
            if (k.counts) {
                int coins = liveCount("Coin 1"), silver = liveCount("Silver");
                EXPECT_TRUE((coins == 3 && silver == 0) || (coins == 0 && silver == 3))
                    << what << ": " << coins << " coins, " << silver << " silver";
                EXPECT_EQ(liveCount("Copper"), 0) << what;
            } else {
                EXPECT_EQ(pickups(), 1) << what;
            }
            clearLevel();
            // clearLevel leaves the kill tally alone, and the check above expects it to start at
            // 0.
            heroKills = 0;
        }
    }
}

// --- the turret --------------------------------------------------------------------------------

TEST_F(MachineTest, TurretTurnsItsBarrelToTheHeroAndShootsAlongIt) {
    floor(-20, 20);
    placeHero({-4, 4});  // up and to the left
    SceneObject& o = spawn("Machine01", {0, 0.85f});
    auto& m = *o.getComponent<Machine01>();
    // Long enough for the 0.3 s turn and the shot at its end, too short for the next shot 1.5 s
    // later.
    seconds(0.4);
    auto shots = events("enemy_shot");
    ASSERT_EQ(shots.size(), 1u);
    // The direction is taken from the barrel's own position, not from the turret's base, because
    // that is the point the barrel aims from.
    Vec2 toHero = hero->transform().position().xy() - m.machine->position().xy();
    Vec2 barrel = m.machine->up();
    EXPECT_NEAR(barrel.x, toHero.normalized().x, 1e-3);
    EXPECT_NEAR(barrel.y, toHero.normalized().y, 1e-3);
    SceneObject* shot = engine.find("BulletMachine01");
    ASSERT_NE(shot, nullptr);
    Vec2 v = shot->getComponent<RigidBody>()->velocity();
    EXPECT_NEAR(v.length(), m.Speed, 1e-3);
    EXPECT_NEAR(v.normalized().x, barrel.x, 1e-3) << "out along the muzzle's up axis";
}

TEST_F(MachineTest, TurretKilledWhileItsBarrelTurnsFiresNothingAfter) {
    // Killed on each frame of its first turn, the last frames too, where the turn would end in
    // the frame of the death.
    heroDamage = 500;
    // 22 frames are about 0.37 s, so the range runs past the end of the 0.3 s turn. In the late
    // cases a shot fired before the death is normal and allowed.
    for (int killAt = 1; killAt <= 22; ++killAt) {
        floor(-20, 20);
        placeHero({-4, 1});
        SceneObject& o = spawn("Machine01", {0, 0.85f});
        // Copied now, since the turret no longer exists when its events are looked up.
        const std::string name = o.name();
        frames(killAt);
        hit(o);
        seconds(0.6);
        bool dead = false;
        int died = 0;
        // The events come in the order they were written. Once the death has been seen the flag
        // stays set, so a shot fails only when it follows the death.
        for (const auto& e : events("*", name)) {
            dead = dead || e["ev"] == "enemy_died";
            died += e["ev"] == "enemy_died";
            EXPECT_FALSE(dead && e["ev"] == "enemy_shot")
                << "a shot from a dead turret (killed after frame " << killAt << ")";
        }
        EXPECT_EQ(died, 1) << killAt;
        clearLevel();
    }
}

// --- the flame vent ----------------------------------------------------------------------------

TEST_F(MachineTest, FlameVentKillsAHeroTwoAwayOnlyLateInEachBurst) {
    floor(-20, 20);
    placeHero({-2, 1});
    SceneObject& o = spawn("Machine02", {0, 0.1f});
    auto& vent = *o.getComponent<MachineEnemy>();
    std::vector<double> deaths;
    float widest = 0;
    for (int i = 0; i < 60 * 6; ++i) {
        // A rise of the counter within one frame gives the time of a death to a sixtieth of a
        // second, fine enough to place it inside a burst of 0.85 s.
        int before = heroDeaths;
        frames(1);
        widest = std::max(widest, vent.col2D->radius());
        if (heroDeaths > before) deaths.push_back(gameClock().time());
    }
    EXPECT_NEAR(widest, 2.1f, 0.05f);
    // Bursts from 1 s: 1.0–1.85 and 1.85–2.7, a 2 s pause, then 4.7–5.55 and on.
    ASSERT_EQ(deaths.size(), 3u);
    // Each burst must have a death of its own, and not before its middle: for the burst from 1.0 s
    // that means later than 1.425 s. A flame at full size from the start would kill too early.
    for (double t : {1.0, 1.85, 4.7}) {
        auto near = std::find_if(deaths.begin(), deaths.end(),
                                 [&](double d) { return d > t && d < t + 0.85; });
        ASSERT_NE(near, deaths.end()) << "a death in the burst from " << t;
        EXPECT_GT(*near - t, 0.85 / 2) << "the flame reaches the hero late in the burst";
    }

    // Four seconds cover a burst still under way as well as the 2 s pause, so the vent has had
    // time to settle.
    moveHero({-7, 1});
    seconds(4);
    EXPECT_EQ(vent.col2D->radius(), vent.idleRadius) << "out of reach the flame is small";
    EXPECT_FALSE(vent.flag);
}

TEST_F(MachineTest, FlameVentStartsAllEightFlamesForEachBurst) {
    floor(-20, 20);
    placeHero({-4, 1});
    // A protected hero is still a target, so the vent bursts without any deaths.
    hero->setLayer(layerIndex("NoDie"));
    SceneObject& o = spawn("Machine02", {0, 0.1f});
    auto& vent = *o.getComponent<MachineEnemy>();
    frames(1);
    ASSERT_EQ(vent.effects.size(), 8u);
    for (auto& fx : vent.effects) EXPECT_FALSE(fx->isPlaying()) << "stopped until a burst";
    // With the frame above this is just after the first burst begins at 1.0 s and before it ends
    // at 1.85 s.
    seconds(1.1);
    // Playing alone is not enough: a flame whose emission is off would play and show nothing new.
    for (auto& fx : vent.effects) EXPECT_TRUE(fx->isPlaying() && fx->emission());
}

// --- the fixed gunner --------------------------------------------------------------------------

TEST_F(MachineTest, FixedGunnerShotSlidesItsRangeAndOpensIntoTwoBolts) {
    // The sign of the range is the side the gunner fires to, so both sides are run.
    for (float range : {-12.0f, 12.0f}) {
        floor(-30, 30);
        placeHero({0, 20});
        SceneObject& o = spawn("Unmove01", {0, 0.9f});
        // Changed before the first frame, because the gunner fires its first shot in that frame.
        o.getComponent<Unmove01>()->BulletRange = range;
        frames(1);
        SceneObject* shot = engine.find("UnmoveShot");
        ASSERT_NE(shot, nullptr);
        Ref<SceneObject> ref(shot);
        float x0 = shot->transform().position().x;
        seconds(1);
        // The 12 units take 2 s at an even speed, so after 1 s the shot has slid about 6.
        EXPECT_NEAR(shot->transform().position().x - x0, range / 2, 0.2f) << "half way in 1 s of 2";
        Transform* trail = shot->transform().find("Trail");
        ASSERT_NE(trail, nullptr);
        // Multiplying by the side makes "behind" negative both ways. Firing left, the trail sits
        // at +3 from the shot, and 3 × −1 = −3; firing right it is −3 already.
        float behind =
            (trail->position().x - shot->transform().position().x) * (range < 0 ? -1 : 1);
        EXPECT_NEAR(behind, -3, 0.05f) << "the second bolt trails 3 behind";
        EXPECT_EQ(o.transform().localScale().x, range < 0 ? 1 : -1) << "the gunner faces its fire";
        // Together with the first second this is 2.05 s, just past the flight time of 2 s.
        seconds(1.05);
        EXPECT_TRUE(gone(ref)) << "gone after TimingBullet";
        clearLevel();
    }
}

// --- the hazards -------------------------------------------------------------------------------

TEST_F(MachineTest, ElectricBarrierShuttlesAndKillsTheHeroItTouches) {
    floor(-20, 20);
    placeHero({-10, 1});
    SceneObject& o = spawn("ElectricEnemy", {0, 1.65f});
    float lo = 0, hi = 0;
    // The barrier is followed frame by frame for its extremes, since its place after 6 s alone
    // would not show how far it went.
    for (int i = 0; i < 60 * 6; ++i) {
        frames(1);
        lo = std::min(lo, o.transform().position().x);
        hi = std::max(hi, o.transform().position().x);
    }
    EXPECT_NEAR(lo, 0, 1e-4);
    EXPECT_NEAR(hi, 4, 1e-4) << "out to its second point and back";
    EXPECT_EQ(heroDeaths, 0);
    // x = 2 is the middle of its path from 0 to 4. It may pass more than once in 4 s, so at least
    // one death is asked for.
    moveHero({2, 1});
    seconds(4);
    EXPECT_GE(heroDeaths, 1) << "the barrel swept through the hero";
}

TEST_F(MachineTest, SpikesAreHarmlessOnlyWhileSunk) {
    floor(-20, 20);
    placeHero({-10, 1});
    SceneObject& o = spawn("SpikeEnemy", {0, 0});
    auto* box = o.getComponent<BoxCollider>();
    seconds(1.5 + 0.4 + 0.05);  // the first delay, then the way down
    EXPECT_FALSE(box->enabled()) << "sunk";
    EXPECT_NEAR(o.transform().position().y, -1, 1e-4);
    // The hero steps over the spikes while their collider is off. It then stands still, so the
    // death that follows can come only from the spikes rising.
    moveHero({0, 1});
    // The two waits enclose the rise: nothing may have happened after 1.3 s, and the spikes must
    // be up after 2.0 s.
    seconds(1.3);
    EXPECT_EQ(heroDeaths, 0) << "standing over sunk spikes";
    seconds(0.7);
    EXPECT_TRUE(box->enabled()) << "risen";
    EXPECT_EQ(heroDeaths, 1) << "the spikes rose into the hero";
}

TEST_F(MachineTest, AcidTrapTakesTenLivesAndMovesNoTroop) {
    floor(-30, 30);
    placeHero({-20, 1});
    spawn("TrapEnemy", {0, 0.1f});
    // A troop that dies and goes while the trap works.
    SceneObject& troop = spawn("Ground01", {10, 1});
    Ref<SceneObject> troopRef(&troop);
    frames(2);
    // One hit of 1000 is far above the troop's 80, so it dies at once, 10 units away from the
    // trap.
    heroDamage = 1000;
    hit(troop);
    seconds(3);
    // The troop must really be gone before the hero enters, or the trap would not be tried with an
    // enemy that has vanished.
    ASSERT_TRUE(gone(troopRef));
    moveHero({0, 0.8f});
    frames(2);
    // The lives go through TakeDame and not through CharacterDie, hence ten lives taken and no
    // death.
    EXPECT_EQ(livesTaken, 10);
    EXPECT_EQ(heroDeaths, 0) << "no death animation";
    // The hero stays in the acid for another second. The charge is for entering it, not for the
    // time spent there.
    seconds(1);
    EXPECT_EQ(livesTaken, 10) << "once for one touch";
}

// --- the weapon carrier ------------------------------------------------------------------------

TEST_F(MachineTest, CarrierShotByTheMachineGunDropsOnePickupAndTheBulletGoesBackToThePool) {
    auto& pool = engine.createObject("ObjectPooler").addComponent<ObjectPooler>();
    ObjectPoolItem bullets;
    // The item's name picks the object to pool, and GetPooledObject below asks for the same name.
    bullets.objectToPool.name = "BulletMachine";
    bullets.amountToPool = 3;
    pool.itemsToPool = {bullets};
    placeHero({-8, -20});
    // The muzzle is level with the carrier, so the bullet flies straight into it, while the hero
    // itself stays far below.
    placeMuzzle({-3, 5});
    SceneObject& carrier = spawn("Fly01", {0, 5});
    // Without forward speed and bobbing the carrier stays on the line of fire.
    carrier.getComponent<Fly01>()->HorizontalSpeed = 0;
    carrier.getComponent<Fly01>()->Amplitude = 0;
    Ref<SceneObject> ref(&carrier);
    // The pool fills during this frame; before it there is nothing to take out.
    frames(1);
    ASSERT_EQ(pool.pooledObjects.size(), 3u);
    SceneObject* bullet = pool.GetPooledObject("BulletMachine");
    ASSERT_NE(bullet, nullptr);
    // A pooled bullet is handed out inactive, and switching it on is what fires it.
    bullet->setActive(true);
    seconds(0.5);
    EXPECT_TRUE(gone(ref));
    EXPECT_EQ(pickups(), 1) << "one hit, one drop";
    EXPECT_EQ(events("enemy_died").size(), 1u);
    EXPECT_EQ(pool.pooledObjects.size(), 3u);
    for (auto& b : pool.pooledObjects) {
        // The hit must switch the bullet off and keep it. A destroyed one would leave an empty
        // entry in the pool.
        ASSERT_TRUE(b) << "a pooled bullet was destroyed";
        EXPECT_FALSE(b->destroyPending());
        EXPECT_FALSE(b->activeSelf()) << "back in the pool";
    }
    // The drop records its choice under this key. The default of −1 lies outside 0 to 5, so a
    // record that was never written fails the next check.
    int stored = Prefs::current().getInt(DataGameGlobal::CurrentGun, -1);
    EXPECT_GE(stored, 0);
    EXPECT_LE(stored, 5);
    int dropped = 0;
    engine.visitAll([&](SceneObject& o) {
        if (auto* g = o.getComponent<SelectGun>()) dropped = g->IDGun;
    });
    // Index and weapon number differ by two: stored 0 means weapon 2, and stored 5 means weapon 7.
    EXPECT_EQ(dropped, stored + 2) << "Gun[i] carries weapon i + 2";
}

TEST_F(MachineTest, CarrierFliesAlongAndBobs) {
    placeHero({-8, -20});
    SceneObject& carrier = spawn("Fly01", {0, 5});
    seconds(1);
    // Movement is applied per physics step, and 50 steps a second at 0.08 make 4 units.
    EXPECT_NEAR(carrier.transform().position().x, 0.08f * 50, 0.1f) << "0.08 a physics step";
    EXPECT_NEAR(carrier.transform().position().y, 5.35f, 0.4f) << "a bob of about a third";
}

TEST_F(MachineTest, AnAmbushTriggerReleasesTwoCarriersThatFlyInFromBehind) {
    placeHero({-20, 1});
    spawn("CheckpointFly01", {0, 2});
    frames(2);
    EXPECT_TRUE(live("Fly01").empty());
    // The hero jumps from −20 straight into the trigger at x = 0; the check before it shows that
    // nothing was released until then.
    moveHero({0, 1});
    frames(2);
    auto carriers = live("Fly01");
    ASSERT_EQ(carriers.size(), 2u);
    std::vector<Vec2> start;
    for (SceneObject* o : carriers) start.push_back(o->transform().position().xy());
    EXPECT_NEAR(start[0].x, -8, 0.2f);
    EXPECT_NEAR(start[1].x, -8, 0.2f);
    // The order in which the two are found is not fixed, so the distance is taken without its
    // sign: from 2 above to 4 below is 6.
    EXPECT_NEAR(std::abs(start[0].y - start[1].y), 6, 0.1f) << "2 above and 4 below the trigger";
    // At 4 units a second the carriers come from −8 to about −4, past the −5 asked for.
    seconds(1);
    for (SceneObject* o : live("Fly01"))
        EXPECT_GT(o->transform().position().x, -5) << "toward the hero";
    hit(*carriers[0]);
    frames(1);
    EXPECT_EQ(pickups(), 1);
    EXPECT_EQ(MissionManager::NumKillEnemy, 0) << "a carrier counts no kill";
    // With the second already flown this passes 10.5 s, beyond a carrier's life of 10 s.
    seconds(9.5);
    EXPECT_TRUE(live("Fly01").empty()) << "the other is gone after 10 s";
}

// --- rockets and missiles ----------------------------------------------------------------------

TEST_F(MachineTest, RocketHomesOnTheHeroAndExplodesOnReachingIt) {
    placeHero({-6, 0});
    SceneObject& o = spawn("RocketEnemy", {0, 2});
    Ref<SceneObject> ref(&o);
    frames(1);
    // Sent off after its first frame, so the rocket has started before it is given a direction.
    o.getComponent<RocketEnemy>()->setDirection(true);
    float fastest = 0;
    for (int i = 0; i < 60 * 4 && !gone(ref); ++i) {
        frames(1);
        // The frame just run may have destroyed the rocket, so it is asked about again before its
        // body is read.
        if (!gone(ref))
            fastest = std::max(fastest, o.getComponent<RigidBody>()->velocity().length());
    }
    EXPECT_TRUE(gone(ref)) << "it reached the hero";
    EXPECT_EQ(heroDeaths, 1);
    EXPECT_LE(fastest, 5 + 1e-3) << "never faster than 5";
}

// Each case names a cause, a moment when the rocket must still fly and one when it must be gone.
// The zone stands in the way in each of them, so an explosion on it would show as an early end.
TEST_F(MachineTest, RocketExplodesOnGroundHitOrAfterItsLifeButFliesThroughSightZones) {
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> setUp;
        double aliveAt, goneAt;
    };
    const Case cases[] = {
        {"ground ahead",
         [&](SceneObject&) {
             block({4, 0}, {0.5f, 14});
         },
         0.5, 1.5},
        {"a hit", [&](SceneObject& r) { hit(r); }, 0, 0.05},
        {"its life", [&](SceneObject&) {}, 4.8, 5.1},
    };
    for (const Case& k : cases) {
        // The hero far ahead and below: the rocket heads +x and homes slowly downward, through a
        // sight zone first.
        placeHero({40, -30});
        // A trigger on the "Trigger" layer, 0.5 wide and 14 high just in front of the rocket, so
        // it cannot be flown round.
        SceneObject& zone = engine.createObject("Sight");
        zone.setLayer(layerIndex("Trigger"));
        zone.transform().setPosition({0.8f, 0, 0});
        auto& box = zone.addComponent<BoxCollider>();
        box.setSize({0.5f, 14});
        box.setTrigger(true);
        SceneObject& r = spawn("RocketEnemy", {0, 0});
        Ref<SceneObject> ref(&r);
        frames(1);
        r.getComponent<RocketEnemy>()->setDirection(true);
        // The cause is added after the launch: the wall goes up ahead of a flying rocket, and the
        // hit lands on one already under way.
        k.setUp(r);
        // For the direct hit the moment is 0, since by now the rocket has already been struck and
        // need not be flying.
        if (k.aliveAt > 0) {
            seconds(k.aliveAt);
            EXPECT_FALSE(gone(ref)) << k.what << ": still flying at " << k.aliveAt << " s";
        }
        // Waits just for the remainder. For the life case 4.8 s have passed, so 0.3 s more lead to
        // 5.1 s.
        seconds(k.goneAt - k.aliveAt);
        EXPECT_TRUE(gone(ref)) << k.what;
        EXPECT_EQ(heroDeaths, 0) << k.what;
        clearLevel();
    }
}

TEST_F(MachineTest, EnergyBallHomesWithoutTurning) {
    placeHero({-6, 0});
    SceneObject& o = spawn("EnergyBullet", {0, 2});
    Ref<SceneObject> ref(&o);
    frames(1);
    o.getComponent<EnergyBullet>()->setDirection(false);
    for (int i = 0; i < 60 * 4 && !gone(ref); ++i) {
        frames(1);
        if (!gone(ref)) {
            // Looked at in each frame of the flight: the ball bends its course toward the hero by
            // velocity alone and its own rotation stays at zero.
            EXPECT_EQ(o.transform().rotationZ(), 0);
        }
    }
    EXPECT_TRUE(gone(ref));
    EXPECT_EQ(heroDeaths, 1);
}

TEST_F(MachineTest, HomingMissileChoosesTheEnemyOfTheSegmentNearestTheHeroAndSteersToIt) {
    placeHero({-10, 0});
    // The three enemies separate the possible rules. From the hero at (−10, 0) they are about
    // 13.3, 8.9 and 1.4 away. The first is nearest the missile, the last is nearest the hero but
    // in another segment, so just the second satisfies both conditions.
    SceneObject& nearMissile = block({3, 3}, {1, 1}, "Enemy");
    SceneObject& nearHero = block({-6, 8}, {1, 1}, "Enemy");
    SceneObject& otherSegment = block({-9, 1}, {1, 1}, "Enemy");
    auto& generator = engine.createObject("LevelGenerator").addComponent<LevelGenerator>();
    generator.EnemyList1 = {Ref<SceneObject>(&otherSegment)};
    // An empty reference stands between the two, as an enemy already destroyed leaves one. The
    // search has to step over it.
    generator.EnemyList2 = {Ref<SceneObject>(&nearMissile), Ref<SceneObject>(),
                            Ref<SceneObject>(&nearHero)};
    GameController game;  // the segment the camera is in
    // Segments count from 0, so index 1 selects EnemyList2.
    game.IndexActiveTrue = 1;
    GameController::Instance = &game;

    SceneObject& m = spawn("HomingMissile", {0, 0});
    auto& missile = *m.getComponent<HomingMissile>();
    frames(1);
    // The target was chosen in the first frame, so the controller is no longer needed. Instance
    // points at a local object and must not outlive it.
    GameController::Instance = nullptr;
    ASSERT_EQ(missile.target.get(), &nearHero.transform()) << "nearest the hero, not the missile";
    float start = Vec2::distance(m.transform().position().xy(), {-6, 8});
    seconds(1);
    float now = Vec2::distance(m.transform().position().xy(), {-6, 8});
    // Closing in by more than 4 units in a second rules out a missile that merely drifts along its
    // first heading.
    EXPECT_LT(now, start - 4) << "it closed in";
    Vec2 heading = m.transform().right();
    Vec2 to = (Vec2{-6, 8} - m.transform().position().xy()).normalized();
    // The product of the two unit vectors is the cosine of the angle between them; above 0.95
    // means less than about 18 degrees off.
    EXPECT_GT(heading.x * to.x + heading.y * to.y, 0.95f) << "facing its target";
}

TEST_F(MachineTest, HomingMissileWithoutATargetListFliesStraightAndExpires) {
    placeHero({-10, 0});
    // Asked before the generator exists. Null means there is no list at all, while a list without
    // enemies comes back as an empty one, and the two are checked apart.
    ASSERT_EQ(HomingMissile::SegmentEnemies(0), nullptr) << "no generator";
    engine.createObject("LevelGenerator").addComponent<LevelGenerator>();
    frames(1);
    EXPECT_TRUE(HomingMissile::SegmentEnemies(3)->empty()) << "an empty segment";
    EXPECT_EQ(HomingMissile::SegmentEnemies(8), nullptr) << "past the lists";
    GameController game;
    // An index past the lists, so the missile finds no list even though a generator is present.
    game.IndexActiveTrue = 8;
    GameController::Instance = &game;
    SceneObject& m = spawn("HomingMissile", {0, 0});
    frames(1);
    GameController::Instance = nullptr;
    Ref<SceneObject> ref(&m);
    auto& missile = *m.getComponent<HomingMissile>();
    seconds(1);
    EXPECT_FALSE(missile.target);
    // It keeps its first heading along +x, so after one second it has gone exactly its speed in
    // units and has not moved in y.
    EXPECT_NEAR(m.transform().position().x, missile.speed, 0.15f);
    EXPECT_NEAR(m.transform().position().y, 0, 1e-4);
    // One second has gone by already, so waiting the full lifetime again ends well past it.
    seconds(missile.autoDestroyAfter);
    EXPECT_TRUE(gone(ref)) << "it expired";
}

}  // namespace gunline::testing
