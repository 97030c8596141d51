#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiNavigation.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(Canvas);

namespace {
constexpr Rect kReference{0, 0, Screen::kReferenceWidth, Screen::kReferenceHeight};

/// What the canvas groups above an object make of it.
struct GroupState {
    float alpha = 1;
    bool raycasts = true;
};

template <class F>
void walk(SceneObject& o, F&& fn, GroupState g = {}) {
    if (!o.activeInHierarchy()) return;
    if (auto* cg = o.getComponent<CanvasGroup>(); cg && cg->isRunning()) {
        g.alpha *= cg->alpha;
        g.raycasts = g.raycasts && cg->blocksRaycasts;
    }
    fn(o, g);
    for (size_t i = 0; i < o.children().size(); ++i)
        if (!Canvas::isNested(*o.children()[i])) walk(*o.children()[i], fn, g);
}
}  // namespace

std::vector<Canvas*>& Canvas::all() {
    static std::vector<Canvas*> v;
    return v;
}

bool Canvas::isNested(const SceneObject& o) {
    const Canvas* c = o.getComponent<Canvas>();
    return c && c->isRunning();
}

Canvas* Canvas::of(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>(); c && c->isRunning()) return c;
    return nullptr;
}

void Canvas::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, sortingOrder);
}

void Canvas::OnEnable() {
    Renderable::OnEnable();
    all().push_back(this);
    // Laid out at once, so that what moves an element before the first frame is drawn (a
    // tween begun in Start) starts from where the element is.
    layout();
}

void Canvas::OnDisable() {
    Renderable::OnDisable();
    std::erase(all(), this);
}

const std::vector<Canvas*>& Canvas::frontToBack() {
    // Sorted in place, every call (an order may be set after the canvas is enabled): an
    // insertion sort keeps equal orders as they were enabled, and a frame's several calls
    // take nothing from the heap.
    std::vector<Canvas*>& v = all();
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t j = i; j > 0 && v[j - 1]->sortingOrder < v[j]->sortingOrder; --j)
            std::swap(v[j - 1], v[j]);
    return v;
}

void Canvas::layout() {
    if (auto* rt = object().getComponent<RectTransform>()) {
        // A nested canvas keeps its place in the rectangle of the element it is in.
        SceneObject* parent = object().parent();
        RectTransform* outer = parent ? parent->getComponent<RectTransform>() : nullptr;
        rt->layout(outer ? outer->rect() : kReference);
        return;
    }
    // A canvas without a rectangle of its own spans the screen, its origin at the lower left.
    for (auto& child : object().children())
        if (child->activeSelf())
            if (auto* rt = child->getComponent<RectTransform>()) rt->layout(kReference);
}

void Canvas::graphics(std::vector<Graphic*>& out, bool touchTargetsOnly) const {
    walk(object(), [&](SceneObject& o, GroupState gs) {
        if (touchTargetsOnly && !gs.raycasts) return;
        for (Graphic* g : o.getComponents<Graphic>())
            if (g->isRunning()) out.push_back(g);
    });
}

void Canvas::openDropdowns(std::vector<Dropdown*>& out) const {
    walk(object(), [&](SceneObject& o, GroupState) {
        if (auto* d = o.getComponent<Dropdown>(); d && d->isRunning() && d->isOpen())
            out.push_back(d);
    });
}

void Canvas::submit(DrawList& out) {
    layout();
    int order = 0;
    // Walked every drawn frame: no list is made per object, and the open lists are kept.
    std::vector<Dropdown*>& open = openDropdowns_;
    open.clear();
    walk(object(), [&](SceneObject& o, GroupState gs) {
        if (gs.alpha > 0)
            o.forEachComponent<Graphic>([&](Graphic& g) {
                if (g.isRunning())
                    g.submitUi(out, {sortingOrder, order++, 0}, Color{1, 1, 1, gs.alpha});
            });
        if (auto* d = o.getComponent<Dropdown>(); d && d->isRunning() && d->isOpen())
            open.push_back(d);
    });
    for (Dropdown* d : open) d->submitList(out, {sortingOrder, order++, 0});
    if (UiNavigation* nav = UiNavigation::current())
        nav->drawRing(*this, out, {sortingOrder, order++, 0});
}

Vec2 Canvas::fromScreen(Vec2 p) {
    return p / Screen::canvasScale();
}
Vec2 Canvas::toScreen(Vec2 p) {
    return p * Screen::canvasScale();
}

}  // namespace gunline
