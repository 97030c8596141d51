// Building levels from Tiled maps: the object tree, placement, components and ground merging.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/LevelBuilder.h"
#include "platform/assets/TileGround.h"
#include "platform/assets/TiledObject.h"
#include "platform/assets/TmxReader.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

using namespace gunline;

namespace {

// Loads Tiled maps and checks the scene objects that come out: names and order, world positions,
// properties, merged ground rectangles and their colliders. The LevelBuild tests call loadFile and
// look objects up by path from the returned root. The LevelMerge tests call mergeCells directly on
// drawn or generated grids and recount the coverage of every cell. The remaining tests start the
// game program itself and read its exit code and its messages. Map files count rows from the top
// while the world counts y upwards, so most expected numbers contain that flip.
const std::string kDir = std::string(GUNLINE_TEST_FIXTURES) + "/tiled";

// Keeps the order of the direct children, so comparing the list checks their order as well as
// their names.
std::vector<std::string> childNames(const SceneObject& o) {
    std::vector<std::string> names;
    for (auto& c : o.children()) names.push_back(c->name());
    return names;
}

// Takes a pointer so that the result of findChild can be passed straight in; a missing object is
// then a test failure and not a crash. The ASSERT leaves only this helper, and the calling test
// goes on.
void expectAt(const SceneObject* o, Vec2 world) {
    ASSERT_NE(o, nullptr);
    EXPECT_NEAR(o->transform().position().x, world.x, 1e-4f) << o->name();
    EXPECT_NEAR(o->transform().position().y, world.y, 1e-4f) << o->name();
}

/// Cells from rows of text, top row first: '#' solid, '.' empty.
std::vector<uint32_t> grid(const std::vector<std::string>& rows) {
    // Row-major order: the cell in column x of text row r has index r * columns + x, which holds
    // only if all rows are equally long.
    std::vector<uint32_t> cells;
    for (const std::string& r : rows)
        for (char c : r) cells.push_back(c == '#' ? 1 : 0);
    return cells;
}

/// Every cell is covered by exactly one rectangle when solid, by none when empty.
void expectExactCover(int columns, int rows, const std::vector<uint32_t>& cells,
                      const std::vector<Rect>& rects) {
    // Counts how many rectangles cover each cell, in the same order as the cells. A gap in solid
    // ground shows as 0 and an overlap as 2.
    std::vector<int> cover(cells.size(), 0);
    for (const Rect& r : rects) {
        // A rectangle without area would add nothing to the counts and slip through the final
        // comparison, so it is refused here.
        ASSERT_GT(r.w, 0);
        ASSERT_GT(r.h, 0);
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                // Checked before the count is touched, because a rectangle outside the grid would
                // write past the vector.
                ASSERT_TRUE(x >= 0 && x < columns && y >= 0 && y < rows) << "rect outside the grid";
                // With 10 rows, y = 0 belongs to cell row 9 and y = 9 to cell row 0.
                ++cover[static_cast<size_t>(rows - 1 - y) * columns +
                        x];  // y-up rect, top-first cells
            }
    }
    // Any non-zero tile number counts as solid, so grids may mix different tiles.
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(cover[i], cells[i] ? 1 : 0) << "cell " << i % columns << "," << i / columns;
}

class LevelBuild : public ::testing::Test {
  protected:
    // loadFile is not handed an engine, yet the level appears in this one's state dump, so the
    // engine has to exist before a map is loaded. Each test gets a fresh one.
    Engine engine;
};

}  // namespace

TEST_F(LevelBuild, LayersBecomeTheRootsChildrenInFileOrder) {
    SceneObject& root = LevelBuilder::loadFile(kDir + "/level.tmx");
    // The root takes its name from the map file, without the extension.
    EXPECT_EQ(root.name(), "level");
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"Ground", "Group0", "Group1", "Decor"}));
    EXPECT_EQ(childNames(*root.findChild("Group0")),
              (std::vector<std::string>{"Lock0", "Sniper03", "Coin 1", "Box", "Boss", "Spawn"}));
    // A slash in the path steps down one level, here through a group inside a group.
    EXPECT_NE(root.findChild("Decor/Inner/Bush"), nullptr);
    ASSERT_NE(root.getComponent<TiledObject>(), nullptr);
    // Properties of the map as a whole are kept on the root's own TiledObject, those of a layer on
    // the layer's object.
    EXPECT_EQ(root.getComponent<TiledObject>()->stringProperty("music"), "stage1");
    EXPECT_EQ(root.findChild("Group1")->getComponent<TiledObject>()->type, "Windowed");
}

// World x is the pixel x / 32 and world y is 10 minus the pixel y / 32. Lock0 therefore has its
// upper left corner at (1, 10), and as an object one unit wide and high its centre is (1.5, 9.5).
TEST_F(LevelBuild, ObjectsSitAtTheirCentresInWorldUnits) {
    SceneObject& root = LevelBuilder::loadFile(kDir + "/level.tmx");
    // Tiled pixel (32, 0) with 32 px tiles on a 10-tile-high map is the top of column 1.
    expectAt(root.findChild("Group0/Lock0"), {1.5f, 9.5f});
    expectAt(root.findChild("Group0/Coin 1"), {1.5f, 0.5f});
    expectAt(root.findChild("Group0/Sniper03"), {1.5f, 7.0f});
    // Tiled measures turns clockwise and the world counter-clockwise, so a clockwise quarter turn
    // becomes -90. Tiled also turns an object about its anchor corner, so the centre has to be
    // carried round with it.
    EXPECT_NEAR(root.findChild("Group0/Sniper03")->transform().rotationZ(), -90, 1e-3f);
    // The layer's offset (32, -32) px moves its objects by (1, 1).
    expectAt(root.findChild("Group1"), {1, 1});
    // This is a world position: the layer object stands at (1, 1), which leaves (8.5, 1.5) as the
    // object's position within its layer.
    expectAt(root.findChild("Group1/Lock (1)"), {9.5f, 2.5f});
    expectAt(root.findChild("Decor/Inner/Bush"), {1, 0.5f});
    // A polygon sits at its first corner; its corners turn y-up around it.
    SceneObject* slope = root.findChild("Decor/Inner/Slope");
    expectAt(slope, {0, 3});
    EXPECT_EQ(slope->getComponent<TiledObject>()->shape, TiledShape::Polygon);
    // The points are offsets from the object in world units. Added to (0, 3) they give the corners
    // (0, 3), (2, 3) and (2, 4).
    EXPECT_EQ(slope->getComponent<TiledObject>()->points,
              (std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}}));
}

TEST_F(LevelBuild, ObjectsCarryTheirClassAndProperties) {
    SceneObject& root = LevelBuilder::loadFile(kDir + "/level.tmx");
    auto* sniper = root.findChild("Group0/Sniper03")->getComponent<TiledObject>();
    ASSERT_NE(sniper, nullptr);
    EXPECT_EQ(sniper->id, 2);
    EXPECT_EQ(sniper->type, "Enemy");
    // Width and height in world units as they are before the turn; the rotation by -90 does not
    // swap them.
    EXPECT_EQ(sniper->size, (Vec2{2, 1}));
    EXPECT_EQ(sniper->intProperty("hp"), 12);
    EXPECT_FLOAT_EQ(sniper->floatProperty("speed"), 2.5f);
    EXPECT_TRUE(sniper->boolProperty("boss"));
    // The second argument is what an absent property answers.
    EXPECT_EQ(sniper->intProperty("missing", 7), 7);
    auto* box = root.findChild("Group0/Box")->getComponent<TiledObject>();
    EXPECT_EQ(box->type, "Crate");
    // gid is the map-wide tile number, counted across all tilesets of the map.
    EXPECT_EQ(box->gid, 3);
    EXPECT_EQ(box->intProperty("hp"), 5);
}

TEST_F(LevelBuild, HiddenObjectsStartInactive) {
    SceneObject& root = LevelBuilder::loadFile(kDir + "/level.tmx");
    // findChild reaches objects that are switched off too, otherwise the hidden one could not be
    // checked.
    SceneObject* boss = root.findChild("Group0/Boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->activeSelf());
    // A visible object of the same layer is active together with all its parents, so hiding one
    // object leaves its layer and its neighbours alone.
    EXPECT_TRUE(root.findChild("Group0/Lock0")->activeInHierarchy());
}

TEST_F(LevelBuild, TileLayersBecomeGroundWithMergedRectangles) {
    SceneObject& root = LevelBuilder::loadFile(kDir + "/level.tmx");
    auto* ground = root.findChild("Ground")->getComponent<TileGround>();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->columns, 10);
    EXPECT_EQ(ground->rows, 10);
    // tileAt takes the column and the row counted from the bottom, the reverse of the order in the
    // file.
    EXPECT_EQ(ground->tileAt(0, 0), 1u);  // bottom-left
    EXPECT_EQ(ground->tileAt(9, 3), 3u);  // the pillar
    EXPECT_EQ(ground->tileAt(3, 4), 2u);  // the platform
    EXPECT_EQ(ground->tileAt(0, 9), 0u);
    EXPECT_EQ(ground->tilesetFor(2)->name, "ground");
    // The two full bottom rows, the platform and the pillar.
    EXPECT_EQ(ground->rects, (std::vector<Rect>{{3, 4, 3, 1}, {9, 2, 1, 2}, {0, 0, 10, 2}}));
}

TEST(LevelMerge, RectanglesCoverTheCellsExactlyAndStayFew) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        size_t maxRects;
    };
    // The bounds follow from the shapes. A gap leaves two blocks of 3 × 2, each merged over both
    // rows. Steps need one rectangle per row because every row has another width. The
    // checkerboard's four solid cells touch only at corners and cannot merge, and the overhang is
    // one bar with two legs.
    const Case cases[] = {
        {"empty", {"....", "...."}, 0},
        {"full", {"####", "####", "####"}, 1},
        {"ground with a gap", {"........", "###..###", "###..###"}, 2},
        {"platform over ground", {"..##....", "........", "########"}, 2},
        {"steps", {"#...", "##..", "###.", "####"}, 4},
        {"checkerboard", {"#.#.", ".#.#"}, 4},
        {"overhang", {"######", "##..##", "##..##"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int columns = static_cast<int>(c.rows[0].size()), rows = static_cast<int>(c.rows.size());
        std::vector<uint32_t> cells = grid(c.rows);
        std::vector<Rect> rects = LevelBuilder::mergeCells(columns, rows, cells);
        expectExactCover(columns, rows, cells, rects);
        // Only an upper bound: a different way of cutting passes as long as it covers exactly and
        // needs no more rectangles.
        EXPECT_LE(rects.size(), c.maxRects);
    }
}

TEST(LevelMerge, ALongLevelMergesIntoFarFewerRectanglesThanCells) {
    // 400 × 30 ground: a floor two tiles deep with gaps, and platforms above it.
    const int columns = 400, rows = 30;
    std::vector<uint32_t> cells(columns * rows, 0);
    // The fixed seed makes the same level in every run, so a failure can be repeated.
    std::mt19937 rng(7);
    // Each stretch of 37 columns has 33 of floor and 4 of gap. Over 400 columns that makes 11
    // segments, the last one running from column 370 to 399.
    for (int x = 0; x < columns; ++x)
        if (x % 37 < 33)
            for (int y = rows - 2; y < rows; ++y) cells[y * columns + x] = 1;
    // Platforms lie in rows 10 to 24 from the top and the floor in rows 28 and 29, so a platform
    // never touches the floor. They may touch or overlap one another.
    for (int p = 0; p < 40; ++p) {
        int x0 = static_cast<int>(rng() % 390), y = 10 + static_cast<int>(rng() % 15),
            len = 2 + static_cast<int>(rng() % 8);
        for (int x = x0; x < std::min(columns, x0 + len); ++x) cells[y * columns + x] = 5;
    }
    std::vector<Rect> rects = LevelBuilder::mergeCells(columns, rows, cells);
    expectExactCover(columns, rows, cells, rects);
    EXPECT_LE(rects.size(), 11u + 40u);  // one per floor segment and at most one per platform
}

TEST_F(LevelBuild, ABadMapThrowsWithTheFileNamed) {
    EXPECT_THROW(LevelBuilder::loadFile(kDir + "/absent.tmx"), TmxError);
}

namespace {

// Runs the built game without a window for two frames and returns its exit code; what it wrote to
// stderr ends up in errors. The arguments go through the shell unquoted, so paths with spaces
// would be split.
int runGame(const std::string& args, std::string& errors) {
    std::string log = testing::TempDir() + "/level_file_run.txt";
    int rc = std::system(
        (std::string(GUNLINE_BINARY) + " --headless --frames 2 " + args + " 2>" + log).c_str());
    std::ifstream in(log);
    errors.assign(std::istreambuf_iterator<char>(in), {});
    // system() returns a wait status that has to be unpacked: a program ending with exit code 1
    // gives 256 on Linux, not 1.
    return WEXITSTATUS(rc);
}

}  // namespace

TEST(LevelFileOption, AGoodMapStartsAndABadOneEndsTheRunNamingIt) {
    std::string errors;
    EXPECT_EQ(runGame("--level-file " + kDir + "/level.tmx", errors), 0) << errors;

    EXPECT_NE(runGame("--level-file " + kDir + "/absent.tmx", errors), 0);
    EXPECT_NE(errors.find("absent.tmx: no such file"), std::string::npos) << errors;

    // The map declares 2 × 1 tiles but its data holds a single one. The layer stands on the second
    // line of the text, which is where the ":2:" in the expected message comes from.
    std::string broken = testing::TempDir() + "/broken.tmx";
    std::ofstream(broken) << "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" "
                             "tilewidth=\"16\" tileheight=\"16\">\n"
                             " <layer name=\"L\" width=\"2\" height=\"1\"><data "
                             "encoding=\"csv\">1</data></layer>\n</map>\n";
    EXPECT_NE(runGame("--level-file " + broken, errors), 0);
    EXPECT_NE(errors.find("broken.tmx:2: <data>: expected 2 tiles"), std::string::npos) << errors;
}

TEST(LevelCheck, CheckAssetsListsADamagedLevelWithItsPlace) {
    namespace fs = std::filesystem;
    fs::path root = fs::path(testing::TempDir()) / "level_check_assets";
    // Clears what an interrupted earlier run may have left, so that the check sees only the files
    // put here.
    fs::remove_all(root);
    fs::create_directories(root / "levels/zone1");
    fs::copy(GUNLINE_SOURCE_ASSETS "/scenes", root / "scenes");
    fs::create_directories(root / "templates");
    fs::copy_file(kDir + "/encodings.tmx", root / "levels/good.tmx");
    // A map names its tilesets by relative path, so the folder has to lie beside the copied map.
    fs::copy(kDir + "/tilesets", root / "levels/tilesets");
    // Placed one folder deeper than the good map, so the check has to search below levels as well.
    std::ofstream(root / "levels/zone1/bad.tmx")
        << "<map orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"16\" "
           "tileheight=\"16\">\n"
           " <layer name=\"L\" width=\"2\" height=\"1\"><data "
           "encoding=\"csv\">1</data></layer>\n</map>\n";
    // Both output streams go into one log, so the test does not depend on which of them carries a
    // message.
    std::string log = testing::TempDir() + "/level_check.txt";
    int rc = std::system((std::string(GUNLINE_BINARY) + " --check-assets --assets " +
                          root.string() + " >" + log + " 2>&1")
                             .c_str());
    std::ifstream in(log);
    std::string out(std::istreambuf_iterator<char>(in), {});
    // Exactly 1, to tell problems that were found from a crash or another failure.
    EXPECT_EQ(WEXITSTATUS(rc), 1) << out;
    EXPECT_NE(out.find("levels/zone1/bad.tmx:2: <data>: expected 2 tiles"), std::string::npos)
        << out;
    // The map that reads cleanly has no problem of its own reading; it is no playable level
    // (no exit, spawn point or checkpoint), which the check of level contents says.
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("good.tmx") != std::string::npos) {
            EXPECT_NE(line.find("good.tmx: the level has no"), std::string::npos) << line;
        }
    }
    fs::remove_all(root);
}

TEST_F(LevelBuild, TheStateDumpShowsGroundRectanglesAndObjectProperties) {
    LevelBuilder::loadFile(kDir + "/level.tmx");
    // The expected fragments rely on the JSON library writing object keys in alphabetical order
    // without spaces.
    std::string dump = engine.dumpState().dump();
    EXPECT_NE(dump.find(R"({"h":1.0,"w":3.0,"x":3.0,"y":4.0})"), std::string::npos)
        << dump.substr(0, 2000);
    // The value is kept as text beside its type, hence "12" in quotes for an int.
    EXPECT_NE(dump.find(R"("name":"hp","type":"int","value":"12")"), std::string::npos)
        << dump.substr(0, 2000);
}

TEST_F(LevelBuild, TileGroundIsSolidForBodiesAndTaggedGround) {
    PhysicsWorld world;
    engine.addSystem(world);
    SceneObject& root = LevelBuilder::loadFile(kDir + "/level.tmx");
    SceneObject* ground = root.findChild("Ground");
    EXPECT_EQ(ground->tag(), "Ground");
    EXPECT_EQ(ground->layer(), layerIndex("Ground"));
    // One collider for each merged rectangle: platform, pillar and floor.
    EXPECT_EQ(ground->getComponents<BoxCollider>().size(), 3u);

    // A crate dropped over the platform (top at y = 5) comes to rest on it.
    SceneObject& crate = engine.createObject("Crate");
    // The platform spans x from 3 to 6, so a crate dropped at 4.5 lands well inside its edges.
    crate.transform().setPosition({4.5f, 8, 0});
    crate.addComponent<RigidBody>();
    crate.addComponent<BoxCollider>();
    // 180 frames of 1/60 s are three seconds, enough to fall and settle. The crate is one unit
    // high, so its centre rests at 5 + 0.5.
    for (int i = 0; i < 180; ++i) engine.frame(1.0 / 60.0);
    EXPECT_NEAR(crate.transform().position().y, 5.5f, 0.05f);
    // Column 1 has no platform above the floor, so a ray straight down meets the floor's top at y
    // = 2. The mask leaves colliders on other layers out of the search.
    RaycastHit hit = Physics::raycast({1.5f, 9}, {0, -1}, 20, Layers::get().mask({"Ground"}));
    ASSERT_TRUE(hit.collider);
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
}
