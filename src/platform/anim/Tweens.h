#pragma once
// The tween helpers behaviours call. Each makes a tween, hands it to the current engine's
// TweenSystem and returns it for set-up; transform and component tweens are keyed by (and
// linked to) their target, so tween::kill(transform()) stops them and a destroyed target
// ends them quietly.
//
//     tween::localMoveX(bullet, range, speed).setEase(Ease::Linear).setRelative();
//     tween::scale(popup, 1, 0.5f).setEase(Ease::InOutBack).onComplete([this] { Shown(); });
//     tween::localRotate(arm, {0, 0, angle}, 6, RotateMode::FastBeyond360)
//         .setLoops(-1, LoopType::Incremental);
//
// Colour and alpha tweens take any component with `Color color() const` and `setColor(Color)`
// (or a public `Color color` field): sprites, images, texts, skeletons. Camera size tweens take
// any component with `orthographicSize()` / `setOrthographicSize(float)` (or such a field).

#include <concepts>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/anim/Sequence.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenSystem.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace gunline {

/// How a rotation reaches its end angles: the short way round, or literally (−3600 is ten turns).
enum class RotateMode { Fast, FastBeyond360 };

/// Whether a path runs in straight segments or through a smooth curve of its points.
enum class PathType { Linear, CatmullRom };

namespace tween {

/// Any float through a getter and a setter, linked to nothing unless asked (linkTo).
ValueTween<float>& value(std::function<float()> get, std::function<void(const float&)> set,
                         float end, float duration);
ValueTween<Vec3>& value(std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 end,
                        float duration);
ValueTween<Color>& value(std::function<Color()> get, std::function<void(const Color&)> set,
                         Color end, float duration);

// --- transforms -------------------------------------------------------------------------
ValueTween<Vec3>& move(Transform& t, Vec3 end, float duration);
ValueTween<float>& moveX(Transform& t, float end, float duration);
ValueTween<float>& moveY(Transform& t, float end, float duration);
ValueTween<Vec3>& localMove(Transform& t, Vec3 end, float duration);
ValueTween<float>& localMoveX(Transform& t, float end, float duration);
ValueTween<float>& localMoveY(Transform& t, float end, float duration);
/// Moves to `end` in `jumps` hops of `power` units above the straight line between the ends.
ValueTween<Vec3>& jump(Transform& t, Vec3 end, float power, int jumps, float duration);
ValueTween<Vec3>& localJump(Transform& t, Vec3 end, float power, int jumps, float duration);
/// World rotation (Euler degrees; z is the 2D angle).
ValueTween<Vec3>& rotate(Transform& t, Vec3 end, float duration,
                         RotateMode mode = RotateMode::Fast);
ValueTween<Vec3>& localRotate(Transform& t, Vec3 end, float duration,
                              RotateMode mode = RotateMode::Fast);
ValueTween<Vec3>& scale(Transform& t, Vec3 end, float duration);
ValueTween<Vec3>& scale(Transform& t, float end, float duration);
/// Through `points` from wherever the transform is when the tween starts, at an even speed.
ValueTween<Vec3>& path(Transform& t, std::span<const Vec3> points, float duration,
                       PathType type = PathType::Linear);
ValueTween<Vec3>& localPath(Transform& t, std::span<const Vec3> points, float duration,
                            PathType type = PathType::Linear);

// --- components ---------------------------------------------------------------------------
namespace detail {
template <class C>
Color getColor(C& c) {
    if constexpr (requires { c.setColor(Color{}); })
        return c.color();
    else
        return c.color;
}
template <class C>
void setColor(C& c, Color v) {
    if constexpr (requires { c.setColor(Color{}); })
        c.setColor(v);
    else
        c.color = v;
}
template <class C>
float getSize(C& c) {
    if constexpr (requires { c.setOrthographicSize(1.0f); })
        return c.orthographicSize();
    else
        return c.orthographicSize;
}
template <class C>
void setSize(C& c, float v) {
    if constexpr (requires { c.setOrthographicSize(1.0f); })
        c.setOrthographicSize(v);
    else
        c.orthographicSize = v;
}
}  // namespace detail

template <class C>
concept Coloured = requires(C& c) {
    detail::getColor(c);
    detail::setColor(c, Color{});
    c.object();
};
template <class C>
concept Sized = requires(C& c) {
    detail::getSize(c);
    detail::setSize(c, 1.0f);
    c.object();
};

template <Coloured C>
ValueTween<Color>& color(C& target, Color end, float duration) {
    C* c = &target;
    auto& tw = value([c] { return detail::getColor(*c); },
                     [c](const Color& v) { detail::setColor(*c, v); }, end, duration);
    tw.setTarget(c).linkTo(target.object());
    return tw;
}

/// Tweens only the alpha; the other channels stay as they are while it runs.
template <Coloured C>
ValueTween<float>& fade(C& target, float alpha, float duration) {
    C* c = &target;
    auto& tw = value([c] { return detail::getColor(*c).a; },
                     [c](const float& a) {
                         Color k = detail::getColor(*c);
                         k.a = a;
                         detail::setColor(*c, k);
                     },
                     alpha, duration);
    tw.setTarget(c).linkTo(target.object());
    return tw;
}

template <Sized C>
ValueTween<float>& orthoSize(C& camera, float size, float duration) {
    C* c = &camera;
    auto& tw = value([c] { return detail::getSize(*c); },
                     [c](const float& v) { detail::setSize(*c, v); }, size, duration);
    tw.setTarget(c).linkTo(camera.object());
    return tw;
}

// --- sequences and control ---------------------------------------------------------------
Sequence& sequence();

/// Kills the tweens keyed by `target` (a Transform, a component, or any key set with
/// setTarget); with `complete` they first jump to their end. Returns how many.
int kill(const void* target, bool complete = false);
int pause(const void* target);
int play(const void* target);

}  // namespace tween
}  // namespace gunline
