#pragma once

#include "platform/core/Component.h"
#include "platform/physics/Collider.h"

namespace gunline {

/// An axis-aligned box in the object's space (turned and scaled with it).
class BoxCollider : public Collider {
    GUNLINE_COMPONENT(BoxCollider)
  public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);

    ColliderShape shape() const override { return {ColliderShape::Box, offset(), size_, 0}; }
    void describe(FieldVisitor& f) override;

  private:
    Vec2 size_{1, 1};  // units, before the transform's scale
};

}  // namespace gunline
