/*
 * Keeps the counters of a level in play, checks the level's three missions against them and pays
 * out the coins of those completed. Kills and spawns are counted as they happen, and Update turns
 * the running kill streak into the combo badge. At the win, AddIDMissionWithLevel takes a snapshot
 * of the state for each slot and fills the slot's id, result and reward. ShowLogoComplete then
 * shows these, stores the earned marks and adds the coins, so the check has to come first. The
 * counters are static and outlive a scene, which is why Awake clears them.
 */
#include "menus/MissionManager.h"

#include <algorithm>
#include <string>

#include "data/DataGameGlobal.h"
#include "data/PlayerPrefsX.h"
#include "objects/CoinPickup.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"
#include "play/Hero.h"

namespace gunline {

// Registers the component type with the engine under this class.
GUNLINE_REGISTER_COMPONENT(MissionManager);

namespace {

/// What a mission is checked against: the counters and the state of the hero at the win.
struct MissionState {
    // Limits on this value are inclusive: mission 1 still passes at exactly 120.
    float TimeClear;
    int NumAllEnemy, NumKillEnemy, NumKillCombo, numCoinMiss;
    bool SwitchWeapon;
    // IDBullet is the weapon at the moment of the check. It says nothing about earlier weapons, so
    // onlyWeapon also needs SwitchWeapon to be false.
    int IDLevel, IDBullet, CurrentLife;

    /// Cleared with weapon `n` alone.
    bool onlyWeapon(int n) const { return IDBullet == n && !SwitchWeapon; }
};

// One row of the mission table. The checks are lambdas without captures, which convert to plain
// function pointers and let the table be constexpr. The table needs a row for each id up to
// MissionCount: the array would still compile with fewer, but the remaining rows would hold a null
// check that ListMission calls.
struct MissionKind {
    int reward;  ///< coins
    bool (*complete)(const MissionState&);
};

// Row = mission id − 1.
constexpr std::array<MissionKind, MissionManager::MissionCount> kMissions = {{
    {1000, [](const MissionState& s) { return s.TimeClear <= 120; }},
    {500, [](const MissionState& s) { return s.NumAllEnemy <= 0; }},
    {200, [](const MissionState& s) { return s.NumKillEnemy >= 10; }},
    {200, [](const MissionState& s) { return s.NumKillEnemy >= 20; }},
    {200, [](const MissionState& s) { return s.NumKillCombo >= 10; }},
    {500, [](const MissionState& s) { return s.SwitchWeapon; }},
    {1000, [](const MissionState& s) { return s.IDLevel % 5 == 0 && s.IDBullet == 1; }},
    {1000, [](const MissionState& s) { return s.CurrentLife == 5; }},
    {200, [](const MissionState& s) { return s.numCoinMiss == 0; }},
    {1000, [](const MissionState& s) { return s.onlyWeapon(2); }},
    {500, [](const MissionState& s) { return s.NumKillCombo >= 10 && s.IDBullet == 3; }},
    {1000, [](const MissionState& s) { return s.onlyWeapon(3); }},
    {1000, [](const MissionState& s) { return s.TimeClear <= 180; }},
    {1000, [](const MissionState& s) { return s.onlyWeapon(5); }},
    {1000, [](const MissionState& s) { return s.TimeClear <= 240; }},
    {1000, [](const MissionState& s) { return s.onlyWeapon(4); }},
    {1000, [](const MissionState& s) { return s.onlyWeapon(1); }},
    {1000, [](const MissionState& s) { return s.onlyWeapon(6); }},
    {200, [](const MissionState& s) { return s.NumKillCombo >= 15; }},
    {500, [](const MissionState& s) { return s.NumKillCombo >= 10 && s.IDBullet == 4; }},
}};

// Row = level − 1: the missions of slots 1, 2, 3. Level 9's third text speaks of a weapon but
// its check is mission 8, as the level was designed.
constexpr std::array<MissionManager::SlotIds, MissionManager::Levels> kLevelMissions = {{
    {3, 9, 1},   {9, 2, 1},   {5, 9, 1},   {9, 2, 1},   {2, 6, 7},    // 1-5
    {5, 2, 8},   {9, 2, 1},   {4, 9, 1},   {4, 11, 8},  {9, 2, 8},    // 6-10
    {2, 8, 1},   {2, 9, 12},  {9, 13, 19}, {17, 13, 8}, {2, 9, 13},   // 11-15
    {1, 9, 16},  {2, 13, 20}, {9, 19, 1},  {2, 9, 8},   {15, 2, 14},  // 16-20
    {9, 2, 8},   {18, 13, 2}, {2, 5, 16},  {8, 2, 10},  {5, 2, 17},   // 21-25
    {2, 8, 13},  {10, 9, 2},  {13, 18, 2}, {8, 2, 13},  {2, 13, 14},  // 26-30
    {13, 2, 10}, {2, 5, 9},   {13, 2, 8},  {5, 16, 2},  {18, 19, 2},  // 31-35
    {13, 2, 17}, {2, 10, 9},  {5, 2, 12},  {9, 15, 2},  {13, 2, 8},   // 36-40
    {9, 2, 18},  {2, 13, 17}, {9, 2, 8},   {19, 13, 2}, {17, 2, 8},   // 41-45
}};

constexpr Color kUnearnedReward{0.55f, 0.6f, 0.7f, 0.8f};

// Copies the counters and globals as they are at the call, so a check made later can give another
// result. Without a hero CurrentLife is 0, and the mission that asks for 5 lives fails.
MissionState stateNow() {
    const Hero* hero = Hero::Find();
    const MissionManager* missions = MissionManager::Instance;
    MissionState s;
    s.TimeClear = MissionManager::TimeClear;
    s.NumAllEnemy = MissionManager::NumAllEnemy;
    s.NumKillEnemy = MissionManager::NumKillEnemy;
    s.NumKillCombo = MissionManager::NumKillCombo;
    s.numCoinMiss = MissionManager::numCoinMiss;
    s.SwitchWeapon = MissionManager::SwitchWeapon;
    s.IDLevel = missions ? missions->levelInPlay() : DataGameGlobal::IDLevel;
    s.IDBullet = DataGameGlobal::IDBullet;
    s.CurrentLife = hero ? hero->livesLeft() : 0;
    return s;
}

// An unset reference is skipped, so a scene may leave out any of these texts.
void setText(const Ref<Text>& t, const std::string& s) {
    if (Text* text = t.get()) text->text = s;
}

}  // namespace

// The static counters are listed beside the scene references and results. The working state
// (counted_, streak_, lastKill_, shownStreak_, levelInPlay_) is not listed.
void MissionManager::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, TimeClear);
    GUNLINE_FIELD(f, NumAllEnemy);
    GUNLINE_FIELD(f, NumKillEnemy);
    GUNLINE_FIELD(f, NumKillCombo);
    GUNLINE_FIELD(f, numCoinMiss);
    GUNLINE_FIELD(f, SwitchWeapon);
    GUNLINE_FIELD(f, Duration);  // s
    GUNLINE_FIELD(f, LogoStageMission1);
    GUNLINE_FIELD(f, LogoStageMission2);
    GUNLINE_FIELD(f, LogoStageMission3);
    GUNLINE_FIELD(f, LogoCompleteMission1);
    GUNLINE_FIELD(f, LogoCompleteMission2);
    GUNLINE_FIELD(f, LogoCompleteMission3);
    GUNLINE_FIELD(f, rewardText1);
    GUNLINE_FIELD(f, rewardText2);
    GUNLINE_FIELD(f, rewardText3);
    GUNLINE_FIELD(f, comboBadge);
    GUNLINE_FIELD(f, comboText);
    GUNLINE_FIELD(f, comboShadow);
    GUNLINE_FIELD(f, IDMission1);
    GUNLINE_FIELD(f, IDMission2);
    GUNLINE_FIELD(f, IDMission3);
    GUNLINE_FIELD(f, IsCompleteMission1);
    GUNLINE_FIELD(f, IsCompleteMission2);
    GUNLINE_FIELD(f, IsCompleteMission3);
    GUNLINE_FIELD(f, rewardCoin1);
    GUNLINE_FIELD(f, rewardCoin2);
    GUNLINE_FIELD(f, rewardCoin3);
}

void MissionManager::Awake() {
    Instance = this;
    // A new gameplay scene starts from nothing, the count of the last level too.
    ResetCounters();
    // NumAllEnemy and counted_ are cleared here and not in ResetCounters, because ResetData uses
    // that too and leaves the enemies already counted alone. The two must change together:
    // NumAllEnemy is the size of counted_.
    NumAllEnemy = 0;
    counted_.clear();
}

void MissionManager::Start() {
    for (const Ref<Transform>* mark :
         {&LogoStageMission1, &LogoStageMission2, &LogoStageMission3, &LogoCompleteMission1,
          &LogoCompleteMission2, &LogoCompleteMission3})
        if (Transform* t = mark->get()) {
            // Hidden until it grows: a mark of no size would still leave a dot on the screen.
            t->setLocalScale({0, 0, 1});
            t->object().setActive(false);
        }
    // The level is remembered here, so a later change of the global IDLevel does not alter which
    // missions are checked or where the marks are stored.
    levelInPlay_ = DataGameGlobal::IDLevel;
    if (const SlotIds* ids = MissionsOfLevel(levelInPlay_)) showRewards(*ids);
    setComboShown(false);
}

void MissionManager::Update() {
    int streak = RunningStreak();
    // Nothing to do while the shown number is current, or while a streak below 2 has no badge to
    // hide. A first kill therefore shows nothing, the second shows x2, and a lapsed streak goes on
    // to hide the badge.
    if (streak == shownStreak_ || (streak < 2 && shownStreak_ == 0)) return;
    if (streak < 2) {
        setComboShown(false);
        return;
    }
    setComboShown(true);
    setText(comboText, "x" + std::to_string(streak));
    setText(comboShadow, "x" + std::to_string(streak));
    if (SceneObject* badge = comboBadge.get()) {
        // Each new kill of the streak makes the badge jump.
        badge->transform().setLocalScale({1.3f, 1.3f, 1});
        tween::scale(badge->transform(), 1.0f, 0.25f).setEase(Ease::OutBack);
    }
    // Without this the next frame would see a change again and restart the jump.
    shownStreak_ = streak;
}

void MissionManager::OnDestroy() {
    // Another instance may have taken over in its own Awake, and its pointer must survive the end
    // of this one.
    if (Instance == this) Instance = nullptr;
}

void MissionManager::ResetCounters() {
    TimeClear = 0;
    NumKillEnemy = 0;
    NumKillCombo = 0;
    numCoinMiss = 0;
    SwitchWeapon = false;
    streak_ = 0;
    lastKill_ = 0;
}

// Setting the ids back to 0 also marks the check as not yet made, which ShowLogoComplete relies
// on.
void MissionManager::ResetData() {
    ResetCounters();
    levelInPlay_ = DataGameGlobal::IDLevel;
    IDMission1 = IDMission2 = IDMission3 = 0;
    IsCompleteMission1 = IsCompleteMission2 = IsCompleteMission3 = false;
    rewardCoin1 = rewardCoin2 = rewardCoin3 = 0;
}

// --- counting during play ------------------------------------------------------------------

void MissionManager::CountEnemies(const std::vector<Ref<SceneObject>>& alive) {
    // Starts the count over from the given list. Empty references are left out, so they can't hold
    // NumAllEnemy above 0 and fail mission 2.
    counted_.clear();
    for (const Ref<SceneObject>& e : alive)
        if (e) counted_.push_back(e);
    NumAllEnemy = static_cast<int>(counted_.size());
}

void MissionManager::CountSpawned(const SceneObject& enemy) {
    // The reference type holds a non-const object, hence the cast; here it is only compared by
    // address.
    counted_.emplace_back(const_cast<SceneObject*>(&enemy));
    NumAllEnemy++;
}

void MissionManager::CountKill(const SceneObject& enemy) {
    NumKillEnemy++;
    auto it = std::find_if(counted_.begin(), counted_.end(),
                           [&](const Ref<SceneObject>& e) { return e.get() == &enemy; });
    // Only an enemy still in the list lowers NumAllEnemy, so a repeated call for the same one
    // can't push it below the list's size. The kill and streak counts rise either way.
    if (it != counted_.end()) {
        counted_.erase(it);
        NumAllEnemy--;
    }

    double now = gameClock().time();
    // A kill exactly kComboWindow after the last one still continues the streak; a later one
    // starts again at 1. NumKillCombo keeps the best: streaks of 4 and then 2 leave it at 4.
    streak_ = streak_ > 0 && now - lastKill_ <= kComboWindow ? streak_ + 1 : 1;
    lastKill_ = now;
    NumKillCombo = std::max(NumKillCombo, streak_);
    if (streak_ > 1) trace("combo").add("streak", streak_);
}

int MissionManager::RunningStreak() {
    // A lapsed streak reads as 0 here, while streak_ itself stays until the next kill or reset.
    if (streak_ == 0 || gameClock().time() - lastKill_ > kComboWindow) return 0;
    return streak_;
}

// --- the check ------------------------------------------------------------------------------

const MissionManager::SlotIds* MissionManager::MissionsOfLevel(int level) {
    // Levels count from 1 and rows from 0: level 9 reads row 8, missions 4, 11 and 8. Callers must
    // handle null for a level outside the table.
    if (level < 1 || level > Levels) return nullptr;
    return &kLevelMissions[level - 1];
}

int MissionManager::RewardOf(int IDMission) {
    if (IDMission < 1 || IDMission > MissionCount) return 0;
    return kMissions[IDMission - 1].reward;
}

// An unknown id leaves both outputs as they were. Otherwise both are overwritten, so a failed
// recheck also clears an earlier reward: mission 3 gives true and 200 at 12 kills, false and 0 at
// 9.
void MissionManager::ListMission(int IDMission, bool& IsCompleteMission, int& rewardCoin) {
    if (IDMission < 1 || IDMission > MissionCount) return;
    const MissionKind& kind = kMissions[IDMission - 1];
    IsCompleteMission = kind.complete(stateNow());
    rewardCoin = IsCompleteMission ? kind.reward : 0;
}

void MissionManager::AddIDMissionWithLevel() {
    const SlotIds* ids = MissionsOfLevel(levelInPlay());
    // For a level without missions the ids stay as they were, 0 after ResetData.
    if (!ids) return;
    showRewards(*ids);
    CheckMission((*ids)[0], (*ids)[1], (*ids)[2]);
}

void MissionManager::CheckMission(int id1, int id2, int id3) {
    IDMission1 = id1;
    IDMission2 = id2;
    IDMission3 = id3;
    ListMission(id1, IsCompleteMission1, rewardCoin1);
    ListMission(id2, IsCompleteMission2, rewardCoin2);
    ListMission(id3, IsCompleteMission3, rewardCoin3);
}

// Meant to run once per win, since each call adds the coins and raises the achievement count.
void MissionManager::ShowLogoComplete() {
    // The victory animation ends well before the popup opens; should it not have, the check is
    // made now, so the popup never shows a result that was not filled.
    if (IDMission1 == 0) AddIDMissionWithLevel();
    Prefs& prefs = Prefs::current();
    // The stored count is the starting point, whatever the static held before.
    DataGameGlobal::CountUnlockAchievement = prefs.getInt(DataGameGlobal::UnlockAchievement, 0);

    struct Slot {
        int id;
        bool complete;
        int reward;
        Transform* stage;
        Transform* mark;
        Text* rewardText;
    };
    const Slot slots[Slots] = {
        {IDMission1, IsCompleteMission1, rewardCoin1, LogoStageMission1.get(),
         LogoCompleteMission1.get(), rewardText1.get()},
        {IDMission2, IsCompleteMission2, rewardCoin2, LogoStageMission2.get(),
         LogoCompleteMission2.get(), rewardText2.get()},
        {IDMission3, IsCompleteMission3, rewardCoin3, LogoStageMission3.get(),
         LogoCompleteMission3.get(), rewardText3.get()},
    };
    int paid = 0;
    // On level 1 (missions 3, 9, 1), a win with 12 kills, no missed coin and a TimeClear of 130
    // pays 200 + 200 and dims the third reward.
    for (const Slot& s : slots) {
        // A reward not earned stays readable, but dimmed.
        if (!s.complete && s.rewardText) s.rewardText->color = kUnearnedReward;
        if (!s.complete) continue;
        // Real time: the marks grow even when the popup freezes the game behind it.
        for (Transform* t : {s.stage, s.mark}) {
            if (!t) continue;
            t->object().setActive(true);
            tween::scale(*t, 1.0f, Duration).setEase(Ease::InOutBack).setRealtime();
        }
        paid += s.reward;
        DataGameGlobal::CountUnlockAchievement++;
    }

    // A mark once earned on a level stays, whatever a later replay completes.
    const int level = levelInPlay();
    if (MissionsOfLevel(level)) {
        const std::string key = DataGameGlobal::MissionKey(level);
        std::vector<bool> flags = PlayerPrefsX::GetBoolArray(key);
        // Brings a shorter stored array up to one flag per slot. Stored marks 1, 0, 0 and a replay
        // that earns only the third give 1, 0, 1.
        flags.resize(Slots, false);
        for (int i = 0; i < Slots; ++i) flags[i] = flags[i] || slots[i].complete;
        PlayerPrefsX::SetBoolArray(key, flags);
        prefs.save();
    }
    // The sum comes from this run's results, not from the stored marks, so a mission completed
    // again on a replay pays again.
    SetBalance(DataGameGlobal::CoinOfPlayer + paid);
    prefs.setInt(DataGameGlobal::UnlockAchievement, DataGameGlobal::CountUnlockAchievement);
    prefs.save();

    trace("mission_result")
        .add("level", level)
        .add("slots", std::vector<int>{IDMission1, IDMission2, IDMission3})
        .add("complete",
             std::vector<bool>{IsCompleteMission1, IsCompleteMission2, IsCompleteMission3})
        .add("reward", paid);
}

int MissionManager::levelInPlay() const {
    // Until Start or ResetData has set a level, the global one is used.
    return levelInPlay_ > 0 ? levelInPlay_ : DataGameGlobal::IDLevel;
}

void MissionManager::showRewards(const SlotIds& ids) {
    const Ref<Text>* texts[Slots] = {&rewardText1, &rewardText2, &rewardText3};
    for (int i = 0; i < Slots; ++i) setText(*texts[i], "+" + std::to_string(RewardOf(ids[i])));
}

void MissionManager::setComboShown(bool shown) {
    if (SceneObject* badge = comboBadge.get()) badge->setActive(shown);
    // Forgetting the shown number lets the next streak of 2 count as a change in Update, even if
    // the last badge also read x2.
    if (!shown) shownStreak_ = 0;
}

}  // namespace gunline
