// The step tables of the second and third bosses, as the design gives them: for each phase and
// step the action of a low draw and of a high one, where the step leads, how often the first
// action comes, and — for a fixed seed — the order of the actions one lap of the loop takes.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "bosses/Boss02_01.h"
#include "bosses/Boss02_02.h"
#include "bosses/Boss03_02.h"
#include "platform/core/Random.h"

using namespace gunline;
using namespace gunline::testing;

namespace {

/// One row of a design table: step, a, the action for c ≤ a, the action otherwise (b is −1).
struct Row {
    int step;
    // With a draw of c from 0 to 100, the first action comes when c ≤ a, which is a + 1 of 101
    // values: 70 gives 71/101, and 100 leaves no room for the other action.
    int a;
    std::string first;
    // Repeats `first` where a is 100, so such a row has one possible outcome.
    std::string otherwise;
};

/// A boss's loop as the test drives it: run one step, read the action chosen and the step next.
struct Loop {
    std::string name;
    std::vector<Row> rows;
    std::vector<std::string> lapWithSeed7;  ///< the actions of one lap from step 1, seed 7
    std::function<void(SceneObject&)> attach;
    std::function<void(SceneObject&, int)> setIndex;
    std::function<void(SceneObject&)> step;
    std::function<std::string(SceneObject&)> action;
    std::function<int(SceneObject&)> index;
};

// Binds one boss class and one of its phase loops behind plain functions, so that a single suite
// can drive classes with different action enums. Actions are compared by name for the same reason.
// `Boss` needs a reachable `index` and `MiniBossAction`, and a static `ActionName`.
template <class Boss>
Loop LoopOf(std::string name, std::vector<Row> rows, std::vector<std::string> lap,
            void (Boss::*run)()) {
    Loop l;
    l.name = std::move(name);
    l.rows = std::move(rows);
    l.lapWithSeed7 = std::move(lap);
    l.attach = [](SceneObject& o) { o.addComponent<Boss>(); };
    // The component is looked up on each call and used unchecked, so `attach` must have run on the
    // object first.
    l.setIndex = [](SceneObject& o, int i) { o.getComponent<Boss>()->index = i; };
    // `run` is captured by value, because the lambda outlives this call.
    l.step = [run](SceneObject& o) { (o.getComponent<Boss>()->*run)(); };
    l.action = [](SceneObject& o) {
        return std::string(Boss::ActionName(o.getComponent<Boss>()->MiniBossAction));
    };
    l.index = [](SceneObject& o) { return o.getComponent<Boss>()->index; };
    return l;
}

// The position in this list is the suite's parameter, and each call builds the list anew. A lap
// belongs to its rows: for Boss02_01 only step 6 leaves the first column (Attack1 instead of
// Attack3), while Boss02_02 does so only at step 7. Changing a weight or the number of random
// draws in a step can change the lap too.
std::vector<Loop> Loops() {
    return {
        LoopOf<Boss02_01>(
            "Boss02_01 Phase1",
            {{1, 100, "Idle", "Idle"},
             {2, 70, "Attack1", "Attack2"},
             {3, 80, "Idle", "Attack2"},
             {4, 70, "Attack2", "Idle"},
             {5, 100, "Idle", "Idle"},
             {6, 60, "Attack3", "Attack1"},
             {7, 80, "Idle", "Attack2"},
             {8, 100, "Attack3", "Attack3"}},
            {"Idle", "Attack1", "Idle", "Attack2", "Idle", "Attack1", "Idle", "Attack3"},
            &Boss02_01::PhaseLoop1),
        LoopOf<Boss02_02>(
            "Boss02_02 Phase2",
            {{1, 100, "Attack6", "Attack6"},
             {2, 70, "Attack4", "Attack5"},
             {3, 80, "Move", "Attack5"},
             {4, 70, "Attack5", "Move"},
             {5, 100, "Move", "Move"},
             {6, 60, "Attack6", "Attack4"},
             {7, 80, "Move", "Attack5"},
             {8, 100, "Attack6", "Attack6"}},
            {"Attack6", "Attack4", "Move", "Attack5", "Move", "Attack6", "Attack5", "Attack6"},
            &Boss02_02::PhaseLoop2),
        LoopOf<Boss03_02>(
            "Boss03_02 Phase2",
            {{1, 100, "Idle", "Idle"},
             {2, 70, "Attack1", "Attack2"},
             {3, 80, "Idle", "Attack3"},
             {4, 70, "Attack2", "Attack3"},
             {5, 100, "Idle", "Idle"},
             {6, 60, "Attack3", "Attack2"},
             {7, 80, "Idle", "Attack1"},
             {8, 100, "Attack3", "Attack3"}},
            {"Idle", "Attack1", "Idle", "Attack2", "Idle", "Attack2", "Idle", "Attack3"},
            &Boss03_02::PhaseLoop2),
        LoopOf<Boss03_02>(
            "Boss03_02 Phase3",
            {{1, 100, "Attack1", "Attack1"},
             {2, 70, "Idle", "Attack1"},
             {3, 60, "Attack2", "Attack1"},
             {4, 70, "Attack2", "Attack3"},
             {5, 100, "Idle", "Idle"},
             {6, 60, "Attack3", "Attack2"},
             {7, 80, "Idle", "Attack1"},
             {8, 100, "Special", "Special"}},
            {"Attack1", "Idle", "Attack1", "Attack2", "Idle", "Attack2", "Idle", "Special"},
            &Boss03_02::PhaseLoop3),
    };
}

class BossStepTables : public BossTest, public ::testing::WithParamInterface<size_t> {
  protected:
    /// A bare boss of the loop's class: no skeleton, no health, so each step only chooses.
    SceneObject& bareBoss(const Loop& loop) {
        SceneObject& o = engine.createObject("Boss");
        loop.attach(o);
        return o;
    }
};

TEST_P(BossStepTables, EachStepDrawsItsTwoActionsWithTheTablesWeightsAndLeadsToTheNext) {
    const Loop loop = Loops()[GetParam()];
    SceneObject& boss = bareBoss(loop);
    constexpr int kDraws = 600;
    for (const Row& row : loop.rows) {
        std::map<std::string, int> seen;
        for (int i = 0; i < kDraws; ++i) {
            // The step moves the index on, so it is set back before each draw; otherwise the
            // second draw would already test the next row.
            loop.setIndex(boss, row.step);
            loop.step(boss);
            ++seen[loop.action(boss)];
            // Steps run from 1 to 8 and wrap: 3 leads to 4, and 8 leads to 8 % 8 + 1 = 1.
            ASSERT_EQ(loop.index(boss), row.step % 8 + 1) << loop.name << " step " << row.step;
        }
        const int first = seen[row.first];
        // A row with the same action twice is counted once, or its 600 draws would add up to 1200.
        // An action that never came reads as 0 from the map.
        const int otherwise = row.first == row.otherwise ? 0 : seen[row.otherwise];
        EXPECT_EQ(first + otherwise, kDraws)
            << loop.name << " step " << row.step << " chose an action outside its row";
        if (row.a == 100) {
            EXPECT_EQ(first, kDraws) << loop.name << " step " << row.step;
        } else {
            // For a = 60 this is 61/101, about 0.604. The tolerance of 0.06 is 36 of the 600
            // draws, about three standard deviations, so ordinary scatter passes.
            const double expected = (row.a + 1) / 101.0;
            EXPECT_NEAR(static_cast<double>(first) / kDraws, expected, 0.06)
                << loop.name << " step " << row.step << " takes " << row.first;
        }
    }
}

TEST_P(BossStepTables, OneLapWithAFixedSeedTakesTheSameActionsInOrder) {
    const Loop loop = Loops()[GetParam()];
    // The second run uses a fresh boss and the same seed, which shows that the order depends on
    // the seed and not on what the first run left behind.
    for (int run = 0; run < 2; ++run) {
        SceneObject& boss = bareBoss(loop);
        // Reseeding comes after the boss is made, so that nothing drawn while attaching it can
        // shift the lap.
        gameRandom().reseed(7);
        loop.setIndex(boss, 1);
        std::vector<std::string> lap;
        for (int i = 0; i < 8; ++i) {
            // The index is not reset here, unlike in the weights test: each step has to follow
            // from the one before.
            loop.step(boss);
            lap.push_back(loop.action(boss));
        }
        EXPECT_EQ(lap, loop.lapWithSeed7) << loop.name << ", run " << run;
        EXPECT_EQ(loop.index(boss), 1) << "a lap ends back at step 1";
    }
}

TEST_P(BossStepTables, AStepNumberOutsideTheTableDoesNothing) {
    const Loop loop = Loops()[GetParam()];
    SceneObject& boss = bareBoss(loop);
    // 0 and 9 lie just outside the steps 1 to 8. One boss serves all three values, so an action
    // chosen for one of them would still show at the next.
    for (int outside : {0, 9, -3}) {
        loop.setIndex(boss, outside);
        loop.step(boss);
        EXPECT_EQ(loop.action(boss), "None") << loop.name << " index " << outside;
        // The index is neither wrapped nor moved on, so a bad number stays visible.
        EXPECT_EQ(loop.index(boss), outside);
    }
}

// The range excludes its end: 0 to 3 match the four entries of `Loops()`, and a fifth loop needs
// the end raised to 5.
INSTANTIATE_TEST_SUITE_P(SecondAndThirdBoss, BossStepTables, ::testing::Range<size_t>(0, 4),
                         [](const auto& info) {
                             std::string n = Loops()[info.param].name;
                             // Test names may not hold spaces, so "Boss02_01 Phase1" becomes
                             // "Boss02_01_Phase1". Loop names must stay distinct after this
                             // change.
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });

}  // namespace
