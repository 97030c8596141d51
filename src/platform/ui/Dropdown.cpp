/*
 * Keeps a chosen index into a list of texts and runs the drop-down list that changes it. Loading
 * and setValue() both go through setValueWithoutNotify(), which clamps the index and refreshes the
 * caption. The highlight is kept apart from the value until chooseHighlighted() commits it.
 * Drawing, hit testing and optionCentre() all take their rows from rowRect(), so they agree on
 * where an option lies.
 */
#include "platform/ui/Dropdown.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Font.h"
#include "platform/render/Screen.h"
#include "platform/render/Shapes.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Dropdown);

void Dropdown::describe(FieldVisitor& f) {
    describeSelectable(f);
    GUNLINE_FIELD(f, options);
    // The visitor works on a copy, so a loaded value still passes through the clamp. The options
    // are visited first because the clamp needs their count.
    int v = value_;
    f.field("value", v);
    if (v != value_) setValueWithoutNotify(v);
    GUNLINE_FIELD(f, captionText);
    GUNLINE_FIELD(f, listColor);
    GUNLINE_FIELD(f, itemTextColor);
    GUNLINE_FIELD(f, highlightColor);
    GUNLINE_FIELD(f, listBorderColor);
    GUNLINE_FIELD(f, rowsPerColumn);
    f.field("onValueChanged", onValueChangedEvents);
}

void Dropdown::refreshCaption() {
    if (Text* t = captionText.get())
        t->text = value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_]
                                                                           : std::string();
}

void Dropdown::setValueWithoutNotify(int v) {
    // With three options, 7 becomes 2 and -1 becomes 0.
    value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    refreshCaption();
}

void Dropdown::setValue(int v) {
    int before = value_;
    setValueWithoutNotify(v);
    // Compared after clamping: with three options and the value at 2, setValue(9) tells nobody.
    if (value_ == before) return;
    // A handler may add another listener, which could move the vector being walked.
    auto copy = onChanged_;
    for (auto& h : copy) h(value_);
    // The index replaces any argument set in data; fireUiEvents() then sends it as a float.
    for (UiEvent& e : onValueChangedEvents) e.argument = std::to_string(value_);
    fire(onValueChangedEvents);
}

void Dropdown::clearOptions() {
    options.clear();
    value_ = 0;
    refreshCaption();
}

void Dropdown::addOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    // After clearOptions() the value is 0, so the first text added becomes the caption.
    refreshCaption();
}

void Dropdown::show() {
    if (!interactable || options.empty()) return;
    open_ = true;
    highlight_ = value_;
}

void Dropdown::moveHighlight(int step) {
    if (!open_ || options.empty()) return;
    highlight_ = std::clamp(highlight_ + step, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::chooseHighlighted() {
    if (!open_) return;
    // Closed before the listeners run, so a listener that calls show() leaves the list open.
    hide();
    setValue(highlight_);
}

void Dropdown::OnDisable() {
    open_ = false;
    Selectable::OnDisable();
}

Rect Dropdown::rowRect(int i) const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    const int count = static_cast<int>(options.size());
    const int rows = rowsPerColumn > 0 ? rowsPerColumn : std::max(count, 1);
    // Rounds up so a part-filled column counts. Ten options at four rows each make (10 + 3) / 4 =
    // 3 columns; option 5 is in column 1, whose shift is 1 - 1 = 0, and at row 5 % 4 = 1, so it
    // lies right under the caption, two heights down.
    const int columns = (std::max(count, 1) + rows - 1) / rows;
    const float column = static_cast<float>(i / rows) - static_cast<float>(columns - 1) * 0.5f;
    return {r.x + r.w * column, r.y - r.h * static_cast<float>(i % rows + 1), r.w, r.h};
}

int Dropdown::optionAt(Vec2 p) const {
    RectTransform* rt = rectTransform();
    if (!open_ || !rt) return -1;
    Vec2 local = rt->toLocal(p);
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (rowRect(i).contains(local)) return i;
    return -1;
}

Vec2 Dropdown::optionCentre(int i) const {
    Rect r = rowRect(i);
    return transform().localToWorld().apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
}

void Dropdown::pointerUp(Vec2 p, bool inside) {
    Selectable::pointerUp(p, inside);
    // A release outside leaves the list as it was.
    if (inside) open_ ? hide() : show();
}

void Dropdown::submitList(DrawList& out, const SortKey& key) {
    RectTransform* rt = rectTransform();
    if (!open_ || !rt) return;
    const Affine2& m = transform().localToWorld();
    float fontSize = std::min(rt->rect().h * 0.6f, 28.0f);
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        Rect row = rowRect(i);
        shapes::rect(out, key, row, i == highlight_ ? highlightColor : listColor, m, true);
        try {
            Font& font = Font::get();
            Rect box{row.x + 12, row.y, row.w - 24, row.h};
            TextLayout l = font.layout(options[i], fontSize, TextAnchor::MiddleLeft, box, 0, 1,
                                       Font::rasterSize(fontSize, Screen::canvasScale()));
            Font::submit(out, key, l, m, itemTextColor, true, font.texture());
        } catch (const std::exception&) {
            // No font: the rows still show and work; the error was reported by the texts.
        }
    }
    if (listBorderColor.a <= 0 || options.empty()) return;
    Rect all = rowRect(0);
    for (int i = 1; i < static_cast<int>(options.size()); ++i) {
        Rect row = rowRect(i);
        const float x0 = std::min(all.x, row.x), y0 = std::min(all.y, row.y);
        all = {x0, y0, std::max(all.xMax(), row.xMax()) - x0,
               std::max(all.yMax(), row.yMax()) - y0};
        // Exact comparison works because rows of one column compute x from the same numbers. At
        // the first row of the next column x differs, and no separator is drawn there.
        if (rowRect(i - 1).x == row.x)  // a separator under the row above in the same column
            shapes::rect(out, key, {row.x + 8, row.yMax() - 1, row.w - 16, 2}, listBorderColor, m,
                         true);
    }
    const Vec2 frame[4] = {
        {all.x, all.y}, {all.xMax(), all.y}, {all.xMax(), all.yMax()}, {all.x, all.yMax()}};
    shapes::outline(out, key, frame, 3, listBorderColor, m, true);
}

}  // namespace gunline
