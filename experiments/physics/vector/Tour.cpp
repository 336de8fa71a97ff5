/*
 * Runs the guided tour of the river as a chain of hints that moves on as the student acts. LockLab
 * puts the lab in a known state, joins the module's tour actions and begins the chain. From then
 * on the lab's pieces report through TourSaw, and OnTourAction hands the reports to the chain. As
 * rows open, RowOpened frees or holds the orbit camera, while LateUpdate keeps the chain's locks
 * in force.
 */
#include "experiments/physics/vector/Tour.h"

#include "engine/core/ComponentQueries.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/vector/Screen.h"

namespace Vector {

kit::FirstVisitProfile TourProfile() {
    kit::FirstVisitProfile p;
    p.key = "vector";
    p.objectiveTarget = {0, -640};
    p.names.objectivePanel = "objectivePanelI";
    p.names.objectiveRect = "objectivePanel";
    p.names.exitControl = "exitInstructionPanel";
    p.names.guidedImage = "instructionImage";
    p.names.imageEffect = "postProcessing";
    p.names.guidedProfile = "instructionMode";
    p.names.enter = "InstructionButtonClick";
    p.names.exit = "ExitInstructionMode";
    p.names.objectiveNext = "ObjectiveNextButtonClick";
    return p;
}

namespace {

constexpr char kObjective[] = "Objective";
constexpr char kFinish[] = "Finish";
// A pause asked for while the craft runs; one that reached the bank first has nothing to pause.
constexpr char kPauseOrArrived[] = "Pause|Arrived";

// The order of the rows is the order of the lessons. The last list in a row names the controls it
// frees; the zoom and orbit rows name none, because RowOpened enables the camera for them. Boat
// and Play are awaited twice, once on each river.
std::vector<kit::HintRow> Rows() {
    return {
        {{"", kObjective}},
        {{"LeftViewHint", Saw::kLeftView, {"LeftViewButton"}}},
        {{"TopViewHint", Saw::kTopView, {"TopViewButton"}}},
        {{"ZoomHint", Saw::kZoom}},
        {{"OrbitHint", Saw::kOrbit}},
        {{"VectorHint", Saw::kVectorOn, {"VectorButton"}}},
        {{"BoatHint", Saw::kBoat, {"Boat2Click"}}},
        {{"PlayHint", Saw::kPlay, {"PlayPauseButton"}}},
        {{"PauseHint", kPauseOrArrived, {"PlayPauseButton"}}},
        {{"ResetHint", Saw::kReset, {"ResetButton"}}},
        {{"TwoBoatsHint", Saw::kTwoBoats, {"StillRiverButton"}}},
        {{"RaftHint", Saw::kRaft, {"RaftClick"}}},
        {{"BoatsHint", Saw::kBoat, {"Boat1Click", "Boat2Click"}}},
        {{"PlayBoatsHint", Saw::kPlay, {"PlayPauseButton"}}},
        {{"PauseBoatsHint", kPauseOrArrived, {"PlayPauseButton"}}},
        {{"ResetBoatsHint", Saw::kReset, {"ResetButton"}}},
        {{"TourDoneHint", kFinish}},
    };
}

// Controls no hint frees: held for the whole tour.
const std::vector<std::string> kAlwaysLocked = {"FrontViewButton", "RightViewButton", "ZoomSlider",
                                                "ZoomInButton",    "ZoomOutButton",   "FlowingRiverButton",
                                                "SlowMotionButton"};

MouseMovement* Orbit() { return MouseMovement::instance.get(); }

}  // namespace

// An instance exists outside the tour too, so callers get null unless the tour is on and its chain
// has started.
InstructionDataScriptVector* InstructionDataScriptVector::On() {
    InstructionDataScriptVector* t = instance.get();
    return t && t->isInstructionClick && t->chain_.Started() ? t : nullptr;
}

void InstructionDataScriptVector::LockLab() {
    if (MouseMovement* cam = Orbit()) cam->set_enabled(false);
    if (UIHandler* ui = UIHandler::instance.get()) {
        // The reset comes second, so the tour starts with the boats stopped, time at full speed
        // and play enabled.
        ui->ChangeToScenarioOne();
        ui->Reset_BtnClicked();
    }
    if (CameraSwitchVector* views = CameraSwitchVector::instance.get()) views->TopView();
    // Joined after the set-up above, because Reset_BtnClicked reports Reset itself and that report
    // is not the student's doing.
    kit::JoinTourActions(kModule, this);
    // Set before Begin, so that a row opened by Begin already reaches RowOpened.
    chain_.onRow = [this](const std::string& hint) { RowOpened(hint); };
    chain_.Begin(Rows(), kAlwaysLocked, this);
}

void InstructionDataScriptVector::RowOpened(const std::string& hint) {
    row_ = hint;
    MouseMovement* cam = Orbit();
    // OrbitHint matches neither branch, so the camera enabled here stays on through that row until
    // VectorHint holds it again.
    if (hint == "ZoomHint") {
        // The view's lessons need the orbit camera; it is held again once they are over.
        if (cam) cam->set_enabled(true);
    } else if (hint == "VectorHint") {
        if (cam) {
            cam->set_enabled(false);
            cam->SetFieldOfView(75);
            cam->SetZoomSlider(75);
        }
        if (CameraSwitchVector* views = CameraSwitchVector::instance.get()) views->TopView();
        // ShowVectorGraph hides this button when the view is too flat, and the row waits for a
        // press on it.
        if (UIHandler* ui = UIHandler::instance.get()) kit::Show(ui->VectorBtn, true);
    }
}

void InstructionDataScriptVector::LateUpdate() {
    if (isInstructionClick) chain_.Enforce();
}

void InstructionDataScriptVector::OnDestroy() {
    // Only the current instance withdraws, so destroying a duplicate does not cut off the live
    // tour.
    if (instance.get() == this) kit::JoinTourActions(kModule, nullptr);
}

void InstructionDataScriptVector::OnTourAction(std::string_view action) {
    if (isInstructionClick) chain_.Saw(action);
}

void InstructionDataScriptVector::ObjectiveNextButtonClick() {
    kit::Show(objectivePanel, false);
    if (isInstructionClick) chain_.Saw(kObjective);
}

void InstructionDataScriptVector::CameraZoomInOut() {
    MouseMovement* cam = Orbit();
    // A zoom counts only while its row is waiting, so later scrolling does not force the field of
    // view back to 60.
    if (!On() || !cam || cam->isCamOrbit || !chain_.Awaits(Saw::kZoom)) return;
    isCamZoomNext = true;
    cam->isScrolling = true;
    cam->SetFieldOfView(60);
    cam->SetZoomSlider(60);
    chain_.Saw(Saw::kZoom);
}

void InstructionDataScriptVector::CameraOrbit() {
    MouseMovement* cam = Orbit();
    if (!On() || !cam || !chain_.Awaits(Saw::kOrbit)) return;
    cam->isCamOrbit = true;
    cam->isScrolling = false;
    chain_.Saw(Saw::kOrbit);
}

void TourSaw(const char* action) { kit::TourSaw(kModule, action); }

}  // namespace Vector
