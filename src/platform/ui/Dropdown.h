#pragma once
// Dropdown: a choice among text options. Its caption shows the chosen option; a press opens
// the list of options below it (drawn on top of the canvas) and a press on an option chooses
// it and closes the list. Setting the value from code tells the listeners too, unless it is
// set without notification.

#include <functional>
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/ui/Selectable.h"

namespace gunline {

class Text;

class Dropdown : public Selectable {
    GUNLINE_COMPONENT(Dropdown)
  public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    Color listColor{0.96f, 0.96f, 0.96f, 1};
    Color itemTextColor{0.1f, 0.1f, 0.1f, 1};
    Color highlightColor{0.75f, 0.85f, 1, 1};
    Color listBorderColor{0, 0, 0, 0};  ///< frame and row separators of the open list (clear: none)
    /// Rows of the open list before it wraps into another column (0: one column). The columns
    /// are centred under the caption, so a long list stays on the screen.
    int rowsPerColumn = 0;
    std::vector<UiEvent> onValueChangedEvents;  ///< the index goes as the message's argument

    void describe(FieldVisitor& f) override;
    void Start() override { refreshCaption(); }

    int value() const { return value_; }
    void setValue(int v);
    void setValueWithoutNotify(int v);
    void addOnValueChanged(std::function<void(int)> h) { onChanged_.push_back(std::move(h)); }
    void clearOptions();
    void addOptions(const std::vector<std::string>& more);

    bool isOpen() const { return open_; }
    void show();
    void hide() { open_ = false; }
    /// Keys on the open list: the highlighted row moves by `step` (kept in the list), and
    /// choosing takes it and closes the list.
    void moveHighlight(int step);
    int highlighted() const { return highlight_; }
    void chooseHighlighted();
    /// The option row under a canvas point while open, or −1.
    int optionAt(Vec2 p) const;
    /// The canvas point at the middle of option row i (where the open list draws it).
    Vec2 optionCentre(int i) const;
    /// Draws the open list (the canvas calls this after everything else).
    void submitList(DrawList& out, const SortKey& key);

    void pointerUp(Vec2 p, bool inside) override;
    void OnDisable() override;

  private:
    Rect rowRect(int i) const;
    void refreshCaption();
    int value_ = 0;
    int highlight_ = 0;
    bool open_ = false;
    std::vector<std::function<void(int)>> onChanged_;
};

}  // namespace gunline
