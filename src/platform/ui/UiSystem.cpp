/*
 * Turns touches and scripted clicks into presses, drags and releases on canvas controls. A point
 * is resolved to the topmost touch target, then to the control on or above that object. That
 * control is remembered per finger, so later moves and the end go to it wherever the finger has
 * travelled. Each frame first drops presses whose control can no longer take them, then feeds in
 * the touches, then the scripted clicks, which run through the same pointer path under a finger
 * number of their own.
 */
#include "platform/ui/UiSystem.h"

#include <charconv>
#include <vector>

#include "platform/app/Startup.h"
#include "platform/core/FieldJson.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiNavigation.h"

namespace gunline {

UiSystem::~UiSystem() {
    if (Engine* e = Engine::current()) e->removeSystem(*this);
}

namespace {

/// The control a graphic belongs to: the first one on its object or above it.
Selectable* ownerControl(Graphic& g) {
    for (SceneObject* o = &g.object(); o; o = o->parent())
        if (auto* s = o->getComponent<Selectable>()) return s;
    return nullptr;
}

// beginFrame casts a touch's phase straight to int, so these numbers have to match those of
// Touch's own phase.
enum Phase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
}  // namespace

void startUi(AppContext& app) {
    app.own(std::make_unique<UiSystem>());
    app.own(std::make_unique<UiNavigation>());  // keys and pads in the menus, right after
}

Selectable* UiSystem::live(const Press& p) const {
    // The weak pointer is checked first: once it has expired, the raw pointer dangles and must not
    // be touched.
    if (p.keep.expired() || !p.control) return nullptr;
    if (!p.control->isRunning() || !p.control->interactable) return nullptr;
    return p.control;
}

Graphic* UiSystem::targetAt(Vec2 p) const {
    std::vector<Graphic*> gs;
    for (Canvas* c : Canvas::frontToBack()) {
        gs.clear();
        // Rectangles are brought up to date before they are tested against the point.
        c->layout();
        c->graphics(gs, true);
        // Walked from the end, so where two graphics overlap the later one in the list wins.
        for (auto it = gs.rbegin(); it != gs.rend(); ++it) {
            Graphic* g = *it;
            if (!g->raycastTarget) continue;
            RectTransform* rt = g->rectTransform();
            if (rt && rt->contains(p)) return g;
        }
    }
    return nullptr;
}

Selectable* UiSystem::controlAt(Vec2 p) const {
    // The topmost target takes the touch, even when it belongs to no control.
    Graphic* g = targetAt(p);
    return g ? ownerControl(*g) : nullptr;
}

void UiSystem::pointer(int finger, Vec2 p, int phase) {
    if (phase == Began) {
        // An open dropdown takes the next press: an option chooses, anything else closes it.
        for (Canvas* c : Canvas::frontToBack()) {
            std::vector<Dropdown*> open;
            c->openDropdowns(open);
            for (Dropdown* d : open) {
                int option = d->optionAt(p);
                if (option >= 0) {
                    d->setValue(option);
                    d->hide();
                    return;
                }
                RectTransform* rt = d->rectTransform();
                // A press on the dropdown itself but on no option falls through and is handled as
                // an ordinary press.
                if (!rt || !rt->contains(p)) {
                    d->hide();
                    return;
                }
            }
        }
        // A finger that begins again without having ended gives up its old press, without a click.
        if (auto old = presses_.find(finger); old != presses_.end()) {
            if (Selectable* s = live(old->second)) s->cancelPress();
            presses_.erase(old);
        }
        Selectable* s = controlAt(p);
        // A refused press stores nothing, so the finger's later moves and end are ignored too.
        if (!s || !s->interactable || !s->isRunning() || !CanvasGroup::allowsInput(s->object()))
            return;
        presses_[finger] = {s->weak_from_this(), s};
        s->pointerDown(p);
        return;
    }
    auto it = presses_.find(finger);
    if (it == presses_.end()) return;
    Selectable* s = live(it->second);
    if (!s) {
        presses_.erase(it);
        return;
    }
    if (phase == Moved || phase == Stationary) {
        s->pointerDrag(p);
        return;
    }
    // Erased before the control is told, so a handler that sends pointer events of its own finds
    // this finger free.
    presses_.erase(it);
    if (phase == Canceled) {
        s->cancelPress();
        return;
    }
    RectTransform* rt = s->rectTransform();
    bool inside = rt && rt->contains(p);
    s->pointerUp(p, inside);
}

bool UiSystem::scriptedClick_ = false;

bool UiSystem::tapScripted(Vec2 p) {
    // A finger of its own, so that a scripted click never ends a real press.
    constexpr int kScriptFinger = -100;
    // The earlier value is put back, so a click nested inside another leaves the flag set for the
    // outer one.
    bool was = scriptedClick_;
    scriptedClick_ = true;
    pointer(kScriptFinger, p, Began);
    pointer(kScriptFinger, p, Ended);
    scriptedClick_ = was;
    return true;
}

bool UiSystem::clickPath(std::string_view path) {
    Engine* e = Engine::current();
    int option = -1;
    // "Menu/List#2" gives option 2 and path "Menu/List"; if no number follows the '#', the option
    // stays -1 and the click is a plain one.
    if (size_t hash = path.rfind('#'); hash != std::string_view::npos) {
        std::string_view n = path.substr(hash + 1);
        if (std::from_chars(n.data(), n.data() + n.size(), option).ec != std::errc{}) option = -1;
        path = path.substr(0, hash);
    }
    SceneObject* o = e ? e->find(path) : nullptr;
    if (!o) {
        Log::warn("click: no object at \"", path, "\"");
        return false;
    }
    auto* rt = o->getComponent<RectTransform>();
    if (!rt || !o->activeInHierarchy()) {
        Log::warn("click: \"", path, "\" is not on the screen");
        return false;
    }
    // The click lands where a mouse would: at the element's centre, through the same
    // hit-testing, so whatever covers the element takes it.
    for (Canvas* c : Canvas::frontToBack()) c->layout();
    Vec2 corners[4];
    rt->worldCorners(corners);
    Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    auto* d = o->getComponent<Dropdown>();
    if (d && option >= 0) {
        if (option >= static_cast<int>(d->options.size())) {
            Log::warn("click: \"", path, "\" has no option ", option);
            return false;
        }
        // An open dropdown is not tapped again; one that is covered stays shut and fails the next
        // check.
        if (!d->isOpen()) tapScripted(centre);
        if (!d->isOpen()) {
            Log::warn("click: \"", path, "\" did not open");
            return false;
        }
        // The press picks the option and closes the list without storing a press, so the release
        // that follows does nothing.
        tapScripted(d->optionCentre(option));
        return d->value() == option;
    }
    Selectable* wanted = nullptr;
    // Climbs the parents as ownerControl does, so a path to a label inside a button counts as that
    // button.
    for (SceneObject* up = o; up && !wanted; up = up->parent())
        wanted = up->getComponent<Selectable>();
    Graphic* top = targetAt(centre);
    Selectable* hit = top ? ownerControl(*top) : nullptr;
    if (!wanted)
        Log::warn("click: \"", path, "\" is not a button");
    else if (hit != wanted)
        Log::warn("click: \"", path, "\" is covered at (", centre.x, ", ", centre.y, ") by \"",
                  top ? objectPath(top->object()) : std::string("nothing that takes touches"),
                  "\"");
    // Tapped even after a warning, so a covering control does get the click while the result is
    // still false. `hit` was found beforehand, as the tap may change the scene.
    tapScripted(centre);
    return wanted && hit == wanted;
}

void UiSystem::beginFrame() {
    // Presses on controls that went away or were switched off end without a click.
    for (auto it = presses_.begin(); it != presses_.end();) {
        if (!live(it->second)) {
            // A control that still exists is told its press is over; a destroyed one is only
            // forgotten.
            if (!it->second.keep.expired() && it->second.control) it->second.control->cancelPress();
            it = presses_.erase(it);
        } else {
            ++it;
        }
    }
    Input& input = Input::get();
    for (const Touch& t : input.touches())
        pointer(t.fingerId, Canvas::fromScreen(t.position), static_cast<int>(t.phase));
    for (const std::string& path : input.takeClicks()) clickPath(path);
}

}  // namespace gunline
