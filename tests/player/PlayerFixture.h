#pragma once
// A small level for the hero's tests: an engine with physics (the game's layer matrix), tweens,
// skeletons, input and a silent audio device; a long ground box; the hero with its skeleton,
// muzzle, finger point, flame and beam; the pool holding the game's projectile and effect
// templates; the scene's sound clips. The test drives the hero through Input as a player does.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataGameGlobal.h"
#include "menus/MissionManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonSystem.h"
#include "platform/anim/TweenSystem.h"
#include "platform/assets/Templates.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Message.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "play/GameSfxController.h"
#include "play/ObjectPooler.h"
#include "play/SkeletonAnimController.h"
#include "play/SoundController.h"
#include "player/FingerPoint.h"
#include "player/FirerGunController.h"
#include "player/LaserController.h"
#include "player/PlayerController.h"

namespace gunline::testing {

/// Counts the "playerDamage" messages its object gets and the hero's weapon damage at each.
class DamageProbe : public Behaviour {
    GUNLINE_COMPONENT(DamageProbe)
  public:
    std::vector<int> amounts;
    int hits() const { return static_cast<int>(amounts.size()); }
    void OnMessage(const Message& m) override {
        if (m.is("playerDamage")) amounts.push_back(Hero::Find() ? Hero::Damage() : -1);
    }
};

class HeroTest : public ::testing::Test {
  protected:
    static constexpr float kGroundTop = 0;

    HeroTest() {
        Log::setConsoleLevel(LogLevel::Error);
        savedRoot_ = assetsRoot();
        setAssetsRoot(GUNLINE_SOURCE_ASSETS);
        Templates::clear();
        world.loadSettings(std::string(GUNLINE_SOURCE_ASSETS) + "/physics.json");
        engine.addSystem(world);
        engine.addSystem(tweens);
        engine.addSystem(skeletons);
        engine.addSystem(audio);
        engine.addSystem(input);
        Input::get().reset();
        prefs = std::make_unique<Prefs>();
        prefs->makeCurrent();
        DataGameGlobal::ResetToDefaults();
        MissionManager::ResetCounters();
        PlayerController::dafaultWeapon = 1;
        PlayerController::DoAutoFire = true;
        PlayerController::isRight = true;
    }
    ~HeroTest() override {
        if (!tracePath_.empty()) {
            Trace::close();
            std::remove(tracePath_.c_str());
        }
        engine.scenes().unloadAll();
        Input::get().reset();
        DataGameGlobal::ResetToDefaults();
        MissionManager::ResetCounters();
        PlayerController::DoAutoFire = false;
        Templates::clear();
        setAssetsRoot(savedRoot_);
    }

    /// The level: ground along y = 0 tagged `groundTag` (none when null), the scene's sounds, the
    /// pool, and the hero standing at `heroX` on weapon `weapon` (1…7). Runs the first frames so
    /// that everything has started and the hero stands on the ground.
    void build(int weapon = 1, float heroX = 0, const char* groundTag = "Ground") {
        if (groundTag) makeGround({0, kGroundTop - 0.5f}, {400, 1}, groundTag);
        makeSound();
        makePool();
        makeHero({heroX, kGroundTop + 1});
        frames(1);
        // The hero has started on its own weapon; as a weapon chosen for the level would, this
        // one becomes the weapon in hand and the one a revive re-equips.
        PlayerController::dafaultWeapon = weapon;
        DataGameGlobal::IDBullet = weapon;
        hero->SetBulletForCharacter();
        hero->SetSkin(DataGameGlobal::IDGun);
        MissionManager::ResetCounters();
        settle();
    }

    // --- pieces of the level --------------------------------------------------------------

    SceneObject& makeGround(Vec2 at, Vec2 size, const char* tag = "Ground") {
        SceneObject& o = engine.createObject(tag);
        o.setTag(tag);
        int layer =
            Layers::get().index(tag);  // a tag that names no layer ("Untagged") is on "Default"
        o.setLayer(layer >= 0 ? layer : layerIndex("Default"));
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<BoxCollider>().setSize(size);
        return o;
    }

    /// A static target that counts what it is hit by.
    DamageProbe& makeTarget(Vec2 at, Vec2 size = {1, 2}, const char* tag = "Enemy",
                            const char* layer = "Enemy") {
        SceneObject& o = engine.createObject(std::string("Target ") + tag);
        o.setTag(tag);
        o.setLayer(layerIndex(layer));
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<BoxCollider>().setSize(size);
        return o.addComponent<DamageProbe>();
    }

    void makeSound() {
        SceneObject& o = engine.createObject("SoundController");
        auto& efx = o.addChild("Efx").addComponent<AudioSource>();
        auto& c = o.addComponent<SoundController>();
        c.efxSource = &efx;
        engine.createObject("GameSfx").addComponent<GameSfxController>();
    }

    void makePool() {
        SceneObject& o = engine.createObject("ObjectPooler");
        pool = &o.addComponent<ObjectPooler>();
        auto add = [&](const char* templ, int amount) {
            ObjectPoolItem item;
            item.objectToPool.name = templ;
            item.amountToPool = amount;
            pool->itemsToPool.push_back(item);
        };
        add("BulletMachine", 12);
        add("Bullet5", 10);
        add("BulletSonicSound", 4);
        add("RadiateBullet", 3);
        add("ChildBullet", 16);
        add("Rocket", 3);
        for (const char* fx : {"EffBulletColEnemy", "EffBulletColEnemy2", "EffBulletColEnemy3",
                               "EffBulletColEnemy4", "EffBulletColEnemy5"})
            add(fx, 10);
        add("EffectShotgun", 1);
        pool->itemsToPool.back().shouldExpand = true;
    }

    /// The hero as the gameplay scene holds it: body and collider on the root (scaled 3, so
    /// the children's offsets are in the hero's own units), skeleton, muzzle, finger point,
    /// flame and beam below it, five life icons beside it.
    PlayerController& makeHero(Vec2 at) {
        SceneObject& o = engine.createObject("Hero");
        o.setTag("Player");
        o.setLayer(layerIndex("Player"));
        o.transform().setPosition({at.x, at.y, 0});
        o.transform().setLocalScale({3, 3, 1});
        o.addComponent<BoxCollider>().setSize({0.3f, 0.6f});
        auto& body = o.addComponent<RigidBody>();
        body.setGravityScale(3);
        body.setConstraints(RigidBody::FreezeRotation);

        SceneObject& skel = o.addChild("Skeleton");
        auto& anim = skel.addComponent<SkeletonAnimation>();
        anim.skeletonName.name = "Hero1";
        anim.initialize();
        auto& animController = skel.addComponent<SkeletonAnimController>();

        SceneObject& muzzle = o.addChild("FirePoint");
        muzzle.transform().setLocalPosition({0.3f, 0.1f, 0});

        SceneObject& finger = o.addChild("FingerPoint");
        finger.setLayer(layerIndex("Player"));
        auto& fingerBox = finger.addComponent<BoxCollider>();
        fingerBox.setSize({0.1f, 0.1f});
        fingerBox.setTrigger(true);
        finger.addComponent<FingerPoint>();

        SceneObject& flame = o.addChild("FirerGun");
        flame.setLayer(layerIndex("Bullet"));
        flame.transform().setLocalPosition({0.6f, 0.1f, 0});
        auto& flameBox = flame.addComponent<BoxCollider>();
        flameBox.setSize({0.6f, 0.2f});
        flameBox.setTrigger(true);
        SceneObject& flameArt = flame.addChild("Flame");
        flameArt.addComponent<ParticleSystem>();
        flame.addComponent<FirerGunController>();

        SceneObject& beam = o.addChild("LaserGun");
        beam.setLayer(layerIndex("Bullet"));
        beam.transform().setLocalPosition({0.3f, 0.1f, 0});
        auto& beamBox = beam.addComponent<BoxCollider>();
        beamBox.setSize({16, 0.1f});
        beamBox.setOffset({8, 0});
        beamBox.setTrigger(true);
        SceneObject& scale = beam.addChild("Scale");
        SceneObject& add = scale.addChild("LaserAdd");
        add.addComponent<ParticleSystem>();
        SceneObject& alpha = scale.addChild("LaserAlpha");
        alpha.addComponent<ParticleSystem>();
        auto& laser = beam.addComponent<LaserController>();
        laser.trf_scaleController = &scale;
        laser.laser_add = &add;
        laser.laser_alpha = &alpha;
        laser.hit_effect.name = "LaserHit";
        laser.layerMask = Layers::get().mask({"Ground", "Enemy", "Miniboss", "Box", "Rock"});
        beam.setActive(false);

        auto& h = o.addComponent<PlayerController>();
        h.CharacterAnim = &anim;
        for (int i = 1; i <= 6; ++i) h.CharacterList.push_back({"Hero" + std::to_string(i)});
        h.playerSkeleton = &animController;
        h.firePoint = &muzzle.transform();
        h.fingerPoint = &finger;
        h.firerGun = &flame.transform();
        h.laserGun = &beam.transform();
        h.effectShotgun.name = "EffectShotgun";
        for (int i = 0; i < 5; ++i) {
            SceneObject& icon = engine.createObject("Life" + std::to_string(i));
            h.LifePLayer.emplace_back(&icon);
        }
        hero = &h;
        return h;
    }

    // --- time -----------------------------------------------------------------------------

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
    /// Lets the hero drop onto the ground and come to rest.
    void settle() { seconds(0.5); }

    // --- the player's hands ------------------------------------------------------------------

    void tilt(float axis) { Input::get().setScriptAxis(axis); }
    /// Presses and releases an on-screen control over two frames.
    void tap(const char* control) {
        Input::get().setControl(control, true);
        frames(1);
        Input::get().setControl(control, false);
        frames(1);
    }
    void pressKey(const char* key) {
        Input::get().setKey(key, true);
        frames(1);
        Input::get().setKey(key, false);
        frames(1);
    }
    /// One press of the auto-fire button (on when off, off when on).
    void toggleAutoFire() { tap("autoFire"); }

    // --- what the test looks at -------------------------------------------------------------

    RigidBody& body() { return *hero->object().getComponent<RigidBody>(); }
    Vec3 heroAt() { return hero->transform().position(); }
    Vec3 muzzle() { return hero->firePoint->position(); }
    std::string animation() {
        TrackEntry* e = hero->CharacterAnim->state().current(0);
        return e ? e->animation().name : "";
    }
    std::string skin() { return hero->CharacterAnim->skeleton()->skinName(); }
    FirerGunController& flame() {
        return *hero->firerGun->object().getComponent<FirerGunController>();
    }
    SceneObject& beam() { return hero->laserGun->object(); }

    /// Pooled objects tagged `tag` that are in use now.
    std::vector<SceneObject*> live(std::string_view tag) {
        std::vector<SceneObject*> out;
        for (auto& o : pool->pooledObjects)
            if (o && o->compareTag(tag) && o->activeSelf()) out.push_back(o.get());
        return out;
    }
    int liveCount(std::string_view tag) { return static_cast<int>(live(tag).size()); }

    /// Starts writing game events to a file of this test.
    void startTrace() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        tracePath_ = ::testing::TempDir() + "hero_trace_" + name + ".jsonl";
        ASSERT_TRUE(Trace::open(tracePath_));
    }
    /// The events named `ev` written so far.
    std::vector<nlohmann::json> traced(std::string_view ev) {
        Trace::close();
        std::vector<nlohmann::json> out;
        std::ifstream in(tracePath_);
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("ev", "") == ev) out.push_back(j);
        }
        return out;
    }
    /// Shot sounds heard so far.
    std::vector<std::string> gunSounds() {
        std::vector<std::string> out;
        for (const std::string& c : audio.played())
            if (c.rfind("fx_gun", 0) == 0) out.push_back(c);
        return out;
    }

    Engine engine;
    PhysicsWorld world;
    TweenSystem tweens;
    SkeletonSystem skeletons;
    AudioSystem audio{false};
    InputSystem input{engine};
    std::unique_ptr<Prefs> prefs;
    PlayerController* hero = nullptr;
    ObjectPooler* pool = nullptr;

  private:
    std::string savedRoot_;
    std::string tracePath_;
};

}  // namespace gunline::testing
