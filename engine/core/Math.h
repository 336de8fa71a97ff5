/*
 * Provides the arithmetic for positions, rotations, colours and rectangles, with scalar helpers in
 * Mathf. Directions follow x right, y up and z forward, and Quaternion takes and returns its
 * angles in degrees. Interpolations limit t to 0..1 unless their name says Unclamped. The ==
 * operators compare floats exactly, so computed scalars are better compared with
 * Mathf::Approximately.
 */
#pragma once
// Small value types of the 3D scene: vectors, quaternions, colours, rectangles.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/NumberText.h"

namespace engine {

// Division does not check for zero: the components then become infinite or NaN.
struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Not explicit on purpose of use: a Vector2 can be passed wherever a Vector3 is expected and
    // lands on the plane z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Avoids the square root, which is enough for comparing distances when the limit is squared as
    // well.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        // Vectors of length 1e-5 or less become zero instead of being divided by almost nothing,
        // so callers that need a direction must check for a zero result.
        return m > 1e-5f ? *this / m : Vector3{};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments flips the sign: Cross(up, forward) is right, and
    // Cross(forward, up) is left.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = std::clamp(t, 0.f, 1.f);
        return a + (b - a) * t;
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // Returning the target itself avoids overshoot and leftover rounding: from x = 8 towards
        // 10 with a step of 3 the result is 10, from x = 0 it is 3. The zero test protects the
        // division below when maxDelta is negative.
        if (m <= maxDelta || m == 0) return target;
        return current + d / m * maxDelta;
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
};
// Lets the scalar stand on the left as well.
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

// A rotation, identity by default because w starts at 1. Rotating a vector, Inverse and Slerp
// expect unit length; products are not normalised again, so rounding builds up over a long chain
// until normalized() is called.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {}; }
    constexpr bool operator==(const Quaternion&) const = default;

    // a * b applies b first, then a, so swapping the operands generally gives another rotation.
    constexpr Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    // Rotates v with two cross products instead of building a matrix. For 90 degrees about up and
    // v = (0, 0, 1), t is (1.414, 0, 0), t * w adds (1, 0, 0) and the last term adds (0, 0, -1),
    // which leaves (1, 0, 0).
    Vector3 operator*(Vector3 v) const {
        Vector3 q{x, y, z};
        Vector3 t = Vector3::Cross(q, v) * 2.f;
        return v + t * w + Vector3::Cross(q, t);
    }
    // Euler angles in degrees, applied Z, then X, then Y (the usual 3D-engine order).
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    Vector3 eulerAngles() const;
    static Quaternion AngleAxis(float deg, Vector3 axis);
    // Negating x, y and z gives the inverse for unit quaternions only, as nothing is divided by
    // the squared length.
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static float Angle(Quaternion a, Quaternion b);
    // For unit quaternions this is the cosine of half the angle between them, negative when the
    // two lie on opposite signs.
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    Quaternion normalized() const;
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Alpha is scaled along with the colour, so white() * 0.5f is also half transparent. Nothing
    // here limits channels to 0..1.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static Color Lerp(Color a, Color b, float t) {
        t = std::clamp(t, 0.f, 1.f);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

constexpr Color operator*(float s, Color c) { return c * s; }

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr bool Contains(Vector2 p) const {
        // The low edges belong to the rectangle and the high ones do not, so of two rectangles
        // side by side just one contains a point on their shared edge. A zero width or height
        // contains nothing.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // Shares some area with `o` (rectangles that only touch do not).
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

struct Mathf {
    static constexpr float PI = std::numbers::pi_v<float>;
    static constexpr float Deg2Rad = PI / 180.f;
    static constexpr float Rad2Deg = 180.f / PI;
    static constexpr float Epsilon = 1.401298e-45f;
    // std::clamp requires lo <= hi; the bounds are not swapped.
    static float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
    static int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
    static float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // The inverse of Lerp, which also works for a falling range: a = 10, b = 0, v = 7.5 gives
    // 0.25. Equal ends give 0 instead of dividing by zero.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
    static float MoveTowards(float c, float t, float d) {
        if (std::fabs(t - c) <= d) return t;
        return c + (t > c ? d : -d);
    }
    static float Abs(float v) { return std::fabs(v); }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float a, float b) { return std::pow(a, b); }
    static float Sin(float v) { return std::sin(v); }
    static float Cos(float v) { return std::cos(v); }
    static float Max(float a, float b) { return std::max(a, b); }
    static float Min(float a, float b) { return std::min(a, b); }
    // Runs up from 0 to len and back down. With len 3, t = 4 gives 3 - |4 - 3| = 2, and t = -1 is
    // first moved to 5, which gives 1. len must not be zero.
    static float PingPong(float t, float len) {
        float L = 2 * len;
        float m = std::fmod(t, L);
        if (m < 0) m += L;
        return len - std::fabs(m - len);
    }
    // floor rather than fmod keeps negative t in range for a positive len: t = -1 with len 3 gives
    // -1 + 3 = 2.
    static float Repeat(float t, float len) { return t - std::floor(t / len) * len; }
    static bool Approximately(float a, float b) {
        // The tolerance grows with the larger value, about 0.001 at 1000. The Epsilon term keeps
        // it above zero, so that 0 equals 0 under the strict comparison.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
    }
    // Halves go to the even neighbour, as the system's texts expect.
    static float Round(float v) { return engine::Round(v); }
    // The engine:: prefix is needed: without it the name would find this member, which would call
    // itself.
    static int RoundToInt(float v) { return engine::RoundToInt(v); }
    // A plain cast cuts towards zero, so floor is needed for negatives: -1.5 gives -2, not -1. The
    // result must fit in an int.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
};

}  // namespace engine
