/*
 * Runs a level from scene start to the buttons of its popups. Start builds the level, fills the
 * labels and picks the background, then begins an intro in which each step starts the next: panel
 * down, doors open, doors closed, panel up, hero placed, control given. Where a panel or the
 * second door is absent, the chain goes straight on, so the hero still arrives. Beside it a
 * routine switches level objects on and off around the camera. Choices that must outlive the scene
 * travel through DataGameGlobal and Prefs, and popups stop the game clock until a button restarts
 * it.
 */
#include "play/GameController.h"

#include <algorithm>
#include <cstdio>

#include "data/DataGameGlobal.h"
#include "data/PlayerPrefsX.h"
#include "menus/LevelManager.h"
#include "menus/MissionManager.h"
#include "platform/anim/Ease.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/LevelBuilder.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/Hero.h"
#include "play/LevelBuild.h"
#include "play/LevelGenerator.h"
#include "play/LevelNumbers.h"
#include "play/SkeletonAnimController.h"
#include "play/SmoothPoint.h"
#include "play/SoundController.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(GameController);

namespace {

// The restart, "no" and continue buttons load this scene, after storing a target in
// DataGameGlobal::IDScene.
constexpr int kLoadingScene = 3;
// Counted from 0: OnClickSelectGun turns index 4 into weapon number 5.
constexpr int kFirstGunChoice = 4;  // the weapon index the level starts with

void setTimeScale(float s) {
    gameClock().setTimeScale(s);
}

// An empty reference is skipped, so a scene may leave out a label.
void setText(const Ref<Text>& t, std::string s) {
    if (Text* text = t.get()) text->text = std::move(s);
}

void setActive(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* obj = o.get()) obj->setActive(on);
}

// Pads to two digits: 7 gives "level07" and 12 gives "level12".
std::string levelName(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "level%02d", n);
    return buf;
}

}  // namespace

// Level n sits at index n − 1 of ListLevel, and levelFile relies on that order.
GameController::GameController() {
    for (int n = 1; n <= LevelManager::LevelCount; ++n) ListLevel.emplace_back(levelName(n));
    // What the spawn marker may land on; dropMarkerToGround casts its ray against this mask.
    layerMaskGround = LayerMask::of({layer::Ground, layer::Box, layer::Rock, layer::JumpBoost});
}

// The completion texts textLevel1 to textLevel3 are not declared here because Start looks them up
// by path. Lists gathered during play, such as enemyList and TotalList, are left out as well.
void GameController::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, lockMargin);
    GUNLINE_FIELD(f, panelRise);
    GUNLINE_FIELD(f, panelTime);
    GUNLINE_FIELD(f, doorOpenTime);
    GUNLINE_FIELD(f, doorCloseTime);
    GUNLINE_FIELD(f, door1Open);
    GUNLINE_FIELD(f, door2Open);
    GUNLINE_FIELD(f, stageTextTime);
    GUNLINE_FIELD(f, spawnTime);
    GUNLINE_FIELD(f, invulnerableTime);
    GUNLINE_FIELD(f, windowFirstWait);
    GUNLINE_FIELD(f, spawnRayLength);
    GUNLINE_FIELD(f, completionHideTime);

    GUNLINE_FIELD(f, ListLevel);
    GUNLINE_FIELD(f, BGStage);
    GUNLINE_FIELD(f, listSprGun);
    GUNLINE_FIELD(f, iceshard);
    GUNLINE_FIELD(f, machine01);
    GUNLINE_FIELD(f, machine02);
    GUNLINE_FIELD(f, ground01);
    GUNLINE_FIELD(f, ground02);
    GUNLINE_FIELD(f, ground03);
    GUNLINE_FIELD(f, ground04);
    GUNLINE_FIELD(f, ground05);
    GUNLINE_FIELD(f, ground06);
    GUNLINE_FIELD(f, ground07);
    GUNLINE_FIELD(f, ground08);
    GUNLINE_FIELD(f, ground09);
    GUNLINE_FIELD(f, ground10);
    GUNLINE_FIELD(f, sniper);
    GUNLINE_FIELD(f, sniper01);
    GUNLINE_FIELD(f, sniper03);
    GUNLINE_FIELD(f, sniper04);
    GUNLINE_FIELD(f, unmove);
    GUNLINE_FIELD(f, weak);
    GUNLINE_FIELD(f, rock);
    GUNLINE_FIELD(f, box);
    GUNLINE_FIELD(f, nextLevel);
    GUNLINE_FIELD(f, elevator2);
    GUNLINE_FIELD(f, Bridge);
    GUNLINE_FIELD(f, bridge_decor_2);
    GUNLINE_FIELD(f, Trap03);
    GUNLINE_FIELD(f, Trap04);
    GUNLINE_FIELD(f, Trap05);
    GUNLINE_FIELD(f, Trap06);
    GUNLINE_FIELD(f, Trap07);
    GUNLINE_FIELD(f, spawn);
    GUNLINE_FIELD(f, Player);
    GUNLINE_FIELD(f, StageBG);
    GUNLINE_FIELD(f, Door1);
    GUNLINE_FIELD(f, Door2);
    GUNLINE_FIELD(f, Light);
    GUNLINE_FIELD(f, indexStageTxt);
    GUNLINE_FIELD(f, indexLevelTxt);
    GUNLINE_FIELD(f, textMission1);
    GUNLINE_FIELD(f, textMission2);
    GUNLINE_FIELD(f, textMission3);
    GUNLINE_FIELD(f, score);
    GUNLINE_FIELD(f, scoreGameOver);
    GUNLINE_FIELD(f, pausePopup);
    GUNLINE_FIELD(f, shopPopup);
    GUNLINE_FIELD(f, ListGunPopup);
    GUNLINE_FIELD(f, missionComplete);
    GUNLINE_FIELD(f, backBtn);
    GUNLINE_FIELD(f, ImageActive);
    GUNLINE_FIELD(f, ImageNotActive);
    GUNLINE_FIELD(f, volumeOnBtn);
    GUNLINE_FIELD(f, volumeOffBtn);
    GUNLINE_FIELD(f, DefaultGun);
    GUNLINE_FIELD(f, UpdateGun);
    GUNLINE_FIELD(f, LockMap);
    GUNLINE_FIELD(f, posXMinMaskCamera);
    GUNLINE_FIELD(f, posXMaxMaskCamera);
    GUNLINE_FIELD(f, layerMaskGround);

    GUNLINE_FIELD(f, CurrentLevel);
    GUNLINE_FIELD(f, offSetX);
    GUNLINE_FIELD(f, indexStage);
    GUNLINE_FIELD(f, floatStage);
    GUNLINE_FIELD(f, numIndex);
    GUNLINE_FIELD(f, indexBGStage);
    GUNLINE_FIELD(f, posSpawnDefault);
    GUNLINE_FIELD(f, IndexActiveTrue);
    GUNLINE_FIELD(f, IndexActiveFalse);
    GUNLINE_FIELD(f, isPause);
}

void GameController::Awake() {
    Instance = this;
}

void GameController::OnDestroy() {
    // If another controller has already registered itself, the old one's end must not clear the
    // newer pointer.
    if (Instance == this) Instance = nullptr;
}

// Can be null, and the callers here test for that before they use the hero.
Hero* GameController::hero() const {
    return Hero::Of(Player.get());
}

// --- scene start ----------------------------------------------------------------------------

void GameController::Start() {
    Instance = this;
    // Searches inactive objects too, since the completion panel may be hidden at this point. A
    // path that is not found gives null, which setText skips.
    auto missionText = [](const char* path) -> Text* {
        SceneObject* o = engine().findIncludingInactive(path);
        return o ? o->getComponent<Text>() : nullptr;
    };
    textLevel1 = missionText("Canvas/MissionComplete/MissionZone1/Mission1/Text");
    textLevel2 = missionText("Canvas/MissionComplete/MissionZone1/Mission2/Text");
    textLevel3 = missionText("Canvas/MissionComplete/MissionZone1/Mission3/Text");

    listObject.clear();
    // CheckLevel has already reported the failure and asked to quit or change scene. Going on
    // would use CurrentLevel, which may not exist, and start an intro without a level.
    if (!CheckLevel()) return;
    CheckLevelAndStage();
    CheckBGStage();

    // This count goes only into the trace; the missions get theirs from GetCountEnemy later in the
    // intro.
    int enemies = 0;
    CurrentLevel->visit([&](SceneObject& o) {
        enemies += o.compareTag(tag::Enemy) && !o.destroyPending();
        return true;
    });
    trace("level_built")
        .add("IDLevel", DataGameGlobal::IDLevel)
        .add("IDStage", DataGameGlobal::IDStage)
        .add("LevelOfStage", LevelOfStage)
        .add("enemies", enemies);

    DataGameGlobal::IsMusicOn = PlayerPrefsX::GetBool(DataGameGlobal::KeyMusic);
    // Applies the stored setting to the listener, the effects source and the two buttons in one
    // go.
    CheckMusicOn(DataGameGlobal::IsMusicOn);

    setActive(Light, true);
    MoveStageTxt();

    DataGameGlobal::IsMainScene = false;
    if (SoundController::Instance) SoundController::Instance->CheckBackGroundMusic();

    // A player with no stored balance starts at 0.
    DataGameGlobal::CoinOfPlayer = Prefs::current().getInt(DataGameGlobal::DataCoin, 0);
    setText(score, std::to_string(DataGameGlobal::CoinOfPlayer));
    IndexActiveTrue = IndexActiveFalse = 0;
}

// --- level build ------------------------------------------------------------------------------

std::string GameController::levelFile() const {
    // A level file given as an option wins over the level number.
    if (!LevelBuilder::levelFileOption().empty()) return LevelBuilder::levelFileOption();
    int n = DataGameGlobal::IDLevel;
    // An empty path marks a number outside the list, which CheckLevel reports as a failure. With
    // 60 names, 0 and 61 are both refused.
    if (n < 1 || n > static_cast<int>(ListLevel.size())) return {};
    return assetPath("levels/" + ListLevel[n - 1].name + ".tmx");
}

// Logs and traces the message, then either ends the program with exit code 1 or returns to the
// main scene. Neither request ends the calling method, so callers return false right after it.
void GameController::failLevel(const std::string& message) {
    Log::error(message);
    trace("level_failed").add("IDLevel", DataGameGlobal::IDLevel).add("error", message);
    if (QuitOnLevelError) {
        engine().quit(1);
    } else {
        DataGameGlobal::IDScene = 1;
        engine().scenes().loadScene("MainScene");
    }
}

// Chooses between a generated level and one read from a file, and returns true only when the level
// stands. Both routes finish by collecting the segments and selecting the starting weapon.
bool GameController::CheckLevel() {
    if (LevelGenerator* generator = LevelGenerator::Instance; generator && generator->DrawsLevel())
        return CheckGeneratedLevel(*generator);
    // The number is settled before levelFile is called, because that method reads IDLevel.
    DataGameGlobal::IDLevel = ChosenLevel(DataGameGlobal::IsUserSelectLevel,
                                          DataGameGlobal::IDLevel, DataGameGlobal::DifficultLevel);
    std::string file = levelFile();
    if (file.empty()) {
        failLevel("level " + std::to_string(DataGameGlobal::IDLevel) +
                  ": no such level (there are " + std::to_string(ListLevel.size()) + ")");
        return false;
    }
    std::string error;
    if (!LevelBuild(*this, file).Build(error)) {
        failLevel(error);
        return false;
    }
    // Needs the finished level, since it dereferences CurrentLevel, and must come before
    // AddListToTotalList, which asks the generator for its segment parents.
    if (LevelGenerator* generator = LevelGenerator::Instance)
        generator->FillFromLevel(*CurrentLevel);
    AddListToTotalList();
    // Selecting a weapon also sets the clock to normal speed, switches CurrentLevel on and saves
    // the choice, so it has to follow the build.
    OnClickSelectGun(kFirstGunChoice);
    built_ = true;
    return true;
}

bool GameController::CheckGeneratedLevel(LevelGenerator& generator) {
    // The generator keeps its own error; it is checked first so that nothing is built from a
    // failed layout.
    if (!generator.error().empty()) {
        failLevel(generator.error());
        return false;
    }
    // The two test modes keep the IDLevel that was set for them.
    if (!DataGameGlobal::IsTestBossMap && !DataGameGlobal::IsTestEnemy)
        DataGameGlobal::IDLevel =
            ChosenLevel(DataGameGlobal::IsUserSelectLevel, DataGameGlobal::IDLevel,
                        DataGameGlobal::DifficultLevel);
    std::string error;
    if (!LevelBuild(*this, levelFile()).BuildGenerated(generator, error)) {
        failLevel(error);
        return false;
    }
    AddListToTotalList();
    // The segment triggers wake the segments ahead as the hero comes; where there are none,
    // nothing would ever wake them, so the level keeps all of them on.
    if (WakesItsSegments(generator)) HiddenListWhenStartGame();
    OnClickSelectGun(kFirstGunChoice);
    built_ = true;
    return true;
}

// One checkpoint carrying the wake component is enough to answer true. The type name is compared
// as text, not as a pointer, and empty references are passed over.
bool GameController::WakesItsSegments(const LevelGenerator& generator) {
    for (const Ref<SceneObject>& o : generator.ListCheckpoint)
        if (o)
            for (const auto& b : o->components())
                if (std::string_view(b->typeName()) == kSegmentWake) return true;
    return false;
}

void GameController::ChangePrefab(Transform& group) {
    LevelBuild(*this, levelFile()).ChangePrefab(group);
}

// Adds the direct children of the group to the list that CheckMaskEnemy switches on and off.
// Objects named "Weak(Clone)" stay out of it, so the camera window does not switch them. The list
// is added to, not replaced: calling this twice for a group enters its objects twice.
void GameController::GetAllGameObjectCount(Transform& group) {
    for (int i = 0; i < group.childCount(); ++i) {
        SceneObject& o = group.child(i)->object();
        if (o.name() != "Weak(Clone)") listAllGameObject.emplace_back(&o);
    }
}

void GameController::GetGameObjectCount(Transform& root) {
    for (int i = 0; i < root.childCount(); ++i) {
        listObject.emplace_back(&root.child(i)->object());
        // The last child in order, not the one farthest right, sets the x kept in SmoothPoint. A
        // root without children changes neither value.
        if (i == root.childCount() - 1) {
            SmoothPoint::XLastObject = root.child(i)->position().x;
            SmoothPoint::IsLockCamera = true;
        }
    }
}

// Returns null when there is no level or it has no object named "Lock0".
Transform* GameController::getTile0() const {
    SceneObject* level = CurrentLevel.get();
    SceneObject* lock = level ? LevelBuild::FindByName(*level, "Lock0") : nullptr;
    return lock ? &lock->transform() : nullptr;
}

// Null for an index outside the list as well as for an empty slot.
SceneObject* GameController::getCurrentBGStageActive() const {
    if (indexBGStage < 0 || indexBGStage >= static_cast<int>(BGStage.size())) return nullptr;
    return BGStage[indexBGStage].get();
}

// Derives the stage values from IDLevel, so it must run after CheckLevel has settled that number.
void GameController::CheckLevelAndStage() {
    int n = DataGameGlobal::IDLevel;
    StageOfLevel s = StageOf(n);
    indexStage = s.stage;
    // Divided as a float to keep the fraction: level 16 gives about 1.07, where whole numbers
    // would give 1.
    floatStage = static_cast<float>(n) / 15.0f;
    numIndex = static_cast<float>(s.levelOfStage);
    DataGameGlobal::IDStage = s.stage;
    LevelOfStage = static_cast<float>(s.levelOfStage);
    setText(indexStageTxt, std::to_string(s.stage));
    setText(indexLevelTxt, std::to_string(s.levelOfStage));

    const auto& texts = LevelManager::MissionTextsOf(n);
    // The completion panel and the HUD show the same three texts; these arrays pair the labels by
    // slot.
    const Ref<Text>* completion[] = {&textLevel1, &textLevel2, &textLevel3};
    const Ref<Text>* hud[] = {&textMission1, &textMission2, &textMission3};
    for (int i = 0; i < LevelManager::MissionSlots; ++i) {
        setText(*completion[i], texts[i]);
        setText(*hud[i], texts[i]);
    }
    // Remembered before PlaceHero drops the marker to the ground, so that ActivePlayer can put it
    // back.
    if (SceneObject* marker = spawn.get()) posSpawnDefault = marker->transform().position();
}

// Destroys the backgrounds before the chosen one, switches that one on and stops. With index 2 of
// 4, entries 0 and 1 go, 2 is shown and 3 is left as it was.
void GameController::CheckBGStage() {
    indexBGStage = BackgroundIndex(DataGameGlobal::IDLevel, static_cast<int>(BGStage.size()));
    for (int i = 0; i < static_cast<int>(BGStage.size()); ++i) {
        SceneObject* bg = BGStage[i].get();
        if (i < indexBGStage) {
            if (bg) engine().destroy(*bg);
            continue;
        }
        if (bg) bg->setActive(true);
        break;
    }
    // Comes after the loop so that the rail receives the background that was kept; it may be null.
    if (SmoothPoint::Instance) SmoothPoint::Instance->setbgStage(getCurrentBGStageActive());
}

// Rebuilds the list from enemies that are active along with their parents, then hands it to the
// mission counters.
void GameController::GetCountEnemy() {
    enemyList.clear();
    for (SceneObject* o : engine().findAllWithTag(tag::Enemy))
        if (o->activeInHierarchy()) enemyList.emplace_back(o);
    MissionManager::CountEnemies(enemyList);
}

// --- weapons ----------------------------------------------------------------------------------

void GameController::OnClickSelectGun(int IDGun) {
    SoundController::PlayButtonTap();
    // The gun list may have been opened while the clock was stopped.
    setTimeScale(1);
    setActive(CurrentLevel, true);
    if (Hero* h = hero()) h->SetDefaultWeapon(IDGun + 1);
    ShowDefaultGun(IDGun);
    DataGameGlobal::IDGun = IDGun;
    Prefs::current().setInt(DataGameGlobal::CurrentGun, IDGun);
    Prefs::current().save();
    DataGameGlobal::IDBullet = IDGun + 1;
    setActive(ListGunPopup, false);
}

void GameController::ShowDefaultGun(int IDGun) {
    // A missing image or an index outside the icon list leaves the present icon in place.
    if (Image* img = DefaultGun.get();
        img && IDGun >= 0 && IDGun < static_cast<int>(listSprGun.size())) {
        img->setSprite(listSprGun[IDGun].name);
        // Takes its size from the sprite, so it must follow setSprite.
        img->setNativeSize();
        img->color = Color::white();  // the icon in its own colours, not the empty slot's
    }
}

// CharacterGun counts from 1, unlike IDGun: 3 shows the icon at index 2, and 0 changes no icon.
void GameController::AddImageUpdateGun(int CharacterGun) {
    DataGameGlobal::IDBullet = CharacterGun;
    if (Image* img = UpdateGun.get();
        img && CharacterGun >= 1 && CharacterGun <= static_cast<int>(listSprGun.size())) {
        img->setSprite(listSprGun[CharacterGun - 1].name);
        img->setNativeSize();
        img->color = Color::white();
    }
    if (Hero* h = hero()) {
        h->SetGunSkin(IDUpdateGun - 1);
        h->SetUpFiring();
    }
}

// Puts the hero back on its default weapon. The bullet number counts from 1 and the skin from 0,
// so default weapon 5 means bullet 5 and skin 4. SetUpFiring comes last, once both are set.
void GameController::AddImageDefaultGun() {
    SoundController::PlayButtonTap();
    Hero* h = hero();
    if (!h) return;
    DataGameGlobal::IDBullet = h->DefaultWeapon();
    h->SetGunSkin(h->DefaultWeapon() - 1);
    h->SetUpFiring();
}

// --- intro and spawn ----------------------------------------------------------------------------

float GameController::screenCentreY() const {
    // World height of the middle of the screen, or 0 when there is no main camera.
    Camera* cam = Camera::main();
    if (!cam) return 0;
    return cam->screenToWorldPoint({0, Screen::height() * 0.5f, cam->nearClipPlane}).y;
}

// Puts the panel panelRise above the screen's centre and lets it drop there. The doors wait for
// the end of that move.
void GameController::MoveStageTxt() {
    SceneObject* panel = StageBG.get();
    if (!panel) {
        OpenDoors();
        return;
    }
    float centre = screenCentreY();
    Vec3 p = panel->transform().position();
    panel->transform().setPosition({p.x, centre + panelRise, p.z});
    tween::moveY(panel->transform(), centre, panelTime).setEase(Ease::InOutBack).onComplete([this] {
        OpenDoors();
    });
}

// Door targets are measured from the controller's own x, one to each side. The stage text's wait
// starts together with the doors, so stageTextTime includes the time they take to open.
void GameController::OpenDoors() {
    float x = transform().position().x;
    if (SceneObject* d = Door1.get())
        tween::moveX(d->transform(), x + door1Open, doorOpenTime).setEase(Ease::InOutBack);
    if (SceneObject* d = Door2.get())
        tween::moveX(d->transform(), x - door2Open, doorOpenTime).setEase(Ease::InOutBack);
    startRoutine(HiddenStageTxt(stageTextTime));
}

Routine GameController::HiddenStageTxt(float waitTime) {
    co_await wait(waitTime);
    // Enemies are counted before the camera window starts its work, because it switches off those
    // outside and they would be missed.
    GetCountEnemy();
    // Runs beside the rest of the intro with its own first wait; the doors do not wait for it.
    startRoutine(CheckMaskEnemy(windowFirstWait));
    CloseDoors();
}

// Moves the doors back by the distance they opened. With the controller at x 5 and door1Open 8,
// the first door opened to 13 and returns to 5.
void GameController::CloseDoors() {
    if (SceneObject* d = Door1.get())
        tween::moveX(d->transform(), -door1Open, doorCloseTime)
            .setEase(Ease::InOutBack)
            .setRelative();
    SceneObject* d2 = Door2.get();
    if (!d2) {
        RaisePanel();
        return;
    }
    // Only this door's tween continues the intro. A second callback on the first door would raise
    // the panel and place the hero twice.
    tween::moveX(d2->transform(), door2Open, doorCloseTime)
        .setEase(Ease::InOutBack)
        .setRelative()
        .onComplete([this] { RaisePanel(); });
}

void GameController::RaisePanel() {
    SceneObject* panel = StageBG.get();
    if (!panel) {
        PlaceHero();
        return;
    }
    // The centre is worked out again here, as the camera may have moved since the panel came down.
    tween::moveY(panel->transform(), screenCentreY() + panelRise, panelTime)
        .setEase(Ease::InOutBack)
        .onComplete([this] { PlaceHero(); });
}

// Casts a ray straight down and sets the marker on the point it hits, keeping its z. With no
// ground within spawnRayLength the marker stays where it is.
void GameController::dropMarkerToGround() {
    SceneObject* marker = spawn.get();
    if (!marker) return;
    Vec3 from = marker->transform().position();
    RaycastHit hit = Physics::raycast({from.x, from.y}, {0, -1}, spawnRayLength, layerMaskGround);
    if (hit) marker->transform().setPosition({hit.point.x, hit.point.y, from.z});
}

void GameController::playSpawn() {
    SceneObject* marker = spawn.get();
    if (!marker) return;
    if (auto* anim = marker->getComponent<SkeletonAnimController>())
        anim->PlayAnimBoss("spawn", false);
}

// The marker is dropped first because the hero's place is taken from it: ground at y 2 puts the
// hero at y 3. The hero gets control after spawnTime, through ActivePlayer.
void GameController::PlaceHero() {
    dropMarkerToGround();
    if (SceneObject* marker = spawn.get(); marker && Player) {
        Vec3 at = marker->transform().position();
        Player->transform().setPosition({at.x, at.y + 1, Player->transform().position().z});
        trace("hero_spawned").add("x", at.x).add("y", at.y + 1);
    }
    playSpawn();
    startRoutine(ActivePlayer(spawnTime, true));
}

// Switches the hero on and hands over control, then starts the countdown that ends its protection.
Routine GameController::ActivePlayer(float waitTime, bool activePlayer) {
    co_await wait(waitTime);
    setActive(Player, activePlayer);
    setActive(Light, false);
    Hero* h = hero();
    if (h) h->SetAutoFire(true);
    // The hero stays on this layer for invulnerableTime, until ChangeLayerPlayer moves it to the
    // ordinary one.
    setHeroLayer(layer::NoDie);
    if (h) h->StopFlameThrower();
    // Undoes the drop made by PlaceHero, returning the marker to its original height.
    if (SceneObject* marker = spawn.get()) marker->transform().setPosition(posSpawnDefault);
    // The counters start afresh when control is given, also in a scene that has no mission manager
    // object.
    if (MissionManager::Instance)
        MissionManager::Instance->ResetData();
    else
        MissionManager::ResetCounters();
    // Done before the trace, which reports the bullet number in force afterwards.
    if (h) h->TakeOwnWeapon();
    trace("control_given").add("IDBullet", DataGameGlobal::IDBullet);
    startRoutine(ChangeLayerPlayer(invulnerableTime));
}

Routine GameController::ChangeLayerPlayer(float waitTime) {
    co_await wait(waitTime);
    // A hero that died during the intro's grace and revived keeps its revive's shield.
    if (Hero* h = hero(); h && h->Shielded()) co_return;
    setHeroLayer(layer::Player);
}

// The body and the finger point change layer together, so that one is not left on the old layer
// when the other moves.
void GameController::setHeroLayer(int index) {
    if (SceneObject* p = Player.get()) p->setLayer(index);
    if (Hero* h = hero())
        if (SceneObject* finger = h->FingerPoint()) finger->setLayer(index);
}

// Switches the listed objects by x alone, for as long as the routine lives. For a window from 10
// to 40, an object at 40 is on and one at 41 is off.
Routine GameController::CheckMaskEnemy(float waitTime) {
    co_await wait(waitTime);
    const int miniboss = layer::Miniboss;
    for (;;) {
        Transform* lo = posXMinMaskCamera.get();
        Transform* hi = posXMaxMaskCamera.get();
        // Without both edges there is no window, so the objects keep their state for this pass.
        if (lo && hi) {
            float minX = lo->position().x, maxX = hi->position().x;
            for (const Ref<SceneObject>& ref : listAllGameObject) {
                SceneObject* o = ref.get();
                // Objects may have been destroyed since the list was made; their entries stay and
                // are skipped.
                if (!o || o->destroyPending()) continue;
                float x = o->transform().position().x;
                bool inside = minX <= x && x <= maxX;
                // A miniboss is therefore only switched off here, when it lies outside the window.
                if (inside && o->layer() == miniboss) continue;  // its arena switches it on
                o->setActive(inside);
            }
        }
        // Hands control back on each pass; without it this loop would never let the game go on.
        co_await wait(0);
    }
}

// Plays the spawn effect at the hero's present x. The marker keeps its height for the ray's start
// and is then dropped to the ground; the hero itself is not moved.
void GameController::SpawnPlayer() {
    SceneObject* marker = spawn.get();
    if (!marker || !Player) return;
    Vec3 m = marker->transform().position();
    marker->transform().setPosition({Player->transform().position().x, m.y, m.z});
    dropMarkerToGround();
    playSpawn();
}

// --- buttons
// --------------------------------------------------------------------------------------

void GameController::OnMessage(const Message& m) {
    // Maps message names to methods, so a new button handler needs a row here. OnClickBackBtn and
    // OnClickSelectGun take a number, the others nothing.
    static constexpr MessageRow<GameController> kButtons[] = {
        {"OnClickPauseBtn", &GameController::OnClickPauseBtn},
        {"OnClickContinueBtn", &GameController::OnClickContinueBtn},
        {"OnClickShopPopupBtn", &GameController::OnClickShopPopupBtn},
        {"OnClickRestartBtn", &GameController::OnClickRestartBtn},
        {"OnClickNoBtn", &GameController::OnClickNoBtn},
        {"OnClickUprade", &GameController::OnClickUprade},
        {"OnClickContinue", &GameController::OnClickContinue},
        {"OnClickWatchVideo", &GameController::OnClickWatchVideo},
        {"BackToMain", &GameController::BackToMain},
        {"OnClickVolumeOnBtn", &GameController::OnClickVolumeOnBtn},
        {"OnClickVolumeOffBtn", &GameController::OnClickVolumeOffBtn},
        {"AddImageDefaultGun", &GameController::AddImageDefaultGun},
        {"OnClickBackBtn", &GameController::OnClickBackBtn},
        {"OnClickSelectGun", &GameController::OnClickSelectGun},
    };
    answerMessage(*this, m, kButtons);
}

void GameController::showPopup(SceneObject* popup) {
    if (!popup) return;
    popup->setActive(true);
    trace("popup_shown").add("name", popup->name());
}

void GameController::OnClickPauseBtn() {
    SoundController::PlayButtonTap();
    showPopup(pausePopup.get());
    // Time stands still until a button sets the scale back to 1, as OnClickContinueBtn does.
    setTimeScale(0);
}

void GameController::OnClickContinueBtn() {
    SoundController::PlayButtonTap();
    setActive(pausePopup, false);
    setTimeScale(1);
}

void GameController::OnClickShopPopupBtn() {
    SoundController::PlayButtonTap();
    showPopup(shopPopup.get());
    setTimeScale(0);
}

// The clock restarts for any index. 1 shows the active icon and leaves the shop open; 0 shows the
// other icon and closes it. The float comparison is exact, which is sound for these two whole
// numbers.
void GameController::OnClickBackBtn(float index) {
    SoundController::PlayButtonTap();
    setTimeScale(1);
    Image* img = backBtn.get();
    if (index == 1) {
        if (img && !ImageActive.empty()) img->setSprite(ImageActive[0].name);
    } else if (index == 0) {
        if (img && !ImageNotActive.empty()) img->setSprite(ImageNotActive[0].name);
        setActive(shopPopup, false);
    }
}

void GameController::OnClickRestartBtn() {
    SoundController::PlayButtonTap();
    DataGameGlobal::isBackMain = true;
    DataGameGlobal::IDScene = 1;
    engine().scenes().loadScene(kLoadingScene);
    // The clock may still be stopped by a popup.
    setTimeScale(1);
}

void GameController::OnClickNoBtn() {
    SoundController::PlayButtonTap();
    setTimeScale(1);
    DataGameGlobal::isBackMain = true;
    DataGameGlobal::IDScene = 1;
    engine().scenes().loadScene(kLoadingScene);
}

// Goes to the main scene directly, not through the loading scene, and leaves word in
// DataGameGlobal that the upgrade popup is wanted.
void GameController::OnClickUprade() {
    SoundController::PlayButtonTap();
    setTimeScale(1);
    engine().scenes().loadScene("MainScene");
    DataGameGlobal::IsUpgrade = true;
    DataGameGlobal::IDPopup = DataGameGlobal::IDPopupUpgrade;
    if (Transform* t = missionComplete.get()) tween::scale(*t, 0.0f, completionHideTime);
}

// Uses IDScene 2 where restart uses 1, and clears IsComplete so that the finished level's result
// does not carry over.
void GameController::OnClickContinue() {
    SoundController::PlayButtonTap();
    setTimeScale(1);
    if (Transform* t = missionComplete.get()) tween::scale(*t, 0.0f, completionHideTime);
    DataGameGlobal::IsComplete = false;
    DataGameGlobal::IDScene = 2;
    engine().scenes().loadScene(kLoadingScene);
}

void GameController::OnClickWatchVideo() {
    SoundController::PlayButtonTap();
    setTimeScale(1);
    DataGameGlobal::IsMainScene = false;
    // No video plays: the reward, a life without charge, comes at once.
    if (Hero* h = hero()) h->BuyLifeComplete();
}

void GameController::BackToMain() {
    SoundController::PlayButtonTap();
    setTimeScale(1);
    engine().scenes().loadScene("MainScene");
}

void GameController::OnClickVolumeOnBtn() {
    CheckMusicOn(true);
}

void GameController::OnClickVolumeOffBtn() {
    CheckMusicOn(false);
}

// Brings the listener's volume, the shared flag, the stored setting, the effects source and the
// buttons into step. Start calls it as well as the two volume buttons, so it must give the same
// result when repeated.
void GameController::CheckMusicOn(bool on) {
    AudioListener::setVolume(on ? 1.0f : 0.0f);
    DataGameGlobal::IsMusicOn = on;
    PlayerPrefsX::SetBool(DataGameGlobal::KeyMusic, on);
    Prefs::current().save();
    if (SoundController::Instance)
        if (AudioSource* efx = SoundController::Instance->efxSource.get()) efx->mute = !on;
    // One of the two buttons is shown at a time.
    setActive(volumeOnBtn, on);
    setActive(volumeOffBtn, !on);
    // Played last, when the new volume is in force, so switching sound on is heard at once.
    SoundController::PlayButtonTap();
}

// --- generated levels
// -------------------------------------------------------------------------------

void GameController::AddListToTotalList() {
    // Cleared first so that a rebuild does not list segments twice. Without a generator the list
    // stays empty. A segment without a parent is skipped, so positions in the list need not match
    // segment numbers.
    TotalList.clear();
    LevelGenerator* generator = LevelGenerator::Instance;
    if (!generator) return;
    for (int s = 1; s <= LevelGenerator::kSegments; ++s)
        if (Transform* parent = generator->SegmentParent(s))
            TotalList.emplace_back(&parent->object());
}

void GameController::HiddenListWhenStartGame() {
    // Leaves the first segment on and switches the others off: of four, entry 0 stays and 1 to 3
    // wait to be woken.
    for (size_t i = 0; i < TotalList.size(); ++i) setActive(TotalList[i], i == 0);
}

void GameController::ActiveList(const std::vector<Ref<SceneObject>>& list, bool active) {
    for (const Ref<SceneObject>& o : list) setActive(o, active);
}

// Gives the children of the level's first two groups to the camera window's list. A level with
// fewer groups adds what it has.
void GameController::AddAllGameObject() {
    SceneObject* level = CurrentLevel.get();
    if (!level) return;
    for (int i = 0; i < 2 && i < level->transform().childCount(); ++i)
        GetAllGameObjectCount(*level->transform().child(i));
}

}  // namespace gunline
