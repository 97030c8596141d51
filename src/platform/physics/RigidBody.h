#pragma once
// RigidBody: makes its object (and the colliders on it and below it) move under physics.
// Dynamic bodies feel gravity, forces and contacts; kinematic bodies move only by their
// velocity and push dynamic ones; static bodies stay put. Moving the transform by code
// teleports the body; after each step the body writes its position and rotation back.
// Contacts need a dynamic body on at least one side.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;

namespace gunline {

class Collider;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

class RigidBody : public Behaviour {
    GUNLINE_COMPONENT(RigidBody)
  public:
    /// Constraint bits; combine with |.
    enum Constraints : unsigned {
        None = 0,
        FreezePositionX = 1,
        FreezePositionY = 2,
        FreezeRotation = 4,
        FreezePosition = FreezePositionX | FreezePositionY,
        FreezeAll = FreezePosition | FreezeRotation,
    };

    ~RigidBody() override;

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }
    /// True makes the body kinematic, false makes it dynamic.
    void setKinematic(bool on) { setBodyType(on ? BodyType::Kinematic : BodyType::Dynamic); }

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// A force (mass · units/s², spread over the step) or an impulse (mass · units/s, at once)
    /// through the centre of mass.
    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void addTorque(float torque, ForceMode mode = ForceMode::Force);

    float mass() const { return mass_; }
    void setMass(float kg);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    unsigned constraints() const { return constraints_; }
    void setConstraints(unsigned c);
    bool continuous() const { return continuous_; }
    void setContinuous(bool on);

    /// Where the body is in the world (the transform's position after a step).
    Vec2 position() const;
    bool isAwake() const;
    void wakeUp();

    void describe(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend class Collider;

    void applyMass();

    // Tuning
    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = 1;             // kg
    float gravityScale_ = 1;     // × world gravity
    float drag_ = 0;             // linear damping, 1/s
    float angularDrag_ = 0.05f;  // angular damping, 1/s
    unsigned constraints_ = None;
    bool continuous_ = false;  // sweep against other moving bodies too (fast projectiles)

    // Motion kept while there is no body in a world
    Vec2 velocity_{};
    float angularVelocity_ = 0;  // degrees/s

    // World state (owned by PhysicsWorld)
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider*> colliders_;
    uint32_t syncedVersion_ = 0;
    Vec2 frozenAt_{};  ///< position held by the freeze constraints during a step
    int index_ = -1;
};

}  // namespace gunline
