// The rules every enemy shares: difficulty health, the exact kill at 0, the hit flash, the
// floating number and the kill count.

#include "data/GameSettings.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyFixture.h"
#include "enemies/MelleEnemy.h"
#include "platform/render/TextMesh.h"
#include "platform/store/Prefs.h"

namespace gunline::testing {

TEST(EnemyDifficulty, HealthIsScaledOnceByTheDifficultyTable) {
    struct Case {
        int level, multiplier;
    };
    // Levels outside 0 to 2 fall back to a multiplier of 1, as 3 and −1 show.
    for (Case c : {Case{0, 1}, Case{1, 2}, Case{2, 4}, Case{3, 1}, Case{-1, 1}}) {
        EXPECT_EQ(EnemyRules::DifficultyMultiplier(c.level), c.multiplier) << c.level;
        DataGameGlobal::DifficultLevel = c.level;
        EXPECT_EQ(EnemyRules::CheckLevelHealthEnemy(80), 80 * c.multiplier) << c.level;
    }
    // This test runs without the fixture, so nothing else puts the static difficulty back.
    DataGameGlobal::DifficultLevel = 0;
}

using EnemyRulesTest = EnemyTest;

TEST_F(EnemyRulesTest, AWalkingTroopOf80DiesAtExactlyItsScaledHealth) {
    floor(-10, 10);
    // Troops spawned below were never counted into the mission total, so neither their arrival nor
    // their death may change it.
    const int alive = MissionManager::NumAllEnemy;
    for (int level : {0, 1, 2}) {
        // Set before the spawn and its first frames, in which the troop works out its health.
        DataGameGlobal::DifficultLevel = level;
        SceneObject& troop = spawn("Ground01", {0, 1});
        Ref<SceneObject> ref(&troop);
        frames(2);
        auto& c = *troop.getComponent<EnemyController>();
        int needed = 80 * EnemyRules::DifficultyMultiplier(level);
        EXPECT_EQ(c.MaxHealthEnemy, needed);
        // On level 1 health is 80 × 2 = 160, so 15 hits of 10 leave 10 and the sixteenth brings it
        // to exactly 0. Health above 0 is alive, and 0 is already dead.
        hit(troop, needed / heroDamage - 1);
        EXPECT_EQ(c.CurrentHealthEnemy, heroDamage);
        EXPECT_FALSE(c.isDie) << "alive one hit short";
        hit(troop);
        EXPECT_EQ(c.CurrentHealthEnemy, 0);
        EXPECT_TRUE(c.isDie) << "0 kills";
        EXPECT_EQ(c.EnemytAction, EnemyController::AIAction::Die);
        seconds(1);
        EXPECT_TRUE(gone(ref)) << "destroyed when its death animation ends";
    }
    EXPECT_EQ(heroKills, 3);
    EXPECT_EQ(MissionManager::NumKillEnemy, 3);
    EXPECT_EQ(MissionManager::NumAllEnemy, alive) << "troops made after the count leave it";
}

TEST_F(EnemyRulesTest, HitsAfterDeathShowTheNumberAndFlashButCountNoSecondKill) {
    floor(-10, 10);
    heroDamage = 100;
    SceneObject& troop = spawn("Ground01", {0, 1});
    frames(2);
    hit(troop);
    hit(troop);
    frames(1);
    EXPECT_EQ(heroKills, 1);
    // The first hit takes 80 to −20. Had the second also been subtracted, this would be −120.
    EXPECT_EQ(troop.getComponent<EnemyController>()->CurrentHealthEnemy, -20);
    EXPECT_EQ(liveCount("DameTxt"), 2);
}

TEST_F(EnemyRulesTest, TheHitFlashIsRedForTwoTenthsOfASecond) {
    floor(-10, 10);
    SceneObject& troop = spawn("Ground02", {0, 1});
    frames(2);
    auto* skin = troop.getComponent<SkeletonAnimation>();
    hit(troop);
    EXPECT_EQ(skin->color(), Color::red());
    // The colour is sampled on either side of the limit: 11 frames are still inside 0.2 s, 13 are
    // past it.
    frames(11);  // 0.183 s
    EXPECT_EQ(skin->color(), Color::red());
    frames(2);  // 0.217 s
    EXPECT_EQ(skin->color(), Color::white());
}

TEST_F(EnemyRulesTest, NoHitFlashWhenThePlayerTurnedFlashesOff) {
    // The switch lives in the stored preferences, which this fixture does not reset. That is why
    // the key is deleted at the end of the test.
    GameSettings::SetSwitch(GameSettings::KeyFlashes, false);
    floor(-10, 10);
    SceneObject& troop = spawn("Ground02", {0, 1});
    frames(2);
    hit(troop);
    EXPECT_EQ(troop.getComponent<SkeletonAnimation>()->color(), Color::white());
    EXPECT_EQ(liveCount("DameTxt"), 1) << "the hit itself counts";
    Prefs::current().deleteKey(GameSettings::KeyFlashes);
}

TEST_F(EnemyRulesTest, TheDamageNumberShowsTheHeroDamageRisesAndGoesAfterItsFade) {
    heroDamage = 37;
    // A bare object with just this component is enough: the number is asked for directly, with no
    // hit, health or skin involved.
    SceneObject& troop = engine.createObject("Target");
    troop.addComponent<MelleEnemy>();
    frames(1);
    troop.getComponent<MelleEnemy>()->addEffectTextDamage({2, 3});
    SceneObject* number = nullptr;
    engine.visitAll([&](SceneObject& o) {
        if (o.name() == "DameTxt") number = &o;
    });
    ASSERT_NE(number, nullptr);
    // Position and colour are read through the pointer while the number lives; its end can be
    // asked about only through the Ref.
    Ref<SceneObject> ref(number);
    auto* mesh = number->getComponent<TextMesh>();
    EXPECT_EQ(mesh->text, "37");
    EXPECT_EQ(mesh->orderInLayer, EnemyRules::kNumberSortingOrder);
    Vec3 start = number->transform().position();
    // The number may appear up to 0.2 away from the given point on each axis, so its rise is
    // measured from where it really started.
    EXPECT_NEAR(start.x, 2, 0.2 + 1e-4);
    EXPECT_NEAR(start.y, 3, 0.2 + 1e-4);
    seconds(0.5);
    EXPECT_NEAR(mesh->color.a, 1, 1e-3) << "the fade waits half a second";
    // Half a unit in half a second, a rise of 1 unit a second.
    EXPECT_NEAR(number->transform().position().y, start.y + 0.5f, 0.05);
    // Together 1.05 s: half a second at full opacity, then a fade that must finish in the
    // remaining 0.55 s.
    seconds(0.55);
    EXPECT_TRUE(gone(ref));
}

}  // namespace gunline::testing
