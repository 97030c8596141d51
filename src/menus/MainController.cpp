/*
 * Runs the main menu: it shows heroes and weapons, sells heroes and weapon levels, previews shots,
 * moves the popups and starts levels. Presses arrive by name through OnMessage or from the level
 * buttons' callbacks, and the handlers share one selection: IDcharacter, IDgun and IDHeroBuy.
 * HeroRecords keeps the lasting figures; Info, Price and Dame are working copies for the selected
 * hero, so they are read again whenever the hero or the records change, and only then are the
 * labels refreshed. Start fills the name, skin and price lists that the handlers read.
 */
#include "menus/MainController.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "data/DataGameGlobal.h"
#include "data/FirstStartSetup.h"
#include "data/HeroRecords.h"
#include "data/PlayerPrefsX.h"
#include "data/RatingRecord.h"
#include "data/TextManager.h"
#include "menus/DemoBullet.h"
#include "menus/SettingsMenu.h"
#include "menus/ShopManager.h"
#include "offers/AdmobVideo.h"
#include "offers/AdsManager.h"
#include "offers/RateGamePopup.h"
#include "offers/RateManager.h"
#include "offers/XMLRate.h"
#include "platform/anim/Ease.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiShape.h"
#include "play/SkeletonAnimController.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(MainController);

namespace {

// Lets a list be shorter than the number of heroes or weapons: an index outside it gives null,
// just as an unset entry does, and the callers skip null.
template <class T>
T* at(const std::vector<Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get()
                                                       : nullptr;
}

// The same guard for plain values, returned by copy. The caller picks what a missing entry reads
// as, such as level 1 or an empty name.
template <class T>
T at(const std::vector<T>& list, int i, T fallback) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : fallback;
}

void setActive(SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

void setText(Text* t, const std::string& s) {
    if (t) t->text = s;
}

Transform* transformOf(SceneObject* o) {
    return o ? &o->transform() : nullptr;
}

// Popups are hidden by scaling them to 0, not by switching them off, so the scale tells whether
// one is open. Half size is the border: a popup still growing counts as open once it passes 0.5,
// and a closing one until it has shrunk to 0.5.
bool shown(const Transform* t) {
    return t && t->localScale().x > 0.5f;
}

/// Lays out the canvas `o` is on. A canvas element takes its place from its anchors when it is
/// first laid out, so one that code places at once (just shown, just made) is laid out first.
void layoutCanvasOf(SceneObject& o) {
    if (Canvas* canvas = o.getComponentInParent<Canvas>()) canvas->layout();
}

/// The upgrade button a price label sits on takes no presses once its weapon is at the top level.
void upgradeButtonFor(Text* price, int level) {
    if (!price) return;
    // Set in both directions, since the same label serves every hero: a button switched off for
    // one hero's finished weapon has to come back when a hero with a lower level is selected.
    if (Button* b = price->object().getComponentInParent<Button>())
        b->setInteractable(level < HeroRecords::MaxLevel);
}

// The upgrade indexes Price, Info and Dame without a further bounds check once this test has
// passed, so those lists must hold at least UpgradableWeapons entries.
bool validWeapon(int w) {
    return w >= 0 && w < DataGameGlobal::UpgradableWeapons;
}
// Heroes count from 0. The buy popup also uses a hero number that passes this test as an index
// into nameSkin, so there must be at least as many weapon skins as heroes.
bool validHero(int h) {
    return h >= 0 && h < DataGameGlobal::HeroCount;
}

}  // namespace

// The position is the hero number, so the order must match the other per-hero lists: hero 0 is
// RANGER, hero 3 BRUTUS. The list is built on the first call and lives until the program ends, so
// the reference stays valid.
const std::vector<std::string>& MainController::HeroDisplayNames() {
    static const std::vector<std::string> names = {"RANGER", "BLAZE", "ECHO",
                                                   "BRUTUS", "NOVA",  "VOLT"};
    return names;
}

// The position is the zero-based weapon number used by IDgun: 0 is MACHINE GUN, 3 is SHOTGUN.
const std::vector<std::string>& MainController::WeaponDisplayNames() {
    static const std::vector<std::string> names = {
        "MACHINE GUN",      "FLAME THROWER", "SONIC RIFLE",    "SHOTGUN",
        "GRENADE LAUNCHER", "LASER CANNON",  "ENERGY LAUNCHER"};
    return names;
}

void MainController::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, popupTime);
    GUNLINE_FIELD(f, heroPopupTime);
    GUNLINE_FIELD(f, noticeTime);
    GUNLINE_FIELD(f, spinTime);
    GUNLINE_FIELD(f, unlockCoverDelay);
    GUNLINE_FIELD(f, effectUnlockLife);
    GUNLINE_FIELD(f, defaultGunOffset);
    GUNLINE_FIELD(f, numLevel);
    GUNLINE_FIELD(f, levelButtonSpacing);

    GUNLINE_FIELD(f, CharacterList);
    GUNLINE_FIELD(f, CharacterAnim);
    GUNLINE_FIELD(f, ShowHeroAnimSelected);
    GUNLINE_FIELD(f, DemoCharacterShoot);
    GUNLINE_FIELD(f, HeroAnim);
    GUNLINE_FIELD(f, SkeletonCharacterShoot);
    GUNLINE_FIELD(f, ListHeroesBtn);
    GUNLINE_FIELD(f, ListCharacterBtn);
    GUNLINE_FIELD(f, ListGunBtn);
    GUNLINE_FIELD(f, ListBGGunBtn);
    GUNLINE_FIELD(f, CharacterActiveList);
    GUNLINE_FIELD(f, CharacterLockList);
    GUNLINE_FIELD(f, CharacterOwnedList);
    GUNLINE_FIELD(f, ActiveHeroBtn);
    GUNLINE_FIELD(f, UnActiveHeroBtn);
    GUNLINE_FIELD(f, ActiveGunBtn);
    GUNLINE_FIELD(f, UnActiveGunBtn);
    GUNLINE_FIELD(f, effectDefaultGun);
    GUNLINE_FIELD(f, effectDefaultPlayer);
    GUNLINE_FIELD(f, effectUpgrade);
    GUNLINE_FIELD(f, effectUnlock);
    GUNLINE_FIELD(f, UnlockHero);

    GUNLINE_FIELD(f, ListBulletDemo);
    GUNLINE_FIELD(f, pelletDemo);
    GUNLINE_FIELD(f, fragmentDemo);
    GUNLINE_FIELD(f, FirePointDemo);

    GUNLINE_FIELD(f, InfoGun);
    GUNLINE_FIELD(f, TxtPrice);
    GUNLINE_FIELD(f, TxtLevel);
    GUNLINE_FIELD(f, CoinPlayer);
    GUNLINE_FIELD(f, NameCharacter);
    GUNLINE_FIELD(f, PriceHero);
    GUNLINE_FIELD(f, NameGun);
    GUNLINE_FIELD(f, TxtDame);
    GUNLINE_FIELD(f, NameHeroSelected);
    GUNLINE_FIELD(f, NameHeroGuns);
    GUNLINE_FIELD(f, ListGunLevelTxt);
    GUNLINE_FIELD(f, ListGunDameTxt);
    GUNLINE_FIELD(f, ListGunPriceTxt);
    GUNLINE_FIELD(f, ListGun);

    GUNLINE_FIELD(f, heroPopup);
    GUNLINE_FIELD(f, ShopPopup);
    GUNLINE_FIELD(f, HeroBuyPopup);
    GUNLINE_FIELD(f, TitlePopup);
    GUNLINE_FIELD(f, notiPopup);
    GUNLINE_FIELD(f, coinPopup);
    GUNLINE_FIELD(f, DebugRoom);
    GUNLINE_FIELD(f, BgRotate);
    GUNLINE_FIELD(f, volumeOnBtn);
    GUNLINE_FIELD(f, volumeOffBtn);
    GUNLINE_FIELD(f, ratePopup);
    GUNLINE_FIELD(f, rateMessageTxt);
    GUNLINE_FIELD(f, rateTitleTxt);
    GUNLINE_FIELD(f, rateDislikeTxt);
    GUNLINE_FIELD(f, rateNoThanksTxt);
    GUNLINE_FIELD(f, rateFiveStarTxt);
    GUNLINE_FIELD(f, btnLevel);
    GUNLINE_FIELD(f, listLevelContent);

    // Run-time state, for the --state dump.
    GUNLINE_FIELD(f, IDcharacter);
    GUNLINE_FIELD(f, IDgun);
    GUNLINE_FIELD(f, IDHeroBuy);
    GUNLINE_FIELD(f, Info);
    GUNLINE_FIELD(f, Price);
    GUNLINE_FIELD(f, Dame);
}

// --- engine calls ---------------------------------------------------------------------------

void MainController::Awake() {
    // NumLevel is empty, so this names the key "" — absent in every store the game writes.
    DataGameGlobal::IDLevel =
        Prefs::current().getInt(DataGameGlobal::NumLevel, DataGameGlobal::IDLevel);
}

// The order matters: the stored records are prepared before anything reads them, the lists are
// filled before a handler can use them, and the hero is settled before that hero's figures are
// loaded and shown.
void MainController::Start() {
    Instance = this;

    // The first-start set-up runs once per store, guarded by its own marker, and never
    // replaces records an earlier run stored; then the saved values are loaded back.
    FirstStartSetup::PrepareRecords();
    // The rating prompts' texts, in the system language.
    XMLRate::ChooseForSystemLanguage();
    // Passing the current setting back in changes nothing about it; the call brings the listener
    // volume, the effects' mute and the two buttons into line with it, and stores it if the store
    // has no entry yet.
    ApplyMusic(DataGameGlobal::IsMusicOn);

    // The list is appended to below, so it is emptied first; a second run would otherwise double
    // it. Entry w is the skin of weapon w: entry 0 is "gun01", entry 4 is "gun05".
    nameSkin.clear();
    for (int i = 1; i <= DataGameGlobal::WeaponCount; ++i)
        nameSkin.push_back("gun0" + std::to_string(i));
    // Listed in weapon order, since ShowGunInfo picks the text by IDgun. A weapon past the end of
    // the list gets an empty text.
    ListInfoGun = {std::string(TextManager::R_Weapon), std::string(TextManager::F_Weapon),
                   std::string(TextManager::B_Weapon), std::string(TextManager::S_Weapon),
                   std::string(TextManager::G_Weapon), std::string(TextManager::L_Weapon)};
    // Hero 0 has no entry, so the list is shifted by one: Character2 is the price of hero 1.
    ListCharacterPrice = {DataGameGlobal::Character2, DataGameGlobal::Character3,
                          DataGameGlobal::Character4, DataGameGlobal::Character5,
                          DataGameGlobal::Character6};
    NameCharList = HeroDisplayNames();

    // The cards are opened first, then the hero is chosen. Both ask HeroRecords what is unlocked,
    // so PrepareRecords must come before them.
    CheckCharacterUnlock();
    CheckCurrentIDCharacter();

    DataGameGlobal::IsMainScene = true;
    if (SoundController::Instance) SoundController::Instance->CheckBackGroundMusic();
    ShowCoins();
    // IDcharacter has to be final here: CheckCurrentIDCharacter above may have replaced the stored
    // hero with hero 0, and the three lists must belong to the same hero.
    Info = HeroRecords::Levels(IDcharacter);
    Price = HeroRecords::Prices(IDcharacter);
    Dame = HeroRecords::Dames(IDcharacter);
    RefreshGunsTab();

    // A one-time request to open a screen as soon as the menu is up, with IDPopup saying which.
    // The flag is dropped even when IDPopup matches neither screen, so the next start of the menu
    // opens plainly.
    if (DataGameGlobal::IsUpgrade) {
        if (DataGameGlobal::IDPopup == DataGameGlobal::IDPopupUpgrade)
            OnCliclHeroesBtn();
        else if (DataGameGlobal::IDPopup == DataGameGlobal::IDPopupShopScreen)
            OnClickShopGun();
        DataGameGlobal::IsUpgrade = false;
    }
}

void MainController::Update() {
    // Keyboard shortcuts of the menu: 1 the heroes, 2 the weapon shop. (The back key is each
    // open screen's own: its focus scope does what its close or back button does.)
    const Input& in = Input::get();
    // The settings screen, the rating prompt and the quit confirmation take the keys while open.
    if (SettingsMenu::HoldsKeys() || shown(transformOf(ratePopup.get())) ||
        (AdsManager::Instance && AdsManager::Instance->QuitPopupOpen()))
        return;
    // The keys call the same handlers as the buttons, so they bring the same tap sound and
    // selection. The two tests are independent: both keys pressed in one frame open both popups.
    if (in.getKeyDown("1")) OnCliclHeroesBtn();
    if (in.getKeyDown("2")) OnClickShopGun();
}

void MainController::OnDestroy() {
    // When another controller has already run its Start, Instance points to that one, and this
    // object going away must not clear it.
    if (Instance == this) Instance = nullptr;
}

// Turns a message name into a method call. The tables are searched in turn and the first match
// ends the search, so a name listed in both would only reach the version without an argument. A
// new button handler needs its entry here, spelled exactly as the message; a name found nowhere is
// ignored.
void MainController::OnMessage(const Message& m) {
    struct NoArg {
        const char* name;
        void (MainController::*fn)();
    };
    // The tables hold member pointers and are constexpr, so they are built at compile time and
    // shared by all calls. Several methods have misspelled names, and the strings have to keep the
    // same spelling.
    static constexpr NoArg kNoArg[] = {
        {"OnCliclHeroesBtn", &MainController::OnCliclHeroesBtn},
        {"OnClickUpGradeBtn", &MainController::OnClickUpGradeBtn},
        {"OnClickShopGun", &MainController::OnClickShopGun},
        {"OnClickBackGunPopup", &MainController::OnClickBackGunPopup},
        {"SwitchShopPopup", &MainController::SwitchShopPopup},
        {"OnCoinPopupBtn", &MainController::OnCoinPopupBtn},
        {"CloseCoinPopup", &MainController::CloseCoinPopup},
        {"OnClickBuy", &MainController::OnClickBuy},
        {"CloseHeroBuy", &MainController::CloseHeroBuy},
        {"OnWatchVideoUnlockCharacter", &MainController::OnWatchVideoUnlockCharacter},
        {"ExitNotiPopup", &MainController::ExitNotiPopup},
        {"OnClickYesBtn", &MainController::OnClickYesBtn},
        {"OnClickNoBtn", &MainController::OnClickNoBtn},
        {"OnClickVolumeOnBtn", &MainController::OnClickVolumeOnBtn},
        {"OnClickVolumeOffBtn", &MainController::OnClickVolumeOffBtn},
        {"OnClickDebugRoom", &MainController::OnClickDebugRoom},
        {"PlayTestMap", &MainController::PlayTestMap},
        {"PlayTestEnemy", &MainController::PlayTestEnemy},
        {"LoadButtonLevel", &MainController::LoadButtonLevel},
        {"OnClickBackBtn", &MainController::OnClickBackBtn},
        {"OnRateButton", &MainController::OnRateButton},
        {"ShowRateGame", &MainController::ShowRateGame},
        {"OnRateMeButton", &MainController::OnRateMeButton},
        {"OnDislikeButton", &MainController::OnDislikeButton},
        {"OnNoThanks", &MainController::OnNoThanks},
        {"OnClickSettingsBtn", &MainController::OnClickSettingsBtn},
        {"OnClickQuitBtn", &MainController::OnClickQuitBtn},
    };
    struct IntArg {
        const char* name;
        void (MainController::*fn)(int);
    };
    static constexpr IntArg kIntArg[] = {
        {"OnClickSelectCharacter", &MainController::OnClickSelectCharacter},
        {"OnClickSelectGun", &MainController::OnClickSelectGun},
        {"OnClickBuyCharacterBtn", &MainController::OnClickBuyCharacterBtn},
        {"ActiveTitlePopup", &MainController::ActiveTitlePopup},
        {"OnClickBackMainBtn", &MainController::OnClickBackMainBtn},
        {"OnClickLevelBtn", &MainController::OnClickLevelBtn},
    };
    for (const NoArg& h : kNoArg)
        if (m.is(h.name)) return (this->*h.fn)();
    for (const IntArg& h : kIntArg)
        if (m.is(h.name)) return (this->*h.fn)(m.asInt(0));
    // Kept out of the tables because it is the one handler that takes text.
    if (m.is("OnPreselectLevel")) OnPreselectLevel(m.asString());
}

// --- records and displays -----------------------------------------------------------------

void MainController::CheckCharacterUnlock() {
    CharacterUnlock = HeroRecords::UnlockRecord();
    // Only ever opens cards: a locked hero is skipped and keeps the look it has. That makes the
    // method repeatable, and OpenShopPopup runs it again each time to catch heroes unlocked since.
    for (int u = 0; u < DataGameGlobal::HeroCount; ++u) {
        bool open = HeroRecords::IsUnlocked(u);
        if (!open) continue;
        setActive(at(CharacterLockList, u), false);
        setActive(at(CharacterActiveList, u), true);
        setActive(at(CharacterOwnedList, u), true);
        // An owned hero is not for sale, so its button stops taking presses; UnlockCharacter does
        // the same right after a purchase.
        if (Button* b = at(ListCharacterBtn, u)) b->setInteractable(false);
    }
}

void MainController::CheckCurrentIDCharacter() {
    int stored = Prefs::current().getInt(DataGameGlobal::KeyIDCharacter, 0);
    // A stored hero that is not (or no longer) unlocked falls back to the free hero.
    DataGameGlobal::IDCharacter = validHero(stored) && HeroRecords::IsUnlocked(stored) ? stored : 0;
    // The selection is held twice, in the shared DataGameGlobal::IDCharacter and in this member.
    // Here and in OnClickSelectCharacter both are written, and they must not drift apart.
    IDcharacter = DataGameGlobal::IDCharacter;
    if (SkeletonAnimation* a = ShowHeroAnimSelected.get(); a && validHero(IDcharacter)) {
        // A skeleton is swapped in the same order throughout this class: clear the state, set the
        // asset name, initialize. When CharacterList has no entry for the hero, the name stays as
        // it was and the old skeleton is set up again.
        a->clearState();
        if (IDcharacter < static_cast<int>(CharacterList.size()))
            a->skeletonName = CharacterList[size_t(IDcharacter)];
        a->initialize(true);
    }
    setText(NameHeroSelected.get(), at(HeroDisplayNames(), IDcharacter, std::string()));
}

void MainController::ShowCoins() {
    // Corrects the shared balance itself and not just the label, so a balance of −20 becomes 0 for
    // the checks that follow as well. Nothing is stored here.
    DataGameGlobal::CoinOfPlayer = std::max(0, DataGameGlobal::CoinOfPlayer);
    setText(CoinPlayer.get(), std::to_string(DataGameGlobal::CoinOfPlayer));
}

// Shows what Info, Price and Dame hold and reads no records, so the caller loads them for the
// right hero first. With an invalid IDgun the labels keep their old text.
void MainController::ShowGunInfo() {
    if (!validWeapon(IDgun)) return;
    int level = at(Info, IDgun, 1);
    setText(InfoGun.get(), at(ListInfoGun, IDgun, std::string()));
    setText(NameGun.get(), at(WeaponDisplayNames(), IDgun, std::string()));
    setText(TxtLevel.get(), std::to_string(level));
    setText(TxtDame.get(), std::to_string(at(Dame, IDgun, 0)));
    // Price holds the cost of the next level, which no longer exists at MaxLevel, so the label
    // reads MAX from there on.
    setText(TxtPrice.get(), level >= HeroRecords::MaxLevel ? std::string("MAX")
                                                           : std::to_string(at(Price, IDgun, 0)));
    upgradeButtonFor(TxtPrice.get(), level);
    // The weapon tab shows the same figures, so it is refreshed along with the detail view and the
    // two cannot disagree.
    RefreshGunsTab();
}

// Fills one row per weapon for the selected hero, from the lists already loaded. A label missing
// from the scene is passed over, and a weapon without an entry reads as level 1 with damage 0 and
// price 0.
void MainController::RefreshGunsTab() {
    setText(NameHeroGuns.get(), "WEAPONS OF " + at(HeroDisplayNames(), IDcharacter, std::string()));
    for (int w = 0; w < DataGameGlobal::UpgradableWeapons; ++w) {
        int level = at(Info, w, 1);
        setText(at(ListGunLevelTxt, w), "LV " + std::to_string(level));
        setText(at(ListGunDameTxt, w), std::to_string(at(Dame, w, 0)));
        setText(at(ListGunPriceTxt, w), level >= HeroRecords::MaxLevel
                                            ? std::string("MAX")
                                            : std::to_string(at(Price, w, 0)));
        upgradeButtonFor(at(ListGunPriceTxt, w), level);
    }
}

void MainController::SpinForever(Transform& t) {
    // The spin never ends by itself and this is called on every selection, so an earlier spin has
    // to go first or the tweens would pile up on one transform. The angle is reset so that each
    // spin starts upright.
    tween::kill(&t);
    t.setLocalEulerAngles({0, 0, 0});
    // A turn to −360 ends at the angle where it began, so the mode that goes beyond 360 is needed
    // for it to move at all. Incremental loops carry on from the last angle, and the linear ease
    // keeps the speed even across the seam.
    tween::localRotate(t, {0, 0, -360}, spinTime, RotateMode::FastBeyond360)
        .setEase(Ease::Linear)
        .setLoops(-1, LoopType::Incremental);
}

// Opens or closes a popup by scaling it to 1 or 0 from whatever scale it has now, so a close
// pressed halfway through opening simply turns it round. The running tween is dropped first, or
// both would drive the same scale. The ease comes as a number and is cast unchecked, so it must be
// a value of Ease. A null transform is ignored.
void MainController::ShowPopup(Transform* t, bool show, float time, int ease) {
    if (!t) return;
    tween::kill(t);
    tween::scale(*t, show ? 1.0f : 0.0f, time).setEase(static_cast<Ease>(ease));
    if (show) trace("popup_shown").add("name", t->object().name());
}

// --- heroes -------------------------------------------------------------------------------

void MainController::OnCliclHeroesBtn() {
    SoundController::PlayButtonTap();
    Transform* t = heroPopup.get();
    if (!t) return;
    tween::kill(t);
    trace("popup_shown").add("name", t->object().name());
    // Tweened here and not through ShowPopup because the selection has to wait for the end of the
    // opening: the skeletons, the demo shot and the spin start once the popup has its full size.
    tween::scale(*t, 1.0f, heroPopupTime).setEase(Ease::OutBack).onComplete([this] {
        OnClickSelectCharacter(IDcharacter);
        // Selecting the hero has just selected the weapon with the hero's number, so for hero 3
        // that is weapon 3; this second call makes weapon 0 the one shown at the end.
        OnClickSelectGun(0);
        if (Transform* bg = BgRotate.get()) SpinForever(*bg);
    });
}

void MainController::OnClickSelectCharacter(int ID) {
    SoundController::PlayButtonTap();
    if (!validHero(ID)) return;
    // A locked hero is never played: its card's lock cover takes the press, and a press that
    // gets past it (a script) is refused here too.
    if (!HeroRecords::IsUnlocked(ID)) return;
    DataGameGlobal::IDCharacter = ID;

    // Null when CharacterList is too short for this hero; the loop below then leaves all three
    // figures as they are.
    const AssetField<AssetKind::Skeleton>* data = ID < static_cast<int>(CharacterList.size())
                                                      ? &CharacterList[static_cast<size_t>(ID)]
                                                      : nullptr;
    for (SkeletonAnimation* a :
         {ShowHeroAnimSelected.get(), CharacterAnim.get(), DemoCharacterShoot.get()}) {
        if (!a || !data) continue;
        a->clearState();
        a->skeletonName = *data;
        a->initialize(true);
    }
    // This figure keeps one fixed skin whichever weapon is picked; OnClickSelectGun changes the
    // skin of the other two only.
    if (SkeletonAnimation* a = ShowHeroAnimSelected.get()) a->setSkin("gun05");

    for (int i = 0; i < static_cast<int>(ListHeroesBtn.size()); ++i)
        if (Button* b = at(ListHeroesBtn, i))
            if (auto* face = b->object().getComponent<UiShape>())
                face->color = i == ID ? ActiveHeroBtn : UnActiveHeroBtn;

    // Set ahead of the OnClickSelectGun call below, which compares the weapon with this member to
    // decide whether effectDefaultPlayer is on.
    IDcharacter = ID;
    // Puts the marker at the weapon that shares the hero's number, which is treated as the hero's
    // default weapon. Without that entry in ListBGGunBtn the marker stays where it was.
    if (Transform* marker = effectDefaultGun.get())
        if (UiShape* bg = at(ListBGGunBtn, ID)) {
            // Places are known once the canvas is laid out, which drawing does; lay it out now.
            layoutCanvasOf(marker->object());
            Vec3 p = bg->transform().position();
            // The offset is given in the parent's units while the position set below is in world
            // units, so it is multiplied by the parent's world scale. An offset of 50 under a
            // scale of 0.01 lifts the marker by 0.5. A marker without a parent uses the offset as
            // it is.
            Vec3 up = marker->parent() ? marker->parent()->lossyScale() : Vec3{1, 1, 1};
            marker->setPosition({p.x, p.y + defaultGunOffset * up.y, marker->position().z});
        }
    setText(NameHeroSelected.get(), at(HeroDisplayNames(), ID, std::string()));

    // Loaded before the weapon is selected, because OnClickSelectGun ends by showing these lists;
    // in the other order it would show the previous hero's figures for a moment.
    Info = HeroRecords::Levels(ID);
    Price = HeroRecords::Prices(ID);
    Dame = HeroRecords::Dames(ID);
    OnClickSelectGun(ID);
    // OnClickSelectGun shows the figures itself, but it returns early when no weapon has the
    // hero's number. This call then still shows the new hero's figures for the weapon selected
    // before.
    ShowGunInfo();
}

void MainController::OnClickSelectGun(int IDGun) {
    SoundController::PlayButtonTap();
    if (!validWeapon(IDGun)) return;
    // Bullets count from 1 and weapons from 0, so weapon 0 fires bullet 1.
    DataGameGlobal::IDBullet = IDGun + 1;

    // One branch is a temporary, so the whole expression yields a new string, a copy of the entry
    // in the other case. Binding it to a const reference keeps that string alive to the end of the
    // method.
    const std::string& skin =
        nameSkin.empty() ? std::string() : nameSkin[static_cast<size_t>(IDGun)];
    for (SkeletonAnimation* a : {CharacterAnim.get(), DemoCharacterShoot.get()})
        if (a && !skin.empty()) a->setSkin(skin);
    if (SkeletonAnimController* shoot = SkeletonCharacterShoot.get()) {
        shoot->PlayAnimBoss("fire", false, false);
        // Queued behind the shot and not played directly, so the firing animation runs to its end
        // before the figure goes idle.
        shoot->AddAnimToQueue("idle", true, 0);
    }
    DemoCharacterShootAnim(IDGun);

    // Exactly the chosen button may spin. The loop visits all the others as well, because a spin
    // goes on until it is killed, and sets them upright so that none is left at an angle.
    for (int i = 0; i < static_cast<int>(ListBGGunBtn.size()); ++i) {
        UiShape* bg = at(ListBGGunBtn, i);
        if (!bg) continue;
        bg->color = i == IDGun ? ActiveGunBtn : UnActiveGunBtn;
        if (i == IDGun) {
            SpinForever(bg->transform());
        } else {
            tween::kill(&bg->transform());
            bg->transform().setLocalEulerAngles({0, 0, 0});
        }
    }

    IDgun = IDGun;
    // On only when the selected hero holds the weapon with the same number, its default one.
    setActive(effectDefaultPlayer.get(), IDGun == IDcharacter);
    ShowGunInfo();
}

// --- the weapon demo --------------------------------------------------------------------------

void MainController::Fly(SceneObject& demo, float distance) {
    Transform* fp = FirePointDemo.get();
    if (!fp) return;
    Vec3 p = fp->localPosition();
    Transform& t = demo.transform();
    // A quick second press can find this object still in flight; the old tween is dropped so that
    // two do not pull it at once.
    tween::kill(&t);
    // The order is switch on, lay out, then place. The first layout puts an element at its
    // anchors, so a position set before it would be lost.
    demo.setActive(true);
    layoutCanvasOf(demo);
    t.setLocalPosition({p.x, p.y, t.localPosition().z});
    SceneObject* o = &demo;
    // The flight takes 1 s whatever the distance, so a larger distance means a faster shot. The
    // object hides itself on arrival and goes back to the fire point, ready for the next shot. The
    // start point is captured by value because it is needed after Fly has returned.
    tween::localMoveX(t, p.x + distance, 1).setEase(Ease::Linear).onComplete([o, p] {
        o->setActive(false);
        o->transform().setLocalPosition({p.x, p.y, o->transform().localPosition().z});
    });
}

void MainController::ShootCopies(const AssetName& tmpl, int count, float life, Vec3 from,
                                 Vec2 (*velocity)(int)) {
    // Nothing is fired unless the template is usable and the fire point has a parent to hold the
    // copies.
    const Template* t = Templates::get(tmpl);
    Transform* fp = FirePointDemo.get();
    if (!t || !t->ok() || !fp || !fp->parent()) return;
    for (int i = 0; i < count; ++i) {
        // The copies become siblings of the fire point, so `from` is in the same local space as
        // FirePointDemo's own local position and needs no conversion.
        SceneObject& copy = t->instantiate(engine(), {}, 0, &fp->parent()->object());
        layoutCanvasOf(copy);
        copy.transform().setLocalPosition({from.x, from.y, 0});
        // The velocity comes from a plain function pointer called with the copy's index, so only
        // lambdas without captures can be passed. A template without a DemoBullet still appears
        // but gets no velocity.
        if (auto* mover = copy.getComponent<DemoBullet>()) mover->velocity = velocity(i);
        // Each copy is scheduled for removal as it is made, so repeated shots do not fill the
        // scene.
        engine().destroy(copy, life);
    }
}

// Shows the selected weapon's shot in one of three ways: a reused object that flies and hides
// itself (0, 2, 4), an object that stays on while its weapon is selected (1, 5), or short-lived
// copies (3, and the burst of 4). Entries 1 and 6 are the ones that stay on, so each case hides
// whichever of them is not its own. Entry numbers are not always weapon numbers: weapon 5 uses
// entry 6.
void MainController::DemoCharacterShootAnim(int IDGun) {
    Transform* fp = FirePointDemo.get();
    if (!fp) return;
    Vec3 p = fp->localPosition();
    auto demo = [this](int i) { return at(ListBulletDemo, i); };
    auto hide = [&](std::initializer_list<int> ids) {
        for (int i : ids)
            if (SceneObject* o = demo(i)) {
                // The tween goes too, so a hidden object is not moved on in the background.
                tween::kill(&o->transform());
                o->setActive(false);
            }
    };
    auto showAt = [&](int i) {
        if (SceneObject* o = demo(i)) {
            // Same order as in Fly: the object must be on and laid out before it is placed.
            o->setActive(true);
            layoutCanvasOf(*o);
            o->transform().setLocalPosition({p.x, p.y, o->transform().localPosition().z});
        }
    };
    switch (IDGun) {
        case 0:
            hide({1, 6});
            if (SceneObject* o = demo(0)) Fly(*o, 2);
            break;
        case 1:
            hide({6});
            showAt(1);
            break;
        case 2:
            hide({6, 1});
            if (SceneObject* o = demo(2)) Fly(*o, 2);
            break;
        case 3:
            hide({6, 1});
            // Five copies for the five angles below; a larger count would read past the table.
            // Copy 1 at −12° gets about (2.93, −0.62), so the pellets share the speed 3 and fan
            // out over 48° in all.
            ShootCopies(pelletDemo, 5, 0.5f, p, [](int i) {
                static constexpr float kAngles[5] = {0, -12, 12, -24, 24};
                float a = kAngles[i] * kDegToRad;
                return Vec2{3 * std::cos(a), 3 * std::sin(a)};
            });
            break;
        case 4:
            hide({6, 1});
            if (SceneObject* o = demo(4)) {
                Fly(*o, 1);
                // The grenade bursts where it lands, a second after it leaves the muzzle.
                invoke(
                    [this, p] {
                        // The distance of 1 and the delay of 1 s repeat Fly's distance and
                        // duration for this shot; changing one side alone would make the burst
                        // appear away from the grenade.
                        ShootCopies(fragmentDemo, 8, 0.3f, p + Vec3{1, 0, 0}, [](int i) {
                            // Eight steps of 45° make a full circle. Sine is used for x, so
                            // fragment 0 goes straight up with (0, 3) and fragment 2 to the right
                            // with (3, 0); 1.5 times 2 gives each the speed 3.
                            float a = static_cast<float>(i) * 45 * kDegToRad;
                            return Vec2{1.5f * std::sin(a), 1.5f * std::cos(a)} * 2;
                        });
                    },
                    1);
            }
            break;
        case 5:
            hide({1});
            showAt(6);
            break;
        default:
            break;
    }
}

// --- the upgrade ---------------------------------------------------------------------------

void MainController::CountPurchase() {
    // Sets the count in the store without saving it. Each caller saves once afterwards, so the
    // count is written together with the purchase it belongs to.
    ++DataGameGlobal::isFirstGame;
    Prefs::current().setInt(DataGameGlobal::DoFirstGame, DataGameGlobal::isFirstGame);
}

void MainController::OnClickUpGradeBtn() {
    SoundController::PlayButtonTap();
    int h = IDcharacter, w = IDgun;
    if (!validHero(h) || !validWeapon(w)) return;
    // Read again from the records, so the price charged is the stored one and not whatever the
    // labels were last filled from.
    Price = HeroRecords::Prices(h);
    int cost = Price[static_cast<size_t>(w)];
    // Coins equal to the price are enough. A negative price is refused as well, because
    // subtracting it would add coins.
    if (DataGameGlobal::CoinOfPlayer < cost || cost < 0) {
        ShowPopup(transformOf(notiPopup.get()), true, noticeTime, static_cast<int>(Ease::OutQuad));
        return;
    }
    Prefs& prefs = Prefs::current();
    CountPurchase();

    Info = HeroRecords::Levels(h);
    Dame = HeroRecords::Dames(h);
    // Levels, coins, price and damage change only below the top level, so the coins are spent only
    // when a level is gained.
    if (Info[static_cast<size_t>(w)] < HeroRecords::MaxLevel) {
        int level = ++Info[static_cast<size_t>(w)];
        HeroRecords::StoreLevels(h, Info);
        DataGameGlobal::CoinOfPlayer = std::max(0, DataGameGlobal::CoinOfPlayer - cost);
        // `level` is already the new level. Going from 2 to 3 charges the price stored at level 2,
        // then stores Formula(w, 3): the damage the weapon has from now on and the price of the
        // step after it.
        HeroRecords::Step next = HeroRecords::Formula(w, level);
        Price[static_cast<size_t>(w)] = next.price;
        Dame[static_cast<size_t>(w)] = next.dame;
        prefs.setInt(DataGameGlobal::DataCoin, DataGameGlobal::CoinOfPlayer);
        HeroRecords::StorePrices(h, Price);
        HeroRecords::StoreDames(h, Dame);
        if (SkeletonAnimController* fx = at(effectUpgrade, w)) {
            fx->object().setActive(true);
            // The effect is switched on before it plays, and the callback switches it off again by
            // weapon number, so it still finds the right effect if another weapon is selected
            // meanwhile.
            fx->PlayAnimBoss("upgrade", false, false, 0,
                             AnimCallback([this, w](TrackEntry&) { HiddenEffectUpgrade(w); }));
        }
        trace("purchase")
            .add("what", "weapon")
            .add("id", w)
            .add("hero", h)
            .add("price", cost)
            .add("coins", DataGameGlobal::CoinOfPlayer);
        // The price in this entry is that of the next upgrade; the purchase entry above holds the
        // one just paid.
        trace("upgrade")
            .add("hero", h)
            .add("weapon", w)
            .add("level", level)
            .add("damage", next.dame)
            .add("price", next.price);
    }
    // The coins, the level, the price, the damage and the marker go to the store together.
    prefs.save();

    // Loaded back from the records so that the labels show what was stored; Price already holds
    // the updated list.
    Dame = HeroRecords::Dames(h);
    Info = HeroRecords::Levels(h);
    ShowGunInfo();
    ShowCoins();
}

void MainController::HiddenEffectUpgrade(int IDGun) {
    if (SkeletonAnimController* fx = at(effectUpgrade, IDGun)) fx->object().setActive(false);
}

// --- buying a hero --------------------------------------------------------------------------

int MainController::priceOfHero(int hero) const {
    // Hero 0 is free and never bought; hero h (1…5) costs entry h − 1.
    if (hero < 1) return 0;
    // Hero 3 reads entry 2. While the list is still empty, before Start has filled it, the price
    // comes from HeroPrice.
    return at(ListCharacterPrice, hero - 1, DataGameGlobal::HeroPrice(hero));
}

void MainController::OnClickBuyCharacterBtn(int ID) {
    SoundController::PlayButtonTap();
    if (!validHero(ID)) return;
    if (SkeletonAnimation* a = HeroAnim.get()) {
        a->clearState();
        if (ID < static_cast<int>(CharacterList.size()))
            a->skeletonName = CharacterList[static_cast<size_t>(ID)];
        a->initialize(true);
        // The hero is shown with the weapon of its own number, so hero 2 wears "gun03". The index
        // is in range as long as there are as many weapon skins as heroes.
        if (!nameSkin.empty()) a->setSkin(nameSkin[static_cast<size_t>(ID)]);
    }
    // Remembers which hero the open popup offers; OnClickBuy and OnWatchVideoUnlockCharacter take
    // no argument and act on this.
    IDHeroBuy = ID;
    setText(NameCharacter.get(), at(NameCharList, ID, std::string()));
    // Leaves one weapon picture on, the one with the hero's number.
    for (int i = 0; i < static_cast<int>(ListGun.size()); ++i) setActive(at(ListGun, i), i == ID);
    setText(PriceHero.get(), std::to_string(priceOfHero(ID)));
    ShowCoins();
    ShowPopup(transformOf(HeroBuyPopup.get()), true, popupTime, static_cast<int>(Ease::InOutBack));
}

// Plays the unlocking on screen after a purchase: open the hero popup, select the hero, then after
// unlockCoverDelay swap the lock cover for a burst. It changes no record, so the caller must have
// stored the unlock first. Without a hero popup it stops after marking the card as owned.
void MainController::UnlockCharacter(int hero) {
    if (Button* b = at(ListCharacterBtn, hero)) b->setInteractable(false);
    setActive(at(CharacterOwnedList, hero), true);
    Transform* t = heroPopup.get();
    if (!t) return;
    tween::kill(t);
    trace("popup_shown").add("name", t->object().name());
    tween::scale(*t, 1.0f, popupTime).setEase(Ease::InOutBack).onComplete([this, hero] {
        // Would be refused for a locked hero, which is why the unlock is stored before this method
        // is called.
        OnClickSelectCharacter(hero);
        setActive(at(CharacterActiveList, hero), true);
        invoke(
            [this, hero] {
                SceneObject* cover = at(CharacterLockList, hero);
                if (!cover) return;
                cover->setActive(false);
                if (const Template* fx = Templates::get(effectUnlock);
                    fx && fx->ok() && cover->parent()) {
                    // Made under the cover's parent and given the cover's local position, so it
                    // appears exactly where the cover was. The cover is only switched off, so its
                    // position can still be read.
                    SceneObject& burst = fx->instantiate(engine(), {}, 0, cover->parent());
                    layoutCanvasOf(burst);
                    burst.transform().setLocalPosition(cover->transform().localPosition());
                    engine().destroy(burst, effectUnlockLife);
                }
                if (SkeletonAnimController* u = UnlockHero.get()) {
                    u->object().setActive(true);
                    u->PlayAnimBoss("unlock", false, false);
                }
            },
            unlockCoverDelay);
        // invoke only schedules the block above, so this runs before the cover goes and the new
        // hero already holds its weapon by then.
        OnClickSelectGun(hero);
        if (Transform* bg = BgRotate.get()) SpinForever(*bg);
    });
}

void MainController::OnClickBuy() {
    int hero = IDHeroBuy;
    // A hero already unlocked (hero 0, or a second press while the first purchase is shown)
    // is not sold again.
    if (!validHero(hero) || HeroRecords::IsUnlocked(hero)) return;
    int price = priceOfHero(hero);
    // Coins equal to the price are enough. Otherwise the offer is closed before the notice opens,
    // and nothing has been counted or stored yet.
    if (DataGameGlobal::CoinOfPlayer < price) {
        CloseHeroBuy();
        ShowPopup(transformOf(notiPopup.get()), true, noticeTime, static_cast<int>(Ease::OutQuad));
        return;
    }
    CountPurchase();
    // Stored ahead of UnlockCharacter, whose selection step asks the records whether the hero is
    // open.
    HeroRecords::StoreUnlock(hero);
    DataGameGlobal::CoinOfPlayer = std::max(0, DataGameGlobal::CoinOfPlayer - price);
    Prefs::current().setInt(DataGameGlobal::DataCoin, DataGameGlobal::CoinOfPlayer);
    // The coins and the unlock go to the store together.
    Prefs::current().save();
    trace("purchase")
        .add("what", "hero")
        .add("id", hero)
        .add("price", price)
        .add("coins", DataGameGlobal::CoinOfPlayer);

    // The offer and the shop both close because UnlockCharacter opens the hero popup to show the
    // new hero.
    ShowPopup(transformOf(HeroBuyPopup.get()), false, popupTime, static_cast<int>(Ease::InOutBack));
    ShowPopup(ShopPopup.get(), false, popupTime, static_cast<int>(Ease::InOutBack));
    ShowCoins();
    UnlockCharacter(hero);
}

void MainController::CloseHeroBuy() {
    ShowPopup(transformOf(HeroBuyPopup.get()), false, popupTime, static_cast<int>(Ease::OutQuad));
}

void MainController::OnWatchVideoUnlockCharacter() {
    int hero = IDHeroBuy;
    Log::info("video unlock of hero ", hero);
    // The same guard as in OnClickBuy: a hero already open is neither counted nor stored a second
    // time. From here the steps match the purchase, but the coins are left alone and the trace
    // gives price 0.
    if (!validHero(hero) || HeroRecords::IsUnlocked(hero)) return;
    CountPurchase();
    HeroRecords::StoreUnlock(hero);
    Prefs::current().save();
    trace("purchase")
        .add("what", "hero_video")
        .add("id", hero)
        .add("price", 0)
        .add("coins", DataGameGlobal::CoinOfPlayer);
    UnlockCharacter(hero);
}

void MainController::ExitNotiPopup() {
    ShowPopup(transformOf(notiPopup.get()), false, noticeTime, static_cast<int>(Ease::OutQuad));
}

// --- confirm popup, shop, coins ------------------------------------------------------------------

void MainController::ActiveTitlePopup(int IDCharacter) {
    SoundController::PlayButtonTap();
    // The confirmation takes the place of the hero popup: OnClickNoBtn swaps them back, while
    // OnClickYesBtn only closes the confirmation.
    ShowPopup(transformOf(TitlePopup.get()), true, popupTime, static_cast<int>(Ease::InOutBack));
    ShowPopup(heroPopup.get(), false, popupTime, static_cast<int>(Ease::InOutBack));
    IDHeroBuy = IDCharacter;
}

void MainController::OnClickYesBtn() {
    SoundController::PlayButtonTap();
    ShowPopup(transformOf(TitlePopup.get()), false, popupTime, static_cast<int>(Ease::InOutBack));
    // ActiveTitlePopup keeps the number it is given unchecked, so it is brought into range here:
    // with six heroes, 9 becomes 5 and −1 becomes 0.
    IDHeroBuy = std::clamp(IDHeroBuy, 0, DataGameGlobal::HeroCount - 1);
}

void MainController::OnClickNoBtn() {
    ShowPopup(transformOf(TitlePopup.get()), false, popupTime, static_cast<int>(Ease::InOutBack));
    ShowPopup(heroPopup.get(), true, popupTime, static_cast<int>(Ease::InOutBack));
}

void MainController::OnClickShopGun() {
    SoundController::PlayButtonTap();
    OpenShopPopup();
}

void MainController::OpenShopPopup() {
    ShowPopup(ShopPopup.get(), true, popupTime, static_cast<int>(Ease::InOutBack));
    // The shop may open long after Start, so the cards and the figures are taken from the records
    // again and not from what was last shown.
    CheckCharacterUnlock();
    Info = HeroRecords::Levels(IDcharacter);
    Price = HeroRecords::Prices(IDcharacter);
    Dame = HeroRecords::Dames(IDcharacter);
    RefreshGunsTab();
}

void MainController::OnClickBackGunPopup() {
    SoundController::PlayButtonTap();
    ShowPopup(ShopPopup.get(), false, popupTime, static_cast<int>(Ease::InOutBack));
}

void MainController::SwitchShopPopup() {
    SoundController::PlayButtonTap();
    if (ShopManager::Instance) ShopManager::Instance->OnClickAddCoin();
}

void MainController::OnCoinPopupBtn() {
    SoundController::PlayButtonTap();
    ShowPopup(transformOf(coinPopup.get()), true, popupTime, static_cast<int>(Ease::InOutBack));
}

void MainController::CloseCoinPopup() {
    SoundController::PlayButtonTap();
    ShowPopup(transformOf(coinPopup.get()), false, popupTime, static_cast<int>(Ease::InOutBack));
}

void MainController::OnClickBackMainBtn(int index) {
    SoundController::PlayButtonTap();
    // 1 closes the heroes screen and 2 the debug room; another number only makes the tap sound.
    if (index == 1) {
        if (Transform* t = heroPopup.get()) {
            tween::kill(t);
            tween::scale(*t, 0.0f, heroPopupTime).setEase(Ease::InBack);
        }
        // Switches off the demo objects so that no shot is left showing. Entries 3 and 5 are
        // passed over: the demo never switches them on, as weapon 3 fires copies and weapon 5 uses
        // entry 6.
        for (int i = 0; i < static_cast<int>(ListBulletDemo.size()); ++i)
            if (i != 3 && i != 5) setActive(at(ListBulletDemo, i), false);
    } else if (index == 2) {
        ShowPopup(transformOf(DebugRoom.get()), false, popupTime, static_cast<int>(Ease::InBack));
    }
}

// --- music
// ----------------------------------------------------------------------------------------

void MainController::ApplyMusic(bool on) {
    AudioListener::setVolume(on ? 1.0f : 0.0f);
    // Writes to the store only if the setting changes or has never been stored, so the call in
    // Start normally costs no save.
    if (DataGameGlobal::IsMusicOn != on || !Prefs::current().hasKey(DataGameGlobal::KeyMusic)) {
        DataGameGlobal::IsMusicOn = on;
        PlayerPrefsX::SetBool(DataGameGlobal::KeyMusic, on);
        Prefs::current().save();
    }
    if (SoundController::Instance)
        if (AudioSource* efx = SoundController::Instance->efxSource.get()) efx->mute = !on;
    // The two buttons are set to opposite states, so one of them is showing whatever the setting.
    setActive(volumeOnBtn.get(), on);
    setActive(volumeOffBtn.get(), !on);
}

void MainController::OnClickVolumeOnBtn() {
    // The volume goes up before the tap is played, or the tap would fall into the silence;
    // switching off plays no tap at all.
    ApplyMusic(true);
    SoundController::PlayButtonTap();
    trace("music").add("on", true);
}

void MainController::OnClickVolumeOffBtn() {
    ApplyMusic(false);
    trace("music").add("on", false);
}

// --- debug room
// -------------------------------------------------------------------------------------

void MainController::OnClickDebugRoom() {
    SoundController::PlayButtonTap();
    // LoadButtonLevel appends to the list without clearing it, so the buttons are made on the
    // first opening and reused later.
    if (listLevel.empty()) LoadButtonLevel();
    ShowPopup(transformOf(DebugRoom.get()), true, popupTime, static_cast<int>(Ease::InOutBack));
}

void MainController::PlayTestMap() {
    SoundController::PlayButtonTap();
    // These settings are shared and outlive the menu, so both test flags are written each time:
    // one left on from an earlier test would still hold in the next run. They are set before the
    // load because the new scene takes over from here.
    DataGameGlobal::IsTestBossMap = true;
    DataGameGlobal::IsTestEnemy = false;
    DataGameGlobal::IDScene = 2;
    engine().scenes().loadScene("GamePlay");
}

void MainController::PlayTestEnemy() {
    SoundController::PlayButtonTap();
    DataGameGlobal::IsTestBossMap = false;
    DataGameGlobal::IsTestEnemy = true;
    DataGameGlobal::IDScene = 2;
    engine().scenes().loadScene("GamePlay");
}

void MainController::LoadButtonLevel() {
    const Template* t = Templates::get(btnLevel);
    Transform* content = listLevelContent.get();
    if (!t || !t->ok() || !content) return;
    // Levels count from 1, and so do the object names and labels; only the grid position below
    // uses i − 1.
    for (int i = 1; i <= numLevel; ++i) {
        SceneObject& b = t->instantiate(engine(), {}, 0, &content->object());
        b.setName("Level" + std::to_string(i));
        layoutCanvasOf(b);
        // Scale and position follow the layout, which would otherwise put the new button back at
        // its anchors. Button 7 lands in column 1 of row 1, counted from 0: one spacing to the
        // right and one down.
        b.transform().setLocalScale({1.5f, 1.5f, 1});
        // Five to a row, left to right and top to bottom.
        b.transform().setLocalPosition({static_cast<float>((i - 1) % 5) * levelButtonSpacing.x,
                                        -static_cast<float>((i - 1) / 5) * levelButtonSpacing.y,
                                        0});
        // Writes the number on every text inside the button, however many the template has.
        for (Text* label : b.getComponentsInChildren<Text>()) label->text = std::to_string(i);
        if (Button* button = b.getComponent<Button>())
            button->addOnClick([this, i] { OnClickLevelBtn(i); });
        listLevel.push_back(Ref<SceneObject>(&b));
    }
}

void MainController::OnClickLevelBtn(int level) {
    SoundController::PlayButtonTap();
    // Checked here as well as by the buttons' own numbers, since a message can bring any number. A
    // refused level leaves the shared state untouched.
    if (level < 1 || level > 45) return;
    DataGameGlobal::IDLevel = level;
    DataGameGlobal::IsUserSelectLevel = true;
    // A normal run clears both test flags, which an earlier debug run may have left on.
    DataGameGlobal::IsTestBossMap = DataGameGlobal::IsTestEnemy = false;
    DataGameGlobal::IDScene = 2;
    engine().scenes().loadScene("GamePlay");
}

void MainController::OnPreselectLevel(std::string_view text) {
    int v = 0;
    // Takes the digits at the start, so "12abc" gives 12. Empty text, text that starts with
    // something else and a number too large for int all report an error and leave presselectLevel
    // as it was. The range is not checked here.
    if (std::from_chars(text.data(), text.data() + text.size(), v).ec == std::errc{})
        presselectLevel = v;
}

void MainController::OnClickBackBtn() {
    SoundController::PlayButtonTap();
    engine().scenes().loadScene("HomeScene");
}

// --- rating
// -------------------------------------------------------------------------------------------

namespace {

/// The store page, or the connection notice when it cannot be opened (no page is set, or no
/// browser answers).
void openStorePage() {
    if (!RateManager::Instance()->OpenUrl() && AdmobVideo::Instance)
        AdmobVideo::Instance->ShowConnectionNotice();
}

}  // namespace

void MainController::OnRateButton() {
    RatingRecord::StoreRate();
    openStorePage();
}

void MainController::ShowRateGame() {
    SoundController::PlayButtonTap();
    const XMLRate& texts = XMLRate::Current();
    RateGamePopup popup{rateMessageTxt.get(), rateTitleTxt.get(), rateDislikeTxt.get(),
                        rateNoThanksTxt.get(), rateFiveStarTxt.get()};
    // The texts are filled in before the popup grows, so it never shows those of another language.
    popup.SetUp(texts.Values);
    if (!ratePopup) return;
    Transform& t = ratePopup->transform();
    tween::kill(&t);
    // Tweened here and not through ShowPopup so that the trace entry can carry the language too.
    tween::scale(t, 1.0f, popupTime).setEase(Ease::InOutBack);
    trace("popup_shown").add("name", ratePopup->name()).add("language", texts.language);
}

// Shared by the three answers of the prompt. It plays the tap for them, so they add none of their
// own, and each then stores its own kind of answer.
void MainController::HideRatePopup() {
    SoundController::PlayButtonTap();
    if (ratePopup) ShowPopup(&ratePopup->transform(), false, popupTime, int(Ease::InOutBack));
}

void MainController::OnRateMeButton() {
    HideRatePopup();
    // The answer is stored before the store page is opened, so it is kept even if the page cannot
    // be reached.
    RatingRecord::StoreRate();
    openStorePage();
}

void MainController::OnDislikeButton() {
    HideRatePopup();
    RatingRecord::StoreDislike();
}

void MainController::OnNoThanks() {
    HideRatePopup();
    RatingRecord::StoreNoThanks();
}

void MainController::OnClickSettingsBtn() {
    SettingsMenu::Open();
}

void MainController::OnClickQuitBtn() {
    SoundController::PlayButtonTap();
    if (AdsManager::Instance) AdsManager::Instance->Openpopup();
}

}  // namespace gunline
