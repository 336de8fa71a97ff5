/*
 * Runs the inset picture beside the main view: which camera draws it, where that camera stands and
 * how the main camera's yaw pans the needle view. The view and the object position set heights,
 * speeds and the steering flag; while the flag is on, CameraInsetManager::Update turns a pivot,
 * copies its pose to the inset camera and passes the yaw offset on. RefreshDrawing decides what
 * the real stage's inset draws from the stored wish, the chosen view and the panel, so code that
 * changes one of these calls it afterwards. The classes reach one another through their instance
 * pointers and skip a step when one is absent.
 */
#include "experiments/physics/focal_length_of_mirrors/InsetCameras.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/optics/InsetCamera.h"
#include "experiments/physics/focal_length_of_mirrors/LabFrame.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorExperiment.h"
#include "experiments/physics/focal_length_of_mirrors/RealFocalLength.h"

namespace FocalLengthOfMirrors {

using kit::Show;

namespace {
// Changes the world height only and keeps x and z. A null object is skipped, so callers can pass
// references that are not set.
void SetHeight(engine::GameObject* go, float y) {
    if (!go) return;
    engine::Vector3 p = go->transform()->position();
    p.y = y;
    go->transform()->SetPosition(p);
}
// Gives None without a controller, which matches neither side, so the height and speed setters
// then leave the main camera and the needle view alone.
CameraRotationView View() {
    auto* cam = CameraController::instance.get();
    return cam ? cam->camRotationView : CameraRotationView::None;
}
engine::GameObject* MainCam() {
    auto* cam = CameraController::instance.get();
    return cam ? cam->mainCam.get() : nullptr;
}
bool InRealStage(MirrorExpController* exp) {
    return exp && exp->experimentState == ExperimentState::FindingRealFocalLengths;
}
void AllowVerticalPan(bool on) {
    if (auto* cam = CameraController::instance.get()) cam->allowedVerticalPan = on;
}
}  // namespace

// rightCamTransform takes the height in every view. The main camera and the controller's
// camRightPos follow only in the right view, so a front or top view does not jump.
void SetCameraLimits::SetCameraPosition_ForCocave(float y) {
    SetHeight(rightCamTransform.get(), y);
    if (View() != CameraRotationView::Right) return;
    SetHeight(MainCam(), y);
    if (auto* cam = CameraController::instance.get()) SetHeight(cam->camRightPos.get(), y);
}

// Both sides' poses are written whatever the view, so the side not shown has its height ready. The
// main camera takes the height of the side it looks from and stays put in the other views.
void SetCameraLimits::SetCameraPosition_ForConvex(float yLeft, float yRight) {
    auto* cam = CameraController::instance.get();
    SetHeight(leftCamTransform.get(), yLeft);
    SetHeight(rightCamTransform.get(), yRight);
    if (cam) {
        SetHeight(cam->camLeftPos.get(), yLeft);
        SetHeight(cam->camRightPos.get(), yRight);
    }
    if (View() == CameraRotationView::Left) SetHeight(MainCam(), yLeft);
    if (View() == CameraRotationView::Right) SetHeight(MainCam(), yRight);
}

void SetCameraLimits::SetParallexSpeed_ForConcave(float speed) {
    if (auto* view = NewWay_ParallexSystem::instance.get()) view->SetParallexSpeed(speed);
}

// Both speeds are kept even when neither side is in view; SetCameraLeftRightInsetCameraAndView
// applies the matching one when the camera goes to that side.
void SetCameraLimits::SetAndStoreParallexSpeed_ForConvex(float left, float right) {
    leftSpeed = left;
    rightSpeed = right;
    auto* view = NewWay_ParallexSystem::instance.get();
    if (!view) return;
    if (View() == CameraRotationView::Left) view->SetParallexSpeed(left);
    if (View() == CameraRotationView::Right) view->SetParallexSpeed(right);
}

// Works from the view the controller already holds, so CameraController::SetCameraRotationView has
// to run first for a new view to count.
void SetCameraLimits::SetCameraLeftRightInsetCameraAndView() {
    const CameraRotationView v = View();
    if (UIManager::IsConcaveMirrorExpActive()) {
        // The concave experiment keeps the main inset camera and one caption in every view, so
        // only the vertical pan depends on the view. In the right view it is switched off in the
        // real stage and left as it was in other stages.
        ToggleInsetMainOrOppositeViewCam(true);
        SetInsetViewTextsValue("Right View");
        if (v != CameraRotationView::Right)
            AllowVerticalPan(true);
        else if (InRealStage(ConcaveMirExpController::instance.get()))
            AllowVerticalPan(false);
        return;
    }
    if (!UIManager::IsConvexMirrorExpActive()) return;
    const bool real = InRealStage(ConvexMirExpController::instance.get());
    auto* view = NewWay_ParallexSystem::instance.get();
    if (v == CameraRotationView::Right || v == CameraRotationView::Left) {
        const bool right = v == CameraRotationView::Right;
        // For the convex mirror the main inset camera serves the left view and the opposite one
        // the right view.
        ToggleInsetMainOrOppositeViewCam(!right);
        SetInsetViewTextsValue(right ? "Right View" : "Left View");
        if (real) AllowVerticalPan(false);
        if (view) view->SetParallexSpeed(right ? rightSpeed : leftSpeed);
        return;
    }
    // The remaining views keep the inset camera, caption and speed of the side last shown.
    AllowVerticalPan(true);
}

void SetCameraLimits::ToggleInsetMainOrOppositeViewCam(bool main) {
    // Stored before the refresh because RefreshDrawing reads it. Without a manager the two cameras
    // are switched directly.
    mainViewChosen = main;
    if (auto* inset = CameraInsetManager::instance.get())
        inset->RefreshDrawing();
    else {
        Show(insetCam_MainView, main);
        Show(insetCam_OppositeView, !main);
    }
}

void SetCameraLimits::SetInsetViewTextsValue(const std::string& text) {
    for (auto& t : insetViewTexts)
        if (t) kit::SetText(t.get(), text);
}

void SetCameraLimits::SetMainCamYposAndLeftRightView(float y) { SetHeight(MainCam(), y); }

// Changes which object serves as the top pose and does not move the main camera. If the pose is
// not set, the earlier one stays; the two setters below work the same way.
void SetCameraLimits::SetTopViewTransform_Normal() {
    if (auto* cam = CameraController::instance.get(); cam && topView_Normal) cam->camTopPos = topView_Normal;
}
void SetCameraLimits::SetTopViewTransform_Concave() {
    if (auto* cam = CameraController::instance.get(); cam && topView_Concave)
        cam->camTopPos = topView_Concave;
}
void SetCameraLimits::SetTopViewTransfrom_Convex() {
    if (auto* cam = CameraController::instance.get(); cam && topView_Convex) cam->camTopPos = topView_Convex;
}

void CameraInsetManager::SetCameraRightTransform(engine::GameObject* pose) {
    if (auto* cam = CameraController::instance.get(); cam && pose) cam->camRightPos = pose;
}

// Only some pairs of experiment and object have poses. A convex microscope, for example, leaves
// both pointers null, and the earlier right and front poses then stay in force. Front poses exist
// for the concave mirror only and come from the first entry of the object's list; an empty list
// counts as no pose.
void CameraInsetManager::TakeObjectPoses(MirrorExperimentType experiment, RealLifeObjectType object) {
    const bool concave = experiment == MirrorExperimentType::ConcaveMirror;
    auto first = [](const std::vector<engine::Ref<engine::GameObject>>& list) -> engine::GameObject* {
        return list.empty() ? nullptr : list.front().get();
    };
    engine::GameObject *right = nullptr, *front = nullptr;
    switch (object) {
        case RealLifeObjectType::Spoon:
            right = concave ? spoon_MainCam_Concave_Transform.get() : spoon_MainCam_Convex_Transform.get();
            if (concave) front = first(spoon_Concave_Six_PosRot_Transforms);
            break;
        case RealLifeObjectType::Microscope:
            if (concave) {
                right = microscope_MainCam_Concave_Transform.get();
                front = first(microscope_Concave_Six_PosRot_Transforms);
            }
            break;
        case RealLifeObjectType::MakeupMirror:
            if (concave) {
                right = makeupMirror_MainCam_Concave_Transform.get();
                front = first(mackupMirror_Concave_Six_PosRot_Transforms);
            }
            break;
        case RealLifeObjectType::ParkingLight:
            if (!concave) right = parkingMirror_MainCam_Convex_Transform.get();
            break;
        case RealLifeObjectType::BulletBike:
            if (!concave) right = bikeMirror_MainCam_Convex_Transform.get();
            break;
    }
    SetCameraRightTransform(right);
    if (front) frontCamPos_Concave = front;
}

// Outside the concave real stage this returns without touching the flag, so steering already on is
// not ended here; SetInsetCam_NOT_ToBeControlled does that.
void CameraInsetManager::SetInsetCamToBeControlled_ForConcave() {
    if (!InRealStage(ConcaveMirExpController::instance.get()) || !UIManager::IsConcaveMirrorExpActive())
        return;
    isControlInsetCameraRot = true;
    AllowVerticalPan(false);
}

void CameraInsetManager::SetInsetCamToBeControlled_ForConvex() {
    if (!InRealStage(ConvexMirExpController::instance.get()) || !UIManager::IsConvexMirrorExpActive()) return;
    isControlInsetCameraRot = true;
    AllowVerticalPan(false);
}

void CameraInsetManager::SetInsetCam_NOT_ToBeControlled() {
    // The concave inset returns to its front pose, while the convex one stays where Update last
    // put it. The flag is cleared in the same call, or the next Update would overwrite the pose.
    if (UIManager::IsConcaveMirrorExpActive() && insetCamera && frontCamPos_Concave) {
        insetCamera->transform()->SetPosition(frontCamPos_Concave->transform()->position());
        insetCamera->transform()->SetRotation(frontCamPos_Concave->transform()->rotation());
    }
    isControlInsetCameraRot = false;
    AllowVerticalPan(true);
}

void CameraInsetManager::SetInsetCamFieldOfView(float f) {
    if (auto* cam = insetCamera ? insetCamera->GetComponent<engine::Camera>() : nullptr) cam->fieldOfView = f;
}

void CameraInsetManager::ShowInsetCamera(bool on) {
    wanted_ = on;
    RefreshDrawing();
}

void CameraInsetManager::RefreshDrawing() {
    engine::GameObject* panel = nullptr;
    // An InsetViewController settles the panel even if its reference is empty; the UIManager's
    // container is used only when there is no such controller.
    if (auto* view = InsetViewController::instance.get())
        panel = view->realFocal_Inset.get();
    else if (auto* ui = UIManager::instance.get())
        panel = ui->insetViewCont.get();
    // The opposite view's camera, where the scene has one and the view chose it, draws instead.
    auto* limits = SetCameraLimits::instance.get();
    engine::GameObject* opposite = limits ? limits->insetCam_OppositeView.get() : nullptr;
    // If both references name one object, the second call below would switch off what the first
    // had switched on, so it counts as having no opposite camera.
    if (opposite == insetCamera.get()) opposite = nullptr;
    // limits is read only when opposite is set, which means limits is not null.
    const bool main = !opposite || limits->mainViewChosen;
    drawing_ = kit::ShowInsetCamera(insetCamera.get(), panel, wanted_ && main);
    // The call stands left of the || so that it runs even when drawing_ is already true; the other
    // way round, the opposite camera could miss being switched off.
    if (opposite) drawing_ = kit::ShowInsetCamera(opposite, panel, wanted_ && !main) || drawing_;
    Show(insetFallback, !drawing_);
}

// An index outside 1 to 4, or no active experiment, changes nothing. The concave mirror steers the
// inset for index 2 alone and hides it for the others. The convex mirror steers for 1 (yaw against
// 90, field 5) and 2 (against 270, field 2); for 3 and 4 it ends steering and widens the field to
// 8, but leaves the wish to show the inset as it was.
void CameraInsetManager::LTFR_Set_InsetCam(int index) {
    const bool concave = UIManager::IsConcaveMirrorExpActive();
    if (!concave && !UIManager::IsConvexMirrorExpActive()) return;
    if (index < 1 || index > 4) return;
    if (concave) {
        if (index == 2) {
            ShowInsetCamera(true);
            SetInsetCamToBeControlled_ForConcave();
            rotToCompareWith = 270;
            SetInsetCamFieldOfView(2);
        } else {
            ShowInsetCamera(false);
            SetInsetCam_NOT_ToBeControlled();
        }
        return;
    }
    if (index == 1 || index == 2) {
        ShowInsetCamera(true);
        SetInsetCamToBeControlled_ForConvex();
        rotToCompareWith = index == 1 ? 90.f : 270.f;
        SetInsetCamFieldOfView(index == 1 ? 5.f : 2.f);
    } else {
        SetInsetCam_NOT_ToBeControlled();
        SetInsetCamFieldOfView(8);
    }
}

void CameraInsetManager::Update() {
    if (!isControlInsetCameraRot) return;
    engine::GameObject* pivot = UIManager::IsConcaveMirrorExpActive()  ? insetCamTrans_Concave.get()
                                : UIManager::IsConvexMirrorExpActive() ? insetCamTrans_Convex.get()
                                                                       : nullptr;
    engine::GameObject* main = MainCam();
    if (!pivot || !main) return;
    // The remainder below keeps the offset between -180 and 180. With rotToCompareWith at 270, a
    // yaw of 260 gives 10, and a yaw of -80 gives 350, which wraps to -10.
    yRotation = main->transform()->eulerAngles().y;
    // The yaw off the side's own direction, within half a turn either way.
    float d = std::remainder(rotToCompareWith - yRotation, 360.f);
    engine::Transform* t = pivot->transform();
    // The blend factor follows the time since startup: 0.2 at 2 s, and 1 from 10 s on, when the
    // pivot takes its target in one step. The target is half the offset, so 10 degrees off turns
    // the pivot 5.
    const float k = std::clamp(0.1f * engine::Time::realtimeSinceStartup, 0.f, 1.f);
    t->localRotation =
        engine::Quaternion::Slerp(t->localRotation, engine::Quaternion::Euler({0, d * 0.5f, 0}), k);
    // Copied after the pivot has turned, so the inset camera gets this frame's rotation. World
    // values are used, so the two need not share a parent.
    if (insetCamera) {
        insetCamera->transform()->SetPosition(t->position());
        insetCamera->transform()->SetRotation(t->rotation());
    }
    // The needle view gets the whole offset, not the half given to the pivot.
    if (auto* view = NewWay_ParallexSystem::instance.get()) view->ApplyPanning(d);
}

// The stage is read 0.1 s later, so a state set just after the panel is enabled still counts.
void InsetViewController::OnEnable() { Invoke("CheckForInsetActivation", 0.1f); }

void InsetViewController::OnDisable() {
    for (auto& c : roughFocal_InsetCameras) Show(c, false);
    if (auto* inset = CameraInsetManager::instance.get()) inset->RefreshDrawing();
}

// Another stage, or no active experiment, keeps the panel chosen before. The inset is shown again
// even if the button had hidden it.
void InsetViewController::CheckForInsetActivation() {
    if (MirrorExpController* exp = ActiveExperiment()) {
        if (exp->experimentState == ExperimentState::FindingRoughFocalLengths)
            trueRouhInsetFalseRealInset = true;
        if (exp->experimentState == ExperimentState::FindingRealFocalLengths)
            trueRouhInsetFalseRealInset = false;
    }
    ToggleInsetView(true);
}

// At most one panel shows. Hiding keeps trueRouhInsetFalseRealInset, so the next toggle brings the
// same panel back. Panels are switched before the cameras, because a camera draws only while its
// panel is shown.
void InsetViewController::ToggleInsetView(bool on) {
    const bool rough = on && trueRouhInsetFalseRealInset;
    Show(roughFocal_Inset, rough);
    Show(realFocal_Inset, on && !trueRouhInsetFalseRealInset);
    isShowingInsetView = on;
    for (auto& c : roughFocal_InsetCameras) kit::ShowInsetCamera(c.get(), roughFocal_Inset.get(), rough);
    if (auto* inset = CameraInsetManager::instance.get()) inset->RefreshDrawing();
}

void InsetViewController::Button_ToggleInsetView() { ToggleInsetView(!isShowingInsetView); }

// Swaps the object that camLeftPos refers to without moving the camera.
// SetCameraPosition_ForConvex writes its height into whichever object is referred to at that time,
// so a swap made later does not carry the height over.
void SetCamera_LTFR_Objects::Set_Default_Left() {
    if (auto* cam = CameraController::instance.get(); cam && default_Left) cam->camLeftPos = default_Left;
}

void SetCamera_LTFR_Objects::Set_ConvexM_Left() {
    if (auto* cam = CameraController::instance.get(); cam && convexM_Left) cam->camLeftPos = convexM_Left;
}

}  // namespace FocalLengthOfMirrors
