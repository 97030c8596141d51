#pragma once
// MissionManager: the counters the three missions of a level are checked against when the
// level is won, the check itself, its rewards and the stored result.
//
// The counters live from the hero's spawn (ResetData) to the win. The enemies alive are counted
// once, when the stage intro ends (CountEnemies), which comes before the spawn; the spawn's reset
// leaves that count alone. Only a death of a counted enemy (or of a troop released later during
// play) lowers it, so an enemy that was switched off at the count (a boss waiting in its arena)
// cannot make up for one still alive.
//
// A kill within kComboWindow of the previous kill extends the running streak, otherwise a new
// streak of one starts; NumKillCombo keeps the best streak of the level. The HUD shows the
// running streak ("x3") while it can still grow.
//
// On a win: AddIDMissionWithLevel (the victory animation ended) checks the level's three
// missions at once; ShowLogoComplete (the completion popup has opened) grows the marks of the
// completed ones, pays their rewards and stores the result. The stored flags of a level only
// ever gain marks: a replay that completes fewer keeps those completed before.

#include <array>

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace gunline {

class MissionManager : public Behaviour {
    GUNLINE_COMPONENT(MissionManager)
  public:
    static constexpr int MissionCount = 20;  ///< mission ids run 1…MissionCount
    static constexpr int Slots = 3;          ///< missions per level
    static constexpr int Levels = 45;        ///< levels with missions, 1…Levels
    static constexpr float kComboWindow =
        3.0f;  ///< s from a kill within which the next extends the streak
    using SlotIds = std::array<int, Slots>;

    static inline MissionManager* Instance = nullptr;

    // --- counters of the level being played ----------------------------------------------
    static inline float TimeClear = 0;        ///< seconds played with the hero alive
    static inline int NumAllEnemy = 0;        ///< counted enemies still alive
    static inline int NumKillEnemy = 0;       ///< enemies killed
    static inline int NumKillCombo = 0;       ///< best kill streak of the level
    static inline int numCoinMiss = 0;        ///< coins gone uncollected, of any kind
    static inline bool SwitchWeapon = false;  ///< the hero fired another weapon than its default

    // --- tuning and references set in the scene ----------------------------------------------
    float Duration = 0.5f;  ///< s the marks of a completed mission take to grow (InOutBack)
    Ref<Transform> LogoStageMission1, LogoStageMission2, LogoStageMission3;
    Ref<Transform> LogoCompleteMission1, LogoCompleteMission2, LogoCompleteMission3;
    Ref<Text> rewardText1, rewardText2, rewardText3;  ///< the popup's reward of each slot
    Ref<SceneObject> comboBadge;       ///< the HUD's streak badge, shown while a streak of 2+ lasts
    Ref<Text> comboText, comboShadow;  ///< its "x3", and the same a little below in shadow

    // --- results of the check --------------------------------------------------------------
    int IDMission1 = 0, IDMission2 = 0, IDMission3 = 0;  ///< the level's missions; 0 none
    bool IsCompleteMission1 = false, IsCompleteMission2 = false, IsCompleteMission3 = false;
    int rewardCoin1 = 0, rewardCoin2 = 0, rewardCoin3 = 0;  ///< coins

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Every counter to 0 or false and the results cleared; the hero's spawn calls it. The
    /// count of enemies alive, taken before the spawn, stays.
    void ResetData();
    /// The counters alone (also without a MissionManager in the scene); the enemy count stays.
    static void ResetCounters();

    // --- counting during play ------------------------------------------------------------------
    /// The enemies alive when the stage intro ends: NumAllEnemy and the set whose deaths count.
    static void CountEnemies(const std::vector<Ref<SceneObject>>& alive);
    /// An enemy released during play (a splitting troop's children) joins the count alive.
    static void CountSpawned(const SceneObject& enemy);
    /// A kill of a kind the missions count: one more killed, one fewer alive when the enemy was
    /// counted, and the streak. Traces "combo" when the streak grows past 1.
    static void CountKill(const SceneObject& enemy);
    /// The streak running now (0 once the window after the last kill has passed).
    static int RunningStreak();

    // --- the check ------------------------------------------------------------------------------
    /// The mission ids of slots 1…3 of `level`, a row of the game's fixed table (it lives as
    /// long as the program); null outside 1…Levels.
    static const SlotIds* MissionsOfLevel(int level);
    /// The coins mission `IDMission` pays; 0 outside 1…MissionCount.
    static int RewardOf(int IDMission);
    /// Evaluates one mission against the counters now; an id outside 1…MissionCount leaves both
    /// outputs unchanged. An incomplete mission pays 0.
    static void ListMission(int IDMission, bool& IsCompleteMission, int& rewardCoin);

    /// The level being played: DataGameGlobal::IDLevel as the hero was spawned.
    int levelInPlay() const;
    /// The level's three missions checked at once; none outside 1…45. The level is the one
    /// being played, even if a level-end marker has moved the number on since.
    void AddIDMissionWithLevel();
    /// Fills the three results, all from the counters of the same moment.
    void CheckMission(int id1, int id2, int id3);
    /// Grows the marks of the completed missions, pays their rewards and stores the result:
    /// "ListMissionLevel" + level (this result joined with the stored one), "DataCoin",
    /// "UnlockAchievement", flushing after each. Traces "mission_result".
    void ShowLogoComplete();

  private:
    void showRewards(const SlotIds& ids);
    void setComboShown(bool shown);

    static inline std::vector<Ref<SceneObject>> counted_;  ///< counted enemies not yet dead
    static inline int streak_ = 0;
    static inline double lastKill_ = 0;  ///< game time of the streak's last kill
    int shownStreak_ = 0;                ///< streak on the badge; 0 hidden
    int levelInPlay_ = 0;                ///< IDLevel at the spawn; 0 not known yet
};

}  // namespace gunline
