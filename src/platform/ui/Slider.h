#pragma once
// Slider: a value between minValue and maxValue shown by a fill (its right edge follows the
// value) and a handle; dragging along it sets the value, left to right.

#include <functional>
#include <vector>

#include "platform/ui/Selectable.h"

namespace gunline {

class Slider : public Selectable {
    GUNLINE_COMPONENT(Slider)
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;                ///< anchored 0…value across the slider
    Ref<RectTransform> handleRect;              ///< anchored at the value
    std::vector<UiEvent> onValueChangedEvents;  ///< the value goes as the message's argument

    void describe(FieldVisitor& f) override;
    void Awake() override { apply(); }

    float value() const { return value_; }
    /// Clamps (and rounds for whole numbers); tells the listeners if the value changed.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void addOnValueChanged(std::function<void(float)> h) { onChanged_.push_back(std::move(h)); }

    void pointerDown(Vec2 p) override;
    void pointerDrag(Vec2 p) override;

  private:
    float clampValue(float v) const;
    void apply();
    void dragTo(Vec2 p);
    float value_ = 0;
    std::vector<std::function<void(float)>> onChanged_;
};

}  // namespace gunline
