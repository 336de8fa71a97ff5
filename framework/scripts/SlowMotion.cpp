/*
 * Casts a ray towards Sun each frame and sets both animators' speeds by what it hits first. A
 * clear line restores normal speed, certain named pairs slow it, and any other hit leaves the
 * speeds as they were.
 */
#include "framework/scripts/SlowMotion.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace framework {

// These are the speeds that SetSpeeds scales from, so they must be read before it first runs.
void SlowMotion::Start() {
    if (auto* m = Moon.get()) MoonSpeed = m->speed;
    if (auto* e = Earth.get()) EarthSpeed = e->speed;
}

// Multiplies the stored speeds, not the current ones, so calling it every frame does not compound
// the factor.
void SlowMotion::SetSpeeds(float factor) {
    if (auto* m = Moon.get()) m->speed = MoonSpeed * factor;
    if (auto* e = Earth.get()) e->speed = EarthSpeed * factor;
}

void SlowMotion::Update() {
    auto* sun = Sun.get();
    if (!sun) return;
    engine::Vector3 from = transform()->position();
    engine::Vector3 toSun = sun->transform()->position() - from;
    engine::RaycastHit hit;
    // Standing on the target itself there is no line to cast: that counts as a clear line.
    if (toSun.sqrMagnitude() < 1e-10f || !engine::Physics::Raycast(from, toSun, hit)) {
        SetSpeeds(1);
        return;
    }
    // The object's own name picks the rule, so renaming these scene objects turns the slowing off.
    const std::string& self = gameObject()->name;
    const std::string hitName = hit.collider ? hit.collider->gameObject()->name : std::string();
    if ((self == "Moon_2K" && hitName == "Earth") ||
        (self == "Sun" && hitName == "Moon_2K" && hit.distance < kNearSunDistance))
        SetSpeeds(kSlowFactor);
}

}  // namespace framework
