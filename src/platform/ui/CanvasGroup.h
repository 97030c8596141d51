#pragma once
// CanvasGroup: one alpha and one touch switch for a whole subtree of a canvas (popup panels
// that fade in, screens that must not take presses while they animate). Groups nest: their
// alphas multiply, and a group that does not block touches makes its subtree transparent to
// pointers.

#include "platform/core/Component.h"

namespace gunline {

class CanvasGroup : public Behaviour {
    GUNLINE_COMPONENT(CanvasGroup)
  public:
    float alpha = 1;             ///< 0…1, multiplies every graphic below
    bool blocksRaycasts = true;  ///< its graphics catch touches
    bool interactable = true;    ///< its controls take presses (and keyboard focus)

    void describe(FieldVisitor& f) override {
        GUNLINE_FIELD(f, alpha);
        GUNLINE_FIELD(f, blocksRaycasts);
        GUNLINE_FIELD(f, interactable);
    }

    /// Tween support (tween::fade): the colour's alpha is the group's alpha.
    Color color() const { return {1, 1, 1, alpha}; }
    void setColor(Color c) { alpha = c.a; }

    /// Whether the controls on `o` may take input: every group at or above it allows it.
    static bool allowsInput(const SceneObject& o);
};

}  // namespace gunline
