// The menu's timed free-coins offer: the countdown, its label and the one claim per countdown.

#include <gtest/gtest.h>

#include "data/DataGameGlobal.h"
#include "offers/AdmobVideo.h"
#include "offers/AdsManager.h"
#include "offers/RateManager.h"
#include "platform/core/Clock.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/PlayFixture.h"

using namespace gunline;

namespace {

// Checks the countdown behind the free coins, from the label's format to the stored reward.
// AdmobVideo keeps the remaining time in static state, and AdsManager shows it on a label, unlocks
// the button when it has run out and pays the claim into DataGameGlobal and the preferences.
// Because that state outlives a scene, the fixture resets it before and after each test.
// RateManager is covered at the end, with its single instance and its sign-in.
TEST(CoinOfferLabel, MinutesAndRoundedSeconds) {
    // Rounding comes before the split into minutes: 59.6 becomes 60 and carries over to "01:00"
    // instead of showing "00:60", while 59.4 stays at 59.
    const std::pair<float, const char*> cases[] = {
        {300, "05:00"}, {61, "01:01"}, {59.6f, "01:00"}, {59.4f, "00:59"}, {0, "00:00"}};
    for (const auto& [seconds, label] : cases)
        EXPECT_EQ(AdmobVideo::FormatTime(seconds), label) << seconds;
}

class CoinOffer : public gunline::testing::PlayFixture {
  protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Must come before the component is added, or the countdown would go on from whatever an
        // earlier test left in the static members.
        AdmobVideo::ResetForRun();
        SceneObject& v = engine.createObject("AdmobVideo");
        v.addComponent<AdmobVideo>();
        SceneObject& b = engine.createObject("showAds");
        button = &b.addComponent<Button>();
        label = &engine.createObject("timer").addComponent<Text>();
        reward = &engine.createObject("notiReward").addComponent<Text>();
        SceneObject& m = engine.createObject("AdsManager");
        ads = &m.addComponent<AdsManager>();
        // The references are set by hand before the first frame, so that AdsManager finds its
        // button and labels when it starts to run.
        ads->showAds = button;
        ads->timer = label;
        ads->notiReward = reward;
        // Lets the new components start, so each test begins with the label already showing the
        // full time.
        frames(2);
    }
    void TearDown() override {
        AdmobVideo::ResetForRun();
        PlayFixture::TearDown();
    }

    Button* button = nullptr;
    Text *label = nullptr, *reward = nullptr;
    AdsManager* ads = nullptr;
};

TEST_F(CoinOffer, CountsGameSecondsAndStandsStillWhileFrozen) {
    EXPECT_EQ(label->text, "05:00");
    EXPECT_FALSE(button->interactable);
    // Ticks at 0, 1, ... 10 s make eleven, and 300 − 11 = 289 s reads "04:49". The odd half second
    // keeps the check away from a tick.
    seconds(10.5);
    EXPECT_EQ(label->text, "04:49") << "the first tick comes at once";
    engine.clock().setTimeScale(0);
    seconds(5);
    EXPECT_EQ(label->text, "04:49") << "a frozen game clock stops the countdown";
    engine.clock().setTimeScale(1);
    seconds(3);
    EXPECT_EQ(label->text, "04:46");
}

TEST_F(CoinOffer, OneClaimOfExactly2000StoredAtOnce) {
    DataGameGlobal::CoinOfPlayer = 150;
    ads->Openpopup2000();
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 150) << "nothing while counting";

    // Shortens the running countdown through the static member instead of waiting out five
    // minutes.
    AdmobVideo::totalTime = 1;
    seconds(2.5);
    ASSERT_TRUE(button->interactable);
    EXPECT_TRUE(ads->isChecked);

    ads->Openpopup2000();
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 2150);
    EXPECT_EQ(prefs->getInt(DataGameGlobal::DataCoin), 2150) << "stored at once";
    // Reading the value back is not enough, since it could still be waiting to be written; no
    // unsaved key may remain.
    EXPECT_TRUE(prefs->unsavedKeys().empty());
    EXPECT_EQ(reward->text, "You recieved : 2000");
    EXPECT_FALSE(button->interactable) << "the grant ends the offer";
    // Pressed once in the same frame as the grant and once two frames later, so an update in
    // between must not open the offer again either.
    ads->Openpopup2000();
    frames(2);
    ads->Openpopup2000();
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 2150) << "a second press adds nothing";

    // Closing the reward starts a new full countdown, and a press during it must again pay
    // nothing.
    ads->OnClickYesBtn();
    frames(2);
    EXPECT_EQ(label->text, "05:00");
    ads->Openpopup2000();
    EXPECT_EQ(DataGameGlobal::CoinOfPlayer, 2150);
}

TEST_F(CoinOffer, OneCountdownPerRunOfTheApp) {
    // A second countdown object, as on a later visit of the menu, removes itself.
    engine.createObject("AdmobVideo again").addComponent<AdmobVideo>();
    frames(2);
    seconds(4);
    // The immediate tick and four more leave 295 s. Two chains ticking side by side would have
    // taken off about twice as much.
    EXPECT_EQ(label->text, "04:55") << "one chain ticks";
    EXPECT_EQ(engine.findObjectOfType<AdmobVideo>(true), AdmobVideo::Instance);
}

}  // namespace

namespace {

class RateManagerTest : public gunline::testing::PlayFixture {};

TEST_F(RateManagerTest, OneObjectAcrossVisitsAndNoSocialServiceOnTheDesktop) {
    // No RateManager has been added by this test yet, so the accessor itself has to supply one.
    RateManager* first = RateManager::Instance();
    ASSERT_NE(first, nullptr);
    engine.createObject("RateManager again").addComponent<RateManager>();
    frames(2);
    EXPECT_EQ(RateManager::Instance(), first);
    // Set to true first, so that the false below can only come from the failed sign-in.
    DataGameGlobal::IsUseServices = true;
    first->SignInService();
    EXPECT_FALSE(DataGameGlobal::IsUseServices) << "not signed in";
}

}  // namespace
