#pragma once
// Ground03: the hopping troop. It drops onto the floor and sits there until the hero comes
// near (its TriggerGround03 child wakes it), then hops toward where the hero was in arcs, one
// hop every jumpRate seconds. Killed, it bursts and releases two walking troops; leaving the
// screen removes it without a kill.

#include <cstdint>

#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class CircleCollider;
class RigidBody;
class SkeletonAnimation;
class Transform;

class Ground03 : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(Ground03)
  public:
    enum class AIAction : int32_t { None = 0, Jump = 1, Die = 2, Idle = 3 };

    // --- tuning --------------------------------------------------------------------------
    int MaxHealthEnemy = 160;    ///< before the difficulty multiplier
    float jumpRate = 1.2f;       ///< s between hop starts
    float TimeJump = 0.8f;       ///< s one hop lasts
    float JumpHeight = 3;        ///< units above the straight line of a hop
    bool isIdle = true;          ///< "idle" shows between hops
    LayerMask layerMaskGround;   ///< floors a hop may land on
    int dir = 2;                 ///< hop direction and step, ±2 units per probe
    float PuffInterval = 0.05f;  ///< s between the puffs of the death burst
    float PuffLife = 1;          ///< s each puff stays
    float ScreenDrop = 3;        ///< units below the bottom marker that count as off screen
    float ChaseLead = 10;        ///< units past the hero a troop hopping right may get

    // --- references ------------------------------------------------------------------------
    Ref<SkeletonAnimation> ground03;           ///< tinted by the hit flash
    AssetField<AssetKind::Template> effect;    ///< one puff of the death burst
    AssetField<AssetKind::Template> Ground01;  ///< the troop released on death

    // --- run-time state ------------------------------------------------------------------------
    AIAction EnemytAction = AIAction::None;
    int CurrentHealthEnemy = 0;
    float NextJump = 0;     ///< game time the next hop may start
    bool isActive = false;  ///< landed
    bool isStart = false;   ///< woken by the hero
    bool isJump = false;    ///< hops allowed
    bool isDie = false;
    Vec3 hitPoint{};  ///< held
    Ref<RigidBody> rigidBody;
    Ref<CircleCollider> circleCollider;

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override { return {{"idle", "jump", "die"}, {}}; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& c) override;
    void OnMessage(const Message& m) override;

    /// Wakes the troop and turns it toward the hero; the flag is not used.
    void setAttack(bool flag);
    void playerDamage();
    /// One hop toward the first floor found ahead; none when there is no floor within reach.
    void Ground03Jump();
    /// Removes the troop, without a kill, once it is off the screen.
    void CheckPos();
    void SpawnGround01();

  private:
    void FaceHero();
    Routine Explosion();

    Ref<Transform> checkPosX_, checkPosY_;
    bool markersLooked_ = false;
    bool hopping_ = false;
};

}  // namespace gunline
