/*
 * Defines plain value types with arithmetic, plus free functions for blending, stepping and
 * comparing floats. Vectors feed the affine transform, which is built from translation, rotation
 * and scale, chained by multiplication and undone by its inverse. Angles at the interface are in
 * degrees and are converted to radians just before the trigonometry. Near-zero lengths and
 * determinants return a fixed fallback instead of dividing.
 */
#pragma once
// Small value types of the engine: vectors, colours, rectangles and the scalar helpers the
// game's movement code uses. World units are y-up; one tile is one unit.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace gunline {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return x += o.x, y += o.y, *this; }
    constexpr Vec2& operator-=(Vec2 o) { return x -= o.x, y -= o.y, *this; }
    constexpr Vec2& operator*=(float s) { return x *= s, y *= s, *this; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    constexpr float lengthSquared() const { return x * x + y * y; }
    // Vectors no longer than 1e-5 give zero, not a unit vector, so callers must expect a result
    // without direction. (3, 4) has length 5 and gives (0.6, 0.8).
    Vec2 normalized() const {
        float l = length();
        return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
    }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};
constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected and gets z = 0.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return x += o.x, y += o.y, z += o.z, *this; }
    constexpr Vec3& operator-=(Vec3 o) { return x -= o.x, y -= o.y, z -= o.z, *this; }
    constexpr Vec3& operator*=(float s) { return x *= s, y *= s, z *= s, *this; }
    constexpr bool operator==(const Vec3&) const = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 normalized() const {
        float l = length();
        return l > 1e-5f ? *this / l : Vec3{};
    }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    // Multiplies component by component; it is not a dot or cross product.
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};
constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}

/// Linear RGBA, each channel 0…1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

/// Axis-aligned rectangle: lower-left corner and size.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr float xMax() const { return x + w; }
    constexpr float yMax() const { return y + h; }
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both. A negative width or height contains nothing.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A 2D affine transform: [a c tx; b d ty]. Maps local points into the parent's space.
struct Affine2 {
    // Stored column by column: (a, b) is where the x axis lands and (c, d) where the y axis lands.
    // The brace initialisers below depend on this order.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales first, then rotates counter-clockwise, then translates. With t = (5, 0), 90 degrees
    // and s = (2, 1), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2), up to rounding.
    static Affine2 trs(Vec2 t, float degrees, Vec2 s) {
        float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    // The right operand acts first: (p * q).apply(v) equals p.apply(q.apply(v)) up to rounding. A
    // parent's transform therefore goes on the left of its child's.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // For directions and offsets: translation is left out, but scale still changes the length.
    constexpr Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float determinant() const { return a * d - b * c; }
    Affine2 inverse() const {
        float det = determinant();
        // A transform that flattens the plane has no inverse, so the identity is returned. The
        // determinant is an area factor, so a uniform scale under about 1e-6 already falls here.
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is undone in the inverted axes. Scale 2 with tx = 6 gives ia = 0.5 and a
        // new tx of -3, so 6 maps back to 0.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

inline constexpr float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
// t is not clamped: lerp(0, 10, 1.5) gives 15. Clamp it first where overshoot is unwanted.
inline constexpr float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
inline constexpr Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
// Lands exactly on the target once it is within reach: from 2 towards 10 by 3 gives 5, and from 9
// gives 10. A negative maxDelta moves away.
inline float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float len = d.length();
    // The first test also covers zero distance when maxDelta is zero or more; the second prevents
    // a division by zero when it is negative.
    if (len <= maxDelta || len < 1e-6f) return target;
    return current + d / len * maxDelta;
}
// The tolerance is 1e-5 up to a magnitude of 10 and grows in proportion above it, reaching about
// 0.001 at 1000.
inline bool approximately(float a, float b) {
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-5f);
}
// Zero counts as positive, so the result is never 0.
inline constexpr float sign(float v) {
    return v >= 0 ? 1.0f : -1.0f;
}
/// Wraps an angle in degrees into (-180, 180].
inline float wrapAngle(float degrees) {
    // fmod keeps the sign of its first argument, so results of zero or less are lifted by a full
    // turn. 270 gives 90 and returns -90; -180 gives 0, becomes 360 and returns 180.
    float a = std::fmod(degrees + 180.0f, 360.0f);
    if (a <= 0) a += 360.0f;
    return a - 180.0f;
}

}  // namespace gunline
