/*
 * Static front to the physics world: each Physics call looks up the current PhysicsWorld and
 * forwards to it, keeping no state of its own. Without a world, queries come back empty or null
 * and setters do nothing, so a setting made before the world exists is lost, not remembered.
 */
#include "platform/physics/Physics.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace gunline {

SceneObject* RaycastHit::object() const {
    // A miss has a null collider, so it can be asked for its object without a check.
    return collider ? &collider->object() : nullptr;
}
RigidBody* RaycastHit::rigidBody() const {
    // Null for a miss and also for a hit on a collider with no body; test the hit itself to tell
    // them apart.
    return collider ? collider->attachedRigidBody() : nullptr;
}

RaycastHit Physics::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    PhysicsWorld* w = PhysicsWorld::current();
    return w ? w->raycast(origin, direction, distance, mask) : RaycastHit{};
}

std::vector<RaycastHit> Physics::raycastAll(Vec2 origin, Vec2 direction, float distance,
                                            LayerMask mask) {
    PhysicsWorld* w = PhysicsWorld::current();
    return w ? w->raycastAll(origin, direction, distance, mask) : std::vector<RaycastHit>{};
}

void Physics::raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                         std::vector<RaycastHit>& hits) {
    // Cleared before the world is looked up, so a reused list holds no earlier hits when there is
    // no world.
    hits.clear();
    if (PhysicsWorld* w = PhysicsWorld::current())
        w->raycastAll(origin, direction, distance, mask, hits);
}

Collider* Physics::overlapCircle(Vec2 centre, float radius, LayerMask mask) {
    PhysicsWorld* w = PhysicsWorld::current();
    // First means earliest in the world's list of colliders, not nearest to the centre.
    return w ? w->overlapCircleFirst(centre, radius, mask) : nullptr;
}

std::vector<Collider*> Physics::overlapCircleAll(Vec2 centre, float radius, LayerMask mask) {
    std::vector<Collider*> found;
    // Shares the list overload, so both forms give the same colliders in the same order.
    overlapCircleAll(centre, radius, mask, found);
    return found;
}

void Physics::overlapCircleAll(Vec2 centre, float radius, LayerMask mask,
                               std::vector<Collider*>& found) {
    found.clear();
    if (PhysicsWorld* w = PhysicsWorld::current()) w->overlapCircle(centre, radius, mask, found);
}

Collider* Physics::overlapBox(Vec2 centre, Vec2 size, float angle, LayerMask mask) {
    PhysicsWorld* w = PhysicsWorld::current();
    return w ? w->overlapBoxFirst(centre, size, angle, mask) : nullptr;
}

std::vector<Collider*> Physics::overlapBoxAll(Vec2 centre, Vec2 size, float angle, LayerMask mask) {
    std::vector<Collider*> found;
    overlapBoxAll(centre, size, angle, mask, found);
    return found;
}

void Physics::overlapBoxAll(Vec2 centre, Vec2 size, float angle, LayerMask mask,
                            std::vector<Collider*>& found) {
    found.clear();
    if (PhysicsWorld* w = PhysicsWorld::current()) w->overlapBox(centre, size, angle, mask, found);
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = PhysicsWorld::current();
    return !w || w->queriesHitTriggers;
}

void Physics::setQueriesHitTriggers(bool on) {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->queriesHitTriggers = on;
}

Vec2 Physics::gravity() {
    PhysicsWorld* w = PhysicsWorld::current();
    // The fallback is the gravity a new PhysicsWorld starts with.
    return w ? w->gravity() : Vec2{0, PhysicsWorld::kGravity};
}

void Physics::setGravity(Vec2 g) {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->setGravity(g);
}

}  // namespace gunline
