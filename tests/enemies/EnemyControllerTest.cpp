// The walking troop: patrol, turning, the gap jump, melee against touch.

#include "enemies/EnemyController.h"
#include "enemies/EnemyFixture.h"
#include "enemies/MelleEnemy.h"

namespace gunline::testing {

using WalkingTroop = EnemyTest;

TEST_F(WalkingTroop, PatrolsAndTurnsAtAWall) {
    floor(-20, 20);
    block({-4.5f, 1}, {1, 2});  // wall face at x = −4
    SceneObject& troop = spawn("Ground02", {0, 0.7f});
    auto& c = *troop.getComponent<EnemyController>();
    frames(2);
    // True goes with a negative x velocity: in this class moveRight set means walking toward −x,
    // as the next check shows. The tests below depend on that reading.
    EXPECT_TRUE(c.moveRight);
    EXPECT_NEAR(troop.getComponent<RigidBody>()->velocity().x, -c.NormalSpeed, 1e-4);
    seconds(2.5);
    EXPECT_FALSE(c.moveRight) << "turned at the wall";
    EXPECT_GT(troop.transform().position().x, -4);
    EXPECT_LT(troop.transform().localScale().x, 0) << "faces +x";
}

TEST_F(WalkingTroop, TurnsAtANarrowSlotAndJumpsAWideGap) {
    struct Case {
        float gap;
        bool jumps;
    };
    // The troop starts at x = 2 and walks toward −x, so it meets the edge at x = 0. The left floor
    // then begins 0.6 or 3 units further on.
    for (Case k : {Case{0.6f, false}, Case{3, true}}) {
        SceneObject& right = floor(0, 20);
        SceneObject& left = floor(-20, -k.gap);
        SceneObject& troop = spawn("Ground02", {2, 0.7f});
        auto& c = *troop.getComponent<EnemyController>();
        auto& body = *troop.getComponent<RigidBody>();
        float bestUp = 0;
        bool turned = false;
        // The jump's upward speed and the turn may both be over by the end, so 90 frames (1.5 s)
        // are sampled one by one and the peak and the turn are remembered.
        for (int i = 0; i < 90; ++i) {
            frames(1);
            bestUp = std::max(bestUp, body.velocity().y);
            turned = turned || !c.moveRight;
        }
        if (k.jumps) {
            EXPECT_NEAR(bestUp, 6, 0.2) << "gap jump (±3·Speed, 6)";
            EXPECT_LT(troop.transform().position().x, -k.gap) << "landed across";
        } else {
            EXPECT_TRUE(turned) << "turned at the slot";
            EXPECT_LT(bestUp, 1);
        }
        // Both floors go too, since the next case lays its own with another gap.
        engine.destroy(troop);
        engine.destroy(right);
        engine.destroy(left);
        frames(1);
    }
}

TEST_F(WalkingTroop, InTheAirItKeepsItsVelocity) {
    // With no floor laid and the troop at y = 20, it stays airborne throughout the test.
    SceneObject& troop = spawn("Ground02", {0, 20});
    frames(2);
    auto& body = *troop.getComponent<RigidBody>();
    body.setVelocity({1.5f, 0});
    frames(10);
    EXPECT_NEAR(body.velocity().x, 1.5f, 1e-3);
    EXPECT_TRUE(troop.getComponent<EnemyController>()->moveRight) << "no turn in the air";
}

TEST_F(WalkingTroop, ATouchTroopKillsTheHeroOnlyOnLayerPlayer) {
    floor(-20, 20);
    placeHero({-6, 1}, "NoDie");
    spawn("Ground02", {0, 0.7f});
    seconds(2.5);
    EXPECT_EQ(heroDeaths, 0) << "invulnerable";
    // The second scene lies 20 units beyond the end of the first floor, so the first troop cannot
    // walk into it. From here the fixture's hero is the new one, on layer "Player".
    floor(-60, -40);
    placeHero({-50, 1});
    SceneObject& troop2 = spawn("Ground02", {-46, 0.7f});
    (void)troop2;
    seconds(2);
    EXPECT_EQ(heroDeaths, 1);
}

TEST_F(WalkingTroop, AMeleeTroopStrikesAfterItsWindUpAndTheHeroCanStepAway) {
    floor(-20, 20);
    SceneObject& troop = spawn("Ground01", {0, 0.7f});
    auto& c = *troop.getComponent<EnemyController>();
    frames(2);
    // The hero appears within reach after the troop has had its first frames, so the attack is
    // seen to start from patrol.
    placeHero({-0.8f, 1});
    frames(3);
    EXPECT_EQ(c.EnemytAction, EnemyController::AIAction::Attack);
    EXPECT_EQ(troop.getComponent<RigidBody>()->constraints(), RigidBody::FreezeAll);
    // With the 3 frames above this is 0.30 s after the hero appeared, and the next wait makes it
    // 0.45 s. The blow must land between the two.
    seconds(0.25);
    EXPECT_EQ(heroDeaths, 0) << "still winding up";
    seconds(0.15);
    EXPECT_EQ(heroDeaths, 1) << "struck inside its box";

    seconds(1);
    EXPECT_EQ(c.EnemytAction, EnemyController::AIAction::Move) << "back to patrol";
    // Hero and troop are both moved so that the second attack starts from the same 0.8 distance as
    // the first, wherever the patrol had got to.
    moveHero({-30, 1});
    frames(3);
    troop.transform().setPosition({0, 0.7f, 0});
    frames(1);
    moveHero({-0.8f, 1});
    frames(3);
    ASSERT_EQ(c.EnemytAction, EnemyController::AIAction::Attack);
    // Leaving after the attack has begun must save the hero: who is inside the box counts when the
    // blow lands, not when the wind-up starts.
    moveHero({-6, 1});
    seconds(0.5);
    EXPECT_EQ(heroDeaths, 1) << "stepped out of reach during the wind-up";
}

TEST_F(WalkingTroop, SetDirectionToPlayerFacesTheHero) {
    SceneObject& troop = spawn("Ground01", {0, 5});
    auto& c = *troop.getComponent<EnemyController>();
    placeHero({4, 0});
    c.setDirectionToPlayer();
    // The hero is on the +x side, which this flag expresses as false.
    EXPECT_FALSE(c.moveRight);
    moveHero({-4, 0});
    c.setDirectionToPlayer();
    EXPECT_TRUE(c.moveRight);
}

}  // namespace gunline::testing
