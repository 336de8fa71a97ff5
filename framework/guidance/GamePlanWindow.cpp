/*
 * Plays the game plan's clips and, when the plan is closed, reports -1 to the guidance engine
 * among its parents.
 */
#include "framework/guidance/GamePlanWindow.h"

#include "engine/core/ComponentQueries.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace framework {

void GamePlanWindow::Start() { userHelpSystem = GetComponentInParent<ContextualHelpSystem>(); }

void GamePlanWindow::AppearGuidanceWindow() {
    ActivateIfInactive();
    PlayAnimation(appearClip);
}

void GamePlanWindow::DisappearGuidanceWidow() { PlayAnimation(disappearClip); }

void GamePlanWindow::OnClick_CloseGamePlanWindow() {
    DisappearGuidanceWidow();
    // Covers a close that comes while the reference is empty, for instance before Start.
    if (!userHelpSystem) userHelpSystem = GetComponentInParent<ContextualHelpSystem>();
    if (auto* help = userHelpSystem.get()) help->StopIfShowingAndMoveToShowNext(-1);
}

}  // namespace framework
