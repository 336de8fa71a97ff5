/*
 * Runs a guided tour as a chain of steps that act on the controls of one shared ButtonsScript. A
 * typical step locks what is finished with, frees or shows the next control and wires the
 * following step to it, so the student's click both performs the action and moves the tour on.
 * Steps that ask for a gesture call Await instead, and Update then holds the card's Next locked,
 * frame by frame, until GestureSeen answers. Switching instructions off makes Update drop the
 * wait.
 */
#include "experiments/biology/body_movement/Tour.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/biology/body_movement/Quiz.h"
#include "experiments/biology/body_movement/Screens.h"
#include "experiments/biology/body_movement/Skeleton.h"
#include "experiments/kit/common/Children.h"
#include "framework/instructions/InstructionDisplayer.h"
#include "framework/instructions/InstructionsManager.h"

namespace Body_Movement {

namespace {
// May be null, and is looked up afresh on each call. Title, OnlyLabel and Quiz1 use the result
// without a test, so a step must check B() before it calls them.
ButtonsScript* B() { return ButtonsScript::instance.get(); }

engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& o) {
    return o ? o->GetComponent<engine::Button>() : nullptr;
}

void Scrolling(bool wheel, bool orbit) {
    if (auto* b = B(); b && b->mouseMovement) {
        b->mouseMovement->is_test_scrolling = wheel;
        b->mouseMovement->canCamMove = orbit;
    }
}

// Only button `open` of the list usable (-1: none).
void OnlyUnlocked(const std::vector<engine::Ref<engine::Button>>& list, int open) {
    // With open = 2 in a list of four, positions 0, 1 and 3 get false and position 2 gets true; -1
    // equals no position, so the whole list gets false.
    for (size_t i = 0; i < list.size(); ++i) Unlock(list[i].get(), static_cast<int>(i) == open);
}

// Lets a step name a fixed position without knowing the list's length: past the end it gives null,
// which Wire answers with 0.
engine::Button* At(const std::vector<engine::Ref<engine::Button>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

// Label collider `open` alone switched on (-1: none).
void OnlyLabel(int open) {
    ButtonsScript* b = B();
    // All colliders under one label follow that label's index. An empty entry is skipped but keeps
    // its place in the numbering.
    for (size_t i = 0; i < b->joint_Labels.size(); ++i)
        if (auto* l = b->joint_Labels[i].get())
            for (auto* c : l->GetComponentsInChildren<engine::Collider>(true))
                c->set_enabled(static_cast<int>(i) == open);
}

// A mouse button or a finger is down (a drag may be turning the camera).
bool PointerHeld() { return engine::Input::GetMouseButton(0) || engine::Input::touchCount > 0; }

engine::Joystick* TheJoystick() {
    ButtonsScript* b = B();
    return b && b->joystick ? b->joystick->GetComponentInChildren<engine::Joystick>(true) : nullptr;
}

// The joystick's control switched on or off; the joystick stays as shown.
void JoystickControl(bool on) {
    if (auto* j = TheJoystick()) j->set_enabled(on);
}

void Title(const char* words) {
    ButtonsScript* b = B();
    kit::Show(b->screenName, true);
    if (auto* t = b->ScreenTitle()) t->text = words;
}

// Follows the chain from the shared script to the displayed card, giving null at the first missing
// link. Update still watches for the gesture then and just leaves the button out.
engine::Button* CardNext() {
    ButtonsScript* b = B();
    auto* cards = b ? b->instructionsManager.get() : nullptr;
    auto* shown = cards ? cards->uIInstructionDisplayer.get() : nullptr;
    return shown ? shown->nextButton.get() : nullptr;
}

QuizButtonScript* Quiz1() {
    ButtonsScript* b = B();
    return b->quiz1 ? b->quiz1->GetComponentInChildren<QuizButtonScript>(true) : nullptr;
}
}  // namespace

bool BodyMovements_Instructions::On() const { return B() && B()->isInstructionsOn; }

engine::Button* BodyMovements_Instructions::View(size_t i) const { return At(_camViewButtons, i); }

int BodyMovements_Instructions::Wire(engine::Button* button, void (BodyMovements_Instructions::*step)()) {
    // 0 means that no listener was added; Ins_two and Ins_Three test for it before they remove
    // one.
    if (!button) return 0;
    // The listener tests this reference at each click instead of trusting a bare this pointer,
    // since the button can outlive the component.
    engine::Ref<BodyMovements_Instructions> self(this);
    return button->onClick.AddListener([self, step] {
        if (self) (self.get()->*step)();
    });
}

void BodyMovements_Instructions::NextInstruction() {
    if (On() && B()->instructionsManager) B()->instructionsManager->ShowNextInstruction();
}

// Replaces any wait in progress, and Await(Gesture::None) cancels it. The starting view is
// recorded here, so a step must move the camera before it calls this.
void BodyMovements_Instructions::Await(Gesture gesture) {
    awaited_ = gesture;
    if (auto* cam = engine::Camera::main()) {
        fovAtStart_ = cam->fieldOfView;
        turnAtStart_ = cam->transform()->rotation();
    }
}

bool BodyMovements_Instructions::GestureSeen() const {
    switch (awaited_) {
        case Gesture::Zoom: {
            auto* cam = engine::Camera::main();
            // Either direction counts, but the change must exceed 0.5: from 60, a field of view of
            // 60.5 is not enough, while 60.6 or 59.4 is.
            return cam && std::abs(cam->fieldOfView - fovAtStart_) > 0.5f;
        }
        case Gesture::Orbit: {
            // Only a turn the student drags counts: the view buttons' camera glide does not.
            auto* cam = engine::Camera::main();
            return cam && PointerHeld() &&
                   engine::Quaternion::Angle(cam->transform()->rotation(), turnAtStart_) > 2.f;
        }
        case Gesture::Joystick: {
            auto* j = TheJoystick();
            // Judged by the present deflection, with no starting value: (0.1, 0.1) has length
            // about 0.14 and is ignored, (0.2, 0.1) has about 0.22 and counts.
            return j && j->Direction().magnitude() > 0.2f;
        }
        case Gesture::None:
            break;
    }
    return false;
}

// The card's own Next is freed by the instruction service as the card shows; a card that waits for
// a gesture takes it back every frame until the gesture is seen.
void BodyMovements_Instructions::Update() {
    if (awaited_ == Gesture::None) return;
    // The tour was switched off in mid-wait: the wait is forgotten and Next is left as it stands.
    if (!On()) {
        awaited_ = Gesture::None;
        return;
    }
    auto* next = CardNext();
    if (!GestureSeen()) {
        // While nothing is held the starting rotation follows the camera, so a glide after a view
        // button adds nothing. The turn is therefore measured from the moment the drag begins and
        // has to be made within one hold.
        if (awaited_ == Gesture::Orbit && !PointerHeld())
            if (auto* cam = engine::Camera::main()) turnAtStart_ = cam->transform()->rotation();
        if (next) next->interactable = false;
        return;
    }
    // Cleared on the frame the gesture is seen, so that later frames return at the top and no
    // longer touch Next.
    awaited_ = Gesture::None;
    if (next) next->interactable = true;
}

void BodyMovements_Instructions::Ins_Started() {
    if (!On()) return;
    ButtonsScript* b = B();
    // The reset comes before the locks and hides below, so that nothing it restores can undo them.
    b->ResetWholeSceneForInstructions();
    ShowAll({b->joystick.get(), b->labelBtn.get(), b->hs_child_btn.get(), b->jc_child_btn.get()}, false);
    Unlock(ButtonOf(b->hs_parent_btn), false);
    Unlock(ButtonOf(b->jc_parent_btn), false);
    Unlock(b->slider.get(), false);
    Unlock(b->backBtn.get(), false);
    Unlock(b->backFirstScreenB.get(), false);
    Unlock(b->resetBtn.get(), false);
    Scrolling(false, false);
    ShowAll({b->hs_guidance.get(), b->jc_guidance.get(), b->playground_guidance.get()}, false);
    OnlyUnlocked(_camViewButtons, -1);
    b->SetSlider(60);
}

// Started by name: the string must change together with the routine's name.
void BodyMovements_Instructions::Ins_one() { StartCoroutine("InsOneWait"); }

engine::Routine BodyMovements_Instructions::InsOneWait() {
    // Ins_Started has locked the view buttons, so the left view cannot be pressed during this
    // pause; it is wired first and unlocked after.
    co_await engine::WaitForSeconds(2.1f);
    leftViewStep_ = Wire(View(3), &BodyMovements_Instructions::Ins_two);
    Unlock(View(3), true);
}

void BodyMovements_Instructions::Ins_two() {
    if (!B()) return;
    if (auto* b = B(); b && b->cameraSwitch) b->cameraSwitch->LeftView();
    // Taken off by its id, so that pressing the left view later does not run this step again.
    // Other listeners on the button stay.
    if (View(3) && leftViewStep_) View(3)->onClick.RemoveListener(leftViewStep_);
    leftViewStep_ = 0;
    frontViewStep_ = Wire(View(1), &BodyMovements_Instructions::Ins_Three);
    Unlock(View(3), false);
    Unlock(View(1), true);
}

void BodyMovements_Instructions::Ins_Three() {
    if (!B()) return;
    if (auto* b = B(); b && b->cameraSwitch) b->cameraSwitch->FrontView();
    if (View(1) && frontViewStep_) View(1)->onClick.RemoveListener(frontViewStep_);
    frontViewStep_ = 0;
    Unlock(View(1), false);
    Unlock(B()->slider.get(), true);
    Scrolling(true, false);
    // Called after FrontView, so the zoom is measured from the view as that call leaves it.
    Await(Gesture::Zoom);
}

// Closes the slider and the wheel as it opens orbiting, so the student is left with just the
// gesture this card waits for.
void BodyMovements_Instructions::Ins_Four() {
    if (!B()) return;
    Unlock(B()->slider.get(), false);
    Scrolling(false, true);
    Await(Gesture::Orbit);
}

void BodyMovements_Instructions::Ins_Five() {
    if (!B()) return;
    Scrolling(false, false);
    // Ends an orbit wait that may still be open; otherwise Update would go on locking Next.
    Await(Gesture::None);
    kit::Show(B()->labelBtn, true);
}

void BodyMovements_Instructions::Ins_Six() {
    if (!B()) return;
    kit::Show(B()->labelBtn, false);
    Unlock(ButtonOf(B()->hs_parent_btn), true);
}

void BodyMovements_Instructions::Ins_Seven() {
    if (!B()) return;
    ButtonsScript* b = B();
    Unlock(ButtonOf(b->labelBtn), false);
    Unlock(ButtonOf(b->hs_parent_btn), false);
    kit::Show(b->hs_child_btn, true);
    // A side step: pressing the dropdown locks it but does not lead on to Ins_Eight.
    Wire(b->dropdownBtn.get(), &BodyMovements_Instructions::Ins_Seven_1);
}

void BodyMovements_Instructions::Ins_Seven_1() {
    if (!B()) return;
    Unlock(B()->dropdownBtn.get(), false);
}

void BodyMovements_Instructions::Ins_Eight() {
    if (!B()) return;
    ButtonsScript* b = B();
    OnlyUnlocked(b->hs_Childbuttons, 0);
    Wire(At(b->hs_Childbuttons, 0), &BodyMovements_Instructions::Ins_Nine);
}

// Runs as the click on position 0, so it plays the neck movement itself, then hands the turn to
// position 2, whose click plays the elbow in Ins_Ten.
void BodyMovements_Instructions::Ins_Nine() {
    if (!B()) return;
    ButtonsScript* b = B();
    OnlyUnlocked(b->hs_Childbuttons, 2);
    Wire(At(b->hs_Childbuttons, 2), &BodyMovements_Instructions::Ins_Ten);
    if (b->humanSkeletonScript) b->humanSkeletonScript->NeckAnim();
}

void BodyMovements_Instructions::Ins_Ten() {
    if (!B()) return;
    ButtonsScript* b = B();
    if (b->humanSkeletonScript) b->humanSkeletonScript->ElbowAnim();
    OnlyUnlocked(b->hs_Childbuttons, -1);
    Unlock(ButtonOf(b->jc_parent_btn), true);
    Wire(ButtonOf(b->jc_parent_btn), &BodyMovements_Instructions::Ins_Eleven);
}

void BodyMovements_Instructions::Ins_Eleven() {
    if (!B()) return;
    ButtonsScript* b = B();
    Unlock(ButtonOf(b->jc_parent_btn), false);
    kit::Show(b->jc_child_btn, true);
    kit::Show(b->hs_child_btn, false);
    Unlock(At(b->jc_Childbuttons, 0), true);
    Unlock(At(b->jc_Childbuttons, 1), false);
    Wire(At(b->jc_Childbuttons, 0), &BodyMovements_Instructions::Ins_Twelve);
}

void BodyMovements_Instructions::Ins_Twelve() {
    if (!B()) return;
    ButtonsScript* b = B();
    Unlock(ButtonOf(b->jc_parent_btn), false);
    Unlock(At(b->jc_Childbuttons, 0), false);
    b->Joint_btn();
    // Set after Joint_btn, so that this choice of label stands whatever that call does to the
    // labels.
    OnlyLabel(0);
    kit::Show(b->jc_child_btn, true);
}

void BodyMovements_Instructions::Ins_Thirteen() {
    if (!B()) return;
    ButtonsScript* b = B();
    OnlyLabel(-1);
    // Position 3 is the fixed joint's model; the others are hidden. Ins_Fifteen does the same with
    // position 0 for the ball and socket.
    for (size_t i = 0; i < b->joints_children.size(); ++i) kit::Show(b->joints_children[i], i == 3);
    kit::Show(b->jc_skeleton_obj, false);
    ShowAll({b->jc_child_btn.get(), b->labelBtn.get()}, true);
    b->SetSlider(60);
    Unlock(b->backBtn.get(), true);
    kit::Show(b->fixedJointDisplayText, true);
    Wire(b->backBtn.get(), &BodyMovements_Instructions::Ins_Fourteen);
    Title("Fixed Joint");
    Unlock(b->backFirstScreenB.get(), false);
}

void BodyMovements_Instructions::Ins_Fourteen() {
    // Tests On() where most steps test B() alone: the listener stays on the back button, and a
    // press after the tour has ended must do nothing.
    if (!On()) return;
    ButtonsScript* b = B();
    ShowAll({b->screenName.get(), b->fixedJointDisplayText.get()}, false);
    Unlock(b->backBtn.get(), false);
    b->Joint_btn();
    OnlyLabel(1);
    kit::Show(b->jc_child_btn, true);
}

void BodyMovements_Instructions::Ins_Fifteen() {
    if (!B()) return;
    ButtonsScript* b = B();
    kit::Show(b->joystick, true);
    // Ins_Sixteen switches the control off while the joystick may stay visible, so it has to be
    // switched on again here for a repeated tour.
    JoystickControl(true);
    kit::Show(b->labelBtn, false);
    Title("Ball & Socket Joint");
    OnlyLabel(-1);
    for (size_t i = 0; i < b->joints_children.size(); ++i) kit::Show(b->joints_children[i], i == 0);
    kit::Show(b->jc_skeleton_obj, false);
    Await(Gesture::Joystick);
}

void BodyMovements_Instructions::Ins_Sixteen() {
    if (!B()) return;
    ButtonsScript* b = B();
    kit::Show(b->screenName, false);
    Await(Gesture::None);
    JoystickControl(false);
    Unlock(At(b->jc_Childbuttons, 1), true);
    Wire(At(b->jc_Childbuttons, 1), &BodyMovements_Instructions::Ins_Seventeen);
}

void BodyMovements_Instructions::Ins_Seventeen() {
    if (!B()) return;
    engine::Log::Info("Called seventeen");
    ButtonsScript* b = B();
    // Locks the whole quiz list before the playground opens; Ins_Eighteen then frees position 0.
    OnlyUnlocked(b->quizBtns, -1);
    b->JC_to_main_backbtn();
    b->PlaygroundBtn();
}

void BodyMovements_Instructions::Ins_Eighteen() {
    if (!B()) return;
    engine::Log::Info("Called eighteen");
    OnlyUnlocked(B()->quizBtns, 0);
    if (auto* q = Quiz1()) Wire(q->submitBtn.get(), &BodyMovements_Instructions::Ins_Twenty);
}

void BodyMovements_Instructions::Ins_Nineteen() {
    if (!B()) return;
    B()->EnableQuiz1();
}

void BodyMovements_Instructions::Ins_Twenty() {
    if (!B()) return;
    ButtonsScript* b = B();
    QuizButtonScript* q = Quiz1();
    // Clears the button's listeners, this step included, so a second press cannot repeat it.
    // Submit1 is then called directly, and the next press goes to Ins_TwentyExtra, which swaps the
    // autofill and retry locks back.
    if (q && q->submitBtn) q->submitBtn->onClick.RemoveAllListeners();
    if (q) q->Submit1();
    if (q) Wire(q->submitBtn.get(), &BodyMovements_Instructions::Ins_TwentyExtra);
    Unlock(At(b->autofillBtns, 0), false);
    Unlock(At(b->retryBtns, 0), true);
}

void BodyMovements_Instructions::Ins_TwentyExtra() {
    if (!B()) return;
    ButtonsScript* b = B();
    Unlock(At(b->autofillBtns, 0), true);
    Unlock(At(b->retryBtns, 0), false);
}

// Leaves the two buttons as Ins_TwentyExtra does, autofill free and retry locked, but clears the
// attempt through RetryBtn first.
void BodyMovements_Instructions::Ins_TwentyOne() {
    if (!B()) return;
    ButtonsScript* b = B();
    if (auto* q = Quiz1()) q->RetryBtn();
    Unlock(At(b->autofillBtns, 0), true);
    Unlock(At(b->retryBtns, 0), false);
}

void BodyMovements_Instructions::Ins_TwentyTwo() {
    if (!B()) return;
    if (auto* q = Quiz1()) q->Submit1();
}

void BodyMovements_Instructions::Ins_TwentyThree() {
    if (!B()) return;
    if (auto* q = Quiz1()) q->AutoFill1();
}

void BodyMovements_Instructions::Ins_TwentyFour() {
    if (!B()) return;
    B()->QScreens_To_QMain();
    // Done after the return to the quiz menu, so that position 1 is the one quiz left open there.
    OnlyUnlocked(B()->quizBtns, 1);
}

void BodyMovements_Instructions::Ins_TwentyFive() {
    if (!B()) return;
    B()->EnableQuiz2();
}

}  // namespace Body_Movement
