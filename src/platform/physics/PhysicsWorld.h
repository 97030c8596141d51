#pragma once
// PhysicsWorld: the engine system that owns the 2D simulation. Each fixed step it moves the
// bodies of objects that code moved, steps the simulation by 0.02 s (after every FixedUpdate
// of that step), writes the bodies' positions back to their transforms and then makes the
// contact and trigger calls: enter on the step a contact begins, stay on every later step
// while it lasts, exit on the step after it ends. Each call goes to every behaviour of the
// collider's object and, where the collider sits on a child, of the body's object as well;
// behaviours of inactive objects get none.
//
//     Engine engine;
//     PhysicsWorld world;        // in the game, its start-up step makes it
//     engine.addSystem(world);

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/Physics.h"

class b2Shape;
class b2World;

namespace gunline {

class Collider;
class RigidBody;
class Transform;

class PhysicsWorld : public EngineSystem {
  public:
    static constexpr float kGravity = -9.81f;  // units/s², straight down

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of the current engine, or null.
    static PhysicsWorld* current();

    CollisionMatrix& matrix() { return matrix_; }
    const CollisionMatrix& matrix() const { return matrix_; }
    /// Reads the collision matrix and settings ("queriesHitTriggers", "gravity") from a
    /// physics.json file; throws with the file and the JSON path of a bad entry.
    void loadSettings(const std::string& path);
    /// After changing the matrix by hand, every fixture is filtered again.
    void refilterAll();

    Vec2 gravity() const;
    void setGravity(Vec2 g);
    bool queriesHitTriggers = true;

    // Queries (see Physics)
    RaycastHit raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
    std::vector<RaycastHit> raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
    /// The same into `hits` (cleared first), so that a caller that keeps the list allocates
    /// nothing once it is warm.
    void raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                    std::vector<RaycastHit>& hits);
    /// The first collider overlapping the circle or box, or null (no list is made).
    Collider* overlapCircleFirst(Vec2 centre, float radius, LayerMask mask);
    Collider* overlapBoxFirst(Vec2 centre, Vec2 size, float angle, LayerMask mask);
    /// Every collider overlapping the circle or box into `found` (cleared first).
    void overlapCircle(Vec2 centre, float radius, LayerMask mask, std::vector<Collider*>& found);
    void overlapBox(Vec2 centre, Vec2 size, float angle, LayerMask mask,
                    std::vector<Collider*>& found);

    /// Builds what colliders enabled since the last step need and follows transforms moved
    /// by code. Steps and queries do this themselves.
    void syncTransforms();

    /// The simulation itself, for benchmarks and tools that compare with bare Box2D.
    b2World& simulation();

    /// Seconds the last step spent making contact and trigger calls (the handlers' own work
    /// included).
    double lastContactCallSeconds() const { return lastContactCalls_; }

    size_t bodyCount() const { return bodies_.size(); }
    size_t colliderCount() const { return colliders_.size(); }
    /// Contacts and trigger overlaps touching now.
    size_t touchingCount() const;
    /// Fixtures in the query trees (one per collider with a shape in the world), for tests.
    size_t queryTreeSize() const;

    // EngineSystem
    int order() const override { return 10; }
    void fixedStep(float dt) override;
    void layerChanged(SceneObject& object) override;
    void dumpState(nlohmann::json& doc) const override;

  private:
    friend class Collider;
    friend class RigidBody;
    struct Impl;

    void addBody(RigidBody& body);
    void removeBody(RigidBody& body);
    /// Every hit along the ray, nearest first, into `hits` (cleared first).
    void collectHits(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                     std::vector<RaycastHit>& hits);
    /// Every collider overlapping `shape` into `found`, or the first of them into `first`.
    void overlapShape(const b2Shape& shape, LayerMask mask, std::vector<Collider*>* found,
                      Collider** first);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void markPending(Collider& collider);
    void flushPending();
    static RigidBody* bodyAbove(Collider& collider);
    void attach(Collider& collider);
    void detach(Collider& collider);
    void buildFixture(Collider& collider);
    void destroyFixture(Collider& collider);
    void syncBody(RigidBody& body);
    void syncCollider(Collider& collider);
    void writeBack();
    void dispatchContacts();

    std::unique_ptr<Impl> impl_;
    CollisionMatrix matrix_;
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> colliders_;
    /// Beside each of `colliders_`: its transform and the version the world last followed, so
    /// that a step finds the colliders that moved in one walk down one list.
    struct Followed {
        const Transform* transform;
        uint32_t synced;
    };
    std::vector<Followed> followed_;
    std::vector<Collider*> pending_;
    std::vector<Collider*> flushing_;     ///< the pending colliders being attached
    std::vector<Collider*> detaching_;    ///< a body's colliders being detached
    std::vector<RaycastHit> rayScratch_;  ///< the hits of the last single-hit ray
    std::vector<RaycastHit> rayAlong_;    ///< a ray's hits beyond its origin, while it is cast
    double lastContactCalls_ = 0;
    /// Some body fell asleep in a step (only steps put bodies to sleep; new ones start awake).
    bool anyAsleep_ = false;
};

}  // namespace gunline
