#pragma once
// Bullet2BigBoss03: the war machine's exploding round. It bursts (a camera shake and a flash) at
// the end of its range, when it overlaps anything of `layerMask`, or on any trigger contact,
// which kills the hero when it is the hero.

#include "enemies/BulletEnemy.h"

namespace gunline {

class Bullet2BigBoss03 : public BulletEnemy {
    GUNLINE_COMPONENT(Bullet2BigBoss03)
  public:
    static constexpr const char* kBurst = "EffBulletColEnemy4";

    float radius = 1;  ///< units; its circle collider's radius once it is made
    LayerMask layerMask;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void explodisionEff();

  private:
    void Burst();
};

/// EffectBigBoss03Atk1 marks the template of the war machine's punch shock wave.
class EffectBigBoss03Atk1 : public Behaviour {
    GUNLINE_COMPONENT(EffectBigBoss03Atk1)
};

}  // namespace gunline
