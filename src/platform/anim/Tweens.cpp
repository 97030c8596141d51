/*
 * Builds the ready-made tweens for transforms and plain values and adds them to the current
 * TweenSystem. The helpers pair a getter with a setter; the getter is first called when the tween
 * starts, not when it is made, so the returned reference can still be configured. Transform
 * helpers also pass through keyed(), which sets the target and the link. Rotations, jumps and
 * paths have their own ValueTween subclasses, which change how the start data is prepared or how
 * the eased fraction becomes a value.
 */
#include "platform/anim/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/core/BlockPool.h"

namespace gunline {
namespace {

/// Tweens come and go with every hit and pickup: they are made on the block pool.
template <class T, class... Args>
std::shared_ptr<T> makeTween(Args&&... args) {
    // allocate_shared puts the tween and its reference count in one block from the pool.
    return std::allocate_shared<T>(blockpool::Allocator<T>{}, std::forward<Args>(args)...);
}

template <class T>
ValueTween<T>& makeValue(std::function<T()> get, std::function<void(const T&)> set, T end,
                         float duration) {
    return TweenSystem::current().add(
        makeTween<ValueTween<T>>(std::move(get), std::move(set), end, duration));
}

// Makes the transform's address the key for kill, pause and play, and links the tween to its
// object. The helpers' lambdas hold a raw Transform pointer, and the link is what stops the tween
// from using it once the object is gone. Returns T& because the chained setters would give back a
// plain Tween&.
template <class T>
T& keyed(T& tw, Transform& t) {
    tw.setTarget(&t).linkTo(t.object());
    return tw;
}

class RotateTween final : public ValueTween<Vec3> {
  public:
    RotateTween(Getter g, Setter s, Vec3 end, float d, RotateMode mode)
        : ValueTween(std::move(g), std::move(s), end, d), mode_(mode) {}

  protected:
    void startup() override {
        ValueTween::startup();
        // Adjusting change_ is enough, since valueAt() works from start_ and change_ and not from
        // the end argument. Relative turns keep their full size, so an offset of 720 still makes
        // two turns.
        if (mode_ == RotateMode::Fast && !relative_)
            change_ = {wrapAngle(change_.x), wrapAngle(change_.y), wrapAngle(change_.z)};
    }

  private:
    RotateMode mode_;
};

class JumpTween final : public ValueTween<Vec3> {
  public:
    JumpTween(Getter g, Setter s, Vec3 end, float d, float power, int jumps)
        : ValueTween(std::move(g), std::move(s), end, d),
          power_(power),
          jumps_(std::max(1, jumps)) {}

  protected:
    // Adds the hops to y on top of the straight move, so the landing points stay on the line. With
    // 2 jumps, fraction 0.25 gives u = 0.5 and f = 0.5, the full `power`; fraction 0.5 gives u = 1
    // and f = 0, a landing.
    Vec3 valueAt(float e, int loop) const override {
        Vec3 p = ValueTween::valueAt(e, loop);
        // One parabola per hop, zero at each landing, `power` high at its middle.
        float u = e * static_cast<float>(jumps_);
        float f = u - std::floor(u);
        // An ease that overshoots past 1 would otherwise begin another hop: with 2 jumps, 1.05
        // gives f = 0.1.
        if (e >= 1) f = 0;
        p.y += power_ * 4 * f * (1 - f);
        return p;
    }

  private:
    float power_;
    int jumps_;
};

// Follows a polyline by distance, so the speed depends on the ease and not on how the points are
// spaced. The points are copied, as a span doesn't own them; the final line is built in startup(),
// when the start position is known.
class PathTween final : public ValueTween<Vec3> {
  public:
    PathTween(Getter g, Setter s, std::span<const Vec3> points, float d, PathType type)
        : ValueTween(std::move(g), std::move(s), points.empty() ? Vec3{} : points.back(), d),
          given_(points.begin(), points.end()),
          type_(type) {}

  protected:
    // Replaces the base version entirely, so it must set start_ and change_ itself.
    void startup() override {
        start_ = get_();
        std::vector<Vec3> pts{start_};
        // Relative points are offsets from the start, not from the point before: from x = 1,
        // offsets 1 and 3 give x = 2 and x = 4.
        for (Vec3 p : given_) pts.push_back(relative_ ? start_ + p : p);
        // Start plus a single point is a straight line, with nothing to smooth.
        if (type_ == PathType::CatmullRom && pts.size() > 2) pts = smooth(pts);
        points_ = std::move(pts);
        // lengths_[i] is the distance along the path from the start to point i, so it begins at 0
        // and never falls; valueAt() relies on that for its binary search.
        lengths_.assign(points_.size(), 0);
        for (size_t i = 1; i < points_.size(); ++i)
            lengths_[i] = lengths_[i - 1] + Vec3::distance(points_[i - 1], points_[i]);
        // The displacement of the whole path, by which Incremental loops shift each new cycle.
        change_ = points_.back() - start_;
    }
    Vec3 valueAt(float e, int loop) const override {
        Vec3 offset =
            loopType() == LoopType::Incremental ? change_ * static_cast<float>(loop) : Vec3{};
        float total = lengths_.back();
        // An empty path, or one whose points all coincide, has no length to divide by.
        if (points_.size() < 2 || total <= 0) return points_.back() + offset;
        // Clamped, so an overshooting ease stops at the ends of the path.
        float at = std::clamp(e, 0.0f, 1.0f) * total;
        // Finds the first point beyond `at`. With lengths 0, 3, 4 and e = 0.5, `at` is 2, so i = 1
        // and f = 2/3. At e = 1 no point lies beyond, and the last one is returned. As lengths_[0]
        // is 0 and `at` isn't negative, i is at least 1.
        size_t i = std::upper_bound(lengths_.begin(), lengths_.end(), at) - lengths_.begin();
        if (i >= points_.size()) return points_.back() + offset;
        float seg = lengths_[i] - lengths_[i - 1];
        float f = seg > 0 ? (at - lengths_[i - 1]) / seg : 1;
        return lerp(points_[i - 1], points_[i], f) + offset;
    }

  private:
    // Samples a Catmull-Rom curve that passes through the given points. The end points stand in
    // for their missing neighbours. Three points give 1 + 2 × 12 = 25 samples.
    static std::vector<Vec3> smooth(const std::vector<Vec3>& p) {
        constexpr int kSteps = 12;  // samples per segment: smooth enough at game speeds
        std::vector<Vec3> out{p.front()};
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            Vec3 p0 = p[i == 0 ? 0 : i - 1], p1 = p[i], p2 = p[i + 1],
                 p3 = p[std::min(i + 2, p.size() - 1)];
            // Starts at 1 because p1 is already in the list, as the first point or as the last
            // sample of the segment before; a repeat would add a segment of zero length.
            for (int s = 1; s <= kSteps; ++s) {
                float t = static_cast<float>(s) / kSteps, t2 = t * t, t3 = t2 * t;
                out.push_back((p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                               (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
                              0.5f);
            }
        }
        return out;
    }

    std::vector<Vec3> given_;
    PathType type_;
    std::vector<Vec3> points_;
    std::vector<float> lengths_;
};

}  // namespace

namespace tween {

// Sets neither target nor link: whatever the accessors capture must outlive the tween, unless the
// caller adds linkTo().
ValueTween<float>& value(std::function<float()> get, std::function<void(const float&)> set,
                         float end, float duration) {
    return makeValue<float>(std::move(get), std::move(set), end, duration);
}
ValueTween<Vec3>& value(std::function<Vec3()> get, std::function<void(const Vec3&)> set, Vec3 end,
                        float duration) {
    return makeValue<Vec3>(std::move(get), std::move(set), end, duration);
}
ValueTween<Color>& value(std::function<Color()> get, std::function<void(const Color&)> set,
                         Color end, float duration) {
    return makeValue<Color>(std::move(get), std::move(set), end, duration);
}

ValueTween<Vec3>& move(Transform& t, Vec3 end, float duration) {
    Transform* p = &t;
    return keyed(value([p] { return p->position(); }, [p](const Vec3& v) { p->setPosition(v); },
                       end, duration),
                 t);
}
// The setter reads the position afresh and replaces x alone, so a moveY() or other code can change
// the remaining axes at the same time.
ValueTween<float>& moveX(Transform& t, float end, float duration) {
    Transform* p = &t;
    return keyed(value([p] { return p->position().x; },
                       [p](const float& x) {
                           Vec3 v = p->position();
                           v.x = x;
                           p->setPosition(v);
                       },
                       end, duration),
                 t);
}
ValueTween<float>& moveY(Transform& t, float end, float duration) {
    Transform* p = &t;
    return keyed(value([p] { return p->position().y; },
                       [p](const float& y) {
                           Vec3 v = p->position();
                           v.y = y;
                           p->setPosition(v);
                       },
                       end, duration),
                 t);
}
ValueTween<Vec3>& localMove(Transform& t, Vec3 end, float duration) {
    Transform* p = &t;
    return keyed(value([p] { return p->localPosition(); },
                       [p](const Vec3& v) { p->setLocalPosition(v); }, end, duration),
                 t);
}
ValueTween<float>& localMoveX(Transform& t, float end, float duration) {
    Transform* p = &t;
    return keyed(value([p] { return p->localPosition().x; },
                       [p](const float& x) {
                           Vec3 v = p->localPosition();
                           v.x = x;
                           p->setLocalPosition(v);
                       },
                       end, duration),
                 t);
}
ValueTween<float>& localMoveY(Transform& t, float end, float duration) {
    Transform* p = &t;
    return keyed(value([p] { return p->localPosition().y; },
                       [p](const float& y) {
                           Vec3 v = p->localPosition();
                           v.y = y;
                           p->setLocalPosition(v);
                       },
                       end, duration),
                 t);
}

// Added to the system directly, as value() would make a plain ValueTween without hops.
ValueTween<Vec3>& jump(Transform& t, Vec3 end, float power, int jumps, float duration) {
    Transform* p = &t;
    return keyed(TweenSystem::current().add(makeTween<JumpTween>(
                     [p] { return p->position(); }, [p](const Vec3& v) { p->setPosition(v); }, end,
                     duration, power, jumps)),
                 t);
}
ValueTween<Vec3>& localJump(Transform& t, Vec3 end, float power, int jumps, float duration) {
    Transform* p = &t;
    return keyed(TweenSystem::current().add(makeTween<JumpTween>(
                     [p] { return p->localPosition(); },
                     [p](const Vec3& v) { p->setLocalPosition(v); }, end, duration, power, jumps)),
                 t);
}

// Interpolates the three Euler angles separately, starting from the angles read when the tween
// starts.
ValueTween<Vec3>& rotate(Transform& t, Vec3 end, float duration, RotateMode mode) {
    Transform* p = &t;
    return keyed(TweenSystem::current().add(makeTween<RotateTween>(
                     [p] { return p->eulerAngles(); }, [p](const Vec3& v) { p->setEulerAngles(v); },
                     end, duration, mode)),
                 t);
}
ValueTween<Vec3>& localRotate(Transform& t, Vec3 end, float duration, RotateMode mode) {
    Transform* p = &t;
    return keyed(TweenSystem::current().add(makeTween<RotateTween>(
                     [p] { return p->localEulerAngles(); },
                     [p](const Vec3& v) { p->setLocalEulerAngles(v); }, end, duration, mode)),
                 t);
}

ValueTween<Vec3>& scale(Transform& t, Vec3 end, float duration) {
    Transform* p = &t;
    return keyed(value([p] { return p->localScale(); }, [p](const Vec3& v) { p->setLocalScale(v); },
                       end, duration),
                 t);
}
// The axes share an end but keep their own starts: from (1, 2, 1) to 3, the halfway value is (2,
// 2.5, 2).
ValueTween<Vec3>& scale(Transform& t, float end, float duration) {
    return scale(t, Vec3{end, end, end}, duration);
}

// `points` need only last for this call, since the tween keeps a copy.
ValueTween<Vec3>& path(Transform& t, std::span<const Vec3> points, float duration, PathType type) {
    Transform* p = &t;
    return keyed(TweenSystem::current().add(makeTween<PathTween>(
                     [p] { return p->position(); }, [p](const Vec3& v) { p->setPosition(v); },
                     points, duration, type)),
                 t);
}
ValueTween<Vec3>& localPath(Transform& t, std::span<const Vec3> points, float duration,
                            PathType type) {
    Transform* p = &t;
    return keyed(TweenSystem::current().add(makeTween<PathTween>(
                     [p] { return p->localPosition(); },
                     [p](const Vec3& v) { p->setLocalPosition(v); }, points, duration, type)),
                 t);
}

// Has no target or link yet, so kill() by target can't find it until setTarget() is called.
Sequence& sequence() {
    return TweenSystem::current().add(makeTween<Sequence>());
}

// Returns how many top-level tweens matched; a null target matches none.
int kill(const void* target, bool complete) {
    return TweenSystem::current().kill(target, complete);
}
int pause(const void* target) {
    return TweenSystem::current().pause(target);
}
int play(const void* target) {
    return TweenSystem::current().play(target);
}

}  // namespace tween
}  // namespace gunline
