#include "data/FirstStartSetup.h"

#include "data/DataGameGlobal.h"
#include "data/PlayerPrefsX.h"
#include "data/SaveInfoCharacter.h"
#include "platform/app/Startup.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace gunline {

namespace {

using Save = void (*)(int);

/// Writes one hero record with `save` unless the store already holds it.
void saveMissing(const std::vector<std::string>& keys, Save save) {
    for (int h = 0; h < DataGameGlobal::HeroCount; ++h)
        if (!Prefs::current().hasKey(keys[size_t(h)])) save(h);
}

}  // namespace

// Among the first of the game's start-up steps: the records are there before any scene (or a
// later step, such as the one that sets IDLevel from the command line) looks at them. Checking the
// assets plays nothing and writes no records.
void prepareRecords(AppContext& app) {
    if (app.options.checkAssets)
        FirstStartSetup::LoadSavedRecords();
    else
        FirstStartSetup::PrepareRecords();
}

bool FirstStartSetup::IsFirstStart() {
    const Prefs& prefs = Prefs::current();
    return !prefs.hasKey(FirstStartDoneKey) && prefs.getInt(DataGameGlobal::DoFirstGame, 0) == 0;
}

bool FirstStartSetup::RunIfFirstStart() {
    if (!IsFirstStart()) return false;
    Prefs& prefs = Prefs::current();
    Log::info("first start of the preference store: writing the starting records");

    for (int d = 0; d < 3; ++d) {
        std::string key = DataGameGlobal::ProgressKey(d);
        if (!prefs.hasKey(key)) prefs.setInt(key, DataGameGlobal::IDLevel);
    }
    if (!prefs.hasKey(DataGameGlobal::DataCoin))
        prefs.setInt(DataGameGlobal::DataCoin, DataGameGlobal::CoinOfPlayer);
    prefs.save();

    DataGameGlobal::IsMusicOn = true;
    if (!prefs.hasKey(DataGameGlobal::KeyMusic))
        PlayerPrefsX::SetBool(DataGameGlobal::KeyMusic, true);

    SaveInfoCharacter::BuildLists();
    saveMissing(SaveInfoCharacter::CharacterID, &SaveInfoCharacter::SaveInfo);
    saveMissing(SaveInfoCharacter::CharacterIDPrice, &SaveInfoCharacter::SavePrice);
    saveMissing(SaveInfoCharacter::CharacterIDDame, &SaveInfoCharacter::SaveDame);

    // Saved with the records, so a crash before this point runs the set-up again next time.
    prefs.setInt(FirstStartDoneKey, 1);
    prefs.save();
    return true;
}

void FirstStartSetup::LoadSavedRecords() {
    const Prefs& prefs = Prefs::current();
    DataGameGlobal::isFirstGame = prefs.getInt(DataGameGlobal::DoFirstGame, 0);
    DataGameGlobal::IsMusicOn = PlayerPrefsX::GetBool(DataGameGlobal::KeyMusic);
    DataGameGlobal::CoinOfPlayer = prefs.getInt(DataGameGlobal::DataCoin, 0);
}

void FirstStartSetup::PrepareRecords() {
    RunIfFirstStart();
    LoadSavedRecords();
}

}  // namespace gunline
