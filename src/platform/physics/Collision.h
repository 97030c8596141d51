#pragma once
// What a contact call tells a behaviour: the other side of the contact and where it touches.

#include <array>
#include <span>
#include <string_view>

#include "platform/core/Math.h"

namespace gunline {

class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
    Vec2 point;            ///< world units
    Vec2 normal;           ///< unit vector from the other collider towards this side's
    float separation = 0;  ///< world units, negative while the shapes overlap
};

/// Passed to OnCollisionEnter / Stay / Exit. Valid for the duration of the call only.
struct Collision {
    Collider* collider = nullptr;     ///< the other collider
    SceneObject* object = nullptr;    ///< the other collider's object
    RigidBody* rigidBody = nullptr;   ///< the other collider's body; null for a static collider
    Collider* ownCollider = nullptr;  ///< this side's collider (it may sit on a child)
    /// From the other collider towards this side's: (0, 1) for a body landing on flat ground.
    Vec2 normal;
    /// The other side's velocity minus this side's at the contact, units/s. Taken when the
    /// contact begins (the speed of the impact), then after each step while it stays.
    Vec2 relativeVelocity;
    std::array<ContactPoint, 2> points{};
    int pointCount = 0;  ///< 0 on exit calls

    std::span<const ContactPoint> contacts() const {
        return {points.data(), static_cast<size_t>(pointCount)};
    }
    bool compareTag(std::string_view tag) const;
};

}  // namespace gunline
