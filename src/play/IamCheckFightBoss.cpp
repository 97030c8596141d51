/*
 * Runs a boss arena's entry as a chain in which each step starts the next. Leaving the trigger
 * closes it and plays the warning; the warning's callback finds the boss, measures the arena and
 * starts the camera moves; the end of the x move starts the zoom, and the end of the zoom wakes
 * the boss. The camera steps all work from distanceView, so it must be set before them. Both
 * callbacks hold a Ref and do nothing once the component has gone.
 */
#include "play/IamCheckFightBoss.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Tweens.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Trace.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "play/Hero.h"
#include "play/SmoothPoint.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(IamCheckFightBoss);

void IamCheckFightBoss::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, layerMaskGround);
    GUNLINE_FIELD(f, distanceView);
    GUNLINE_FIELD(f, boss);
}

void IamCheckFightBoss::Start() {
    boxCollider = object().getComponent<BoxCollider>();
    mCamera = Camera::main();
    boss = nullptr;
    layerMaskGround = LayerMask::of({layer::Ground, layer::NoColision});
    isChecked = false;
}

void IamCheckFightBoss::OnTriggerExit(Collider& other) {
    if (!other.object().compareTag(tag::Player)) return;
    Hero* hero = Hero::Find();
    SceneObject* body = hero ? hero->heroObject() : nullptr;
    if (!body) return;
    // Backing out to the left starts nothing.
    if (isChecked || body->transform().position().x < transform().position().x) return;

    // Set before the warning is played, since its callback can run at once when there is no
    // overlay.
    isChecked = true;
    if (boxCollider) boxCollider->setTrigger(false);
    hero->markBossArenaEntry();
    trace("arena_entered").add("x", transform().position().x);
    Ref<IamCheckFightBoss> self(this);
    hero->playWarningEffect([self] {
        if (self) self->callBackWarningDone();
    });
}

SceneObject* IamCheckFightBoss::FindInActiveObjectByTag(std::string_view tag) {
    SceneObject* found = nullptr;
    engine().visitAll([&](SceneObject& o) {
        if (!found && o.hideFlags() == HideNone && o.compareTag(tag)) found = &o;
    });
    return found;
}

std::vector<SceneObject*> IamCheckFightBoss::FindInActiveObjectsByLayer(std::string_view layer) {
    std::vector<SceneObject*> out;
    const int index = layerIndex(layer);
    engine().visitAll([&](SceneObject& o) {
        if (o.hideFlags() == HideNone && o.layer() == index && !o.destroyPending())
            out.push_back(&o);
    });
    return out;
}

void IamCheckFightBoss::callBackWarningDone() {
    if (!boss) {
        // The boss waits switched off, so the search must include inactive objects; the first
        // Enemy on the layer is taken.
        for (SceneObject* o : FindInActiveObjectsByLayer("Miniboss"))
            if (o->compareTag(tag::Enemy)) {
                boss = o;
                break;
            }
    }
    if (!boss) {
        Log::warn("arena at x ", transform().position().x,
                  " has no boss waiting (layer Miniboss, tag Enemy)");
        return;
    }
    if (Hero* hero = Hero::Find()) hero->setAtkBoss();

    const float entryX = transform().position().x;
    SceneObject* end = engine().find("Lock (1)");
    const float endX = end ? end->transform().position().x : SmoothPoint::XLastObject;
    // With the entry at x 100 and the end at 120 this gives 19.5, and the camera then heads for x
    // 109.75.
    distanceView = std::fabs(endX - entryX - kEndMargin);

    if (SmoothPoint::Instance) SmoothPoint::Instance->lockCameraAttackBoss();
    if (!mCamera) mCamera = Camera::main();
    if (!mCamera) return;
    moveCamY();
    Ref<IamCheckFightBoss> self(this);
    tween::moveX(mCamera->transform(), entryX + distanceView / 2, kMoveTime).onComplete([self] {
        if (self) self->startRoutine(self->zoomingCam(self->distanceView));
    });
}

float IamCheckFightBoss::arenaHalfHeight() const {
    if (!mCamera) return 0;
    const float height = 2 * mCamera->halfHeight();
    const float width = 2 * mCamera->halfWidth(Screen::width(), Screen::height());
    // Half the height of a view as wide as the arena: for 19.5 units and a 16 by 9 view, 19.5 *
    // 4.5 / 16 is about 5.5.
    return width > 0 ? distanceView * (height / 2) / width : 0;
}

void IamCheckFightBoss::moveCameraYTo(float y) {
    if (mCamera) tween::moveY(mCamera->transform(), y, kMoveTime);
}

void IamCheckFightBoss::moveCamY() {
    if (!boss) return;
    Vec3 from = boss->transform().position();
    auto hits = Physics::raycastAll({from.x, from.y}, {0, -1}, kGroundProbe, layerMaskGround);
    if (hits.empty()) return;
    float lowest = hits.front().point.y;
    for (const RaycastHit& h : hits) lowest = std::min(lowest, h.point.y);
    // Puts the view's lower edge 1.8 units under the lowest ground hit, unless the zoom is
    // clamped: ground at -3 and a half height of 5.5 give y 0.7.
    moveCameraYTo(lowest - kGroundMargin + arenaHalfHeight());
}

Routine IamCheckFightBoss::zoomingCam(float view) {
    if (!mCamera) co_return;
    const float width = 2 * mCamera->halfWidth(Screen::width(), Screen::height());
    // The view's width grows in step with the orthographic size, so this ratio yields the size
    // that fits the arena; the limits can leave the view wider or narrower.
    const float target = std::clamp(width > 0 ? view * mCamera->orthographicSize / width : kMinSize,
                                    kMinSize, kMaxSize);
    for (;;) {
        if (!mCamera) co_return;
        float size = mCamera->orthographicSize;
        // A frame closes only a share of the gap, which shrinks ever more slowly, so the tolerance
        // is what ends the loop.
        if (std::fabs(size - target) <= kSizeTolerance) {
            if (boss) {
                boss->setActive(true);
                trace("boss_active").add("boss", boss->name());
                boss->sendMessage("activeBoss");
            }
            co_return;
        }
        mCamera->orthographicSize = size + (target - size) * gameClock().deltaTime();
        co_await nextFrame();
    }
}

GUNLINE_REGISTER_COMPONENT(IamCheckFightBossSpecial);

// Needs neither boss nor ground: with this object at y -4 and a half height of 5.5 the camera goes
// to y 1.5, which puts the object on the view's lower edge.
void IamCheckFightBossSpecial::moveCamY() {
    moveCameraYTo(arenaHalfHeight() + transform().position().y);
}

}  // namespace gunline
