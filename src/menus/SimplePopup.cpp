/*
 * Runs a message popup as a pair of tween sequences: ShowUp fills in the text and buttons, then
 * slides the panel from yPos to contentStartY, and Hide slides it back. The lasting state changes
 * sit in the completion callbacks, so IsActive, the back-key hand-over and switching the panel off
 * wait for the slide to end. Both entry points stop running tweens first, which lets one interrupt
 * the other. Start has to measure the two heights before the first show.
 */
#include "menus/SimplePopup.h"

#include "menus/UIController.h"
#include "platform/anim/Ease.h"
#include "platform/anim/Tweens.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiNavigation.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SimplePopup);

namespace {
constexpr float kCoverIn = 0.2f, kPanelFadeIn = 0.15f, kPanelMoveIn = 0.3f;  // s
constexpr float kCoverOut = 0.1f, kPanelFadeOut = 0.1f, kFadeOutDelay = 0.2f,
                kPanelMoveOut = 0.2f;  // s

void show(SceneObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void SimplePopup::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, content);
    GUNLINE_FIELD(f, cover);
    GUNLINE_FIELD(f, txtContent);
    GUNLINE_FIELD(f, gridBtn);
    GUNLINE_FIELD(f, btnYes);
    GUNLINE_FIELD(f, btnNo);
    GUNLINE_FIELD(f, btnOK);
    GUNLINE_FIELD(f, errorMark);
    GUNLINE_FIELD(f, IsClosedOnEsc);
    GUNLINE_FIELD(f, ParentPopup);
    GUNLINE_FIELD(f, parentCloseOnEsc);
    GUNLINE_FIELD(f, contentStartY);
    GUNLINE_FIELD(f, yPos);
    GUNLINE_FIELD(f, IsActive);
}

void SimplePopup::Start() {
    // The panel's authored height is taken as its resting place, so it must not have been moved
    // yet. A resting y of 20 gives a yPos of 420.
    if (CanvasGroup* c = content.get()) contentStartY = c->transform().localPosition().y;
    yPos = contentStartY + kHiddenDrop;
}

void SimplePopup::Update() {
    // IsActive is set at the end of the opening slide, so the back key does nothing during a first
    // opening. The call is virtual, so a derived popup decides what closing means.
    if (IsActive && IsClosedOnEsc && UiNavigation::backPressed()) OnCloseButton();
}

void SimplePopup::OnMessage(const Message& m) {
    if (m.is("OnCloseButton"))
        OnCloseButton();
    else if (m.is("OnNoButton"))
        OnNoButton();
    else if (m.is("OnYesButton"))
        OnYesButton();
}

// Tweens are found by their target. The panel has two targets, the CanvasGroup for its fade and
// the Transform for its slide, and both must be stopped.
void SimplePopup::stopTweens() {
    if (Image* c = cover.get()) tween::kill(c);
    if (CanvasGroup* c = content.get()) {
        tween::kill(c);
        tween::kill(&c->transform());
    }
}

void SimplePopup::ShowUp(const std::string& message, bool isYesNo, bool isStatus, bool isError) {
    CanvasGroup* panel = content.get();
    if (panel) panel->blocksRaycasts = true;
    // An empty message keeps the text already on the label.
    if (Text* t = txtContent.get(); t && !message.empty()) t->text = message;
    if (Button* ok = btnOK.get()) {
        ok->object().setActive(isStatus);
        // The flag keeps repeated status popups from piling up Hide handlers on the same button.
        // SetOnButtonOK wipes the handlers and clears the flag, so the next status popup adds Hide
        // again, after the caller's own callback.
        if (isStatus && !okHides_) {
            ok->addOnClick([this] { Hide(); });
            okHides_ = true;
        }
    }
    if (Button* b = btnYes.get()) b->object().setActive(isYesNo);
    if (Button* b = btnNo.get()) b->object().setActive(isYesNo);
    show(errorMark.get(), isError);

    // A closing slide still under way would otherwise finish later and switch off the panel being
    // shown now.
    stopTweens();
    if (Image* c = cover.get()) {
        c->object().setActive(true);
        tween::fade(*c, kCoverAlpha, kCoverIn).setRealtime();
    }
    if (!panel) return;
    trace("popup_shown").add("name", object().name());
    Transform& t = panel->transform();
    t.setLocalPosition({0, yPos, t.localPosition().z});
    panel->object().setActive(true);
    tween::fade(*panel, 1, kPanelFadeIn).setRealtime();
    tween::localMoveY(t, contentStartY, kPanelMoveIn)
        .setEase(Ease::OutBack)
        .setRealtime()
        .onComplete([this] {
            IsActive = true;
            // Unlike onHidden_, this callback is kept and runs again at each later showing.
            if (onShown_) onShown_();
            if (!IsClosedOnEsc) return;
            UIController::SetToggleEnabled(false);
            // Only the top popup answers the back key: the parent's turn comes back when this goes.
            if (SimplePopup* parent = ParentPopup.get(); parent && !savedParent_) {
                // Saved once per opening: a second ShowUp without a finished Hide would otherwise
                // store the false written below and lose the parent's real setting.
                parentCloseOnEsc = parent->IsClosedOnEsc;
                parent->IsClosedOnEsc = false;
                savedParent_ = true;
            }
        });
}

void SimplePopup::Hide() {
    stopTweens();
    if (Image* c = cover.get()) tween::fade(*c, 0, kCoverOut).setRealtime();
    CanvasGroup* panel = content.get();
    if (panel) tween::fade(*panel, 0, kPanelFadeOut).setDelay(kFadeOutDelay).setRealtime();
    // Runs as closing begins, while the panel is still on screen. The callback is moved out and
    // the member emptied before the call, so it fires once and may itself register a new
    // onHidden_.
    if (onHidden_) {
        Callback once = std::move(onHidden_);
        onHidden_ = nullptr;
        once();
    }
    // Shared by both ways out: run at once when there is no panel, otherwise when the slide ends.
    auto done = [this] {
        IsActive = false;
        show(cover ? &cover->object() : nullptr, false);
        if (CanvasGroup* p = content.get()) {
            p->object().setActive(false);
            p->blocksRaycasts = false;
        }
        // A popup with a parent gives back the parent's flag, if it took it, and leaves the toggle
        // alone; turning the toggle on is left to a popup without a parent.
        if (SimplePopup* parent = ParentPopup.get()) {
            if (savedParent_) parent->IsClosedOnEsc = parentCloseOnEsc;
        } else {
            UIController::SetToggleEnabled(true);
        }
        savedParent_ = false;
    };
    if (!panel) {
        done();
        return;
    }
    tween::localMoveY(panel->transform(), yPos, kPanelMoveOut)
        .setEase(Ease::InBack)
        .setRealtime()
        .onComplete(done);
}

namespace {
// Empties both the click handlers and onClickEvents before adding the callback. ShowUp adds a Hide
// of its own for OK but none for yes or no.
void replace(Button* b, SimplePopup::Callback c) {
    if (!b) return;
    b->removeAllOnClick();
    b->onClickEvents.clear();
    b->addOnClick(std::move(c));
}
void add(Button* b, SimplePopup::Callback c) {
    if (b) b->addOnClick(std::move(c));
}
}  // namespace

void SimplePopup::SetOnButtonYes(Callback c) {
    replace(btnYes.get(), std::move(c));
}
void SimplePopup::SetOnButtonNo(Callback c) {
    replace(btnNo.get(), std::move(c));
}
void SimplePopup::SetOnButtonOK(Callback c) {
    replace(btnOK.get(), std::move(c));
    okHides_ = false;
}
void SimplePopup::AddOnButtonYes(Callback c) {
    add(btnYes.get(), std::move(c));
}
void SimplePopup::AddOnButtonNo(Callback c) {
    add(btnNo.get(), std::move(c));
}
void SimplePopup::AddOnButtonOK(Callback c) {
    add(btnOK.get(), std::move(c));
}

}  // namespace gunline
