// The bot's boss fight, decision by decision: it holds the boss at a distance, faces it and
// fires, jumps what comes low and runs from what rises under it.

#include <gtest/gtest.h>

#include "play/AutoPlayer.h"

using namespace gunline;

namespace {

/// A grounded hero at x 0 facing right, with a boss to its right `gap` units away.
AutoPlayer::View bossView(float gap) {
    AutoPlayer::View v;
    v.heroFound = true;
    v.grounded = true;
    v.groundUnderFront = v.groundUnderBack = true;
    v.bossAhead = true;
    v.bossSide = 1;
    v.bossGap = gap;
    v.autoFireOn = true;
    v.weaponInHand = 7;
    return v;
}

TEST(AutoPlayerBoss, HoldsTheBossAtADistanceFacingIt) {
    struct Case {
        const char* what;
        float gap;
        int facing;
        bool wallBehind;
        float axis;
    };
    const Case cases[] = {
        {"far: closes in", 16, 1, false, 1},
        {"close: backs off", 5, 1, false, -1},
        {"close with a wall behind: holds", 5, 1, true, 0},
        {"in range, facing it: stands and shoots", 12.5f, 1, false, 0},
        {"in range, facing away: turns to it", 12.5f, -1, false, 1},
    };
    for (const Case& c : cases) {
        AutoPlayer bot;
        AutoPlayer::View v = bossView(c.gap);
        v.facing = c.facing;
        v.wallBehind = c.wallBehind;
        AutoPlayer::Decision d = bot.decide(v, 1.0);
        EXPECT_EQ(d.axis, c.axis) << c.what;
        EXPECT_FALSE(d.jump) << c.what;
    }
}

TEST(AutoPlayerBoss, FiresAtTheBossOnceItFacesIt) {
    AutoPlayer bot;
    AutoPlayer::View v = bossView(12.5f);
    v.autoFireOn = false;
    EXPECT_TRUE(bot.decide(v, 1.0).autoFire);
    v.facing = -1;
    AutoPlayer other;
    EXPECT_FALSE(other.decide(v, 1.0).autoFire) << "no shots into the wall behind";
}

TEST(AutoPlayerBoss, JumpsLowShotsAndRunsFromTrapsUnderfoot) {
    AutoPlayer bot;
    AutoPlayer::View v = bossView(12.5f);
    v.dangerLow = true;
    EXPECT_TRUE(bot.decide(v, 1.0).jump);
    AutoPlayer wary;
    v.dangerHigh = true;  // a jump would meet another shot
    EXPECT_FALSE(wary.decide(v, 1.0).jump);

    AutoPlayer runner;
    AutoPlayer::View under = bossView(12.5f);
    under.dangerUnder = true;
    under.dangerUnderX = 0.3f;  // right under the hero, a little toward the boss
    EXPECT_EQ(runner.decide(under, 2.0).axis, -1);
    under.dangerUnder = false;  // the run goes on for a moment after the trap is out of sight
    EXPECT_EQ(runner.decide(under, 2.2).axis, -1);
    EXPECT_EQ(runner.decide(under, 3.0).axis, 0);

    // Against the wall the run goes the other way.
    AutoPlayer cornered;
    under.dangerUnder = true;
    under.wallBehind = true;
    EXPECT_EQ(cornered.decide(under, 2.0).axis, 1);
}

}  // namespace
