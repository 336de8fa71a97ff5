/*
 * Holds the state the gas-test screen shares with the bench. The tabs write the picked test here,
 * the guidance reads it back, and the instruction flag decides whether a reset or a tab pick may
 * move the guidance.
 */
#pragma once
// The gas-test screen: reset and the do-again popup, pause, labels, the way back's loading
// picture, the instruction-mode flag.
#include <memory>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/gas_test/LabFrame.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace GasTest {

// Declared only, since the class just holds references to them; UIManager.cpp includes the full
// types.
class TestsSetupEnvironments;
class TestSelectionTabs;

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    // Written by TestSelectionTabs::ShowTestEnvironment. Until a tab is picked it reads Chlorine,
    // so a guidance reset goes to that test's first step.
    TestType currentTestEnvironment = TestType::Chlorine;
    // While true, ResetCurrentTestEnvironment does nothing.
    bool isInstructionActive = false;
    engine::Ref<engine::Button> instructionShowButton;
    engine::Ref<engine::Button> playPause_Btn, back_Btn;
    // Named for the action offered: playSprite shows while paused.
    std::shared_ptr<engine::Sprite> playSprite, pauseSprite;
    engine::Ref<engine::GameObject> loadingImage;
    engine::Ref<engine::GameObject> resetToDoAgainPopup;
    engine::Ref<TestsSetupEnvironments> testEnvSetup;
    engine::Ref<TestSelectionTabs> testSelectionTabs;
    std::vector<engine::Ref<engine::GameObject>> instructionHintObjects;
    bool isPaused = false;

    void Start() override;
    void ToggleLables();
    void ResetALLtestEnvironments();
    void ResetCurrentTestEnvironment();
    void ToggleResetExperimentPopUp(bool isActive);
    void DeactivateCurrentTestEnv();
    void PauseResume();
    void ActivateExperimentOverResetToDoAgain() { ToggleResetExperimentPopUp(true); }
    void SetIsInstructionActive(bool isActive);
    void OnClick_BackButton();
    bool IsInstructionActive() const;
    void ShowNextInstructionIfInstActive();
};

}  // namespace GasTest
