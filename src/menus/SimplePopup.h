#pragma once
// SimplePopup: a message popup that slides up into place over a dimming cover and slides away
// again. It is the base of the game's other message popups (the rating prompt), which override
// its steps.
//
// hidden (panel at yPos, off) → showing (0.3 s) → shown (IsActive) → hiding (0.2 s) → hidden.
// While shown, a popup that closes on the back key (Escape, pad B) closes when it is pressed;
// a popup opened from another one takes that role from its parent until it has gone.
// Its tweens run on real time, so a popup works over a frozen game too.

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class Button;
class CanvasGroup;
class Image;
class Text;

class SimplePopup : public Behaviour {
    GUNLINE_COMPONENT(SimplePopup)
  public:
    static constexpr float kHiddenDrop = 400;  ///< canvas pixels below its place when hidden
    static constexpr float kCoverAlpha = 0.75f;

    Ref<CanvasGroup> content;          ///< the panel
    Ref<Image> cover;                  ///< dims what is behind
    Ref<Text> txtContent;              ///< the message
    Ref<SceneObject> gridBtn;          ///< the button row
    Ref<Button> btnYes, btnNo, btnOK;  ///< each may be absent
    Ref<SceneObject> errorMark;        ///< may be absent
    bool IsClosedOnEsc = false;
    Ref<SimplePopup> ParentPopup;   ///< the popup this one was opened from
    bool parentCloseOnEsc = false;  ///< the parent's IsClosedOnEsc while this one is open
    float contentStartY = 0;        ///< the panel's resting local y
    float yPos = 0;                 ///< the panel's hidden local y
    bool IsActive = false;          ///< shown

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;
    void OnMessage(const Message& m) override;

    virtual void ShowUp(const std::string& message, bool isYesNo, bool isStatus, bool isError);
    virtual void OnCloseButton() { Hide(); }
    virtual void OnNoButton() { Hide(); }
    virtual void OnYesButton() { Hide(); }
    virtual void Hide();

    using Callback = std::function<void()>;
    void SetOnShown(Callback c) { onShown_ = std::move(c); }
    void SetOnHidden(Callback c) { onHidden_ = std::move(c); }
    void SetOnButtonYes(Callback c);
    void SetOnButtonNo(Callback c);
    void SetOnButtonOK(Callback c);
    void AddOnButtonYes(Callback c);
    void AddOnButtonNo(Callback c);
    void AddOnButtonOK(Callback c);

  private:
    void stopTweens();
    Callback onShown_, onHidden_;
    bool savedParent_ = false;  ///< this popup holds its parent's IsClosedOnEsc
    bool okHides_ = false;      ///< the OK button already hides the popup
};

}  // namespace gunline
