#pragma once
// LaserController2D: a beam drawing with no damage, stretched to the first thing its ray meets.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class LaserController2D : public Behaviour {
    GUNLINE_COMPONENT(LaserController2D)
  public:
    float length = 500;
    float width = 0.1f;
    float OvarAll_Size = 1;
    float sparkLife = 0.3f;  ///< s
    AssetField<AssetKind::Template> hit_effect;
    Ref<SceneObject> laser;  ///< the drawn layer
    LayerMask layerMask{~0u};

    float lengthScale = 0;

    void describe(FieldVisitor& f) override;
    void Update() override;
};

}  // namespace gunline
