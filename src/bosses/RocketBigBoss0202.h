#pragma once
// RocketBigBoss0202: the gunship's rocket. It leaves its rack pointing straight up and, as soon
// as the hero is alive, homes on a point just above the hero's feet: pushed along its own heading
// and toward that point, never faster than kMaxSpeed, nose along its flight. Within kKillRadius
// of the point it bursts and the hero dies; any trigger contact or a hero's hit bursts it too,
// and so does its time running out (TimeLife).

#include "platform/core/Component.h"
#include "player/MyRocketFull.h"

namespace gunline {

class RocketBigBoss0202 : public MyRocketFull {
    GUNLINE_COMPONENT(RocketBigBoss0202)
  public:
    static constexpr float kLaunchFactor = 130;  ///< × frame time = units/s straight up
    static constexpr float kAimLift = 0.25f;     ///< units above the hero's position it aims at
    static constexpr float kKillRadius = 0.5f;   ///< units from that point
    static constexpr float kThrust = 300;        ///< × frame time, along its heading
    static constexpr float kPull = 400;          ///< × frame time, toward the hero
    static constexpr float kMaxSpeed = 5;        ///< units/s
    static constexpr const char* kBurst = "EffBulletColEnemy4";

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnMessage(const Message& m) override;

    void DestroyBullet(float waitTime) override;
    void expolsionRocket();

  private:
    Routine ExplodeAfter(float waitTime);
};

}  // namespace gunline
