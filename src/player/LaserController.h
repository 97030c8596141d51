#pragma once
// LaserController: the laser cannon's beam, a child of the hero switched on by each shot. It
// switches itself off after timeDeActive seconds (under auto-fire the next shot lights it
// again, with fresh contacts). Each frame a ray along the facing finds the first wall: the
// beam's damage trigger reaches to it, or 16 units when nothing is within 30.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class BoxCollider;
class ParticleSystem;

class LaserController : public Behaviour {
    GUNLINE_COMPONENT(LaserController)
  public:
    float timeDeActive = 0.5f;  ///< s the beam stays on after a shot
    float length = 20;          ///< beam length parameter (tenths of a unit at scale 1)
    float width = 0.1f;         ///< beam width, particle start size
    float OvarAll_Size = 1;     ///< overall scale
    float rayLength = 30;       ///< units searched for a wall
    float openLength = 16;      ///< units of trigger with no wall in reach
    float sparkLife = 0.3f;     ///< s a hit spark stays

    AssetField<AssetKind::Template> hit_effect;  ///< spark at the hit point
    Ref<SceneObject> laser_add, laser_alpha;     ///< the two particle layers of the beam
    Ref<SceneObject> trf_scaleController;
    LayerMask layerMask;           ///< what the beam's ray can hit
    Ref<BoxCollider> boxCollider;  ///< the damage trigger

    float time = 0;         ///< s the beam has been on
    float lengthScale = 0;  ///< drawn length of both layers, signed by the facing

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

  private:
    void ApplyScale();
    void ApplyLength(float scale);
    void SetStartSize();
};

}  // namespace gunline
