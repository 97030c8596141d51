// The shop in the running game, worked by its buttons and keys: a hero bought (and the buy
// pressed twice), its own weapon upgraded, and the next level played by that hero with that
// damage; a purchase one coin short; a store whose weapon levels are too short.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/PlayerPrefsX.h"
#include "scenarios/Scenario.h"

using namespace gunline::scenario;
using nlohmann::json;

namespace {

// Plays the shop by scripted clicks and keys from the main menu scene, then checks the trace
// events against the final state, so that what the game reports and what it stores must agree. The
// input and any starting preferences are files made by writeFile. componentFields, heroFields and
// intArray read the state dump and answer null or an empty vector when nothing matches, so the
// tests assert a pointer before using it. Those pointers lead into the run's own state and are
// valid only while that GameRun lives.
std::string writeFile(const std::string& name, const std::string& text) {
    std::string path = tempDir("shop") + "/" + name;
    std::ofstream(path) << text;
    return path;
}

// Paths are given relative to the menu: click(0.5, "MenuBar/ShopBtn") presses
// MenuShop/MenuBar/ShopBtn.
std::string click(double t, const std::string& path) {
    return "{\"t\":" + std::to_string(t) + ",\"click\":\"MenuShop/" + path + "\"}\n";
}

std::string key(double t, const std::string& name, bool down) {
    return "{\"t\":" + std::to_string(t) + ",\"key\":\"" + name +
           "\",\"down\":" + (down ? "true" : "false") + "}\n";
}

// Returns the first component that matches both path and type. Objects without a path are passed
// over, but a matching object must have "components", since a const lookup of a missing key is not
// allowed.
const json* componentFields(const json& state, const std::string& path, const std::string& type) {
    for (const json& o : state["objects"])
        if (o.value("path", "") == path)
            for (const json& c : o["components"])
                if (c.value("type", "") == type) return &c["fields"];
    return nullptr;
}

// Looks for the component type instead of a path, so it finds the hero wherever it hangs in the
// scene.
const json* heroFields(const json& state) {
    for (const json& o : state["objects"])
        for (const json& c : o["components"])
            if (c.value("type", "") == "PlayerController") return &c["fields"];
    return nullptr;
}

// Skips the first byte, then reads four-byte integers, lowest byte first. The nine bytes 1,
// 6,0,0,0, 4,0,0,0 give 6 at i = 1 and 4 at i = 5; at i = 9 the loop ends. An incomplete group at
// the end is dropped.
std::vector<int> intArray(const json& state, const std::string& key) {
    std::vector<unsigned char> bytes;
    std::vector<int> out;
    if (!state["prefs"].contains(key)) return out;
    gunline::PlayerPrefsX::DecodeBase64(state["prefs"][key]["value"].get<std::string>(), bytes);
    for (size_t i = 1; i + 3 < bytes.size(); i += 4)
        out.push_back(int(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | bytes[i + 3] << 24));
    return out;
}

TEST(ShopRun, TheHeroBoughtAndItsUpgradedWeaponPlayTheNextLevel) {
    // The second press of Buy comes 0.05 s after the first to try for a double charge. Both popups
    // are closed before the debug room is opened from the menu bar.
    std::string input =
        click(0.5, "MenuBar/ShopBtn") + click(1.2, "ShopPopup/Panel/HeroesTab/Hero3/Buy") +
        click(2.0, "HeroBuyPopup/Panel/Buy") + click(2.05, "HeroBuyPopup/Panel/Buy") +
        click(3.5, "HeroPopup/Panel/Info/UpgradeBtn") +
        click(3.7, "HeroPopup/Panel/Info/UpgradeBtn") + key(4.2, "2", true) + key(4.3, "2", false) +
        click(5.0, "ShopPopup/Panel/Close") + click(5.6, "HeroPopup/Panel/Close") +
        click(6.2, "MenuBar/DebugBtn") + click(7.0, "DebugRoom/Panel/Levels/Level1");
    GameRun run = runGame(
        {"--scene", "MainScene", "--prefs", writeFile("prefs.json", R"({"DataCoin": 2700})"),
         "--input", writeFile("input.jsonl", input), "--seconds", "14"},
        true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    auto purchases = run.events("purchase");
    // One hero and two upgrades. The coins run 2700 - 2000 = 700, then 700 - 200 - 300 = 200.
    ASSERT_EQ(purchases.size(), 3u) << "the second press of buy charges nothing";
    EXPECT_EQ(purchases[0]["what"], "hero");
    EXPECT_EQ(purchases[0]["id"], 3);
    EXPECT_EQ(purchases[0]["price"], 2000);
    EXPECT_EQ(purchases[0]["coins"], 700);
    EXPECT_EQ(purchases[2]["coins"], 200) << "then 200 and 300 for two shotgun levels";

    // The coins and the unlock reach the store in one save.
    int buyFrame = purchases[0]["frame"];
    // Keeps only the saves made in the frame of the hero's purchase. Exactly one is allowed, and
    // it must hold every key listed below, so the coins can't be stored without the hero.
    std::vector<json> saves;
    for (const json& s : run.events("prefs_saved"))
        if (s["frame"] == buyFrame) saves.push_back(s);
    ASSERT_EQ(saves.size(), 1u);
    std::vector<std::string> keys = saves[0]["keys"];
    for (const char* k : {"DataCoin", "CharacterUnlock", "DoFirstGame"})
        EXPECT_NE(std::find(keys.begin(), keys.end(), k), keys.end()) << k;

    auto upgrades = run.events("upgrade");
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_EQ(upgrades[0]["weapon"], 3) << "the bought hero's own weapon is shown";
    EXPECT_EQ(upgrades[1]["level"], 3);
    EXPECT_EQ(upgrades[1]["damage"], 25);
    // Not the sum just paid, which was 300.
    EXPECT_EQ(upgrades[1]["price"], 400);

    int shopShown = 0;
    // Each comparison adds 0 or 1, so this counts the times the shop was shown.
    for (const json& p : run.events("popup_shown")) shopShown += p["name"] == "ShopPopup";
    EXPECT_EQ(shopShown, 2) << "the shop button, then the key 2";

    auto ready = run.events("hero_ready");
    ASSERT_EQ(ready.size(), 1u) << "the debug room's level 1 button starts the level";
    EXPECT_EQ(ready[0]["IDCharacter"], 3);
    EXPECT_EQ(ready[0]["IDBullet"], 4);
    const json* hero = heroFields(run.state);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ((*hero)["Dame"][3], 25) << "the hero's shotgun hits for its upgraded damage";
    EXPECT_EQ((*hero)["Dame"][0], 10) << "its machine gun was not upgraded";
    // The weapon in hand at the end need not be the shotgun, so the damage is compared with the
    // entry for whichever it is. An index of 6 or more skips the check.
    int inHand = run.state["DataGameGlobal"]["IDGun"];
    if (inHand < 6) {
        EXPECT_EQ((*hero)["PlayerDame"], (*hero)["Dame"][size_t(inHand)])
            << "weapon index " << inHand;
    }
    EXPECT_EQ(run.state["prefs"]["DataCoin"]["value"], 200);
    EXPECT_EQ(run.state["prefs"]["KeyIDCharacter"]["value"], 3);
}

TEST(ShopRun, AHeroOneCoinShortShowsTheNoticeAndTheStoreKeepsItsCoins) {
    std::string input = click(0.5, "MenuBar/ShopBtn") +
                        click(1.2, "ShopPopup/Panel/HeroesTab/Hero1/Buy") +
                        click(2.0, "HeroBuyPopup/Panel/Buy") + click(3.0, "NotiPopup/Panel/Ok");
    GameRun run = runGame(
        {"--scene", "MainScene", "--prefs", writeFile("prefs.json", R"({"DataCoin": 1999})"),
         "--input", writeFile("input.jsonl", input), "--seconds", "4"},
        true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_FALSE(run.has("purchase"));
    // The notice is closed again at 3.0, so the final state can't tell that it was ever up; only
    // the trace can.
    bool notice = false;
    for (const json& p : run.events("popup_shown")) notice |= p["name"] == "NotiPopup";
    EXPECT_TRUE(notice);
    EXPECT_EQ(run.state["prefs"]["DataCoin"]["value"], 1999);
    EXPECT_FALSE(run.state["prefs"].contains("CharacterUnlock"));
    const json* notiPopup = nullptr;
    for (const json& o : run.state["objects"])
        if (o.value("path", "") == "MenuShop/NotiPopup") notiPopup = &o;
    ASSERT_NE(notiPopup, nullptr);
    // A closed popup is still in the state, scaled to 0, so the test reads its scale and not its
    // presence.
    EXPECT_FLOAT_EQ((*notiPopup)["scale"][0].get<float>(), 0) << "its OK button closed the notice";
}

TEST(ShopRun, AStoreWithAShortWeaponRecordOpensTheShopAndKeepsTheStoredLevels) {
    // Ranger's weapon levels hold two entries: the machine gun at 6 and the flame thrower at 4.
    std::string levels = gunline::PlayerPrefsX::EncodeBase64({1, 6, 0, 0, 0, 4, 0, 0, 0});
    // Base64 text holds no quotes or backslashes, so it can be set into the JSON as it is.
    std::string prefs =
        R"({"DataCoin": 5000, "FirstStartDone": 1, "DoFirstGame": 3, "CharcterID1": ")" + levels +
        "\"}";
    // The upgrade is for Gun4, an index past the two stored entries, so it works on a level that
    // the store doesn't hold.
    std::string input = click(0.5, "MenuBar/HeroesBtn") + click(1.5, "HeroPopup/Panel/Gun4") +
                        click(2.0, "HeroPopup/Panel/Info/UpgradeBtn") +
                        click(2.5, "HeroPopup/Panel/Close") + click(3.2, "MenuBar/ShopBtn") +
                        click(4.0, "ShopPopup/Panel/Tab2");
    GameRun run = runGame({"--scene", "MainScene", "--prefs", writeFile("prefs.json", prefs),
                           "--input", writeFile("input.jsonl", input), "--seconds", "5"},
                          true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The stored 6 and 4 stay, the four missing levels are filled with 1, and the upgrade raises
    // index 4 from 1 to 2.
    EXPECT_EQ(intArray(run.state, "CharcterID1"), (std::vector<int>{6, 4, 1, 1, 2, 1}));
    const json* mc = componentFields(run.state, "MenuShop", "MainController");
    ASSERT_NE(mc, nullptr);
    // The controller's own copy must match the store, or a later save could write other levels
    // back.
    EXPECT_EQ((*mc)["Info"], json({6, 4, 1, 1, 2, 1}));
    // The weapons tab shows the stored levels.
    bool shown = false;
    // shown stays false if the label or its Text component is missing, so that fails as well.
    for (const json& o : run.state["objects"])
        if (o.value("path", "") == "MenuShop/ShopPopup/Panel/WeaponsTab/Gun0/Level")
            for (const json& c : o["components"])
                if (c.value("type", "") == "Text") shown = c["fields"]["text"] == "LV 6";
    EXPECT_TRUE(shown);
}

}  // namespace

TEST(ShopRun, KeysWorkTheOpenShopPopupNotTheScreenUnderIt) {
    std::string input = click(0.5, "MenuBar/ShopBtn") + key(1.5, "Right", true) +
                        key(1.55, "Right", false) + key(1.8, "Return", true) +
                        key(1.85, "Return", false);
    GameRun run = runGame(
        {"--scene", "MainScene", "--input", writeFile("keys.jsonl", input), "--seconds", "3"},
        true);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    std::vector<std::string> clicked;
    for (const json& c : run.events("ui_click")) clicked.push_back(c["path"]);
    // The first click is the mouse on the shop button, the second is what Return pressed.
    ASSERT_EQ(clicked.size(), 2u);
    // rfind from position 0 can match only at the start, which makes this a prefix test. Whichever
    // button of the shop popup had the focus will do.
    EXPECT_EQ(clicked[1].rfind("MenuShop/ShopPopup/", 0), 0u)
        << "Return pressed " << clicked[1] << " under the shop";
    for (const json& p : run.events("popup_shown"))
        EXPECT_NE(p["name"], "CheckpointPopup") << "the level select behind the shop took the keys";
}
