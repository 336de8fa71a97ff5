/*
 * Locks and frees the controls of a scene while instruction cards run. The camera steps state
 * their result through ActiveBtnState and CameraMoveActiveState, which write their whole set of
 * switches, so a step need not know what the one before it left. The camera lesson is a chain:
 * L_interactable waits and frees the left button, whose click leads to F_interactable, whose front
 * click hands over to scrolling. The fertilisation and organs copies add steps for their own
 * buttons, many of which act only while isInstructionsOn is set.
 */
#include "experiments/biology/reproduction_module/Guided.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/reproduction_module/Organs.h"
#include "experiments/kit/common/Children.h"

namespace Reproduction_Module {

namespace {
// An unset button is skipped, so a scene may leave out controls it does not have.
void On(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
}  // namespace

// The component found on mainCam replaces any mouseMovement set before; without mainCam the old
// one stays.
void GuidedControls::Awake() {
    if (mainCam) mouseMovement = mainCam->GetComponent<kit::OrbitZoomCamera>();
}

// The fertilisation copy ignores this, so the back switch of ActiveBtnState has no effect there.
void GuidedControls::SetBack(bool on) {
    if (copy == Copy::Fertilisation) return;
    On(backBtn, on);
    if (copy == Copy::Asexual) On(backToScreenB, on);
}

void GuidedControls::ZoomButtons(bool on) {
    On(zoomInBtn, on);
    On(zoomOutBtn, on);
}

// A false locks a control even if an earlier step freed it. The zoom buttons and the orbit camera
// are not among the ten and need their own calls.
void GuidedControls::ActiveBtnState(bool left, bool right, bool top, bool front, bool parent, bool child1,
                                    bool child2, bool back, bool reset, bool slider) {
    On(leftBtn, left);
    On(rightBtn, right);
    On(topBtn, top);
    On(frontBtn, front);
    if (copy == Copy::Organs) {
        On(parentBtn, parent);
        On(childBtn1, child1);
        On(childBtn2, child2);
    }
    SetBack(back);
    On(resetBtn, reset);
    if (camSlider) camSlider->interactable = slider;
}

void GuidedControls::CameraMoveActiveState(bool scroll, bool move, bool enabled) {
    if (!mouseMovement) return;
    mouseMovement->isScrolling = scroll;
    mouseMovement->canCamMove = move;
    mouseMovement->set_enabled(enabled);
}

void GuidedControls::InstructionStarted() {
    isInstructionsOn = true;
    ZoomButtons(false);
    if (mouseMovement) mouseMovement->is_test_scrolling = true;
}

void GuidedControls::DeactivateAllBtns() {
    ActiveBtnState(false, false, false, false, false, false, false, false, false, false);
    CameraMoveActiveState(false, false, false);
}

void GuidedControls::ActivateAllBtns() {
    bool organs = copy == Copy::Organs;
    ActiveBtnState(true, true, true, true, organs, organs, organs, copy != Copy::Fertilisation, true, true);
    CameraMoveActiveState(true, true, true);
}

void GuidedControls::L_interactable() { StartCoroutine(WaitForInstruction()); }

// The left button is freed 2.1 s after the call. DisableScroll follows because the ten switches
// reach neither the camera nor the zoom buttons. A leftLesson_ of 0 or more means the listener is
// already there, so a repeated call does not stack a second one.
engine::Routine GuidedControls::WaitForInstruction() {
    co_await engine::WaitForSeconds(2.1f);
    ActiveBtnState(true, false, false, false, false, false, false, false, false, false);
    DisableScroll();
    if (leftBtn && leftLesson_ < 0) {
        engine::Ref<GuidedControls> self(this);
        leftLesson_ = leftBtn->onClick.AddListener([self] {
            if (self) self->F_interactable();
        });
    }
}

void GuidedControls::F_interactable() {
    // The front step of the camera lesson happens once: its listeners take themselves off the front
    // button after their run, so a later front view in the scene leaves the controls as they are.
    if (frontBtn && !frontLessonAdded_) {
        frontLessonAdded_ = true;
        engine::Ref<GuidedControls> self(this);
        // The listener has to know its own id to remove itself, but the id exists only once
        // AddListener has returned; the shared int carries it in afterwards.
        auto id = std::make_shared<int>(-1);
        *id = frontBtn->onClick.AddListener([self, id] {
            if (!self) return;
            // The order matters: DeactivateAllBtns locks the slider and the camera, and
            // EnableScroll then frees them again. Swapped, the student could not scroll.
            self->DeactivateAllBtns();
            self->EnableScroll();
            if (self->frontBtn) self->frontBtn->onClick.RemoveListener(*id);
        });
    }
    ActiveBtnState(false, false, false, true, false, false, false, false, false, false);
    if (leftBtn && leftLesson_ >= 0) leftBtn->onClick.RemoveListener(leftLesson_);
    // Back to -1, so that a later L_interactable can hook the left button again.
    leftLesson_ = -1;
}

void GuidedControls::All_CamBtn_interactable() {
    ActiveBtnState(true, true, true, true, false, false, false, false, false, false);
}

// Scrolling and camera movement exclude each other: this turns scrolling on and movement off,
// EnableCamMovement the reverse.
void GuidedControls::EnableScroll() {
    CameraMoveActiveState(true, false, true);
    if (camSlider) camSlider->interactable = true;
    ZoomButtons(true);
    if (mouseMovement) mouseMovement->is_test_scrolling = true;
}

void GuidedControls::DisableScroll() {
    CameraMoveActiveState(false, false, false);
    if (camSlider) camSlider->interactable = false;
    ZoomButtons(false);
    if (mouseMovement) mouseMovement->is_test_scrolling = false;
}

void GuidedControls::EnableCamMovement() {
    CameraMoveActiveState(false, true, true);
    if (camSlider) camSlider->interactable = false;
    ZoomButtons(false);
}

// Runs the listeners of instructionNext as a press on it would.
void GuidedControls::InstructionBack() {
    if (instructionNext) instructionNext->onClick.Invoke();
}

void GuidedControls::EnableBackBtn() { SetBack(true); }
void GuidedControls::DisableBackBtn() { SetBack(false); }

// Writes the field of view directly, 60 unless the scene sets defaultZoom; the zoom slider is not
// moved along.
void GuidedControls::Zoom() {
    if (auto* cam = mainCam ? mainCam->GetComponent<engine::Camera>() : nullptr)
        cam->fieldOfView = static_cast<float>(defaultZoom);
}

// ----- the fertilisation copy's autoplay buttons ---------------------------------------------------

namespace {
// The button shown in guided mode, else the other, switched off.
void ShowLocked(engine::Button* guided, engine::Button* free, bool inGuidedMode, bool shown) {
    // Just one button of the pair is touched; the other keeps its state.
    engine::Button* b = inGuidedMode ? guided : free;
    if (!b) return;
    b->gameObject()->SetActive(shown);
    b->interactable = false;
}
}  // namespace

void BeginingInstruction::Auto() { ShowLocked(auto1Again.get(), auto1.get(), isInstructionsOn, true); }
void BeginingInstruction::Auto2() { ShowLocked(auto2Again.get(), auto2.get(), isInstructionsOn, true); }
// The third cycle's button is hidden here, unlike the first two, until Lady5Cycle3 brings it back
// in guided mode.
void BeginingInstruction::Auto3() { ShowLocked(auto3Again.get(), auto3.get(), isInstructionsOn, false); }

void BeginingInstruction::Lady5Cycle1() {
    if (isInstructionsOn) On(auto1Again, true);
}
void BeginingInstruction::Bird5Cycle2() {
    if (isInstructionsOn) On(auto2Again, true);
}
// Auto3 has hidden this button, so freeing it is not enough: it must be shown as well.
void BeginingInstruction::Lady5Cycle3() {
    if (!isInstructionsOn || !auto3Again) return;
    auto3Again->gameObject()->SetActive(true);
    auto3Again->interactable = true;
}

// ----- the organs copy -----------------------------------------------------------------------------

void SexualInstructionScript::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) kit::Show(backFirstScreenB, false);
}

void SexualInstructionScript::InstructionStarted() {
    GuidedControls::InstructionStarted();
    if (buttonsScript) {
        if (buttonsScript->labelButton) buttonsScript->labelButton->interactable = false;
        kit::Show(buttonsScript->guidancePanel, false);
    }
    // The flag keeps this to one listener, however often the instructions are started.
    if (parentBtn && !maleParentAdded_) {
        maleParentAdded_ = true;
        engine::Ref<SexualInstructionScript> self(this);
        parentBtn->onClick.AddListener([self] {
            if (self) self->EnableMaleParent();
        });
    }
}

void SexualInstructionScript::ParentDisable() {
    if (!isInstructionsOn || !buttonsScript || !buttonsScript->parentButtonObj) return;
    if (auto* b = buttonsScript->parentButtonObj->GetComponent<engine::Button>()) b->interactable = false;
}

void SexualInstructionScript::EnableParent() {
    ActiveBtnState(false, false, false, false, true, true, false, false, false, false);
}

// The two child buttons exclude each other: freeing one locks the other, here and in
// EnableFemaleParent.
void SexualInstructionScript::EnableMaleParent() {
    On(childBtn1, true);
    On(childBtn2, false);
}

void SexualInstructionScript::EnableFemaleParent() {
    On(childBtn2, true);
    On(childBtn1, false);
}

void SexualInstructionScript::ParentSelected() {
    if (buttonsScript) kit::Show(buttonsScript->childButtonObj, true);
}

void SexualInstructionScript::MaleChildSelected() {
    if (childBtn1) childBtn1->onClick.Invoke();
}

// While back is the control to press, the organs' colliders are off, as a click on an organ would
// move the cards on. ActiveBtnState switches back through SetBack and so leaves the colliders
// alone.
void SexualInstructionScript::EnableBackBtn() {
    On(backBtn, true);
    DisableClickableObjects();
}

void SexualInstructionScript::DisableBackBtn() {
    On(backBtn, false);
    EnableClickableObjects();
}

// The true takes in inactive children too, so organs on a hidden screen are switched as well and
// match when it is shown.
void SexualInstructionScript::Clickables(bool on) {
    for (auto& o : clickables)
        if (o)
            for (auto* c : o->GetComponentsInChildren<engine::Collider>(true)) c->set_enabled(on);
}

void SexualInstructionScript::DisableClickableObjects() {
    if (!isInstructionsOn) return;
    engine::Log::Info("Called1");
    Clickables(false);
}

// Unlike its counterpart this does not ask for guided mode, so the organs can be made clickable
// again after the instructions have ended.
void SexualInstructionScript::EnableClickableObjects() {
    engine::Log::Info("Called");
    Clickables(true);
}

void SexualInstructionScript::DisableToggle() {
    if (isInstructionsOn && buttonsScript && buttonsScript->labelButton) buttonsScript->labelButton->interactable = false;
}

void SexualInstructionScript::EnableToggle() {
    if (isInstructionsOn && buttonsScript && buttonsScript->labelButton) buttonsScript->labelButton->interactable = true;
}

}  // namespace Reproduction_Module
