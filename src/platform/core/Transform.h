#pragma once
// Transform: an object's place in the hierarchy and in the world. Positions are 3D (z is kept
// for drawing order and carried through), rotations Euler degrees (z is the 2D rotation), scale
// per axis. The sign of the x scale is the object's facing; colliders and drawing follow it.

#include <cstdint>
#include <string_view>

#include "platform/core/Math.h"

namespace gunline {

class SceneObject;

class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& object() const { return owner_; }
    Transform* parent() const;
    void setParent(Transform* parent, bool keepWorldPosition = true);
    int childCount() const;
    Transform* child(int index) const;
    /// The descendant at a slash-separated path of child names ("MissionZone1/Mission1/Text").
    Transform* find(std::string_view path) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 degrees);
    float localRotationZ() const { return localEuler_.z; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    void setPosition(Vec3 world);
    /// World rotation about z, in degrees.
    float rotationZ() const;
    void setRotationZ(float degrees);
    Vec3 eulerAngles() const { return {localEuler_.x, localEuler_.y, rotationZ()}; }
    void setEulerAngles(Vec3 degrees);
    /// The product of the scales down the hierarchy (signs included).
    Vec3 lossyScale() const;

    /// World-space unit vectors of the local x and y axes (a mirrored x scale flips right()).
    Vec2 right() const;
    Vec2 up() const;

    /// Local-to-world matrix in the xy plane.
    const Affine2& localToWorld() const;
    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return localToWorld().inverse().apply(world); }

    void translate(Vec3 delta) { setPosition(position() + delta); }
    void rotateZ(float degrees) { setLocalEulerAngles(localEuler_ + Vec3{0, 0, degrees}); }

    /// Bumped on every change of this transform or an ancestor; lets systems (physics,
    /// drawing) skip objects that did not move.
    uint32_t version() const { return version_; }

  private:
    friend class SceneObject;
    void markDirty();

    SceneObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    mutable Affine2 world_{};
    mutable float worldZ_ = 0;
    mutable bool dirty_ = true;
    uint32_t version_ = 0;
};

}  // namespace gunline
