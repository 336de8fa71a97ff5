#pragma once
// The six test environments and what switches them: the tab bar that picks a test, the switcher
// that shows its environment and resets it, the bench objects all tests share (the clock), the
// task list owner of each environment, and the task that ends a test.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "experiments/chemistry/gas_test/LabFrame.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace GasTest {

class Label;

// One test's apparatus, under one object.
class GasesTestEnvironment : public Lab::Thin<GasesTestEnvironment, engine::Behaviour, "GasesTestEnvironment"> {
  public:
    void ShowEnvironment();
    // Hidden; its apparatus are reset by its TasksManager, not here.
    void HideAndResetEnvironment();
};

// One test's task list. In instruction mode a task from the second on is admitted only at its own
// card, which then moves the cards on.
class TasksManager : public Lab::Thin<TasksManager, kit::TasksManager, "TasksManager"> {
  public:
    bool CheckIfInstructionIsOnForTask() override;
    void AfterAdmittedClick(kit::LabObject* clicked) override;
};

// The task that ends a test: its apparatus home, the do-again popup shown.
class ExperimentOverNotifier
    : public Lab::Thin<ExperimentOverNotifier, kit::ExperimentOverNotifier, "ExperimentOverNotifier"> {
  protected:
    void OnExperimentOver() override;
};

// The bench objects every test shares: the clock.
class CommonForAllTests : public Lab::Thin<CommonForAllTests, engine::Behaviour, "CommonForAllTests"> {
  public:
    engine::Ref<Timer> timer;
    void Start() override;
    // The clock back to 00:00 and running.
    void ResetForCurrentTestEnvironment();
};

// The switcher: shows the environment of the picked test and resets it; labels on and off.
class TestsSetupEnvironments
    : public Lab::Thin<TestsSetupEnvironments, engine::Behaviour, "TestsSetupEnvironments"> {
  public:
    engine::Ref<GasesTestEnvironment> currentTestEnvironment, previousTestEnvironment;
    engine::Ref<CommonForAllTests> commonForAllTests;
    engine::Ref<GasesTestEnvironment> chlorine_TestEnv, hcl_TestEnv, sulphurDioxide_TestEnv,
        hydrogenSulphide_TestEnv, ammonia_TestEnv, waterVapour_TestEnv;
    std::vector<engine::Ref<Label>> labels;
    bool isShowingLabels = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void ShowTestEnvironment(TestType test);
    void SetCurrentPreviousTestEnvironment(GasesTestEnvironment* environment);
    void ResetCurrentTestEnvironment();
    void DeactivateCurrentTestEnvironment();
    // The bench as the lab opens: no test on it, no tab marked, the clock still at 00:00.
    void PutAwayCurrentTest();
    void HideAllTestEnvironments();
    bool ToggleAllLables();
    void ToggleSetActiveOfAllLevels(bool isActive);
    // The environment of a test, none outside the six.
    GasesTestEnvironment* EnvironmentOf(TestType test) const;
    // The task list of the environment on show (none before a tab is picked).
    TasksManager* CurrentTasks() const;

  private:
    int listener_ = 0;
};

// The six tabs above the bench.
class TestSelectionTabs : public Lab::Thin<TestSelectionTabs, engine::Behaviour, "TestSelectionTabs"> {
  public:
    engine::Ref<engine::Button> chlorine_Btn, hcl_Btn, sulphurDioxide_Btn, hydrogenSulphide_Btn, ammonia_Btn,
        waterVapour_Btn;
    engine::Color selectedColor{0, 1, 0, 1};
    engine::Color normalColor{1, 1, 1, 1};
    engine::Ref<engine::GameObject> experimentStand;
    // Raised with the picked test; the switcher listens while it is enabled.
    static inline engine::Event<TestType> showTestEnvironment_Event;

    void Start() override;
    void OnClick_ChlorineTab();
    void OnClick_HCLTab();
    void OnClick_SulphurDioxideTab();
    void OnClick_HydrogenSulphideTab();
    void OnClick_AmmoniaTab();
    void OnClick_WaterVapourTab();
    void ShowTestEnvironment(TestType test);
    void ShowThisButtonSelected(engine::Button* button);
    void ToggleExperimentStand(bool on);
    void TrueCurrentBtnInteractableOtherFalse(TestType test);
    // No tab answers (the tour's camera lesson, before its first tab card).
    void LockAllTabs();
    // Makes only that test's tab usable and returns its click (none outside the six).
    std::function<void()> GetTopButtonsActions(TestType test);
    // The guidance back to the first step of the current test.
    void ResetContextualHighlightingForCurrentTab();
    engine::Button* TabOf(TestType test) const;

  private:
    void Pick(TestType test, bool stand);
};

// The reset button's own listener: the guidance to the current test's first step.
class ResetContextualByResetButton
    : public Lab::Thin<ResetContextualByResetButton, engine::Behaviour, "ResetContextualByResetButton"> {
  public:
    engine::Ref<engine::Button> buttonComp;
    void Start() override;
    void OnResetButtonClicked();
};

}  // namespace GasTest
