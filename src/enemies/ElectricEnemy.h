#pragma once
// ElectricEnemy: an electric barrier that shuttles along its patrol points, at most Sight units
// a frame. At the last point it heads back for the first; at the first it waits until MoveRate
// seconds have passed since it last set off, then sets off again. An upright barrier
// (IsVertical) arrives by its x, a flat one by its y. Touching it kills the hero.
//
// The patrol points are drawn as the barrier's children in its template; they stay where they
// were put when the barrier starts moving (they become its siblings).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class ElectricEnemy : public Behaviour {
    GUNLINE_COMPONENT(ElectricEnemy)
  public:
    // --- tuning ------------------------------------------------------------------------
    float Sight = 0.05f;      ///< units a frame at most
    float MoveRate = 1;       ///< s, at least, from leaving one point to leaving the next
    bool IsVertical = false;  ///< upright barrier: arrival tested on x instead of y

    // --- references ------------------------------------------------------------------------
    std::vector<Ref<Transform>> PatrolPoint;

    // --- run-time state ------------------------------------------------------------------------
    Ref<Transform> currentPatrolPoint;
    int currentPatrolIndex = 0;
    float NextMove = 0;  ///< game time

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& c) override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace gunline
