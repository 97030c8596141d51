// The scheme every boss follows, on a probe boss of this file's own: hidden until its arena
// wakes it, phases by remaining health, the weighted choice, the contact kill, and the one
// death that drops coins, clears the screen and ends the level 5 s later.

#include <map>

#include "BossFixture.h"
#include "bosses/BossRules.h"
#include "bosses/MiniBossController.h"
#include "platform/anim/SkeletonData.h"
#include "platform/physics/Collision.h"
#include "play/SkeletonAnimController.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

constexpr const char* kProbeSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {"default": {"body": {"body": {"type": "rect", "width": 2, "height": 3}}}},
  "events": {"hit": {}},
  "animations": {
    "idle": {"duration": 0.5},
    "swipe": {"duration": 0.8, "events": [{"time": 0.4, "name": "hit"}]},
    "slam": {"duration": 1.0},
    "die": {"duration": 1.0}
  }
})";

/// A two-phase chooser boss built from the scheme's helpers alone.
class ProbeBoss : public Behaviour {
    GUNLINE_COMPONENT(ProbeBoss)
  public:
    enum class AIAction { None, Idle, Swipe, Slam };

    int index = 1;
    AIAction MiniBossAction = AIAction::None;
    Ref<MiniBossController> health;
    Ref<SkeletonAnimController> skeleton;
    TemplateName coin{"Coin 1"}, silver{"Silver"};
    int randomIndex = -1;
    BossLife life;

    std::vector<int> phases;        ///< phase of each step run
    std::vector<AIAction> actions;  ///< action of each step run
    int deaths = 0;
    double droppedAt = -1;

    void Start() override { startRoutine(BossRules::deActiveObj(object(), 0.5f, life)); }
    void OnMessage(const Message& m) override {
        if (m.is("activeBoss")) {
            BossRules::Wake(life);
            choosePhaseLoop();
        } else if (m.is("playerDamage")) {
            playerDamage();
        }
    }
    void OnCollisionEnter(const Collision& c) override { BossRules::ContactKill(c, true); }

    void choosePhaseLoop() {
        switch (BossRules::BandOf(health->RemainingHP())) {
            case BossRules::Band::Phase2:
                step(2, 60);
                break;
            case BossRules::Band::Phase3:
                step(3, 20);
                break;
            case BossRules::Band::Dead:
                break;
        }
    }
    void step(int phase, int a) {
        phases.push_back(phase);
        index = index % 2 + 1;
        MiniBossAction = BossRules::Choose(a, -1, AIAction::Swipe, AIAction::Idle, AIAction::Slam);
        actions.push_back(MiniBossAction);
        const char* anim = MiniBossAction == AIAction::Swipe ? "swipe" : "slam";
        skeleton->PlayAnimBoss(anim, false, false, 0,
                               AnimCallback([this](TrackEntry&) { choosePhaseLoop(); }));
    }
    void playerDamage() {
        if (BossRules::TakeHit(*this, *health, nullptr) != BossRules::Hit::Killed) return;
        BossRules::TellHeroBossDone();
        index = 1;
        ++deaths;
        BossRules::PlayDeath(skeleton.get(), [this] { DestroyGameobject(); });
    }
    void DestroyGameobject() {
        if (life.finished) return;
        life.finished = true;
        droppedAt = engine().clock().time();
        randomIndex =
            BossRules::DropCoins(transform(), kTypeName, coin, silver, BossRules::DropForce::B);
        BossRules::destroyAllEnemyInScreen();
        BossRules::CountBossKill(object());
        BossRules::HideSkeleton(skeleton.get(), object());
        startRoutine(BossRules::delayAndLoadScene(object(), BossRules::kFinishDelay));
    }
};
GUNLINE_REGISTER_COMPONENT(ProbeBoss);

/// Counts the damage messages it gets, and the hero's damage at each.
class DamageProbe : public Behaviour {
    GUNLINE_COMPONENT(DamageProbe)
  public:
    std::vector<int> seen;
    void OnMessage(const Message& m) override {
        if (m.is("playerDamage")) seen.push_back(Hero::Damage());
    }
};
GUNLINE_REGISTER_COMPONENT(DamageProbe);

class BossScheme : public BossTest {
  protected:
    /// The probe boss at `at` with `maxHealth`, its skeleton on a child object.
    ProbeBoss& makeBoss(Vec2 at, int maxHealth = 1000, bool active = true) {
        SceneObject& root = engine.createObject("ProbeBoss");
        root.setTag("Enemy");
        root.setLayer(layerIndex("Miniboss"));
        root.transform().setPosition({at.x, at.y, 0});
        root.addComponent<RigidBody>().setBodyType(BodyType::Kinematic);
        root.addComponent<BoxCollider>().setSize({2, 3});
        auto& health = root.addComponent<MiniBossController>();
        health.MaxHealthEnemy = maxHealth;
        SceneObject& art = engine.createObject("Skeleton", &root);
        auto& anim = art.addComponent<SkeletonAnimation>();
        anim.setSkeletonData(SkeletonData::parse(kProbeSkeleton, "probe"));
        auto& controller = art.addComponent<SkeletonAnimController>();
        controller.animator = &anim;
        auto& boss = root.addComponent<ProbeBoss>();
        boss.health = &health;
        boss.skeleton = &controller;
        if (!active) root.setActive(false);
        return boss;
    }
    /// What the arena entry does: switch the boss on and tell it to start.
    void wake(ProbeBoss& boss) {
        boss.object().setActive(true);
        boss.object().sendMessage("activeBoss");
    }
};

TEST_F(BossScheme, WaitsHiddenUntilItsArenaWakesIt) {
    ProbeBoss& early = makeBoss({0, 0});
    seconds(0.4);
    EXPECT_TRUE(early.object().activeSelf());
    seconds(0.2);
    EXPECT_FALSE(early.object().activeSelf()) << "hidden 0.5 s after its first frame";
    EXPECT_TRUE(early.phases.empty());
    wake(early);
    seconds(1);
    EXPECT_TRUE(early.object().activeSelf());
    EXPECT_FALSE(early.phases.empty());

    // A boss the level switched off before it ever ran is woken before its first frame: its
    // own hiding must not undo the arena's wake-up.
    ProbeBoss& late = makeBoss({10, 0}, 1000, false);
    wake(late);
    seconds(1);
    EXPECT_TRUE(late.object().activeSelf());
}

TEST_F(BossScheme, HealthScalesWithTheDifficultyOnce) {
    for (auto [difficulty, expected] : {std::pair{0, 1000}, {1, 2000}, {2, 4000}}) {
        DataGameGlobal::DifficultLevel = difficulty;
        ProbeBoss& boss = makeBoss({0, 0}, 1000);
        frames(2);
        EXPECT_EQ(boss.health->MaxHealthEnemy, expected) << "difficulty " << difficulty;
        EXPECT_EQ(boss.health->CurrentHealthEnemy, expected);
        boss.health->StartHealth();  // a second start changes nothing
        EXPECT_EQ(boss.health->MaxHealthEnemy, expected);
        engine.destroy(boss.object());
        frames(1);
    }
}

TEST_F(BossScheme, TheBandFollowsTheRemainingHealth) {
    using B = BossRules::Band;
    const std::pair<float, B> cases[] = {{100, B::Phase2},  {30, B::Phase2}, {29.99f, B::Phase3},
                                         {0.1f, B::Phase3}, {0, B::Dead},    {-4, B::Dead}};
    for (auto [hp, band] : cases) EXPECT_EQ(BossRules::BandOf(hp), band) << hp << " %";

    // Health only falls: a 1000 boss hit down to 300 still fights Phase 2, at 290 Phase 3.
    ProbeBoss& boss = makeBoss({0, 0});
    frames(1);
    wake(boss);
    boss.health->CurrentHealthEnemy = 300;
    seconds(1.2);
    ASSERT_FALSE(boss.phases.empty());
    EXPECT_EQ(boss.phases.back(), 2);
    boss.health->CurrentHealthEnemy = 290;
    seconds(1.2);
    EXPECT_EQ(boss.phases.back(), 3);
}

TEST(BossRules, TheChooserRunsTheBandsLoopAndMarksEachNewBandOnce) {
    struct Case {
        float hp;
        int ran;     ///< the loop that ran (0: none)
        int traced;  ///< the band marked as traced afterwards
    };
    // Health only falls in a fight, and the death ends the choosing.
    const Case fight[] = {{100, 2, 2}, {30, 2, 2}, {29.9f, 3, 3}, {5, 3, 3}, {0, 0, 3}};
    int traced = 0;
    for (const Case& c : fight) {
        int ran = 0;
        BossRules::ChoosePhase(
            c.hp, "Probe", traced, [&] { ran = 2; }, [&] { ran = 3; });
        EXPECT_EQ(ran, c.ran) << c.hp << " %";
        EXPECT_EQ(traced, c.traced) << c.hp << " %";
    }
}

TEST_F(BossScheme, TheThreeWayChoiceKeepsItsWeights) {
    gameRandom().reseed(11);
    const int draws = 20000;
    struct Case {
        int a, b;
        double first, middle;  // expected shares; the rest is the third action
    };
    for (Case c : {Case{100, -1, 1.0, 0.0}, Case{70, -1, 0.71, 0.0}, Case{40, 70, 0.41, 0.30},
                   Case{-1, -1, 0.0, 0.0}}) {
        std::map<int, int> seen;
        for (int i = 0; i < draws; ++i) ++seen[BossRules::Draw(c.a, c.b)];
        EXPECT_NEAR(seen[0] / double(draws), c.first, 0.015) << "a " << c.a << ", b " << c.b;
        EXPECT_NEAR(seen[1] / double(draws), c.middle, 0.015) << "a " << c.a << ", b " << c.b;
        if (c.b < 0) {
            EXPECT_EQ(seen[1], 0) << "b = -1 never takes the middle action";
        }
    }
}

TEST_F(BossScheme, ContactKillsTheHeroOnlyOutsideNoDie) {
    for (auto [layer, onlyOnPlayer, dies] :
         {std::tuple{"Player", true, true}, {"NoDie", true, false}, {"Player", false, true}}) {
        heroDeaths = 0;
        SceneObject& h = placeHero({0, 0}, layer);
        Collision c;
        c.object = &h;
        BossRules::ContactKill(c, onlyOnPlayer);
        EXPECT_EQ(heroDeaths, dies ? 1 : 0) << layer;
        engine.destroy(h);
        frames(1);
    }
    // Something else touching the boss is no hero.
    heroDeaths = 0;
    SceneObject& crate = block({0, 0}, {1, 1}, "Box");
    Collision c;
    c.object = &crate;
    BossRules::ContactKill(c, false);
    EXPECT_EQ(heroDeaths, 0);
}

TEST_F(BossScheme, OneDeathDropsOneKindClearsTheScreenAndEndsTheLevelFiveSecondsLater) {
    placeHero({-8, 10});  // held above the drops, so that none is picked up
    floor(-20, 20);
    ProbeBoss& boss = makeBoss({4, 1.5f}, 100);
    frames(1);
    wake(boss);
    SceneObject& troop = engine.createObject("Troop");
    troop.setTag("Enemy");
    auto& probe = troop.addComponent<DamageProbe>();
    frames(2);

    boss.health->CurrentHealthEnemy = 5;
    heroDamage = 45;
    hit(boss.object(), 3);  // 5 → −40, then two hits on a dying boss
    EXPECT_EQ(boss.health->CurrentHealthEnemy, -40);
    EXPECT_EQ(boss.deaths, 1);
    EXPECT_TRUE(atkBossDone);
    EXPECT_EQ(gunsStopped, 1);

    seconds(1.05);  // "die" completes
    const int coins = liveCount("Coin 1"), silvers = liveCount("Silver");
    EXPECT_EQ(coins + silvers, BossRules::kDropCount);
    EXPECT_TRUE(coins == 0 || silvers == 0) << "all drops of one death are of one kind";
    EXPECT_EQ(boss.randomIndex, coins ? 0 : 1);
    ASSERT_EQ(probe.seen.size(), 1u) << "the screen clear reached the troop";
    EXPECT_EQ(probe.seen[0], BossRules::kClearDamage);
    EXPECT_EQ(heroDamage, 45) << "the hero's damage is back after the clear";
    EXPECT_FALSE(boss.skeleton->object().activeSelf()) << "the skeleton is hidden";
    EXPECT_TRUE(boss.object().activeSelf()) << "the boss itself runs on to end the level";
    EXPECT_EQ(MissionManager::NumKillEnemy, 1);

    hit(boss.object());
    Ref<SceneObject> root = &boss.object();
    const double dropped = boss.droppedAt;
    seconds(dropped + 4.9 - engine.clock().time());
    EXPECT_TRUE(doneAt.empty());
    seconds(0.2);
    ASSERT_EQ(doneAt.size(), 1u);
    EXPECT_NEAR(doneAt[0] - dropped, 5.0, 1.0 / 60 + 1e-6);
    EXPECT_TRUE(gone(root));
    seconds(6);
    EXPECT_EQ(doneAt.size(), 1u) << "one level completion";
}

}  // namespace
