/*
 * Swings one pendulum, lets the pointer drag it, times its period and draws its trace. Hold
 * freezes the swing at an angle and Release hands it back to FixedUpdate, which steps it, turns
 * the transform and times passes through the lowest point. The mouse handlers go through the same
 * Hold and Release, for the partner pendulum too when DragBoth is set. TrailMoment only reads the
 * pendulum: it counts turning points in FixedUpdate and places the trail in LateUpdate.
 */
#include "experiments/physics/pendulum/PendulumController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Slider.h"

namespace Pendulum {

namespace {
constexpr float kRad = 3.14159265f / 180.f;
}

void PendulumController::Start() {
    if (ToggleConstraints) {
        // The slider counts steps, not metres: with 10 steps per metre, a value of 15 gives 1.5 m.
        if (LengthSlider) LengthSlider->onValueChanged.AddListener([this](float v) { ChangeLength(v / lengthPerStep); });
        if (MassSlider) MassSlider->onValueChanged.AddListener([this](float v) { ChangeMass(v); });
        if (FrictionSlider) FrictionSlider->onValueChanged.AddListener([this](float v) { ChangeFriction(v); });
        // Listeners run on changes only, so the sliders' starting values are read here once.
        if (LengthSlider) length = LengthSlider->value() / lengthPerStep;
        if (MassSlider) ChangeMass(MassSlider->value());
        if (FrictionSlider) ChangeFriction(FrictionSlider->value());
    }
    // A pendulum that may not be dragged loses its collider; one already disabled stays so.
    if (auto* c = GetComponent<engine::SphereCollider>()) c->set_enabled(draggable && c->enabled());
    ChangeLength(length);
}

void PendulumController::ChangeLength(float metres) {
    // The floor of 1 cm keeps the length above zero. The string, the bob's pivot and the
    // collider's centre all follow this one value, so the place that can be pressed stays on the
    // bob.
    length = std::max(metres, 0.01f);
    if (StringHolder) StringHolder->transform()->localScale.y = length;
    if (PivotForBob) PivotForBob->transform()->localPosition = {0, -length, 0};
    if (auto* c = GetComponent<engine::SphereCollider>()) c->center = {0, -length, 0};
}

// Mass changes just the bob's size here; the swing is stepped from gravity, length and drag.
void PendulumController::ChangeMass(float value) {
    if (!Bob) return;
    engine::Vector3& s = Bob->transform()->localScale;
    const float k = BobScaleOf(value, s.x);
    s = {k, k, k};
}

void PendulumController::ChangeFriction(float value) { drag = DragOf(value); }

// Takes a positive strength: 9.8 is stored as y = -9.8, and gravity() turns the sign back.
void PendulumController::SetGravity(float g) { setGravity = {0, -g, 0}; }

// Clamps to the limit, so 120 degrees becomes 90 by default, and drops the speed. The crossing
// timer goes back to -1, meaning not running, because a period broken by a hold would be wrong;
// the last measured period stays.
void PendulumController::Hold(float a) {
    held_ = true;
    swing_ = {std::clamp(a, -maxAngle, maxAngle), 0};
    sinceCrossing_ = -1;
    Apply();
}

void PendulumController::Release() {
    // Letting go of a pendulum that is not held does not count as a release.
    if (!held_) return;
    held_ = false;
    ++releases_;
}

void PendulumController::ResetSwing() {
    held_ = dragging_ = false;
    swing_ = {};
    sinceCrossing_ = -1;
    measured_ = 0;
    Apply();
}

float PendulumController::BobSpeed() const { return std::fabs(swing_.speed * kRad) * length; }

void PendulumController::Apply() { transform()->localRotation = engine::Quaternion::Euler(0, 0, swing_.angle); }

void PendulumController::FixedUpdate() {
    if (held_) return;
    const float before = swing_.angle;
    const float dt = engine::Time::fixedDeltaTime;
    StepSwing(swing_, gravity(), length, drag, dt);
    Apply();
    if (sinceCrossing_ >= 0) sinceCrossing_ += dt;
    // Through the lowest point from left to right: one period since the last such pass.
    if (before < 0 && swing_.angle >= 0) {
        // The crossing falls inside the step, so the part after it is taken off. Going from -1 to
        // 3 degrees in 0.02 s, three quarters of the step, 0.015 s, lie past the lowest point; the
        // next period's timer starts with that 0.015 s. The first pass only starts the timer.
        if (sinceCrossing_ > 0) measured_ = sinceCrossing_ - dt * swing_.angle / (swing_.angle - before);
        sinceCrossing_ = dt * swing_.angle / (swing_.angle - before);
    }
}

// Casts the pointer's ray onto the swing's plane through the pivot and measures in the parent's
// frame, since the pendulum's own axes turn with it. Where no direction can be found the present
// angle is returned, so the bob stays put.
float PendulumController::PointerAngle() const {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return swing_.angle;
    engine::Transform* t = transform();
    engine::Transform* frame = t->parent();
    const engine::Vector3 pivot = t->position();
    const engine::Vector3 normal = frame ? frame->TransformDirection({0, 0, 1}) : engine::Vector3{0, 0, 1};
    const engine::Ray ray = cam->ScreenPointToRay(engine::Input::mousePosition);
    const float facing = engine::Vector3::Dot(ray.direction, normal);
    if (std::fabs(facing) < 1e-3f) return swing_.angle;  // the swing's plane seen edge on
    const float along = engine::Vector3::Dot(pivot - ray.origin, normal) / facing;
    const engine::Vector3 d = ray.GetPoint(along) - pivot;
    const engine::Vector3 local = frame ? frame->InverseTransformDirection(d) : d;
    if (std::fabs(local.x) < 1e-6f && std::fabs(local.y) < 1e-6f) return swing_.angle;
    // Zero is straight down and positive is to the right: local (1, 0) gives 90 degrees.
    return std::atan2(local.x, -local.y) / kRad;
}

void PendulumController::OnMouseDown() {
    if (!draggable) return;
    dragging_ = dragged_ = true;
    if (MouseScriptToggle)
        if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(false);
    Hold(swing_.angle);
    if (DragBoth && SecondPendulum) SecondPendulum->Hold(swing_.angle);
}

void PendulumController::OnMouseDrag() {
    if (!dragging_) return;
    Hold(PointerAngle());
    // Read after Hold, so the partner gets the clamped angle and not the raw pointer angle.
    if (DragBoth && SecondPendulum) SecondPendulum->Hold(swing_.angle);
}

void PendulumController::OnMouseUp() {
    if (!dragging_) return;
    dragging_ = false;
    if (MouseScriptToggle)
        if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(true);
    Release();
    if (DragBoth && SecondPendulum) SecondPendulum->Release();
}

// ---- the period trace ----

engine::TrailRenderer* TrailMoment::Trail() const { return GetComponent<engine::TrailRenderer>(); }

void TrailMoment::Start() { Restart(); }

void TrailMoment::OnEnable() {
    // Enabling may come before the pendulum is assigned; Start then begins the trace.
    if (String) Restart();
}

void TrailMoment::Restart() {
    TrailCounter = 0;
    Right = Left = false;
    lastSpeed_ = String ? String->angularSpeed() : 0;
    ++traces_;
    // The trail moves to the bob before it is cleared, or the new trace would start with a line
    // from the old, raised position.
    LateUpdate();
    if (auto* t = Trail()) {
        t->Clear();
        t->time = 10000;
    }
}

void TrailMoment::FixedUpdate() {
    if (!String) return;
    PendulumController* p = String.get();
    if (p->held()) {
        // A held bob traces nothing; the trace starts again when it is let go.
        TrailCounter = 0;
        Right = Left = false;
        // With a last speed of zero neither sign test below can pass, so letting go is not counted
        // as a turning point.
        lastSpeed_ = 0;
        if (auto* t = Trail()) t->Clear();
        return;
    }
    const float v = p->angularSpeed(), a = p->angle();
    if (!Right && !Left) {
        if (v > 0) Right = true;
        if (v < 0) Left = true;
    }
    // A turning point: the speed changes its sign.
    if ((lastSpeed_ > 0 && v <= 0) || (lastSpeed_ < 0 && v >= 0)) ++TrailCounter;
    lastSpeed_ = v;
    // A full oscillation: two turning points and back on the first side going the first way.
    if (TrailCounter >= 2 && ((Right && v > 0 && a > 0) || (Left && v < 0 && a < 0))) {
        // Let go on the right, the bob first moves left, so Left is set. It turns on the left (1),
        // then on the right (2), and the trace restarts once it is past the lowest point going
        // left again. Restart clears both sides, so they are saved and put back.
        const bool right = Right, left = Left;
        Restart();
        Right = right;
        Left = left;
    }
}

void TrailMoment::LateUpdate() {
    if (!String || !String->PivotForBob) return;
    const engine::Vector3 bob = String->PivotForBob->transform()->position();
    // At the default lift, a bob that has turned twice has its trail 0.03 m above it.
    transform()->SetPosition(bob + engine::Vector3{0, lift * static_cast<float>(TrailCounter), 0});
}

}  // namespace Pendulum
