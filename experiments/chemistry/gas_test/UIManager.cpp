/*
 * Runs the screen's buttons and passes bench work on to the switcher and the tabs. Start links
 * those two, and calls that need them skip that part while a link is empty. A reset goes to the
 * switcher for the bench and to the tabs for the guidance, unless instruction mode holds the
 * bench. Pausing acts on the engine's global time scale.
 */
#include "experiments/chemistry/gas_test/UIManager.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/gas_test/TestEnvironments.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace GasTest {

void UIManager::Start() {
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer && back_Btn)
        back_Btn->gameObject()->SetActive(false);
    // Links that are already set are kept; the classes' instances only fill the gaps.
    if (!testEnvSetup) testEnvSetup = TestsSetupEnvironments::instance;
    if (!testSelectionTabs) testSelectionTabs = TestSelectionTabs::instance;
}

void UIManager::ToggleLables() {
    if (testEnvSetup) testEnvSetup->ToggleAllLables();
}

void UIManager::ResetALLtestEnvironments() {
    if (testEnvSetup) testEnvSetup->HideAllTestEnvironments();
}

void UIManager::ResetCurrentTestEnvironment() {
    if (isInstructionActive) return;  // the instruction cards own the bench then
    if (testEnvSetup) testEnvSetup->ResetCurrentTestEnvironment();
    // The switcher hides the popup too, but this call also covers a screen with no switcher
    // linked.
    ToggleResetExperimentPopUp(false);
    if (testSelectionTabs) testSelectionTabs->ResetContextualHighlightingForCurrentTab();
}

void UIManager::ToggleResetExperimentPopUp(bool isActive) { kit::Show(resetToDoAgainPopup, isActive); }

// In instruction mode the first call returns at once, yet the switcher still resets the bench and
// hides the environment, and the guidance stays where it was.
void UIManager::DeactivateCurrentTestEnv() {
    ResetCurrentTestEnvironment();
    if (testEnvSetup) testEnvSetup->DeactivateCurrentTestEnvironment();
    ToggleResetExperimentPopUp(false);
}

void UIManager::PauseResume() {
    isPaused = !isPaused;
    // Set before the button is checked, so pausing works on a screen without one. On the first
    // press isPaused turns true, the scale goes from 1 to 0, and the button takes playSprite and
    // the caption "Play". A sprite that is not set leaves the picture as it was.
    engine::Time::timeScale = isPaused ? 0.f : 1.f;
    if (!playPause_Btn) return;
    if (auto* img = playPause_Btn->gameObject()->GetComponent<engine::Image>()) {
        std::shared_ptr<engine::Sprite> face = isPaused ? playSprite : pauseSprite;
        if (face) img->sprite = face;
    }
    // The caption says what the next press does.
    if (auto* caption = playPause_Btn->gameObject()->GetComponentInChildren<engine::Text>(true))
        caption->SetText(isPaused ? "Play" : "Pause");
}

void UIManager::SetIsInstructionActive(bool isActive) { isInstructionActive = isActive; }

void UIManager::OnClick_BackButton() { kit::Show(loadingImage, true); }

// Read from the show button, not from the isInstructionActive flag: the mode counts as on while
// that button is hidden or disabled. With no button linked the answer is false.
bool UIManager::IsInstructionActive() const {
    return instructionShowButton &&
           !(instructionShowButton->gameObject()->activeInHierarchy() && instructionShowButton->enabled());
}

void UIManager::ShowNextInstructionIfInstActive() {}

}  // namespace GasTest
