#pragma once
// KingSlime: a crowned slime that sits on the ground facing the hero, throws volleys of three
// arcing blobs, calls in troops and, below 30 % health, vanishes into the ground, hangs over the
// hero for half a second and drops onto it. After a yawn and an idle it runs the chooser loops
// of the boss scheme: Phase 2 (8 steps) while its health is at least 30 %, Phase 3 (10 steps)
// below it; every action ends in choosePhaseLoopCallBack.
//
// The landing hit box (BoundingBoxKingSlime, the box collider of firePoint) is on for 0.35 s,
// 0.8 s after it lands. A landing over a pit keeps the height it had; the kill stops a teleport
// that is under way, so that "die" is never replaced and the level ends.

#include <array>

#include "bosses/BossRules.h"
#include "bosses/BossSteps.h"
#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class BoxCollider;
class Collider;
class MiniBossController;
class SkeletonAnimController;
class SkeletonAnimation;
class TrackEntry;
struct Event;

class KingSlime : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(KingSlime)
  public:
    enum class AIPhase { None, Phase1, Phase2, Phase3, Phase4 };
    enum class AIAction { None, Idle, Yawn, Attack, Spawn, Teleport, Die };
    using Step = BossStep<AIAction>;

    static constexpr float kPlaceRise = 10;          ///< units above it the ground ray starts
    static constexpr float kLandRise = 6;            ///< …when it lands from a teleport
    static constexpr float kGroundRay = 20;          ///< units the ground rays reach down
    static constexpr float kArcMin = 3.5f;           ///< units, lowest hump of a volley
    static constexpr float kArcMax = 6.8f;           ///< units, highest
    static constexpr float kBlobFlight = 1.5f;       ///< s from the throw to the landing
    static constexpr float kBlobSpacing = 1;         ///< units between a volley's blobs
    static constexpr float kTroopHeight = 5;         ///< world y the called-in troops drop from
    static constexpr float kTroopReach = 7;          ///< units behind the hero they may appear
    static constexpr float kHoverAbove = 2.5f;       ///< units over the hero it hangs
    static constexpr float kHoverStill = 0.5f;       ///< fraction of "idle" shown while it hangs
    static constexpr float kHoverTime = 0.5f;        ///< s it hangs before it drops
    static constexpr float kLandingBoxDelay = 0.8f;  ///< s from the landing to the hit box
    static constexpr float kLandingBoxTime = 0.35f;  ///< s the hit box stays on
    static constexpr float kShakeDelay = 1;          ///< s from a Spawn to its camera shake

    // Phase 2, steps 1 … 8, and Phase 3, steps 1 … 10 (step 1 teleports without a draw).
    static constexpr std::array<Step, 8> kPhase2{{
        {50, -1, AIAction::Spawn, AIAction::None, AIAction::Idle},
        {95, -1, AIAction::Idle, AIAction::None, AIAction::Attack},
        {90, -1, AIAction::Idle, AIAction::None, AIAction::Attack},
        {100, -1, AIAction::Attack, AIAction::None, AIAction::None},
        {20, 60, AIAction::Idle, AIAction::Attack, AIAction::Spawn},
        {95, -1, AIAction::Idle, AIAction::None, AIAction::Attack},
        {40, -1, AIAction::Idle, AIAction::None, AIAction::Attack},
        {90, -1, AIAction::Idle, AIAction::None, AIAction::Attack},
    }};
    static constexpr std::array<Step, 10> kPhase3{{
        {100, -1, AIAction::Teleport, AIAction::None, AIAction::None},  // taken without a draw
        {90, -1, AIAction::Idle, AIAction::None, AIAction::Attack},
        {50, 80, AIAction::Idle, AIAction::Attack, AIAction::Spawn},
        {90, -1, AIAction::Idle, AIAction::None, AIAction::Attack},
        {30, 70, AIAction::Idle, AIAction::Teleport, AIAction::Spawn},
        {10, 50, AIAction::Idle, AIAction::Teleport, AIAction::Attack},
        {90, -1, AIAction::Idle, AIAction::None, AIAction::Attack},
        {90, -1, AIAction::Idle, AIAction::None, AIAction::Attack},
        {40, 60, AIAction::Idle, AIAction::Attack, AIAction::Spawn},
        {90, -1, AIAction::Idle, AIAction::None, AIAction::Attack},
    }};

    // --- tuning --------------------------------------------------------------------------
    LayerMask layerMask;  ///< the ground, for standing and landing

    // --- references ------------------------------------------------------------------------
    AssetField<AssetKind::Template> bullet;  ///< the blob (BulletKingSlime)
    AssetField<AssetKind::Template> Ground01;
    AssetField<AssetKind::Template> Ground03;
    AssetField<AssetKind::Template> coin;
    AssetField<AssetKind::Template> silver;
    AssetField<AssetKind::Sound> sfxYawn;
    AssetField<AssetKind::Sound> sfxShoot;
    AssetField<AssetKind::Sound> sfxSlam;
    AssetField<AssetKind::Sound> sfxDie;
    Ref<Transform> firePoint;  ///< where blobs leave; its box collider is the landing hit box
    Ref<SkeletonAnimController> skeleton;
    Ref<SkeletonAnimation> skeletonAnimation;  ///< tinted by the hit flash
    Ref<MiniBossController> BossKingSlime;
    Ref<Collider> col2D;        ///< its body
    Ref<BoxCollider> colBox2D;  ///< the landing hit box
    Ref<SceneObject> heathBar;  ///< hidden while it teleports; its health's bar if not given

    // --- animation names ---------------------------------------------------------------------
    std::string yawn = "yawn", idle = "idle", attack = "attack", teleport01 = "teleport01",
                teleport02 = "teleport02", spawn = "spawn", die = "die";

    // --- run-time state ----------------------------------------------------------------------
    int index = 1;
    AIPhase MiniBossPhase = AIPhase::None;
    AIAction MiniBossAction = AIAction::None;
    float remainingHP = 100;
    int randomIndex = 0;
    float halfHeighKingSlime = 0;  ///< units, half its body's height
    BossLife life;

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override {
        return {{"yawn", "idle", "attack", "teleport01", "teleport02", "spawn", "die"}, {"shoot"}};
    }

    void Awake() override;
    void Update() override;
    void OnMessage(const Message& m) override;
    void OnCollisionEnter(const Collision& c) override;

    void activeBoss();
    void PhaseLoop1();
    void PhaseLoop2();
    void PhaseLoop3();
    /// The chooser, as the completion of an action's animation.
    void choosePhaseLoopCallBack(TrackEntry& entry);
    void choosePhaseLoop();
    void RandomAction(int a, int b, AIAction action1, AIAction action2, AIAction action3);
    void BossAction();
    void CallBackEvent(TrackEntry& entry, const Event& e);
    void CreateBullet();
    void SpawnCallback(TrackEntry& entry);
    void telport1Callback(TrackEntry& entry);
    void telport2Callback(TrackEntry& entry);
    void playerDamage();
    /// When "die" completes: drops, the kill counted, the screen cleared again, the level's
    /// end, the skeleton hidden.
    void DestroyGameobject();

  private:
    Routine shakeScreen(float timeDelay);
    Routine wait05sAndTelport02();
    /// Stands on the ground found `rise` above it; without ground below, it stays as it is.
    void land(float rise);
    template <size_t N>
    void runStep(const std::array<Step, N>& table);

    RoutineId teleport_ = 0;
};

}  // namespace gunline
