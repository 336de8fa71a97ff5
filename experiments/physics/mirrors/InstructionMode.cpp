/*
 * Leads the user through the lab's instruction cards: the general ones held here, one at a time,
 * then those of the scene root through CustomSceneManager. Start waits for the post-effect switch
 * and then calls HideInstruction, which is both the way out of the mode and the lab's normal
 * starting state. OnShowIsntructions enters the mode, moving to scene 0 first if another is shown,
 * and ShowNextInstructions steps on from there. InstructionModeON is the shared state: it stays
 * true through both sets of cards, and other components ask for it through On().
 */
#include "experiments/physics/mirrors/InstructionMode.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/GraphicRaycaster.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidanceHandOver.h"
#include "experiments/physics/mirrors/CamController.h"
#include "experiments/physics/mirrors/Frame.h"

namespace Mirrors {

using kit::Show;

void InstructionMode::Awake() {
    if (!instance) Thin::Awake();  // the first one stays the lab's
}

// The ray bench asks this before it accepts a press on a marker, so markers stay still while cards
// are up.
bool InstructionMode::On() { return instance && instance->InstructionModeON; }

void InstructionMode::Start() { StartCoroutine(WaitForPostFX()); }

// The limit counts the requested waits of 0.1 s, not measured time, so the real wait can be
// somewhat longer. Both ways out of the loop reach HideInstruction, hence a break and not a
// co_return.
engine::Routine InstructionMode::WaitForPostFX() {
    float waited = 0;
    while (!FirstOf<PostFX>()) {
        if (waited >= kCompanionWait) {
            // Without the post-effect switch the lab still starts in its normal state.
            engine::Log::Warning("Mirrors: the instruction mode found no PostFX in the scene");
            break;
        }
        co_await engine::WaitForSeconds(0.1f);
        waited += 0.1f;
    }
    HideInstruction(false);
}

void InstructionMode::SetRaycaster(bool on) {
    for (auto* r : gameObject()->GetComponentsInChildren<engine::GraphicRaycaster>(true)) r->set_enabled(on);
}

void InstructionMode::OnShowIsntructions() {
    kit::TourTakesTheLead();
    MainController* main = MainController::instance.get();
    if (main && main->sceneIndex != 0) {
        // Must come before the next line, since HideInstruction clears InstructionModeON. It also
        // closes the panel, and ShowInstruction does its opening work (camera lock, profile, first
        // card) only when it finds the panel closed.
        HideInstruction(false);
        InstructionModeON = true;
        main->LoadScene(0);
        // The switch to the lab bench is not the tab's press: its tab is lit here, or Daily life stays lit.
        if (UIManager::instance) UIManager::instance->UpdateActivityButtons();
        instructionIndex = 0;
        SetRaycaster(true);
        // The routine waits in the background while this method goes on to reset the scene and
        // hide the button, so the mode is already on before the first card appears.
        StartCoroutine(WaitForLabBench());
    } else {
        ShowInstruction();
    }
    if (main) main->ResetScene();
    // Comes last because HideInstruction, called in the first branch, shows this button again.
    Show(InstructionButton, false);
}

engine::Routine InstructionMode::WaitForLabBench() {
    float waited = 0;
    while (!FirstOf<CamController>() || !FirstOf<CustomSceneManager>()) {
        if (waited >= kCompanionWait) {
            engine::Log::Warning(
                "Mirrors: the instruction mode found no camera or scene root to show its cards on");
            co_return;
        }
        co_await engine::WaitForSeconds(0.1f);
        waited += 0.1f;
    }
    ShowInstruction();
}

// Opens the mode and also refreshes the cards. The block runs only when the panel was closed; with
// it open, instructionIndex is kept, so a step from card 0 to card 1 hides 0 and shows 1 instead
// of starting over.
void InstructionMode::ShowInstruction() {
    if (InstructionPanel && !InstructionPanel->activeSelf()) {
        Show(InstructionPanel, true);
        Show(InstructionBG, true);
        Show(InstrctionMode, true);
        instructionIndex = 0;
        InstructionModeON = true;
        if (auto* cam = FirstOf<CamController>()) {
            cam->SetZoomToDefault();
            cam->SetViewFront(0.3f);
            cam->active = false;
        }
        if (auto* fx = FirstOf<PostFX>()) fx->ChangePostFXto("instruction");
    }
    for (size_t i = 0; i < instructions.size(); ++i)
        Show(instructions[i], static_cast<int>(i) == instructionIndex);
}

void InstructionMode::ShowNextInstructions() {
    // The cast keeps the sum signed: with no cards it gives 0 < -1, which is false, and the
    // scene's cards follow at once. With three cards, indexes 0 and 1 step on and index 2 moves to
    // the scene's cards.
    if (instructionIndex < static_cast<int>(instructions.size()) - 1) {
        ++instructionIndex;
        ShowInstruction();
        return;
    }
    HideAllInstructionPanels();
    Show(InstrctionMode, false);
    // The bench's cards point at the bench: it shows without the shade.
    Show(InstructionBG, false);
    ShowSceneInstruction();
}

void InstructionMode::CloseInstruction() { engine::SceneManager::ReloadActiveScene(); }

void InstructionMode::HideAllInstructionPanels() {
    for (auto& card : instructions) Show(card, false);
}

// This object's raycasters stay off while the scene's cards are up; HideSceneInstructions is the
// counterpart that turns them on again.
void InstructionMode::ShowSceneInstruction() {
    SetRaycaster(false);
    if (auto* manager = FirstOf<CustomSceneManager>()) manager->ShowInstruction();
}

void InstructionMode::HideSceneInstructions() {
    if (auto* manager = FirstOf<CustomSceneManager>()) manager->HideInstruction();
    SetRaycaster(true);
}

void InstructionMode::HideInstruction(bool) {
    Show(InstructionPanel, false);
    Show(InstructionBG, false);
    Show(InstrctionMode, false);
    HideAllInstructionPanels();
    HideSceneInstructions();
    if (auto* fx = FirstOf<PostFX>()) fx->ChangePostFXto("default");
    if (auto* cam = FirstOf<CamController>()) {
        cam->active = true;
        cam->SetViewFront(0.3f);
    }
    InstructionModeON = false;
    Show(InstructionButton, true);
    if (MainController::instance) MainController::instance->ResetScene();
}

// The name is matched in any case, and every name other than "instruction" selects the default
// profile.
void PostFX::ChangePostFXto(const std::string& fx) {
    std::string lower = fx;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    auto* volume = GetComponent<engine::PostProcessVolume>();
    if (!volume) return;
    volume->set_profile(lower == "instruction" ? instructionFX : defaultFX);
}

}  // namespace Mirrors
