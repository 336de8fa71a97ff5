/*
 * Writes the tab's objective on the board, then checks every frame for a side hint and hides it,
 * remembering in one flag that it did. Closing the tab uses that flag to decide whether to bring
 * the hint back.
 */
#include "experiments/physics/current_electricity/GasLawTab.h"

#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/guidance/GuidanceSideHintWindow.h"

namespace CurrentElectricity {

void GasLawTab::OnEnable() {
    if (engine::GameObject* board = kit::FindAnyIfAny("BackBoardText"))
        kit::SetText(kit::FindTextComponent(board), objective);
    hidHint_ = false;
    // Checked at once, after the flag is cleared, so a hint already showing is hidden and
    // remembered without waiting for the next frame.
    Update();
}

void GasLawTab::Update() {
    auto* help = framework::ContextualHelpSystem::instance.get();
    if (!help || !help->sideHintWindow || !help->sideHintWindow->isAppeared) return;
    help->HideGuidanceText_Separately();
    hidHint_ = true;
}

void GasLawTab::OnDisable() {
    if (!hidHint_) return;
    hidHint_ = false;
    auto* help = framework::ContextualHelpSystem::instance.get();
    // A guidance already put away with the lab (its Back, a reload) has nothing to show.
    if (help && help->isActiveAndEnabled()) kit::JumpToStep(kit::GuidanceCounter());
}

}  // namespace CurrentElectricity
