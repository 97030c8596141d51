#include "data/DataGameGlobal.h"

#include <cassert>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/Startup.h"
#include "platform/core/FieldJson.h"
#include "platform/core/Fields.h"

namespace gunline {

namespace {

template <class T, size_t N>
T row(const std::array<T*, N>& table, int index) {
    assert(index >= 0 && index < int(N) && "index outside the table");
    if (index < 0 || index >= int(N)) return T{};
    return *table[size_t(index)];
}

const std::array<float*, DataGameGlobal::WeaponCount> kCoolDowns = {
    &DataGameGlobal::MachineGunCoolDown, &DataGameGlobal::FlameThrowerCoolDown,
    &DataGameGlobal::RocketCoolDown,     &DataGameGlobal::ShotGunCoolDown,
    &DataGameGlobal::GrenadeCoolDown,    &DataGameGlobal::LaserCoolDown,
    &DataGameGlobal::EnergyCoolDown};
const std::array<int*, DataGameGlobal::WeaponCount> kDames = {
    &DataGameGlobal::MachineDame, &DataGameGlobal::FlameThrowerDame, &DataGameGlobal::RocketDame,
    &DataGameGlobal::ShotGunDame, &DataGameGlobal::GrenadeDame,      &DataGameGlobal::LaserDame,
    &DataGameGlobal::EnergyDame};
const std::array<int*, DataGameGlobal::WeaponCount> kPrices = {
    &DataGameGlobal::MachinePrice, &DataGameGlobal::FlameThrowerPrice, &DataGameGlobal::RocketPrice,
    &DataGameGlobal::ShotGunPrice, &DataGameGlobal::GrenadePrice,      &DataGameGlobal::LaserPrice,
    &DataGameGlobal::EnergyPrice};
const std::array<int*, 5> kHeroPrices = {&DataGameGlobal::Character2, &DataGameGlobal::Character3,
                                         &DataGameGlobal::Character4, &DataGameGlobal::Character5,
                                         &DataGameGlobal::Character6};

/// Copies the plain fields out and back in, for ResetToDefaults.
class Snapshot final : public FieldSkipper {
  public:
    bool restoring = false;

    using FieldSkipper::visit;
    void visit(const char*, bool& v) override { take(v); }
    void visit(const char*, int& v) override { take(v); }
    void visit(const char*, float& v) override { take(v); }
    void visit(const char*, std::string& v) override { take(v); }
    void visitEnum(const char*, int& v, std::span<const EnumName>) override { take(v); }

    void rewind() { next_ = 0; }

  private:
    template <class T>
    void take(T& v) {
        if (restoring) {
            v = std::get<T>(values_[next_++]);
        } else {
            values_.emplace_back(v);
        }
    }
    std::vector<std::variant<bool, int, float, std::string>> values_;
    size_t next_ = 0;
};

// Taken during static initialisation, after the fields of this file's header, so it holds the
// values of app start.
Snapshot& defaults() {
    static Snapshot s = [] {
        Snapshot d;
        DataGameGlobal::describe(d);
        return d;
    }();
    return s;
}
[[maybe_unused]] const Snapshot& kTakeDefaultsEarly = defaults();

// The game-wide data is part of every --state dump.
const StartupHook dumpGameData(100, [](AppContext& app) {
    app.engine.stateSections.push_back(
        [](nlohmann::json& doc) { doc["DataGameGlobal"] = DataGameGlobal::ToJson(); });
});

}  // namespace

std::string DataGameGlobal::ProgressKey(int difficulty) {
    return NumLevel + std::to_string(difficulty);
}
std::string DataGameGlobal::MissionKey(int level) {
    return "ListMissionLevel" + std::to_string(level);
}

float DataGameGlobal::WeaponCoolDown(int idGun) {
    return row(kCoolDowns, idGun);
}
int DataGameGlobal::WeaponDame(int idGun) {
    return row(kDames, idGun);
}
int DataGameGlobal::WeaponPrice(int idGun) {
    return row(kPrices, idGun);
}

int DataGameGlobal::HeroPrice(int heroIndex) {
    if (heroIndex == 0) return 0;
    return row(kHeroPrices, heroIndex - 1);
}

const std::array<const std::string*, DataGameGlobal::HeroCount>& DataGameGlobal::CharacterIDKeys() {
    static const std::array<const std::string*, HeroCount> keys = {
        &CharacterID1, &CharacterID2, &CharacterID3, &CharacterID4, &CharacterID5, &CharacterID6};
    return keys;
}
const std::array<const std::string*, DataGameGlobal::HeroCount>&
DataGameGlobal::CharacterPriceKeys() {
    static const std::array<const std::string*, HeroCount> keys = {
        &CharacterPrice1, &CharacterPrice2, &CharacterPrice3,
        &CharacterPrice4, &CharacterPrice5, &CharacterPrice6};
    return keys;
}
const std::array<const std::string*, DataGameGlobal::HeroCount>&
DataGameGlobal::CharacterDameKeys() {
    static const std::array<const std::string*, HeroCount> keys = {
        &CharacterDame1, &CharacterDame2, &CharacterDame3,
        &CharacterDame4, &CharacterDame5, &CharacterDame6};
    return keys;
}

void DataGameGlobal::describe(FieldVisitor& f) {
    f("CoinOfPlayer", CoinOfPlayer);
    f("LifeOfPlayer", LifeOfPlayer);
    f("GunOfPlayer", GunOfPlayer);
    f("CountUnlockAchievement", CountUnlockAchievement);
    f("isFirstGame", isFirstGame);
    f("DifficultLevel", DifficultLevel);
    f("IDLevel", IDLevel);
    f("IDStage", IDStage);
    f("IDBGStage", IDBGStage);
    f("IsUserSelectLevel", IsUserSelectLevel);
    f("IDGun", IDGun);
    f("IDBullet", IDBullet);
    f("IDCharacter", IDCharacter);
    f("IDScene", IDScene);
    f("isBackMain", isBackMain);
    f("IsUpgrade", IsUpgrade);
    f("IDPopup", IDPopup);
    f("IsMusicOn", IsMusicOn);
    f("IsMainScene", IsMainScene);
    f("IsComplete", IsComplete);
    f("IsRight", IsRight);
    f("DoneWatchTutorial", DoneWatchTutorial);
    f("IsTestBossMap", IsTestBossMap);
    f("IsTestEnemy", IsTestEnemy);
    f("IsCollisionRed", IsCollisionRed);
    f("IsCollisionBlue", IsCollisionBlue);
    f("isDislike", isDislike);
    f("isNoThanks", isNoThanks);
    f("isRate", isRate);
    f("numCountDown", numCountDown);
    f("isWatchVideo1000Gold", isWatchVideo1000Gold);
    f("DoCharacterShoot", DoCharacterShoot);
    f("IsUseServices", IsUseServices);
    f("SpeedBullet", SpeedBullet);
    f("IsRedirectBullet", IsRedirectBullet);

    f("MachineGunCoolDown", MachineGunCoolDown);
    f("FlameThrowerCoolDown", FlameThrowerCoolDown);
    f("RocketCoolDown", RocketCoolDown);
    f("ShotGunCoolDown", ShotGunCoolDown);
    f("GrenadeCoolDown", GrenadeCoolDown);
    f("LaserCoolDown", LaserCoolDown);
    f("EnergyCoolDown", EnergyCoolDown);
    f("MachineDame", MachineDame);
    f("FlameThrowerDame", FlameThrowerDame);
    f("RocketDame", RocketDame);
    f("ShotGunDame", ShotGunDame);
    f("GrenadeDame", GrenadeDame);
    f("LaserDame", LaserDame);
    f("EnergyDame", EnergyDame);
    f("MachinePrice", MachinePrice);
    f("FlameThrowerPrice", FlameThrowerPrice);
    f("RocketPrice", RocketPrice);
    f("ShotGunPrice", ShotGunPrice);
    f("GrenadePrice", GrenadePrice);
    f("LaserPrice", LaserPrice);
    f("EnergyPrice", EnergyPrice);
    f("Character2", Character2);
    f("Character3", Character3);
    f("Character4", Character4);
    f("Character5", Character5);
    f("Character6", Character6);

    f("Ground01HP", Ground01HP);
    f("Ground02HP", Ground02HP);
    f("Ground03HP", Ground03HP);
    f("Ground04HP", Ground04HP);
    f("Ground05HP", Ground05HP);
    f("Ground06HP", Ground06HP);
    f("Ground07HP", Ground07HP);
    f("Ground08HP", Ground08HP);
    f("Ground09HP", Ground09HP);
    f("Ground10HP", Ground10HP);
    f("Sniper01HP", Sniper01HP);
    f("Sniper02HP", Sniper02HP);
    f("Sniper03HP", Sniper03HP);
    f("Sniper04HP", Sniper04HP);
    f("Unmove01HP", Unmove01HP);
    f("Unmove02HP", Unmove02HP);
    f("Unmove03HP", Unmove03HP);
}

nlohmann::json DataGameGlobal::ToJson() {
    nlohmann::json out = nlohmann::json::object();
    JsonFieldWriter writer(out);
    describe(writer);
    return out;
}

void DataGameGlobal::ResetToDefaults() {
    Snapshot& d = defaults();
    d.restoring = true;
    d.rewind();
    describe(d);
}

}  // namespace gunline
