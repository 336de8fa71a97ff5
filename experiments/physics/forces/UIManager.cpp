/*
 * Drives the camera views, the pause and the reset for whichever activity is open. SceneHandler
 * writes _activeScene when a tab opens; SetOf turns it into a set of view markers, and OnClick and
 * Reset branch on it. Camera glides go through MoveCameraTo. atFront_ remembers that the front
 * view was the last one asked for, and the magnetic activity reads it to decide whether the camera
 * may move by itself.
 */
#include "experiments/physics/forces/UIManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/forces/Balloons.h"
#include "experiments/physics/forces/CameraController.h"
#include "experiments/physics/forces/ImpactOfForce.h"
#include "experiments/physics/forces/InstructionsController.h"
#include "experiments/physics/forces/Magnets.h"
#include "experiments/physics/forces/PushPullDrawerHandler.h"
#include "experiments/physics/forces/SceneHandler.h"

namespace forces {

namespace {
// Null means there are no view markers: for the test, for a number without a case, or where the
// field is unset, so callers check the result. The magnetic set depends on the activity shown,
// hence the detour through MagneticSet.
CameraController* SetOf(SceneHandler* s, int active) {
    if (!s) return nullptr;
    switch (active) {
        case kPushAndPull:
            return s->target_1_Push_And_Pull.get();
        case kImpact:
            return s->target_3_ImactOfAForce.get();
        case kMagnetic:
            return UIManager::instance ? UIManager::instance->MagneticSet() : s->target_4_Magnetic.get();
        case kElectrostatic:
            return s->target_5_Electrostatic.get();
        case kGravitation:
            return s->target_6_Gravitation.get();
        default:
            return nullptr;
    }
}
}  // namespace

// PlayPause sets this global scale to 0; writing 1 here lets the bench start running whatever
// value was left in it.
void UIManager::Awake() {
    Thin::Awake();
    engine::Time::timeScale = 1;
}

// A null marker returns before anything is stopped, so a running flight continues. Otherwise the
// flight has to end, because SetCamera writes the pose every frame and would fight the glide. The
// marker's local pose is read, so moving its parent does not change the view.
void UIManager::MoveCameraTo(engine::Transform* marker) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !marker) return;
    if (sceneHandler) sceneHandler->StopAllCoroutines();  // a tab's flight gives way to the view
    engine::DOMove(cam->transform(), marker->localPosition, camMoveSpeed);
    engine::DORotate(cam->transform(), marker->localEulerAngles(), camMoveSpeed);
}

// A missing handler or a missing _obj_PowerOfMagnet counts as the power activity. The nearer set
// is then used if there is one, else the tab's own, which may be null.
CameraController* UIManager::MagneticSet() const {
    SceneHandler* s = sceneHandler.get();
    if (!s) return nullptr;
    Magnet_1Handler* m = Magnet_1Handler::instance.get();
    const bool power = !m || !m->_obj_PowerOfMagnet || m->_obj_PowerOfMagnet->activeSelf();
    return power && s->target_4_MagneticPower ? s->target_4_MagneticPower.get() : s->target_4_Magnetic.get();
}

// The orbit's pivot follows the activity in any view, but the camera moves only from a front view,
// so a student looking from the side keeps that view.
void UIManager::FollowMagneticActivity() {
    CameraController* set = _activeScene == kMagnetic ? MagneticSet() : nullptr;
    if (!set) return;
    if (sceneHandler && sceneHandler->mouseMovement) sceneHandler->mouseMovement->target = set->_target;
    if (!atFront_) return;
    MoveCameraTo(set->_front.get());
    ShowCaption("Front View");
}

// atFront_ stays true after the close-up, so a later change of activity still takes the camera to
// the new front.
void UIManager::CloseInOnPins() {
    CameraController* set = _activeScene == kMagnetic ? MagneticSet() : nullptr;
    if (!set || !set->_closeup || !atFront_) return;
    MoveCameraTo(set->_closeup.get());
    ShowCaption("Close-up");
}

void UIManager::ShowCaption(const char* caption) {
    if (_CameraViewText) _CameraViewText->text = caption;
}

void UIManager::OnClick(engine::Button* button) {
    if (!button) return;
    CameraController* set = SetOf(sceneHandler.get(), _activeScene);
    if (_activeScene == kTest || !set) return;  // the quiz board has one view
    atFront_ = SameButton(button, _Front.get());
    if (SameButton(button, _Front.get())) {
        // Push and pull has its own front routine because a guidance card is gated there.
        if (_activeScene == kPushAndPull) return FrontCameraView();
        // The set may have changed between the power activity's and the tab's own, so the pivot is
        // brought into line with the view.
        if (_activeScene == kMagnetic && mouseMovement) mouseMovement->target = set->_target;
        MoveCameraTo(set->_front.get());
        ShowCaption("Front View");
    } else if (SameButton(button, _Left.get())) {
        MoveCameraTo(set->_left.get());
        ShowCaption("Left View");
        if (_activeScene == kPushAndPull) InstructionsController::Gate(4, "_5", {TourControl::FrontView}, 5);
    } else if (SameButton(button, _Right.get())) {
        MoveCameraTo(set->_right.get());
        ShowCaption("Right View");
    } else if (SameButton(button, _Top.get())) {
        if (_activeScene == kGravitation) return;  // the cylinders are not looked at from above
        MoveCameraTo(set->_top.get());
        ShowCaption("Top View");
    }
}

void UIManager::FrontCameraView() {
    atFront_ = true;
    if (sceneHandler && sceneHandler->target_1_Push_And_Pull)
        MoveCameraTo(sceneHandler->target_1_Push_And_Pull->_front.get());
    ShowCaption("Front View");
    // Reset reads isInstruction too: once it is false, resetting push and pull shows its message
    // again.
    if (InstructionsController::Gate(5, "_6", {}, 6)) AppConfig::isInstruction = false;  // the zoom card's wheel
}

// The buttons are told apart by literal object names, not by the BtnPlus and BtnMinus fields, so
// renaming the objects in the scene would stop the zoom.
void UIManager::OnCameraInOut(engine::Button* button) {
    if (!button || !mouseMovement) return;
    const std::string& name = button->gameObject()->name;
    if (name == "BtnPlus") mouseMovement->OnCameraForward();
    if (name == "BtnMinus") mouseMovement->OnCameraBack();
}

void UIManager::OnSliderChangeValues() {
    if (mouseMovement) mouseMovement->OnSliderChangeValues();
}

void UIManager::Run() {
    AppConfig::isPauseApp = false;
    engine::Time::timeScale = 1;
    if (engine::Image* img = _PlayPause ? _PlayPause->GetComponent<engine::Image>() : nullptr) {
        if (_Pause_Button) img->sprite = _Pause_Button;
    }
    if (engine::Text* t = _PlayPause ? _PlayPause->GetComponentInChildren<engine::Text>(true) : nullptr)
        t->text = "Pause";
}

// The caption names what the next press does: "Play" while paused, "Pause" while running.
void UIManager::PlayPause() {
    if (AppConfig::isPauseApp) return Run();
    if (engine::Image* img = _PlayPause ? _PlayPause->GetComponent<engine::Image>() : nullptr) {
        if (_Play_Button) img->sprite = _Play_Button;
    }
    if (engine::Text* t = _PlayPause ? _PlayPause->GetComponentInChildren<engine::Text>(true) : nullptr)
        t->text = "Play";
    AppConfig::isPauseApp = true;
    engine::Time::timeScale = 0;
}

// Cases that break reach the shared ending, which brings pivot, camera and caption back to the
// front; cases that return skip it. Run comes first, so even those resume a paused bench.
void UIManager::Reset() {
    AppConfig::isMouseDrag = false;
    Run();
    SceneHandler* s = sceneHandler.get();
    switch (_activeScene) {
        case kPushAndPull: {
            PushPullDrawerHandler* d = pushPullDrawerHandler.get();
            if (!d || !d->_ableTo) return;  // the drawer still glides
            if (!AppConfig::isInstruction) kit::Show(d->_gameObjectShowMessage_1, true);
            if (s) s->SetSelectedButton(s->_obj_PushAndPull.get(), SceneHandler::kOpen);
            // The force goes to 0 before CalculateAcceleration is called below, so the calculation
            // follows the reset of the slider and the drawer button.
            if (d->_slider_Force) d->_slider_Force->set_value(0);
            d->OnButtonClick_1(d->BtnOpenTheDrawer.get());
            kit::Show(d->ToggleFormula, false);
            d->CalculateAcceleration();
            if (s) {
                kit::Show(s->_obj_CenterTable, false);
                kit::Show(s->_obj_1_Push_And_Pull, true);
                kit::Show(s->_obj_PanelForPushAndPull, true);
            }
            break;
        }
        case kMagnetic:
            if (s) {
                s->SetSelectedButton(s->_obj_Magnetic.get(), SceneHandler::kOpen);
                kit::Show(s->_obj_4_Magnetic, true);
                kit::Show(s->_obj_PanelFor_4_Magnetic, true);
            }
            if (electroMagnet) electroMagnet->ResetBench();
            if (magnetWithIronField) magnetWithIronField->ResetBench();
            break;
        case kElectrostatic:
            if (woolenClothHandler) woolenClothHandler->ResetBench();
            break;
        case kImpact:
            if (impactOfForceHandler) impactOfForceHandler->ResetBench();
            break;
        case kTest:
            // The board thrown away, last child first: a fresh one comes on the next frame.
            if (s && s->_obj_6_Quiz_objects_Empty) {
                engine::Transform* holder = s->_obj_6_Quiz_objects_Empty->transform();
                // Counting down keeps the remaining indices valid even if a child leaves the
                // holder at once. Counting up, removing child 0 of three would shift the old child
                // 1 to index 0, and index 1 would skip it.
                for (int i = holder->childCount() - 1; i >= 0; --i) engine::Destroy(holder->GetChild(i)->gameObject());
            }
            return;
        default:
            return;  // gravitation: only the drag flag and the pause
    }
    if (CameraController* set = SetOf(s, _activeScene)) {
        if (s && s->mouseMovement) s->mouseMovement->target = set->_target;
        MoveCameraTo(set->_front.get());
    }
    atFront_ = true;
    ShowCaption("Front View");
    AppConfig::isMouseDragForGravitation = false;
}

// The method is named by a string, so renaming ResetContextual means changing this text as well.
void UIManager::ResetContextualForSpecificTabs() { Invoke("ResetContextual", 1); }

// Maps the guidance counter to the step its activity starts again from. The tests rely on their
// order, each taking what the ones before left: 0 to 2 weights, 3 and 4 horseshoe, 5 bar magnet, 6
// and 7 yellow balloon, 8 cylinders. A counter of 6 fails the first three tests and jumps to
// kYellowBalloonStep. Negative counters and those above 8 change nothing.
void UIManager::ResetContextual() {
    const int n = kit::GuidanceCounter();
    if (n < 0) return;
    if (n <= 2) kit::JumpToStep(kWeightStep);
    else if (n <= 4) kit::JumpToStep(kHorseshoeStep);
    else if (n == 5) kit::JumpToStep(kBarMagnetStep);
    else if (n <= 7) kit::JumpToStep(kYellowBalloonStep);
    else if (n == 8) kit::JumpToStep(kCylindersStep);
}

void UIManager::SetSelectedButton(engine::Button* button, engine::Color color) {
    if (engine::Image* img = button ? button->image() : nullptr) img->color = color;
}

void UIManager::CloseMe() { engine::Application::Quit(); }

}  // namespace forces
