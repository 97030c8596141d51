#pragma once
// MainController: the menu screen's shop. It prepares the saved records on the first play,
// restores the sound setting, shows the six heroes (buy, unlock, select) and the six
// upgradable weapons of the shown hero with a small firing demo, runs the weapon upgrade with
// its price and damage formula, toggles the music, and opens and closes the menu's popups with
// their scale tweens. The hero chosen here is the one the next level plays.
//
// Purchases (a hero, a weapon level) change the coins and what was bought in one save of the
// store, so a killed process keeps both or neither. Coins never go below 0.

#include <string>
#include <vector>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiShape.h"
#include "play/SkeletonAnimController.h"

namespace gunline {

class MainController : public Behaviour {
    GUNLINE_COMPONENT(MainController)
  public:
    static inline MainController* Instance = nullptr;

    // --- tuning ---------------------------------------------------------------------------
    float popupTime = 0.5f;      ///< s, popups grow and shrink (InOutBack)
    float heroPopupTime = 0.4f;  ///< s, the heroes popup (OutBack in, InBack out)
    float noticeTime = 0.3f;     ///< s, the coins-short notice (OutQuad)
    float spinTime = 20;         ///< s per turn of the spinning backgrounds
    float unlockCoverDelay = 1;  ///< s before a bought hero's lock cover goes
    float effectUnlockLife = 1;  ///< s, the unlock burst
    float defaultGunOffset =
        52;             ///< canvas pixels (of the buttons' parent) above the hero's own weapon
    int numLevel = 15;  ///< debug-room level buttons
    Vec2 levelButtonSpacing{110, 90};  ///< canvas pixels between debug-room level buttons

    // --- heroes -----------------------------------------------------------------------------
    std::vector<AssetField<AssetKind::Skeleton>> CharacterList;  ///< one per hero, index = hero id
    Ref<SkeletonAnimation> CharacterAnim, ShowHeroAnimSelected, DemoCharacterShoot, HeroAnim;
    Ref<SkeletonAnimController> SkeletonCharacterShoot;
    std::vector<Ref<Button>> ListHeroesBtn, ListCharacterBtn, ListGunBtn;
    std::vector<Ref<UiShape>> ListBGGunBtn;
    std::vector<Ref<SceneObject>> CharacterActiveList, CharacterLockList;
    /// Per hero: the "owned" badge of the shop's hero card.
    std::vector<Ref<SceneObject>> CharacterOwnedList;
    Color ActiveHeroBtn{1, 0.8f, 0.25f, 1}, UnActiveHeroBtn{0.2f, 0.27f, 0.36f, 1};
    Color ActiveGunBtn{1, 0.8f, 0.25f, 1}, UnActiveGunBtn{0.2f, 0.27f, 0.36f, 1};
    Ref<Transform> effectDefaultGun;
    Ref<SceneObject> effectDefaultPlayer;
    std::vector<Ref<SkeletonAnimController>> effectUpgrade;
    AssetField<AssetKind::Template> effectUnlock;
    Ref<SkeletonAnimController> UnlockHero;

    // --- the weapon demo ----------------------------------------------------------------------
    /// 0 bullet, 1 flame, 2 sonic wave, 4 grenade, 6 beam (3 and 5 are the templates below).
    std::vector<Ref<SceneObject>> ListBulletDemo;
    AssetField<AssetKind::Template> pelletDemo, fragmentDemo;
    Ref<Transform> FirePointDemo;

    // --- texts ------------------------------------------------------------------------------
    Ref<Text> InfoGun, TxtPrice, TxtLevel, CoinPlayer, NameCharacter, PriceHero;
    Ref<Text> NameGun, TxtDame, NameHeroSelected;
    Ref<Text> NameHeroGuns;  ///< the shop's weapons tab: whose weapons they are
    /// The shop's weapons tab: level, damage and price of each weapon of the shown hero.
    std::vector<Ref<Text>> ListGunLevelTxt, ListGunDameTxt, ListGunPriceTxt;
    std::vector<std::string> ListInfoGun, NameCharList, nameSkin;
    std::vector<Ref<SceneObject>> ListGun;

    // --- popups -------------------------------------------------------------------------------
    Ref<Transform> heroPopup, ShopPopup;
    Ref<SceneObject> HeroBuyPopup, TitlePopup, notiPopup, coinPopup, DebugRoom;
    Ref<Transform> BgRotate;
    Ref<SceneObject> volumeOnBtn, volumeOffBtn;
    /// The rating prompt (RateGamePopup fills its texts in the player's language).
    Ref<SceneObject> ratePopup;
    Ref<Text> rateMessageTxt, rateTitleTxt, rateDislikeTxt, rateNoThanksTxt, rateFiveStarTxt;
    AssetField<AssetKind::Template> btnLevel;
    Ref<Transform> listLevelContent;
    std::vector<Ref<SceneObject>> listLevel;

    // --- run-time state -------------------------------------------------------------------
    int IDcharacter = 0, IDgun = 0, IDHeroBuy = 0;
    std::vector<int> Info, Price, Dame;
    std::vector<float> Unlock, CharacterUnlock;
    std::vector<int> ListCharacterPrice;
    int presselectLevel = 0;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnMessage(const Message& m) override;

    // --- operations of the menu's controls --------------------------------------------------
    void OnCliclHeroesBtn();
    void OnClickSelectCharacter(int ID);
    void OnClickSelectGun(int IDGun);
    void OnClickUpGradeBtn();
    void OnClickShopGun();
    /// Opens the shop popup, as OnClickShopGun does, without its button cue.
    void OpenShopPopup();
    void OnClickBackGunPopup();
    void SwitchShopPopup();
    void OnCoinPopupBtn();
    void CloseCoinPopup();
    void OnClickBuyCharacterBtn(int ID);
    void OnClickBuy();
    void CloseHeroBuy();
    void OnWatchVideoUnlockCharacter();
    void ExitNotiPopup();
    void ActiveTitlePopup(int IDCharacter);
    void OnClickYesBtn();
    void OnClickNoBtn();
    void OnClickBackMainBtn(int index);
    void OnClickVolumeOnBtn();
    void OnClickVolumeOffBtn();
    void OnClickDebugRoom();
    void PlayTestMap();
    void PlayTestEnemy();
    void OnClickLevelBtn(int level);
    void LoadButtonLevel();
    void OnPreselectLevel(std::string_view text);
    void OnClickBackBtn();
    void OnRateButton();
    void ShowRateGame();
    void OnRateMeButton();
    void OnDislikeButton();
    void OnNoThanks();
    /// The desktop's corner of the menu: the settings screen, and quitting (through the
    /// offer's confirmation popup, AdsManager::Openpopup).
    void OnClickSettingsBtn();
    void OnClickQuitBtn();

    void CheckCharacterUnlock();
    void CheckCurrentIDCharacter();
    void DemoCharacterShootAnim(int IDGun);
    void HiddenEffectUpgrade(int IDGun);

    /// The hero names shown in the shop, by hero id.
    static const std::vector<std::string>& HeroDisplayNames();
    /// The weapon names shown in the shop, by weapon index 0…6.
    static const std::vector<std::string>& WeaponDisplayNames();

  private:
    void HideRatePopup();
    void ApplyMusic(bool on);
    /// Marks a purchase or unlock: isFirstGame + 1, stored (not saved).
    void CountPurchase();
    /// Stores the unlock of `hero` and shows it: the heroes popup, the hero selected, its cover
    /// gone.
    void UnlockCharacter(int hero);
    void ShowGunInfo();
    void RefreshGunsTab();
    void ShowCoins();
    void SpinForever(Transform& t);
    void ShowPopup(Transform* t, bool show, float time, int ease);
    void Fly(SceneObject& demo, float distance);
    void ShootCopies(const AssetName& tmpl, int count, float life, Vec3 at, Vec2 (*velocity)(int));
    int priceOfHero(int hero) const;
};

}  // namespace gunline
