/*
 * Holds a collider's tuning and hands changes on to its fixture. Friction and bounciness go
 * straight to a live fixture, while trigger, offset and shape changes raise a flag and queue the
 * collider, so the world applies them at its next flush. Enabling joins the current world;
 * disabling or destroying leaves it.
 */
#include "platform/physics/Collider.h"

#include <box2d/box2d.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"

namespace gunline {

Collider::~Collider() {
    // removeCollider clears world_, so after OnDisable or OnDestroy has done the work this does
    // nothing.
    if (world_) world_->removeCollider(*this);
}

void Collider::setTrigger(bool on) {
    if (on == isTrigger_) return;
    isTrigger_ = on;
    if (world_) {
        rebuild_ = true;
        world_->markPending(*this);
    }
}

void Collider::setOffset(Vec2 o) {
    if (o == offset_) return;
    offset_ = o;
    shapeChanged();
}

void Collider::setFriction(float f) {
    friction_ = f;
    if (fixture_) fixture_->SetFriction(f);
}

void Collider::setBounciness(float b) {
    bounciness_ = b;
    if (fixture_) fixture_->SetRestitution(b);
}

void Collider::shapeChanged() {
    if (!world_) return;
    shapeDirty_ = true;
    world_->markPending(*this);
}

Rect Collider::bounds() const {
    if (!fixture_) return {};
    b2AABB box;
    // Measures the fixture as last built, so a queued offset or size change does not show here
    // until the world flushes it.
    fixture_->GetShape()->ComputeAABB(&box, fixture_->GetBody()->GetTransform(), 0);
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

bool Collider::overlapPoint(Vec2 point) const {
    return fixture_ && fixture_->TestPoint({point.x, point.y});
}

void Collider::describe(FieldVisitor& f) {
    // The visitor gets copies, so any value it changes passes through the setters and reaches the
    // world.
    bool trigger = isTrigger_;
    Vec2 offset = offset_;
    float friction = friction_, bounciness = bounciness_;
    f.field("isTrigger", trigger);
    GUNLINE_FIELD(f, offset);
    GUNLINE_FIELD(f, friction);
    GUNLINE_FIELD(f, bounciness);
    setTrigger(trigger);
    setOffset(offset);
    if (friction != friction_) setFriction(friction);
    if (bounciness != bounciness_) setBounciness(bounciness);
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->addCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->removeCollider(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->removeCollider(*this);
}

bool Collision::compareTag(std::string_view tag) const {
    return object && object->compareTag(tag);
}

}  // namespace gunline
