#include "experiments/biology/life_processes/Camera.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/biology/life_processes/Amoeba.h"
#include "experiments/biology/life_processes/Frame.h"
#include "experiments/biology/life_processes/LabFrame.h"
#include "experiments/biology/life_processes/Nephron.h"
#include "framework/instructions/InstructionsManager.h"

namespace LifeProcesses {

namespace {
void MoveTo(engine::GameObject* cam, engine::GameObject* pose, float seconds) {
    if (!cam || !pose) return;
    engine::DOLocalMove(cam->transform(), pose->transform()->localPosition, seconds);
    engine::DOLocalRotate(cam->transform(), pose->transform()->localEulerAngles(), seconds);
}
}  // namespace

void CameraSwitch::ApplyRig(kit::CameraView view) {
    using kit::CameraView;
    engine::GameObject* pose = view == CameraView::Right  ? camRightPos.get()
                               : view == CameraView::Top  ? camTopPos.get()
                               : view == CameraView::Left ? camLeftPos.get()
                                                          : camFrontPos.get();
    if (view == CameraView::Front) {
        // While the nephron is shown the front view frames it.
        auto* sub = SelectSubTabManeger::instance.get();
        auto* nephron = NephronController::instance.get();
        if (sub && sub->isNephron && nephron && nephron->nephronObject &&
            nephron->nephronObject->activeInHierarchy() && nephron->nepAnimPos)
            pose = nephron->nepAnimPos.get();
    }
    MoveTo(mainCam.get(), pose, camMoveSpeed);
    if (!InInstructionMode()) return;
    if (view == CameraView::Front) {
        if (IsInteractable(frontButton)) {
            if (auto* m = MouseMovement::instance.get()) m->set_enabled(true);
        }
        Interactable(frontButton, false);
        if (auto* ui = UIManegerLifeProcess::instance.get(); ui && !ui->instructionGameObject.empty())
            Show(ui->instructionGameObject[0], true);
    } else if (view == CameraView::Left) {
        Interactable(leftButton, false);
        Interactable(frontButton, true);
    }
}

void CameraSwitch::MicroScopicView() {
    isMicroscopicView = true;
    if (!mainCam || !camMichroscopicPos) return;
    engine::Transform* pose = camMichroscopicPos->transform();
    engine::DOLocalMove(mainCam->transform(), pose->localPosition, 1)
        .OnComplete(this, "AfterMichroscopicView");
    engine::DOLocalRotate(mainCam->transform(), pose->localEulerAngles(), camMoveSpeed);
}

void CameraSwitch::AfterMichroscopicView() {
    isMicroscopicView = true;
    auto* het = HetetrophicController::instance.get();
    if (het) het->AmoebaSlideShow();
    engine::DOTween::KillAll();
    if (mainCam && slideViewPos) {
        mainCam->transform()->SetPosition(slideViewPos->transform()->position());
        mainCam->transform()->SetRotation(slideViewPos->transform()->rotation());
    }
    if (het) Show(het->exitRessetAndPlayPanel, true);
    auto* amoeba = AmoebaController::instance.get();
    if (amoeba) SetBool(amoeba->amoebaAnim, "IsAmoebaMove", true);
    if (auto* sub = SelectSubTabManeger::instance.get()) Show(sub->cameraButton, false);
    if (auto* tabs = SelectTabMananger::instance.get()) Show(tabs->tabAll, false);
    SetSolidBackground(true);
    if (auto* ui = UIManegerLifeProcess::instance.get()) Show(ui->resetButton, false);
    if (InInstructionMode() && amoeba) {
        Interactable(amoeba->exitAmoebaB, false);
        Interactable(amoeba->resetAmoebaB, false);
        Interactable(amoeba->backAmoeba, false);
    }
}

void MouseMovement::LateUpdate() {
    // The camera holds still in the slide view and after a press on the overlay.
    if (auto* s = CameraSwitch::instance.get(); s && s->isMicroscopicView) return;
    if (MouseCursor::obstacle) return;
    kit::OrbitCamera::LateUpdate();
}

void MouseMovement::CameraZoomInstructionC() {
    SetFieldOfView(50);
    if (auto* ui = UIManegerLifeProcess::instance.get(); ui && !ui->instructionGameObject.empty())
        Show(ui->instructionGameObject[0], false);
}

void MouseMovement::CameraOrbitInstructionC() {
    SetFieldOfView(60);
    LifeProcesses::FrontView();
    auto* ui = UIManegerLifeProcess::instance.get();
    if (ui && ui->instructionGameObject.size() > 1) Show(ui->instructionGameObject[1], false);
    set_enabled(false);
    if (auto* tabs = SelectTabMananger::instance.get(); tabs && !tabs->tabButtons.empty())
        Interactable(tabs->tabButtons[0], true);
}

void CameraZoomDetect::FixedUpdate() {
    if (engine::Input::mouseScrollDelta.y <= 0) return;
    engine::Camera* cam = MainCamera();
    if (!cam || cam->fieldOfView >= 59) return;
    if (instManager) instManager->ShowNextInstruction();
    auto* ui = UIManegerLifeProcess::instance.get();
    if (ui && !ui->instructionGameObject.empty()) Show(ui->instructionGameObject[0], false);
    if (ui && ui->instructionGameObject.size() > 1) Show(ui->instructionGameObject[1], true);
}

void CameraOrbitDetect::FixedUpdate() {
    if (!engine::Input::GetMouseButtonUp(0)) return;
    if (auto* m = MouseMovement::instance.get()) m->CameraOrbitInstructionC();
    if (instManager) instManager->ShowNextInstruction();
    auto* ui = UIManegerLifeProcess::instance.get();
    if (ui && ui->instructionGameObject.size() > 1) Show(ui->instructionGameObject[1], false);
    if (auto* m = MouseMovement::instance.get()) m->set_enabled(false);
}

}  // namespace LifeProcesses
