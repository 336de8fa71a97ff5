/*
 * Runs the bench for the unicellular and multicellular examples as one numbered sequence, with
 * sequenceNo starting at 0 for the first and 5 for the second. A click goes through
 * isCurrentObjectSelected, which keeps the chosen beaker or slide in selectedObjName; the
 * microscope view and its title are later picked from that name. magnify flies in and Arrived
 * opens the view and adds a step, which unMagnify takes back on return to the bench. In the tour,
 * instructionNo moves along beside these steps.
 */
#include "experiments/biology/cell_structure/NumberTopic.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/kit/browser/AnimationRelay.h"
#include "experiments/kit/browser/BrowserBridge.h"
#include "experiments/kit/browser/BrowserCameraSwitch.h"
#include "experiments/kit/browser/SpecimenClickable.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/common/Children.h"

namespace CellStructure {

using engine::GameObject;
using engine::Log;
using kit::Show;
using kit::Shown;

namespace {
// Compared with exampleName letter for letter; a changed spelling would leave enableExample
// without a start step and ViewTitle without a title.
const std::string kUni = "Unicellular Organisms";
const std::string kMulti = "Multicellular Organisms";
}  // namespace

NumberTopic::NumberTopic() { sequenceNo = 1; }

void NumberTopic::Awake() {
    Thin::Awake();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer)
        Show(backButton.get(), false);
}

void NumberTopic::onEnter() {
    // Clip ends reach this topic through the bus. onExit and OnTopicDisabled both unsubscribe, so
    // either way of leaving ends the calls.
    kit::AnimationRelay::Subscribe(bus, this, [this] { OnAnimationCompleted(); });
    setTopicInfo();
    Show(stateObjects.get(), true);
    // These must be hidden at the start: a tissue field still showing would make
    // isCurrentObjectSelected turn down both beakers.
    for (auto* o : {amebaCellTissueTrans.get(), parameciumTissueTrans.get(), amebaCellTrans.get(),
                    parameciumCellTrans.get()})
        Show(o, false);
    sequenceNo = 0;
    RestartHint();
    SetTitle(topicName);
    Show(titlePnl.get(), true);
}

void NumberTopic::onExit() {
    Show(stateObjects.get(), false);
    for (auto* o : {amebaCellTissueTrans.get(), parameciumTissueTrans.get(), amebaCellTrans.get(),
                    parameciumCellTrans.get()})
        Show(o, false);
    kit::AnimationRelay::Unsubscribe(bus, this);
    // A left bench keeps no hint or flight of its own running over the next one.
    StopHighlight();
    CancelFlights();
    viewOpen_ = false;
    Show(titlePnl.get(), false);
    if (uiConnect && uiConnect->showLblBtn) uiConnect->showLblBtn->gameObject()->SetActive(false);
}

// The subscribed callback holds this, so a topic that is disabled without onExit must leave the
// bus too.
void NumberTopic::OnTopicDisabled() { kit::AnimationRelay::Unsubscribe(bus, this); }

void NumberTopic::enableExample(kit::BrowserExample* example) {
    // A refused example changes neither the step nor the hints.
    if (!EnterExample(example)) return;
    if (example->exampleName == kUni) {
        sequenceNo = 0;
        StartCoroutine(WaitUITextReset());
        if (Guided()) {
            instructionNo = 0;
            if (!instructionSequences.empty()) Show(instructionSequences[0].instructionPnls.get(), true);
        }
    } else if (example->exampleName == kMulti) {
        // Starting at 5 keeps the two examples apart in one count: beakers are taken only at step
        // 0, slides only from 5 on. ExampleStart returns the same two numbers, so change them
        // together.
        sequenceNo = 5;
        StartCoroutine(WaitUITextReset());
    }
}

// Answers whether a click is accepted. Beakers, organisms and slides are free choices and are
// settled first; any other object must be the one the current step awaits.
bool NumberTopic::isCurrentObjectSelected(const std::string& objName) {
    if (Guided()) {
        // The tour's count can lie outside the panel list, so it is checked before being used as
        // an index, even for the log.
        bool inRange = instructionNo >= 0 && instructionNo < static_cast<int>(instructionSequences.size());
        Log::Info("isCurrentObjectSelected " + (inRange ? instructionSequences[instructionNo].objNames : ""));
    }
    if (sequenceNo == 0 && (objName == "Beaker1" || objName == "Beaker2")) {
        // A second beaker changes nothing: answered yes, it would pour too and its clip's end would
        // complete a step of the bench (the slide's), offering the microscope with the slide on the table.
        if (Shown(amebaCellTissueTrans) || Shown(parameciumTissueTrans)) return false;
        Log::Info("Correct Object Clicked. " + objName);
        bool amoebae = objName == "Beaker1";
        Show(amebaCellTissueTrans.get(), amoebae);
        Show(parameciumTissueTrans.get(), !amoebae);
        Show(amoebae ? parameciumCellTrans.get() : amebaCellTrans.get(), false);
        // Remembered for the microscope: ShowFieldOfSelection and ViewTitle choose by this name
        // once the view opens.
        selectedObjName = objName;
        StopHighlight();
        return true;
    }
    if (objName == "Ameba" || objName == "Paramecium") {
        // An organism's click completes its step at once, through the same handler that clip ends
        // use.
        OnAnimationCompleted();
        StopHighlight();
        return true;
    }
    // From step 5 on, Slide1 stands for the onion peel and Slide2 for the cheek cells. Only one of
    // the two fields may show, as with the beakers.
    if (sequenceNo >= 5 && (objName == "Slide1" || objName == "Slide2")) {
        if (Shown(plantCellTissueTrans) || Shown(animalCellTissueTrans)) return false;  // as a second beaker
        Log::Info("Correct Object Clicked. " + objName);
        StopHighlight();
        bool onion = objName == "Slide1";
        Show(plantCellTissueTrans.get(), onion);
        Show(animalCellTissueTrans.get(), !onion);
        Show(onion ? animalCellTrans.get() : plantCellTrans.get(), false);
        selectedObjName = objName;
        return true;
    }
    if (!StepAwaits(objName)) {
        Log::Info("Not Correct Object Clicked. " + objName);
        return false;
    }
    Log::Info("Correct Object Clicked.");
    StopHighlight();
    return true;
}

// Step 1 is passed over after a beaker: 0 leads to 2, while other steps go up by one, so 5 leads
// to 6. The drop appears when either 0 or 1 ends.
int NumberTopic::StepAfter(int ended) {
    if (ended == 0 || ended == 1) Show(extraDrop.get(), true);
    return ended == 0 ? 2 : ended + 1;
}

void NumberTopic::OpenOrganism(const std::string& objName) {
    if (uiConnect) {
        uiConnect->TagCaption(false);
        uiConnect->showTagControl(this);
        uiConnect->showOneBackControl(this);
    }
    AllowOrbit(true);
    if (uiConnect) FreeInTour(uiConnect->tagBtn.get());
    // "Cell" serves both the plant and the animal cell, so the title depends on which single cell
    // is showing; that cell must be shown before this call. These cells have no video and return
    // before the play buttons.
    if (objName == "Cell") {
        if (Shown(plantCellTrans))
            SetTitle("Plant Cell");
        else if (Shown(animalCellTrans))
            SetTitle("Animal Cell");
        if (Guided()) AdvanceInstruction();
        return;
    }
    // Whatever is neither "Cell" nor "Ameba" is treated as the paramecium.
    bool amoeba = objName == "Ameba";
    SetTitle(amoeba ? "Amoeba" : "Paramecium");
    Show(blackSphere.get(), false);
    Show(whiteSphere.get(), true);
    Show(amoeba ? ameobaPlayButton.get() : paramaceiumPlayButton.get(), true);
}

void NumberTopic::magnify() {
    if (Flying()) return;  // the flight on its way answers a second press too
    // The dip and the flight are both given 1.5; change them together.
    DipAtArrival(1.5f);
    FlyTo(microscopeZoomView.get(), 1, 1.5f, 0, [this] { Arrived(); });
}

// Runs when the flight ends, so the step and the open view count only once the camera is there.
void NumberTopic::Arrived() {
    ++sequenceNo;
    viewOpen_ = true;
    if (cameraSwitch) cameraSwitch->SetCameraView(NumberCellTissueView.get());
    SetOrbitTarget(cellTissueTarget.get());
    switchToScopedUI();
    ViewPose(NumberCellTissueView.get());
    // The general name is written first and stays if ViewTitle has none for this example and
    // selection.
    SetTitle(microscopicViewScreenName);
    ShowFieldOfSelection();
    if (std::string t = ViewTitle(); !t.empty()) SetTitle(t);
    if (Guided()) {
        AdvanceInstruction();
        LockViewControls();
    }
}

// Sets both fields of a pair, so the one not chosen is hidden as well, and puts the single cells
// away so the view opens on the whole field. With no selection nothing changes.
void NumberTopic::ShowFieldOfSelection() {
    if (selectedObjName == "Beaker1" || selectedObjName == "Beaker2") {
        bool amoebae = selectedObjName == "Beaker1";
        Show(blackSphere.get(), true);
        Show(amebaCellTissueTrans.get(), amoebae);
        Show(parameciumTissueTrans.get(), !amoebae);
        for (auto* o : {amebaCellTrans.get(), parameciumCellTrans.get()}) Show(o, false);
    } else if (selectedObjName == "Slide1" || selectedObjName == "Slide2") {
        bool onion = selectedObjName == "Slide1";
        Show(plantCellTissueTrans.get(), onion);
        Show(animalCellTissueTrans.get(), !onion);
        for (auto* o : {plantCellTrans.get(), animalCellTrans.get()}) Show(o, false);
    }
}

// The example and the selection must belong together: "Slide1" gives "Onion Peel Tissue" in the
// multicellular example but an empty string in the unicellular one. Callers take empty as "keep
// the present title".
std::string NumberTopic::ViewTitle() const {
    std::string example = CurrentName();
    if (example == kUni && selectedObjName == "Beaker1") return "Structure of Amoeba";
    if (example == kUni && selectedObjName == "Beaker2") return "Structure of Paramecium";
    if (example == kMulti && selectedObjName == "Slide1") return "Onion Peel Tissue";
    if (example == kMulti && selectedObjName == "Slide2") return "Cheek Cell Tissue";
    return "";
}

// Goes back from one organism or cell to the field it was opened from, still in the microscope
// view; sequenceNo is not touched.
void NumberTopic::scopeDown2x() {
    std::pair<GameObject*, GameObject*> singles[] = {{amebaCellTrans.get(), amebaCellTissueTrans.get()},
                                                     {parameciumCellTrans.get(), parameciumTissueTrans.get()},
                                                     {plantCellTrans.get(), plantCellTissueTrans.get()},
                                                     {animalCellTrans.get(), animalCellTissueTrans.get()}};
    for (auto [single, field] : singles)
        if (single && single->activeSelf()) {
            Show(single, false);
            Show(field, true);
        }
    if (uiConnect) {
        uiConnect->hideOneBackControl(this);
        uiConnect->hideTagControl(this);
    }
    Show(ameobaPlayButton.get(), false);
    Show(paramaceiumPlayButton.get(), false);
    ViewPose(NumberCellTissueView.get());
    Show(blackSphere.get(), true);
    Show(whiteSphere.get(), false);
    Show(videoPnl.get(), false);
    Show(amebaAnim.get(), true);
    Show(parameciumAnim.get(), true);
    ShowLabelGroups(false);
    if (CurrentName() == kUni) Log::Info("Unicellular " + selectedObjName);
    if (std::string t = ViewTitle(); !t.empty()) SetTitle(t);
    if (Guided()) {
        AdvanceInstruction();
        // In the tour, full back becomes pressable here, after the student has come back from the
        // single cell.
        if (uiConnect && uiConnect->fullBackButton) uiConnect->fullBackButton->interactable = true;
    }
}

void NumberTopic::unMagnify() {
    // Cancelled first: a flight still on its way would end in Arrived, which marks the view open
    // and adds a step.
    CancelFlights();
    viewOpen_ = false;
    // The rest is handed over as a callback, so the scene is changed back under the cover and not
    // in plain sight.
    BackUnderCover([this] {
        if (Guided() && instructionNo != 6) PanelEnd();
        if (selectedObjName == "Beaker1") Show(amebaCellTrans.get(), false);
        if (selectedObjName == "Beaker2") Show(parameciumCellTrans.get(), false);
        Show(blackSphere.get(), false);
        Show(whiteSphere.get(), false);
        Show(videoPnl.get(), false);
        Show(amebaAnim.get(), true);
        Show(parameciumAnim.get(), true);
        // Takes back the step Arrived added: a bench at step 3 became 4 in the view and is 3
        // again, so the microscope can be used once more.
        --sequenceNo;
        SetOrbitTarget(labCenterTarget.get());
        switchToUnScopedUI();
        SetTitle(BenchTitle());
        AllowOrbit(true);
        ShowLabelGroups(false);
    });
}

void NumberTopic::switchToScopedUI() {
    VarietyStepTopic::switchToScopedUI();
    // Comes after the base has set up the view, so the labels start hidden whatever was showing
    // before.
    ShowLabelGroups(false);
}

// The play buttons belong to an opened organism and must not stay over the bench.
void NumberTopic::OnUnscoped() {
    Show(ameobaPlayButton.get(), false);
    Show(paramaceiumPlayButton.get(), false);
}

void NumberTopic::PlayVideo(int index) {
    engine::VideoPlayer* player = index == 0   ? ameobaVideoPlayer.get()
                                  : index == 1 ? parameceiumVideoPlayer.get()
                                               : nullptr;
    // Index 0 is the amoeba and 1 the paramecium. Another index or an unset player stops here,
    // before the panel opens with nothing to play.
    if (!player) return;
    Show(videoPnl.get(), true);
    player->gameObject()->SetActive(true);
    // Rewinds, so a video stopped halfway starts from the beginning.
    player->set_time(0);
    player->Play();
    if (index == 0) Show(amebaAnim.get(), true);
}

void NumberTopic::CloseVideo() {
    std::pair<engine::VideoPlayer*, GameObject*> players[] = {
        {ameobaVideoPlayer.get(), ameobaPlayButton.get()},
        {parameceiumVideoPlayer.get(), paramaceiumPlayButton.get()}};
    // Goes by whether a player's object is active, which PlayVideo sees to; a player with an
    // inactive object is skipped and its button left alone.
    for (auto [player, play] : players)
        if (player && player->gameObject()->activeSelf()) {
            Show(play, true);
            player->Stop();
        }
}

int NumberTopic::ExampleStart() const {
    std::string name = CurrentName();
    // -1 means that neither example is current.
    return name == kUni ? 0 : name == kMulti ? 5 : -1;
}

void NumberTopic::OnResetExtras() {
    // The drop comes with the end of steps 0 and 1, which belong to the unicellular example, so it
    // is put away only there.
    if (CurrentName() == kUni) Show(extraDrop.get(), false);
    for (auto* o : {amebaCellTissueTrans.get(), parameciumTissueTrans.get(), amebaCellTrans.get(),
                    parameciumCellTrans.get(), plantCellTissueTrans.get(), animalCellTissueTrans.get(),
                    plantCellTrans.get(), animalCellTrans.get(), ameobaPlayButton.get(),
                    paramaceiumPlayButton.get(), blackSphere.get(), whiteSphere.get(), videoPnl.get()})
        Show(o, false);
    // Makes the players' objects inactive, so that CloseVideo passes them over until a video is
    // played again.
    for (auto* p : {ameobaVideoPlayer.get(), parameceiumVideoPlayer.get()})
        if (p) p->gameObject()->SetActive(false);
    ShowLabelGroups(false);
    // With the name empty, ShowFieldOfSelection and ViewTitle match nothing until a new beaker or
    // slide is picked.
    selectedObjName.clear();
}

}  // namespace CellStructure
