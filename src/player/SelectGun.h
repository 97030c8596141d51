#pragma once
// SelectGun: a weapon pickup lying in a level. At start it settles on the ground below it, or
// rises onto the surface in 1 s when it was placed inside the ground; the hero touching it
// takes its weapon and gets the picked-weapon button. Its case shows the icon of its weapon.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace gunline {

class BoxCollider;
class RigidBody;

class SelectGun : public Behaviour {
    GUNLINE_COMPONENT(SelectGun)
  public:
    int IDGun = 1;       ///< weapon number (1…7) the pickup gives
    float riseTime = 1;  ///< s to rise out of the ground

    Ref<SpriteRenderer> icon;                          ///< the gun drawn on the case
    std::vector<AssetField<AssetKind::Sprite>> icons;  ///< per weapon number, from 1
    Ref<RigidBody> body;
    Ref<BoxCollider> boxCollider;
    LayerMask layerMaskGround;
    Vec3 hitPoint{};  ///< resting point found at start
    bool isUnderToUp = false;

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& c) override;
};

}  // namespace gunline
