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
        SetInteractable(bar->conceptMainTab.get(), true);
        SetInteractable(bar->playGroundMainTab.get(), false);
        SetInteractable(bar->advancedMainTab.get(), false);
    }
    SetInteractable(ui->resetButton.get(), false);
    if (ui->instructionsManager) ui->instructionsManager->OnClick_StartToShowInstruction();
}

void InstructionDataScript::ShowNextInstruction() { AdvanceCards(); }

void InstructionDataScript::ExitInstructionMode() {
    engine::SceneManager::ReloadActiveScene();
}

}  // namespace funWithMagnets
