// The four sniper kinds on a small floor: when and which way they fire, what their shots and
// grenades do, what a hit and a death leave behind.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "enemies/EnemyFixture.h"
#include "enemies/Sniper01.h"
#include "enemies/Sniper02.h"
#include "enemies/Sniper03.h"
#include "enemies/Sniper04.h"
#include "objects/Shield.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "play/SkeletonAnimController.h"
#include "player/PlayerController.h"

#include "menus/MissionManager.h"

namespace gunline::testing {

/// Counts what runs into the stand-in hero by tag.
class TouchProbe : public Behaviour {
    GUNLINE_COMPONENT(TouchProbe)
  public:
    int shotsTaken = 0;
    void OnCollisionEnter(const Collision& c) override {
        if (c.object && c.object->compareTag("BulletEnemy")) ++shotsTaken;
    }
};

/// Writes where its object was when it went.
class EndProbe : public Behaviour {
    GUNLINE_COMPONENT(EndProbe)
  public:
    // Points at a variable of the test's own, because the probe is destroyed with its object. That
    // variable has to live until the object has gone.
    Vec3* at = nullptr;
    void OnDestroy() override {
        if (at) *at = transform().position();
    }
};

// The enemies report shots, hits and deaths to the trace, and the tests read them back from its
// file to check times, names and values.
class SniperTest : public EnemyTest {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The process id keeps test processes running side by side from writing to the same file.
        tracePath_ = std::filesystem::temp_directory_path() /
                     ("snipers-" + std::to_string(::getpid()) + ".jsonl");
        Trace::open(tracePath_.string());
        // A fixed seed makes each test's random draws repeatable, which the test of the rifleman's
        // two drops depends on.
        gameRandom().reseed(7);
    }
    void TearDown() override {
        Trace::close();
        std::filesystem::remove(tracePath_);
        EnemyTest::TearDown();
    }

    /// The trace events named `ev` written so far.
    std::vector<nlohmann::json> events(const std::string& ev) {
        // The trace is buffered: close it to read what it holds, then start a fresh file.
        Trace::close();
        std::ifstream in(tracePath_);
        // What is read moves into seen_ and stays there for the whole test, so the result counts
        // from SetUp, not from the previous call. Tests that loop over several cases have to
        // subtract an earlier count, filter by name or look at the last event.
        for (std::string line; std::getline(in, line);)
            seen_.push_back(nlohmann::json::parse(line));
        Trace::open(tracePath_.string());
        std::vector<nlohmann::json> found;
        for (const auto& j : seen_)
            if (j.value("ev", "") == ev) found.push_back(j);
        return found;
    }
    /// Times (game s) at which `skeleton` started the animation `name`.
    std::vector<double>& starts(SceneObject& o, const std::string& name) {
        // References into a std::map survive later insertions, so the list can be handed out and
        // still be filled by the listener. It is keyed by animation name alone: two objects
        // watched for the same name write to one list.
        auto& list = starts_[name];
        o.getComponent<SkeletonAnimation>()->state().onStart.add([&list, name](TrackEntry& e) {
            if (e.name() == name) list.push_back(gameClock().time());
        });
        return list;
    }
    float scaleX(SceneObject& o) { return o.transform().localScale().x; }

  private:
    std::vector<nlohmann::json> seen_;
    std::filesystem::path tracePath_;
    std::map<std::string, std::vector<double>> starts_;
};

// --- the gunman ------------------------------------------------------------------------------

TEST_F(SniperTest, GunmanShootsOnTheEventEveryFireRateOnlyWhileTheHeroIsInSight) {
    floor(-30, 30);
    placeHero({-15, 1});
    SceneObject& s = spawn("Sniper01", {0, 1});
    auto& attacks = starts(s, "attack");
    seconds(4);
    EXPECT_TRUE(attacks.empty()) << "15 units off, outside both zones";
    EXPECT_TRUE(events("enemy_shot").empty());

    moveHero({-6, 1});
    // Three attacks 2 s apart, with 0.3 s for the last shot to leave, take 4.3 s. That leaves the
    // first attack up to 1.2 s to start, and a fourth cannot fit into 5.5 s.
    seconds(5.5);
    auto shots = events("enemy_shot");
    ASSERT_EQ(attacks.size(), 3u) << "one attack every 2 s";
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_LE(attacks[0], 4 + 2 + 0.05) << "the first within FireRate of stepping in";
    for (size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i]["name"], "Sniper01");
        EXPECT_NEAR(shots[i]["t"].get<double>() - attacks[i], 0.3, 0.03)
            << "the shot leaves on the animation's \"shoot\" event, not at its start";
        if (i > 0) {
            EXPECT_NEAR(attacks[i] - attacks[i - 1], 2, 0.03);
        }
    }

    moveHero({-15, 1});
    seconds(4);
    EXPECT_EQ(attacks.size(), 3u) << "out of sight again";
}

TEST_F(SniperTest, GunmanFacesTheHeroOnBothSidesAndItsShotSlidesTenUnitsThatWay) {
    struct Case {
        float heroX;
        float scale;
        float travel;
    };
    for (Case k : {Case{-4, 1, -10}, Case{4, -1, 10}}) {
        floor(-30, 30);
        placeHero({k.heroX, 5});  // above the sight band: the shot flies clear
        SceneObject& s = spawn("Sniper01", {0, 1});
        frames(1);
        EXPECT_EQ(scaleX(s), k.scale) << k.heroX;
        auto& g = *s.getComponent<Sniper01>();
        // BulletRange carries the direction in its sign: with the hero on the left the scale is 1
        // and the range -10, on the right the sprite is mirrored and the range is 10.
        EXPECT_EQ(g.BulletRange, k.travel);
        g.isAttack = true;
        g.SniperShoot();
        seconds(0.32);
        SceneObject* shot = engine.find("BulletSniper");
        ASSERT_NE(shot, nullptr) << k.heroX;
        Ref<SceneObject> ref(shot);
        float x0 = shot->transform().position().x;
        seconds(0.6);
        // BulletSpeed serves here as the seconds the whole slide takes, so 0.6 s covers 0.6 /
        // BulletSpeed of the ten units. x0 is taken in flight, which keeps the muzzle's offset out
        // of the sum.
        EXPECT_NEAR(shot->transform().position().x - x0, k.travel * 0.6f / g.BulletSpeed, 0.2f);
        seconds(0.7);
        EXPECT_TRUE(gone(ref)) << "destroyed where its slide ends";
        engine.visitAll([&](SceneObject& o) { engine.destroy(o); });
        frames(1);
    }
}

TEST_F(SniperTest, GunmanShotRunsIntoTheHero) {
    floor(-30, 30);
    placeHero({-5, 1.2f});
    auto& probe = hero->addComponent<TouchProbe>();
    spawn("Sniper01", {0, 1});
    seconds(3);
    EXPECT_EQ(events("enemy_shot").size(), 1u);
    EXPECT_EQ(probe.shotsTaken, 1) << "a solid shot tagged for the hero's contact handler";
}

TEST_F(SniperTest, GunmanDiesOnceWithFiveCoinsAndStillFlashesAfterwards) {
    floor(-30, 30);
    placeHero({-20, 1});
    SceneObject& s = spawn("Sniper01", {0, 1});
    Ref<SceneObject> ref(&s);
    // Brings NumAllEnemy to 1, which the kill below takes back to 0.
    MissionManager::CountEnemies({ref});  // as the stage intro counts it
    frames(1);
    auto& g = *s.getComponent<Sniper01>();
    // Health goes 100, 40, -20: the first hit leaves it alive and the second kills. The two hits
    // after that still reach the trace, which makes four "hit" events, but they add no coins, no
    // kill and no second death.
    heroDamage = 60;
    hit(s);
    EXPECT_EQ(g.CurrentHealthEnemy, 40);
    EXPECT_FALSE(g.isDie);
    hit(s, 3);  // the first of these kills; the rest land on a dead gunman
    EXPECT_TRUE(g.isDie);
    EXPECT_EQ(g.indexDie, 1);
    EXPECT_EQ(liveCount("Coin 1"), 5);
    EXPECT_EQ(liveCount("Copper") + liveCount("Silver"), 0);
    EXPECT_EQ(heroKills, 1);
    EXPECT_EQ(MissionManager::NumAllEnemy, 0);
    EXPECT_EQ(MissionManager::NumKillEnemy, 1);
    EXPECT_FALSE(s.getComponent<BoxCollider>()->enabled());
    EXPECT_EQ(events("enemy_died").size(), 1u);
    EXPECT_EQ(events("hit").size(), 4u);
    seconds(0.3);
    hit(s);
    EXPECT_EQ(s.getComponent<SkeletonAnimation>()->color(), Color::red())
        << "a dead gunman flashes";
    seconds(0.5);
    EXPECT_TRUE(gone(ref)) << "gone when \"dead\" completes";
    EXPECT_EQ(liveCount("explosion1"), 1) << "its effect stays behind";
    seconds(1.1);
    EXPECT_EQ(liveCount("explosion1"), 0);
}

TEST_F(SniperTest, ShieldedGunmanRaisesItsShieldAfterEachShot) {
    floor(-30, 30);
    placeHero({-6, 5});  // above the sight band: only the shot the test asks for
    // The level build's "Sniper" placeholder, and the template a level places by its class.
    for (const char* kind : {"Sniper", "Sniper02"}) {
        SCOPED_TRACE(kind);
        SceneObject& s = spawn(kind, {0, 1});
        auto& g = *s.getComponent<Sniper02>();
        ASSERT_TRUE(g.shield);
        ASSERT_NE(g.shield->getComponent<Shield>(), nullptr) << "the shield stops the hero's fire";
        frames(1);
        EXPECT_FALSE(g.shield->activeSelf());
        // Counted from this call, the shot has left by 0.5 s, the shield is up at 0.9 s and down
        // again by 2.2 s. The order is attack, shield, idle, and the shield moves when an
        // animation completes, not on a time of its own.
        g.SniperShoot();
        seconds(0.5);
        auto shots = events("enemy_shot");
        EXPECT_EQ(std::count_if(shots.begin(), shots.end(),
                                [&](const nlohmann::json& e) { return e["name"] == kind; }),
                  1)
            << "the shot still leaves on \"shoot\"";
        EXPECT_FALSE(g.shield->activeSelf()) << "down while it aims";
        seconds(0.4);
        EXPECT_TRUE(g.shield->activeSelf()) << "up once \"attack\" completes";
        seconds(1.3);
        EXPECT_FALSE(g.shield->activeSelf()) << "down again when \"shield\" completes";
        EXPECT_EQ(s.getComponent<SkeletonAnimation>()->state().current(0)->name(), "idle");
        engine.destroy(s);
        frames(1);
    }
}

TEST_F(SniperTest, DifficultyScalesEveryKindButTheRifleman) {
    struct Case {
        const char* name;
        int base;
        std::function<int(SceneObject&)> health;
    };
    auto gunman = [](SceneObject& o) { return o.getComponent<Sniper01>()->CurrentHealthEnemy; };
    Case cases[] = {
        {"Sniper01", 100, gunman},
        {"Sniper", 150, gunman},
        {"Sniper02", 150, gunman},
        {"Sniper03", 200,
         [](SceneObject& o) { return o.getComponent<Sniper03>()->CurrentHealthEnemy; }},
        {"Sniper04", 300,
         [](SceneObject& o) { return o.getComponent<Sniper04>()->CurrentHealthEnemy; }},
    };
    for (int difficulty : {0, 1, 2}) {
        // Has to be in place before the enemy starts, since its health is read just one frame
        // after the spawn.
        DataGameGlobal::DifficultLevel = difficulty;
        for (const Case& k : cases) {
            SceneObject& o = spawn(k.name, {0, 50});
            frames(1);
            // Each level doubles the base: on 2 the shift gives 4, so Sniper03 starts with 800,
            // while Sniper04 stays at 300.
            int multiplier = std::string(k.name) == "Sniper04" ? 1 : (1 << difficulty);
            EXPECT_EQ(k.health(o), k.base * multiplier) << k.name << " on " << difficulty;
            engine.destroy(o);
        }
    }
}

// --- the grenadier -----------------------------------------------------------------------------

TEST_F(SniperTest, GrenadierStandsOnTheFloorKeepsItsRotationAndFacesTheHero) {
    floor(-30, 30);
    placeHero({-20, 1});
    SceneObject& s = spawn("Sniper03", {2, 3});
    s.transform().setLocalEulerAngles({0, 0, 12});
    // One frame takes it from y = 3 to 0.75, so it is set down on the floor rather than falling to
    // it. The rotation given after the spawn has to survive that.
    frames(1);
    EXPECT_NEAR(s.transform().position().x, 2, 1e-4);
    EXPECT_NEAR(s.transform().position().y, 0.75f, 1e-3) << "its circle rests on the floor";
    moveHero({-5, 1});
    frames(1);
    EXPECT_EQ(scaleX(s), 1);
    moveHero({9, 1});
    frames(1);
    EXPECT_EQ(scaleX(s), -1);
    seconds(4);
    EXPECT_NEAR(s.transform().rotationZ(), 12, 1e-4) << "a placed grenadier keeps its rotation";
}

TEST_F(SniperTest, GrenadierCountsItsThreeSecondsOnlyWhileTheHeroIsInRange) {
    floor(-30, 30);
    placeHero({-5, 1});
    SceneObject& s = spawn("Sniper03", {0, 1});
    // Which of the two animations plays depends on a random draw, so only their sum can be relied
    // on.
    auto& near = starts(s, "attack");
    auto& far = starts(s, "attack2");
    auto attacks = [&] { return near.size() + far.size(); };
    seconds(2);
    moveHero({-15, 1});  // Range 10
    seconds(5);
    EXPECT_EQ(attacks(), 0u) << "2 s counted, then paused";
    moveHero({-5, 1});
    // The time counted in range reaches 2.9 s here, 3.1 s after the next wait and 9.6 s after the
    // last one. That puts attacks at about 3, 6 and 9 s, with time for the third to throw.
    seconds(0.9);
    EXPECT_EQ(attacks(), 0u);
    seconds(0.2);
    EXPECT_EQ(attacks(), 1u) << "the count resumed where it paused";
    seconds(6.5);
    EXPECT_EQ(attacks(), 3u);
    EXPECT_EQ(events("enemy_shot").size(), 3u) << "each attack throws once, on \"shoot\"";
}

TEST_F(SniperTest, GrenadierThrowsNearAboveFiftyAndFarOtherwise) {
    floor(-30, 30);
    placeHero({-15, 1});  // out of range: only the attacks the test starts
    SceneObject& s = spawn("Sniper03", {0, 1});
    auto& g = *s.getComponent<Sniper03>();
    frames(1);
    struct Case {
        int draw;
        bool far;
        int ahead;
    };
    for (Case k :
         {Case{51, false, -4}, Case{99, false, -4}, Case{50, true, -7}, Case{0, true, -7}}) {
        // The draw is passed in, so chance plays no part. The rows sit on both sides of the limit:
        // 51 throws 4 units ahead, 50 already throws 7.
        g.SniperShoot(k.draw);
        EXPECT_EQ(g.isAttack2, k.far) << k.draw;
        seconds(1.2);
        auto shots = events("enemy_shot");
        ASSERT_FALSE(shots.empty());
        // For the grenadier dx is how far ahead the grenade is to land, and the last event belongs
        // to the throw just made.
        EXPECT_EQ(shots.back()["dx"].get<float>(), k.ahead) << k.draw;
        seconds(1.5);
    }
}

TEST_F(SniperTest, GrenadeLandsOnTheFloorAheadOrAtZeroAndBlastsWithinThree) {
    struct Case {
        int ahead;
        float heroX;
        Vec2 landing;
        int deaths;
    };
    // A floor at y = 2 from x = -13 to x = 3; the grenadier stands on it at x = 0.
    for (Case k :
         {Case{-4, 2.5f, {-4, 2}, 0}, Case{-4, -5.5f, {-4, 2}, 1}, Case{6, -20, {6, 0}, 0}}) {
        heroDeaths = 0;
        block({-5, 1.5f}, {16, 1});
        // In the first two rows the grenade lands at (-4, 2). A hero at x = 2.5 is more than 6
        // units away and lives; at -5.5 and 1.5 higher he is about 2.1 away, inside the radius of
        // 3. In the third row it aims for x = 6, past the floor's edge at 3, and ends at y = 0.
        placeHero({k.heroX, 3.5f});
        SceneObject& s = spawn("Sniper03", {0, 3});
        frames(1);
        s.getComponent<Sniper03>()->createBullet(k.ahead);
        SceneObject* grenade = engine.find("GrenadeSniper03");
        ASSERT_NE(grenade, nullptr);
        Ref<SceneObject> ref(grenade);
        auto& probe = grenade->addComponent<EndProbe>();
        Vec3 end;
        probe.at = &end;
        seconds(1.3);
        EXPECT_TRUE(gone(ref));
        EXPECT_NEAR(end.x, k.landing.x, 1e-3) << k.ahead;
        EXPECT_NEAR(end.y, k.landing.y, 1e-3) << k.ahead;
        EXPECT_EQ(heroDeaths, k.deaths) << "hero at " << k.heroX;
        engine.visitAll([&](SceneObject& o) { engine.destroy(o); });
        frames(1);
    }
}

TEST_F(SniperTest, GrenadeBlastsAtOnceOnTheHeroInFlight) {
    floor(-30, 30);
    placeHero({-1.5f, 4});  // across the rising arc
    SceneObject& s = spawn("Sniper03", {0, 1});
    frames(1);
    // Aimed at x = -7, 5.5 units beyond the hero and so outside the blast radius of 3. A landing
    // there would spare him, so the death has to come from the touch in flight.
    s.getComponent<Sniper03>()->createBullet(-7);
    Ref<SceneObject> grenade(engine.find("GrenadeSniper03"));
    ASSERT_TRUE(grenade);
    seconds(0.8);
    EXPECT_TRUE(gone(grenade)) << "it never lands";
    EXPECT_EQ(heroDeaths, 1);
}

TEST_F(SniperTest, GrenadierDropsNoCoinsAndCountsOneKill) {
    floor(-30, 30);
    placeHero({-20, 1});
    SceneObject& s = spawn("Sniper03", {0, 1});
    Ref<SceneObject> ref(&s);
    frames(1);
    // Health goes 200, 50, -100. A third hit that still counted would leave -250.
    heroDamage = 150;
    hit(s, 3);
    EXPECT_TRUE(s.getComponent<Sniper03>()->isDie);
    EXPECT_EQ(s.getComponent<Sniper03>()->CurrentHealthEnemy, -100) << "hits after death ignored";
    EXPECT_EQ(liveCount("explosion1"), 1) << "its effect comes with the fall";
    EXPECT_EQ(heroKills, 1);
    seconds(1);
    EXPECT_TRUE(gone(ref));
    EXPECT_EQ(liveCount("Coin 1") + liveCount("Silver") + liveCount("Copper"), 0);
}

// --- the rifleman ------------------------------------------------------------------------------

TEST_F(SniperTest, RiflemanShootsAtItsRateWithinRangeTowardTheHero) {
    struct Case {
        float heroX;
        float scale;
        float vx;
    };
    for (Case k : {Case{-7, 1, -6}, Case{7, -1, 6}}) {
        floor(-30, 30);
        placeHero({k.heroX * 1.5f, 1});  // 10.5 units off; range 8
        SceneObject& s = spawn("Sniper04", {0, 1});
        auto& shots = starts(s, "shoot");
        // Events from the earlier pass are still in the result, so this pass counts from here.
        size_t before = events("enemy_shot").size();
        seconds(3);
        EXPECT_TRUE(shots.empty()) << k.heroX;
        moveHero({k.heroX, 1});
        seconds(4.3);
        EXPECT_EQ(shots.size(), 3u) << "at once, then every 2 s";
        EXPECT_EQ(scaleX(s), k.scale);
        auto fired = events("enemy_shot");
        ASSERT_EQ(fired.size() - before, 3u) << "each on its \"shoot\" event";
        EXPECT_EQ(fired.back()["name"], "Sniper04");
        // For the rifleman dx is the shot's horizontal speed, signed toward the hero, not a
        // distance as for the grenadier.
        EXPECT_EQ(fired.back()["dx"].get<float>(), k.vx) << "BulletSpeed toward the hero";
        // The next pass gets the same list, as it asks for the same animation name, and expects it
        // empty.
        shots.clear();
        engine.visitAll([&](SceneObject& o) { engine.destroy(o); });
        frames(1);
    }
}

TEST_F(SniperTest, RiflemanBurstsIntoThreeCoinsOrThreeSilverAndCountsNoKill) {
    floor(-30, 30);
    placeHero({-20, 1});
    // A total that these riflemen are not counted in, so a death that lowered it would show.
    MissionManager::NumAllEnemy = 4;
    std::set<int> kinds;
    // Each round gives one drop. Twelve rounds with the fixture's seed are enough for both to turn
    // up; code that draws more or fewer random numbers would change the sequence.
    for (int i = 0; i < 12; ++i) {
        SceneObject& s = spawn("Sniper04", {0, 1});
        frames(1);
        heroDamage = 300;
        // The first hit takes all 300 health; the second lands on a dead rifleman and must not add
        // another burst.
        hit(s, 2);
        seconds(0.8);
        int coins = liveCount("Coin 1"), silver = liveCount("Silver");
        EXPECT_EQ(liveCount("Copper"), 0);
        EXPECT_TRUE((coins == 3 && silver == 0) || (coins == 0 && silver == 3))
            << coins << " coins, " << silver << " silver";
        kinds.insert(silver > 0);
        engine.visitAll([&](SceneObject& o) {
            if (o.name() == "Coin 1" || o.name() == "Silver") engine.destroy(o);
        });
        frames(1);
    }
    EXPECT_EQ(kinds.size(), 2u) << "both drops turn up";
    EXPECT_EQ(heroKills, 0);
    EXPECT_EQ(MissionManager::NumAllEnemy, 4);
    EXPECT_EQ(MissionManager::NumKillEnemy, 0);
}

TEST_F(SniperTest, RiflemanKilledWhileTheHeroIsDeadStaysWithoutItsBurst) {
    floor(-30, 30);
    placeHero({-20, 1});
    SceneObject& s = spawn("Sniper04", {0, 1});
    Ref<SceneObject> ref(&s);
    frames(1);
    // Set before the fatal hit, because the burst and the removal depend on it. The rifleman is
    // marked dead, yet it stays in the scene and drops nothing.
    heroDead = true;
    heroDamage = 300;
    hit(s);
    seconds(2);
    EXPECT_FALSE(gone(ref));
    EXPECT_TRUE(s.getComponent<Sniper04>()->isDie);
    EXPECT_EQ(liveCount("Coin 1") + liveCount("Silver"), 0);
}

}  // namespace gunline::testing
