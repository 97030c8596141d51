/*
 * Keeps a number inside a range and mirrors it in the anchors of a fill and a handle. A drag
 * becomes a fraction of the width, then a value, and goes through setValue(), which clamps, moves
 * the visuals and tells the listeners only on a change.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Slider);

void Slider::describe(FieldVisitor& f) {
    describeSelectable(f);
    GUNLINE_FIELD(f, minValue);
    GUNLINE_FIELD(f, maxValue);
    GUNLINE_FIELD(f, wholeNumbers);
    float v = value_;
    f.field("value", v);
    // The range and wholeNumbers must be read before this, because the clamp uses them. The
    // rectangles are read after it, so Awake() applies the value again.
    if (v != value_) setValueWithoutNotify(v);
    GUNLINE_FIELD(f, fillRect);
    GUNLINE_FIELD(f, handleRect);
    f.field("onValueChanged", onValueChangedEvents);
}

float Slider::clampValue(float v) const {
    // std::clamp needs its bounds in order, and a slider may run backwards, with minValue above
    // maxValue.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    if (std::fabs(maxValue - minValue) < 1e-9f) return 0;
    return clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
    apply();
}

void Slider::setValue(float v) {
    float before = value_;
    setValueWithoutNotify(v);
    if (value_ == before) return;
    // A handler may add listeners while it runs, so the loop walks a copy.
    auto copy = onChanged_;
    for (auto& h : copy) h(value_);
    for (UiEvent& e : onValueChangedEvents) e.argument = std::to_string(value_);
    fire(onValueChangedEvents);
}

void Slider::apply() {
    float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin.x = 0;
        fill->anchorMax.x = n;
    }
    if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = n;
}

void Slider::dragTo(Vec2 p) {
    RectTransform* rt = rectTransform();
    if (!rt || rt->rect().w <= 0) return;
    Vec2 local = rt->toLocal(p);
    Rect r = rt->rect();
    // With r.x = -100, a width of 200 and local.x = -50 the fraction is 0.25, which is 2.5 on a
    // range of 0 to 10.
    setValue(lerp(minValue, maxValue, clamp01((local.x - r.x) / r.w)));
}

void Slider::pointerDown(Vec2 p) {
    Selectable::pointerDown(p);
    dragTo(p);
}

void Slider::pointerDrag(Vec2 p) {
    dragTo(p);
}

}  // namespace gunline
