/*
 * Scales a background group to the height of the screen and scrolls it sideways without end. Start
 * measures the sprites of the group and its children, fits the scale, then lets RepeatStrip lay
 * copies beside the first child that has a sprite. From then on each "moveX" message shifts the
 * group and moves it back by whole periods, which works because Start has recorded the strip's
 * width and the group's starting x.
 */
#include "play/BGScroller.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/AssetCheck.h"
#include "platform/assets/FieldJsonReader.h"
#include "platform/core/FieldJson.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(BGScroller);

void BGScroller::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, scrollSpeed);
    GUNLINE_FIELD(f, MIN);
    GUNLINE_FIELD(f, MAX);
}

void BGScroller::Awake() {
    mTransform = &transform();
}

void BGScroller::Start() {
    Camera* cam = Camera::main();
    if (!cam) return;
    float near = cam->nearClipPlane;
    float screenBottom = cam->screenToWorldPoint({0, 0, near}).y;
    float screenTop =
        cam->screenToWorldPoint({float(Screen::width()), float(Screen::height()), near}).y;

    // Widens MIN and MAX to take in one object's sprite, and reports whether it had one. The group
    // itself may have none, so only children without a sprite are warned about.
    auto measure = [&](SceneObject& o) {
        auto* sprite = o.getComponent<SpriteRenderer>();
        if (!sprite) return false;
        float half = sprite->localSize().y * o.transform().localScale().y * 0.5f;
        float y = o.transform().position().y;
        MIN = std::min(MIN, y - half);
        MAX = std::max(MAX, y + half);
        return true;
    };
    measure(object());
    for (auto& child : object().children())
        if (!measure(*child)) Log::warn("BGScroller: layer \"", child->name(), "\" has no sprite");
    // Without a measured sprite MAX stays below MIN and the scale is left alone. A group 8 units
    // high on a screen 12 units high is scaled by 1.5.
    if (MAX > MIN) {
        float fit = (screenTop - screenBottom) / (MAX - MIN);
        transform().setLocalScale(transform().localScale() * fit);
    }
    RepeatStrip();
}

namespace {

/// A copy of `original` and its subtree under `parent`: transforms, tags, layers and every
/// component's declared fields (the art of a background holds no references).
SceneObject& copyTree(const SceneObject& original, SceneObject& parent) {
    SceneObject& copy = parent.addChild(original.name());
    // The copy stays switched off until its fields and children are in place; the last step gives
    // it the original's own state.
    copy.setActive(false);
    copy.setTag(original.tag());
    copy.setLayer(original.layer());
    const Transform& from = original.transform();
    copy.transform().setLocalPosition(from.localPosition());
    copy.transform().setLocalEulerAngles(from.localEulerAngles());
    copy.transform().setLocalScale(from.localScale());
    for (const auto& c : original.components()) {
        // A copied scroller would lay out copies and scroll by itself inside this group.
        if (dynamic_cast<const BGScroller*>(c.get())) continue;
        std::shared_ptr<Behaviour> made = ComponentRegistry::instance().create(c->typeName());
        if (!made) continue;
        Behaviour& added = copy.addComponent(made);
        AssetProblems ignored("background copy");
        FieldJsonReader::read(added, fieldsToJson(*c), "", ignored);
        added.setEnabled(c->enabled());
    }
    for (const auto& child : original.children()) copyTree(*child, copy);
    copy.setActive(original.activeSelf());
    return copy;
}

}  // namespace

void BGScroller::RepeatStrip() {
    SceneObject* strip = nullptr;
    for (auto& child : object().children())
        if (child->getComponent<SpriteRenderer>()) {
            strip = child.get();
            break;
        }
    if (!strip) return;
    Transform& t = strip->transform();
    float width =
        strip->getComponent<SpriteRenderer>()->localSize().x * std::fabs(t.localScale().x);
    // Leaves stripWidth_ at 0, which tells moveX not to wrap.
    if (width <= 0) return;
    stripWidth_ = width;
    start_ = transform().localPosition().x;
    // One strip before and two after: with the group kept within two strips of its start, the
    // copies always reach past both edges of the screen.
    for (int k : {-1, 1, 2}) {
        SceneObject& copy = copyTree(*strip, object());
        Vec3 at = t.localPosition();
        copy.transform().setLocalPosition({at.x + k * width, at.y, at.z});
        // The strips at −1 and 1 are mirrored and the one at 2 is plain, so neighbours meet with
        // the same edge.
        if (k % 2 != 0) {
            Vec3 s = t.localScale();
            copy.transform().setLocalScale({-s.x, s.y, s.z});
        }
    }
}

void BGScroller::OnMessage(const Message& m) {
    if (m.is("moveX")) moveX(m.asFloat());
}

void BGScroller::moveX(float dx) {
    Vec3 p = transform().position();
    p.x -= scrollSpeed * dx;
    transform().setPosition(p);
    // A period of 0 would keep the wrapping loops below from ending.
    if (stripWidth_ <= 0) return;
    // Two strips (one plain, one mirrored) make the pattern's period.
    float period = 2 * stripWidth_ * std::fabs(transform().localScale().x);
    Vec3 local = transform().localPosition();
    float x = local.x - start_;
    // Brought into the range above −period up to 0. With a period of 40, an offset of −45 becomes
    // −5 and one of 3 becomes −37.
    float wrapped = x;
    while (wrapped > 0) wrapped -= period;
    while (wrapped <= -period) wrapped += period;
    if (wrapped != x) transform().setLocalPosition({start_ + wrapped, local.y, local.z});
}

}  // namespace gunline
