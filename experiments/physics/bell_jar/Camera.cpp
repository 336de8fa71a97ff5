/*
 * Moves the bench's camera between the student's own orbit and zoom, the fixed views and the
 * picture's looks. The orbit camera notes where each press begins, carries the guided tour from
 * its zoom step to its orbit step, and then switches itself off. The fixed views travel to poses
 * copied from scene markers at start, and going to the front, left, right or top view also puts
 * the labels away. The media code asks for the front view whenever the medium or the water level
 * changes, and picks the look through Put.
 */
#include "experiments/physics/bell_jar/Camera.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/bell_jar/Bench.h"
#include "experiments/physics/bell_jar/Media.h"

namespace BellJar {

using engine::Input;

// ---- the orbit camera's tour steps ----

void MouseMovement::Update() {
    // Both notes are for later callbacks: OnFreeOrbitHeld measures the drag from press_, and
    // OrbitReleased needs to know where the press began, since by the release the pointer may be
    // elsewhere.
    if (Input::GetMouseButtonDown(0)) {
        press_ = Input::mousePosition;
        pressOnScreen_ = kit::PointerFlag::IsPointerOverUIObject();
    }
}

void MouseMovement::ZoomedIn(ZoomInput) {
    auto* tour = InstructionDataScriptBellJar::instance.get();
    // Once isOrbiting is set the zoom step is over, so a later zoom can't bring the orbit hint
    // back.
    if (!InstructionDataScriptBellJar::On() || isOrbiting) return;
    kit::Show(tour->camZoomClickI, false);
    kit::Show(tour->camOrbitClickI, true);
}

void MouseMovement::OrbitReleased() {
    auto* tour = InstructionDataScriptBellJar::instance.get();
    auto* media = SoundMediumSwitch::instance.get();
    if (!InstructionDataScriptBellJar::On() || !isScrolling) return;
    if (media && (media->isWaterMediumSelected || media->isSolidMediumSelected)) return;
    // A release that ends a press on a control (the zoom-in button the zoom step asked for) is not
    // the orbit the next step asks for: the orbit hint would vanish the moment it came up.
    if (pressOnScreen_) return;
    isOrbiting = true;
    kit::Show(tour->camOrbitClickI, false);
    // With this component off the view stays put for the tour's next steps; JumpOutFromWater in
    // the media code switches it on again.
    set_enabled(false);
    if (auto* views = CameraSwitchBellJar::instance.get()) views->FrontCameraView();
    if (auto* ui = UIManegerBellJar::instance.get()) Unlock(ui->showLableButton, true);
    kit::Show(tour->cubeClickI, true);
    SetFieldOfView(50);
}

void MouseMovement::OnFreeOrbitHeld() {
    // A press held still keeps the labels. A drag from (100, 100) to (100, 101) has length 1, past
    // the 0.1 limit, and clears them along with both label buttons.
    if ((Input::mousePosition - press_).magnitude() <= 0.1f) return;
    if (auto* ui = UIManegerBellJar::instance.get()) {
        ui->HideLables();
        kit::Show(ui->showLableButton, false);
        kit::Show(ui->hideLableButton, false);
    }
}

// ---- the fixed views ----

void CameraSwitchBellJar::Start() {
    CameraViews::Start();
    // Each pose is read once: a marker moved later does not move its view.
    auto read = [](const engine::Ref<engine::GameObject>& m, engine::Vector3& pos, engine::Vector3& rot) {
        // A missing marker leaves its pose at the default value instead of stopping the other
        // reads.
        if (!m) return;
        pos = m->transform()->localPosition;
        rot = m->transform()->eulerAngles();
    };
    read(camFrontPos, frontPos, frontRotation);
    read(camLeftPos, leftPos, leftRotation);
    read(camRightPos, rightPos, rightRotation);
    read(camTopPos, topPos, topRotation);
    read(waveCloseGo, waveClosePos, waveCloseRotation);
}

void CameraSwitchBellJar::MoveTo(engine::Vector3 pos, engine::Vector3 euler) {
    if (!mainCam) return;
    engine::DOMove(mainCam->transform(), pos, camMoveSpeed);
    engine::DORotate(mainCam->transform(), euler, camMoveSpeed);
}

// The wave's close view has no CameraView value, so WaveCloseView calls MoveTo itself and writes
// its own caption.
void CameraSwitchBellJar::ApplyRig(kit::CameraView view) {
    switch (view) {
        case kit::CameraView::Front:
            return MoveTo(frontPos, frontRotation);
        case kit::CameraView::Left:
            return MoveTo(leftPos, leftRotation);
        case kit::CameraView::Right:
            return MoveTo(rightPos, rightRotation);
        case kit::CameraView::Top:
            return MoveTo(topPos, topRotation);
    }
}

void CameraSwitchBellJar::FrontCameraView() {
    if (engine::Camera* cam = engine::Camera::main()) cam->orthographic = false;
    ShowView(kit::CameraView::Front);
    if (auto* ui = UIManegerBellJar::instance.get()) {
        ui->HideLables();
        kit::Show(ui->showLableButton, true);
        kit::Show(ui->hideLableButton, false);
    }
}

// Both label buttons go here, and FrontCameraView brings the show button back, so labels are
// offered from the front and not from the sides or the top.
void CameraSwitchBellJar::SideView(kit::CameraView view) {
    ShowView(view);
    HideLablesAllObjects();
    if (auto* ui = UIManegerBellJar::instance.get()) {
        kit::Show(ui->showLableButton, false);
        kit::Show(ui->hideLableButton, false);
    }
}

void CameraSwitchBellJar::LeftCameraView() { SideView(kit::CameraView::Left); }
void CameraSwitchBellJar::RightCameraView() { SideView(kit::CameraView::Right); }
void CameraSwitchBellJar::TopCameraView() { SideView(kit::CameraView::Top); }

void CameraSwitchBellJar::WaveCloseView() {
    MoveTo(waveClosePos, waveCloseRotation);
    if (cameraText) kit::SetText(cameraText.get(), "Longitudinal Wave");
}

void CameraSwitchBellJar::HideLablesAllObjects() {
    if (auto* ui = UIManegerBellJar::instance.get())
        for (auto* g : {&ui->objectsLablesCanvas, &ui->tabletLablesCanvas, &ui->musicSystemLablesCanvas,
                        &ui->metalBallLablesCanvas})
            kit::Show(*g, false);
}

// Air gives objects true and ball false, water gives both false, solid gives objects false and
// ball true; the tablet and music system labels show in all three.
void CameraSwitchBellJar::ShowLablesAllObjects() {
    auto* ui = UIManegerBellJar::instance.get();
    auto* media = SoundMediumSwitch::instance.get();
    if (!ui || !media) return;
    bool objects = true, ball = false;
    if (media->isWaterMediumSelected) objects = false;
    if (media->isSolidMediumSelected) objects = false, ball = true;
    kit::Show(ui->objectsLablesCanvas, objects);
    kit::Show(ui->tabletLablesCanvas, true);
    kit::Show(ui->musicSystemLablesCanvas, true);
    kit::Show(ui->metalBallLablesCanvas, ball);
}

// ---- the camera's look ----

void ChangePostProcessing::Start() { Put(normal); }

void ChangePostProcessing::Put(const std::shared_ptr<engine::PostProcessProfile>& profile) {
    // A null profile keeps the look already in place.
    if (camImageFx && profile) camImageFx->set_profile(profile);
}

}  // namespace BellJar
