// Skeleton files: what loads, and one clear error naming file and JSON path for what does not.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/anim/AnimationNeeds.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

using namespace gunline;

namespace {

TEST(SkeletonFile, LoadsBonesSlotsSkinsEventsAndAnimations) {
    auto d = SkeletonData::loadFile(GUNLINE_TEST_FIXTURES "/skeletons/soldier.json", "soldier");
    EXPECT_EQ(d->name, "soldier");
    EXPECT_FLOAT_EQ(d->defaultMix, 0.2f);
    ASSERT_EQ(d->bones.size(), 3u);
    // Parents are stored as indices into the same bone list, so the third bone hangs from the
    // second.
    EXPECT_EQ(d->bones[2].parent, 1);
    EXPECT_FLOAT_EQ(d->bones[2].rotation, 90);
    EXPECT_EQ(d->slots[1].attachment, "gun");
    // The skin is checked first because the next line dereferences it. Inside a skin an attachment
    // is found by slot index and name together.
    ASSERT_NE(d->findSkin("gun02"), nullptr);
    EXPECT_EQ(d->findSkin("gun02")->find(d->findSlot("gun"), "gun")->type, ShapeType::Polygon);
    EXPECT_EQ(d->defaultSkin().find(d->findSlot("gun"), "gun"), nullptr)
        << "guns live in their skins";

    // An animation has no length of its own in these checks: the duration comes from its last key.
    // An event key without a value takes the event's default, here 1, while a key with its own
    // value, here 2, overrides it.
    const Animation* shoot = d->findAnimation("shoot");
    ASSERT_NE(shoot, nullptr);
    EXPECT_FLOAT_EQ(shoot->duration, 0.5f) << "the last key's time";
    ASSERT_EQ(shoot->events.size(), 2u);
    EXPECT_EQ(shoot->events[0].intValue, 1) << "the event's default value";
    EXPECT_EQ(shoot->events[1].intValue, 2) << "the key's own value";
    EXPECT_FLOAT_EQ(d->findAnimation("idle")->duration, 1);
}

TEST(SkeletonFile, DamagedFileIsOneErrorNamingFileAndPlace) {
    // The braces are left off so that a row can append the section it damages and close the object
    // itself. Rows that damage bones or slots spell out the whole text instead.
    const std::string ok = R"("bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
                              "slots": [{"name": "gun", "bone": "arm"}])";
    // The rows cover three layers of failure: broken JSON, values of the wrong type or range, and
    // names that refer to nothing. Numbers can fail at different places: 1e400 is too large even
    // for a double and is refused while parsing, with line and column, whereas 1e39 fits a double
    // but not a float and is refused by the range check, with the JSON path only.
    struct Row {
        // The complete file content, passed to the parser straight from memory.
        std::string text;
        // The start of the message, not all of it, so a row may stop before details such as the
        // limits of a range.
        std::string expected;
    } rows[] = {
        {"{\"bones\": [", "bad.json: line 1, column 12: at /bones/0: not valid JSON"},
        {"{\n\"bones\": [{\"name\": \"root\"},\n]}",
         "bad.json: line 3, column 2: at /bones/1: not valid JSON"},
        {"{\"bones\": [{\"name\": \"root\", \"x\": 1e400}]}",
         "bad.json: line 1, column 39: at /bones/0/x: number overflow"},
        {R"({"bones": [{"name": "root", "x": 1e39}]})",
         "bad.json: /bones/0/x: expected a finite number within"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "o"}],
             "skins": {"default": {"s": {"o": {"type": "ellipse", "segments": 2000000000}}}}})",
         "bad.json: /skins/default/s/o/segments: expected a finite number within"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "o"}],
             "skins": {"default": {"s": {"o": {"type": "ellipse", "segments": 5000}}}}})",
         "bad.json: /skins/default/s/o/segments: expected 3 to 256"},
        {"[]", "bad.json: /: expected an object"},
        {"{}", "bad.json: /bones: missing"},
        {R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "hand"}]})",
         "bad.json: /bones/1/parent: unknown bone \"hand\""},
        {R"({"bones": [{"name": "root", "x": "1"}]})", "bad.json: /bones/0/x: expected a number"},
        {"{" + ok + R"(, "skins": {"gun01": {"gun": {"g": {"type": "star"}}}}})",
         "bad.json: /skins/gun01/gun/g/type: unknown shape \"star\""},
        {"{" + ok + R"(, "skins": {"default": {"gun": {"g": {"fill": "#12345"}}}}})",
         "bad.json: /skins/default/gun/g/fill: expected a colour"},
        {"{" + ok +
             R"(, "skins": {"default": {"gun": {"g": {"type": "polygon", "points": [[0, 0], [1]]}}}}})",
         "bad.json: /skins/default/gun/g/points/1: expected a point"},
        {"{" + ok + R"(, "animations": {"shoot": {"bones": {"leg": {"rotate": []}}}}})",
         "bad.json: /animations/shoot/bones/leg: unknown bone \"leg\""},
        {"{" + ok + R"(, "animations": {"shoot": {"bones": {"arm": {"rotate": [{"time": 0}]}}}}})",
         "bad.json: /animations/shoot/bones/arm/rotate/0/angle: missing"},
        {"{" + ok + R"(, "animations": {"shoot": {"bones": {"arm": {"spin": []}}}}})",
         "bad.json: /animations/shoot/bones/arm/spin: unknown timeline"},
        {"{" + ok +
             R"(, "animations": {"a": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 1, "curve": "wobbly"}]}}}}})",
         "bad.json: /animations/a/bones/arm/rotate/0/curve: unknown curve \"wobbly\""},
        {"{" + ok + R"(, "animations": {"a": {"events": [{"time": 0.1, "name": "shot"}]}}})",
         "bad.json: /animations/a/events/0/name: unknown event \"shot\""},
        {"{" + ok +
             R"(, "animations": {"a": {"slots": {"gun": {"attachment": [{"time": 0, "name": "gun"}]}}}}})",
         "bad.json: /animations/a/slots/gun/attachment/0/name: no skin has attachment \"gun\""},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "x"}]})",
         "bad.json: /slots/0/attachment: no skin has attachment \"x\""},
    };
    for (const Row& r : rows) {
        // Every row shares the same checks, so the trace is what tells which input failed.
        SCOPED_TRACE(r.text);
        try {
            // The second argument serves as the file name in messages; no file of that name is
            // needed.
            SkeletonData::parse(r.text, "bad.json");
            // Reached only if the parser accepted the damaged text. The failure is recorded
            // without leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << "expected an error";
        } catch (const SkeletonError& e) {
            // rfind with position 0 can match only at the very start, so this tests for a prefix.
            // Only SkeletonError is caught: another exception type, such as one from a JSON
            // library, would escape and fail the whole test.
            EXPECT_EQ(std::string(e.what()).rfind(r.expected, 0), 0u) << e.what();
        }
    }
}

// This test reads the real assets, so a damaged skeleton file among them fails it even when the
// code is unchanged.
TEST(SkeletonFile, LoadByNameFromTheAssetsAndCheckThemAll) {
    auto sample = SkeletonData::load("Sample");
    // Comparing the shared pointers compares addresses, so equal content in a second copy would
    // not pass. The first pointer is still held here, which keeps the data alive between the two
    // loads.
    EXPECT_EQ(sample, SkeletonData::load("Sample")) << "loaded once, shared";
    for (int i = 1; i <= 7; ++i) {
        // "gun01" to "gun07" need five characters and the terminator, so eight bytes are enough.
        char skin[8];
        std::snprintf(skin, sizeof skin, "gun%02d", i);
        EXPECT_NE(sample->findSkin(skin), nullptr) << skin;
    }
    // The check reports problems as a list of strings, and an empty list means that none was
    // found.
    EXPECT_TRUE(checkAllSkeletons().empty());
    try {
        SkeletonData::load("NoSuchSkeleton");
        ADD_FAILURE();
    } catch (const SkeletonError& e) {
        // The name is looked for anywhere in the message, as the text around the relative path is
        // not part of the check.
        EXPECT_NE(std::string(e.what()).find("skeletons/NoSuchSkeleton.json"), std::string::npos);
    }
}

// Problems are returned and not thrown, so one call reports them all. The whole vector is
// compared, which fixes the order too: missing animations first, then missing events. The needs
// that are met, "idle", "die" and the event "shoot", must add no line.
TEST(SkeletonFile, NeedsCheckNamesEachMissingAnimationAndEvent) {
    auto d = SkeletonData::loadFile(GUNLINE_TEST_FIXTURES "/skeletons/soldier.json", "soldier");
    AnimationNeeds needs{{"idle", "shot", "die"}, {"shoot", "fire"}};
    auto problems = checkAnimationNeeds(needs, *d, "Sniper03");
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "Sniper03: skeleton \"soldier\" has no animation \"shot\"",
                  "Sniper03: skeleton \"soldier\" has no event \"fire\" in any animation"}));
}

}  // namespace

TEST(SkeletonFile, AnUnknownKeyIsAWarningNotASilentDefault) {
    std::string log = ::testing::TempDir() + "skeleton_typo.log";
    // A log left by an earlier run could already hold the expected warnings and let the test pass
    // for the wrong reason.
    std::remove(log.c_str());
    Log::openFile(log);
    // Both keys differ from known ones only in the case of a letter, one inside a bone and one at
    // the top level. The parse must still succeed, since no exception is expected here.
    SkeletonData::parse(R"({"bones": [{"name": "root", "scalex": 2}], "defaultmix": 0.3})",
                        "typo.json");
    // The log is closed before it is read back, so that buffered lines reach the file and later
    // tests do not write to it.
    Log::close();
    std::ifstream in(log);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("warning: typo.json: /bones/0/scalex: unknown key (expected one of: name, "
                        "parent, x, y, "
                        "rotation, scaleX, scaleY)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("warning: typo.json: /defaultmix: unknown key"), std::string::npos) << text;
}
