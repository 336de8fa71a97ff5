/*
 * Opens the tabs of the forces bench and flies the camera. A press runs through onButtonClick:
 * time resumes, ClearBench brings the bench to one neutral state, the matching branch shows its
 * own group, and guidance and camera view follow. A branch must store _activeScene before a view
 * is asked for, because UIManager's OnClick and Reset choose what to do by that number. The camera
 * has two movers, the SetCamera routine here and UIManager's glide, which stops this object's
 * routines before it starts.
 */
#include "experiments/physics/forces/SceneHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/forces/CameraController.h"
#include "experiments/physics/forces/InstructionsController.h"
#include "experiments/physics/forces/PushPullDrawerHandler.h"
#include "experiments/physics/forces/UIManager.h"

namespace forces {

using engine::Vector3;

namespace {
const Vector3 kStartPose{-0.3925795f, 1.635623f, -4.985186f}, kStartAngles{42, -0.346f, 0};
const Vector3 kSidePose{7.125733f, 0.3657046f, -0.6905134f}, kSideAngles{0, -90, 0};

void SetText(engine::Text* t, const char* s) {
    if (t) t->text = s;
}

// The signed turn in degrees, from -180 up to but not including 180. Adding 540 keeps the fmod
// argument from going negative as long as to - from is at least -540. From 350 to 10: -340 + 540 =
// 200, and 200 - 180 = 20, so the camera turns 20 forward, not 340 back.
float ShorterWay(float from, float to) {
    float d = std::fmod(to - from + 540.f, 360.f) - 180.f;
    return d;
}
}  // namespace

// A null on either side gives false, so an unset field matches no button. Different objects that
// share a name count as the same button, so the tab buttons need distinct names.
bool SameButton(const engine::Button* a, const engine::Button* b) {
    return a && b && a->gameObject()->name == b->gameObject()->name;
}

void SceneHandler::Awake() {
    Thin::Awake();
    AppConfig::Clear();
}

// The first tab is shown directly, not through onButtonClick, so no guidance step is reported here
// and ClearBench does not run.
void SceneHandler::Start() {
    AppConfig::isMouseDrag = false;
    AppConfig::isPauseApp = false;
    SetSelectedButton(_obj_PushAndPull.get(), kOpen);
    kit::Show(_obj_CenterTable, false);
    kit::Show(_obj_1_Push_And_Pull, true);
    kit::Show(_obj_PanelForPushAndPull, true);
    if (target_1_Push_And_Pull) PointAt(target_1_Push_And_Pull->_target.get());
    if (uIManager) uIManager->_activeScene = kPushAndPull;
    StartCoroutine(SetCamera(kStartPose, kStartAngles));
}

void SceneHandler::SetSelectedButton(engine::Button* button, engine::Color color) {
    if (engine::Image* img = button ? button->image() : nullptr) img->color = color;
}

void SceneHandler::SetLetters(const char* top, const char* front, const char* right, const char* left) {
    SetText(Top.get(), top);
    SetText(Front.get(), front);
    SetText(Right.get(), right);
    SetText(Left.get(), left);
}

// A null pivot leaves the orbit on its former target.
void SceneHandler::PointAt(engine::Transform* pivot) {
    if (mouseMovement && pivot) mouseMovement->target = engine::Ref<engine::Transform>(pivot);
}

engine::Transform* SceneHandler::Pivot() const {
    return mouseMovement ? mouseMovement->target.get() : nullptr;
}

// The branches of onButtonClick change only what differs from this state: push and pull,
// gravitation and the test hide the table again, and the last two set other letters. A new tab's
// button and objects belong in both lists, or they stay lit and visible when another tab opens.
void SceneHandler::ClearBench() {
    if (pushPullDrawerHandler) pushPullDrawerHandler->PutBackOpen();
    SetLetters("T", "F", "R", "L");
    for (auto* b : {_obj_PushAndPull.get(), _obj_ImactOfAForce.get(), _obj_Magnetic.get(),
                    _obj_Electrostatic.get(), _obj_Gravitation.get(), _obj_Test.get()})
        SetSelectedButton(b, kIdle);
    kit::Show(_obj_CenterTable, true);
    for (auto& g : {_obj_1_Push_And_Pull, _obj_PanelForPushAndPull, _obj_3_ImactOfAForce, _obj_4_Magnetic,
                    _obj_PanelFor_4_Magnetic, _obj_5_Electrostatic, _obj_6_Gravitation,
                    _obj_PanelForGravitation, _obj_6_Test})
        kit::Show(g, false);
}

// Running flights stop first: two SetCamera routines with different goals would both write the
// camera's pose each frame and pull against each other.
void SceneHandler::FlyToSideView() {
    StopAllCoroutines();
    StartCoroutine(SetCamera(kSidePose, kSideAngles));
}

void SceneHandler::onButtonClick(engine::Button* button) {
    if (!button) return;
    AppConfig::isMouseDrag = false;
    if (uIManager) {
        uIManager->Run();
        uIManager->TabOpened();
    }
    // Must precede the branches, since run later it would hide the group and reset the letters
    // that a branch has just set.
    ClearBench();
    const Lab::Step* step = nullptr;
    if (SameButton(button, _obj_PushAndPull.get())) {
        kit::Show(_obj_1_Push_And_Pull, true);
        kit::Show(_obj_PanelForPushAndPull, true);
        kit::Show(_obj_CenterTable, false);
        if (target_1_Push_And_Pull) PointAt(target_1_Push_And_Pull->_target.get());
        AppConfig::isMouseDragForGravitation = false;
        if (uIManager) uIManager->_activeScene = kPushAndPull;
        step = &kWeightStep;
    } else if (SameButton(button, _obj_Magnetic.get())) {
        kit::Show(_obj_4_Magnetic, true);
        kit::Show(_obj_PanelFor_4_Magnetic, true);
        if (target_4_Magnetic) PointAt(target_4_Magnetic->_target.get());
        AppConfig::isMouseDragForGravitation = false;
        if (uIManager) uIManager->_activeScene = kMagnetic;
        step = &kHorseshoeStep;
    } else if (SameButton(button, _obj_Electrostatic.get())) {
        kit::Show(_obj_5_Electrostatic, true);
        if (target_5_Electrostatic) PointAt(target_5_Electrostatic->_target.get());
        AppConfig::isMouseDragForGravitation = false;
        if (uIManager) uIManager->_activeScene = kElectrostatic;
        step = &kYellowBalloonStep;
    } else if (SameButton(button, _obj_Gravitation.get())) {
        kit::Show(_obj_6_Gravitation, true);
        kit::Show(_obj_PanelForGravitation, true);
        kit::Show(_obj_CenterTable, false);
        if (target_6_Gravitation) PointAt(target_6_Gravitation->_front.get());
        FlyToSideView();
        // Only this branch turns the flag on; the other tabs' branches turn it off.
        AppConfig::isMouseDragForGravitation = true;
        if (uIManager) uIManager->_activeScene = kGravitation;
        SetLetters("X", "F", "R", "L");
        step = &kCylindersStep;
    } else if (SameButton(button, _obj_Test.get())) {
        kit::Show(_obj_6_Test, true);
        kit::Show(_obj_CenterTable, false);
        if (target_6_Test) PointAt(target_6_Test->_target.get());
        FlyToSideView();
        AppConfig::isMouseDragForGravitation = false;
        if (uIManager) uIManager->_activeScene = kTest;
        SetLetters("X", "F", "X", "X");
    } else if (SameButton(button, _obj_ImactOfAForce.get())) {
        kit::Show(_obj_3_ImactOfAForce, true);
        if (target_3_ImactOfAForce) PointAt(target_3_ImactOfAForce->_target.get());
        AppConfig::isMouseDragForGravitation = false;
        if (uIManager) uIManager->_activeScene = kImpact;
        step = &kPushBallStep;
    } else {
        return;  // a button of no tab: the bench is only cleared
    }
    SetSelectedButton(button, kOpen);
    if (step) {
        kit::JumpToStep(*step);
        kit::SaveResumeStep(*step, false);
    }
    if (SameButton(button, _obj_PushAndPull.get()))
        InstructionsController::Gate(8, "_9", {TourControl::Weights}, 9);
    // The magnetic card waits on its tab as its button would, with the front view.
    if (SameButton(button, _obj_Magnetic.get()) &&
        InstructionsController::Gate(18, "_51", {TourControl::PowerOfMagnet}, 51) && uIManager)
        uIManager->OnClick(uIManager->_Front.get());
    // So do the electrostatic, gravitation and test cards.
    const bool testCard = SameButton(button, _obj_Test.get()) &&
                          InstructionsController::Gate(156, "_201", {TourControl::Zoom}, 201);
    // The name test stands first in each && so that Gate is called only for the tab just opened.
    const bool tabCard =
        testCard ||
        (SameButton(button, _obj_Electrostatic.get()) &&
         InstructionsController::Gate(62, "_101", {TourControl::RedBalloon}, 101)) ||
        (SameButton(button, _obj_Gravitation.get()) && InstructionsController::Gate(110, "_151", {}, 151));
    // For the test this changes nothing, as OnClick returns at once for kTest and the side flight
    // goes on. For gravitation the front view takes over from the flight begun above.
    if (tabCard && uIManager) uIManager->OnClick(uIManager->_Front.get());
    // The activities on the centre table open at their own front, as the tour's cards open them:
    // from where the last tab had left the camera the pins were specks (and never closed in on) and
    // the woollen cloth stood cut at the window's edge.
    const bool tableTab = SameButton(button, _obj_Magnetic.get()) ||
                          SameButton(button, _obj_Electrostatic.get()) ||
                          SameButton(button, _obj_ImactOfAForce.get());
    // OnClick also sets atFront_ again after TabOpened cleared it; without that the magnetic view
    // would not follow a change of activity.
    if (tableTab && !tabCard && uIManager) uIManager->OnClick(uIManager->_Front.get());
    // The tour's quiz starts on a fresh board, whatever the student left on the last one.
    if (testCard && uIManager) uIManager->Reset();
}

// An eased flight: d is the starting distance over 30, and each frame covers the fraction
// deltaTime / d of what is left, so the camera slows as it nears. From 6 units away d is 0.2; at a
// deltaTime of 0.02 k is 0.1, leaving 5.4, then 4.86. The loop ends within 0.1 of the goal without
// a final snap, and a camera already that near is not turned.
engine::Routine SceneHandler::SetCamera(Vector3 position, Vector3 rotation) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) co_return;
    engine::Transform* t = cam->transform();
    const float d = (t->position() - position).magnitude() / 30.f;
    while ((t->position() - position).magnitude() > 0.1f) {
        // The clamp prevents overshoot on a long frame: with d at 0.2 and a deltaTime of 0.5 the
        // ratio is 2.5, and k becomes 1, which lands on the goal.
        const float k = d > 0 ? std::clamp(engine::Time::deltaTime / d, 0.f, 1.f) : 1.f;
        t->SetPosition(t->position() + (position - t->position()) * k);
        Vector3 e = t->eulerAngles();
        Vector3 step{ShorterWay(e.x, rotation.x), ShorterWay(e.y, rotation.y), ShorterWay(e.z, rotation.z)};
        t->SetRotation(engine::Quaternion::Euler(e.x + step.x * k, e.y + step.y * k, e.z + step.z * k));
        cam->fieldOfView = 60;
        OnCameraSlider();
        co_await engine::NextFrame();
    }
}

// Camera and slider are set together so that they agree. SetCamera calls this every frame, so a
// zoom made during a flight is overwritten.
void SceneHandler::OnCameraSlider() {
    if (engine::Camera* cam = engine::Camera::main()) cam->fieldOfView = 60;
    if (uIManager && uIManager->_slider) uIManager->_slider->set_value(60);
}

}  // namespace forces
