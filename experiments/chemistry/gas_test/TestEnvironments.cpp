/*
 * Carries a picked test from its tab to the bench. A click goes through Pick, which raises a
 * static event; the switcher hears it, swaps the environment on show and resets its tasks, the
 * clock and the do-again popup. The tabs then record the test in UIManager, and the guidance reads
 * it from there to find its first step, so the event and the record must come before the guidance
 * is moved. Lookups by test give null for an unset link or a value outside the six, and callers
 * check for that.
 */
#include "experiments/chemistry/gas_test/TestEnvironments.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/gas_test/UIManager.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace GasTest {

// The steps are shared constants, so the pointer stays valid and isn't the caller's to free. The
// switch has no default, which lets a compiler warn when a new test is left out; a value outside
// the enum falls through to null.
const Lab::Step* FirstStepOf(TestType test) {
    switch (test) {
        case TestType::Chlorine: return &kChlorineStart;
        case TestType::HCL: return &kHclStart;
        case TestType::SulphurDioxide: return &kSulphurDioxideStart;
        case TestType::HydrogenSulphide: return &kHydrogenSulphideStart;
        case TestType::Ammonia: return &kAmmoniaStart;
        case TestType::WaterVapour: return &kWaterVapourStart;
    }
    return nullptr;
}

// ---- environments ---------------------------------------------------------------------------------

void GasesTestEnvironment::ShowEnvironment() { gameObject()->SetActive(true); }
void GasesTestEnvironment::HideAndResetEnvironment() { gameObject()->SetActive(false); }

void TasksManager::AfterAdmittedClick(kit::LabObject*) {
    if (UIManager::instance) UIManager::instance->ShowNextInstructionIfInstActive();
}

// The popup shown here stays up until a reset hides it through ToggleResetExperimentPopUp(false).
void ExperimentOverNotifier::OnExperimentOver() {
    if (UIManager::instance)
        UIManager::instance->ActivateExperimentOverResetToDoAgain();
    else
        kit::ReportMissing("the gas tests' UIManager (its do-again popup)", this);
}

// A clock that is already linked is kept. The search passes true so that a Timer on an inactive
// child is found as well.
void CommonForAllTests::Start() {
    if (!timer) timer = engine::Ref<Timer>(gameObject()->GetComponentInChildren<Timer>(true));
}

// A reset can arrive before the engine has run Start on this object, so the clock is looked up
// here if it is still unset. Running Start again later does no harm, because it keeps a timer it
// already has.
void CommonForAllTests::ResetForCurrentTestEnvironment() {
    if (!timer) Start();
    if (timer)
        timer->ResetAndRunTimer();
    else
        kit::ReportMissing("the bench clock (a Timer) under CommonForAllTests", this);
}

// ---- the switcher -------------------------------------------------------------------------------

void TestsSetupEnvironments::OnEnable() {
    // By handle: a listener left by a switcher that is gone does nothing.
    engine::Ref<TestsSetupEnvironments> self(this);
    listener_ = TestSelectionTabs::showTestEnvironment_Event.AddListener([self](TestType t) {
        if (self) self->ShowTestEnvironment(t);
    });
}

// Gives back the listener number that OnEnable stored. The event is static and outlives the
// switcher, so without this each disable and enable would add another listener, and one picked
// test would be shown and reset several times.
void TestsSetupEnvironments::OnDisable() { TestSelectionTabs::showTestEnvironment_Event.RemoveListener(listener_); }

void TestsSetupEnvironments::Start() {
    // The bench opens with no environment on show; one appears only when a tab is picked. The
    // labels are then gathered with true, which takes in those on inactive objects, and hidden to
    // match the default of isShowingLabels.
    HideAllTestEnvironments();
    labels.clear();
    for (Label* l : gameObject()->GetComponentsInChildren<Label>(true)) labels.emplace_back(l);
    ToggleSetActiveOfAllLevels(false);
}

// Null means either a test outside the six or a field the scene left empty.
GasesTestEnvironment* TestsSetupEnvironments::EnvironmentOf(TestType test) const {
    switch (test) {
        case TestType::Chlorine: return chlorine_TestEnv.get();
        case TestType::HCL: return hcl_TestEnv.get();
        case TestType::SulphurDioxide: return sulphurDioxide_TestEnv.get();
        case TestType::HydrogenSulphide: return hydrogenSulphide_TestEnv.get();
        case TestType::Ammonia: return ammonia_TestEnv.get();
        case TestType::WaterVapour: return waterVapour_TestEnv.get();
    }
    return nullptr;
}

// The task list is looked up on the environment's own object, not among its children, so the two
// components have to sit together.
TasksManager* TestsSetupEnvironments::CurrentTasks() const {
    return currentTestEnvironment ? currentTestEnvironment->gameObject()->GetComponent<TasksManager>() : nullptr;
}

// The reset runs even when the environment doesn't change. Picking Chlorine while Chlorine is on
// show thus starts that test afresh, with its tasks reset and the clock back at 00:00.
void TestsSetupEnvironments::ShowTestEnvironment(TestType test) {
    GasesTestEnvironment* env = EnvironmentOf(test);
    if (!env) {
        engine::Log::Info("No Test Environment Found To Show.");
    } else {
        SetCurrentPreviousTestEnvironment(env);
    }
    ResetCurrentTestEnvironment();
}

void TestsSetupEnvironments::SetCurrentPreviousTestEnvironment(GasesTestEnvironment* environment) {
    // Without this return, picking the same test again would record it as its own predecessor and
    // hide and show it for nothing. With Chlorine on show and HCL picked, the lines below make
    // Chlorine the previous environment and hide it, then make HCL current and show it.
    if (currentTestEnvironment.get() == environment) return;
    if (currentTestEnvironment) {
        previousTestEnvironment = currentTestEnvironment;
        currentTestEnvironment->HideAndResetEnvironment();
    }
    currentTestEnvironment = engine::Ref<GasesTestEnvironment>(environment);
    if (environment) environment->ShowEnvironment();
}

// Each part is reset only if it is there. The clock and the popup don't depend on an environment
// being on show, so a call before the first pick still starts the clock.
void TestsSetupEnvironments::ResetCurrentTestEnvironment() {
    if (TasksManager* tasks = CurrentTasks()) tasks->ResetToInitialTestEnvironmentSetup();
    if (commonForAllTests) commonForAllTests->ResetForCurrentTestEnvironment();
    if (UIManager::instance) UIManager::instance->ToggleResetExperimentPopUp(false);
}

void TestsSetupEnvironments::DeactivateCurrentTestEnvironment() {
    ResetCurrentTestEnvironment();
    if (currentTestEnvironment) currentTestEnvironment->gameObject()->SetActive(false);
}

void TestsSetupEnvironments::PutAwayCurrentTest() {
    if (!currentTestEnvironment) return;
    // The reset must come before currentTestEnvironment is cleared, because CurrentTasks finds the
    // task list through it.
    ResetCurrentTestEnvironment();
    currentTestEnvironment->HideAndResetEnvironment();
    previousTestEnvironment = currentTestEnvironment;
    currentTestEnvironment = {};
    // The reset above has set the clock running, so it is stopped only now. The time is then
    // zeroed and the text written directly, so the display reads 00:00 without waiting for the
    // clock to run again.
    if (kit::BenchTimer* clock = commonForAllTests ? commonForAllTests->timer.get() : nullptr) {
        clock->PauseTimer();
        clock->timeToDisplay = 0;
        if (clock->timerText) clock->timerText->SetText(kit::BenchTimer::Format(0));
    }
    if (TestSelectionTabs* tabs = UIManager::instance ? UIManager::instance->testSelectionTabs.get() : nullptr) {
        // Null marks no tab: all six go back to the normal colour.
        tabs->ShowThisButtonSelected(nullptr);
        tabs->ToggleExperimentStand(true);
    }
}

void TestsSetupEnvironments::HideAllTestEnvironments() {
    // Goes through all tests rather than just the current one, since the scene may open with
    // several environments active.
    for (int i = 0; i < kTests; ++i)
        if (GasesTestEnvironment* env = EnvironmentOf(static_cast<TestType>(i))) env->HideAndResetEnvironment();
}

bool TestsSetupEnvironments::ToggleAllLables() {
    isShowingLabels = !isShowingLabels;
    ToggleSetActiveOfAllLevels(isShowingLabels);
    return isShowingLabels;
}

// Labels that no longer exist are skipped. CalculateOffset comes before SetActive, so a label has
// its offset by the time it appears.
void TestsSetupEnvironments::ToggleSetActiveOfAllLevels(bool isActive) {
    for (auto& l : labels) {
        if (!l) continue;
        l->CalculateOffset();
        l->gameObject()->SetActive(isActive);
    }
}

// ---- the tabs -----------------------------------------------------------------------------------

engine::Button* TestSelectionTabs::TabOf(TestType test) const {
    switch (test) {
        case TestType::Chlorine: return chlorine_Btn.get();
        case TestType::HCL: return hcl_Btn.get();
        case TestType::SulphurDioxide: return sulphurDioxide_Btn.get();
        case TestType::HydrogenSulphide: return hydrogenSulphide_Btn.get();
        case TestType::Ammonia: return ammonia_Btn.get();
        case TestType::WaterVapour: return waterVapour_Btn.get();
    }
    return nullptr;
}

void TestSelectionTabs::Start() {
    using Click = void (TestSelectionTabs::*)();
    // The table must follow the order of TestType, because the loop uses one index for both button
    // and handler. Index 1 pairs the button of TestType value 1 with OnClick_HCLTab, so HCL has to
    // be that value. If kTests grew without a new entry here, the last handler would be a null
    // member pointer.
    static constexpr Click kClicks[kTests] = {
        &TestSelectionTabs::OnClick_ChlorineTab,       &TestSelectionTabs::OnClick_HCLTab,
        &TestSelectionTabs::OnClick_SulphurDioxideTab, &TestSelectionTabs::OnClick_HydrogenSulphideTab,
        &TestSelectionTabs::OnClick_AmmoniaTab,        &TestSelectionTabs::OnClick_WaterVapourTab};
    for (int i = 0; i < kTests; ++i) {
        engine::Button* b = TabOf(static_cast<TestType>(i));
        // A missing tab is reported and skipped, so the others still get their clicks.
        if (!b) {
            kit::ReportMissing("the tab button of test " + std::to_string(i), this);
            continue;
        }
        Click c = kClicks[i];
        b->onClick.AddListener([this, c] { (this->*c)(); });
    }
}

// ShowTestEnvironment comes first because it stores the test in UIManager, and the guidance call
// at the end reads it from there. In the other order the guidance would jump to the first step of
// the test picked before.
void TestSelectionTabs::Pick(TestType test, bool stand) {
    ShowTestEnvironment(test);
    ShowThisButtonSelected(TabOf(test));
    ToggleExperimentStand(stand);
    // The guidance follows the student to the picked test (the cards own it in instruction mode).
    if (UIManager::instance && !UIManager::instance->isInstructionActive) ResetContextualHighlightingForCurrentTab();
}

void TestSelectionTabs::OnClick_ChlorineTab() { Pick(TestType::Chlorine, true); }
void TestSelectionTabs::OnClick_HCLTab() { Pick(TestType::HCL, true); }
void TestSelectionTabs::OnClick_SulphurDioxideTab() { Pick(TestType::SulphurDioxide, true); }
void TestSelectionTabs::OnClick_HydrogenSulphideTab() { Pick(TestType::HydrogenSulphide, true); }
void TestSelectionTabs::OnClick_AmmoniaTab() { Pick(TestType::Ammonia, true); }
// The one test done without the stand. Picking any other tab passes true and brings the stand
// back.
void TestSelectionTabs::OnClick_WaterVapourTab() { Pick(TestType::WaterVapour, false); }

void TestSelectionTabs::ShowTestEnvironment(TestType test) {
    showTestEnvironment_Event.Invoke(test);
    if (UIManager::instance) UIManager::instance->currentTestEnvironment = test;
}

// All tabs are painted normal before one is painted selected, so no earlier mark has to be
// remembered. Null leaves them all normal.
void TestSelectionTabs::ShowThisButtonSelected(engine::Button* button) {
    for (int i = 0; i < kTests; ++i)
        if (engine::Button* b = TabOf(static_cast<TestType>(i)))
            if (auto* img = b->gameObject()->GetComponent<engine::Image>()) img->color = normalColor;
    if (button)
        if (auto* img = button->gameObject()->GetComponent<engine::Image>()) img->color = selectedColor;
}

void TestSelectionTabs::ToggleExperimentStand(bool on) { kit::Show(experimentStand, on); }

// Locks all tabs, then frees the one asked for. If that test has no button, they all stay locked.
void TestSelectionTabs::TrueCurrentBtnInteractableOtherFalse(TestType test) {
    for (int i = 0; i < kTests; ++i)
        if (engine::Button* b = TabOf(static_cast<TestType>(i))) b->interactable = false;
    if (engine::Button* b = TabOf(test)) b->interactable = true;
}

void TestSelectionTabs::LockAllTabs() {
    for (int i = 0; i < kTests; ++i)
        if (engine::Button* b = TabOf(static_cast<TestType>(i))) b->interactable = false;
}

// Locking the other tabs happens at once, but the returned click does nothing until the caller
// runs it. For a value outside the six all tabs end up locked and the function is empty, so it
// must be tested before it is called.
std::function<void()> TestSelectionTabs::GetTopButtonsActions(TestType test) {
    TrueCurrentBtnInteractableOtherFalse(test);
    switch (test) {
        case TestType::Chlorine: return [this] { OnClick_ChlorineTab(); };
        case TestType::HCL: return [this] { OnClick_HCLTab(); };
        case TestType::SulphurDioxide: return [this] { OnClick_SulphurDioxideTab(); };
        case TestType::HydrogenSulphide: return [this] { OnClick_HydrogenSulphideTab(); };
        case TestType::Ammonia: return [this] { OnClick_AmmoniaTab(); };
        case TestType::WaterVapour: return [this] { OnClick_WaterVapourTab(); };
    }
    return {};
}

void TestSelectionTabs::ResetContextualHighlightingForCurrentTab() {
    // Both a missing UIManager and a test outside the six end as null here, so one check covers
    // them before the step is dereferenced.
    const Lab::Step* step = UIManager::instance ? FirstStepOf(UIManager::instance->currentTestEnvironment) : nullptr;
    if (!step) {
        engine::Log::Info("No Use case found to reset.");
        return;
    }
    kit::JumpToStep(*step);
}

// ---- the reset button ---------------------------------------------------------------------------

void ResetContextualByResetButton::Start() {
    buttonComp = engine::Ref<engine::Button>(gameObject()->GetComponent<engine::Button>());
    // With no Button on this object the problem is reported and no listener is added.
    if (!buttonComp) return kit::ReportMissing("a Button on the reset button", this);
    buttonComp->onClick.AddListener([this] { OnResetButtonClicked(); });
}

// Finds the step as the tabs do, but stays silent when there is none.
void ResetContextualByResetButton::OnResetButtonClicked() {
    if (!UIManager::instance) return;
    if (const Lab::Step* step = FirstStepOf(UIManager::instance->currentTestEnvironment)) kit::JumpToStep(*step);
}

}  // namespace GasTest
