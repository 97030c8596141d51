#pragma once
// DataGameGlobal: the game-wide state that outlives scenes — the names of the preference keys,
// the progress and selection of the run, the shared projectile mailboxes, the weapon tuning
// table and the hero prices. All members are static and hold their defaults from app start;
// nothing but a restart resets them (tests use ResetToDefaults). What must outlive the app is
// copied into the preference store under the key names below.

#include <array>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace gunline {

class FieldVisitor;

class DataGameGlobal {
  public:
    DataGameGlobal() = delete;

    // --- preference key names (never changed at run time) -----------------------------
    static inline const std::string DataCoin = "DataCoin";
    static inline const std::string CurrentLife = "CurrentLife";
    static inline const std::string CurrentGun = "CurrentGun";
    static inline const std::string UnlockAchievement = "UnlockAchievement";
    static inline const std::string KeyMusic = "KeyMusic";
    static inline const std::string Dislike = "Dislike";
    static inline const std::string NoThanks = "NoThanks";
    static inline const std::string Rated = "Rated";
    static inline const std::string CharacterUnlockID = "CharacterUnlock";
    static inline const std::string KeyIDCharacter = "KeyIDCharacter";
    static inline const std::string DoFirstGame = "DoFirstGame";
    static inline const std::string IsDoneRating = "IsDoneRating";
    /// Prefix of the per-difficulty progress key; empty, so the keys are "0", "1" and "2".
    static inline const std::string NumLevel = "";
    // The hero-level keys are spelled without the a, as saved games have them.
    static inline const std::string CharacterID1 = "CharcterID1";
    static inline const std::string CharacterID2 = "CharcterID2";
    static inline const std::string CharacterID3 = "CharcterID3";
    static inline const std::string CharacterID4 = "CharcterID4";
    static inline const std::string CharacterID5 = "CharcterID5";
    static inline const std::string CharacterID6 = "CharcterID6";
    static inline const std::string CharacterPrice1 = "CharacterPrice1";
    static inline const std::string CharacterPrice2 = "CharacterPrice2";
    static inline const std::string CharacterPrice3 = "CharacterPrice3";
    static inline const std::string CharacterPrice4 = "CharacterPrice4";
    static inline const std::string CharacterPrice5 = "CharacterPrice5";
    static inline const std::string CharacterPrice6 = "CharacterPrice6";
    static inline const std::string CharacterDame1 = "CharacterDame1";
    static inline const std::string CharacterDame2 = "CharacterDame2";
    static inline const std::string CharacterDame3 = "CharacterDame3";
    static inline const std::string CharacterDame4 = "CharacterDame4";
    static inline const std::string CharacterDame5 = "CharacterDame5";
    static inline const std::string CharacterDame6 = "CharacterDame6";

    /// The progress key of a difficulty (0 Easy, 1 Normal, 2 Hard): NumLevel + the digit.
    static std::string ProgressKey(int difficulty);
    /// "ListMissionLevel" + the level number: the missions completed in the level's last win.
    static std::string MissionKey(int level);

    // --- progress and selection ----------------------------------------------------------
    static inline int CoinOfPlayer = 0;  ///< coins, mirrored to "DataCoin"
    static inline int LifeOfPlayer = 0;  ///< lives shown on level select
    static inline int GunOfPlayer = 0;   ///< weapon shown on level select
    static inline int CountUnlockAchievement = 0;
    static inline int isFirstGame = 0;     ///< "DoFirstGame" as loaded
    static inline int DifficultLevel = 0;  ///< 0 Easy, 1 Normal, 2 Hard
    static inline int IDLevel = 1;         ///< level to play, 1…45
    static inline int IDStage = 0;         ///< stage 1…3 of IDLevel
    static inline int IDBGStage = 0;       ///< zone index chosen on level select
    static inline bool IsUserSelectLevel = false;
    static inline int IDGun = 0;        ///< weapon index 0…6
    static inline int IDBullet = 1;     ///< weapon number 1…7 (IDGun + 1)
    static inline int IDCharacter = 0;  ///< hero index 0…5
    static inline int IDScene = 0;      ///< 1 menu, 2 gameplay, 4 cut scene
    static inline bool isBackMain = false;
    static inline bool IsUpgrade = false;
    static inline int IDPopup = 0;
    static constexpr int IDPopupUpgrade = 1;
    static constexpr int IDPopupShopScreen = 2;
    static inline bool IsMusicOn = false;
    static inline bool IsMainScene = false;
    static inline bool IsComplete = false;
    static inline bool IsRight = false;
    static inline bool DoneWatchTutorial = false;
    static inline bool IsTestBossMap = false;
    static inline bool IsTestEnemy = false;
    static inline bool IsCollisionRed = false;
    static inline bool IsCollisionBlue = false;
    static inline bool isDislike = false;
    static inline bool isNoThanks = false;
    static inline bool isRate = false;
    static inline int numCountDown = 0;
    static inline bool isWatchVideo1000Gold = false;
    static inline bool DoCharacterShoot =
        false;  ///< set by every hero shot, cleared with the fire button's look
    static inline bool IsUseServices = false;  ///< the platform's social service signed in

    // --- projectile mailboxes: written by a shooter just before it spawns, read once ---
    static inline float SpeedBullet = 0;          ///< units/s
    static inline bool IsRedirectBullet = false;  ///< fly toward negative x

    // --- weapon tuning (index = IDGun; stored per hero after the first start) ------------
    static inline float MachineGunCoolDown = 0.15f;  // seconds between shots
    static inline float FlameThrowerCoolDown = 0.05f;
    static inline float RocketCoolDown = 0.9f;
    static inline float ShotGunCoolDown = 0.6f;
    static inline float GrenadeCoolDown = 0.75f;
    static inline float LaserCoolDown = 0.04f;
    static inline float EnergyCoolDown = 2.0f;
    static inline int MachineDame = 10;  // starting damage per hit
    static inline int FlameThrowerDame = 5;
    static inline int RocketDame = 40;
    static inline int ShotGunDame = 15;
    static inline int GrenadeDame = 20;
    static inline int LaserDame = 16;
    static inline int EnergyDame = 200;
    static inline int MachinePrice = 200;  // starting upgrade price, coins
    static inline int FlameThrowerPrice = 200;
    static inline int RocketPrice = 200;
    static inline int ShotGunPrice = 200;
    static inline int GrenadePrice = 200;
    static inline int LaserPrice = 200;
    static inline int EnergyPrice = 200;

    static constexpr int WeaponCount = 7;        ///< index 0…6
    static constexpr int UpgradableWeapons = 6;  ///< index 0…5 have per-hero records
    static constexpr int HeroCount = 6;

    /// Seconds between shots of weapon index `idGun` (0…6); 0 outside the table.
    static float WeaponCoolDown(int idGun);
    /// Starting damage of weapon index `idGun`; 0 outside the table.
    static int WeaponDame(int idGun);
    /// Starting upgrade price of weapon index `idGun`; 0 outside the table.
    static int WeaponPrice(int idGun);

    // --- hero prices, coins: heroes 2…6 (index 1…5); hero 1 is free -----------------------
    static inline int Character2 = 2000;
    static inline int Character3 = 2000;
    static inline int Character4 = 2000;
    static inline int Character5 = 2000;
    static inline int Character6 = 2000;
    /// Price of hero index 1…5; 0 for hero index 0 and outside the table.
    static int HeroPrice(int heroIndex);

    // --- nominal hit points per enemy kind (each enemy template sets its own) --------------
    static inline int Ground01HP = 80;
    static inline int Ground02HP = 120;
    static inline int Ground03HP = 160;
    static inline int Ground04HP = 200;
    static inline int Ground05HP = 225;
    static inline int Ground06HP = 300;
    static inline int Ground07HP = 400;
    static inline int Ground08HP = 500;
    static inline int Ground09HP = 120;
    static inline int Ground10HP = 240;
    static inline int Sniper01HP = 100;
    static inline int Sniper02HP = 150;
    static inline int Sniper03HP = 200;
    static inline int Sniper04HP = 300;
    static inline int Unmove01HP = 150;
    static inline int Unmove02HP = 250;
    static inline int Unmove03HP = 350;

    /// The per-hero key names, hero index 0…5.
    static const std::array<const std::string*, HeroCount>& CharacterIDKeys();
    static const std::array<const std::string*, HeroCount>& CharacterPriceKeys();
    static const std::array<const std::string*, HeroCount>& CharacterDameKeys();

    /// Declares every field that can change at run time (the --state dump, resets).
    static void describe(FieldVisitor& f);
    static nlohmann::json ToJson();
    /// Puts every field back to its value at app start.
    static void ResetToDefaults();
};

}  // namespace gunline
