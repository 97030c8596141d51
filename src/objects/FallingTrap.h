#pragma once
// FallingTrap: a bomb hidden above the path. When the hero walks into its trigger the bomb
// shows itself and, FallDelay seconds later, drops (its body turns dynamic). It explodes on the
// hero, killing it, or on the ground; the explosion's end removes the trap. The explosion goes
// through PlayAnim, which does nothing while the hero is dead: a bomb that lands then stays put.
//
// Template: the root carries the kinematic body, the solid collider and a trigger (on a child)
// that reaches down to the path; `playerSkeleton` is the bomb's skeleton child, with "idle" and
// "explode".

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class RigidBody;
class SkeletonAnimController;
class TrackEntry;

class FallingTrap : public Behaviour {
    GUNLINE_COMPONENT(FallingTrap)
  public:
    float FallDelay = 0.6f;  ///< s from the hero's entry until the bomb drops

    Ref<RigidBody> rigidbody;                    ///< taken at start
    Ref<SkeletonAnimController> playerSkeleton;  ///< the bomb's skeleton
    AssetField<AssetKind::Sound> fx_armed{"fx_bomb_fuse"};
    AssetField<AssetKind::Sound> fx_explode{"fx_explosion"};

    void describe(FieldVisitor& f) override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& c) override;

  private:
    Routine Fall();
    void Explode();
    void Exploded(TrackEntry&);
    bool exploding_ = false;
};

}  // namespace gunline
