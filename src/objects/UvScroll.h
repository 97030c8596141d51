#pragma once
// UvScroll: scrolls its sprite's picture along x without end, `scrollSpeed` picture widths per
// second of game time (a conveyor, running water, drifting cloud).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class SpriteRenderer;

class UvScroll : public Behaviour {
    GUNLINE_COMPONENT(UvScroll)
  public:
    float scrollSpeed = 0.5f;  ///< picture widths per second
    Ref<SpriteRenderer> rend;  ///< taken at start

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;
};

}  // namespace gunline
