#pragma once
// IceShard: an icicle that waits unseen in the ceiling. The first time the hero enters its
// detection trigger (`col2`) it shows itself and, FallDelay seconds later, drops with its solid
// collider (`col1`) on. It kills the hero it lands on and shatters on the ground; any other
// contact changes nothing. Later entries change nothing either.
//
// Template: the icicle ("Shard") carries the kinematic body, the sprite and its two colliders,
// the solid one first; the trigger reaches down from the icicle to the path. The ice cap it
// hangs from is its sibling, and stays when the icicle is gone.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class Collider;
class RigidBody;
class SpriteRenderer;

class IceShard : public Behaviour {
    GUNLINE_COMPONENT(IceShard)
  public:
    float FallDelay = 0.4f;  ///< s from the hero's entry until the icicle drops

    Ref<RigidBody> rigidBody;
    Ref<SpriteRenderer> spRenderer;
    Ref<Collider> col1;  ///< the solid body, on once it falls
    Ref<Collider> col2;  ///< the detection trigger, off once it has seen the hero
    bool isActive = false;
    AssetField<AssetKind::Template> shatter{"IceShatter"};  ///< splinters where it breaks
    AssetField<AssetKind::Sound> fx_crack{"fx_ice_crack"};
    AssetField<AssetKind::Sound> fx_shatter{"fx_ice_shatter"};

    void describe(FieldVisitor& f) override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& c) override;

  private:
    Routine Fall();
    void Shatter();
};

}  // namespace gunline
