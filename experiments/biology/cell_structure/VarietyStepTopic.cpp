/*
 * Drives a bench through its steps: each finished animation moves sequenceNo on, which sets the
 * next outlines, the microscope offer and, in the tour, the next panel. Subclasses steer this
 * through the protected flags and the virtual hooks. Camera flights carry a number, and an arrival
 * counts only while its number is still the current one. resetState cancels flights first and then
 * puts views, steps, controls and clickables back, so a subclass that opens a view should keep
 * viewOpen_ true to the screen.
 */
#include "experiments/biology/cell_structure/VarietyStepTopic.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/biology/cell_structure/Example.h"
#include "experiments/kit/browser/BrowserBridge.h"
#include "experiments/kit/browser/BrowserCameraSwitch.h"
#include "experiments/kit/browser/SpecimenClickable.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/common/Children.h"

namespace CellStructure {

using engine::GameObject;
using engine::Log;
using kit::Show;

// Null both when no example is current and when the current one is not of this chapter's Example
// type.
Example* VarietyStepTopic::Current() const { return dynamic_cast<Example*>(currentExample.get()); }

std::string VarietyStepTopic::CurrentName() const {
    return currentExample ? currentExample->exampleName : std::string();
}

std::string VarietyStepTopic::BenchTitle() const { return currentExample ? CurrentName() : topicName; }

void VarietyStepTopic::RestartHint() {
    if (!highlightNeedsExample_ || currentExample) RestartHighlight();
}

void VarietyStepTopic::OfferMicroscope() {
    if (uiConnect) uiConnect->showMicroscopeViewButton(this);
}

// Ends the current step. The outlines go off while sequenceNo still names the ended step; the hint
// starts again only after the number has moved.
void VarietyStepTopic::OnAnimationCompleted() {
    int steps = static_cast<int>(cellSequences.size());
    // With the default StepAfter, four steps end at sequenceNo 4. That names no record, so nothing
    // is offered then, and a further completion stops here without moving the panels.
    if (sequenceNo >= steps) return;
    if (outlinesSteps_) OutlinesOfStep(false);
    sequenceNo = StepAfter(sequenceNo);
    if (outlinesSteps_) RestartHint();
    if (sequenceNo >= 0 && sequenceNo < steps) {
        const kit::StepRecord& step = cellSequences[sequenceNo];
        // In the microscope view the button would fly into the view already open.
        if (step.isUIActivated && !step.uiObjects.empty() && !viewOpen_) OfferMicroscope();
        OnStepReached(sequenceNo);
    }
    Log::Info("Next Sequence No: " + std::to_string(sequenceNo));
    if (stepsPanels_ && Guided()) AdvanceInstruction();
}

// Swaps examples. The old one is still current while resetState runs, so ExampleStart answers for
// the old one there; the new example must be entered after the reset, or its views would be put
// away again. A null example still closes the open one before false comes back.
bool VarietyStepTopic::EnterExample(kit::BrowserExample* example) {
    if (kit::BrowserExample* open = currentExample.get()) {
        open->OnExit();
        resetState(false);
    }
    if (!example) return false;
    example->OnEnter();
    currentExample = example;
    RestartHighlight();
    if (uiConnect && uiConnect->showLblBtn) uiConnect->showLblBtn->gameObject()->SetActive(true);
    return true;
}

// Flights are cancelled before anything else, as an arrival during the reset could open a view
// over the restored bench.
void VarietyStepTopic::resetState(bool) {
    Log::Info("resetState " + gameObject()->name);
    CancelFlights();
    OnResetViews();
    viewOpen_ = false;
    if (cameraSwitch) cameraSwitch->FrontView();
    SetOrbitTarget(labCenterTarget.get());
    for (auto& step : cellSequences)
        if (step.isUIActivated)
            for (auto& o : step.uiObjects) Show(o.get(), false);
    OutlinesOfStep(false);
    if (currentExample) {
        // A start of -1 leaves sequenceNo as it was; 0 is a real first step, hence the test for >=
        // 0.
        if (int start = ExampleStart(); start >= 0) sequenceNo = start;
        RestartHighlight();
    }
    if (uiConnect) {
        // The bench starts again: the microscope is offered only when its step comes round.
        uiConnect->hideMicroscopeViewButton(this);
        uiConnect->showUIControls(this);
        uiConnect->hideOneBackControl(this);
        uiConnect->hideTotalBackControl(this);
        uiConnect->hideTagControl(this);
    }
    for (auto& c : clickableObjects)
        if (c) c->OnReset();
    // The bench is shown before PanelEnd, which hides it again at the last panel. In the other
    // order the finished tour would leave the bench standing.
    Show(stateObjects.get(), true);
    OnResetExtras();
    if (Guided() && instructionNo >= 1) {
        if (uiConnect && uiConnect->resetBtn) uiConnect->resetBtn->interactable = false;
        PanelEnd();
    }
}

void VarietyStepTopic::showTag(engine::Button* tagButton) {
    StepTopic::showTag(tagButton);
    if (!Guided()) return;
    // LockTagControls also locks one back, so freeing that button has to come after it.
    AdvanceInstruction();
    LockTagControls();
    if (uiConnect) FreeInTour(uiConnect->oneBackButton.get());
}

// With 5 instruction records, panels 1 to 3 move on to the next and panel 4 closes the bench. At 0
// or below no panel has been reached and nothing happens.
void VarietyStepTopic::PanelEnd() {
    if (instructionNo <= 0) return;
    if (instructionNo < static_cast<int>(instructionSequences.size()) - 1) {
        AdvanceInstruction();
        return;
    }
    HideCurrentPanel();
    Show(stateObjects.get(), false);
}

void VarietyStepTopic::ViewPose(GameObject* pose) {
    AllowOrbit(false);
    if (auto* cam = OrbitCam(); cam && pose) {
        engine::Transform* t = cam->transform();
        // A tween still running on the camera would overwrite the pose set here on its next
        // update.
        engine::DOKill(t);
        t->SetRotation(engine::Quaternion::Euler({0, 0, 0}));
        t->localPosition = pose->transform()->localPosition;
    }
    SetViewFieldOfView();
}

void VarietyStepTopic::FlyTo(GameObject* pose, float turnSeconds, float moveSeconds, float delay,
                             std::function<void()> arrived) {
    // Leaves before flying_ is set: without a camera or a pose Flying() does not change and
    // `arrived` never runs.
    if (!mainCameraTrans || !pose) {
        Log::Warning("VarietyStepTopic " + gameObject()->name +
                     ": a flight needs mainCameraTrans and its pose");
        return;
    }
    flying_ = true;
    // The completion keeps its own copy of the number. If flight 3 is under way and another
    // starts, flight_ becomes 4, and the arrival of 3 neither clears flying_ nor opens its view.
    int flight = ++flight_;
    engine::Transform* cam = mainCameraTrans->transform();
    engine::DOKill(cam);
    // The pose's local values are taken as the camera's world pose.
    engine::DORotate(cam, pose->transform()->localEulerAngles(), turnSeconds).SetDelay(delay);
    engine::DOMove(cam, pose->transform()->localPosition, moveSeconds)
        .SetDelay(delay)
        .OnComplete([this, flight, arrived = std::move(arrived)] {
            if (flight != flight_) return;
            flying_ = false;
            if (arrived) arrived();
        });
}

// Raising the number voids the pending arrival, which would have cleared flying_, so the flag is
// cleared here by hand.
void VarietyStepTopic::CancelFlights() {
    ++flight_;
    CancelWayBack();
    flying_ = false;
    if (mainCameraTrans) engine::DOKill(mainCameraTrans->transform());
}

// The buttons stay visible but take no clicks; FreeInTour is the counterpart that opens them one
// at a time.
void VarietyStepTopic::LockViewControls() {
    if (!uiConnect) return;
    for (auto* b : {uiConnect->fullBackButton.get(), uiConnect->tagBtn.get(), uiConnect->oneBackButton.get()})
        if (b) b->interactable = false;
}

void VarietyStepTopic::LockTagControls() {
    if (!uiConnect) return;
    for (auto* b : {uiConnect->tagBtn.get(), uiConnect->oneBackButton.get()})
        if (b) b->interactable = false;
}

void VarietyStepTopic::FreeInTour(engine::Button* button) {
    if (Guided() && button) button->interactable = true;
}

void VarietyStepTopic::switchToScopedUI() {
    if (!uiConnect) return;
    uiConnect->hideMicroscopeViewButton(this);
    uiConnect->hideUIControls(this);
    uiConnect->showTotalBackControl(this);
    if (scopedHidesLabelButton_ && uiConnect->showLblBtn)
        uiConnect->showLblBtn->gameObject()->SetActive(false);
}

// Undoes the scoped controls. OnUnscoped runs last, and also without a uiConnect, so a bench can
// still adjust what was set here.
void VarietyStepTopic::switchToUnScopedUI() {
    if (uiConnect) {
        if (guidedHidesMicroscope_ && Guided())
            uiConnect->hideMicroscopeViewButton(this);
        else
            uiConnect->showMicroscopeViewButton(this);
        uiConnect->showUIControls(this);
        uiConnect->hideOneBackControl(this);
        uiConnect->hideTotalBackControl(this);
        uiConnect->hideTagControl(this);
        if (unscopedShowsLabelButton_ && uiConnect->showLblBtn)
            uiConnect->showLblBtn->gameObject()->SetActive(true);
    }
    OnUnscoped();
}

}  // namespace CellStructure
