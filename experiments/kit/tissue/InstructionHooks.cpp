/*
 * Moves the instruction cards on from clicks in the scene: the hook's flag lets one check through
 * after a click, while the press component advances the cards without any flag.
 */
#include "experiments/kit/tissue/InstructionHooks.h"

#include "experiments/kit/common/Children.h"
#include "framework/instructions/InstructionsManager.h"

namespace kit {

void InstructionHook::CheckForNextInstruction() {
    if (!Shown(instructionBackground) || instructionCalledFromButton) return;
    if (auto* cards = instructionManagerRef.get())
        cards->ShowNextInstruction();
    else
        ReportMissing("no instruction cards (instructionManagerRef) to move on", this);
    // Set even when the cards are missing, so one click gives one report.
    instructionCalledFromButton = true;
}

void InstructionHook::ClickedOnBench() {
    instructionCalledFromButton = false;
    CheckForNextInstruction();
}

void InstructionHookOn::SetBooleanOn() {
    if (auto* hook = animalTissueInstructionControl.get()) hook->instructionCalledFromButton = true;
}

void InstructionPress::Next() {
    if (auto* cards = instructionScript.get())
        cards->ShowNextInstruction();
    else
        ReportMissing("no instruction cards (instructionScript) to move on", this);
}

}  // namespace kit
