#pragma once
// Keyboard and game pad in the menus. A FocusScope marks a screen or a popup whose controls
// the keys work: while it is open (active and drawn at a visible scale), the arrows or the
// D-pad move a visible focus to the nearest control in that direction, Enter, Space or pad A
// press the focused control (a dropdown opens; on its open list the arrows move and Enter
// chooses; left and right move a focused slider by a tenth of its range), and Escape or pad B close
// an open dropdown or send the scope's `onBack`. Only the top open scope takes the keys: the
// frontmost canvas's, and of those the last drawn, so a popup over a screen has them while it is
// open. A scope that is not modal is a strip of buttons that goes with the screen under it (a top
// bar drawn on a canvas of its own): its controls join those of the top scope when they are drawn
// over it, and are out of reach while a popup over them is open. A scene without scopes (gameplay)
// is left alone. The focus shows after the first key and hides again when a touch begins.
//
// UiNavigation runs right after the UI system at the start of each frame, before any Update.

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Selectable.h"

namespace gunline {

class Canvas;

class FocusScope : public Behaviour {
    GUNLINE_COMPONENT(FocusScope)
  public:
    std::vector<UiEvent> onBack;     ///< Escape / pad B (none: the back key does nothing here)
    Ref<SceneObject> firstSelected;  ///< the control the focus starts on (none: the upper-left one)
    bool modal = true;               ///< false: a strip of buttons that joins the screen under it

    void describe(FieldVisitor& f) override {
        GUNLINE_FIELD(f, onBack);
        GUNLINE_FIELD(f, firstSelected);
        GUNLINE_FIELD(f, modal);
    }
    /// Active, running and drawn at a visible scale (a popup scaled to 0 is closed).
    bool isOpen() const;

    Selectable* firstControl() const;

  private:
    friend class UiNavigation;
    std::weak_ptr<Behaviour> lastFocus_;  ///< the focus it had, given back when it is on top again
};

class UiNavigation final : public EngineSystem {
  public:
    enum class Move { Up, Down, Left, Right };

    UiNavigation();
    ~UiNavigation() override;
    UiNavigation(const UiNavigation&) = delete;
    UiNavigation& operator=(const UiNavigation&) = delete;
    int order() const override { return 11; }
    void beginFrame() override;

    static UiNavigation* current();
    /// Escape or pad B went down this frame (popups that close on the back key read it).
    static bool backPressed();
    /// While held, the keys move, press and close nothing: a control that listens for a key
    /// (a key binding) takes them itself.
    static void holdKeys(bool held);
    static bool keysHeld();

    /// The top open modal scope, or null.
    FocusScope* topScope() const;
    /// The controls keys can reach with a scope on top: its own and those of the strips drawn
    /// after it that are running, interactable, visible, and not inside a scope of their own.
    std::vector<Selectable*> controls(const FocusScope& scope) const;
    Selectable* focused() const;
    bool focusShown() const { return shown_; }
    void setFocus(Selectable* s);
    /// What one key does (beginFrame calls these; tests may too).
    void move(Move m);
    void submit();
    void back();
    /// Draws the focus ring if the focused control is on `canvas` (the canvas calls this last).
    void drawRing(Canvas& canvas, DrawList& out, const SortKey& key) const;

  private:
    /// Every open scope, in drawing order (back to front), in a list kept for the next call.
    const std::vector<FocusScope*>& openScopes() const;
    mutable std::vector<FocusScope*> openScratch_;
    void follow(FocusScope* top);
    std::weak_ptr<Behaviour> focus_;
    FocusScope* lastTop() const;
    std::weak_ptr<Behaviour>
        lastTop_;  ///< the scope on top at the last key (it may have gone since)
    bool shown_ = false;
};

}  // namespace gunline
