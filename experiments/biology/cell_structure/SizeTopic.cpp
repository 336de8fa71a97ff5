/*
 * Shows three models on one bench, with isModelView deciding whether an example needs a camera
 * flight or appears at once. enableExample sets the flag only on arrival, and resetState clears it
 * only for a reset from the UI, so a change of example keeps it. Clicks pass through
 * isCurrentObjectSelected, which only moves the camera. magnify and unMagnify open and close the
 * tissue view and move sequenceNo up and down by one.
 */
#include "experiments/biology/cell_structure/SizeTopic.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "experiments/kit/browser/BrowserBridge.h"
#include "experiments/kit/browser/BrowserCameraSwitch.h"
#include "experiments/kit/browser/SpecimenClickable.h"
#include "experiments/kit/common/Children.h"

namespace CellStructure {

using engine::GameObject;
using engine::Log;
using kit::Show;

SizeTopic::SizeTopic() {
    sequenceNo = 1;
    outlinesSteps_ = false;
    stepsPanels_ = false;
    scopedHidesLabelButton_ = false;
    unscopedShowsLabelButton_ = false;
    guidedHidesMicroscope_ = false;
}

// Acts on entry 0 of uiElementsToHide alone; with no bridge or an empty list it reports the gap
// and changes nothing.
void SizeTopic::ShowFirstControl(bool on) {
    if (!uiConnect || uiConnect->uiElementsToHide.empty()) {
        kit::ReportMissing("the browser's first control to hide (uiElementsToHide[0])", this);
        return;
    }
    Show(uiConnect->uiElementsToHide[0].get(), on);
}

void SizeTopic::onEnter() {
    Log::Info("onEnter : " + gameObject()->name);
    setTopicInfo();
    Show(stateObjects.get(), true);
    sequenceNo = 0;
    SetTitle(topicName);
    Show(titlePnl.get(), true);
    if (uiConnect && uiConnect->showLblBtn) uiConnect->showLblBtn->gameObject()->SetActive(true);
}

void SizeTopic::onExit() {
    Show(stateObjects.get(), false);
    CancelFlights();
    viewOpen_ = false;
    Show(titlePnl.get(), false);
    if (uiConnect && uiConnect->showLblBtn) uiConnect->showLblBtn->gameObject()->SetActive(false);
}

void SizeTopic::enableExample(kit::BrowserExample* example) {
    if (kit::BrowserExample* open = currentExample.get()) {
        open->OnExit();
        // Passing false keeps isModelView: after a bacterial cell, choosing the hen's egg closes
        // the first, skips the flight and opens the second at once. A null example stops after
        // this closing step.
        resetState(false);
    }
    if (!example) return;
    if (isModelView) {
        example->OnEnter();
        currentExample = example;
        StartCoroutine(WaitUITextReset());
        return;
    }
    if (Flying()) return;  // the camera is already on its way to the first model
    ShowFirstControl(false);
    const std::string& name = example->exampleName;
    GameObject* pose = name == "Bacterial Cell" ? microscopeZoomView.get()
                       : name == "Hen Egg"      ? heneggZoomView.get()
                       : name == "Ostrich Egg"  ? ostricheggZoomView.get()
                                                : nullptr;
    if (!pose) return;
    Log::Info("enableExample " + name);
    // The callback runs after this call has returned, so it holds a Ref and checks it again on
    // arrival instead of trusting the raw pointer.
    engine::Ref<kit::BrowserExample> chosen(example);
    DipAtArrival(1.5f);
    FlyTo(pose, 1, 1.5f, 0, [this, chosen] {
        if (!chosen) return;
        chosen->OnEnter();
        currentExample = chosen;
        // Set on arrival and not at take-off, so a flight cancelled on the way leaves the bench in
        // lab mode and the next example flies again.
        isModelView = true;
        StartCoroutine(WaitUITextReset());
        if (uiConnect && uiConnect->showLblBtn) uiConnect->showLblBtn->gameObject()->SetActive(false);
    });
}

bool SizeTopic::isCurrentObjectSelected(const std::string& objName) {
    // These are object names, written without the space that the example names have: "HenEgg"
    // here, "Hen Egg" in enableExample. Any other name leaves the camera alone, and the click is
    // still accepted.
    GameObject* view = objName == "Microscope"   ? bacteriaCellCameraView.get()
                       : objName == "HenEgg"     ? henEggCameraView.get()
                       : objName == "OstrichEgg" ? ostrichEggCameraView.get()
                                                 : nullptr;
    if (view && cameraSwitch) cameraSwitch->SetCameraView(view);
    return true;
}

// Unlike ShapeTopic's, this switches the view directly, with no flight and no example needed.
void SizeTopic::magnify() {
    ++sequenceNo;
    viewOpen_ = true;
    if (cameraSwitch) cameraSwitch->SetCameraView(SizeCellTissueView.get());
    SetOrbitTarget(cellTissueTarget.get());
    SetTitle(microscopicViewScreenName);
    switchToScopedUI();
}

void SizeTopic::scopeDown2x() {
    if (uiConnect) {
        uiConnect->hideOneBackControl(this);
        uiConnect->hideTagControl(this);
    }
    SetTitle(microscopicViewScreenName);
}

void SizeTopic::unMagnify() {
    viewOpen_ = false;
    BackUnderCover([this] {
        if (cameraSwitch) cameraSwitch->SetCameraView(baseEyePosition.get());
        // Takes back the step magnify added; from 0 the view is at 1 and the bench at 0 again.
        --sequenceNo;
        SetOrbitTarget(labCenterTarget.get());
        switchToUnScopedUI();
        SetTitle(BenchTitle());
        ShowFirstControl(true);
    });
}

// The labels alone: this bench's tag button neither changes its caption nor moves the tour on.
void SizeTopic::showTag(engine::Button* tagButton) {
    ShowLabelGroups(true);
    engine::Ref<engine::Button> b(tagButton);
    // showTag and hideTag each wire the button to the other, which makes it a toggle. The handler
    // keeps a Ref because it runs at a later click.
    kit::BrowserBridge::Wire(tagButton, [this, b] { hideTag(b.get()); });
}

void SizeTopic::hideTag(engine::Button* tagButton) {
    ShowLabelGroups(false);
    engine::Ref<engine::Button> b(tagButton);
    kit::BrowserBridge::Wire(tagButton, [this, b] { showTag(b.get()); });
}

void SizeTopic::resetState(bool isFromUIReset) {
    Log::Info("resetState " + gameObject()->name);
    if (isFromUIReset) isModelView = false;
    if (viewOpen_ && uiConnect) {  // reset in the tissue view: its back controls go with it
        viewOpen_ = false;
        uiConnect->hideOneBackControl(this);
        uiConnect->hideTotalBackControl(this);
        uiConnect->hideTagControl(this);
        uiConnect->showUIControls(this);
    }
    // In model view the camera and the hidden control stay as they are, since the next example
    // opens in the same place; only a return to the lab cancels flights and brings the control
    // back.
    if (!isModelView) {
        CancelFlights();
        if (currentExample) {
            if (uiConnect) uiConnect->ShowSplashScreen(0.5f, 0, 1, 1.5f);
            if (cameraSwitch) cameraSwitch->DelayedFrontView(0.5f);
        }
        // Also after a first example's flight cut short, which had hidden it.
        ShowFirstControl(true);
    }
    if (uiConnect && uiConnect->showLblBtn) uiConnect->showLblBtn->gameObject()->SetActive(true);
    SetOrbitTarget(labCenterTarget.get());
    for (auto& step : cellSequences)
        if (step.isUIActivated)
            for (auto& o : step.uiObjects) Show(o.get(), false);
    sequenceNo = 0;
    for (auto& c : clickableObjects)
        if (c) c->OnReset();
    Show(stateObjects.get(), true);
}

}  // namespace CellStructure
