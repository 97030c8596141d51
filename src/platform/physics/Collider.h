#pragma once
// Collider: the shape of an object for contacts, triggers and queries. A collider belongs to
// the nearest RigidBody on its object or above it (several colliders on children make one
// compound body); with no body above it is static and follows its transform when code moves
// it. The transform's scale sizes the shape, and a negative x scale (the facing) mirrors the
// offset. Enabling a collider adds its shape to the world; disabling removes it and ends its
// contacts, with exit calls after the next physics step.

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

class b2Body;
class b2Fixture;

namespace gunline {

class PhysicsWorld;
class RigidBody;

/// The shape a collider asks for, in its own object's space before scaling.
struct ColliderShape {
    enum Kind { Box, Circle };
    Kind kind = Box;
    Vec2 offset;
    Vec2 size{1, 1};      ///< Box
    float radius = 0.5f;  ///< Circle
};

/// Where the world's query trees keep a collider's fixture (see LayerTrees).
struct TreeSlot {
    int layer = -1;  ///< -1: in no tree
    int proxy = -1;
    int moving = -1;  ///< place among its layer's fixtures on moving bodies, or -1
};

class Collider : public Behaviour {
  public:
    /// For Ref<Collider> fields; the concrete shapes register their own names.
    static constexpr const char* kTypeName = "Collider";
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    /// Switching between trigger and solid ends the current contacts; new ones begin fresh.
    void setTrigger(bool on);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    float friction() const { return friction_; }
    void setFriction(float f);
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);

    /// The body this collider moves with, or null while it is static (or not in a world).
    RigidBody* attachedRigidBody() const { return body_; }
    /// World-space bounding box of the shape as the world has it; empty while not in a world.
    Rect bounds() const;
    /// True if the world point lies inside the shape.
    bool overlapPoint(Vec2 point) const;

    virtual ColliderShape shape() const = 0;

    void describe(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    /// Subclasses call this when a field of their shape changes.
    void shapeChanged();

  private:
    friend class PhysicsWorld;

    // Tuning
    bool isTrigger_ = false;
    Vec2 offset_{};          // units, in the object's space
    float friction_ = 0.4f;  // Coulomb coefficient
    float bounciness_ = 0;   // 0 = no bounce, 1 = elastic

    // World state (owned by PhysicsWorld)
    PhysicsWorld* world_ = nullptr;
    RigidBody* body_ = nullptr;
    b2Body* ownBody_ = nullptr;  ///< the static body of a collider with no RigidBody above
    b2Fixture* fixture_ = nullptr;
    TreeSlot treeSlot_;        ///< the fixture's place in the world's query trees
    Affine2 builtFrame_{};     ///< collider space → body space the fixture was built for
    int layer_ = 0;            ///< the object's layer, kept for the contact filter
    int index_ = -1;           ///< place in the world's list of colliders
    bool pending_ = false;     ///< waiting for the world to attach it or update its fixture
    bool rebuild_ = false;     ///< its fixture must be made anew (trigger flag changed)
    bool shapeDirty_ = false;  ///< its shape fields changed
};

}  // namespace gunline
