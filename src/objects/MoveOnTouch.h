#pragma once
// MoveOnTouch: a platform that carries the hero. While the hero touches it the hero's
// transform hangs under the platform (under its "Seat", a child that undoes the platform's own
// scale, so that a platform that mirrors its art never mirrors or shrinks the hero) and rides
// along, keeping its own motion relative to it; when the contact ends the hero goes back to
// the scene root.
//
// The platform never takes the hero with it: it lets the hero go before it is switched off or
// destroyed (OnDisable comes before its children are touched), and as soon as the hero it
// carries is dead, so that the revive finds a free hero.
//
// A platform on a body of its own moves in the physics step, after which the rider's body puts
// the rider back where physics left it; the platform's move of that step is then added to the
// rider, so that it rides on bodies as on tweens.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class MoveOnTouch : public Behaviour {
    GUNLINE_COMPONENT(MoveOnTouch)
  public:
    static constexpr const char* kSeatName = "Seat";

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& c) override;
    void OnCollisionStay(const Collision& c) override;
    void OnCollisionExit(const Collision& c) override;

    /// The hero riding this platform, or null.
    SceneObject* rider() const;
    /// Puts the rider back at the scene root, where it is in the world.
    void Release();

  private:
    void Carry(SceneObject& hero);
    void FitSeat();
    void KeepUp(SceneObject& hero);
    Ref<Transform> seat_;
    Vec3 stepFrom_;  ///< where the platform was before this physics step
};

}  // namespace gunline
