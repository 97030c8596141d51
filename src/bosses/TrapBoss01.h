#pragma once
// TrapBoss01: a falling bomb. Touching the hero (tag "Player") it explodes and the hero dies;
// touching the ground (tag "Ground") it explodes harmlessly. It explodes once: "explode" plays
// on its own skeleton and the bomb goes when that completes; meanwhile it stops and touches
// nothing more. Its dropper removes it 2 s after the drop at the latest.

#include "platform/anim/AnimationNeeds.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class RigidBody;
class SkeletonAnimController;
class TrackEntry;

class TrapBoss01 : public Behaviour, public AnimationUser {
    GUNLINE_COMPONENT(TrapBoss01)
  public:
    static constexpr const char* kExplode = "explode";

    Ref<RigidBody> rigidbody;
    Ref<SkeletonAnimController> playerSkeleton;  ///< the bomb's own skeleton
    bool exploded = false;

    void describe(FieldVisitor& f) override;
    AnimationNeeds requiredAnimations() const override { return {{"idle", kExplode}, {}}; }
    void Start() override;
    void OnCollisionEnter(const Collision& c) override;

  private:
    void Explode();
    void DestroyBomb(TrackEntry& entry);
};

}  // namespace gunline
