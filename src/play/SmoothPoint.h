#pragma once
// SmoothPoint: the gameplay camera's rail. It follows the hero with a look-ahead in the
// direction the hero faces, never scrolls left of a left limit that checkpoints move forward,
// stops short of the level's right end, shakes on request and scrolls the background. A boss
// arena suspends it for the rest of the level. It sits on the main camera object.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "play/BGScroller.h"

namespace gunline {

class Camera;
class SpriteRenderer;
class Transform;

class SmoothPoint : public Behaviour {
    GUNLINE_COMPONENT(SmoothPoint)
  public:
    static inline SmoothPoint* Instance = nullptr;
    /// World x of the level's right end ("Lock (1)"); the level build sets it.
    static inline float XLastObject = 0;
    /// The right-end stop is armed (the level build sets it).
    static inline bool IsLockCamera = false;
    /// Left limit anchor: the camera stays right of XMin + kLeftMargin. Checkpoints move it
    /// forward; a new level starts it at 0 again.
    static inline float XMin = 0;

    static constexpr float kLeftMargin = 0.29f;  ///< units right of XMin
    static constexpr float kRightMargin =
        0.5f;  ///< units between the screen's edge and the level's end
    static constexpr float kHighGround = 4.2f;  ///< hero y above which an idle camera sinks
    static constexpr float kIdleSink = -0.4f;   ///< units of look-ahead y once idle up high
    static constexpr float kIdleDelay = 1;      ///< s standing still before it sinks
    static constexpr float kFollowRateX = 2;    ///< lerp rate per second along x
    static constexpr float kFollowRateY = 1;    ///< lerp rate per second along y
    static constexpr float kCameraZ = -10;
    static constexpr float kInPictureMargin = 1;  ///< units between the hero and a screen edge

    // --- set in the scene ------------------------------------------------------------------
    Ref<SceneObject> deathline;   ///< kept under the camera in x
    float YMin = -1000;           ///< units, lowest camera y
    Ref<SpriteRenderer> sprite;   ///< full-screen sprite that fades in after the start
    float minimum = 0;            ///< opacity at the start
    float maximum = 1;            ///< opacity once faded in
    float duration = 1;           ///< s of the fade
    float shakeAmount = 0.7f;     ///< units, shake radius
    float decreaseFactor = 1;     ///< shake seconds used per second
    Ref<Transform> camTransform;  ///< what shakes; the camera's parent when not set
    Ref<Transform> PosCoinMove;   ///< where collected coins fly to
    Ref<Transform> CheckPosX, CheckPosY;

    // --- run-time state -----------------------------------------------------------------------
    Vec3 targetPos{};
    Vec2 offset{};                     ///< look-ahead
    float widthScreenOnWorld = 0;      ///< units
    float widthScreenOnWorldDiv3 = 0;  ///< one sixth of the screen width, units
    float heightScreenOnWorld = 0;     ///< units
    float XLock = 0;                   ///< right stop of the camera centre
    float XMax = 0;                    ///< left stop of the camera centre
    bool smooth = true;
    float timeCountIdle = 0;  ///< s
    float shakeDuration = 0;  ///< s
    Vec3 originalPos{};
    bool isAttackBoss = false;
    float lastPosX = 0;
    float startTime = 0;       ///< game s
    Ref<SceneObject> bgStage;  ///< the active background, receiver of "moveX"

    void describe(FieldVisitor& f) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    /// "shakeCamera" with the shake time in seconds (0 stops a shake), unless the player turned
    /// the screen shake off.
    void OnMessage(const Message& m) override;

    void setbgStage(SceneObject* go) { bgStage = go; }
    float getLastObject() const { return XLastObject; }
    /// The rail stops moving the camera for the rest of the level.
    void lockCameraAttackBoss() { isAttackBoss = true; }
    /// Shakes for `time` seconds; 0 stops a shake.
    void Shake(float time) { shakeDuration = time; }
    /// Facing left, the rail follows while it is right of its left stop, or while the hero is
    /// right of the camera (a push or a revive put it there).
    void CheckPosCamera();
    /// One follow step toward the hero.
    void SmoothCamera();

    /// Right stop for the camera centre: the screen's right edge stays kRightMargin short of
    /// the level's end.
    float rightStop() const;

  private:
    /// Moves the active background's scrollers by the camera's move.
    void moveBackground(float dx);
    /// The hero stays in the picture, kInPictureMargin inside either edge, whatever pushed it;
    /// the rail's stops come after.
    void KeepHeroInPicture();
    void ClampToRail();
    void UpdateFade();
    void UpdateShake();

    std::vector<Ref<BGScroller>> scrollers_;  ///< of scrollersOf_
    Ref<SceneObject> scrollersOf_;
    int scrollersLayers_ = 0;  ///< scrollersOf_'s children when its scrollers were found
};

}  // namespace gunline
