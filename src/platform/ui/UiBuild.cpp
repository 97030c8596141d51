/*
 * Creates scene objects with their RectTransforms filled in, so that UI can be put together from
 * code. fixed() works out offsets and hands them to element().
 */
#include "platform/ui/UiBuild.h"

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace gunline::ui {

SceneObject& canvas(Scene& scene, const std::string& name, int sortingOrder) {
    SceneObject& o = scene.createObject(name);
    o.addComponent<Canvas>().sortingOrder = sortingOrder;
    auto& rt = o.addComponent<RectTransform>();
    // Both anchors sit on one point, so the offsets alone give the canvas its 1280 by 720 size.
    rt.anchorMin = {0, 0};
    rt.anchorMax = {0, 0};
    rt.offsetMin = {0, 0};
    rt.offsetMax = {1280, 720};
    return o;
}

SceneObject& element(SceneObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                     Vec2 offsetMin, Vec2 offsetMax, Vec2 pivot) {
    SceneObject& o = parent.addChild(name);
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.offsetMin = offsetMin;
    rt.offsetMax = offsetMax;
    rt.pivot = pivot;
    return o;
}

SceneObject& fixed(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size) {
    // Position {100, 50} and size {40, 20} give offsets {80, 40} and {120, 60}, with element()'s
    // default pivot in the middle.
    Vec2 lo = position - size * 0.5f;
    return element(parent, name, anchor, anchor, lo, lo + size);
}

}  // namespace gunline::ui
