#pragma once
// Canvas: the root of a screen UI. Its subtree is laid out against the 1280×720 reference and
// drawn over the world in hierarchy order (later siblings on top); canvases with a higher
// sortingOrder draw over lower ones. The picture scales the reference to the screen.

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Renderable.h"

namespace gunline {

class Graphic;
class Dropdown;

class Canvas : public Renderable {
    GUNLINE_COMPONENT(Canvas)
  public:
    int sortingOrder = 0;

    void describe(FieldVisitor& f) override;
    void OnEnable() override;
    void OnDisable() override;
    void submit(DrawList& out) override;

    /// Lays out every element of the canvas now.
    void layout();
    /// The canvas's running graphics, back to front (only those that can catch touches, when
    /// asked: canvas groups may let touches through).
    void graphics(std::vector<Graphic*>& out, bool touchTargetsOnly = false) const;
    /// The canvas's open dropdowns.
    void openDropdowns(std::vector<Dropdown*>& out) const;

    /// Every running canvas, front (highest sortingOrder) first. The list itself: enable or
    /// disable no canvas while walking it.
    static const std::vector<Canvas*>& frontToBack();
    /// A canvas inside another draws, catches touches and orders its focus scopes on its own,
    /// by its own sortingOrder (a popup of a screen that must cover another screen's canvas);
    /// the outer canvas leaves its subtree out. True for an object with a running canvas.
    static bool isNested(const SceneObject& o);
    /// The canvas an element is drawn on: the nearest running canvas at or above it.
    static Canvas* of(const SceneObject& o);

    /// Canvas reference pixels of a picture point (touch positions).
    static Vec2 fromScreen(Vec2 picturePoint);
    static Vec2 toScreen(Vec2 canvasPoint);

  private:
    static std::vector<Canvas*>& all();

    std::vector<Dropdown*> openDropdowns_;  ///< of the frame being drawn
};

}  // namespace gunline
