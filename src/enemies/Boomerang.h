#pragma once
// Boomerang: the blade a boomerang troop (Ground04) throws, a child of the troop. It rides a
// bone of the troop's skeleton, so it flies wherever the troop's throw animation carries that
// bone, and it can touch the hero only while that animation plays: its trigger is switched on
// for the throw and off again after it. A hero it touches dies (the hero ignores that while
// invulnerable).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class Collider;
class SkeletonAnimation;

class Boomerang : public Behaviour {
    GUNLINE_COMPONENT(Boomerang)
  public:
    std::string bone = "rang";              ///< the bone the blade rides
    std::string throwAnimation = "attack";  ///< while this plays on track 0 the blade is live

    Ref<SkeletonAnimation> skeleton;  ///< the troop's; found above the blade when left empty
    Ref<Collider> blade;              ///< the blade's trigger; its own collider when left empty

    bool isFlying = false;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

  private:
    bool ThrowPlaying();
};

}  // namespace gunline
