/*
 * Keeps a body's tuning and motion in plain fields and passes changes on to a Box2D body while one
 * exists. OnEnable hands the object to the current PhysicsWorld; OnDisable and the destructor take
 * it out again. With body_ null, setters still store their values and getters fall back to the
 * fields or the transform. Angles are in degrees here and in radians in Box2D, so they are
 * converted at each crossing.
 */
#include "platform/physics/RigidBody.h"

#include <box2d/box2d.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(RigidBody);

namespace {
b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}
}  // namespace

RigidBody::~RigidBody() {
    if (world_) world_->removeBody(*this);
}

void RigidBody::setBodyType(BodyType type) {
    // Setting the same type again must not reach SetType, which would end the contacts for
    // nothing.
    if (type == bodyType_) return;
    bodyType_ = type;
    if (!body_) return;
    body_->SetType(toB2(type));  // ends the body's contacts; they begin again if still touching
    // SetType makes Box2D work out the mass from the shapes again, so mass_ has to be put back.
    applyMass();
}

Vec2 RigidBody::velocity() const {
    // Forces and contacts change Box2D's velocity without touching velocity_, so the live value
    // wins while there is a body.
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody::setVelocity(Vec2 v) {
    // Frozen axes are cleared before storing, so the kept and the live velocity agree: with
    // FreezePositionX, {3, 4} becomes {0, 4}.
    if (constraints_ & FreezePositionX) v.x = 0;
    if (constraints_ & FreezePositionY) v.y = 0;
    velocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float RigidBody::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void RigidBody::setAngularVelocity(float degreesPerSecond) {
    if (constraints_ & FreezeRotation) degreesPerSecond = 0;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void RigidBody::addForce(Vec2 force, ForceMode mode) {
    // A plain force needs a step to act over and is dropped here. An impulse of {6, 0} on mass 2
    // adds {3, 0} at once, by way of setVelocity so that frozen axes stay at zero.
    if (!body_) {
        // Not simulated yet: an impulse still changes the velocity it will start with.
        if (mode == ForceMode::Impulse && bodyType_ == BodyType::Dynamic && mass_ > 0)
            setVelocity(velocity_ + force / mass_);
        return;
    }
    if (mode == ForceMode::Impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

void RigidBody::addTorque(float torque, ForceMode mode) {
    // Unlike addForce, this drops an impulse too when there is no body.
    if (!body_) return;
    if (mode == ForceMode::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

void RigidBody::setMass(float kg) {
    // Zero, negative and NaN masses become 1e-4, which keeps the division by mass_ in addForce
    // valid.
    mass_ = kg > 0 ? kg : 1e-4f;
    applyMass();
}

void RigidBody::setGravityScale(float s) {
    gravityScale_ = s;
    if (body_) {
        body_->SetGravityScale(s);
        // A sleeping body is not moved by gravity, so without this the new scale would show only
        // after something else woke it.
        body_->SetAwake(true);
    }
}

void RigidBody::setDrag(float d) {
    drag_ = d;
    if (body_) body_->SetLinearDamping(d);
}

void RigidBody::setAngularDrag(float d) {
    angularDrag_ = d;
    if (body_) body_->SetAngularDamping(d);
}

void RigidBody::setConstraints(unsigned c) {
    // Unknown bits are masked off: 12 becomes 4, FreezeRotation alone.
    constraints_ = c & FreezeAll;
    if (!body_) return;
    // Box2D can fix rotation itself but has no such switch for one axis of position, so the
    // velocity on frozen axes is cleared by hand below.
    body_->SetFixedRotation((constraints_ & FreezeRotation) != 0);
    b2Vec2 v = body_->GetLinearVelocity();
    if (constraints_ & FreezePositionX) v.x = 0;
    if (constraints_ & FreezePositionY) v.y = 0;
    body_->SetLinearVelocity(v);
    // Changing the fixed rotation also resets Box2D's mass data, which would lose mass_.
    applyMass();
}

void RigidBody::setContinuous(bool on) {
    continuous_ = on;
    if (body_) body_->SetBullet(on);
}

Vec2 RigidBody::position() const {
    if (!body_) return transform().position().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

bool RigidBody::isAwake() const {
    return body_ && body_->IsAwake();
}

void RigidBody::wakeUp() {
    if (body_) body_->SetAwake(true);
}

// Scales the shapes' mass data to mass_. If they give mass 4 and inertia 2 and mass_ is 1, the
// scale is 0.25 and the inertia becomes 0.5. Starting from ResetMassData each time keeps repeated
// calls from scaling an already scaled value.
void RigidBody::applyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // The shapes give the spread of the mass (its centre and inertia); `mass` its amount.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // Shapes without mass would make this a division by zero.
    float scale = md.mass > 0 ? mass_ / md.mass : mass_;
    md.mass = mass_;
    md.I *= scale;
    body_->SetMassData(&md);
}

// Shows the visitor local copies, then sends what it changed through the setters so that Box2D
// hears of it. A visitor that only reads changes nothing and does not wake the body.
void RigidBody::describe(FieldVisitor& f) {
    BodyType type = bodyType_;
    f.enumeration("bodyType", type, {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}});
    // isKinematic is a second view of bodyType and counts only if the visitor made the two
    // disagree: true on a Dynamic body gives Kinematic, while false on a Static body leaves it
    // Static.
    bool kinematic = type == BodyType::Kinematic;
    f.field("isKinematic", kinematic);
    if (kinematic != (type == BodyType::Kinematic))
        type = kinematic ? BodyType::Kinematic : BodyType::Dynamic;
    setBodyType(type);

    float mass = mass_, gravityScale = gravityScale_, drag = drag_, angularDrag = angularDrag_;
    GUNLINE_FIELD(f, mass);
    GUNLINE_FIELD(f, gravityScale);
    GUNLINE_FIELD(f, drag);
    GUNLINE_FIELD(f, angularDrag);
    if (mass != mass_) setMass(mass);
    if (gravityScale != gravityScale_) setGravityScale(gravityScale);
    if (drag != drag_) setDrag(drag);
    if (angularDrag != angularDrag_) setAngularDrag(angularDrag);

    bool freezeX = constraints_ & FreezePositionX, freezeY = constraints_ & FreezePositionY,
         freezeRotation = constraints_ & FreezeRotation;
    f.field("freezePositionX", freezeX);
    f.field("freezePositionY", freezeY);
    GUNLINE_FIELD(f, freezeRotation);
    unsigned c = (freezeX ? unsigned{FreezePositionX} : 0u) |
                 (freezeY ? unsigned{FreezePositionY} : 0u) |
                 (freezeRotation ? unsigned{FreezeRotation} : 0u);
    if (c != constraints_) setConstraints(c);

    bool continuous = continuous_;
    GUNLINE_FIELD(f, continuous);
    if (continuous != continuous_) setContinuous(continuous);

    // Read after the constraints are applied, since they may have cleared an axis and setVelocity
    // filters by them.
    Vec2 v = velocity();
    float w = angularVelocity();
    f.field("velocity", v);
    f.field("angularVelocity", w);
    if (!(v == velocity())) setVelocity(v);
    if (w != angularVelocity()) setAngularVelocity(w);
}

void RigidBody::OnEnable() {
    // With no current world the body stays unsimulated and its fields go on holding the state.
    if (PhysicsWorld* w = PhysicsWorld::current()) w->addBody(*this);
}

void RigidBody::OnDisable() {
    if (world_) world_->removeBody(*this);
}

}  // namespace gunline
