#pragma once
// Grenade2: a fragment of the burst grenade. Flies at (Speed, Angle) × the shared bullet
// speed, mirrored when the shooter faced left, for 2 s; its collider wakes after 0.05 s so it
// does not touch what burst it.

#include "platform/core/Component.h"

namespace gunline {

class Grenade2 : public Behaviour {
    GUNLINE_COMPONENT(Grenade2)
  public:
    static inline Grenade2* Instance = nullptr;  ///< the last one started

    float Speed = 0;
    float Angle = 0;
    float BulletRange = 7;
    int BulletDame = 0;
    float life = 2;               ///< s
    float colliderDelay = 0.05f;  ///< s

    void describe(FieldVisitor& f) override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
};

}  // namespace gunline
