/*
 * Runs the instruction overlay together with the scene's look and camera. ShowObjectives opens it
 * and holds the rig, HideObjectives leads on to the cards, and HideInstruction undoes it all. Two
 * walks go through the same `instructions` list with their own counters: instructionIndex for the
 * panel walk, then instructionIndexN for the scene walk that follows it. InstructionModeON is the
 * flag the rest of the module reads through InstructionModeOn().
 */
#include "experiments/physics/sound/InstructionMode.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ComponentQueries.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/GraphicRaycaster.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidanceHandOver.h"
#include "experiments/physics/sound/CamController.h"
#include "experiments/physics/sound/UIManager.h"

namespace Sound {

InstructionMode* SceneInstructionMode() {
    auto* ui = UIManager::instance.get();
    return ui ? ui->gameObject()->GetComponent<InstructionMode>() : nullptr;
}

bool InstructionModeOn() {
    auto* mode = SceneInstructionMode();
    return mode && mode->InstructionModeON;
}

void InstructionMode::Start() { StartCoroutine(WaitForLook()); }

// Looks every 0.1 s for a PostFX, inactive objects included, because HideInstruction sets the
// default look through it. Without one the wait goes on and the closing below is not reached.
engine::Routine InstructionMode::WaitForLook() {
    while (!FirstInScene<PostFX>(true)) co_await engine::WaitForSeconds(0.1f);
    HideInstruction(false);
}

void InstructionMode::OnShowIsntructions() {
    if (postProcessVolume && instructionModeProfile) postProcessVolume->set_profile(instructionModeProfile);
    auto* main = MainController::instance.get();
    if (main && main->GetCurrentSceneIndex() != kConcept) {
        // Closing first hides InstructionPanel, so ShowObjectives below finds it inactive and runs
        // its full opening.
        HideInstruction(false);
        // HideInstruction has just cleared the flag; it is set again before the concept activity
        // is entered, so the video reset there already sees the mode as on.
        InstructionModeON = true;
        main->LoadDefaultScene();
        instructionIndex = 0;
    }
    // Must follow the HideInstruction above, which gives the lead back.
    kit::TourTakesTheLead();
    ShowObjectives();
}

void InstructionMode::ShowObjectives() {
    kit::Show(doneText, false);
    // Only a closed panel is opened and rewound to card 0; with the panel already open, the
    // objectives return and instructionIndex keeps its place.
    if (InstructionPanel && !InstructionPanel->activeSelf()) {
        kit::Show(InstructionPanel, true);
        kit::Show(InstructionBG, true);
        kit::Show(InstructionDim, true);
        kit::Show(InstrctionMode, true);
        instructionIndex = 0;
        InstructionModeON = true;
        if (auto* rig = SceneRig()) {
            rig->SetZoomToDefault();
            rig->SetViewFrontIn(0.3f);
            rig->active = false;
            if (auto* fx = FirstInScene<PostFX>(true)) fx->ChangePostFXto("instruction");
        }
    }
    kit::Show(Objectives, true);
}

void InstructionMode::HideObjectives() {
    kit::Show(Objectives, false);
    if (showCameraInstructions) {
        ShowInstructionPanel();
        return;
    }
    HideAllInstructionPanels();
    kit::Show(InstrctionMode, false);
    ShowSceneInstruction();
}

void InstructionMode::ShowInstructionPanel() {
    for (size_t i = 0; i < instructions.size(); ++i) kit::Show(instructions[i], static_cast<int>(i) == instructionIndex);
}

// With three cards the index goes 0, 1, 2; the next call hides them all and starts the scene walk.
void InstructionMode::ShowNextInstructions() {
    if (instructionIndex < static_cast<int>(instructions.size()) - 1) {
        ++instructionIndex;
        ShowInstructionPanel();
        return;
    }
    HideAllInstructionPanels();
    kit::Show(InstrctionMode, false);
    ShowSceneInstruction();
}

void InstructionMode::UIClicks(bool on) {
    if (auto* caster = gameObject()->GetComponentInParent<engine::GraphicRaycaster>()) caster->set_enabled(on);
}

// Clicks stay off beyond the last card, until HideSceneInstructions turns the raycaster on again.
void InstructionMode::ShowSceneInstruction() {
    UIClicks(false);
    ShowInstruction();
}

void InstructionMode::ShowInstruction() {
    if (InstrcuctionCanvas2D && !InstrcuctionCanvas2D->activeSelf()) InstrcuctionCanvas2D->SetActive(true);
    for (size_t i = 0; i < instructions.size(); ++i) kit::Show(instructions[i], static_cast<int>(i) == instructionIndexN);
}

void InstructionMode::ShowNextInstruction() {
    if (instructionIndexN < static_cast<int>(instructions.size()) - 1) {
        ++instructionIndexN;
        ShowInstruction();
        return;
    }
    HideAllInstructionPanels();
    kit::Show(InstrcuctionCanvas2D, false);
    // Back to the first card, so the next scene walk starts from the beginning.
    instructionIndexN = 0;
    kit::Show(doneText, true);
}

void InstructionMode::HideInstructionOnly() {
    HideAllInstructionPanels();
    kit::Show(InstrcuctionCanvas2D, false);
}

void InstructionMode::HideAllInstructionPanels() { kit::ShowAll(instructions, false); }

void InstructionMode::HideSceneInstructions() {
    HideInstructionOnly();
    UIClicks(true);
}

void InstructionMode::HideInstruction(bool reloadScene) {
    kit::Show(doneText, false);
    kit::Show(InstructionPanel, false);
    kit::Show(InstructionBG, false);
    kit::Show(InstructionDim, false);
    kit::Show(InstrctionMode, false);
    HideAllInstructionPanels();
    kit::Show(Objectives, false);
    HideSceneInstructions();
    if (auto* rig = SceneRig()) {
        if (auto* fx = FirstInScene<PostFX>(true)) fx->ChangePostFXto("default");
        rig->active = true;
        rig->SetViewDefault(0.3f);
    }
    InstructionModeON = false;
    kit::TourGivesBackTheLead();
    // The index is set to the concept before reloading, matching the activity AppManager::Start
    // enters.
    if (reloadScene)
        if (auto* main = MainController::instance.get()) {
            main->sceneIndex = kConcept;
            main->ReloadScene();
        }
}

void InstructionMode::Closeinstruction() {
    if (auto* main = MainController::instance.get()) main->ReloadScene();
}

void PostFX::ChangePostFXto(const std::string& fx) {
    std::string lower = fx;
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // "Instruction" in any letter case picks instructionFX; every other name falls back to
    // defaultFX.
    if (auto* volume = gameObject()->GetComponent<engine::PostProcessVolume>())
        volume->set_profile(lower == "instruction" ? instructionFX : defaultFX);
}

}  // namespace Sound
