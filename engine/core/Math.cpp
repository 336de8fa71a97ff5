/*
 * Builds, reads and blends rotations held as quaternions. Angles are degrees at the interface and
 * radians inside. Euler multiplies three AngleAxis turns, and eulerAngles takes them apart again,
 * each wrapped to the range from 0 up to 360. A length too small to give a direction makes
 * normalized and LookRotation return identity.
 */
#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Rotation about Z first, then X, then Y: q = qy * qx * qz.
    Quaternion qx = AngleAxis(xDeg, Vector3::right());
    Quaternion qy = AngleAxis(yDeg, Vector3::up());
    Quaternion qz = AngleAxis(zDeg, Vector3::forward());
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    // The axis may have any length above the cutoff of Vector3::normalized. A 90 degree turn about
    // up gives (0, 0.707, 0, 0.707), the sine and cosine of 45 degrees.
    Vector3 n = axis.normalized();
    float half = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

static float WrapDegrees(float d) {
    d = std::fmod(d, 360.f);
    // fmod keeps the sign, so -90 becomes 270. The next line turns a tiny negative angle, which
    // would read as almost 360, into 0.
    if (d < 0) d += 360.f;
    if (d >= 360.f - 1e-4f) d = 0;
    return d;
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): read the Y-X-Z (intrinsic) angles from the rotation matrix.
    Quaternion q = normalized();
    float sinX = 2.f * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sinX = std::clamp(sinX, -1.f, 1.f);
    float ex, ey, ez;
    // With X at about 90 degrees up or down, Y and Z turn about the same line and only their
    // combination can be read. Z is set to 0 and Y takes it all: Euler(90, 30, 10) reads back as
    // (90, 20, 0).
    if (std::fabs(sinX) > 0.99999f) {
        ex = std::copysign(90.f, sinX);
        ey = std::atan2(-2.f * (q.x * q.z - q.w * q.y), 1.f - 2.f * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.f * (q.x * q.z + q.w * q.y), 1.f - 2.f * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.f * (q.x * q.y + q.w * q.z), 1.f - 2.f * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-9f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-9f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // Looking along up leaves no sideways direction, so the world's forward axis stands in for up.
    if (r.sqrMagnitude() < 1e-9f) r = Vector3::Cross(Vector3::forward(), f).normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times the component it takes from the square root. Choosing a
    // large one keeps s away from zero: a half turn about Y has trace -1 and takes the m11 branch,
    // with s = 4 and y = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    float d = Dot(a, b);
    // q and -q are the same rotation; flipping b makes the blend take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(th) is close to zero and the division below would lose
    // precision, so a normalised straight blend is used.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .normalized();
    }
    float th = std::acos(d);
    float s0 = std::sin((1 - t) * th) / std::sin(th), s1 = std::sin(t * th) / std::sin(th);
    return {a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.f);
    // The absolute value above makes q and -q count as equal, so results run from 0 to 180.
    // Differences below about 0.16 degrees read as exactly 0.
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Mathf::Rad2Deg;
}

}  // namespace engine
