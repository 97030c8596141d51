#pragma once
// BGScroller: a layered background group, fitted to the screen's height once and scrolled by
// the camera rail's "moveX". A smaller scrollSpeed moves less and so looks farther away.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class BGScroller : public Behaviour {
    GUNLINE_COMPONENT(BGScroller)
public:
    float scrollSpeed = 1;  ///< parallax factor: world units moved per unit the camera moves

    float MIN = 10000;   ///< lowest bottom edge of the group's sprites, world units
    float MAX = -10000;  ///< highest top edge, world units
    Ref<Transform> mTransform;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void OnMessage(const Message& m) override;

    void moveX(float dx);
};

}  // namespace gunline
