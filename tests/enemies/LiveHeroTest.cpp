// The enemies with the live hero in place of the stand-in: what they do to it and what its
// weapon does to them.

#include "enemies/BulletEnemy.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyFixture.h"
#include "enemies/TrishotBullet.h"
#include "platform/core/Component.h"
#include "player/BulletController.h"
#include "player/PlayerController.h"

namespace gunline::testing {

class LiveHero : public EnemyTest {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The base class has just registered the fixture as the Hero. It has to leave, or enemies
        // would go on reporting to its counters instead of to the PlayerController.
        Hero::TakeOut(engine.activeScene(), *this);
    }
    /// The hero at `at` with its muzzle 0.5 ahead, made by name so that its own file builds it.
    PlayerController& makeHero(Vec2 at) {
        // Reuses the base hero's tag, layer, body and collider. The next line lifts the freeze on
        // its position, which placeHero had set, so that this hero can move.
        SceneObject& o = placeHero(at);
        o.getComponent<RigidBody>()->setConstraints(RigidBody::FreezeRotation);
        auto& made = o.addComponent(ComponentRegistry::instance().create("PlayerController"));
        // A cast to a reference throws when the registry made another type, so a wrong name cannot
        // go unnoticed.
        auto& controller = dynamic_cast<PlayerController&>(made);
        // As a child of the hero the muzzle moves with it and is mirrored when the hero's x scale
        // turns negative.
        SceneObject& muzzle = engine.createObject("FirePoint", &o);
        muzzle.transform().setLocalPosition({0.5f, 0, 0});
        controller.firePoint = &muzzle.transform();
        return controller;
    }
};

TEST_F(LiveHero, AnEnemyBulletCostsTheHeroALifeAndThenItIsShielded) {
    floor(-10, 10);
    PlayerController& player = makeHero({0, 1});
    // The controller gets a frame to start before its lives are read.
    frames(1);
    int lives = player.CurrentLife;
    // The bullets come one after the other from opposite sides. Each has 3 units to go at 10 units
    // a second and 0.4 s to do it, so the second arrives when the hero is already down.
    for (float from : {-3.0f, 3.0f}) {
        SceneObject& b = spawn("BulletEnemy", {from, 1});
        b.getComponent<BulletEnemy>()->setVel(from < 0 ? 10.0f : -10.0f, 0);
        seconds(0.4);
    }
    EXPECT_EQ(player.CurrentLife, lives - 1) << "the second bullet finds the hero dead";
    EXPECT_TRUE(player.IsDie);
    EXPECT_EQ(liveCount("BulletEnemy"), 0) << "both bullets are spent";
}

TEST_F(LiveHero, ItsWeaponDamageKillsATroopAndTheKillIsOnItsTally) {
    floor(-10, 10);
    PlayerController& player = makeHero({-8, 1});
    frames(1);
    player.PlayerDame = 40;
    SceneObject& troop = spawn("Ground01", {0, 1});
    Ref<SceneObject> ref(&troop);
    // The troop needs its first frame to set its health. After that two hits of 40 take its 80 to
    // 0.
    frames(1);
    hit(troop, 2);
    EXPECT_EQ(troop.getComponent<EnemyController>()->CurrentHealthEnemy, 0) << "80 − 2 × 40";
    EXPECT_EQ(player.numEnemyKill, 1);
    // Looked up before the wait, because the number is gone again about a second after the hit.
    SceneObject* number = engine.find("DameTxt");
    ASSERT_NE(number, nullptr);
    seconds(2);
    EXPECT_TRUE(gone(ref));
}

// A troop's touch zone is larger than its body: it must neither stop the hero's bullets short
// of the body nor count as a second enemy.
TEST_F(LiveHero, BulletsReachAWalkingTroopsBodyAndEachTroopCountsOnce) {
    floor(-10, 10);
    PlayerController& player = makeHero({-6, 1});
    frames(1);
    player.PlayerDame = 10;
    for (const char* kind : {"Ground01", "Ground02", "Ground05", "Ground06", "Ground07", "Ground08",
                             "Ground09", "Ground10"}) {
        SceneObject& troop = spawn(kind, {20, 1});
        int tagged = 0;
        // Returning true makes the visit go on into the children, so the touch zone is checked as
        // well as the body. Tagged "Enemy", that zone would make the troop count as two.
        troop.visit([&](SceneObject& o) {
            tagged += o.compareTag("Enemy");
            return true;
        });
        EXPECT_EQ(tagged, 1) << kind;
        engine.destroy(troop);
    }
    frames(1);
    SceneObject& troop = spawn("Ground01", {0, 1});
    auto* enemy = troop.getComponent<EnemyController>();
    frames(1);
    // Read after the first frame, when the health has been set. The shot must then take exactly
    // one PlayerDame of 10 from it.
    const int full = enemy->CurrentHealthEnemy;
    spawn("BulletMachine", {-5.5f, 1.5f});
    seconds(0.3);
    EXPECT_EQ(enemy->CurrentHealthEnemy, full - 10)
        << "the shot ends on the body, not the touch zone";
}

TEST_F(LiveHero, AFanLeavesFromItsMuzzleTheWayItFaces) {
    floor(-10, 10);
    PlayerController& player = makeHero({0, 1});
    frames(1);
    // An x scale of −3 turns the hero round and carries the muzzle from 0.5 to 0.5 × −3 = −1.5.
    player.transform().setLocalScale({-3, 3, 1});
    // Tells the shots that the hero faces −x; the fixture's TearDown clears it again.
    DataGameGlobal::IsRedirectBullet = true;
    // Spawned at the origin on purpose: shots found near x = −1.5 can then have come only from the
    // muzzle.
    spawn("TrishotBulletEmitter", {0, 0});
    frames(1);
    std::vector<SceneObject*> shots = live("HeroShot");
    ASSERT_EQ(shots.size(), 3u);
    for (SceneObject* s : shots) {
        EXPECT_NEAR(s->transform().position().x, -1.5f, 0.3) << "the mirrored muzzle";
        EXPECT_LT(s->getComponent<RigidBody>()->velocity().x, 0);
    }
}

}  // namespace gunline::testing
