/*
 * Moves the camera along the level in Update, then runs the fade and the shake; LateUpdate
 * measures how far the camera really went and hands that distance to the background. Within Update
 * the order sets the priority: the eased follow comes first, then the correction that keeps the
 * hero visible, then the clamp, so the level's limits win over both. The limits are static and
 * shared with the level build, which may change them while the rail runs.
 */
#include "play/SmoothPoint.h"

#include <cmath>

#include "data/DataGameGlobal.h"
#include "data/GameSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Message.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "play/BGScroller.h"
#include "play/Hero.h"
#include "player/PlayerController.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(SmoothPoint);

namespace {

/// A point inside the unit sphere, from the game's generator (rejection keeps it uniform).
Vec3 insideUnitSphere() {
    // Points are drawn in a cube and those outside the sphere thrown away. The sphere fills about
    // 52% of the cube, so it takes two draws on average.
    for (;;) {
        Vec3 p{gameRandom().range(-1.0f, 1.0f), gameRandom().range(-1.0f, 1.0f),
               gameRandom().range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

float smoothStep(float from, float to, float t) {
    // The clamp holds the end value once the time has run out. The curve is flat at both ends: a
    // quarter of the way in, t becomes 0.0625 * 2.5, about 0.16.
    t = clamp01(t);
    t = t * t * (3 - 2 * t);
    return from + (to - from) * t;
}

}  // namespace

void SmoothPoint::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, XLastObject);
    GUNLINE_FIELD(f, IsLockCamera);
    GUNLINE_FIELD(f, XMin);
    GUNLINE_FIELD(f, bgStage);
    GUNLINE_FIELD(f, deathline);
    GUNLINE_FIELD(f, YMin);
    GUNLINE_FIELD(f, sprite);
    GUNLINE_FIELD(f, minimum);
    GUNLINE_FIELD(f, maximum);
    GUNLINE_FIELD(f, duration);
    GUNLINE_FIELD(f, shakeAmount);
    GUNLINE_FIELD(f, decreaseFactor);
    GUNLINE_FIELD(f, camTransform);
    GUNLINE_FIELD(f, PosCoinMove);
    GUNLINE_FIELD(f, CheckPosX);
    GUNLINE_FIELD(f, CheckPosY);
    GUNLINE_FIELD(f, offset);
    GUNLINE_FIELD(f, widthScreenOnWorld);
    GUNLINE_FIELD(f, heightScreenOnWorld);
    GUNLINE_FIELD(f, XLock);
    GUNLINE_FIELD(f, XMax);
    GUNLINE_FIELD(f, smooth);
    GUNLINE_FIELD(f, shakeDuration);
    GUNLINE_FIELD(f, isAttackBoss);
}

void SmoothPoint::Awake() {
    Instance = this;
    // A left limit reached in the previous level's arena would pin this level's camera far right.
    XMin = 0;
}

void SmoothPoint::Start() {
    Instance = this;
    smooth = true;
    if (!camTransform) camTransform = transform().parent();
    isAttackBoss = false;
    startTime = static_cast<float>(gameClock().time());

    PlayerController::isRight = true;
    if (SceneObject* hero = Hero::Object()) {
        targetPos = hero->transform().position();
        // The spawn sequence switches the hero on.
        hero->setActive(false);
    }

    // The rest position that every shake is measured from. UpdateShake writes it back each frame
    // without a shake, so a local move of camTransform made elsewhere does not last.
    if (camTransform) originalPos = camTransform->localPosition();

    if (Camera* camera = object().getComponent<Camera>()) {
        const float near = camera->nearClipPlane;
        Vec3 bottomLeft = camera->screenToWorldPoint({0, 0, near});
        Vec3 topCentre = camera->screenToWorldPoint(
            {Screen::width() / 2.0f, static_cast<float>(Screen::height()), near});
        // The two points lie half a screen apart in x and a full screen apart in y.
        float half = topCentre.x - bottomLeft.x;
        widthScreenOnWorld = 2 * half;
        // For a view 18 units wide, half is 9 and the look-ahead 3, which leaves the hero a third
        // of the screen behind the centre.
        widthScreenOnWorldDiv3 = 2 * half / 6;
        heightScreenOnWorld = topCentre.y - bottomLeft.y;
    }
    XLock = rightStop();
    lastPosX = transform().position().x;
}

void SmoothPoint::OnMessage(const Message& m) {
    if (!m.is("shakeCamera")) return;
    float time = m.asFloat();
    // A time of 0 gets through even with the setting off, so a shake already running can still be
    // stopped.
    if (time > 0 && !GameSettings::ScreenShake()) return;
    Shake(time);
}

void SmoothPoint::OnDestroy() {
    // A newer camera may have registered itself before this one goes; its pointer must survive.
    if (Instance == this) Instance = nullptr;
}

float SmoothPoint::rightStop() const {
    // With the level's end at 100 and a view 18 units wide, the centre stops at 100 - 9 - 0.5 =
    // 90.5.
    return XLastObject - std::fabs(widthScreenOnWorld / 2) - kRightMargin;
}

void SmoothPoint::Update() {
    if (deathline) {
        Vec3 p = deathline->transform().position();
        deathline->transform().setPosition({transform().position().x, p.y, p.z});
    }

    if (!isAttackBoss) {
        if (DataGameGlobal::IsRight) {
            smooth = true;
            SmoothCamera();
        } else {
            CheckPosCamera();
            if (smooth) SmoothCamera();
        }
        KeepHeroInPicture();
        ClampToRail();
    }

    UpdateFade();
    UpdateShake();
}

void SmoothPoint::LateUpdate() {
    // After the tweens: whatever moved the camera this frame (the rail or an arena's move), the
    // background follows by the same amount.
    float x = transform().position().x;
    if (bgStage && x != lastPosX) moveBackground(x - lastPosX);
    // Recorded even without a background, so one that is set later does not receive the whole
    // distance travelled before it.
    lastPosX = x;
}

void SmoothPoint::moveBackground(float dx) {
    SceneObject* stage = bgStage.get();
    // Moves made while the background is inactive are dropped, not saved up for later.
    if (!stage->activeInHierarchy()) return;
    // "moveX" has one kind of receiver: the background's scrollers, found once per background
    // (again if its layers change) and told straight, in the order a broadcast would reach them.
    if (scrollersOf_.get() != stage || scrollersLayers_ != stage->transform().childCount()) {
        scrollers_.clear();
        for (BGScroller* s : stage->getComponentsInChildren<BGScroller>(true))
            scrollers_.emplace_back(s);
        scrollersOf_ = stage;
        scrollersLayers_ = stage->transform().childCount();
    }
    for (const Ref<BGScroller>& ref : scrollers_)
        if (BGScroller* s = ref.get(); s && s->object().activeInHierarchy()) s->moveX(dx);
}

void SmoothPoint::ClampToRail() {
    // The level build may set the right end after this rail started.
    XLock = rightStop();
    Vec3 p = transform().position();
    if (p.x >= XLock && IsLockCamera) p = {XLock, p.y, kCameraZ};
    XMax = XMin + kLeftMargin;
    // The left stop is applied after the right one and so wins if they cross: with XLock at 90.5
    // and XMin at 100, the camera goes to 100.29.
    if (p.x < XMax) p.x = XMax;
    if (p.y < YMin) p.y = YMin;
    transform().setPosition(p);
}

void SmoothPoint::CheckPosCamera() {
    float x = transform().position().x;
    Hero* hero = Hero::Find();
    SceneObject* body = hero ? hero->heroObject() : nullptr;
    bool heroAhead = body && body->activeInHierarchy() && body->transform().position().x > x;
    // XMax is still the value from the last clamp, because this check runs before ClampToRail.
    // When neither condition holds, the camera does not follow in this frame.
    smooth = x > XMax || heroAhead;
}

void SmoothPoint::KeepHeroInPicture() {
    Hero* hero = Hero::Find();
    SceneObject* body = hero ? hero->heroObject() : nullptr;
    if (!body || !body->activeInHierarchy() || !hero->cameraFollows()) return;
    float half = std::fabs(widthScreenOnWorld / 2) - kInPictureMargin;
    // A width not yet measured, or a view of two units or less, leaves no band to keep the hero
    // in. With 18 units the band is 8 to each side: a hero at 12 pulls a camera at 0 to 4.
    if (half <= 0) return;
    Vec3 p = transform().position();
    float heroX = body->transform().position().x;
    if (heroX > p.x + half)
        p.x = heroX - half;
    else if (heroX < p.x - half)
        p.x = heroX + half;
    else
        return;
    transform().setPosition(p);
}

void SmoothPoint::SmoothCamera() {
    Hero* hero = Hero::Find();
    SceneObject* body = hero ? hero->heroObject() : nullptr;
    if (!body || !body->activeInHierarchy() || !hero->cameraFollows()) return;

    const float dt = gameClock().deltaTime();
    targetPos = body->transform().position();
    offset.x = PlayerController::isRight ? widthScreenOnWorldDiv3 : -widthScreenOnWorldDiv3;
    if (hero->isMoving()) {
        timeCountIdle = 0;
        // Moving cancels the sink at once; the easing below turns that into a gradual rise.
        // Standing on low ground takes neither branch, so the offset stays as it was.
        offset.y = 0;
    } else if (targetPos.y > kHighGround) {
        timeCountIdle += dt;
        if (timeCountIdle > kIdleDelay) {
            timeCountIdle = 0;
            offset.y = kIdleSink;
        }
    }

    Vec3 p = transform().position();
    // Each frame closes a share of the gap, about 3% at 60 frames per second. The clamp keeps a
    // long frame from overshooting: from half a second on, x lands exactly on its target.
    p.x = lerp(p.x, targetPos.x + offset.x, clamp01(kFollowRateX * dt));
    p.y = lerp(p.y, targetPos.y + offset.y, clamp01(kFollowRateY * dt));
    transform().setPosition(p);
}

void SmoothPoint::UpdateFade() {
    if (!sprite) return;
    // A completed level drops straight to the minimum opacity. A duration of 0 counts as a
    // finished fade, which also avoids dividing by zero.
    float alpha =
        DataGameGlobal::IsComplete
            ? minimum
            : smoothStep(minimum, maximum,
                         duration > 0
                             ? (static_cast<float>(gameClock().time()) - startTime) / duration
                             : 1);
    sprite->color = Color{1, 1, 1, alpha};
}

void SmoothPoint::UpdateShake() {
    if (!camTransform) return;
    if (shakeDuration > 0) {
        camTransform->setLocalPosition(originalPos + insideUnitSphere() * shakeAmount);
        // decreaseFactor shortens the shake: 0.5 s at a factor of 2 lasts 0.25 s of game time.
        shakeDuration -= gameClock().deltaTime() * decreaseFactor;
    } else {
        // The last step usually ends below zero; this clears the remainder.
        shakeDuration = 0;
        camTransform->setLocalPosition(originalPos);
    }
}

}  // namespace gunline
