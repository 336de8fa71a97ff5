/*
 * Adds this lab's own behaviour to the kit's camera and guidance. The camera remembers the board's
 * first text, puts it back when the tour begins, and holds the controls hint back while the set-up
 * panel is open. A separate function moves the guidance to the first step of a bench that has just
 * opened.
 */
#include "experiments/physics/current_electricity/LabFrame.h"

#include "experiments/kit/camera/CameraProfile.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/current_electricity/Tab2_Instriction.h"
#include "experiments/physics/current_electricity/Tab_Instruction.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace CurrentElectricity {

kit::LabFrameSettings Settings() {
    kit::LabFrameSettings s;
    s.bus = kModule;
    return s;
}

void CameraController::PressedOverBench() { kit::gaslaw::PressDoorUnderPointer(bus); }

void CameraController::OnEnable() {
    kit::HolderCamera::OnEnable();
    // Kept from the first time text was found; a later enable could otherwise pick up an objective
    // some bench has since written.
    if (!openingObjective_.empty()) return;
    if (engine::GameObject* board = kit::FindAnyIfAny("BackBoardText"))
        openingObjective_ = kit::GetText(kit::FindTextComponent(board));
}

void CameraController::Update() {
    kit::HolderCamera::Update();
    // tourStarted_ holds the flag from the previous frame, so the board is rewritten only on the
    // frame the tour turns on, not throughout it.
    if (instructionstart && !tourStarted_) {
        engine::GameObject* board = kit::FindAnyIfAny("BackBoardText");
        if (board && !openingObjective_.empty()) kit::SetText(kit::FindTextComponent(board), openingObjective_);
    }
    tourStarted_ = instructionstart;
    // The tour puts the hint away for good as it starts (its camera cards teach the same): one that
    // was waiting for the set-up panel does not come back beside the tour's cards.
    if (instructionstart) hintWaiting_ = false;
    engine::GameObject* hint = mobileControlMessage.get();
    // A hidden hint is left alone unless hintWaiting_ says it was hidden here, so one that was
    // dismissed some other way is not brought back.
    if (!hint || (!hint->activeSelf() && !hintWaiting_)) return;
    const bool panelOpen = engine::GameObject::Find("TerminalPanel") != nullptr;
    if (panelOpen && hint->activeSelf()) {
        hint->SetActive(false);
        hintWaiting_ = true;
    } else if (!panelOpen && hintWaiting_) {
        hint->SetActive(true);
        hintWaiting_ = false;
    }
}

MouseMovement::MouseMovement() { UseProfile(kit::CameraProfile::MeasuringBench()); }

void HintTheBenchOpened(std::string_view firstStep) {
    Tab_Instruction* vi = Tab_Instruction::instance.get();
    const bool tour = (vi && vi->isInstruction) || Tab2_Instriction::On();
    auto* help = framework::ContextualHelpSystem::instance.get();
    const int counter = kit::GuidanceCounter(), first = kit::StepIndex(firstStep);
    // A negative counter or step index means there is no valid place to jump from or to, so the
    // guidance is left as it is.
    if (tour || counter < 0 || first < 0 || !help || !help->isActiveAndEnabled()) return;
    // Skipped when the guidance already stands on that step.
    if (counter != first) kit::JumpToStep(first);
}

}  // namespace CurrentElectricity
