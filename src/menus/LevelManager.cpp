/*
 * Drives level selection from stored progress to the scene that plays the chosen level. The state
 * shared by nearly all of it is DataGameGlobal: DifficultLevel picks the progress entry, IDLevel
 * is the level being shown, and numStage is derived from it by CheckLevelAndStage.
 * CheckDropdownValue settles the difficulty and refreshes the zones and level buttons; a level
 * button goes through AddIndexLevel to SetTapData, which fills and opens the popup. From there the
 * step buttons change IDLevel and refill it, and OnClickContinueBtn or OnClickRestart leaves the
 * screen. Methods that read numStage or IDLevel must run after those are updated.
 */
#include "menus/LevelManager.h"

#include <algorithm>

#include "data/DataGameGlobal.h"
#include "data/PlayerPrefsX.h"
#include "menus/MainController.h"
#include "platform/anim/Ease.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/LevelNumbers.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(LevelManager);

// Column order matters: column i is shown as mission i + 1, and CheckMissionLevel switches that
// mission's mark from stored result i, so swapping two texts in a row would put a mark beside the
// wrong one. A row left out would still compile and leave the last levels with empty texts.
const LevelManager::MissionTexts LevelManager::textLevel = {{
    {{"Kill 10 enemies", "Collect all coins", "Clear stage in 2 minutes"}},          // 1
    {{"Collect all coins", "Kill all enemies", "Clear stage in 2 minutes"}},         // 2
    {{"Complete 10 kills combo", "Collect all coins", "Clear stage in 2 minutes"}},  // 3
    {{"Collect all coins", "Kill all enemies", "Clear stage in 2 minutes"}},         // 4
    {{"Kill all enemies", "Switch weapons 2 times", "Kill boss using R-weapon"}},    // 5
    {{"Complete 10 kill combo", "Kill all enemies", "Clear stage with full HP "}},   // 6
    {{"Collect all coins", "Kill all enemies", "Clear stage in 2 minutes"}},         // 7
    {{"Kill 20 enemies", "Collect all coins", "Clear stage in 2 minutes"}},          // 8
    {{"Kill 20 enemies", "Complete 10 kill combo by B-weapon",
      "Clear stage only using F-weapon"}},                                           // 9
    {{"Collect all coins", "Kill all enemies", "Clear stage with full HP"}},         // 10
    {{"Kill all enemies", "Clear stage with full HP", "Clear stage in 2 minutes"}},  // 11
    {{"Kill all enemies", "Collect all coins", "Clear stage only using B-weapon"}},  // 12
    {{"Collect all coins", "Clear stage in 3 minutes", "Complete 15 kill combo"}},   // 13
    {{"Clear stage only using R-weapon", "Clear stage in 3 minutes",
      "Clear stage with full HP"}},                                                            // 14
    {{"Kill all enemies", "Collect all coins", "Clear stage in 3 minutes"}},                   // 15
    {{"Clear stage in 2 minutes", "Collect all coins", "Clear stage only using S-weapon "}},   // 16
    {{"Kill all enemies", "Clear stage in 3 minutes", "Complete 10 kill combo by S-weapon"}},  // 17
    {{"Collect all coins", "Complete 15 kill combo", "Clear stage in 2 minutes"}},             // 18
    {{"Kill all enemies", "Collect all coins", "Clear stage with full HP"}},                   // 19
    {{"Clear stage in 4 minutes", "Kill all enemies", "Clear stage only using G-weapon"}},     // 20
    {{"Collect all coins", "Kill all enemies", "Clear stage with full HP"}},                   // 21
    {{"Clear stage only using L-weapon", "Clear stage in 3 minutes", "Kill all enemies"}},     // 22
    {{"Kill all enemies", "Complete 10 kill combo", "Clear stage only using S-weapon"}},       // 23
    {{"Clear stage with full HP", "Kill all enemies", "Clear stage only using F-weapon"}},     // 24
    {{"Complete 10 kill combo", "Kill all enemies", "Clear stage only using R-weapon"}},       // 25
    {{"Kill all enemies", "Clear stage with full HP", "Clear stage in 3 minutes "}},           // 26
    {{"Clear stage only using F-weapon", "Collect all coins", "Kill all enemies"}},            // 27
    {{"Clear stage in 3 minutes", "Clear stage only using L-weapon", "Kill all enemies"}},     // 28
    {{"Clear stage with full HP", "Kill all enemies", "Clear stage in 3 minutes"}},            // 29
    {{"Kill all enemies", "Clear stage in 3 minutes", "Clear stage only using G-weapon"}},     // 30
    {{"Clear stage in 3 minutes", "Kill all enemies", "Clear stage only using F-weapon"}},     // 31
    {{"Kill all enemies", "Complete 10 kill combo", "Collect all coins "}},                    // 32
    {{"Clear stage in 3 minutes", "Kill all enemies", "Clear stage with full HP"}},            // 33
    {{"Complete 10 kill combo", "Clear stage only using S-weapon", "Kill all enemies"}},       // 34
    {{"Clear stage only using L-weapon", "Complete 15 kill combo", "Kill all enemies"}},       // 35
    {{"Clear stage in 3 minutes", "Kill all enemies", "Clear stage only using R-weapon"}},     // 36
    {{"Kill all enemies", "Clear stage only using F-weapon", "Collect all coins"}},            // 37
    {{"Complete 10 kill combo", "Kill all enemies", "Clear stage only using B-weapon"}},       // 38
    {{"Collect all coins", "Clear stage in 4 minutes", "Kill all enemies"}},                   // 39
    {{"Clear stage in 3 minutes", "Kill all enemies", "Clear stage with full HP"}},            // 40
    {{"Collect all coins", "Kill all enemies", "Clear stage only using L-weapon"}},            // 41
    {{"Kill all enemies", "Clear stage in 3 minutes", "Clear stage only using R-weapon"}},     // 42
    {{"Collect all coins", "Kill all enemies", "Clear stage with full HP"}},                   // 43
    {{"Complete 15 kill combo", "Clear stage in 3 minutes", "Kill all enemies"}},              // 44
    {{"Clear stage only using R-weapon", "Kill all enemies", "Clear stage with full HP"}},     // 45
}};

const std::array<std::string, LevelManager::MissionSlots>& LevelManager::MissionTextsOf(
    int idLevel) {
    // Level 0 reads row 0 and level 46 reads row 44, the texts of level 45, so an out-of-range
    // level cannot index outside the table.
    return textLevel[std::clamp(idLevel - 1, 0, LevelCount - 1)];
}

int LevelManager::Progress(int difficulty) {
    // Past the last level (the win of level 45 moves it on once more, or a damaged store) is
    // the last level: there is nothing further to open or to play.
    return std::clamp(Prefs::current().getInt(DataGameGlobal::ProgressKey(difficulty), 0), 0,
                      LevelCount);
}

namespace {

// The values are the dropdown's entry indices and are also passed to Progress to pick the stored
// entry, so reordering them would pair a choice with another difficulty's progress.
enum Difficulty { Easy = 0, Normal = 1, Hard = 2 };
// Progress caps its result at 45, so the test against this passes at exactly 45; a stored 46 is
// read as 45 and passes too.
constexpr int kLastLevelIndex = LevelManager::LevelCount - 1;  // P > 44: the difficulty is done

// Objects that are not set are skipped, which lets the callers below switch optional scene parts
// without testing each one.
void setActive(SceneObject* o, bool on) {
    if (o) o->setActive(on);
}
void setActive(const Ref<SceneObject>& o, bool on) {
    setActive(o.get(), on);
}

void setText(const Ref<Text>& t, const std::string& s) {
    if (Text* text = t.get()) text->text = s;
}

// The cast drops the fraction, so a level of 7.0 is written "7" and not "7.000000".
std::string number(float v) {
    return std::to_string(static_cast<int>(v));
}

/// The entry of a list set in the scene, or null past its end.
template <class T>
T* at(const std::vector<Ref<T>>& list, int i) {
    // Null stands both for an index outside the list and for an entry left unset; setActive
    // accepts either.
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}

// Popups open and close by scale, 1 or 0, and stay active throughout. The running tween is killed
// first, or a close pressed during the opening would leave two tweens pulling the same scale in
// opposite directions.
void popupTo(SceneObject* o, float scale, float time, Ease ease) {
    if (!o) return;
    tween::kill(&o->transform());
    tween::scale(o->transform(), scale, time).setEase(ease);
}

}  // namespace

void LevelManager::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, dropdownLevel);
    GUNLINE_FIELD(f, lockobject);
    GUNLINE_FIELD(f, popupNotiLevel);
    GUNLINE_FIELD(f, notiReward);
    GUNLINE_FIELD(f, level_unlock);
    GUNLINE_FIELD(f, level_active);
    GUNLINE_FIELD(f, stage);
    GUNLINE_FIELD(f, ActiveBtn);
    GUNLINE_FIELD(f, UnActiveBtn);
    GUNLINE_FIELD(f, LockStage);
    GUNLINE_FIELD(f, player);
    GUNLINE_FIELD(f, StageBtn);
    GUNLINE_FIELD(f, ListZone);
    GUNLINE_FIELD(f, NameZone);
    GUNLINE_FIELD(f, NameZoneDetail);
    GUNLINE_FIELD(f, NumStageTxt);
    GUNLINE_FIELD(f, NumLevelTxt);
    GUNLINE_FIELD(f, StageID);
    GUNLINE_FIELD(f, LevelID);
    GUNLINE_FIELD(f, CheckpointPopup);
    GUNLINE_FIELD(f, BackButtonSelect);
    GUNLINE_FIELD(f, NextButtonSelect);
    GUNLINE_FIELD(f, completeLogo);
    GUNLINE_FIELD(f, ListCurrentHP);
    GUNLINE_FIELD(f, ListCurrentWeapon);
    GUNLINE_FIELD(f, HiddenGameObject);
    GUNLINE_FIELD(f, bgFillText);
    GUNLINE_FIELD(f, bgBtnWatchVideo);
    GUNLINE_FIELD(f, ListNameZone);
    GUNLINE_FIELD(f, indexStage);
    GUNLINE_FIELD(f, floatStage);
    GUNLINE_FIELD(f, numIndex);
    GUNLINE_FIELD(f, numStage);
    GUNLINE_FIELD(f, indexNameZone);
    // What the screen shows, for the state dump (nothing reads these back).
    int idLevel = DataGameGlobal::IDLevel;
    // The dump is given local copies, so a visitor that writes to its argument cannot change the
    // globals or the screen.
    f.field("IDLevel", idLevel);
    int difficulty = dropdownLevel ? dropdownLevel->value() : DataGameGlobal::DifficultLevel;
    f.field("dropdownValue", difficulty);
    std::vector<int> shown = ShownLevels();
    f.field("shownLevels", shown);
    // Stays 0 when no current-level button is active; otherwise it is the one-based number of the
    // last active entry.
    int current = 0;
    for (int i = 0; i < static_cast<int>(level_active.size()); ++i)
        if (SceneObject* o = level_active[i].get(); o && o->activeSelf()) current = i + 1;
    f.field("activeLevel", current);
    bool open = IsPopupOpen();
    f.field("popupOpen", open);
    std::vector<std::string> texts;
    // A missing text adds an empty string, which keeps the list at three entries and each text at
    // its mission's position.
    for (const Ref<Text>* t : {&textLevel1, &textLevel2, &textLevel3})
        texts.push_back(*t ? (*t)->text : std::string());
    f.field("popupMissionTexts", texts);
    std::vector<bool> marks;
    for (const auto& m : completeLogo) marks.push_back(m && m->activeSelf());
    f.field("popupMissionMarks", marks);
    std::string notice = notiReward ? notiReward->text : std::string();
    f.field("lockMessage", notice);
}

void LevelManager::Awake() {
    Instance = this;
    ListNameZone = {"Zone 1", "Zone 2", "Zone 3", "Zone 4"};
    // The popup's mission texts: below this screen, or anywhere in the scene.
    static constexpr const char* kMissionText[MissionSlots] = {
        "Popups/CheckpointPopup/Mission1/Text", "Popups/CheckpointPopup/Mission2/Text",
        "Popups/CheckpointPopup/Mission3/Text"};
    // Pointers to the three members let one loop fill them in the same order as the paths above.
    Ref<Text>* slots[MissionSlots] = {&textLevel1, &textLevel2, &textLevel3};
    for (int i = 0; i < MissionSlots; ++i) {
        SceneObject* o = object().findChild(kMissionText[i]);
        if (!o) o = engine().find(kMissionText[i]);
        *slots[i] = o ? o->getComponent<Text>() : nullptr;
    }
}

// The listener goes in before the first CheckDropdownValue, because that method relies on setValue
// calling it back when a locked choice has to fall back to an easier one. The level buttons are
// wired once here, after the first refresh.
void LevelManager::Start() {
    if (Dropdown* d = dropdownLevel.get())
        d->addOnValueChanged([this](int) { CheckDropdownValue(); });
    CheckDropdownValue();
    CheckLevelAndStage();
    CheckLevelUnlocked();
    AddEventForButtonLevel();
    StartEffect();
}

void LevelManager::OnDestroy() {
    // The test matters when a new screen has woken before the old one is destroyed: the old one
    // must not clear the pointer to its successor.
    if (Instance == this) Instance = nullptr;
}

void LevelManager::OnMessage(const Message& m) {
    using Handler = void (LevelManager::*)();
    // Handlers without an argument are looked up here by message name; the two that need a number
    // are matched after the loop. A name found in neither place is ignored.
    static constexpr struct {
        const char* name;
        Handler handler;
    } kButtons[] = {
        {"BackBtnSelect", &LevelManager::BackBtnSelect},
        {"NextBtnSelect", &LevelManager::NextBtnSelect},
        {"OnClickContinueBtn", &LevelManager::OnClickContinueBtn},
        {"OnClickRestart", &LevelManager::OnClickRestart},
        {"OnClickBackBtn", &LevelManager::OnClickBackBtn},
        {"OnClickYes", &LevelManager::OnClickYes},
        {"AskToQuit", &LevelManager::AskToQuit},
        {"HiddenObject", &LevelManager::HiddenObject},
        {"ActiveObject", &LevelManager::ActiveObject},
        {"NextTap", &LevelManager::NextTap},
        {"CheckDropdownValue", &LevelManager::CheckDropdownValue},
    };
    for (const auto& b : kButtons)
        if (m.is(b.name)) return (this->*b.handler)();
    if (m.is("OnClickStageBtn"))
        OnClickStageBtn(m.asInt());
    else if (m.is("AddIndexLevel"))
        AddIndexLevel(m.asInt());
}

// --- difficulty -----------------------------------------------------------------------------

void LevelManager::CheckDropdownValue() {
    Dropdown* d = dropdownLevel.get();
    if (!startedUp_) {
        // The screen opens on the hardest difficulty reached. (Only then: afterwards the
        // player's own choice of an easier one stands.)
        startedUp_ = true;
        // With Easy at 45 and Normal at 12 the screen opens on Normal; with both at 45 it opens on
        // Hard. The value is set without notification because the switch below reads it straight
        // away, and a callback would run this method a second time inside itself.
        if (d && Progress(Easy) > kLastLevelIndex) {
            setActive(at(lockobject, 0), false);
            d->setValueWithoutNotify(Normal);
            if (Progress(Normal) > kLastLevelIndex) {
                setActive(at(lockobject, 1), false);
                d->setValueWithoutNotify(Hard);
            }
        }
    }
    int chosen = d ? d->value() : Easy;
    switch (chosen) {
        case Normal:
            // Refusing a locked choice means showing the message and the lock, then moving the
            // dropdown back. The return must follow, since the nested call has already applied the
            // easier difficulty and going on would apply the refused one over it.
            if (Progress(Easy) <= kLastLevelIndex) {
                OpenLockMessage(NormalLocked);
                setActive(at(lockobject, 0), true);
                if (d) d->setValue(Easy);  // applies Easy in turn
                return;
            }
            // ApplyDifficulty comes before CheckStage because it recomputes numStage, from which
            // CheckStage decides which zones are open and where the marker goes.
            ApplyDifficulty(Normal);
            CheckStage();
            setActive(at(lockobject, 0), false);
            return;
        case Hard:
            if (Progress(Normal) > kLastLevelIndex) {
                ApplyDifficulty(Hard);
                setActive(at(lockobject, 1), false);
                CheckStage();
                return;
            }
            OpenLockMessage(HardLocked);
            setActive(at(lockobject, 1), true);
            // Falls back to the hardest difficulty that is open: with Easy at 45 and Normal at 20
            // the dropdown returns to Normal, with Easy at 20 it returns to Easy.
            if (d) d->setValue(Progress(Easy) > kLastLevelIndex ? Normal : Easy);
            return;
        // Takes Easy and also any value the dropdown might hold beyond the three known ones.
        default:
            ApplyDifficulty(Easy);
            CheckStage();
            return;
    }
}

// DifficultLevel is written first because CheckLevelAndStage reads it to find the matching
// progress. IDLevel then becomes the furthest level reached, or 1 when nothing is stored, since
// levels count from 1.
void LevelManager::ApplyDifficulty(int difficulty) {
    DataGameGlobal::DifficultLevel = difficulty;
    int p = Progress(difficulty);
    DataGameGlobal::IDLevel = p >= 1 ? p : 1;
    CheckLevelAndStage();
    CheckLevelUnlocked();
}

void LevelManager::OpenLockMessage(const std::string& text) {
    setText(notiReward, text);
    if (SceneObject* popup = popupNotiLevel.get()) {
        popupTo(popup, 1, NoticeTime, Ease::OutQuad);
        trace("popup_shown").add("name", popup->name()).add("text", text);
    }
}

// --- stage, zone and level buttons ---------------------------------------------------------------

void LevelManager::CheckLevelAndStage() {
    StageOfLevel s = StageOf(DataGameGlobal::IDLevel);
    numStage = s.stage;
    LevelOfStage = static_cast<float>(s.levelOfStage);
    // The screen's own stage and level texts follow the furthest level reached. The test keeps
    // them unchanged while the popup steps through earlier levels, although numStage and
    // LevelOfStage do change then.
    if (DataGameGlobal::IDLevel == Progress(DataGameGlobal::DifficultLevel)) {
        setText(NumStageTxt, std::to_string(numStage));
        setText(NumLevelTxt, " - " + number(LevelOfStage));
    }
    // Stages count from 1 and zone indices from 0, so stage 2 selects zone 1.
    DataGameGlobal::IDBGStage = numStage - 1;
    CheckDetailZone(DataGameGlobal::IDBGStage);
}

// Shows the panel at the index and hides the others. An index outside the lists hides every panel
// and leaves the zone name as it was.
void LevelManager::CheckDetailZone(int indexZone) {
    for (int i = 0; i < static_cast<int>(ListZone.size()); ++i)
        setActive(ListZone[i], i == indexZone);
    if (indexZone >= 0 && indexZone < static_cast<int>(ListNameZone.size()))
        setText(NameZone, ListNameZone[indexZone]);
    indexNameZone = indexZone;
}

// Takes IDLevel as the furthest level reached, so it must run while that holds, as it does right
// after ApplyDifficulty. With IDLevel 7, entries 0 to 6 of the open buttons are shown and entry 6
// of the current-level buttons spins. Called while the popup showed level 3, it would hide the
// buttons of levels 4 to 7.
void LevelManager::CheckLevelUnlocked() {
    int current = DataGameGlobal::IDLevel - 1;
    for (int i = 0; i < static_cast<int>(level_unlock.size()); ++i)
        setActive(level_unlock[i], i <= current);
    for (int i = 0; i < static_cast<int>(level_active.size()); ++i) {
        SceneObject* o = level_active[i].get();
        if (!o) continue;
        Transform& t = o->transform();
        // Any earlier spin is stopped before a new one starts or the button is hidden; otherwise
        // repeated refreshes would stack endless tweens on one transform.
        tween::kill(&t);
        if (i == current) {
            o->setActive(true);
            t.setLocalEulerAngles({0, 0, 0});
            // 360 degrees is the same facing as 0, so the mode that counts the full turn is
            // needed. Linear easing keeps the speed even where one loop joins the next.
            tween::localRotate(t, {0, 0, 360}, SpinTime, RotateMode::FastBeyond360)
                .setEase(Ease::Linear)
                .setLoops(-1, LoopType::Incremental);
        } else {
            o->setActive(false);
        }
    }
}

// Both lists are wired because a level's open button and its current-level button are separate
// objects for the same level. The index is captured by value, so entry 6 asks for level 7.
// Handlers are added without clearing old ones, so a second call would make one click run
// AddIndexLevel twice.
void LevelManager::AddEventForButtonLevel() {
    for (auto* list : {&level_active, &level_unlock})
        for (int i = 0; i < static_cast<int>(list->size()); ++i)
            if (SceneObject* o = (*list)[i].get())
                if (auto* b = o->getComponent<Button>())
                    b->addOnClick([this, i] { AddIndexLevel(i + 1); });
}

void LevelManager::StartEffect() {
    // The rise is 0.1 units times 72, or 7.2 pixels, and is relative, so the object bobs from
    // wherever the scene placed it.
    if (SceneObject* o = bgFillText.get())
        tween::localMoveY(o->transform(), FillTextRise * UnitPixels, PulseTime)
            .setRelative()
            .setEase(Ease::InOutQuad)
            .setLoops(-1, LoopType::Yoyo);
    if (SceneObject* o = bgBtnWatchVideo.get())
        tween::scale(o->transform(), WatchGlowScale, PulseTime)
            .setEase(Ease::InOutQuad)
            .setLoops(-1, LoopType::Yoyo);
}

// Rebuilds each zone button from numStage, which must already be current. With numStage 2, buttons
// 0 and 1 get the active look and a click handler, while the rest get the inactive look and a lock
// mark.
void LevelManager::CheckStage() {
    SceneObject* marker = player.get();
    for (int i = 0; i < static_cast<int>(stage.size()); ++i) {
        SceneObject* button = stage[i].get();
        if (!button) continue;
        bool reached = i < numStage;
        const auto& looks = reached ? ActiveBtn : UnActiveBtn;
        if (auto* image = button->getComponent<Image>();
            image && i < static_cast<int>(looks.size())) {
            image->setSprite(looks[i].name);
            image->setNativeSize();
        }
        // The marker is parented to a zone button further down, so a later pass can meet it among
        // these children; the name test spares a child with that name. Hiding comes before the
        // lock marks are switched, so a mark placed under its button can still be shown again.
        for (auto& child : button->children())
            if (child->name() != "player (1)") child->setActive(false);
        if (auto* b = button->getComponent<Button>()) {
            // This method runs at each change of difficulty, so old handlers are removed first;
            // otherwise a click would open the zone once per earlier pass.
            b->removeAllOnClick();
            b->setInteractable(reached);
            if (reached) b->addOnClick([this, i] { OnClickStageBtn(i + 1); });
        }
        if (reached) {
            // The 45 levels at 15 per stage fill three zones, so just the first three lock marks
            // can be lifted.
            if (i <= 2) setActive(at(LockStage, i), false);
        } else {
            setActive(at(LockStage, i), true);
        }
    }
    // A stage with no button in the list gives null, and the marker then stays where it was.
    if (SceneObject* home = at(stage, numStage - 1); home && marker) {
        marker->transform().setParent(&home->transform(), false);
        // Half a unit at 72 pixels per unit puts the marker 36 pixels below the zone's origin.
        Vec3 below{0, -MarkerDrop * UnitPixels, 0};
        if (auto* rt = marker->getComponent<RectTransform>()) {
            // Placed from the zone button's centre, whatever its anchors were in the old parent.
            Vec2 size = rt->size();
            rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
            rt->setSizeDelta(size);
            rt->setAnchoredPosition({below.x, below.y});
            if (auto* parent = home->getComponent<RectTransform>()) rt->layout(parent->rect());
        } else {
            marker->transform().setLocalPosition(below);
        }
    }
}

// Browsing a zone changes the panel and the background stage but leaves IDLevel alone, so looking
// around does not choose another level.
void LevelManager::OnClickStageBtn(int idStage) {
    SoundController::PlayEfx(StageBtn);
    DataGameGlobal::IDBGStage = idStage - 1;
    CheckDetailZone(idStage - 1);
}

// --- the checkpoint popup
// -------------------------------------------------------------------------

void LevelManager::AddIndexLevel(int idLevel) {
    SoundController::PlayButtonTap();
    DataGameGlobal::IDLevel = idLevel;
    int p = Progress(DataGameGlobal::DifficultLevel);
    // With no progress stored, every level button leads to level 1. Otherwise the popup opens for
    // levels up to the progress: at progress 7, level 3 opens it and level 9 does not.
    if (p <= 0) {
        DataGameGlobal::IDLevel = 1;
        SetDataForCheckPoinPopup();
        NextTap();
    } else if (p >= idLevel) {
        SetDataForCheckPoinPopup();
        SetTapData();
    }
}

// Opens the popup on the furthest level reached, or on level 1 when the progress is 0.
void LevelManager::NextTap() {
    int p = Progress(DataGameGlobal::DifficultLevel);
    DataGameGlobal::IDLevel = p != 0 ? p : 1;
    SetTapData();
}

// Fills the popup from IDLevel, which the caller must set first. CheckLevelAndStage has to lead,
// since the stage, level and zone name written below come from the numStage and LevelOfStage it
// computes.
void LevelManager::SetDataForCheckPoinPopup() {
    CheckLevelAndStage();
    const auto& texts = MissionTextsOf(DataGameGlobal::IDLevel);
    setText(textLevel1, texts[0]);
    setText(textLevel2, texts[1]);
    setText(textLevel3, texts[2]);
    DataGameGlobal::IDBGStage = numStage - 1;
    CheckDetailZone(DataGameGlobal::IDBGStage);
    setText(StageID, std::to_string(numStage));
    setText(LevelID, number(LevelOfStage));
    if (numStage - 1 >= 0 && numStage - 1 < static_cast<int>(ListNameZone.size()))
        setText(NameZoneDetail, ListNameZone[numStage - 1]);
    CheckMissionLevel(DataGameGlobal::IDLevel);
}

// Refreshes the contents and step buttons before the popup starts to grow, so it does not open
// with the previous level's data.
void LevelManager::SetTapData() {
    SetDataForCheckPoinPopup();
    HiddenSelectBtn();
    if (SceneObject* popup = CheckpointPopup.get()) {
        popupTo(popup, 1, PopupTime, Ease::InOutBack);
        trace("popup_shown").add("name", popup->name()).add("IDLevel", DataGameGlobal::IDLevel);
    }
    int lives = Prefs::current().getInt(DataGameGlobal::CurrentLife, 0);
    // A stored count below 1, or none at all, becomes 5, so the hero starts with lives; a stored 3
    // stays 3.
    DataGameGlobal::LifeOfPlayer = lives < 1 ? 5 : lives;
    CheckCurrentLife(DataGameGlobal::LifeOfPlayer);
    DataGameGlobal::GunOfPlayer = Prefs::current().getInt(DataGameGlobal::CurrentGun, 0);
    CheckCurrentGun(DataGameGlobal::GunOfPlayer);
}

// Relies on IDLevel being at most the progress. At progress 7, level 7 shows just the back button,
// level 3 shows both and level 1 just the next button; at progress 1 neither is shown.
void LevelManager::HiddenSelectBtn() {
    int p = Progress(DataGameGlobal::DifficultLevel);
    if (p == 0) {
        setActive(BackButtonSelect, false);
        setActive(NextButtonSelect, false);
        return;
    }
    setActive(BackButtonSelect, DataGameGlobal::IDLevel != 1);
    if (DataGameGlobal::IDLevel == p) {
        setActive(NextButtonSelect, false);
        DataGameGlobal::IsUserSelectLevel = false;  // continue plays the stored progress
    } else {
        setActive(NextButtonSelect, true);
        DataGameGlobal::IsUserSelectLevel = true;  // an earlier level: the level build keeps it
    }
}

void LevelManager::CheckMissionLevel(int idLevel) {
    std::vector<bool> done = PlayerPrefsX::GetBoolArray(DataGameGlobal::MissionKey(idLevel));
    // Missing results count as not done: an empty array clears all marks, and an array of two
    // entries leaves the third mark off.
    for (int i = 0; i < static_cast<int>(completeLogo.size()); ++i)
        setActive(completeLogo[i], !done.empty() && i < static_cast<int>(done.size()) && done[i]);
}

// Lights the first numCurrentHP icons; more lives than icons simply lights them all.
void LevelManager::CheckCurrentLife(int numCurrentHP) {
    for (int i = 0; i < static_cast<int>(ListCurrentHP.size()); ++i)
        setActive(ListCurrentHP[i], i < numCurrentHP);
}

// At most one icon is lit, and an index with no icon lights none.
void LevelManager::CheckCurrentGun(int numCurrentGun) {
    for (int i = 0; i < static_cast<int>(ListCurrentWeapon.size()); ++i)
        setActive(ListCurrentWeapon[i], i == numCurrentGun);
}

void LevelManager::BackBtnSelect() {
    SoundController::PlayButtonTap();
    // The limit is checked here as well as by hiding the button, so a message arriving at level 1
    // cannot step to level 0.
    if (DataGameGlobal::IDLevel <= 1) return;
    DataGameGlobal::IDLevel -= 1;
    SetDataForCheckPoinPopup();
    HiddenSelectBtn();
}

void LevelManager::NextBtnSelect() {
    SoundController::PlayButtonTap();
    // Stops at the furthest level reached, which also keeps IDLevel within the range
    // HiddenSelectBtn expects.
    if (DataGameGlobal::IDLevel >= Progress(DataGameGlobal::DifficultLevel)) return;
    DataGameGlobal::IDLevel += 1;
    SetDataForCheckPoinPopup();
    HiddenSelectBtn();
}

void LevelManager::OnClickContinueBtn() {
    SoundController::PlayButtonTap();
    // Both test flags are cleared before leaving, so a normal start does not carry over an earlier
    // test setting. OnClickRestart does the same.
    DataGameGlobal::IsTestBossMap = DataGameGlobal::IsTestEnemy = false;
    // Level 1 is played after the opening cut scene while it has not been watched in this run.
    int level = ChosenLevel(DataGameGlobal::IsUserSelectLevel, DataGameGlobal::IDLevel,
                            DataGameGlobal::DifficultLevel);
    if (level == 1 && !DataGameGlobal::DoneWatchTutorial) {
        // The cut scene is loaded directly here, whereas OnClickRestart reaches it through the
        // loading scene by way of IDScene.
        engine().scenes().loadScene(CutScene);
        return;
    }
    DataGameGlobal::IDScene = 2;
    engine().scenes().loadScene(LoadingScene);
}

void LevelManager::OnClickRestart() {
    SoundController::PlayButtonTap();
    DataGameGlobal::IsTestBossMap = DataGameGlobal::IsTestEnemy = false;
    DataGameGlobal::IDLevel = 1;
    Prefs& prefs = Prefs::current();
    // Progress goes back to 1, not 0, so level 1 counts as reached. Just the current difficulty's
    // entry changes, but restarting a finished Easy also locks Normal again, because that lock is
    // tested against Easy's progress. The save comes before the scene change.
    prefs.setInt(DataGameGlobal::ProgressKey(DataGameGlobal::DifficultLevel), 1);
    prefs.save();
    DataGameGlobal::IDScene = CutScene;
    engine().scenes().loadScene(LoadingScene);
}

// Shrinks the popup to 0 without deactivating it, which is why opening it again takes nothing more
// than a scale back to 1.
void LevelManager::OnClickBackBtn() {
    SoundController::PlayButtonTap();
    popupTo(CheckpointPopup.get(), 0, PopupTime, Ease::InOutBack);
}

void LevelManager::OnClickYes() {
    SoundController::PlayButtonTap();
    popupTo(popupNotiLevel.get(), 0, NoticeTime, Ease::OutQuad);
}

void LevelManager::AskToQuit() {
    // The quit dialog belongs to MainController; with no instance alive the request is dropped.
    if (MainController::Instance) MainController::Instance->OnClickQuitBtn();
}

// Pairs with ActiveObject, which switches the same list back on.
void LevelManager::HiddenObject() {
    SoundController::PlayButtonTap();
    for (auto& o : HiddenGameObject) setActive(o, false);
}

void LevelManager::ActiveObject() {
    SoundController::PlayButtonTap();
    for (auto& o : HiddenGameObject) setActive(o, true);
}

// Reads the buttons' actual state and not the progress, so the dump reports what is on screen, as
// one-based level numbers in rising order.
std::vector<int> LevelManager::ShownLevels() const {
    std::vector<int> shown;
    for (int i = 0; i < static_cast<int>(level_unlock.size()); ++i)
        if (SceneObject* o = level_unlock[i].get(); o && o->activeSelf()) shown.push_back(i + 1);
    return shown;
}

bool LevelManager::IsPopupOpen() const {
    SceneObject* o = CheckpointPopup.get();
    // The scale runs from 0 when closed to 1 when open, so the popup counts as open from the
    // moment it has grown past half, even while still moving.
    return o && o->transform().localScale().x > 0.5f;
}

}  // namespace gunline
