// The level build on a small fixture map: placeholders replaced in table order, the level
// aligned with the screen, the background chosen, and the activity window.

#include "play/GameController.h"

#include <gtest/gtest.h>

#include "data/DataGameGlobal.h"
#include "platform/anim/TweenSystem.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "play/PlayFixture.h"
#include "play/SmoothPoint.h"
#include "player/SelectGun.h"

using namespace gunline;

namespace {

// A camera, a controller with three small maps and a row of named templates are ready before each
// test. The test picks the map through IDLevel and starts the build itself with CheckLevel.
class GameLevelBuild : public gunline::testing::PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        engine.addSystem(tweens);
        SceneObject& cam = engine.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 5, -10});
        cam.addComponent<Camera>().orthographicSize = 5;
        gc = &engine.createObject("GameController").addComponent<GameController>();
        // IDLevel counts from 1, so 1 builds subst, 2 builds noanchor and 3 builds classes.
        gc->ListLevel = {{"subst"}, {"noanchor"}, {"classes"}};
        gc->rock.name = "rock";
        gc->sniper.name = "sniper";
        gc->unmove.name = "unmove";
        gc->sniper03.name = "sniper03";
        gc->weak.name = "weak";
        gc->box.name = "box";
        gc->ground04.name = "ground04";  // no such template: its placeholders stay
        DataGameGlobal::IsUserSelectLevel = true;
        DataGameGlobal::IDLevel = 1;
    }
    void TearDown() override {
        // The engine was handed a reference to a member of this class, and C++ destroys such
        // members before those of the base class. The system is therefore taken out before the
        // base fixture tears down.
        engine.removeSystem(tweens);
        PlayFixture::TearDown();
    }
    // Groups are addressed by their order in the built level, so CheckLevel must have succeeded
    // before this is called.
    SceneObject* group(int i) { return &gc->CurrentLevel->transform().child(i)->object(); }
    // A replaced placeholder stays among the children until the end of the frame, so objects
    // waiting to be destroyed are left out.
    std::vector<std::string> names(int i) {
        std::vector<std::string> out;
        for (auto& c : group(i)->children())
            if (!c->destroyPending()) out.push_back(c->name());
        return out;
    }
    // Pixel x 0 on the near plane, taken back into the world, gives the left edge for whatever
    // screen size the camera has.
    float leftEdge() {
        Camera* cam = Camera::main();
        return cam->screenToWorldPoint({0, 0, cam->nearClipPlane}).x;
    }

    TweenSystem tweens;
    GameController* gc = nullptr;
};

TEST_F(GameLevelBuild, PlaceholdersBecomeTheirTemplatesInTableOrder) {
    ASSERT_TRUE(gc->CheckLevel());
    frames(1);  // replaced placeholders go at the end of the frame
    // Objects that stay as placed come first. The clones follow in the order of the table rows,
    // rock, sniper, unmove, sniper03, weak, and not in the order of the names.
    EXPECT_EQ(names(0), (std::vector<std::string>{"Sniper02", "Sniper 5", "Ground04", "Rock(Clone)",
                                                  "Sniper(Clone)", "Unmove(Clone)",
                                                  "Sniper03(Clone)", "Weak(Clone)"}));
    EXPECT_EQ(names(1), (std::vector<std::string>{"NextLevel", "Rock(Clone)", "Box(Clone)"}))
        << "\"Box Rock\" is caught by the rock row before the box row; no nextLevel template";

    // A clone stands where its placeholder stood, turned only where the table says so.
    SceneObject* rock = group(0)->findChild("Rock(Clone)");
    SceneObject* sniper02 = group(0)->findChild("Sniper02");
    // The level is shifted as a whole to fit the screen, so the distance between two of its
    // objects is compared: the shift cancels out and 1 unit remains.
    EXPECT_NEAR(sniper02->transform().position().x - rock->transform().position().x, 1.0f, 1e-4f);
    SceneObject* sniper03 = group(0)->findChild("Sniper03(Clone)");
    // The sniper03 row turns its clone a quarter to the right, while the rock row leaves the
    // rotation at 0.
    EXPECT_NEAR(sniper03->transform().rotationZ(), -90.0f, 1e-3f);
    EXPECT_EQ(group(0)->findChild("Rock(Clone)")->transform().rotationZ(), 0.0f);
}

TEST_F(GameLevelBuild, MapObjectsAreBuiltFromTheTemplateTheirClassNames) {
    SceneObject& marker = engine.createObject("Spawn");
    // The marker has to be known before the build, because CheckLevel is what moves it.
    gc->spawn = &marker;
    DataGameGlobal::IDLevel = 3;
    ASSERT_TRUE(gc->CheckLevel());
    frames(1);
    EXPECT_EQ(names(0), (std::vector<std::string>{"Flag", "Gate", "Gun4", "Rock(Clone)"}))
        << "a placeholder row wins over the class; a class without a template stays as placed";

    SceneObject* gate = group(0)->findChild("Gate");
    ASSERT_TRUE(gate->getComponent<BoxCollider>());
    // The template's own box would hide a lost map size, so this zone is compared with the 2 by 4
    // drawn in the map. The gun below is the opposite case and must keep 0.9 by 0.6.
    EXPECT_EQ(gate->getComponent<BoxCollider>()->size(), (Vec2{2, 4}))
        << "a zone takes the size drawn";
    EXPECT_TRUE(gate->getComponent<BoxCollider>()->isTrigger());

    SceneObject* gun = group(0)->findChild("Gun4");
    EXPECT_EQ(gun->getComponent<SelectGun>()->IDGun, 4) << "a custom property sets the field";
    EXPECT_EQ(gun->getComponent<BoxCollider>()->size(), (Vec2{0.9f, 0.6f}))
        << "art keeps its own size";

    // The spawn marker stands on the map's spawn point, moved with the level's alignment.
    SceneObject* point = group(1)->findChild("SpawnPoint");
    // Both positions are read in the world after the build, so a marker placed before the level
    // was shifted would be off by offSetX.
    EXPECT_NEAR(marker.transform().position().x, point->transform().position().x, 1e-4f);
    EXPECT_NEAR(marker.transform().position().y, point->transform().position().y, 1e-4f);
}

TEST_F(GameLevelBuild, Lock0SitsJustRightOfTheScreenEdgeAndOneObjectKeepsItsPlace) {
    ASSERT_TRUE(gc->CheckLevel());
    SceneObject* level = gc->CurrentLevel.get();
    EXPECT_TRUE(level->activeSelf()) << "the gun choice switches it back on";
    Vec3 lock0 = level->findChild("Anchors/Lock0")->transform().position();
    // The whole level is moved until Lock0 stands 0.8 right of the left edge; offSetX holds the
    // distance of that move.
    EXPECT_NEAR(lock0.x, leftEdge() + 0.8f, 1e-4f);
    EXPECT_NEAR(level->transform().position().x, gc->offSetX, 1e-5f);
    // Backdrop, the third group's first child, is where the map put it: centre (1, 9).
    Vec3 backdrop = level->findChild("Anchors/Backdrop")->transform().position();
    // Its group moved by offSetX with the rest of the level, so a world x of 1 shows that the move
    // was taken back for this one object.
    EXPECT_NEAR(backdrop.x, 1.0f, 1e-4f);
    // The camera's far end comes from Lock (1) after the shift, in world units.
    EXPECT_NEAR(SmoothPoint::XLastObject,
                level->findChild("Anchors/Lock (1)")->transform().position().x, 1e-4f);
    EXPECT_TRUE(SmoothPoint::IsLockCamera);
    EXPECT_EQ(DataGameGlobal::IDBullet, 5);
    // The default of -1 would come back if the build had not stored a gun.
    EXPECT_EQ(prefs->getInt(DataGameGlobal::CurrentGun, -1), 4);
}

TEST_F(GameLevelBuild, AMapWithoutItsAnchorsIsOneErrorNamingTheFile) {
    DataGameGlobal::IDLevel = 2;
    // This switch is static and outlives the test. It is set back straight after the call, before
    // any check, so that a level error in a later test does not ask the engine to quit.
    GameController::QuitOnLevelError = true;
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(gc->CheckLevel());
    std::string err = ::testing::internal::GetCapturedStderr();
    GameController::QuitOnLevelError = false;
    EXPECT_NE(err.find("noanchor.tmx"), std::string::npos) << err;
    EXPECT_NE(err.find("Lock0"), std::string::npos) << err;
    // A failed build returns false and also asks for the end of the program, with an exit code
    // other than 0 so that a caller can tell it from a normal exit.
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_NE(engine.exitCode(), 0);
}

TEST_F(GameLevelBuild, TheActivityWindowSwitchesByDistanceButNeverWakesAWaitingBoss) {
    ASSERT_TRUE(gc->CheckLevel());
    frames(1);
    SceneObject& lo = engine.createObject("MaskMin");
    SceneObject& hi = engine.createObject("MaskMax");
    gc->posXMinMaskCamera = &lo.transform();
    gc->posXMaxMaskCamera = &hi.transform();
    SceneObject* near = group(0)->findChild("Sniper02");
    SceneObject* far = group(1)->findChild("NextLevel");
    SceneObject* boss = group(0)->findChild("Unmove(Clone)");
    SceneObject* weak = group(0)->findChild("Weak(Clone)");
    // The layer is what marks this clone as a boss; the window treats it differently from the
    // sniper beside it.
    boss->setLayer(layerIndex("Miniboss"));
    boss->setActive(false);
    weak->setActive(false);
    float x = near->transform().position().x;
    // The window reaches 3 units to either side of the near sniper, which leaves NextLevel in the
    // other group outside.
    lo.transform().setPosition({x - 3, 0, 0});
    hi.transform().setPosition({x + 3, 0, 0});

    // The argument is the wait in seconds before the first check. Two frames are still within it,
    // and the 0.2 seconds run afterwards are past it.
    gc->startRoutine(gc->CheckMaskEnemy(0.1f));
    frames(2);
    EXPECT_TRUE(near->activeSelf()) << "before the first wait nothing changes";
    EXPECT_TRUE(far->activeSelf());
    seconds(0.2);
    EXPECT_TRUE(near->activeSelf());
    EXPECT_FALSE(far->activeSelf());
    EXPECT_FALSE(boss->activeSelf()) << "inside, but waiting for its arena";
    EXPECT_FALSE(weak->activeSelf()) << "never switched";

    // A boss that is on follows the window like the others. Being off is what holds it back, since
    // the window cannot tell that a boss it finds off has been met already.
    boss->setActive(true);  // its arena woke it
    float farX = far->transform().position().x;
    lo.transform().setPosition({farX - 3, 0, 0});
    hi.transform().setPosition({farX + 3, 0, 0});
    // A single frame is enough after the move, because the wait of 0.1 seconds is not repeated
    // between checks.
    frames(1);
    EXPECT_FALSE(boss->activeSelf()) << "out of the window it goes off";
    EXPECT_FALSE(near->activeSelf());
    EXPECT_TRUE(far->activeSelf()) << "checked again every frame";
}

TEST_F(GameLevelBuild, BackgroundsBeforeTheChosenOneGoAndTheChosenOneWakes) {
    std::vector<SceneObject*> bgs;
    for (int i = 0; i < 3; ++i) {
        SceneObject& bg = engine.createObject("BG" + std::to_string(i));
        // All three start switched off, so the one found on afterwards was woken by the choice.
        bg.setActive(false);
        gc->BGStage.emplace_back(&bg);
        bgs.push_back(&bg);
    }
    // Level 6 chooses index 1. The background before it is destroyed, and the one after it is
    // neither destroyed nor woken.
    DataGameGlobal::IDLevel = 6;
    gc->CheckBGStage();
    EXPECT_EQ(gc->indexBGStage, 1);
    EXPECT_TRUE(bgs[0]->destroyPending());
    EXPECT_TRUE(bgs[1]->activeSelf());
    EXPECT_FALSE(bgs[2]->destroyPending());
    EXPECT_FALSE(bgs[2]->activeSelf());
    EXPECT_EQ(gc->getCurrentBGStageActive(), bgs[1]);
}

TEST_F(GameLevelBuild, StageTextsAndMissionTextsOfTheLevel) {
    DataGameGlobal::IDLevel = 16;
    gc->CheckLevelAndStage();
    // Level 16 is the first level of the second stage.
    EXPECT_EQ(DataGameGlobal::IDStage, 2);
    EXPECT_EQ(GameController::LevelOfStage, 1.0f);
}

}  // namespace
