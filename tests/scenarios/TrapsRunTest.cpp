// Traps and segment triggers in the running game: the segment triggers of a level of eight
// segments switch the right segments and read nothing past the last, the flying ambush is
// placed in world space, and a hero killed on a lift is let go and revives free.

#include <gtest/gtest.h>

#include <fstream>

#include "scenarios/Scenario.h"

using namespace gunline::scenario;

namespace {

std::string fixture(const char* name) {
    return std::string(GUNLINE_TEST_FIXTURES) + "/traps/" + name;
}

std::string writeInput(const std::string& label, const std::string& lines) {
    std::string path = tempDir(label) + "/input.jsonl";
    std::ofstream(path) << lines;
    return path;
}

const nlohmann::json* objectAt(const nlohmann::json& state, const std::string& path) {
    for (auto& o : state["objects"])
        if (o.value("path", "") == path) return &o;
    return nullptr;
}

const nlohmann::json* objectNamed(const nlohmann::json& state, const std::string& name) {
    for (auto& o : state["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

bool hasComponent(const nlohmann::json& object, const std::string& type) {
    for (auto& c : object["components"])
        if (c.value("type", "") == type) return true;
    return false;
}

// The yard has one of every kind: those placed by name are replaced by their templates, those
// placed by class built from theirs, with the map's properties set.
TEST(TrapsRun, EveryKindIsBuiltFromItsPlaceholderOrItsClass) {
    GameRun run = runGame({"--level", "1", "--difficulty", "0", "--level-file", fixture("yard.tmx"),
                           "--frames", "30"},
                          true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("no template"), std::string::npos) << run.stderrText;
    struct Kind {
        const char* name;  ///< the live object's name
        const char* behaviour;
    };
    for (Kind k : {Kind{"IceShard(Clone)", ""},     Kind{"Shard", "IceShard"},
                   Kind{"Trap03(Clone)", ""},       Kind{"Trap04(Clone)", ""},
                   Kind{"Trap05(Clone)", ""},       Kind{"Trap06(Clone)", ""},
                   Kind{"Trap07(Clone)", ""},       Kind{"Elevator2(Clone)", "ElevatorHorzi"},
                   Kind{"Bridge(Clone)", "Ground"}, Kind{"bridge_decor_2(Clone)", ""},
                   Kind{"Spike01", "Spike01"},      Kind{"Mine", "NonMoveTrap"},
                   Kind{"Saw", "MoveXYTrap"},       Kind{"Blade", "CircleTrap"},
                   Kind{"Mace", "CircleRotate"},    Kind{"Bomb", "FallingTrap"},
                   Kind{"Plank", "Ground"},         Kind{"Lift", "Elevator"},
                   Kind{"Raft", "ElevatorGravity"}, Kind{"Pad", "JumpBoost"}}) {
        const nlohmann::json* o = objectNamed(run.state, k.name);
        ASSERT_NE(o, nullptr) << k.name;
        if (*k.behaviour) {
            EXPECT_TRUE(hasComponent(*o, k.behaviour)) << k.name;
        }
    }
    EXPECT_NE(objectNamed(run.state, "Lunge"), nullptr) << "a lunging trap waits in its mount";
    const nlohmann::json* saw = objectNamed(run.state, "Saw");
    for (auto& c : saw->at("components"))
        if (c.value("type", "") == "MoveXYTrap") {
            EXPECT_FLOAT_EQ(c["fields"]["distance"].get<float>(), 2) << "the map's property";
        }
}

// The hero runs right through the whole level: ahead of each segment a trigger switches it on,
// inside it one drops the segment behind; one more of each waits past the last segment.
TEST(TrapsRun, SegmentTriggersSwitchTheRightSegmentsOfEightAndReadNothingPastThem) {
    GameRun run =
        runGame({"--level", "1", "--difficulty", "0", "--level-file", fixture("segments.tmx"),
                 "--input", writeInput("segments", "{\"t\":6.5,\"axis\":1}\n"), "--frames", "2950"},
                true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    auto on = run.events("segment_on");
    ASSERT_EQ(on.size(), 7u);
    for (size_t i = 0; i < on.size(); ++i) EXPECT_EQ(on[i]["IndexActiveTrue"], i + 1);
    auto off = run.events("segment_off");
    ASSERT_EQ(off.size(), 8u);
    for (size_t i = 0; i < off.size(); ++i) EXPECT_EQ(off[i]["IndexActiveFalse"], i + 1);
    // The camera's left bound follows each next segment's start, 50 units apart; past the last
    // segment there is none to follow.
    for (size_t i = 0; i < 7; ++i) {
        ASSERT_TRUE(off[i].contains("XMin")) << i;
        EXPECT_NEAR(off[i]["XMin"].get<double>() - off[0]["XMin"].get<double>(), 50.0 * i, 1e-3);
    }
    EXPECT_FALSE(off[7].contains("XMin")) << "segment 8 has no next segment";
    const nlohmann::json* start2 = objectAt(run.state, "LevelGenerator/list2/SegmentStart");
    ASSERT_NE(start2, nullptr);
    EXPECT_NEAR(off[0]["XMin"].get<double>(), start2->at("position")[0].get<double>(), 1e-3);

    auto missing = run.events("segment_missing");
    ASSERT_EQ(missing.size(), 2u) << "the last trigger of each kind finds no segment";
    EXPECT_EQ(missing[0]["IndexActiveTrue"], 8);
    EXPECT_EQ(missing[1]["IndexActiveFalse"], 8);
    for (int s = 1; s <= 8; ++s) {
        const nlohmann::json* list = objectAt(run.state, "LevelGenerator/list" + std::to_string(s));
        ASSERT_NE(list, nullptr) << s;
        EXPECT_FALSE(list->at("active").get<bool>()) << "segment " << s << " was dropped";
    }

    // The ambush is placed from the trigger's world position (the level is shifted).
    auto ambush = run.events("fly01_ambush");
    ASSERT_EQ(ambush.size(), 1u) << "once";
    EXPECT_EQ(ambush[0]["released"], 2) << "two flyers";
    const nlohmann::json* trigger = objectNamed(run.state, "Ambush");
    ASSERT_NE(trigger, nullptr);
    EXPECT_NEAR(ambush[0]["x"].get<double>(), trigger->at("position")[0].get<double>(), 1e-3);
    EXPECT_FALSE(run.has("life_lost"));
}

// The hero walks onto a lift, which rides it into a mine after the hero's first two seconds.
TEST(TrapsRun, AHeroKilledOnALiftIsLetGoAndRevivesFree) {
    GameRun run =
        runGame({"--level", "1", "--difficulty", "0", "--level-file", fixture("lift_mine.tmx"),
                 "--input", writeInput("lift", "{\"t\":6.4,\"axis\":1}\n{\"t\":6.85,\"axis\":0}\n"),
                 "--frames", "900"},
                true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    auto carried = run.events("hero_carried");
    ASSERT_EQ(carried.size(), 1u);
    auto lost = run.events("life_lost");
    ASSERT_EQ(lost.size(), 1u) << "one death, and none while invulnerable";
    EXPECT_GT(lost[0]["t"].get<double>(), carried[0]["t"].get<double>());
    auto released = run.events("hero_released");
    ASSERT_EQ(released.size(), 1u);
    EXPECT_LE(released[0]["frame"].get<int>() - lost[0]["frame"].get<int>(), 1)
        << "let go as it died";
    auto revived = run.events("revive");
    ASSERT_EQ(revived.size(), 1u);
    EXPECT_GT(revived[0]["t"].get<double>(), released[0]["t"].get<double>());

    const nlohmann::json* hero = objectAt(run.state, "Player");
    ASSERT_NE(hero, nullptr) << "the hero is back at the scene root, not under the lift";
    EXPECT_TRUE(hero->at("active").get<bool>());
    EXPECT_NEAR(hero->at("position")[0].get<double>(), revived[0]["x"].get<double>(), 0.05);

    // A run that ends while the lift carries the hero goes with its scene cleanly.
    GameRun riding = runGame(
        {"--level", "1", "--difficulty", "0", "--level-file", fixture("lift_mine.tmx"), "--input",
         writeInput("riding", "{\"t\":6.4,\"axis\":1}\n{\"t\":6.85,\"axis\":0}\n"), "--frames",
         "520"},
        true);
    ASSERT_EQ(riding.exitCode, 0) << riding.stderrText;
    EXPECT_TRUE(riding.has("hero_carried"));
    EXPECT_FALSE(riding.has("hero_released"));
    EXPECT_NE(objectAt(riding.state, "lift_mine/Items/Lift/Seat/Player"), nullptr);
}

}  // namespace
