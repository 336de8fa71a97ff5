/*
 * Steers the main camera between the overview poses and hands over to the car cameras. ApplyRig
 * records the chosen view and SetViewPoint turns it, with the followed car, into a target
 * transform; LateUpdate then eases the camera towards that target, shifted by Travel and by the
 * correction from BothCarsInSight. Start has to save the authored poses before SetViewPoint runs,
 * because SetViewPoint begins by writing the saved poses back. An orbited pose stored by
 * SetViewPosition therefore lasts until the next SetViewPoint.
 */
#include "experiments/physics/momentum/CameraSwitchMotor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/momentum/CarControl.h"
#include "experiments/physics/momentum/InstructionDataScriptMomentum.h"
#include "experiments/physics/momentum/Physics_Handler.h"
#include "experiments/physics/momentum/UIHandler.h"

namespace Momentum {

namespace {
// An index past the end gives null, like an empty slot, so a scene with one view point per list
// leaves viewPoint null for the right car and LateUpdate holds the camera still.
engine::Transform* Pick(const std::vector<engine::Ref<engine::Transform>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}
}  // namespace

void CameraSwitchMotor::Start() {
    if (auto* camera = mainCam ? mainCam->GetComponent<engine::Camera>() : nullptr) lensFov_ = camera->fieldOfView;
    isCarView = false;
    m_bFollowLeftCar = true;
    view_ = kit::CameraView::Front;
    BackupInitValues();
    SetViewPoint();
}

void CameraSwitchMotor::BackupInitValues() {
    frontInit_.clear();
    topInit_.clear();
    // An empty slot still gets a default pose, which keeps the saved list index for index with
    // Front; skipping it would give the right car's pose to the left.
    for (auto& t : Front) frontInit_.push_back(t ? Pose{t->localPosition, t->localRotation} : Pose{});
    for (auto& t : Top) topInit_.push_back(t ? Pose{t->localPosition, t->localRotation} : Pose{});
}

void CameraSwitchMotor::RestoreInitValues() {
    // Bounded by both lists, so a restore before the backup, or after the list has grown, leaves
    // the extra view points alone.
    for (size_t i = 0; i < Front.size() && i < frontInit_.size(); ++i)
        if (Front[i]) {
            Front[i]->localPosition = frontInit_[i].position;
            Front[i]->localRotation = frontInit_[i].rotation;
        }
    for (size_t i = 0; i < Top.size() && i < topInit_.size(); ++i)
        if (Top[i]) {
            Top[i]->localPosition = topInit_[i].position;
            Top[i]->localRotation = topInit_[i].rotation;
        }
}

void CameraSwitchMotor::SetViewPoint() {
    // Drops an orbited pose before choosing, so each switch of view or car starts from the
    // authored poses.
    RestoreInitValues();
    const size_t i = m_bFollowLeftCar ? 0 : 1;
    // Left and Right match neither line and keep the previous view point, which LateUpdate ignores
    // while isCarView is set.
    if (view_ == kit::CameraView::Front) viewPoint = Pick(Front, i);
    if (view_ == kit::CameraView::Top) viewPoint = Pick(Top, i);
}

engine::Vector3 CameraSwitchMotor::Travel() const {
    Physics_Handler* physics = Physics_Handler::instance.get();
    CarControl* car = physics ? physics->Car(m_bFollowLeftCar ? 0 : 1) : nullptr;
    // Measured from the car's own InitPos, so it falls back to zero when the car is reset; with no
    // bench or car it is zero and the view points stay where they stand.
    return car ? car->transform()->position() - car->InitPos : engine::Vector3{0, 0, 0};
}

engine::Vector3 CameraSwitchMotor::BothCarsInSight(engine::Vector3 from, engine::Quaternion rot) const {
    Physics_Handler* physics = Physics_Handler::instance.get();
    auto* camera = mainCam ? mainCam->GetComponent<engine::Camera>() : nullptr;
    // lensFov_ stays 0 when Start found no camera. A zero result here and below means no
    // correction, and the camera goes to the plain view point.
    if (!physics || !camera || lensFov_ <= 0) return {0, 0, 0};
    // Each car's front and back, every frame: a fixed set, nothing allocated.
    std::array<engine::Vector3, 4> ends;
    engine::Vector3 middle{0, 0, 0};
    for (int i = 0; i < 2; ++i) {
        CarControl* car = physics->Car(i);
        if (!car) return {0, 0, 0};
        const engine::Vector3 at = car->transform()->position(), along = car->transform()->forward();
        ends[2 * i] = at + along * carHalfLength;
        ends[2 * i + 1] = at - along * carHalfLength;
        middle = middle + at * 0.5f;
    }
    const engine::Vector3 right = rot * engine::Vector3::right(), ahead = rot * engine::Vector3::forward();
    // Drawn back along the line from the cars' middle, less its sideways part: the cars keep their
    // height on the screen and only grow smaller.
    engine::Vector3 back = from - middle;
    // With the sideways part removed, drawing back leaves each end's x unchanged and only adds
    // depth, which lets the distance be solved before the slide.
    back = back - right * engine::Vector3::Dot(back, right);
    if (back.magnitude() < 1e-3f) return {0, 0, 0};
    back = back.normalized();
    const float recede = -engine::Vector3::Dot(back, ahead);  // depth gained per metre drawn back
    // Nearly square to the line of sight, drawing back gains almost no depth and the division by
    // recede would blow up; a negative value would mean the cars are behind the camera.
    if (recede < 0.05f) return {0, 0, 0};
    // Half the picture's width per metre of depth; the two sight fractions then scale it to each
    // side.
    const float half = std::tan(lensFov_ * 0.5f * engine::Mathf::Deg2Rad) * camera->aspect();
    const float left = half * sightLeft, rightSide = half * sightRight;
    std::array<float, 4> x, z;
    for (size_t i = 0; i < ends.size(); ++i) {
        x[i] = engine::Vector3::Dot(ends[i] - from, right);
        z[i] = engine::Vector3::Dot(ends[i] - from, ahead);
    }
    // Each pair of ends fits (one against the right edge, one against the left) once drawn back so far.
    float drawBack = 0;
    // With left 0.86, rightSide 0.58 and recede 1, ends at x -4 and 16, both 10 deep, need (20 -
    // 14.4) / 1.44 = 3.89 m. An end paired with itself asks for a depth of at least zero.
    for (size_t i = 0; i < x.size(); ++i)
        for (size_t j = 0; j < x.size(); ++j)
            drawBack = std::max(drawBack, (x[i] - x[j] - rightSide * z[i] - left * z[j]) / (recede * (rightSide + left)));
    drawBack = std::min(drawBack, maxDrawBack);
    // The slides that keep all four ends in sight run from lo to hi. In the example above the
    // depth becomes 13.89 and both limits come to about 7.94.
    float lo = -1e9f, hi = 1e9f;
    for (size_t i = 0; i < x.size(); ++i) {
        const float depth = z[i] + drawBack * recede;
        lo = std::max(lo, x[i] - rightSide * depth);
        hi = std::min(hi, x[i] + left * depth);
    }
    // Takes the smallest slide that fits, zero when none is needed. The limits can cross when
    // maxDrawBack cut the distance short or by rounding; std::clamp is undefined then, so the
    // midpoint shares the overshoot between both sides.
    const float slide = lo <= hi ? std::clamp(0.f, lo, hi) : (lo + hi) / 2;
    return right * slide + back * drawBack;
}

void CameraSwitchMotor::SetViewPosition(engine::Vector3 pos, engine::Quaternion rot) {
    const auto& list = view_ == kit::CameraView::Front ? Front : Top;
    // The choice above falls to Top for the car views too, so they are turned away here before a
    // Top pose is overwritten.
    if (view_ != kit::CameraView::Front && view_ != kit::CameraView::Top) return;
    if (engine::Transform* t = Pick(list, m_bFollowLeftCar ? 0 : 1)) {
        // Stored without the travel because LateUpdate adds it again: with the car 3 m along, a
        // pose at x 10 is kept at x 7 and aimed at as 10.
        t->SetPosition(pos - Travel());
        t->SetRotation(rot);
    }
}

void CameraSwitchMotor::ApplyRig(kit::CameraView view) {
    view_ = view;
    const bool carView = view == kit::CameraView::Left || view == kit::CameraView::Right;
    // The main camera stops drawing (this switch rides on its object and keeps running).
    if (auto* camera = mainCam ? mainCam->GetComponent<engine::Camera>() : nullptr) camera->set_enabled(!carView);
    kit::Show(camLeft, view == kit::CameraView::Left);
    kit::Show(camRight, view == kit::CameraView::Right);
    if (auto* ui = UIHandler::instance.get()) ui->CarUI(!carView);
    isCarView = carView;
    // The car views' buttons say whose camera it is: the caption says the same, not "Left View".
    if (carView && cameraText)
        kit::SetText(cameraText.get(), view == kit::CameraView::Left ? "Car 1 camera" : "Car 2 camera");
    SetViewPoint();
    // Reported last, once the rig is in its new state, since the guide may lock or free the view
    // buttons in answer.
    auto* guide = InstructionDataScriptMomentum::On();
    if (!guide) return;
    if (view == kit::CameraView::Left) guide->LeftViewShown();
    if (view == kit::CameraView::Front) guide->FrontViewShown();
}

void CameraSwitchMotor::LateUpdate() {
    // The orbit turns round the followed car: its centre travels with it.
    if (MouseMovement* orbit = MouseMovement::instance.get(); orbit && orbit->target) {
        // Taken once and then used as a fixed base; adding Travel to the current position instead
        // would pile it up frame after frame.
        if (!orbitCentre_) orbitCentre_ = orbit->target->position();
        orbit->target->SetPosition(*orbitCentre_ + Travel());
    }
    if (isCarView || !viewPoint || !mainCam) return;
    engine::Transform* cam = mainCam->transform();
    const float dt = engine::Time::deltaTime;
    const engine::Vector3 p = cam->position();
    engine::Vector3 to = viewPoint->position() + Travel();
    to = to + BothCarsInSight(to, viewPoint->rotation());
    // Covers a share of the remaining way: at damping 5 a 0.02 s frame moves a tenth of it. The
    // clamp stops a frame longer than 0.2 s from overshooting the target.
    cam->SetPosition(p + (to - p) * std::clamp(dt * damping, 0.f, 1.f));
    cam->SetRotation(engine::Quaternion::Slerp(cam->rotation(), viewPoint->rotation(),
                                               std::clamp(dt * rotationDamping, 0.f, 1.f)));
}

}  // namespace Momentum
