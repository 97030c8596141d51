/*
 * Turns key and pad presses into a focus that moves between the controls of the top open
 * FocusScope. Each frame beginFrame() reads the keys, lays out the canvases if a key will need
 * positions, and calls move(), submit() or back(). Each of these finds the top scope and calls
 * follow() first, which brings the focus into line with that scope before anything acts on it.
 * Focus and last scope are held as weak pointers, since controls and popups can be destroyed
 * between frames. drawRing() later shows the result on the canvas that owns the focused control.
 */
#include "platform/ui/UiNavigation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/render/Shapes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(FocusScope);

namespace {

UiNavigation* gCurrent = nullptr;

constexpr float kMinVisibleScale = 0.5f;  ///< a popup growing in takes the keys from half size
constexpr float kRingGap = 6;             ///< canvas pixels between a control and its focus ring
constexpr float kRingWidth = 4;
constexpr float kRingRadius = 14;
constexpr int kArcSteps = 5;
constexpr Color kRingColor{1, 0.86f, 0.25f, 1};

bool anyKeyDown(std::initializer_list<const char*> names) {
    Input& in = Input::get();
    for (const char* n : names)
        if (in.getKeyDown(n)) return true;
    return false;
}

/// Drawn at a visible size: no object on the way up is scaled (nearly) flat.
bool visible(const SceneObject& o) {
    Vec3 s = o.transform().lossyScale();
    return std::fabs(s.x) >= kMinVisibleScale && std::fabs(s.y) >= kMinVisibleScale;
}

// The nearest running scope wins, starting with the object itself, so a control inside a nested
// scope belongs to the inner one.
FocusScope* scopeOf(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (auto* s = p->getComponent<FocusScope>(); s && s->isRunning()) return s;
    return nullptr;
}

// Visits parents before their children and skips a whole branch once its top is inactive. The
// child count is read again on each step, so children appended by `fn` are visited too.
template <class F>
void walkActive(SceneObject& o, F&& fn) {
    if (!o.activeInHierarchy()) return;
    fn(o);
    for (size_t i = 0; i < o.children().size(); ++i) walkActive(*o.children()[i], fn);
}

// The middle of two opposite corners, which stays right when the control is rotated or scaled.
Vec2 centreOf(const Selectable& s) {
    RectTransform* rt = s.rectTransform();
    if (!rt) return {};
    Vec2 c[4];
    rt->worldCorners(c);
    return (c[0] + c[2]) * 0.5f;
}

// If several dropdowns are open, the last one in walking order is returned.
Dropdown* openDropdownIn(const FocusScope& scope) {
    Dropdown* found = nullptr;
    walkActive(scope.object(), [&](SceneObject& o) {
        if (auto* d = o.getComponent<Dropdown>(); d && d->isRunning() && d->isOpen()) found = d;
    });
    return found;
}

}  // namespace

bool FocusScope::isOpen() const {
    return isRunning() && visible(object());
}

Selectable* FocusScope::firstControl() const {
    SceneObject* o = firstSelected.get();
    return o ? o->getComponent<Selectable>() : nullptr;
}

UiNavigation::UiNavigation() {
    gCurrent = this;
}

UiNavigation::~UiNavigation() {
    // A newer navigation may have taken the place already, and it must stay current.
    if (gCurrent == this) gCurrent = nullptr;
    if (Engine* e = Engine::current()) e->removeSystem(*this);
}

UiNavigation* UiNavigation::current() {
    return gCurrent;
}

namespace {
// Kept outside the class's instances, so holdKeys() and backPressed() work with no UiNavigation
// alive.
bool gKeysHeld = false;
}  // namespace

bool UiNavigation::backPressed() {
    return !gKeysHeld && anyKeyDown({"Escape", "Pad B"});
}

// The returned list is the shared scratch vector: the next call, also one through topScope() or
// controls(), overwrites it.
const std::vector<FocusScope*>& UiNavigation::openScopes() const {
    const std::vector<Canvas*>& canvases = Canvas::frontToBack();
    std::vector<FocusScope*>& open = openScratch_;
    open.clear();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c)
        walkActive((*c)->object(), [&](SceneObject& o) {
            // A walk from an outer canvas also reaches the canvases nested in it. Accepting a
            // scope only from its own canvas keeps it from being listed twice.
            if (auto* s = o.getComponent<FocusScope>(); s && s->isOpen() && Canvas::of(o) == *c)
                open.push_back(s);
        });
    return open;
}

// Searches from the front and passes over strips. With a screen, a top bar that is not modal and a
// popup open in that order, the popup is returned; once it closes, the screen is.
FocusScope* UiNavigation::topScope() const {
    const std::vector<FocusScope*>& open = openScopes();
    for (auto s = open.rbegin(); s != open.rend(); ++s)
        if ((*s)->modal) return *s;
    return nullptr;
}

std::vector<Selectable*> UiNavigation::controls(const FocusScope& scope) const {
    // The scope's own controls, and those of the button strips drawn over it.
    std::vector<const FocusScope*> reach{&scope};
    const std::vector<FocusScope*>& open = openScopes();
    auto at = std::find(open.begin(), open.end(), &scope);
    // Only strips later in drawing order than the scope join it. A scope that is not open is not
    // in the list and gets just its own controls.
    if (at != open.end())
        for (auto s = at + 1; s != open.end(); ++s)
            if (!(*s)->modal) reach.push_back(*s);
    std::vector<Selectable*> out;
    for (const FocusScope* part : reach)
        walkActive(part->object(), [&](SceneObject& o) {
            for (Selectable* s : o.getComponents<Selectable>()) {
                if (!s->isRunning() || !s->interactable || dynamic_cast<Joystick*>(s)) continue;
                if (!s->rectTransform() || !visible(o) || !CanvasGroup::allowsInput(o)) continue;
                // A strip may be a descendant of the scope, and then both walks meet its controls.
                // Counting each control only under its nearest scope avoids duplicates.
                if (scopeOf(o) != part) continue;
                out.push_back(s);
            }
        });
    return out;
}

// The lock only tests that the scope still exists. The raw pointer returned does not keep it
// alive, so it must not be stored across frames.
FocusScope* UiNavigation::lastTop() const {
    auto keep = lastTop_.lock();
    return keep ? static_cast<FocusScope*>(keep.get()) : nullptr;
}

Selectable* UiNavigation::focused() const {
    auto keep = focus_.lock();
    return keep ? static_cast<Selectable*>(keep.get()) : nullptr;
}

// Also records the control in the last top scope, so that scope can give the focus back later.
// Null clears the current focus but leaves the scope's record as it was.
void UiNavigation::setFocus(Selectable* s) {
    focus_ = s ? s->weak_from_this() : std::weak_ptr<Behaviour>();
    if (FocusScope* top = lastTop(); top && s) top->lastFocus_ = focus_;
}

void UiNavigation::follow(FocusScope* top) {
    if (top != lastTop()) {
        // A popup opened or closed: the focus goes to where that scope had it, or its start.
        lastTop_ = top ? top->weak_from_this() : std::weak_ptr<Behaviour>();
        // lastTop_ has to be replaced before setFocus() below, which writes its record into that
        // scope. Clearing focus_ directly leaves the old scope's record alone: when a popup opens
        // over a screen focused on a button, the screen still remembers the button and gets it
        // back when the popup closes.
        focus_.reset();
        if (top) {
            auto last = top->lastFocus_.lock();
            Selectable* start = last ? static_cast<Selectable*>(last.get()) : top->firstControl();
            std::vector<Selectable*> cs = controls(*top);
            // The remembered or first control may be disabled or hidden by now. Then nothing is
            // focused, and the next key picks a start in move().
            if (start && std::find(cs.begin(), cs.end(), start) != cs.end()) setFocus(start);
        }
    }
    // A focused control can stop being reachable while its scope stays on top, for example when it
    // is made non-interactable.
    if (Selectable* f = focused(); f && top) {
        std::vector<Selectable*> cs = controls(*top);
        if (std::find(cs.begin(), cs.end(), f) == cs.end()) focus_.reset();
    }
}

void UiNavigation::move(Move m) {
    FocusScope* top = topScope();
    follow(top);
    if (!top) return;
    // An open list takes all the arrows, so left and right do nothing until it closes.
    if (Dropdown* d = openDropdownIn(*top)) {
        if (m == Move::Up || m == Move::Down) d->moveHighlight(m == Move::Down ? 1 : -1);
        return;
    }
    std::vector<Selectable*> cs = controls(*top);
    if (cs.empty()) return;
    Selectable* from = focused();
    // With no focus, or a hidden one, the key only brings the focus up and does not step.
    if (!from || !shown_) {
        shown_ = true;
        if (from) return;  // the first key only shows where the focus is
        Selectable* start = top->firstControl();
        if (!start || std::find(cs.begin(), cs.end(), start) == cs.end()) {
            // The control nearest the upper-left corner.
            auto fromCorner = [](Selectable* s) {
                Vec2 c = centreOf(*s);
                // World y grows upwards, so the distance down is taken from the top edge. Across
                // and down are simply added.
                return c.x + (Screen::kReferenceHeight - c.y);
            };
            start = cs.front();
            for (Selectable* s : cs)
                if (fromCorner(s) < fromCorner(start)) start = s;
        }
        setFocus(start);
        return;
    }
    if (auto* slider = dynamic_cast<Slider*>(from);
        slider && (m == Move::Left || m == Move::Right)) {
        float step = (slider->maxValue - slider->minValue) / 10;
        // setValue() stops at the ends of the range and tells the listeners, just as a drag does.
        slider->setValue(slider->value() + (m == Move::Right ? step : -step));
        return;
    }
    Vec2 dir = m == Move::Up     ? Vec2{0, 1}
               : m == Move::Down ? Vec2{0, -1}
               : m == Move::Left ? Vec2{-1, 0}
                                 : Vec2{1, 0};
    Vec2 at = centreOf(*from);
    // The nearest and straightest control within 45° of the direction; with none there, the
    // nearest anywhere on that side (so that every control can be reached).
    Selectable* best = nullptr;
    for (bool cone : {true, false}) {
        float bestScore = 0;
        for (Selectable* s : cs) {
            if (s == from) continue;
            Vec2 d = centreOf(*s) - at;
            float along = d.x * dir.x + d.y * dir.y;
            float across = std::fabs(d.x * dir.y - d.y * dir.x);
            // `along` is the distance in the key's direction and `across` the distance to the
            // side. Controls level with the focus or behind it are left out in both passes.
            if (along <= 1 || (cone && across >= along)) continue;
            // Sideways distance costs two and a half times as much. For Right, a control at {100,
            // 20} scores 150 and one at {120, 0} scores 120, so the straighter one wins though it
            // is further off. One at {50, 60} lies outside the cone and counts only in the second
            // pass.
            float score = along + across * 2.5f;
            if (!best || score < bestScore) {
                best = s;
                bestScore = score;
            }
        }
        if (best) break;
    }
    if (best) setFocus(best);
}

void UiNavigation::submit() {
    FocusScope* top = topScope();
    follow(top);
    if (!top) return;
    if (Dropdown* d = openDropdownIn(*top)) {
        d->chooseHighlighted();
        return;
    }
    Selectable* f = focused();
    if (!f || !shown_) {
        // move() tests the same condition, so here it only shows or places the focus and never
        // steps. The first press therefore cannot click a control the player has not seen marked.
        move(Move::Down);  // shows the focus first
        return;
    }
    // Other controls, such as a slider, ignore the press.
    if (auto* b = dynamic_cast<Button*>(f)) {
        b->click();
    } else if (auto* d = dynamic_cast<Dropdown*>(f)) {
        d->show();
    }
}

void UiNavigation::back() {
    FocusScope* top = topScope();
    follow(top);
    if (!top) return;
    // An open dropdown uses up the key, so closing the list and leaving the scope take two
    // presses.
    if (Dropdown* d = openDropdownIn(*top)) {
        d->hide();
        return;
    }
    fireUiEvents(top->object(), top->onBack);
}

void UiNavigation::holdKeys(bool held) {
    gKeysHeld = held;
}
bool UiNavigation::keysHeld() {
    return gKeysHeld;
}

void UiNavigation::beginFrame() {
    // Touches are checked before the held test, so a touch hides the ring even while the keys are
    // held.
    Input& in = Input::get();
    for (const Touch& t : in.touches())
        if (t.phase == TouchPhase::Began) shown_ = false;
    if (gKeysHeld) return;
    // Every key is read before any of them acts. A click handler that calls holdKeys() therefore
    // does not cancel the other keys already read in this frame.
    bool up = anyKeyDown({"Up", "Pad Up"}), down = anyKeyDown({"Down", "Pad Down"});
    bool left = anyKeyDown({"Left", "Pad Left"}), right = anyKeyDown({"Right", "Pad Right"});
    bool press = anyKeyDown({"Return", "Keypad Enter", "Space", "Pad A"}), leave = backPressed();
    if (up || down || left || right || press) {
        // Headless frames draw nothing, so the places the moves compare are laid out here.
        for (Canvas* c : Canvas::frontToBack()) c->layout();
    }
    if (up) move(Move::Up);
    if (down) move(Move::Down);
    if (left) move(Move::Left);
    if (right) move(Move::Right);
    if (press) submit();
    if (leave) back();
    // Runs without a key press too, so the focus keeps up with popups that opened or closed,
    // including by the actions above.
    follow(topScope());
}

void UiNavigation::drawRing(Canvas& canvas, DrawList& out, const SortKey& key) const {
    Selectable* f = focused();
    if (!shown_ || !f || !f->isRunning()) return;
    RectTransform* rt = f->rectTransform();
    if (!rt) return;
    if (Canvas::of(f->object()) != &canvas) return;
    Rect r = rt->rect();
    Vec3 s = f->transform().lossyScale();
    // The floor keeps the divisions below finite for a control scaled to almost nothing.
    float sx = std::max(std::fabs(s.x), 0.01f), sy = std::max(std::fabs(s.y), 0.01f);
    // A rounded frame a little outside the control (sizes in canvas pixels whatever its scale).
    float gx = kRingGap / sx, gy = kRingGap / sy;
    // The box is in the control's own units and is scaled again when drawn. At scale 0.5 the gap
    // of 6 becomes 12 here and comes out as 6.
    Rect box{r.x - gx, r.y - gy, r.w + 2 * gx, r.h + 2 * gy};
    // The radius is in canvas pixels, capped at half the shorter side of the box. A control 10
    // high at scale 1 has a box 22 high, so its radius is 11 rather than 14.
    float radius = std::min({kRingRadius, box.w * sx / 2, box.h * sy / 2});
    std::vector<Vec2> pts;
    const Vec2 centres[4] = {{box.xMax() - radius / sx, box.yMax() - radius / sy},
                             {box.x + radius / sx, box.yMax() - radius / sy},
                             {box.x + radius / sx, box.y + radius / sy},
                             {box.xMax() - radius / sx, box.y + radius / sy}};
    for (int corner = 0; corner < 4; ++corner)
        for (int k = 0; k <= kArcSteps; ++k) {
            // Each corner sweeps a quarter turn, from 0 for the upper right and on anticlockwise.
            // `centres` must keep that order, or the outline would cross itself.
            float a = (corner + static_cast<float>(k) / kArcSteps) * kPi / 2;
            pts.push_back({centres[corner].x + std::cos(a) * radius / sx,
                           centres[corner].y + std::sin(a) * radius / sy});
        }
    Color c = kRingColor;
    float t = Engine::current() ? static_cast<float>(Engine::current()->clock().realtime()) : 0;
    // The opacity swings between 0.5 and 1.
    c.a = 0.75f + 0.25f * std::sin(t * 6.0f);
    shapes::outline(out, key, pts, kRingWidth / sx, c, f->transform().localToWorld(), true);
}

}  // namespace gunline
