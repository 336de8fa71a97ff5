/*
 * Turns two force sizes and an angle into a finished ForceDiagram, and holds the text and
 * click-stepping helpers that go with it. CurrentAndBoat and TwoBoats set the origin, the angle
 * and both tips, then Finish derives the remaining fields from those. The functions keep no state
 * between calls.
 */
#include "experiments/physics/vector/Forces.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Vector {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kArrowPerForce = 1.f / 3.f;
constexpr float kPi = 3.1415927f;

// The arrow of a force of size `f` turned `yaw` degrees about y from +x (a positive turn carries
// +x towards -z).
Vector3 Arrow(float f, float yaw, Quaternion& rotation) {
    rotation = Quaternion::Euler(0, yaw, 0);
    return rotation * Vector3{f * kArrowPerForce, 0, 0};
}

// Reads a, b, c and theta from `out`, so the caller must have set them first.
void Finish(ForceDiagram& out, float f1, float f2) {
    out.d = out.a - out.b + out.c;
    out.resultant = Resultant(f1, f2, out.theta);
    out.angleAC = AngleBetween(out.a - out.b, out.c - out.b);
    out.angleAD = AngleBetween(out.a - out.b, out.d - out.b);
    out.angleCD = AngleBetween(out.c - out.b, out.d - out.b);
}

}  // namespace

ForceDiagram CurrentAndBoat(float current, float boat, Vector3 b) {
    ForceDiagram out;
    out.b = b;
    out.theta = 90;
    out.a = b + Arrow(current, 0, out.aRotation);
    out.c = b + Arrow(boat, 90, out.cRotation);
    Finish(out, current, boat);
    return out;
}

ForceDiagram TwoBoats(float f1, float f2, float theta, Vector3 b) {
    ForceDiagram out;
    out.b = b;
    out.theta = theta;
    // At theta 90 the yaws are -45 and 45, so equal forces put the resultant along +x.
    out.a = b + Arrow(f1, -theta / 2, out.aRotation);
    out.c = b + Arrow(f2, theta / 2, out.cRotation);
    Finish(out, f1, f2);
    return out;
}

float Resultant(float f1, float f2, float thetaDegrees) {
    // Forces 10 and 10 at 90 degrees give about 200 here, a resultant of 14.14.
    const float squared = f2 * f2 + f1 * f1 + 2 * f2 * f1 * std::cos(thetaDegrees * kPi / 180.f);
    return std::sqrt(std::max(0.f, squared));
}

float AngleBetween(Vector3 u, Vector3 v) {
    const float lengths = u.magnitude() * v.magnitude();
    if (lengths < 1e-12f) return 0;
    // Rounding can push the quotient just past 1 for parallel arrows, and acos would then return
    // NaN.
    const float c = std::clamp(Vector3::Dot(u, v) / lengths, -1.f, 1.f);
    return std::acos(c) * 180.f / kPi;
}

Vector3 Heading(const ForceDiagram& f) {
    // Forces that cancel leave no direction, so the result is the zero vector.
    const Vector3 along = f.d - f.b;
    return along.magnitude() < 1e-6f ? Vector3{} : along.normalized();
}

std::string Newtons(float force) {
    char s[48];
    std::snprintf(s, sizeof s, "%.2fN", static_cast<double>(force) * 100.0);
    return s;
}

std::string Degrees(float angle) {
    char s[48];
    std::snprintf(s, sizeof s, "%.2f\u00b0", static_cast<double>(angle));
    return s;
}

float NextBoatForce(float force) {
    // From 30 the sum 40 wraps to 0, which the next line turns into 10.
    const float next = std::fmod(std::round(force) + 10.f, 40.f);
    return next <= 0 ? 10.f : next;
}

float NextRopeAngle(float theta) {
    const float next = std::fmod(std::round(theta) + 30.f, 120.f);
    return next <= 0 ? 30.f : next;
}

}  // namespace Vector
