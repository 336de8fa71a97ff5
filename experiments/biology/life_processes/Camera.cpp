/*
 * Fits the shared camera family to this bench and guides the camera part of the instruction mode.
 * MicroScopicView flies to the eyepiece and AfterMichroscopicView opens the slide view, while
 * isMicroscopicView holds the orbit camera still. In instruction mode, view changes unlock the
 * buttons in turn, and the orbit watcher hands its finished step to MouseMovement.
 */
#include "experiments/biology/life_processes/Camera.h"

#include "engine/anim/Animator.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "experiments/biology/life_processes/Amoeba.h"
#include "experiments/biology/life_processes/Frame.h"
#include "experiments/biology/life_processes/LabFrame.h"
#include "experiments/biology/life_processes/Nephron.h"

namespace LifeProcesses {

// MouseMovement applies this profile in its constructor. The radius settings work together with
// MouseMovement::RadiusSource, which supplies the camera switch's main camera.
kit::CameraProfile CameraProfile() {
    kit::CameraProfile p;
    p.radiusFromFirstFrameZ = true;  // |z| of the camera switch's main camera
    p.radiusAtPress = true;
    p.radiusEveryTouchFrame = true;
    p.pinchWithinBounds = true;
    p.orbitGated = false;
    p.wheelNeedsFlag = false;
    p.continuousSetsSlider = true;
    p.zoomButtonGuards = std::pair<float, float>{20, 120};
    p.tourHooks = false;
    p.skipWhilePointerFlag = true;
    return p;
}

// --- views -----------------------------------------------------------------------------------

engine::GameObject* CameraSwitch::PoseFor(kit::CameraView view) const {
    if (view == kit::CameraView::Front) {
        // While the nephron is shown the front view frames it.
        auto* sub = SelectSubTabManeger::instance.get();
        // Every part of this chain must hold, including the nephron being active in the scene;
        // otherwise the kit's usual front pose is used.
        auto* nephron = NephronController::instance.get();
        if (sub && sub->isNephron && nephron && nephron->nephronObject &&
            nephron->nephronObject->activeInHierarchy() && nephron->nepAnimPos)
            return nephron->nepAnimPos.get();
    }
    return kit::CameraViews::PoseFor(view);
}

void CameraSwitch::AfterViewMove(kit::CameraView view) {
    if (!InInstructionMode()) return;
    if (view == kit::CameraView::Front) {
        // Read before the lock below: the orbit camera is enabled only if the front button was
        // still free, as the left view leaves it. After the lock this test would always fail.
        if (IsInteractable(frontButton))
            if (auto* m = MouseMovement::instance.get()) m->set_enabled(true);
        Interactable(frontButton, false);
        if (auto* ui = UIManegerLifeProcess::instance.get(); ui && !ui->instructionGameObject.empty())
            kit::Show(ui->instructionGameObject[0], true);
    } else if (view == kit::CameraView::Left) {
        // The left view hands over to the front one: its own button is locked and the front button
        // freed.
        Interactable(leftButton, false);
        Interactable(frontButton, true);
    }
}

void CameraSwitch::MicroScopicView() {
    // Set before the flight, so the orbit camera is already suspended while the camera moves.
    isMicroscopicView = true;
    // The callback runs after the flight, so it holds a Ref and checks it instead of relying on a
    // bare this.
    engine::Ref<CameraSwitch> self(this);
    MoveCameraTo(camMichroscopicPos.get(), 1, camMoveSpeed, [self] {
        if (auto* s = self.get()) s->AfterMichroscopicView();
    });
}

void CameraSwitch::AfterMichroscopicView() {
    // AmoebaReset calls this directly, without the flight, so the flag is set here as well.
    isMicroscopicView = true;
    auto* het = HetetrophicController::instance.get();
    if (het) het->AmoebaSlideShow();
    // Stops every running tween, not just the camera's, so that none overwrites the pose set next.
    engine::DOTween::KillAll();
    if (mainCam && slideViewPos) {
        mainCam->transform()->SetPosition(slideViewPos->transform()->position());
        mainCam->transform()->SetRotation(slideViewPos->transform()->rotation());
    }
    if (het) kit::Show(het->exitRessetAndPlayPanel, true);
    auto* amoeba = AmoebaController::instance.get();
    if (amoeba) SetBool(amoeba->amoebaAnim, "IsAmoebaMove", true);
    if (auto* sub = SelectSubTabManeger::instance.get()) kit::Show(sub->cameraButton, false);
    if (auto* tabs = SelectTabMananger::instance.get()) kit::Show(tabs->tabAll, false);
    SetSolidBackground(true);
    if (auto* ui = UIManegerLifeProcess::instance.get()) kit::Show(ui->resetButton, false);
    // Locks both buttons in instruction mode. AmoebaReset frees the exit button only after this
    // method returns, so a reset leaves the exit usable.
    if (InInstructionMode() && amoeba) {
        Interactable(amoeba->exitAmoebaB, false);
        Interactable(amoeba->resetAmoebaB, false);
    }
    // The slide view's arrival moves the instruction cards on, after the lock above: the control the
    // next card frees is not locked again by an arrival that comes after the card.
    NextCard();
}

void CameraSwitch::LeaveSlideView() {
    // The slide view stands far from the bench: a way back from there would fly the camera through
    // the room's wall, a glimpse of empty sky before the bench.
    if (mainCam && camMichroscopicPos) {
        // AmoebaExit calls this before it resets the scene, so any move back starts from the
        // eyepiece.
        mainCam->transform()->SetPosition(camMichroscopicPos->transform()->position());
        mainCam->transform()->SetRotation(camMichroscopicPos->transform()->rotation());
    }
}

// --- orbit camera ----------------------------------------------------------------------------

// The camera holds still in the slide view.
bool MouseMovement::FrameSuspended() const {
    auto* s = CameraSwitch::instance.get();
    return s && s->isMicroscopicView;
}

// Without a camera switch or its main camera, the kit's own source is used.
engine::Transform* MouseMovement::RadiusSource() const {
    auto* s = CameraSwitch::instance.get();
    return s && s->mainCam ? s->mainCam->transform() : kit::OrbitZoomCamera::RadiusSource();
}

void MouseMovement::CameraZoomInstructionC() {
    // Ends the zoom step at a fixed field of view, however far the learner had zoomed, and hides
    // the first card.
    SetFieldOfView(50);
    if (auto* ui = UIManegerLifeProcess::instance.get(); ui && !ui->instructionGameObject.empty())
        kit::Show(ui->instructionGameObject[0], false);
}

void MouseMovement::CameraOrbitInstructionC() {
    SetFieldOfView(60);
    LifeProcesses::FrontView();
    auto* ui = UIManegerLifeProcess::instance.get();
    if (ui && ui->instructionGameObject.size() > 1) kit::Show(ui->instructionGameObject[1], false);
    // Orbiting stops once its step is done, and the first tab is freed as the way onward.
    set_enabled(false);
    if (auto* tabs = SelectTabMananger::instance.get())
        if (auto* b = tabs->TabAt(0)) b->interactable = true;
}

// --- watchers --------------------------------------------------------------------------------

static engine::GameObject* InstructionObject(int i) {
    // Null for a missing manager or an index outside the list, so both watchers can ask for a card
    // by number without checking the list first.
    auto* ui = UIManegerLifeProcess::instance.get();
    return ui && i >= 0 && i < int(ui->instructionGameObject.size()) ? ui->instructionGameObject[i].get()
                                                                     : nullptr;
}

engine::GameObject* CameraZoomDetect::HintObject(int i) const { return InstructionObject(i); }
engine::GameObject* CameraOrbitDetect::HintObject(int i) const { return InstructionObject(i); }

void CameraOrbitDetect::OrbitDone() {
    if (auto* m = MouseMovement::instance.get()) m->CameraOrbitInstructionC();
}

void CameraOrbitDetect::DisableCamera() {
    if (auto* m = MouseMovement::instance.get()) m->set_enabled(false);
}

}  // namespace LifeProcesses
