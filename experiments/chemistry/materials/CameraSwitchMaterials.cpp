/*
 * Adds the materials bench's own behaviour to the kit's camera classes: how orbit and zoom input
 * moves the tour on, which pose the front view leads to, and how the close-ups toggle. The tour is
 * looked up anew in each handler through InstructionDataScriptMaterials::On(), which is null when
 * no tour leads, and the hints then stay untouched. In the camera lesson each handler hides its
 * own hint and shows the next, in the order left view, front view, zoom, orbit. isLeftView and
 * isScrolling remember that the step before was done.
 */
#include "experiments/chemistry/materials/CameraSwitchMaterials.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/materials/Frame.h"
#include "experiments/chemistry/materials/Tour.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace Materials {

using engine::GameObject;
using kit::CameraView;

// ---- MouseMovement ----

MouseMovement::MouseMovement() { UseProfile(kit::CameraProfile::StepOrbitBench(5, 125)); }

bool MouseMovement::FrameSuspended() const {
    // Without a UI manager the frame counts as running, not suspended.
    UIManagerMaterials* ui = UIManagerMaterials::instance.get();
    return ui && ui->isbackToMScreen;
}

bool MouseMovement::LabTourOn() const { return InstructionDataScriptMaterials::On() != nullptr; }

void MouseMovement::ZoomMarked() {
    InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On();
    // isScrolling has to be set already, so the orbit hint follows only a real zoom.
    if (!tour || !isScrolling) return;
    kit::Show(tour->camZoomI, false);
    kit::Show(tour->camOrbitI, true);
}

void MouseMovement::OrbitReleased() {
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On(); tour && !tour->isScrollingInst) {
        isMouseOrbit = true;
        kit::Show(tour->camOrbitI, false);
        // Cleared before the step is finished, so a second release does not finish it again until
        // isScrolling is set anew.
        if (isScrolling) {
            isScrolling = false;
            tour->FinishOrbitStep();
        }
    }
    // Looking down at the bench more than 40 degrees: the heat bench's camera step, once a scene.
    // (The pitch is read from where the camera looks, so a camera tilted up never counts.)
    float down = engine::Mathf::Rad2Deg * std::asin(std::clamp(-transform()->forward().y, -1.f, 1.f));
    // A forward y of -0.7 gives about 44 degrees and counts; -0.6 gives about 37 and does not. The
    // flag is set only while the step is current, so looking down earlier does not use it up.
    if (down > 40 && !isOrbitHeatCHelp && kit::AtStep(kTiltCamera)) {
        isOrbitHeatCHelp = true;
        kit::ReportStep(kTiltCamera);
    }
}

// ---- CameraSwitchMaterials ----

GameObject* CameraSwitchMaterials::PoseFor(CameraView view) const {
    // Heat is asked before water, so its pose wins if both flags are set. A bench whose pose is
    // not assigned falls through to the kit's own front pose.
    MetalPropertiesTypes* types = MetalPropertiesTypes::instance.get();
    if (view == CameraView::Front && types && types->isConductionOfHeat && camFrontposCHeat)
        return camFrontposCHeat.get();
    if (view == CameraView::Front && types && types->isReactionWithWater && camFrontposBeakers)
        return camFrontposBeakers.get();
    return CameraViews::PoseFor(view);
}

void CameraSwitchMaterials::Face(GameObject* toggle, bool zoomOut) {
    // The caption is expected to be the toggle's first child.
    if (GameObject* caption = kit::ChildIfAny(toggle, 0)) kit::SetText(caption->GetComponent("Text"), zoomOut ? "Zoom out" : "Zoom in");
}

void CameraSwitchMaterials::AfterViewMove(CameraView view) {
    InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On();
    MouseMovement* cam = MouseMovement::instance.get();
    if (view == CameraView::Front) {
        // In the tour the orbit control goes off here and comes back below only when the left view
        // was taken first.
        if (cam) cam->set_enabled(!tour);
        for (auto& b : testTubeZoomButton) Face(b.get(), false);
        if (tour && isLeftView) {
            isLeftView = false;
            kit::Show(tour->camFrontI, false);
            if (frontButton) frontButton->interactable = false;
            if (cam) cam->set_enabled(true);
            kit::Show(tour->camZoomI, true);
        }
    } else if (view == CameraView::Left && tour) {
        isLeftView = true;
        kit::Show(tour->camLeftI, false);
        if (leftButton) leftButton->interactable = false;
        kit::Show(tour->camFrontI, true);
        if (frontButton) frontButton->interactable = true;
    }
}

void CameraSwitchMaterials::FristScreenView() { MoveCameraTo(firstScreenPos.get(), camMoveSpeed, camMoveSpeed); }

void CameraSwitchMaterials::DuctilityCloseView() {
    // Both states use the front pose and differ in zoom: 10 for the close-up, 60 for the normal
    // view.
    isDCloseView = !isDCloseView;
    FrontView();
    SetZoom(isDCloseView ? 10.f : 60.f);
    if (zoomInOutButton) Face(zoomInOutButton->gameObject(), isDCloseView);
}

// Returns the member itself, so the caller can write through it. k must lie in 0 to 4, as the
// index is not checked.
bool& CameraSwitchMaterials::TubeFlag(int k) {
    bool* flags[] = {&isTTubeOne, &isTTubeTwo, &isTTubeThree, &isTTubeFour, &isTTubeFive};
    return *flags[k];
}

void CameraSwitchMaterials::TestTubeZoom(int k) {
    bool wasZoomed = TubeFlag(k);
    TubeFlag(k) = !wasZoomed;
    // The scene may list fewer toggles than there are tubes; the button is then null and the
    // camera move still goes ahead.
    GameObject* button = k < static_cast<int>(testTubeZoomButton.size()) ? testTubeZoomButton[k].get() : nullptr;
    MouseMovement* cam = MouseMovement::instance.get();
    InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On();
    if (wasZoomed) {
        Face(button, false);
        if (cam) cam->set_enabled(true);
        MoveCameraTo(camFrontPos.get(), camMoveSpeed, camMoveSpeed);  // never the heat bench's pose
        // For the first tube the tour takes back the orbit control just switched on, locks the
        // toggle and opens the next button, so the student can only go forward to the reaction
        // with water.
        if (k == 0 && tour) {
            if (cam) cam->set_enabled(false);
            kit::Show(tour->zoomOutTestTubeOneI, false);
            SetInteractable(button, false);
            kit::Show(tour->reactionWithWaterI, true);
            if (MetalPropertiesTypes* types = MetalPropertiesTypes::instance.get();
                types && types->chemicalTypeButtons.size() > 1)
                SetInteractable(types->chemicalTypeButtons[1].get(), true);
        }
        return;
    }
    // All captions go back to "Zoom in" first, so that only the tube being opened reads "Zoom
    // out".
    for (auto& b : testTubeZoomButton) Face(b.get(), false);
    Face(button, true);
    SetZoom(60);
    if (cam) cam->set_enabled(false);
    if (k < static_cast<int>(testTubeZoompos.size())) MoveCameraTo(testTubeZoompos[k].get(), camMoveSpeed, camMoveSpeed);
    if (k == 0 && tour) {
        kit::Show(tour->zoomTestTubeOneI, false);
        kit::Show(tour->zoomOutTestTubeOneI, true);
    }
    kit::ReportStepAtGate(kZoomTube);
    // Tube 0 reports only the first zoom step; the tubes after it report this one as well.
    if (k > 0) kit::ReportStepAtGate(kZoomAnotherTube);
}

// ---- ObjectMouseHover ----

void ObjectMouseHover::OnMouseOver() { kit::Show(hoverPanel, true); }
void ObjectMouseHover::OnMouseExit() { kit::Show(hoverPanel, false); }

}  // namespace Materials
