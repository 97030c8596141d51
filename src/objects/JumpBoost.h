#pragma once
// JumpBoost: a spring pad. The hero who lands on it is thrown up at `boostVelocity`, whatever
// speed it landed with, so the pad always gives the same height (boostVelocity² / 2g above the
// pad); the pad plays "jump" once and settles back into "idle".

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class SkeletonAnimController;

class JumpBoost : public Behaviour {
    GUNLINE_COMPONENT(JumpBoost)
  public:
    float boostVelocity = 24;  ///< units/s upwards given to the hero who lands on the pad

    Ref<SkeletonAnimController> skeleton;  ///< the pad's, with "jump" and "idle"
    AssetField<AssetKind::Sound> fx_spring{"fx_spring"};

    void describe(FieldVisitor& f) override;
    void OnCollisionEnter(const Collision& c) override;
};

}  // namespace gunline
