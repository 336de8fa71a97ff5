/*
 * Takes the lab into guided mode and out again, and finds the zoom card's hints. The start swaps
 * the instruction button for the exit, clears what is open, then narrows the tab bar before it
 * brings up the cards. Both the start and the hint lookup go through UIManager::instance and give
 * up when it is missing.
 */
#include "experiments/physics/fun_with_magnets/Tour.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "framework/instructions/InstructionsManager.h"

namespace funWithMagnets {

void InstructionDataScript::InstructionClick() {
    UIManager* ui = UIManager::instance.get();
    if (!ui || Guided()) return;  // a second press while the tour runs
    kit::Show(ui->instructionButton->gameObject(), false);
    kit::Show(exitButton, true);
    if (ui->activeTab || MainTabsManager::instance) ui->ResetAll();
    if (MainTabsManager* bar = MainTabsManager::instance.get()) {
        // Of these three tabs only the concept one stays clickable.
        SetInteractable(bar->conceptMainTab.get(), true);
        SetInteractable(bar->playGroundMainTab.get(), false);
        SetInteractable(bar->advancedMainTab.get(), false);
    }
    SetInteractable(ui->resetButton.get(), false);
    // The lab has no objective panel to pass through: the first card comes at once.
    if (framework::InstructionsManager* cards = ui->instructionsManager.get()) {
        cards->OnClick_StartToShowInstruction();
        cards->ShowNextInstruction();
    }
}

void InstructionDataScript::ShowNextInstruction() { AdvanceCards(); }

void InstructionDataScript::ExitInstructionMode() {
    engine::SceneManager::ReloadActiveScene();
}

engine::GameObject* CameraZoom::HintObject(int i) const {
    UIManager* ui = UIManager::instance.get();
    // The sign is tested before the cast, since -1 as size_t would become a huge index.
    if (!ui || i < 0 || static_cast<size_t>(i) >= ui->instructionGameObject.size()) return nullptr;
    return ui->instructionGameObject[static_cast<size_t>(i)].get();
}

}  // namespace funWithMagnets
