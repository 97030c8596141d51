#pragma once
// DeathLine: the kill zone under the map, kept under the camera by the rail. Hero bullets that
// fall into it are destroyed; a hero that falls in is put back at the respawn point with its
// box collider off for a moment, so it does not touch the line again on the way (and die twice).
// The revive switches the box on again when it wakes the hero's body, if that comes first.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class Collider;
class Transform;
struct Collision;

class DeathLine : public Behaviour {
    GUNLINE_COMPONENT(DeathLine)
  public:
    static constexpr float kColliderOffTime = 3;  ///< s the hero's box collider stays off at most

    Ref<Transform> maskPoint;  ///< the respawn point

    void describe(FieldVisitor& f) override;
    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;

  private:
    void Touched(SceneObject& other);
};

}  // namespace gunline
