#pragma once
// Button: clicked when a press that began on it ends on it. It can also be held: pointer down
// and up have handlers of their own, and a button that names a control (`control`: left,
// right, jump, shoot...) holds that input control while pressed, just as its key does.
// Its looks: a colour tint, and optionally a sprite of its own while pressed.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Selectable.h"

namespace gunline {

class Button : public Selectable {
    GUNLINE_COMPONENT(Button)
  public:
    std::string control;  ///< input control held while pressed (empty: none)
    AssetField<AssetKind::Sprite> pressedSprite;  ///< shown while pressed (empty: tint only)
    float pressedScale = 1;                       ///< scale while pressed (0.95: the button sinks)
    std::vector<UiEvent> onClickEvents;
    std::vector<UiEvent> onPointerDownEvents;
    std::vector<UiEvent> onPointerUpEvents;

    void describe(FieldVisitor& f) override;
    /// A `control` that names no control is reported, once, and the button holds none.
    void Awake() override;

    using Handler = std::function<void()>;
    void addOnClick(Handler h) { onClick_.push_back(std::move(h)); }
    void removeAllOnClick() { onClick_.clear(); }
    void addOnPointerDown(Handler h) { onDown_.push_back(std::move(h)); }
    void addOnPointerUp(Handler h) { onUp_.push_back(std::move(h)); }
    size_t clickHandlerCount() const { return onClick_.size() + onClickEvents.size(); }

    /// Clicks the button as a finished press would (scripts, keys); nothing if it is not
    /// interactable or not running. Returns whether it clicked.
    bool click();

    void pointerDown(Vec2 p) override;
    void pointerUp(Vec2 p, bool inside) override;
    void cancelPress() override;

  protected:
    void applyLook() override;

  private:
    static void call(std::vector<Handler>& hs);
    void release();
    std::vector<Handler> onClick_, onDown_, onUp_;
    std::string idleSprite_;
    bool swapped_ = false;
    bool scaled_ = false;
};

}  // namespace gunline
