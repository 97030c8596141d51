/*
 * Gives indexed access to the static weapon and hero values, and lists the changeable fields in
 * one place for dumping and resetting. The lookup tables hold pointers to the fields, so a lookup
 * returns what the field holds at that moment. describe walks the fields for whichever visitor it
 * gets: ToJson passes a JSON writer, ResetToDefaults a Snapshot. That Snapshot is filled once
 * during static initialisation and afterwards only read back, by position, so both walks must meet
 * the same fields in the same order.
 */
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

// Reads one field through its table. A bad index stops a build with asserts on; with NDEBUG the
// assert is gone and the range check below returns zero instead of reading past the array.
template <class T, size_t N>
T row(const std::array<T*, N>& table, int index) {
    assert(index >= 0 && index < int(N) && "index outside the table");
    if (index < 0 || index >= int(N)) return T{};
    return *table[size_t(index)];
}

// The position is the weapon index, so the three weapon tables must keep the same order: index 2
// is the rocket in each. A missing entry would still compile but leave a null pointer, which row
// would dereference.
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
// Starts at hero index 1, so slot 0 is Character2 and slot 4 is Character6.
const std::array<int*, 5> kHeroPrices = {&DataGameGlobal::Character2, &DataGameGlobal::Character3,
                                         &DataGameGlobal::Character4, &DataGameGlobal::Character5,
                                         &DataGameGlobal::Character6};

/// Copies the plain fields out and back in, for ResetToDefaults.
class Snapshot final : public FieldSkipper {
  public:
    // False while the values are being collected, true once they are to be written back; it
    // decides which way take copies.
    bool restoring = false;

    using FieldSkipper::visit;
    void visit(const char*, bool& v) override { take(v); }
    void visit(const char*, int& v) override { take(v); }
    void visit(const char*, float& v) override { take(v); }
    void visit(const char*, std::string& v) override { take(v); }
    void visitEnum(const char*, int& v, std::span<const EnumName>) override { take(v); }

    // Needed before each restore, because take leaves next_ at the end of the list and a second
    // restore would read beyond it.
    void rewind() { next_ = 0; }

  private:
    // Matches values by visiting order alone; the field names are ignored. CoinOfPlayer is visited
    // first, so it is stored as values_[0] and restored from there. If a field had another type on
    // the second walk, std::get would throw.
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
// Forces the capture at start-up. Without it the first call would come from ResetToDefaults, which
// would then record the changed values and write those same values back.
[[maybe_unused]] const Snapshot& kTakeDefaultsEarly = defaults();

}  // namespace

// The game-wide data is part of every --state dump.
void addGameDataToState(AppContext& app) {
    // The JSON is built when the section is called, not here, so it shows the values of that
    // moment.
    app.engine.stateSections.push_back(
        [](nlohmann::json& doc) { doc["DataGameGlobal"] = DataGameGlobal::ToJson(); });
}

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
    // Hero index 0 has no slot in the table; without this line it would become -1 and trip the
    // assert in row. Index 5 reads slot 4.
    if (heroIndex == 0) return 0;
    return row(kHeroPrices, heroIndex - 1);
}

const std::array<const std::string*, DataGameGlobal::HeroCount>& DataGameGlobal::CharacterIDKeys() {
    // Built on the first call and shared afterwards; the entries point to the key strings
    // themselves, in hero index order.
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

// A field left out here is neither dumped nor reset. Keep the list free of conditions, since the
// Snapshot relies on both walks being identical.
void DataGameGlobal::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, CoinOfPlayer);
    GUNLINE_FIELD(f, LifeOfPlayer);
    GUNLINE_FIELD(f, GunOfPlayer);
    GUNLINE_FIELD(f, CountUnlockAchievement);
    GUNLINE_FIELD(f, isFirstGame);
    GUNLINE_FIELD(f, DifficultLevel);
    GUNLINE_FIELD(f, IDLevel);
    GUNLINE_FIELD(f, IDStage);
    GUNLINE_FIELD(f, IDBGStage);
    GUNLINE_FIELD(f, IsUserSelectLevel);
    GUNLINE_FIELD(f, IDGun);
    GUNLINE_FIELD(f, IDBullet);
    GUNLINE_FIELD(f, IDCharacter);
    GUNLINE_FIELD(f, IDScene);
    GUNLINE_FIELD(f, isBackMain);
    GUNLINE_FIELD(f, IsUpgrade);
    GUNLINE_FIELD(f, IDPopup);
    GUNLINE_FIELD(f, IsMusicOn);
    GUNLINE_FIELD(f, IsMainScene);
    GUNLINE_FIELD(f, IsComplete);
    GUNLINE_FIELD(f, IsRight);
    GUNLINE_FIELD(f, DoneWatchTutorial);
    GUNLINE_FIELD(f, IsTestBossMap);
    GUNLINE_FIELD(f, IsTestEnemy);
    GUNLINE_FIELD(f, IsCollisionRed);
    GUNLINE_FIELD(f, IsCollisionBlue);
    GUNLINE_FIELD(f, isDislike);
    GUNLINE_FIELD(f, isNoThanks);
    GUNLINE_FIELD(f, isRate);
    GUNLINE_FIELD(f, numCountDown);
    GUNLINE_FIELD(f, isWatchVideo1000Gold);
    GUNLINE_FIELD(f, DoCharacterShoot);
    GUNLINE_FIELD(f, IsUseServices);
    GUNLINE_FIELD(f, SpeedBullet);
    GUNLINE_FIELD(f, IsRedirectBullet);

    GUNLINE_FIELD(f, MachineGunCoolDown);
    GUNLINE_FIELD(f, FlameThrowerCoolDown);
    GUNLINE_FIELD(f, RocketCoolDown);
    GUNLINE_FIELD(f, ShotGunCoolDown);
    GUNLINE_FIELD(f, GrenadeCoolDown);
    GUNLINE_FIELD(f, LaserCoolDown);
    GUNLINE_FIELD(f, EnergyCoolDown);
    GUNLINE_FIELD(f, MachineDame);
    GUNLINE_FIELD(f, FlameThrowerDame);
    GUNLINE_FIELD(f, RocketDame);
    GUNLINE_FIELD(f, ShotGunDame);
    GUNLINE_FIELD(f, GrenadeDame);
    GUNLINE_FIELD(f, LaserDame);
    GUNLINE_FIELD(f, EnergyDame);
    GUNLINE_FIELD(f, MachinePrice);
    GUNLINE_FIELD(f, FlameThrowerPrice);
    GUNLINE_FIELD(f, RocketPrice);
    GUNLINE_FIELD(f, ShotGunPrice);
    GUNLINE_FIELD(f, GrenadePrice);
    GUNLINE_FIELD(f, LaserPrice);
    GUNLINE_FIELD(f, EnergyPrice);
    GUNLINE_FIELD(f, Character2);
    GUNLINE_FIELD(f, Character3);
    GUNLINE_FIELD(f, Character4);
    GUNLINE_FIELD(f, Character5);
    GUNLINE_FIELD(f, Character6);

    GUNLINE_FIELD(f, Ground01HP);
    GUNLINE_FIELD(f, Ground02HP);
    GUNLINE_FIELD(f, Ground03HP);
    GUNLINE_FIELD(f, Ground04HP);
    GUNLINE_FIELD(f, Ground05HP);
    GUNLINE_FIELD(f, Ground06HP);
    GUNLINE_FIELD(f, Ground07HP);
    GUNLINE_FIELD(f, Ground08HP);
    GUNLINE_FIELD(f, Ground09HP);
    GUNLINE_FIELD(f, Ground10HP);
    GUNLINE_FIELD(f, Sniper01HP);
    GUNLINE_FIELD(f, Sniper02HP);
    GUNLINE_FIELD(f, Sniper03HP);
    GUNLINE_FIELD(f, Sniper04HP);
    GUNLINE_FIELD(f, Unmove01HP);
    GUNLINE_FIELD(f, Unmove02HP);
    GUNLINE_FIELD(f, Unmove03HP);
}

nlohmann::json DataGameGlobal::ToJson() {
    nlohmann::json out = nlohmann::json::object();
    JsonFieldWriter writer(out);
    describe(writer);
    return out;
}

// Writes the captured values into the static fields only; the preference store is not touched. The
// restoring flag stays set afterwards, which is fine because the capture happens just once.
void DataGameGlobal::ResetToDefaults() {
    Snapshot& d = defaults();
    d.restoring = true;
    d.rewind();
    describe(d);
}

}  // namespace gunline
