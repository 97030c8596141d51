#pragma once

#include "platform/core/Component.h"
#include "platform/physics/Collider.h"

namespace gunline {

/// A circle in the object's space; the larger of the two scale factors sizes its radius.
class CircleCollider : public Collider {
    GUNLINE_COMPONENT(CircleCollider)
  public:
    float radius() const { return radius_; }
    void setRadius(float r);

    ColliderShape shape() const override { return {ColliderShape::Circle, offset(), {}, radius_}; }
    void describe(FieldVisitor& f) override;

  private:
    float radius_ = 0.5f;  // units, before the transform's scale
};

}  // namespace gunline
