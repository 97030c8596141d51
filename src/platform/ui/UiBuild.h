#pragma once
// Building screen UI in code (tests, the demo, generated screens): a canvas and elements with
// their rectangles.

#include <string>

#include "platform/core/Math.h"

namespace gunline {

class Scene;
class SceneObject;
class RectTransform;

namespace ui {

/// A canvas object (Canvas + a full-screen RectTransform) at the scene's root.
SceneObject& canvas(Scene& scene, const std::string& name = "Canvas", int sortingOrder = 0);
/// A child element: its rectangle spans anchors min…max of the parent, moved by the offsets.
SceneObject& element(SceneObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                     Vec2 offsetMin = {}, Vec2 offsetMax = {}, Vec2 pivot = {0.5f, 0.5f});
/// A child element of a fixed size whose pivot sits `position` from anchor point `anchor`.
SceneObject& fixed(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size);

}  // namespace ui

}  // namespace gunline
