#pragma once
// RocketEnemy: an enemy's homing rocket. Its shooter creates it and launches it along the
// world's x axis (setDirection); from the first frame the hero is alive it steers for a point
// just above the hero's middle, pushed along its own heading and toward the hero, never faster
// than maxSpeed, nose along its flight. It explodes when it comes within reachRadius of that
// point (killing the hero), on its first touch of anything solid (killing the hero if it was
// the hero), when the hero's fire hits it, or after TimeLife seconds. An explosion shakes the
// camera and shows the pooled blast.
//
// It lies on the "Enemy" layer so that the hero's shots meet it; the sight zones and other
// trigger volumes it flies through are not touches.

#include "player/MyRocketFull.h"

namespace gunline {

class RocketEnemy : public MyRocketFull {
    GUNLINE_COMPONENT(RocketEnemy)
  public:
    static constexpr const char* kBlastEffect = "EffBulletColEnemy4";

    // --- tuning ------------------------------------------------------------------------
    float launchFactor = 130;  ///< × frame time at launch = units/s
    float thrust = 300;        ///< × frame time, force along its heading while homing
    float pull = 400;          ///< × frame time, force toward the hero while homing
    float maxSpeed = 5;        ///< units/s
    float reachRadius = 0.5f;  ///< units from the aim point at which it explodes
    float aimLift = 0.25f;     ///< units above the hero's position it aims at
    bool faceVelocity = true;  ///< the rocket turns its nose along its flight

    // --- references ------------------------------------------------------------------------
    Ref<SceneObject> boss;  ///< the shooter's object, remembered at launch
    AssetField<AssetKind::Sound> blastSound;

    RocketEnemy() { TimeLife = 5; }

    void describe(FieldVisitor& f) override;
    void OnEnable() override {}
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnMessage(const Message& m) override;

    /// Launches the rocket: toward +x, unturned, when `isLeft`; else toward −x, turned 180°.
    /// The removal after TimeLife starts here.
    void setDirection(bool isLeft, Behaviour* shooter = nullptr);
    /// Explodes the rocket after `waitTime` s.
    void DestroyBullet(float waitTime) override;
    /// Shakes the camera, shows the blast at the rocket and removes it; once.
    void expolsionRocket();

  protected:
    /// Starts the flight along `dir` (unit) at launchFactor × frame time, and the removal.
    void Launch(Vec2 dir);

  private:
    Routine ExplodeAfter(float waitTime);
    bool exploded_ = false;
};

}  // namespace gunline
