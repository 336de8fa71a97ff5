/*
 * Drives one bench shared by three examples, told apart by the open example's name. enableExample
 * puts sequenceNo at that example's first step, isCurrentObjectSelected checks clicks against it,
 * and the clickables' reactions lead to the microscope view and, for blood and nerve, on to a
 * single cell. magnify ends in Arrived, which raises the step by one and opens the tissue view;
 * unMagnify undoes both under cover. Flights, the boy loop and the relay subscriptions outlast a
 * single call, so leaving the topic ends them.
 */
#include "experiments/biology/cell_structure/ShapeTopic.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/biology/cell_structure/Example.h"
#include "experiments/kit/browser/AnimationRelay.h"
#include "experiments/kit/browser/BrowserBridge.h"
#include "experiments/kit/browser/BrowserCameraSwitch.h"
#include "experiments/kit/browser/SpecimenClickable.h"
#include "experiments/kit/common/Children.h"

namespace CellStructure {

using engine::GameObject;
using engine::Log;
using kit::Show;
using kit::Shown;

namespace {
// These must equal the examples' exampleName exactly; the step, the view and the title handling
// all branch on them.
const std::string kBlood = "Spherical Red Blood Cell";
const std::string kMuscle = "Spindle Shaped Muscle Cell";
const std::string kNerve = "Long Branched Nerve Cell";
}  // namespace

ShapeTopic::ShapeTopic() {
    sequenceNo = 1;
    // A step's end starts the idle hint even before an example is chosen; every other start waits for one.
    highlightNeedsExample_ = false;
}

// The examples share one step list, each from its own offset: blood from 0, muscle from 4, nerve
// from 7. No example, or another name, also gives 0.
int ShapeTopic::StartStep() const {
    std::string name = CurrentName();
    return name == kMuscle ? 4 : name == kNerve ? 7 : 0;
}

void ShapeTopic::onEnter() {
    Log::Info("onEnter : " + gameObject()->name);
    kit::AnimationRelay::Subscribe(bus, this, [this] { OnAnimationCompleted(); });
    // The injection signal has a channel of its own beside the completion one, so OnTopicDisabled
    // has to drop both.
    kit::AnimationRelay::Subscribe(kit::AnimationRelay::Injection(bus), this, [this] { OnInject(); });
    setTopicInfo();
    Show(stateObjects.get(), true);
    sequenceNo = 0;
    if (currentExample) RestartHighlight();
    SetTitle(topicName);
    Show(titlePnl.get(), true);
}

void ShapeTopic::OnTopicDisabled() {
    kit::AnimationRelay::Unsubscribe(bus, this);
    kit::AnimationRelay::Unsubscribe(kit::AnimationRelay::Injection(bus), this);
}

void ShapeTopic::onExit() {
    Log::Info("onExit " + gameObject()->name);
    Show(stateObjects.get(), false);
    if (currentExample) currentExample->OnExit();
    OnTopicDisabled();
    StopHighlight();
    CancelFlights();
    StopBoy();
    viewOpen_ = false;
    Show(titlePnl.get(), false);
    if (uiConnect && uiConnect->showLblBtn) uiConnect->showLblBtn->gameObject()->SetActive(false);
}

void ShapeTopic::enableExample(kit::BrowserExample* example) {
    if (!EnterExample(example)) return;
    // Set only after EnterExample accepts the example, because StartStep goes by the current
    // example's name.
    sequenceNo = StartStep();
    StartCoroutine(WaitUITextReset());
    if (example->exampleName == kBlood && Guided()) {
        instructionNo = 0;
        if (!instructionSequences.empty()) Show(instructionSequences[0].instructionPnls.get(), true);
    }
}

bool ShapeTopic::isCurrentObjectSelected(const std::string& objName) {
    // Steps 7 to 10 belong to the nerve example and accept a click on any object; the other steps
    // ask StepAwaits.
    if (sequenceNo >= 7 && sequenceNo <= 10) {
        Log::Info("Correct Object Clicked. " + objName);
        StopHighlight();
        return true;
    }
    if (!StepAwaits(objName)) {
        Log::Info("Not Correct Object Clicked.");
        return false;
    }
    Log::Info("Correct Object Clicked.");
    StopHighlight();
    if (sequenceNo == 0) BloodDrop();
    return true;
}

// The finger is pricked: the camera goes to the drop of blood, the blood cells show, and it comes back.
void ShapeTopic::BloodDrop() {
    if (Flying()) return;  // a second click on the lancet while the camera is away
    if (uiConnect) uiConnect->ShowSplashScreen(1, 1, 0.5f, 0.5f);
    FlyTo(bloodDropLocation.get(), 1, 1, 0, [this] {
        StartCoroutine(ActivateRBCAnim(true));
        FlyTo(camInitLocation.get(), 1, 1, 5, [this] {
            if (uiConnect) uiConnect->ShowSplashScreen(0.5f, 0, 0.5f, 0.5f);
            StartCoroutine(ActivateRBCAnim(false));
        });
    });
}

// The change comes one second after the call, so the cells appear a second after the camera
// reaches the drop and vanish a second after it is back.
engine::Routine ShapeTopic::ActivateRBCAnim(bool isActive) {
    co_await engine::WaitForSeconds(1);
    Show(bloodCellsViewTrans.get(), isActive);
}

void ShapeTopic::OnInject() {
    if (handController) handController->SetTrigger(ANIM_INJECT);
}

void ShapeTopic::OnStepReached(int step) {
    // The step must be a valid index into cellSequences.
    const kit::StepRecord& s = cellSequences[step];
    if (s.isObjActivation)
        for (auto& o : s.objList) Show(o.get(), true);
}

void ShapeTopic::MagnifyGlassClicked() { OfferMicroscope(); }

void ShapeTopic::CellClicked() {
    if (uiConnect) {
        uiConnect->TagCaption(false);
        uiConnect->showTagControl(this);
        uiConnect->showOneBackControl(this);
    }
    AllowOrbit(true);
    if (uiConnect) FreeInTour(uiConnect->tagBtn.get());
    if (auto* e = Current()) SetTitle(e->singleCellScreenName);
    if (Guided()) AdvanceInstruction();
}

// The muscle tissue opens no single cell: its panel asks for full back next, which the arrival locked.
void ShapeTopic::MuscleCellClicked() {
    if (!Guided()) return;
    AdvanceInstruction();
    if (uiConnect) FreeInTour(uiConnect->fullBackButton.get());
}

// A click during a flight is ignored. An example is required because Arrived picks what to show by
// its name.
void ShapeTopic::magnify() {
    if (Flying()) return;
    if (!currentExample) {
        Log::Warning("ShapeTopic " + gameObject()->name + ": the microscope view needs an example");
        return;
    }
    // Takes the same 1.5 that FlyTo gets below; change the two together.
    DipAtArrival(1.5f);
    FlyTo(microscopeZoomView.get(), 1, 1.5f, 0, [this] { Arrived(); });
}

void ShapeTopic::Arrived() {
    Example* e = Current();
    std::string name = CurrentName();
    std::string title = e ? e->microscopicViewScreenName : "";
    if (name == kBlood) {
        Show(rbcCellAnimTrans.get(), true);
        Show(rbcCellTrans.get(), false);
        ViewPose(ShapeCellTissueView.get());
    } else if (name == kMuscle) {
        Show(muscleCellTrans.get(), true);
    } else if (name == kNerve) {
        Show(boyAnimTrans.get(), true);
        Show(nerveCellTissueTrans.get(), true);
        Show(nerveCellTrans.get(), false);
        // One boy loop at a time: each opening used to start another that never stopped.
        if (!boyLoop_.IsRunning()) boyLoop_ = StartCoroutine(ManageBoyAnim());
        ViewPose(ShapeCellTissueView.get());
    }
    if (!title.empty()) SetTitle(title);
    // Paired with the decrement in unMagnify: muscle arrives at step 4, looks at step 5 and
    // returns to 4.
    ++sequenceNo;
    viewOpen_ = true;
    if (cameraSwitch && e) cameraSwitch->SetCameraView(e->cellCameraView.get());
    if (e) SetOrbitTarget(e->_cellTarget.get());
    switchToScopedUI();
    if (Guided()) {
        AdvanceInstruction();
        // Locked after the panel has moved on; CellClicked then frees the tag button,
        // MuscleCellClicked the full back button.
        LockViewControls();
    }
}

// Shows the boy for seconds 0 to 2, hides him for 2 to 4, and so on. The loop has no exit of its
// own; StopBoy ends it.
engine::Routine ShapeTopic::ManageBoyAnim() {
    for (;;) {
        Show(boyAnimTrans.get(), true);
        co_await engine::WaitForSeconds(2);
        Show(boyAnimTrans.get(), false);
        co_await engine::WaitForSeconds(2);
    }
}

void ShapeTopic::StopBoy() {
    if (boyLoop_) StopCoroutine(boyLoop_);
    boyLoop_ = {};
    // The loop may be stopped in its visible half, so the boy is hidden explicitly.
    Show(boyAnimTrans.get(), false);
}

void ShapeTopic::scopeDown2x() {
    if (CurrentName() == kBlood) {
        Show(rbcCellAnimTrans.get(), true);
        Show(rbcCellTrans.get(), false);
        ViewPose(ShapeCellTissueView.get());
    }
    // Nerve is recognised by its single cell being visible, so nothing is swapped when the tissue
    // is already showing.
    if (Shown(nerveCellTrans)) {
        Show(nerveCellTissueTrans.get(), true);
        Show(nerveCellTrans.get(), false);
        ViewPose(ShapeCellTissueView.get());
    }
    if (auto* e = Current()) {
        SetTitle(e->microscopicViewScreenName);
        Show(titlePnl.get(), true);
    }
    if (uiConnect) {
        uiConnect->hideOneBackControl(this);
        uiConnect->hideTagControl(this);
    }
    ShowLabelGroups(false);
    if (Guided()) {
        AdvanceInstruction();
        if (uiConnect && uiConnect->fullBackButton) uiConnect->fullBackButton->interactable = true;
    }
}

void ShapeTopic::unMagnify() {
    CancelFlights();
    viewOpen_ = false;
    BackUnderCover([this] {
        if (Guided() && instructionNo != 5 && instructionNo != 10) PanelEnd();
        StopBoy();
        --sequenceNo;
        SetOrbitTarget(labCenterTarget.get());
        switchToUnScopedUI();
        SetTitle(BenchTitle());
        AllowOrbit(true);
    });
}

// The three examples' views share one place: the one left goes, so that the next is not drawn over it.
void ShapeTopic::OnResetExtras() {
    // The boy is not listed because OnResetViews already hides him through StopBoy.
    for (auto* o : {bloodCellsViewTrans.get(), rbcCellAnimTrans.get(), rbcCellTrans.get(), muscleCellTrans.get(),
                    nerveCellTissueTrans.get(), nerveCellTrans.get()})
        Show(o, false);
    ShowLabelGroups(false);
}

}  // namespace CellStructure
