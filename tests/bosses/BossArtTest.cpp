// The names the bosses' pieces play or follow that no boss behaviour declares to the asset check
// itself: the iron maiden's and the armour's animations, the strike events their hit boxes wait
// for, and the beams the Terminator's hit boxes follow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Paths.h"

using namespace gunline;

namespace {

TEST(BossArt, EveryPieceHasTheNamesItsHitBoxesAndDroppersUse) {
    struct Case {
        const char* skeleton;
        std::vector<std::string> animations, events, slots;
    };
    const Case cases[] = {
        {"IronMaiden", {"attack"}, {"strike"}, {}},
        {"BigBoss01", {}, {"strike", "strike2", "shoot"}, {}},
        {"BossBomb", {"idle", "explode"}, {}, {}},
        {"BossCrusher", {"idle", "explode"}, {}, {}},
        {"BossManager", {"idle", "attack", "spin", "die"}, {}, {}},
        {"TerminatorShield", {"shield"}, {}, {}},
        {"Terminator", {}, {}, {"beamLow", "beamHigh", "beamHighCore"}},
    };
    const std::string saved = assetsRoot();
    setAssetsRoot(GUNLINE_SOURCE_ASSETS);
    for (const Case& c : cases) {
        std::shared_ptr<const SkeletonData> data = SkeletonData::load(c.skeleton);
        ASSERT_TRUE(data) << c.skeleton;
        for (const std::string& a : c.animations)
            EXPECT_NE(data->findAnimation(a), nullptr) << c.skeleton << " plays " << a;
        for (const std::string& e : c.events)
            EXPECT_GE(data->findEvent(e), 0) << c.skeleton << " has the event " << e;
        for (const std::string& s : c.slots)
            EXPECT_GE(data->findSlot(s), 0) << c.skeleton << " has the slot " << s;
    }
    setAssetsRoot(saved);
}

}  // namespace
