// The level generator: segments of hand-built maps, colour images placed pixel by pixel, the
// colour table and the image checks.

#include "play/LevelGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/anim/TweenSystem.h"
#include "platform/assets/ImageData.h"
#include "platform/core/ContentFile.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "play/GameController.h"
#include "play/PlayFixture.h"
#include "play/SmoothPoint.h"
#include "play/TagsAndLayers.h"

using namespace gunline;

namespace {

// A reference whose object is gone shows up as "<gone>", so a failed comparison prints the gap
// instead of reading through a null reference.
std::vector<std::string> namesOf(const ObjectList& list) {
    std::vector<std::string> out;
    for (const auto& r : list) out.push_back(r ? r->name() : "<gone>");
    return out;
}

// Hand-built maps are tested with a generator and a controller in the same scene: the controller
// builds the map and the generator's lists are read afterwards.
class LevelSegments : public gunline::testing::PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        engine.addSystem(tweens);
        SceneObject& cam = engine.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 5, -10});
        cam.addComponent<Camera>().orthographicSize = 5;
        generator = &engine.createObject("LevelGenerator").addComponent<LevelGenerator>();
        gc = &engine.createObject("GameController").addComponent<GameController>();
        gc->ListLevel = {{"segments"}};
        gc->rock.name = "rock";
        gc->sniper.name = "sniper";
        gc->box.name = "box";
        DataGameGlobal::IsUserSelectLevel = true;
        DataGameGlobal::IDLevel = 1;
    }
    void TearDown() override {
        // The system is a member of this fixture and goes before the base class's members, so the
        // engine must let go of it first.
        engine.removeSystem(tweens);
        PlayFixture::TearDown();
    }

    TweenSystem tweens;
    LevelGenerator* generator = nullptr;
    GameController* gc = nullptr;
};

// The segment is x / 50 rounded down, plus 1: 149.5 gives 2 + 1 = 3. At 400 that would be 9, which
// is held at 8, and -3 is held at 1.
TEST(LevelSegment, FiftyUnitsASegmentClampedIntoOneToEight) {
    struct Case {
        float x;
        int segment;
    } cases[] = {{-3, 1},     {0, 1},      {49.9f, 1}, {50, 2},
                 {149.5f, 3}, {399.9f, 8}, {400, 8},   {1e9f, 8}};
    for (const Case& c : cases) EXPECT_EQ(LevelGenerator::SegmentOf(c.x), c.segment) << c.x;
}

TEST_F(LevelSegments, AHandBuiltMapListsItsObjectsBySegmentFromItsOwnX) {
    ASSERT_TRUE(gc->CheckLevel());
    EXPECT_NE(gc->offSetX, 0.0f) << "the alignment moved the level; segments go by level x";
    // Centres: snipers at 10.5, 49.5, 50.5, 399.5 and 420.5; the rock at 149.5; the box at
    // 55.5; the anchors at 0.5, 3.5 and 470.5. Replaced placeholders are not listed.
    EXPECT_EQ(namesOf(generator->List1),
              (std::vector<std::string>{"Sniper(Clone)", "Sniper(Clone)", "Backdrop", "Lock0"}));
    // The centres 50.5 and 55.5 both fall between 50 and 100. The rock at 149.5 is half a unit
    // short of the fourth segment and so belongs to the third.
    EXPECT_EQ(namesOf(generator->List2), (std::vector<std::string>{"Sniper(Clone)", "Box(Clone)"}));
    EXPECT_EQ(namesOf(generator->List3), (std::vector<std::string>{"Rock(Clone)"}));
    EXPECT_TRUE(generator->List4.empty());
    EXPECT_EQ(namesOf(generator->List8),
              (std::vector<std::string>{"Sniper(Clone)", "Sniper(Clone)", "Lock (1)"}))
        << "past 400 units still counts in the last segment";
    // Four segments hold something here: 1, 2, 3 and 8.
    EXPECT_EQ(LevelGenerator::IDList, 4);

    ASSERT_EQ(generator->EnemyList.size(), 8u);
    // Only the five snipers count as enemies: 10.5 and 49.5 in the first segment, 50.5 in the
    // second, 399.5 and 420.5 in the last. The rock, the box and the anchors appear in the segment
    // lists alone.
    const std::vector<size_t> enemies = {2, 1, 0, 0, 0, 0, 0, 2};
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(generator->EnemyList[s].size(), enemies[s]) << "segment " << s + 1;
    // Both lists refer to the same object, so switching it through one shows in the other.
    EXPECT_EQ(generator->EnemyList[0][0].get(), generator->List1[0].get());

    // The segment parents are the controller's TotalList; a non-empty segment's parent holds
    // its start, 50 units apart from the level's own origin.
    ASSERT_EQ(gc->TotalList.size(), 8u);
    // Segments are numbered from 1 while TotalList is indexed from 0.
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(gc->TotalList[s - 1].get(), &generator->SegmentParent(s)->object());
    Transform* second = generator->SegmentParent(2);
    ASSERT_EQ(second->childCount(), 1);
    // The second segment begins at level x 50; the level's shift is added because the position is
    // read in the world.
    EXPECT_NEAR(second->child(0)->position().x, gc->offSetX + 50, 1e-4f);
    EXPECT_EQ(generator->SegmentParent(4)->childCount(), 0) << "an empty segment has no start";

    // This works on the segment parents. A hand-built map's objects are listed by segment but are
    // not children of those parents, so switching a parent off does not reach them.
    gc->HiddenListWhenStartGame();
    EXPECT_TRUE(gc->TotalList[0]->activeSelf());
    EXPECT_FALSE(gc->TotalList[1]->activeSelf());
    EXPECT_TRUE(generator->List2[0]->activeSelf())
        << "a hand-built level's objects stay under their groups";
}

// --- colour images ---------------------------------------------------------------------------

constexpr Rgba8 kGround{74, 150, 56, 255}, kDecor{46, 110, 58, 255}, kFlag{0, 128, 255, 255};

struct Pixel {
    int x, y;
    Rgba8 colour;
};

// Pixels are stored row by row: in an image 12 wide, (10, 3) goes to index 3 * 12 + 10 = 46. Each
// x must be below w and each y below h, as the index is used as it is. Pixels that are not listed
// keep the default colour, which places nothing.
void writeImage(const std::string& path, int w, int h, const std::vector<Pixel>& pixels) {
    std::vector<Rgba8> all(static_cast<size_t>(w) * h);
    for (const Pixel& p : pixels) all[static_cast<size_t>(p.y) * w + p.x] = p.colour;
    ImageData(w, h, std::move(all)).save(path);
}

// Builds one row of the colour table in code, so that a test can do without a table file. A row
// may name several templates.
ColorToPrefab row(Rgba8 colour, std::vector<std::string> templates) {
    ColorToPrefab r;
    r.color = colour.color();
    for (auto& t : templates) r.prefab.emplace_back(std::move(t));
    return r;
}

/// An assets folder of its own: four small templates and the images each test writes.
class ColourImages : public gunline::testing::PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The folder carries the test's name, so tests do not share files, and it is emptied first
        // because images left from an earlier run would be placed too.
        root = ::testing::TempDir() + "/colour-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "/templates");
        std::filesystem::create_directories(root + "/level");
        for (const char* t : {"tile", "decor", "flag", "coin"})
            std::ofstream(root + "/templates/" + t + ".json") << R"({"name": ")" << t << "\"}";
        // The Enemy tag sets this template apart from the four plain ones.
        std::ofstream(root + "/templates/foe.json") << R"({"name": "foe", "tag": "Enemy"})";
        // The new root comes first, then the templates are cleared, so that names are looked up in
        // this folder and not answered with templates loaded by an earlier test.
        setAssetsRoot(root);
        Templates::clear();
        generator = &engine.createObject("LevelGenerator").addComponent<LevelGenerator>();
        // The folder has no colour table yet, so the rows are given by hand. They must be set
        // before generate is called.
        generator->colorMappings = {row(kGround, {"tile"}), row(kDecor, {"decor"}),
                                    row(kFlag, {"flag"})};
    }
    std::string level(const char* image) const { return root + "/level/" + image + ".png"; }
    // Loading also checks the images. When it refuses them nothing is placed, and the lists stay
    // empty.
    bool generate() {
        if (!generator->LoadLevelImages(root + "/level")) return false;
        generator->GenerateLevel();
        return true;
    }

    std::string root;
    LevelGenerator* generator = nullptr;
};

// An index past the end throws, so tests check the size of the list first.
Vec3 at(const ObjectList& list, size_t i = 0) {
    return list.at(i)->transform().position();
}

TEST_F(ColourImages, APixelLandsWhereTheDistancesPutIt) {
    for (const char* image : {"platform", "decor", "checkpoint"})
        writeImage(level(image), 12, 5,
                   {{10, 3,
                     std::string(image) == "platform" ? kGround
                     : std::string(image) == "decor"  ? kDecor
                                                      : kFlag}});
    ASSERT_TRUE(generate());
    ASSERT_EQ(generator->PlatformList.size(), 1u);
    // Column 10 less the horizontal distance of 8.44 gives 1.56. The same pixel in the decor image
    // lands half a unit further left and lower, and in the checkpoint image one unit higher than
    // the platform.
    EXPECT_NEAR(at(generator->PlatformList).x, 1.56f, 1e-4f);
    EXPECT_NEAR(at(generator->PlatformList).y, -1.5f, 1e-4f);
    ASSERT_EQ(generator->BackgroundList.size(), 1u);
    EXPECT_NEAR(at(generator->BackgroundList).x, 1.06f, 1e-4f);
    EXPECT_NEAR(at(generator->BackgroundList).y, -2.0f, 1e-4f);
    ASSERT_EQ(generator->ListCheckpoint.size(), 1u);
    EXPECT_NEAR(at(generator->ListCheckpoint).x, 1.56f, 1e-4f);
    EXPECT_NEAR(at(generator->ListCheckpoint).y, -0.5f, 1e-4f);
    EXPECT_EQ(generator->PlatformList[0]->transform().parent(), generator->SegmentParent(1));
    // Checkpoints have a parent of their own instead of a segment, so they are not switched off
    // together with a segment.
    EXPECT_EQ(generator->ListCheckpoint[0]->transform().parent(), generator->Checkpoints.get());
    EXPECT_EQ(generator->PlatformList[0]->name(), "tile(Clone)");
}

TEST_F(ColourImages, AColourListedTwicePlacesTheTemplatesOfBothRows) {
    generator->colorMappings.push_back(row(kGround, {"foe", "coin"}));
    writeImage(level("enemy"), 60, 2, {{55, 1, kGround}});
    ASSERT_TRUE(generate());
    // Column 55 belongs to the second segment although its object stands at about 46.56 in the
    // world: segments are chosen by pixel column, before the distance is taken off.
    EXPECT_EQ(namesOf(generator->EnemyList2),
              (std::vector<std::string>{"tile(Clone)", "foe(Clone)", "coin(Clone)"}))
        << "every row of the colour, in table order, each template in row order";
    EXPECT_EQ(generator->SegmentParent(2)->childCount(), 3);
}

TEST_F(ColourImages, ColumnsFrom400OnPlaceNothing) {
    std::vector<Pixel> row0;
    for (int x = 0; x < 420; ++x) row0.push_back({x, 0, kGround});
    writeImage(level("platform"), 420, 1, row0);
    // The width message is a warning, so the console has to let warnings through for the capture
    // below to see it.
    Log::setConsoleLevel(LogLevel::Warning);
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(generate());
    const std::string log = ::testing::internal::GetCapturedStderr();
    // Columns 0 to 399 are placed and the 20 beyond them are dropped. The level itself is still
    // accepted.
    ASSERT_EQ(generator->PlatformList.size(), 400u);
    EXPECT_NEAR(at(generator->PlatformList, 399).x, 399 - 8.44f, 1e-3f);
    // The last segment takes columns 350 to 399, which makes 50 tiles.
    EXPECT_EQ(generator->SegmentParent(8)->childCount(), 50);
    EXPECT_NE(log.find("420 pixels wide"), std::string::npos) << log;
}

TEST_F(ColourImages, AMissingImagePlacesNothingForItAndIsNamed) {
    writeImage(level("platform"), 4, 2, {{1, 0, kGround}});
    // A file that exists but cannot be read as an image gets a different message from one that is
    // not there.
    std::ofstream(level("decor")) << "not a picture";
    Log::setConsoleLevel(LogLevel::Warning);
    ::testing::internal::CaptureStderr();
    // Neither problem refuses the level. Each is logged under the image's name and the remaining
    // images are still placed.
    ASSERT_TRUE(generate());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(generator->PlatformList.size(), 1u) << "the images that are there still place";
    EXPECT_TRUE(generator->BackgroundList.empty());
    for (const char* named : {"enemy.png: no such map image", "decor.png: not a readable image",
                              "checkpoint.png: no such map image"})
        EXPECT_NE(log.find(named), std::string::npos) << named << "\n" << log;
}

TEST_F(ColourImages, LevelImagesOfTwoSizesRefuseTheLevelNamingBoth) {
    writeImage(level("platform"), 10, 4, {{1, 0, kGround}});
    // No pixel is listed, yet the size still counts: 12 by 4 does not agree with the platform's 10
    // by 4.
    writeImage(level("enemy"), 12, 4, {});
    writeImage(level("checkpoint"), 3, 3, {});  // a checkpoint image may have its own size
    ::testing::internal::CaptureStderr();
    // The refusal comes from loading, before anything is generated, which is why the platform's
    // one pixel is not placed either. The capture around it keeps the expected error out of the
    // test's output.
    EXPECT_FALSE(generate());
    ::testing::internal::GetCapturedStderr();
    EXPECT_NE(generator->error().find("platform.png is 10 × 4 pixels but enemy.png is 12 × 4"),
              std::string::npos)
        << generator->error();
    EXPECT_TRUE(generator->PlatformList.empty());
}

TEST_F(ColourImages, TheEnemyTestMapIsBuiltFromTheTestImagesLikeTheBossTestMap) {
    std::filesystem::create_directories(root + "/Maps/Zone1/Levels/BossMap");
    // The table writes its colours in hex: 4a, 96 and 38 are 74, 150 and 56, the same ground
    // colour that the images are painted with.
    std::ofstream(root + "/Maps/ColourTable.json")
        << R"({"colours": [{"color": "#4a9638", "prefab": ["tile"]},
                           {"color": "#0080ff", "prefab": ["flag"]}]})";
    for (bool enemyMap : {false, true}) {
        writeImage(root + "/" + LevelGenerator::kTestGround + ".png", 8, 2,
                   {{0, 0, kGround}, {1, 0, kGround}, {7, 0, kGround}});
        writeImage(root + "/" + LevelGenerator::kTestCheckpoint + ".png", 8, 2, {{2, 0, kFlag}});
        // One of the two switches is on in each round, and they must be set before the generator
        // is added, since it generates as it wakes.
        DataGameGlobal::IsTestBossMap = !enemyMap;
        DataGameGlobal::IsTestEnemy = enemyMap;
        SceneObject& o = engine.createObject("Generator");
        auto& g = o.addComponent<LevelGenerator>();  // its Awake reads the table and generates
        EXPECT_TRUE(g.Generated()) << enemyMap;
        EXPECT_EQ(g.List1.size(), 3u) << "every ground pixel, into the first segment";
        EXPECT_EQ(g.ListCheckpoint.size(), 1u);
        // Ground lies in columns 0, 1 and 7, so the right anchor goes to the last of them, 7, less
        // the horizontal distance.
        EXPECT_NEAR(o.findChild("Lock (1)")->transform().position().x, 7 - g.distanceX, 1e-4f);
        // Removed at once and not at the end of the frame, so the second round starts without the
        // first round's generator.
        engine.destroyImmediate(o);
    }
}

TEST_F(ColourImages, AColourLevelIsBuiltAsTheCurrentLevelWithItsAnchors) {
    const std::string folder = root + "/Maps/Zone1/Levels/level1";
    std::filesystem::create_directories(folder);
    std::ofstream(root + "/Maps/ColourTable.json")
        << R"({"colours": [{"color": "#4a9638", "prefab": ["tile"]},
                           {"color": "#ff0000", "prefab": ["foe"]}]})";
    std::vector<Pixel> ground;
    // Sixty columns cross the border at 50, which puts 50 tiles in the first segment and 10 in the
    // second.
    for (int x = 0; x < 60; ++x) ground.push_back({x, 0, kGround});
    writeImage(folder + "/platform.png", 60, 4, ground);
    writeImage(folder + "/enemy.png", 60, 4,
               {{10, 1, {255, 0, 0, 255}}, {55, 1, {255, 0, 0, 255}}});
    SceneObject& cam = engine.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>().orthographicSize = 5;
    SceneObject& lockMap = engine.createObject("LockMap");
    SceneObject& marker = engine.createObject("Spawn");
    DataGameGlobal::IsUserSelectLevel = true;
    // The level number decides which folder is read, so it is set before the generator exists.
    DataGameGlobal::IDLevel = 1;
    SceneObject& o = engine.createObject("Generator");
    auto& g = o.addComponent<LevelGenerator>();
    ASSERT_TRUE(g.Generated());
    // The controller is given no list of maps; CheckLevel takes over the level that the generator
    // has already built.
    auto& gc = engine.createObject("GameController").addComponent<GameController>();
    gc.LockMap = &lockMap;
    gc.spawn = &marker;

    ASSERT_TRUE(gc.CheckLevel());
    // The generator's own object becomes the level, so the segments and anchors under it belong to
    // the level as well.
    EXPECT_EQ(gc.CurrentLevel.get(), &o);
    EXPECT_TRUE(o.activeSelf());
    EXPECT_EQ(gc.offSetX, 0.0f) << "drawn levels stay where their pixels put them";
    // The ground runs from column 0 to 59, and the camera's end is taken from 59 after the
    // distance is subtracted.
    EXPECT_NEAR(SmoothPoint::XLastObject, 59 - g.distanceX, 1e-4f) << "the last ground column";
    // The left lock stands one unit before the first ground column, 0.
    EXPECT_NEAR(lockMap.transform().position().x, -g.distanceX - 1, 1e-4f);
    EXPECT_NEAR(marker.transform().position().x, g.spawnColumn - g.distanceX, 1e-4f);
    EXPECT_EQ(namesOf(gc.listAllGameObject), (std::vector<std::string>{"foe(Clone)", "foe(Clone)"}))
        << "the enemy image's objects are windowed, the ground is not";
    EXPECT_EQ(g.List1.size(), 51u) << "50 ground tiles and a foe";
    EXPECT_EQ(g.EnemyList2.size(), 1u);
    // Columns 0 to 59 fill the first two segments.
    EXPECT_EQ(LevelGenerator::IDList, 2);
    ASSERT_EQ(gc.TotalList.size(), 8u);
    EXPECT_EQ(gc.TotalList[1].get(), &g.SegmentParent(2)->object());
    EXPECT_TRUE(gc.TotalList[1]->activeSelf())
        << "with no segment trigger to wake them, every segment stays on";
}

TEST_F(ColourImages, AColourLevelWithSegmentTriggersStartsOnItsFirstSegmentOnly) {
    const std::string folder = root + "/Maps/Zone1/Levels/level1";
    std::filesystem::create_directories(folder);
    // This template carries the component that wakes segments. Its presence in the level is what
    // makes the build switch the later segments off, unlike in the test above.
    std::ofstream(root + "/templates/wake.json")
        << R"({"name": "wake", "components": [{"type": "CheckActiveTrue"}]})";
    std::ofstream(root + "/Maps/ColourTable.json")
        << R"({"colours": [{"color": "#4a9638", "prefab": ["tile"]},
                           {"color": "#00c0c0", "prefab": ["wake"]}]})";
    std::vector<Pixel> ground;
    // Columns 100 to 119 reach into the third segment, so there is ground in segments that must
    // start switched off.
    for (int x = 0; x < 120; ++x) ground.push_back({x, 0, kGround});
    writeImage(folder + "/platform.png", 120, 4, ground);
    // The trigger's colour is 00c0c0 in the table, 0, 192 and 192 here. Column 45 lies in the
    // first segment, where the hero can reach it before the ground of the second.
    writeImage(folder + "/checkpoint.png", 120, 4, {{45, 1, {0, 192, 192, 255}}});
    SceneObject& cam = engine.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.addComponent<Camera>().orthographicSize = 5;
    DataGameGlobal::IsUserSelectLevel = true;
    DataGameGlobal::IDLevel = 1;
    auto& g = engine.createObject("Generator").addComponent<LevelGenerator>();
    ASSERT_TRUE(g.Generated());
    auto& gc = engine.createObject("GameController").addComponent<GameController>();

    ASSERT_TRUE(gc.CheckLevel());
    ASSERT_EQ(gc.TotalList.size(), 8u);
    EXPECT_TRUE(gc.TotalList[0]->activeSelf()) << "the hero starts in the first segment";
    // Segments 4 to 8 hold no ground and are switched off all the same.
    for (size_t s = 1; s < 8; ++s)
        EXPECT_FALSE(gc.TotalList[s]->activeSelf())
            << "segment " << s + 1 << " waits for its trigger";
    ASSERT_EQ(g.ListCheckpoint.size(), 1u);
    // Checked through its parents as well: a trigger under a parent that is off could never wake
    // anything.
    EXPECT_TRUE(g.ListCheckpoint[0]->activeInHierarchy()) << "the trigger itself is on";
}

TEST_F(ColourImages, AHandBuiltLevelGeneratesNothing) {
    DataGameGlobal::IDLevel = 3;  // no Maps/Zone1/Levels/level3 folder
    SceneObject& o = engine.createObject("Generator");
    auto& g = o.addComponent<LevelGenerator>();
    EXPECT_FALSE(g.Generated());
    // A level without a folder of images is an ordinary case, told apart from a refused one by the
    // empty error text.
    EXPECT_TRUE(g.error().empty());
    EXPECT_EQ(g.SegmentParent(1)->childCount(), 0);
}

TEST(ColourTable, ADamagedRowIsNamedWithItsFileAndPlace) {
    const std::string path = ::testing::TempDir() + "/ColourTable.json";
    // The temporary stream is closed at the end of its statement, so the file is complete before
    // it is read. A text that is accepted by mistake comes back as "no error", which then fails
    // the checks below with a readable message.
    auto errorOf = [&](const char* text) -> std::string {
        std::ofstream(path) << text;
        try {
            LevelGenerator::ReadColourTable(path);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "no error";
    };
    std::ofstream(path) << R"({"colours": [{"color": "#4a9638", "prefab": ["A", "B"]},
                                           {"color": "#00000080", "prefab": []}]})";
    std::vector<ColorToPrefab> rows = LevelGenerator::ReadColourTable(path);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rgba(), (Rgba8{74, 150, 56, 255})) << "no alpha means opaque";
    EXPECT_EQ(rows[0].prefab.size(), 2u);
    // The last two hex digits are the alpha: 80 is 128. An empty list of templates is accepted
    // too.
    EXPECT_EQ(rows[1].rgba(), (Rgba8{0, 0, 0, 128}));

    // Places count from 0, so /colours/1 is the second row. The cases are a colour that is not
    // hex, an alpha of 00, a template that is a number, and a table without the "colours" key,
    // which is reported at the root.
    struct Case {
        const char* text;
        const char* place;
    } cases[] = {
        {R"({"colours": [{"color": "#4a9638", "prefab": []}, {"color": "green"}]})",
         "at /colours/1/color"},
        {R"({"colours": [{"color": "#4a963800", "prefab": []}]})", "at /colours/0/color"},
        {R"({"colours": [{"color": "#4a9638", "prefab": [3]}]})", "at /colours/0/prefab/0"},
        {R"({"colors": []})", "at /"},
    };
    for (const Case& c : cases) {
        std::string e = errorOf(c.text);
        // Both parts matter to whoever edits the table: the file to open and the place inside it.
        EXPECT_NE(e.find("ColourTable.json"), std::string::npos) << e;
        EXPECT_NE(e.find(c.place), std::string::npos) << c.text << " -> " << e;
    }
}

}  // namespace
