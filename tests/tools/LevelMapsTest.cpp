// The levels the level tool writes (all but the boss arenas): they load, carry what the level
// build needs, and can be played through (ground under every actor, jumpable gaps and steps,
// every coin in reach, what each level's own missions ask for: kills, a combo stretch, a way
// through without a weapon pickup when only one weapon may be used).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "menus/MissionManager.h"
#include "platform/assets/ImageData.h"
#include "platform/assets/LevelBuilder.h"
#include "platform/assets/TileGround.h"
#include "platform/assets/TiledObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

using namespace gunline;

namespace {

namespace fs = std::filesystem;

const std::string kAssets = GUNLINE_SOURCE_ASSETS;

struct LevelCase {
    int number;
    int minEnemies;  ///< a floor that rises through the game, above what the missions need
};

// Every level but the boss arenas (5, 10, ... 45), which their own tool makes.
const LevelCase kLevels[] = {
    {1, 10},  {2, 16},  {3, 20},  {4, 24},  {6, 25},  {7, 15},  {8, 22},  {9, 25},  {11, 18},
    {12, 22}, {13, 30}, {14, 25}, {16, 15}, {17, 28}, {18, 24}, {19, 24}, {21, 28}, {22, 26},
    {23, 28}, {24, 26}, {26, 26}, {27, 26}, {28, 30}, {29, 30}, {31, 24}, {32, 30}, {33, 28},
    {34, 30}, {36, 26}, {37, 26}, {38, 30}, {39, 34}, {41, 26}, {42, 30}, {43, 30}, {44, 34},
};

int zoneOf(int level) {
    return (level - 1) / 15 + 1;
}

/// What the level's three missions ask of its map.
struct MissionNeeds {
    int kills = 0;           ///< enemies to kill
    int combo = 0;           ///< enemies in one unbroken stretch
    bool oneWeapon = false;  ///< cleared with one weapon: no pickup forced on the hero's way
    float timeLimit = 0;     ///< s to clear the level in (0: no time mission)
};

MissionNeeds needsOf(int level) {
    MissionNeeds needs;
    const MissionManager::SlotIds* ids = MissionManager::MissionsOfLevel(level);
    if (!ids) return needs;
    for (int id : *ids) switch (id) {
            case 3:
                needs.kills = std::max(needs.kills, 10);
                break;
            case 4:
                needs.kills = std::max(needs.kills, 20);
                break;
            case 5:
            case 11:
            case 20:
                needs.combo = std::max(needs.combo, 10);
                break;
            case 19:
                needs.combo = std::max(needs.combo, 15);
                break;
            case 1:
                needs.timeLimit = 120;
                break;
            case 13:
                needs.timeLimit = 180;
                break;
            case 15:
                needs.timeLimit = 240;
                break;
            case 10:
            case 12:
            case 14:
            case 16:
            case 17:
            case 18:
                needs.oneWeapon = true;
                break;
            default:
                break;
        }
    return needs;
}

std::string levelPath(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "/levels/level%02d.tmx", n);
    return kAssets + name;
}

std::vector<const SceneObject*> childrenNamed(const SceneObject& group, const std::string& part) {
    std::vector<const SceneObject*> out;
    for (auto& c : group.children())
        if (c->name().find(part) != std::string::npos) out.push_back(c.get());
    return out;
}

class LevelMap : public ::testing::TestWithParam<LevelCase> {
  protected:
    LevelMap() { engine.addSystem(world); }
    ~LevelMap() override { engine.removeSystem(world); }

    SceneObject& load() {
        SceneObject& root = LevelBuilder::loadFile(levelPath(GetParam().number));
        engine.frame(1.0 / 60.0);  // the ground's bodies enter the world
        return root;
    }

    /// Height of the solid surface under x (the highest ground below `from`), or none.
    RaycastHit groundUnder(float x, float from, float depth = 30) const {
        return Physics::raycast({x, from}, {0, -1}, depth, Layers::get().mask({"Ground"}));
    }

    Engine engine;
    PhysicsWorld world;
};

Vec2 at(const SceneObject* o) {
    Vec3 p = o->transform().position();
    return {p.x, p.y};
}

}  // namespace

TEST_P(LevelMap, HasTheGroupsAndAnchorsTheLevelBuildNeeds) {
    SceneObject& root = load();
    ASSERT_GE(root.children().size(), 3u);
    EXPECT_EQ(root.children()[0]->name(), "Enemies");
    EXPECT_EQ(root.children()[1]->name(), "Items");
    // The object that keeps its authored position when the level is shifted is a plain marker,
    // so that the spawn point moves with the level.
    ASSERT_FALSE(root.children()[2]->children().empty());
    EXPECT_EQ(root.children()[2]->children()[0]->name(), "Backdrop");
    SceneObject* spawn = root.findChild("Markers/SpawnPoint");
    ASSERT_TRUE(spawn);

    SceneObject* lock0 = root.findChild("Markers/Lock0");
    SceneObject* lock1 = root.findChild("Markers/Lock (1)");
    SceneObject* exit = root.findChild("Markers/NextLevel");
    ASSERT_TRUE(lock0 && lock1 && exit);
    EXPECT_TRUE(lock0->activeInHierarchy());
    EXPECT_TRUE(lock1->activeInHierarchy());
    EXPECT_LT(at(lock0).x, at(spawn).x);
    EXPECT_LT(at(exit).x, at(lock1).x);
    // The exit is reached before the camera's right stop takes the screen past it.
    EXPECT_LT(at(exit).x, at(lock1).x - 2);
    EXPECT_TRUE(groundUnder(at(exit).x, at(exit).y, 3));

    // Every windowed object lies between the two anchors.
    for (int g : {0, 1})
        for (auto& o : root.children()[g]->children()) {
            EXPECT_GT(at(o.get()).x, at(lock0).x) << o->name();
            EXPECT_LT(at(o.get()).x, at(exit).x) << o->name();
        }
}

TEST_P(LevelMap, CheckpointsStartTheLevelAndFollowItAndTheDeathLineLiesBelow) {
    SceneObject& root = load();
    SceneObject& markers = *root.children()[2];
    std::vector<float> xs;
    for (const SceneObject* c : childrenNamed(markers, "CheckPoint")) xs.push_back(at(c).x);
    ASSERT_GE(xs.size(), 3u);
    std::sort(xs.begin(), xs.end());
    EXPECT_LT(xs.front(), 10);
    SceneObject* death = markers.findChild("DeathLine");
    ASSERT_NE(death, nullptr);
    EXPECT_LT(at(death).y, 0);
    EXPECT_EQ(death->getComponent<TiledObject>()->type, "DeathLine");
}

TEST_P(LevelMap, EnemiesOfTheKnownKindsStandOnGroundInReachOfTheHero) {
    SceneObject& root = load();
    const SceneObject& enemies = *root.children()[0];
    // Names the level build has a template row for (troops, the four marksmen, the machines),
    // each with the height of its middle over the ground it stands on.
    const std::map<std::string, float> kinds = {
        {"Ground01", 1},   {"Ground02", 1}, {"Ground03", 1},      {"Ground04", 1},
        {"Ground05", 1},   {"Ground06", 1}, {"Ground07", 1},      {"Ground08", 1},
        {"Ground09", 1},   {"Ground10", 1}, {"Sniper", 1},        {"Sniper01", 1},
        {"Sniper03", 1},   {"Sniper04", 1}, {"Machine01", 0.85f}, {"Machine02", 0.7f},
        {"Unmove01", 0.9f}};
    const int count = static_cast<int>(enemies.children().size());
    EXPECT_GE(count, GetParam().minEnemies);
    // Kill missions leave a few to spare for the ones a player misses.
    EXPECT_GE(count, needsOf(GetParam().number).kills + 3);
    for (auto& e : enemies.children()) {
        auto kind = kinds.find(e->name());
        ASSERT_NE(kind, kinds.end()) << e->name();
        RaycastHit hit = groundUnder(at(e.get()).x, at(e.get()).y);
        ASSERT_TRUE(hit) << e->name() << " at x " << at(e.get()).x << " floats over a gap";
        EXPECT_NEAR(at(e.get()).y - hit.point.y, kind->second, 0.01f) << e->name();
        // Shootable from the ground: never more than two tiles above the base ground line.
        EXPECT_LE(hit.point.y, 5.01f) << e->name();
    }
}

TEST_P(LevelMap, ItemsAndCoinsAreThereAndReachable) {
    SceneObject& root = load();
    const SceneObject& items = *root.children()[1];
    EXPECT_FALSE(childrenNamed(items, "Box").empty());
    EXPECT_FALSE(childrenNamed(items, "Rock").empty());
    EXPECT_FALSE(childrenNamed(items, "Weak").empty());
    std::vector<const SceneObject*> guns = childrenNamed(items, "Gun");
    ASSERT_FALSE(guns.empty());
    const bool oneWeapon = needsOf(GetParam().number).oneWeapon;
    for (const SceneObject* g : guns) {
        const TiledObject* t = g->getComponent<TiledObject>();
        EXPECT_EQ(t->type, "SelectGun");
        EXPECT_GE(t->intProperty("IDGun"), 1);
        EXPECT_LE(t->intProperty("IDGun"), 7);
        // A level cleared with one weapon keeps its pickups off the ground the hero runs on
        // (on a catwalk, to take or leave).
        if (oneWeapon) {
            RaycastHit below = groundUnder(at(g).x, at(g).y + 0.5f);
            ASSERT_TRUE(below) << "pickup at x " << at(g).x;
            EXPECT_GT(below.point.y, 5.5f) << "pickup at x " << at(g).x << " lies on the way";
        }
    }
    std::vector<const SceneObject*> coins = childrenNamed(items, "Coin");
    ASSERT_GE(coins.size(), 5u);
    // A spring pad throws the hero about 9.8 units up: the coins over it are within its throw.
    std::vector<const SceneObject*> springs = childrenNamed(items, "JumpBoost");
    auto overASpring = [&](float x, float y) {
        for (const SceneObject* s : springs)
            if (std::fabs(at(s).x - x) < 1 && y - at(s).y < 9.5f) return true;
        return false;
    };
    for (const SceneObject* c : coins) {
        // Over a gap the coin is still within a jump of the ground beside it.
        float x = at(c).x, y = at(c).y;
        if (overASpring(x, y)) continue;
        RaycastHit below = groundUnder(x, y);
        for (float dx = 0.5f; !below && dx <= 3; dx += 0.5f)
            if (!(below = groundUnder(x - dx, y))) below = groundUnder(x + dx, y);
        ASSERT_TRUE(below) << "coin at x " << x;
        EXPECT_LE(y - below.point.y, 4.5f) << "coin at x " << x;
    }
}

TEST_P(LevelMap, GapsAndStepsAreJumpable) {
    SceneObject& root = load();
    const TileGround* ground = root.findChild("Ground")->getComponent<TileGround>();
    const TileGround* steel = root.findChild("Steel")->getComponent<TileGround>();
    ASSERT_TRUE(ground && steel);
    auto height = [&](int c) {
        int h = 0;
        while (h < ground->rows && (ground->tileAt(c, h) || steel->tileAt(c, h))) ++h;
        return h;
    };
    int gapRun = 0, gaps = 0;
    int previous = height(2);
    // Between the end walls.
    for (int c = 3; c < ground->columns - 2; ++c) {
        int h = height(c);
        if (h == 0) {
            ++gapRun;
            continue;
        }
        if (gapRun > 0) {
            ++gaps;
            EXPECT_LE(gapRun, 4) << "gap ending at column " << c;
        }
        gapRun = 0;
        EXPECT_LE(h - previous, 2) << "step up at column " << c;
        previous = h;
    }
    EXPECT_GE(gaps, 3);
}

TEST_P(LevelMap, ComboMissionsHaveEnoughEnemiesInOneStretch) {
    SceneObject& root = load();
    std::vector<float> xs;
    for (auto& e : root.children()[0]->children()) xs.push_back(at(e.get()).x);
    std::sort(xs.begin(), xs.end());
    // The longest run of enemies with no gap in the ground between neighbours, and close enough
    // (8 units) that one kill follows the next.
    int best = 1, run = 1;
    for (size_t i = 1; i < xs.size(); ++i) {
        bool joined = xs[i] - xs[i - 1] <= 8;
        for (float x = xs[i - 1]; joined && x < xs[i]; x += 0.5f)
            if (!groundUnder(x, 10)) joined = false;
        run = joined ? run + 1 : 1;
        best = std::max(best, run);
    }
    // Every level sends its troops in groups; a combo mission's level holds one long enough.
    EXPECT_GE(best, std::max(needsOf(GetParam().number).combo, 2));
}

// A time mission leaves room for the fights: running from the spawn to the exit at the hero's
// run takes at most 60 % of the time.
TEST_P(LevelMap, ATimeMissionLeavesRoomForTheFights) {
    const float limit = needsOf(GetParam().number).timeLimit;
    if (limit <= 0) GTEST_SKIP() << "no time mission";
    SceneObject& root = load();
    constexpr float kRun = 9;  // units a second
    const float run =
        at(root.findChild("Markers/NextLevel")).x - at(root.findChild("Markers/SpawnPoint")).x;
    EXPECT_LE(run / kRun, 0.6f * limit) << run << " units to the exit";
}

TEST_P(LevelMap, IsDrawnWithItsZonesTileset) {
    SceneObject& root = load();
    const TileGround* ground = root.findChild("Ground")->getComponent<TileGround>();
    ASSERT_TRUE(ground && ground->tilesets && !ground->tilesets->empty());
    const std::string zone = "zone" + std::to_string(zoneOf(GetParam().number));
    for (const TiledTileset& set : *ground->tilesets)
        EXPECT_NE(set.image.find("tiles/" + zone + ".png"), std::string::npos) << set.image;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelMap, ::testing::ValuesIn(kLevels), [](const auto& info) {
    return "Level" + std::to_string(info.param.number);
});

// Harder through the game: zone 1 starts short and light and gets longer and fuller level by
// level, and each zone's levels are on the whole longer and fuller than the zone's before.
TEST(Levels, GetLongerAndFullerThroughTheGame) {
    Engine engine;
    struct Size {
        size_t enemies;
        float width;
    };
    auto sizeOf = [](int n) {
        SceneObject& root = LevelBuilder::loadFile(levelPath(n));
        return Size{root.children()[0]->children().size(),
                    root.findChild("Markers/Lock (1)")->transform().position().x};
    };
    Size last{0, 0};
    for (int n : {1, 2, 3, 4}) {
        Size s = sizeOf(n);
        EXPECT_GT(s.enemies, last.enemies) << "level " << n;
        EXPECT_GT(s.width, last.width) << "level " << n;
        last = s;
    }
    double lastEnemies = 0, lastWidth = 0;
    for (int zone : {1, 2, 3}) {
        double enemies = 0, width = 0;
        int levels = 0;
        for (const LevelCase& c : kLevels)
            if (zoneOf(c.number) == zone) {
                Size s = sizeOf(c.number);
                enemies += static_cast<double>(s.enemies);
                width += s.width;
                ++levels;
            }
        ASSERT_GT(levels, 0);
        EXPECT_GT(enemies / levels, lastEnemies) << "zone " << zone;
        EXPECT_GT(width / levels, lastWidth) << "zone " << zone;
        lastEnemies = enemies / levels;
        lastWidth = width / levels;
    }
}

// Zone 1 meets every kind of troop, marksman, machine, trap and platform, and after its first
// levels brings in no more than a few new ones on a level.
TEST(ZoneOne, MeetsEveryKindAFewAtATime) {
    Engine engine;
    const std::set<std::string> every = {
        "Ground01",        "Ground02",        "Ground03",      "Ground04",   "Ground05",
        "Ground06",        "Ground07",        "Ground08",      "Ground09",   "Ground10",
        "Sniper",          "Sniper01",        "Sniper03",      "Sniper04",   "Machine01",
        "Machine02",       "Unmove01",        "ElectricEnemy", "SpikeEnemy", "TrapEnemy",
        "CheckpointFly01", "Spike01",         "NonMoveTrap",   "MoveXYTrap", "CircleTrap",
        "CircleRotate",    "FallingTrap",     "IceShard",      "Trap03",     "Trap04",
        "Trap06",          "OneWayGround",    "Bridge",        "Elevator",   "ElevatorVer",
        "Elevator2",       "ElevatorGravity", "JumpBoost"};
    std::set<std::string> met;
    for (const LevelCase& c : kLevels) {
        if (zoneOf(c.number) != 1) continue;
        SceneObject& root = LevelBuilder::loadFile(levelPath(c.number));
        int fresh = 0;
        for (int g : {0, 1})
            for (auto& o : root.children()[g]->children()) {
                const TiledObject* t = o->getComponent<TiledObject>();
                const std::string kind = t && !t->type.empty() ? t->type : o->name();
                if (every.count(kind) && met.insert(kind).second) ++fresh;
            }
        if (c.number >= 6) {
            EXPECT_LE(fresh, 4) << "new kinds on level " << c.number;
        }
    }
    for (const std::string& kind : every) EXPECT_TRUE(met.count(kind)) << kind << " never met";
}

TEST(ZoneTilesets, EachImageMatchesItsTileset) {
    for (const std::string zone : {"zone1", "zone2", "zone3"}) {
        ImageData image = ImageData::load(kAssets + "/tiles/" + zone + ".png");
        EXPECT_EQ(image.width(), 256) << zone;
        EXPECT_EQ(image.height(), 64) << zone;
        std::ifstream tsx(kAssets + "/tiles/" + zone + ".tsx");
        std::string text((std::istreambuf_iterator<char>(tsx)), {});
        EXPECT_NE(text.find("<image source=\"" + zone + R"(.png" width="256" height="64"/>)"),
                  std::string::npos)
            << zone;
        EXPECT_NE(text.find(R"(tilecount="16" columns="8")"), std::string::npos) << zone;
    }
}

// Backgrounds go one per five levels: the three of each zone draw its own three layers, far to
// near, each a picture that is there.
TEST(ZoneBackgrounds, EachZonesTemplatesDrawItsThreeLayers) {
    for (int k = 1; k <= 9; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "/templates/BGStage%02d.json", k);
        std::ifstream file(kAssets + name);
        ASSERT_TRUE(file) << name;
        nlohmann::json bg = nlohmann::json::parse(file);
        const std::string zone = "Zone" + std::to_string((k - 1) / 3 + 1);
        std::vector<std::string> layers;
        for (const auto& layer : bg["children"]) {
            const auto& sprite = layer["children"][0]["components"][0];
            EXPECT_EQ(sprite["type"], "SpriteRenderer") << name;
            const std::string picture = sprite["sprite"];
            EXPECT_EQ(picture, "BG/" + zone + layer["name"].get<std::string>()) << name;
            EXPECT_TRUE(fs::exists(kAssets + "/sprites/" + picture + ".png")) << picture;
            layers.push_back(layer["name"]);
        }
        EXPECT_EQ(layers, (std::vector<std::string>{"Far", "Mid", "Near"})) << name;
    }
}

// The committed maps, arenas and tilesets are what the tools make: an edit to a tool that was
// not run again (or a hand edit the tool would undo) shows here.
TEST(LevelTools, CommittedFilesAreWhatTheToolsWrite) {
    if (std::system("python3 --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
    const fs::path out =
        fs::temp_directory_path() / ("gunline_tools_" + std::to_string(::getpid()));
    fs::create_directories(out);
    const std::string tools = std::string(GUNLINE_SOURCE_ASSETS) + "/../tools";
    ASSERT_EQ(std::system(("python3 " + tools + "/make_tileset.py --out " + out.string() +
                           " >/dev/null && python3 " + tools + "/make_levels.py --out " +
                           out.string() + " >/dev/null && python3 " + tools +
                           "/make_arenas.py --out " + out.string() + " >/dev/null")
                              .c_str()),
              0);
    auto read = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), {});
    };
    int levels = 0;
    for (const auto& made : fs::directory_iterator(out)) {
        const std::string name = made.path().filename().string();
        const fs::path committed =
            fs::path(kAssets) / (name.rfind("level", 0) == 0 ? "levels" : "tiles") / name;
        EXPECT_EQ(read(made.path()), read(committed)) << name;
        levels += name.rfind("level", 0) == 0;
    }
    const int arenas = 9;  // the boss levels 5, 10, ..., 45, written by make_arenas.py
    EXPECT_EQ(levels, static_cast<int>(std::size(kLevels)) + arenas);
    fs::remove_all(out);
}
