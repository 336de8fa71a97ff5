#include "experiments/physics/door/Tour.h"

#include "engine/physics/Collider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/door/Handles.h"
#include "experiments/physics/door/Push.h"

namespace Door {

namespace {
// The scene's names of the tour's hints and of the controls they free.
constexpr char kSign[] = "DoorSign";
constexpr char kHandle[] = "Handle";

std::vector<kit::HintRow> Chain() {
    return {{{"WalkUpHint", kSawApproach, {kSign}}},
            {{"OpenHint", kSawOpen, {kHandle}}},
            {{"CloseHint", kSawClose}},  // the close button answers once the door stands open
            {{"ThirdPlaceHint", kSawThirdPlace, {"PositionButton3"}}},
            {{"OpenHint", kSawOpen, {kHandle}}},
            {{"CloseHint", kSawClose}},
            {{"TourDone", "LeaveTour"}}};
}
const std::vector<std::string> kAlwaysLocked = {"PositionButton1", "PositionButton2", "PositionButton4",
                                                "ResetButton"};
}  // namespace

InstructionDataScriptsDoor::InstructionDataScriptsDoor() {
    // The scene names the family's fields as the terminal-velocity bench does, but for its banner.
    settings = kit::FirstVisitProfile::TerminalVelocity();
    settings.key = "door";
    settings.objectiveTarget = {0, -400};
    settings.names.guidedImage = "instructionModeImage";
}

void InstructionDataScriptsDoor::Awake() {
    Thin::Awake();
    kit::JoinTourActions(kModule, this);
}

void InstructionDataScriptsDoor::OnDestroy() {
    if (instance.get() == this) kit::JoinTourActions(kModule, nullptr);
}

void InstructionDataScriptsDoor::LateUpdate() {
    if (isInstructionClick) chain_.Enforce();
}

void InstructionDataScriptsDoor::LockLab() {
    // Until the objective's Next, nothing of the bench answers.
    for (const std::string& name : kAlwaysLocked) kit::SetControl(kit::FindAny(name, this), false);
    for (const char* name : {kSign, kHandle}) kit::SetControl(kit::FindAny(name, this), false);
    // Each hint says what the step asks; the bench's own line, always "open the door", would say
    // otherwise under the hints to close it or to move the handle.
    kit::Show(kit::FindAny("HowToOpen", this), false);
    if (auto* frame = UIManagerDoor::instance.get())
        if (frame->backButton) kit::SetControl(frame->backButton.get(), false);
}

void InstructionDataScriptsDoor::ReloadBench() {
    if (auto* frame = UIManagerDoor::instance.get())
        frame->ResetScene();
    else
        FirstVisitGuide::ReloadBench();
}

void InstructionDataScriptsDoor::ObjectiveNextClick() {
    kit::Show(objectivePanel, false);  // outside the tour the button only closes the objective
    if (!isInstructionClick || chain_.Started()) return;
    chain_.Begin(Chain(), kAlwaysLocked, this);
}

void InstructionDataScriptsDoor::OnTourAction(std::string_view action) {
    if (isInstructionClick) chain_.Saw(action);
}

void InstructionDataScriptsDoor::DoorCloseInstruction() {
    if (!Awaits(kSawApproach)) return;
    if (auto* sign = SpriteClick::instance.get()) sign->WalkUp();
}

void InstructionDataScriptsDoor::OpenDoorInstruction() {
    if (!Awaits(kSawOpen)) return;
    if (auto* open = ClickHandleOpenDoor::instance.get()) open->OpenDoor();
}

void InstructionDataScriptsDoor::CloseDoor() {
    if (!Awaits(kSawClose)) return;
    if (auto* frame = DoorHandlePosition::instance.get()) frame->CloseDoor();
}

}  // namespace Door
