/*
 * Reads three camera poses once at start, then moves the main camera between them on request. Each
 * click handler records the chosen view, changes the caption and starts a glide. The basement and
 * cross views show the piston panels through a callback at the end of the turn, while the front
 * view hides them at once. The lift code reads the selection flags to place its messages and to
 * report guidance steps.
 */
#include "experiments/physics/hydraulic_lift/CameraSwitch.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/hydraulic_lift/Lift.h"
#include "experiments/physics/hydraulic_lift/Tour.h"

namespace HydraulicLift {

namespace {
enum View { kAbove, kBelow, kCross };
// With no pose object both outputs keep the values they had.
void Capture(const engine::GameObject* go, engine::Vector3& pos, engine::Vector3& euler) {
    if (!go) return;
    pos = go->transform()->position();
    euler = go->transform()->eulerAngles();
}
}  // namespace

void CameraSwitch::Start() {
    Capture(camAboveFloorGO.get(), camAbovePos, camAboveRotation);
    Capture(camBelowFloorGO.get(), camBelowPos, camBelowRotation);
    Capture(camCrossViewGO.get(), camCrossPos, camCrossRotation);
    // Must follow the captures, since it glides to the pose just stored.
    CamAboveClicked();
}

void CameraSwitch::Select(int view) {
    // One view number sets all three flags, so two views can't be selected together.
    camAboveSelected = view == kAbove;
    camBelowSelected = view == kBelow;
    camCrossSelected = view == kCross;
}

void CameraSwitch::Glide(engine::Vector3 pos, engine::Vector3 euler, bool panelsAtEnd) {
    engine::Transform* cam = mainCam.get();
    if (!cam) return;
    // camMoveSpeed is used as a duration, so a larger value makes a slower glide.
    engine::DOMove(cam, pos, camMoveSpeed);
    engine::Tween turn = engine::DORotate(cam, euler, camMoveSpeed);
    // The panels are read against the view they were laid out for: they come once it is reached.
    if (panelsAtEnd) turn.OnComplete(this, "EnableUIPanel");
}

void CameraSwitch::CamAboveClicked() {
    Select(kAbove);
    kit::SetText(camViewText.get(), "Front View");
    kit::Show(pressureGuageB, false);
    Glide(camAbovePos, camAboveRotation, false);
    kit::Show(pistonOnePanel, false);
    kit::Show(pistonTwoPanel, false);
}

void CameraSwitch::CamBelowClicked() {
    Select(kBelow);
    kit::SetText(camViewText.get(), "Basement View");
    Glide(camBelowPos, camBelowRotation, true);
    if (auto* t = InstructionDataScriptHydraulicLift::On()) t->BasementShown();
    kit::ReportStep(kBasementStep);
    // Covers the van being chosen before the view; SelectVan covers the opposite order.
    const VehicleSelection* v = VehicleSelection::Get();
    if (v && v->isVanSelected) kit::ReportStep(kVanBasementStep);
}

void CameraSwitch::CamCrossClicked() {
    Select(kCross);
    kit::SetText(camViewText.get(), "Cross View");
    kit::Show(pressureGuageB, false);
    Glide(camCrossPos, camCrossRotation, true);
    if (auto* t = InstructionDataScriptHydraulicLift::On()) t->CrossShown();
}

void CameraSwitch::EnableUIPanel() {
    engine::Log::Info("enable ui panel");
    kit::Show(pistonOnePanel, true);
    kit::Show(pistonTwoPanel, true);
    kit::Show(pressureGuageB, true);
}

}  // namespace HydraulicLift
