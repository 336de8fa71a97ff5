// The bench's camera family: the kit's orbit camera and view switcher with the bench's settings
// and hooks.
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/seperation/Bench.h"
#include "experiments/chemistry/seperation/Fractional.h"
#include "experiments/chemistry/seperation/LabFrame.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace Seperation {

kit::CameraProfile CameraProfile() {
    kit::CameraProfile p = kit::CameraProfile::StepOrbitBench(20, 70);
    // SelectSeperationTypes::Start writes both the distance and its offset, using openingDistance.
    p.radiusFromFirstFrameZ = false;  // the selector sets the bench's radius
    p.zoomButtonGuards = std::make_pair(20.f, 80.f);
    p.tourHooks = true;
    return p;
}

// The tower is looked at from fixed poses only. The answer follows the live flag, so it changes
// when the apparatus opens and not at the button press.
bool MouseMovement::OrbitAllowed() const { return !SelectSeperationTypes::Live(Method::FractionalDistillation); }

// Labels are turned off and their buttons hidden once the student orbits freely. AfterViewMove
// brings the buttons back on the next move to the front view.
void MouseMovement::OnFreeOrbitHeld() {
    auto* ui = UIManangerSeperation::instance.get();
    if (!ui) return;
    ui->HideLabels();
    kit::Show(ui->showHideButtonsContainer, false);
}

// The acetone tube is opened before the kit's own handling, so the first experiment can start as
// soon as the camera lesson ends this way.
void MouseMovement::FrontViewForTour() {
    if (auto* tour = InstructionDataScriptSeparation::instance.get()) tour->OpenFirstExperiment();
    kit::OrbitZoomCamera::FrontViewForTour();
}

// ---- the view switcher ----

engine::GameObject* CameraSwitchSeperation::PoseFor(kit::CameraView view) const {
    // Three experiments share the kit's poses and the tower has its own set of four. A view
    // outside those four gives null for the tower.
    if (!SelectSeperationTypes::Live(Method::FractionalDistillation)) return kit::CameraViews::PoseFor(view);
    switch (view) {
        case kit::CameraView::Front: return camFrontFractionalDPos.get();
        case kit::CameraView::Left: return camLeftFractionalDPos.get();
        case kit::CameraView::Right: return camRightFractionalPos.get();
        case kit::CameraView::Top: return camTopFractionalPos.get();
    }
    return nullptr;
}

void CameraSwitchSeperation::AfterViewMove(kit::CameraView view) {
    if (auto* ui = UIManangerSeperation::instance.get())
        kit::Show(ui->showHideButtonsContainer, view == kit::CameraView::Front);
    // Arriving at the front ends any beaker close-up, whichever control asked for the view.
    // Without clearing the flag, the next press of the beaker button would zoom out instead of in.
    if (view == kit::CameraView::Front) {
        isBeakerCloseView = false;
        SetToggleCaption(beakerZoonInOutButton.get(), false);
    }
}

void CameraSwitchSeperation::SetToggleCaption(engine::GameObject* button, bool close) const {
    if (button) kit::SetText(kit::FindTextComponent(button), close ? beakerZoonInImg : beakerZoomOutImg);
}

// One button serves both directions, and the flag is flipped first so the rest reads the new
// state. Going close hides the label buttons, and going back uses FrontView to return the camera.
void CameraSwitchSeperation::BeakerCloseView() {
    auto* ui = UIManangerSeperation::instance.get();
    if (ui) kit::Show(ui->showHideButtonsContainer, false);
    isBeakerCloseView = !isBeakerCloseView;
    auto* tour = InstructionDataScriptSeparation::instance.get();
    if (isBeakerCloseView) {
        if (cameraText) kit::SetText(cameraText.get(), "Close View");
        SetToggleCaption(beakerZoonInOutButton.get(), true);
        MoveCameraTo(beakerClosePos.get(), camMoveSpeed, camMoveSpeed);
        if (tour) TourSwap(tour->beakerZoomInI.get(), tour->beakerZoomOutI.get());
        return;
    }
    SetToggleCaption(beakerZoonInOutButton.get(), false);
    FrontView();
    // Zooming back out is the tour's cue for fast forward, which has been locked since the tour
    // began and is opened here together with its hint.
    if (tour && InTour()) {
        kit::Show(tour->beakerZoomOutI, false);
        if (ui) SetLocked(ui->fastForward.get(), false);
        kit::Show(tour->fastForwardClickI, true);
    }
}

// Layers are numbered from 1 to 7 and stored from 0, so layer 7 uses entry 6 of the flags, buttons
// and poses. Other numbers are refused before the flag array is touched.
void CameraSwitchSeperation::ToggleLayer(int k) {
    if (k < 1 || k > 7) return;
    bool& close = layerClose[static_cast<size_t>(k - 1)];
    close = !close;
    if (auto* ui = UIManangerSeperation::instance.get()) kit::Show(ui->showHideButtonsContainer, false);
    const size_t i = static_cast<size_t>(k - 1);
    engine::GameObject* button = i < zoomInOutButton.size() ? zoomInOutButton[i].get() : nullptr;
    SetToggleCaption(button, close);
    if (cameraText) kit::SetText(cameraText.get(), close ? "Layer " + std::to_string(k) : "Front View");
    // Going close uses the layer's own pose, or null if the list is too short. Going back uses the
    // tower's front pose directly and does not pass through FrontView here.
    MoveCameraTo(close ? (i < fractionalLayerPos.size() ? fractionalLayerPos[i].get() : nullptr)
                       : camFrontFractionalDPos.get(),
                 camMoveSpeed, camMoveSpeed);
    auto* tour = InstructionDataScriptSeparation::instance.get();
    // Only layer 7 takes part in the tour: going close swaps in the zoom-out hint, and going back
    // leads to the observation hint. The other layers just move the camera.
    if (k != 7 || !tour || !InTour()) return;
    if (close) {
        TourSwap(tour->zoomTowerLayerClickI.get(), tour->zoomOutTowerLAyerClickI.get());
        return;
    }
    if (auto* fd = FractionalDistillation::instance.get(); fd && !fd->towerLayerZoomButton.empty())
        SetLocked(fd->towerLayerZoomButton.front().get(), true);
    TourSwap(tour->zoomOutTowerLAyerClickI.get(), tour->observeFractionalI.get());
}

}  // namespace Seperation
