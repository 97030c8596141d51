#include "play/GameController.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <set>

#include "data/DataGameGlobal.h"
#include "data/PlayerPrefsX.h"
#include "menus/LevelManager.h"
#include "menus/MissionManager.h"
#include "platform/anim/Ease.h"
#include "platform/anim/Tweens.h"
#include "platform/assets/AssetCheck.h"
#include "platform/assets/FieldJsonReader.h"
#include "platform/assets/LevelBuilder.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/assets/TiledObject.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/HeroLink.h"
#include "play/LevelGround.h"
#include "play/LevelNumbers.h"
#include "play/SkeletonAnimController.h"
#include "play/SmoothPoint.h"
#include "play/SoundController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(GameController);

namespace {

constexpr int kLoadingScene = 3;
constexpr int kFirstGunChoice = 4;  // the weapon index the level starts with

/// One row of the placeholder table: the first row whose test a child's name passes decides.
struct Substitution {
    enum Test { Contains, Equals } test;
    const char* pattern;
    TemplateName GameController::*templ;
    bool keepRotation;
};

// The order matters: "RocketEnemy" is caught by "Rock" and any "...Box..." by "Box" before the
// rows below them, and "Sniper02" matches no row and stays as placed.
const Substitution kSubstitutions[] = {
    {Substitution::Contains, "IceShard", &GameController::iceshard, false},
    {Substitution::Contains, "Machine01", &GameController::machine01, false},
    {Substitution::Contains, "Ground01", &GameController::ground01, false},
    {Substitution::Contains, "Ground02", &GameController::ground02, false},
    {Substitution::Contains, "Ground03", &GameController::ground03, false},
    {Substitution::Equals, "Sniper", &GameController::sniper, false},
    {Substitution::Contains, "Sniper01", &GameController::sniper01, false},
    {Substitution::Contains, "Sniper03", &GameController::sniper03, true},
    {Substitution::Contains, "Sniper04", &GameController::sniper04, true},
    {Substitution::Contains, "Unmove", &GameController::unmove, false},
    {Substitution::Contains, "Weak", &GameController::weak, false},
    {Substitution::Contains, "Rock", &GameController::rock, false},
    {Substitution::Contains, "Box", &GameController::box, false},
    {Substitution::Equals, "NextLevel", &GameController::nextLevel, true},
    {Substitution::Contains, "Machine02", &GameController::machine02, true},
    {Substitution::Contains, "Ground04", &GameController::ground04, true},
    {Substitution::Contains, "Ground05", &GameController::ground05, true},
    {Substitution::Contains, "Ground06", &GameController::ground06, true},
    {Substitution::Contains, "Ground07", &GameController::ground07, true},
    {Substitution::Contains, "Ground08", &GameController::ground08, true},
    {Substitution::Contains, "Ground09", &GameController::ground09, true},
    {Substitution::Contains, "Ground10", &GameController::ground10, true},
    {Substitution::Contains, "Elevator2", &GameController::elevator2, true},
    {Substitution::Contains, "Bridge", &GameController::Bridge, true},
    {Substitution::Contains, "bridge_decor_2", &GameController::bridge_decor_2, true},
    {Substitution::Contains, "Trap03", &GameController::Trap03, true},
    {Substitution::Contains, "Trap04", &GameController::Trap04, true},
    {Substitution::Contains, "Trap05", &GameController::Trap05, true},
    {Substitution::Contains, "Trap06", &GameController::Trap06, true},
    {Substitution::Contains, "Trap07", &GameController::Trap07, true},
};

const Substitution* substitutionFor(const std::string& name) {
    for (const Substitution& s : kSubstitutions) {
        bool match = s.test == Substitution::Equals ? name == s.pattern
                                                    : name.find(s.pattern) != std::string::npos;
        if (match) return &s;
    }
    return nullptr;
}

SceneObject* findByName(SceneObject& root, std::string_view name) {
    SceneObject* found = nullptr;
    root.visit([&](SceneObject& o) {
        if (found) return false;
        if (o.name() == name) found = &o;
        return !found;
    });
    return found;
}

/// A Tiled property as the JSON a template field reads.
nlohmann::json propertyValue(const TiledProperty& p) {
    switch (p.type) {
        case TiledPropertyType::Int:
        case TiledPropertyType::Object:
            return p.asInt();
        case TiledPropertyType::Float:
            return p.asFloat();
        case TiledPropertyType::Bool:
            return p.asBool();
        default:
            return p.value;
    }
}

/// Template names seen missing while building this level (logged once each).
std::set<std::string>& missingTemplates() {
    static std::set<std::string> names;
    return names;
}

void setTimeScale(float s) {
    gameClock().setTimeScale(s);
}

void setText(const Ref<Text>& t, std::string s) {
    if (Text* text = t.get()) text->text = std::move(s);
}

void setActive(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* obj = o.get()) obj->setActive(on);
}

std::string levelName(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "level%02d", n);
    return buf;
}

}  // namespace

GameController::GameController() {
    for (int n = 1; n <= LevelManager::LevelCount; ++n) ListLevel.emplace_back(levelName(n));
    layerMaskGround = Layers::get().mask({"Ground", "Box", "Rock", "JumpBoost"});
}

void GameController::describe(FieldVisitor& f) {
    f("lockMargin", lockMargin);
    f("panelRise", panelRise);
    f("panelTime", panelTime);
    f("doorOpenTime", doorOpenTime);
    f("doorCloseTime", doorCloseTime);
    f("door1Open", door1Open);
    f("door2Open", door2Open);
    f("stageTextTime", stageTextTime);
    f("spawnTime", spawnTime);
    f("invulnerableTime", invulnerableTime);
    f("windowFirstWait", windowFirstWait);
    f("spawnRayLength", spawnRayLength);
    f("completionHideTime", completionHideTime);

    f("ListLevel", ListLevel);
    f("BGStage", BGStage);
    f("listSprGun", listSprGun);
    f("iceshard", iceshard);
    f("machine01", machine01);
    f("machine02", machine02);
    f("ground01", ground01);
    f("ground02", ground02);
    f("ground03", ground03);
    f("ground04", ground04);
    f("ground05", ground05);
    f("ground06", ground06);
    f("ground07", ground07);
    f("ground08", ground08);
    f("ground09", ground09);
    f("ground10", ground10);
    f("sniper", sniper);
    f("sniper01", sniper01);
    f("sniper03", sniper03);
    f("sniper04", sniper04);
    f("unmove", unmove);
    f("weak", weak);
    f("rock", rock);
    f("box", box);
    f("nextLevel", nextLevel);
    f("elevator2", elevator2);
    f("Bridge", Bridge);
    f("bridge_decor_2", bridge_decor_2);
    f("Trap03", Trap03);
    f("Trap04", Trap04);
    f("Trap05", Trap05);
    f("Trap06", Trap06);
    f("Trap07", Trap07);
    f("spawn", spawn);
    f("Player", Player);
    f("StageBG", StageBG);
    f("Door1", Door1);
    f("Door2", Door2);
    f("Light", Light);
    f("indexStageTxt", indexStageTxt);
    f("indexLevelTxt", indexLevelTxt);
    f("textMission1", textMission1);
    f("textMission2", textMission2);
    f("textMission3", textMission3);
    f("score", score);
    f("scoreGameOver", scoreGameOver);
    f("pausePopup", pausePopup);
    f("shopPopup", shopPopup);
    f("ListGunPopup", ListGunPopup);
    f("missionComplete", missionComplete);
    f("backBtn", backBtn);
    f("ImageActive", ImageActive);
    f("ImageNotActive", ImageNotActive);
    f("volumeOnBtn", volumeOnBtn);
    f("volumeOffBtn", volumeOffBtn);
    f("DefaultGun", DefaultGun);
    f("UpdateGun", UpdateGun);
    f("LockMap", LockMap);
    f("posXMinMaskCamera", posXMinMaskCamera);
    f("posXMaxMaskCamera", posXMaxMaskCamera);
    f("layerMaskGround", layerMaskGround);

    f("CurrentLevel", CurrentLevel);
    f("offSetX", offSetX);
    f("indexStage", indexStage);
    f("floatStage", floatStage);
    f("numIndex", numIndex);
    f("indexBGStage", indexBGStage);
    f("posSpawnDefault", posSpawnDefault);
    f("IndexActiveTrue", IndexActiveTrue);
    f("IndexActiveFalse", IndexActiveFalse);
    f("isPause", isPause);
}

void GameController::Awake() {
    Instance = this;
}

void GameController::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

HeroLink* GameController::hero() const {
    SceneObject* p = Player.get();
    return p ? p->getComponent<HeroLink>() : nullptr;
}

// --- scene start ----------------------------------------------------------------------------

void GameController::Start() {
    Instance = this;
    auto missionText = [](const char* path) -> Text* {
        SceneObject* o = engine().findIncludingInactive(path);
        return o ? o->getComponent<Text>() : nullptr;
    };
    textLevel1 = missionText("Canvas/MissionComplete/MissionZone1/Mission1/Text");
    textLevel2 = missionText("Canvas/MissionComplete/MissionZone1/Mission2/Text");
    textLevel3 = missionText("Canvas/MissionComplete/MissionZone1/Mission3/Text");

    listObject.clear();
    if (!CheckLevel()) return;
    CheckLevelAndStage();
    CheckBGStage();

    int enemies = 0;
    CurrentLevel->visit([&](SceneObject& o) {
        enemies += o.compareTag("Enemy") && !o.destroyPending();
        return true;
    });
    trace("level_built")
        .add("IDLevel", DataGameGlobal::IDLevel)
        .add("IDStage", DataGameGlobal::IDStage)
        .add("LevelOfStage", LevelOfStage)
        .add("enemies", enemies);

    DataGameGlobal::IsMusicOn = PlayerPrefsX::GetBool(DataGameGlobal::KeyMusic);
    CheckMusicOn(DataGameGlobal::IsMusicOn);

    setActive(Light, true);
    MoveStageTxt();

    DataGameGlobal::IsMainScene = false;
    if (SoundController::Instance) SoundController::Instance->CheckBackGroundMusic();

    DataGameGlobal::CoinOfPlayer = Prefs::current().getInt(DataGameGlobal::DataCoin, 0);
    setText(score, std::to_string(DataGameGlobal::CoinOfPlayer));
    IndexActiveTrue = IndexActiveFalse = 0;
}

// --- level build ------------------------------------------------------------------------------

std::string GameController::levelFile() const {
    if (!LevelBuilder::levelFileOption().empty()) return LevelBuilder::levelFileOption();
    int n = DataGameGlobal::IDLevel;
    if (n < 1 || n > static_cast<int>(ListLevel.size())) return {};
    return assetPath("levels/" + ListLevel[n - 1].name + ".tmx");
}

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

bool GameController::CheckLevel() {
    DataGameGlobal::IDLevel = ChosenLevel(DataGameGlobal::IsUserSelectLevel,
                                          DataGameGlobal::IDLevel, DataGameGlobal::DifficultLevel);
    std::string file = levelFile();
    if (file.empty()) {
        failLevel("level " + std::to_string(DataGameGlobal::IDLevel) +
                  ": no such level (there are " + std::to_string(ListLevel.size()) + ")");
        return false;
    }
    SceneObject* level = nullptr;
    try {
        level = &LevelBuilder::loadFile(file);
    } catch (const std::exception& e) {
        failLevel(e.what());
        return false;
    }
    CurrentLevel = level;
    // The build relies on three groups and both anchors; a map without them is damaged.
    std::string missing;
    if (level->transform().childCount() < 3)
        missing = "at least three top-level layers";
    else if (!findByName(*level, "Lock0"))
        missing = "an object named \"Lock0\"";
    else if (!findByName(*level, "Lock (1)"))
        missing = "an object named \"Lock (1)\"";
    if (!missing.empty()) {
        engine().destroyImmediate(*level);
        failLevel(file + ": the level needs " + missing);
        return false;
    }
    // A template that cannot be built would fail in the middle of play; refuse the level now.
    if (std::vector<std::string> bad = LevelTemplateProblems(*level); !bad.empty()) {
        engine().destroyImmediate(*level);
        failLevel(displayPath(file) + ": the level cannot start, a template it uses cannot be built: " + bad.front() +
                  (bad.size() > 1 ? " (and " + std::to_string(bad.size() - 1) + " more problems)" : ""));
        return false;
    }
    AddLevelGround(*level);

    missingTemplates().clear();
    for (int i = 0; i < level->transform().childCount(); ++i) {
        Transform& group = *level->transform().child(i);
        ChangePrefab(group);
        if (i < 2) GetAllGameObjectCount(group);
    }
    GetGameObjectCount(level->transform());

    // Align: "Lock0" ends lockMargin right of the screen's left edge.
    Camera* cam = Camera::main();
    float left = cam ? cam->screenToWorldPoint({0, 0, cam->nearClipPlane}).x : 0;
    Transform* lock0 = getTile0();
    offSetX = left - lock0->position().x + lockMargin;
    Transform* root = listObject.empty() || !listObject[0] ? &level->transform()
                                                           : listObject[0]->transform().parent();
    root->translate({offSetX, 0, 0});
    // One object of the third group keeps its authored world position.
    if (Transform* third = root->child(2); third && third->childCount() > 0)
        third->child(0)->translate({-offSetX, 0, 0});

    if (SceneObject* end = findByName(*level, "Lock (1)"))
        SmoothPoint::XLastObject = end->transform().position().x;
    if (SceneObject* lockMap = LockMap.get())
        lockMap->transform().setPosition(lock0->position() - Vec3{1, 1, 1});

    PlaceSpawnMarker(*level);
    level->setActive(false);
    OnClickSelectGun(kFirstGunChoice);
    built_ = true;
    return true;
}

void GameController::ChangePrefab(Transform& group) {
    // The children as they are now: the new instances join the same parent.
    std::vector<SceneObject*> children;
    for (int i = 0; i < group.childCount(); ++i) children.push_back(&group.child(i)->object());
    for (SceneObject* child : children) {
        const Substitution* row = substitutionFor(child->name());
        if (!row) {
            BuildFromClass(*child, group);
            continue;
        }
        const TemplateName& name = this->*(row->templ);
        const Template* t = name.empty() ? nullptr : Templates::get(name);
        if (!t) {
            std::string key = name.empty() ? row->pattern : name.name;
            if (missingTemplates().insert(key).second)
                Log::warn("level ", DataGameGlobal::IDLevel, ": no template for \"", key,
                          "\"; its placeholders stay as placed");
            continue;
        }
        Transform& from = child->transform();
        float rotation = row->keepRotation ? from.rotationZ() : 0;
        SceneObject* live = nullptr;
        try {
            live = &t->instantiate(from.position(), rotation, &group.object());
        } catch (const std::exception& e) {
            Log::error(e.what());
            continue;
        }
        live->setName(live->name() + "(Clone)");
        engine().destroy(*child);
    }
}

std::vector<std::string> GameController::LevelTemplateProblems(SceneObject& level) {
    std::vector<std::string> names = templateNamesIn(object());
    for (int i = 0; i < level.transform().childCount(); ++i) {
        Transform& group = *level.transform().child(i);
        for (int k = 0; k < group.childCount(); ++k) {
            SceneObject& child = group.child(k)->object();
            if (const Substitution* row = substitutionFor(child.name()))
                names.push_back((this->*(row->templ)).name);
            else if (const TiledObject* tiled = child.getComponent<TiledObject>(); tiled && Templates::exists(tiled->type))
                names.push_back(tiled->type);
        }
    }
    return Templates::problemsReachable(names);
}

SceneObject* GameController::BuildFromClass(SceneObject& mapObject, Transform& group) {
    const TiledObject* tiled = mapObject.getComponent<TiledObject>();
    if (!tiled || tiled->type.empty()) return nullptr;
    const Template* t = Templates::get(tiled->type);
    if (!t) return nullptr;  // a class the map alone reads ("SpawnPoint"), or a plain marker
    const Transform& from = mapObject.transform();
    SceneObject* live = nullptr;
    try {
        live = &t->instantiate(from.position(), from.rotationZ(), &group.object());
    } catch (const std::exception& e) {
        Log::error(e.what());
        return nullptr;
    }
    live->setName(mapObject.name());
    const bool zone = !live->getComponent<ShapeRenderer>() && !live->getComponent<SpriteRenderer>();
    if (BoxCollider* box = live->getComponent<BoxCollider>();
        box && zone && tiled->shape == TiledShape::Rectangle && tiled->size.x > 0 &&
        tiled->size.y > 0)
        box->setSize(tiled->size);
    for (const TiledProperty& p : tiled->properties) {
        const nlohmann::json fields = {{p.name, propertyValue(p)}};
        bool taken = false;
        for (const auto& c : live->components()) {
            AssetProblems problems(levelFile());
            FieldJsonReader::read(*c, fields, "", problems);
            if ((taken = problems.empty())) break;
        }
        if (!taken)
            Log::warn(levelFile(), ": object ", tiled->id, " (\"", mapObject.name(),
                      "\"): property \"", p.name, "\" is no field of template \"", tiled->type,
                      "\"");
    }
    engine().destroy(mapObject);
    return live;
}

void GameController::PlaceSpawnMarker(SceneObject& level) {
    SceneObject* point = findByName(level, "SpawnPoint");
    SceneObject* marker = spawn.get();
    if (!point || !marker) return;
    const Vec3 at = point->transform().position();
    marker->transform().setPosition({at.x, at.y, marker->transform().position().z});
}

void GameController::GetAllGameObjectCount(Transform& group) {
    for (int i = 0; i < group.childCount(); ++i) {
        SceneObject& o = group.child(i)->object();
        if (o.name() != "Weak(Clone)") listAllGameObject.emplace_back(&o);
    }
}

void GameController::GetGameObjectCount(Transform& root) {
    for (int i = 0; i < root.childCount(); ++i) {
        listObject.emplace_back(&root.child(i)->object());
        if (i == root.childCount() - 1) {
            SmoothPoint::XLastObject = root.child(i)->position().x;
            SmoothPoint::IsLockCamera = true;
        }
    }
}

Transform* GameController::getTile0() const {
    SceneObject* level = CurrentLevel.get();
    SceneObject* lock = level ? findByName(*level, "Lock0") : nullptr;
    return lock ? &lock->transform() : nullptr;
}

SceneObject* GameController::getCurrentBGStageActive() const {
    if (indexBGStage < 0 || indexBGStage >= static_cast<int>(BGStage.size())) return nullptr;
    return BGStage[indexBGStage].get();
}

void GameController::CheckLevelAndStage() {
    int n = DataGameGlobal::IDLevel;
    StageOfLevel s = StageOf(n);
    indexStage = s.stage;
    floatStage = static_cast<float>(n) / 15.0f;
    numIndex = static_cast<float>(s.levelOfStage);
    DataGameGlobal::IDStage = s.stage;
    LevelOfStage = static_cast<float>(s.levelOfStage);
    setText(indexStageTxt, std::to_string(s.stage));
    setText(indexLevelTxt, std::to_string(s.levelOfStage));

    const auto& texts = LevelManager::MissionTextsOf(n);
    const Ref<Text>* completion[] = {&textLevel1, &textLevel2, &textLevel3};
    const Ref<Text>* hud[] = {&textMission1, &textMission2, &textMission3};
    for (int i = 0; i < LevelManager::MissionSlots; ++i) {
        setText(*completion[i], texts[i]);
        setText(*hud[i], texts[i]);
    }
    if (SceneObject* marker = spawn.get()) posSpawnDefault = marker->transform().position();
}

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
    if (SmoothPoint::Instance) SmoothPoint::Instance->setbgStage(getCurrentBGStageActive());
}

void GameController::GetCountEnemy() {
    enemyList.clear();
    for (SceneObject* o : engine().findAllWithTag("Enemy"))
        if (o->activeInHierarchy()) enemyList.emplace_back(o);
    MissionManager::NumAllEnemy = static_cast<int>(enemyList.size());
}

// --- weapons ----------------------------------------------------------------------------------

void GameController::OnClickSelectGun(int IDGun) {
    SoundController::PlayButtonTap();
    setTimeScale(1);
    setActive(CurrentLevel, true);
    if (HeroLink* h = hero()) h->SetDefaultWeapon(IDGun + 1);
    if (Image* img = DefaultGun.get();
        img && IDGun >= 0 && IDGun < static_cast<int>(listSprGun.size())) {
        img->setSprite(listSprGun[IDGun].name);
        img->setNativeSize();
    }
    DataGameGlobal::IDGun = IDGun;
    Prefs::current().setInt(DataGameGlobal::CurrentGun, IDGun);
    Prefs::current().save();
    DataGameGlobal::IDBullet = IDGun + 1;
    setActive(ListGunPopup, false);
}

void GameController::AddImageUpdateGun(int CharacterGun) {
    DataGameGlobal::IDBullet = CharacterGun;
    if (Image* img = UpdateGun.get();
        img && CharacterGun >= 1 && CharacterGun <= static_cast<int>(listSprGun.size())) {
        img->setSprite(listSprGun[CharacterGun - 1].name);
        img->setNativeSize();
    }
    if (HeroLink* h = hero()) {
        h->SetGunSkin(IDUpdateGun - 1);
        h->SetUpFiring();
    }
}

void GameController::AddImageDefaultGun() {
    SoundController::PlayButtonTap();
    HeroLink* h = hero();
    if (!h) return;
    DataGameGlobal::IDBullet = h->DefaultWeapon();
    h->SetGunSkin(h->DefaultWeapon() - 1);
    h->SetUpFiring();
}

// --- intro and spawn ----------------------------------------------------------------------------

float GameController::screenCentreY() const {
    Camera* cam = Camera::main();
    if (!cam) return 0;
    return cam->screenToWorldPoint({0, Screen::height() * 0.5f, cam->nearClipPlane}).y;
}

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
    GetCountEnemy();
    startRoutine(CheckMaskEnemy(windowFirstWait));
    CloseDoors();
}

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
    tween::moveY(panel->transform(), screenCentreY() + panelRise, panelTime)
        .setEase(Ease::InOutBack)
        .onComplete([this] { PlaceHero(); });
}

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

Routine GameController::ActivePlayer(float waitTime, bool activePlayer) {
    co_await wait(waitTime);
    setActive(Player, activePlayer);
    setActive(Light, false);
    HeroLink* h = hero();
    if (h) h->SetAutoFire(true);
    setHeroLayer("NoDie");
    if (h) h->StopFlameThrower();
    if (SceneObject* marker = spawn.get()) marker->transform().setPosition(posSpawnDefault);
    if (MissionManager::Instance)
        MissionManager::Instance->ResetData();
    else
        MissionManager::ResetCounters();
    if (h) {
        h->SetGunSkin(DataGameGlobal::IDGun);
        h->SetUpFiring();
    }
    trace("control_given").add("IDBullet", DataGameGlobal::IDBullet);
    startRoutine(ChangeLayerPlayer(invulnerableTime));
}

Routine GameController::ChangeLayerPlayer(float waitTime) {
    co_await wait(waitTime);
    setHeroLayer("Player");
}

void GameController::setHeroLayer(const char* layer) {
    int index = layerIndex(layer);
    if (SceneObject* p = Player.get()) p->setLayer(index);
    if (HeroLink* h = hero())
        if (SceneObject* finger = h->FingerPoint()) finger->setLayer(index);
}

Routine GameController::CheckMaskEnemy(float waitTime) {
    co_await wait(waitTime);
    const int miniboss = layerIndex("Miniboss");
    for (;;) {
        Transform* lo = posXMinMaskCamera.get();
        Transform* hi = posXMaxMaskCamera.get();
        if (lo && hi) {
            float minX = lo->position().x, maxX = hi->position().x;
            for (const Ref<SceneObject>& ref : listAllGameObject) {
                SceneObject* o = ref.get();
                if (!o || o->destroyPending()) continue;
                float x = o->transform().position().x;
                bool inside = minX <= x && x <= maxX;
                if (inside && o->layer() == miniboss) continue;  // its arena switches it on
                o->setActive(inside);
            }
        }
        co_await wait(0);
    }
}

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
    using Handler = void (GameController::*)();
    static const std::pair<const char*, Handler> kButtons[] = {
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
    };
    for (auto& [name, handler] : kButtons)
        if (m.is(name)) return (this->*handler)();
    if (m.is("OnClickBackBtn")) return OnClickBackBtn(m.asFloat());
    if (m.is("OnClickSelectGun")) return OnClickSelectGun(m.asInt());
}

void GameController::showPopup(SceneObject* popup) {
    if (!popup) return;
    popup->setActive(true);
    trace("popup_shown").add("name", popup->name());
}

void GameController::OnClickPauseBtn() {
    SoundController::PlayButtonTap();
    showPopup(pausePopup.get());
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
    setTimeScale(1);
}

void GameController::OnClickNoBtn() {
    SoundController::PlayButtonTap();
    setTimeScale(1);
    DataGameGlobal::isBackMain = true;
    DataGameGlobal::IDScene = 1;
    engine().scenes().loadScene(kLoadingScene);
}

void GameController::OnClickUprade() {
    SoundController::PlayButtonTap();
    setTimeScale(1);
    engine().scenes().loadScene("MainScene");
    DataGameGlobal::IsUpgrade = true;
    DataGameGlobal::IDPopup = DataGameGlobal::IDPopupUpgrade;
    if (Transform* t = missionComplete.get()) tween::scale(*t, 0.0f, completionHideTime);
}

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

void GameController::CheckMusicOn(bool on) {
    AudioListener::setVolume(on ? 1.0f : 0.0f);
    DataGameGlobal::IsMusicOn = on;
    PlayerPrefsX::SetBool(DataGameGlobal::KeyMusic, on);
    Prefs::current().save();
    if (SoundController::Instance)
        if (AudioSource* efx = SoundController::Instance->efxSource.get()) efx->mute = !on;
    setActive(volumeOnBtn, on);
    setActive(volumeOffBtn, !on);
    SoundController::PlayButtonTap();
}

// --- generated levels
// -------------------------------------------------------------------------------

void GameController::HiddenListWhenStartGame() {
    for (size_t i = 0; i < TotalList.size(); ++i) setActive(TotalList[i], i == 0);
}

void GameController::ActiveList(const std::vector<Ref<SceneObject>>& list, bool active) {
    for (const Ref<SceneObject>& o : list) setActive(o, active);
}

void GameController::AddAllGameObject() {
    SceneObject* level = CurrentLevel.get();
    if (!level) return;
    for (int i = 0; i < 2 && i < level->transform().childCount(); ++i)
        GetAllGameObjectCount(*level->transform().child(i));
}

}  // namespace gunline
