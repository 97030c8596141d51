#pragma once
// Physics: the queries behaviours make of the running world (ray casts, overlaps) and its
// settings. All of them take a layer mask; colliders on other layers are not seen. Whether
// trigger colliders are seen is one setting (default: they are). With no physics world in
// the engine every query finds nothing.

#include <limits>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace gunline {

class Collider;
class RigidBody;
class SceneObject;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;         ///< surface normal at the hit, facing the ray's origin
    float distance = 0;  ///< from the origin, world units
    float fraction = 0;  ///< distance / the ray's length

    explicit operator bool() const { return collider != nullptr; }
    SceneObject* object() const;
    RigidBody* rigidBody() const;
};

class Physics {
  public:
    /// Every layer but "Ignore Raycast".
    static constexpr LayerMask kDefaultMask{~(1u << 2)};
    static constexpr LayerMask kAllLayers{~0u};
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// The first collider along the ray; a ray starting inside a collider hits it at distance 0.
    static RaycastHit raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                              LayerMask mask = kDefaultMask);
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit> raycastAll(Vec2 origin, Vec2 direction,
                                              float distance = kInfinity,
                                              LayerMask mask = kDefaultMask);
    /// The same into `hits` (cleared first): a list kept by the caller allocates nothing once
    /// it is warm.
    static void raycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                           std::vector<RaycastHit>& hits);
    static Collider* overlapCircle(Vec2 centre, float radius, LayerMask mask = kDefaultMask);
    static std::vector<Collider*> overlapCircleAll(Vec2 centre, float radius,
                                                   LayerMask mask = kDefaultMask);
    /// The same into `found` (cleared first), for callers that keep the list: a blast asks
    /// the heap for nothing once its list is warm.
    static void overlapCircleAll(Vec2 centre, float radius, LayerMask mask,
                                 std::vector<Collider*>& found);
    /// A box of `size` centred on `centre`, turned by `angle` degrees.
    static Collider* overlapBox(Vec2 centre, Vec2 size, float angle = 0,
                                LayerMask mask = kDefaultMask);
    static std::vector<Collider*> overlapBoxAll(Vec2 centre, Vec2 size, float angle = 0,
                                                LayerMask mask = kDefaultMask);
    static void overlapBoxAll(Vec2 centre, Vec2 size, float angle, LayerMask mask,
                              std::vector<Collider*>& found);

    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool on);
    static Vec2 gravity();
    static void setGravity(Vec2 g);
};

}  // namespace gunline
