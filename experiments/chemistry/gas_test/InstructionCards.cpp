#include "experiments/chemistry/gas_test/InstructionCards.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/chemistry/gas_test/CameraControls.h"
#include "experiments/chemistry/gas_test/TestEnvironments.h"
#include "experiments/chemistry/gas_test/UIManager.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidanceHandOver.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace GasTest {

// ---- the card view ------------------------------------------------------------------------------

void InstructionDisplayer::Update() {
    if (!incrementTimer) return;
    timerDuration += engine::Time::deltaTime;
    if (timerText) timerText->SetText(std::to_string(static_cast<int>(timerDuration)) + " s");
}

void InstructionDisplayer::DisplayInstructionByInstructionSet(const InstructionSet& set) {
    textToShow = set.instrucionTextToShow;
    if (textChild) textChild->SetText(textToShow);
    gameObject()->SetActive(true);
    timerDuration = 0;
    incrementTimer = true;
}

void InstructionDisplayer::HideInstruction() { gameObject()->SetActive(false); }

void InstructionDisplayer::ClearNextBtnAllListeners() {
    if (!nextBtn) return;
    for (int id : added_) nextBtn->onClick.RemoveListener(id);
    added_.clear();
}

void InstructionDisplayer::SetNextBtnListeners(const std::vector<std::function<void()>>& actions) {
    if (!nextBtn) return kit::ReportMissing("the card's Next button", this);
    ClearNextBtnAllListeners();
    for (const auto& a : actions)
        if (a) added_.push_back(nextBtn->onClick.AddListener(a));
}

// The wait is the Next button's to keep, not a number for the student to read.
void InstructionDisplayer::SetInstructionNumberAndWaitTime(int instNum, float /*waitTime*/) {
    if (!instNumAndWaitTime_Text) return;
    instNumAndWaitTime_Text->SetText("Card " + std::to_string(instNum));
}

void InstructionDisplayer::ToggleNextButton(bool isActive) {
    if (nextBtn) nextBtn->gameObject()->SetActive(!isActive);
}

// ---- the list -----------------------------------------------------------------------------------

void MasterInstructionManager::GetInStart() {
    if (!testEnvSetup) testEnvSetup = engine::Ref<TestsSetupEnvironments>(gameObject()->GetComponent<TestsSetupEnvironments>());
    if (!taskManager && !allTasksManagers.empty()) taskManager = allTasksManagers[0];
    if (!testSelectionTabs) testSelectionTabs = TestSelectionTabs::instance;
}

void MasterInstructionManager::Start() { GetInStart(); }

const InstructionSet* MasterInstructionManager::GetInstSetAt(int index) const {
    if (index < 0 || index >= static_cast<int>(allInstructions.size())) {
        engine::Log::Info("No Instruction set found at index : " + std::to_string(index));
        return nullptr;
    }
    return &allInstructions[index];
}

void MasterInstructionManager::SetNamesWithNumber() {
    for (std::size_t i = 0; i < allInstructions.size(); ++i)
        allInstructions[i].name = std::to_string(i) + " : " + allInstructions[i].instrucionTextToShow;
}

void MasterInstructionManager::ExitInstructionMode() { engine::SceneManager::ReloadActiveScene(); }

void MasterInstructionManager::StartInstructionMode() {
    kit::TourTakesTheLead();
    // The cards start from the bench as the lab opens: a test left half done (its gas still rising,
    // its equations on the board, its clock running) stood under the camera lesson, and its apparatus
    // still took presses there.
    GetInStart();
    if (testEnvSetup) testEnvSetup->PutAwayCurrentTest();
    // Until the first tab card: a tab pressed in the camera lesson put a test on the bench under it.
    if (testSelectionTabs) testSelectionTabs->LockAllTabs();
    if (UIManager::instance) UIManager::instance->SetIsInstructionActive(true);
    if (auto& help = framework::ContextualHelpSystem::instance) {
        help->ResetPreviousThings();
        help->isShowContextualHelp = false;
    }
    StartAtInstruction(0);
}

void MasterInstructionManager::StartAtInstruction(int number) {
    instructionCounter = number;
    isWaiting = false;
    DisplayNextInstruction();
}

void MasterInstructionManager::DisplayNextInstruction() {
    GetInStart();
    if (!showInstructions || isWaiting || allInstructions.empty()) return;
    if (instructionCounter < static_cast<int>(allInstructions.size())) ++instructionCounter;
    const InstructionSet* card = Current();
    if (!card || !instrDisplayer) return kit::ReportMissing("the instruction card's view", this);
    // A tab card leaves only its tab usable and makes that test the one the cards work on.
    if (card->nextStep == CardStep::Tab && testSelectionTabs) {
        testSelectionTabs->TrueCurrentBtnInteractableOtherFalse(card->stepTest);
        const int t = static_cast<int>(card->stepTest);
        if (t < static_cast<int>(allTasksManagers.size()) && allTasksManagers[t]) taskManager = allTasksManagers[t];
    }
    instrDisplayer->DisplayInstructionByInstructionSet(*card);
    instrDisplayer->SetInstructionNumberAndWaitTime(instructionCounter, card->waitTime);
    instrDisplayer->ClearNextBtnAllListeners();
    instrDisplayer->ToggleNextButton(true);
    if (card->waitTime > 0.1f) {
        isWaiting = runWaitingTimer = true;
        runForTimeDuration = card->waitTime;
        currentWaitDuration = 0;
    } else {
        ArmNext();
    }
}

void MasterInstructionManager::ArmNext() {
    isWaiting = runWaitingTimer = false;
    if (!instrDisplayer) return;
    instrDisplayer->SetNextBtnListeners({[this] { OnNext(); }});
    instrDisplayer->ToggleNextButton(false);
}

void MasterInstructionManager::Update() {
    if (!runWaitingTimer) return;
    if (currentWaitDuration < runForTimeDuration) {
        currentWaitDuration += engine::Time::deltaTime;  // scaled: a paused bench keeps the card waiting
        return;
    }
    ArmNext();
}

void MasterInstructionManager::OnNext() {
    const InstructionSet* card = Current();
    if (!card) return;
    switch (card->nextStep) {
        case CardStep::None:
            break;
        case CardStep::Tab:
            if (testSelectionTabs)
                if (auto click = testSelectionTabs->GetTopButtonsActions(card->stepTest)) click();
            break;
        case CardStep::Reload:
            engine::SceneManager::ReloadActiveScene();
            return;
        case CardStep::LeftView:
            if (CameraSwitch::instance) CameraSwitch::instance->LeftView();
            return;  // the view's own hook shows the next card
        case CardStep::FrontView:
            if (CameraSwitch::instance) CameraSwitch::instance->FrontView();
            return;
        case CardStep::Zoom:
            MouseMovement::SetZoom(40);
            break;
        case CardStep::Orbit:
            if (CameraSwitch::instance) CameraSwitch::instance->FrontView();
            return;
        case CardStep::Task: {
            if (!taskManager) break;
            const int due = taskManager->taskCounter;
            if (due > card->stepTask) break;  // the student did it already: the cards go on
            const int shown = instructionCounter;
            taskManager->taskPerformer = engine::Ref<engine::Transform>(taskManager->PerformerAt(card->stepTask));
            const bool started = due == card->stepTask && taskManager->StartPerformingTasks(taskManager->taskPerformer);
            // A task the bench cannot do yet keeps its card: moving on would leave it undone for good.
            if (!started) {
                engine::Log::Info("Card " + std::to_string(shown - 1) + " waits: its task cannot be done yet.");
                return;
            }
            if (instructionCounter != shown) return;  // the task list's gate showed the next card
            break;
        }
    }
    DisplayNextInstruction();
}

void MasterInstructionManager::CameraStepDone(CardStep step) {
    MasterInstructionManager* cards = instance.get();
    if (!cards || !UIManager::instance || !UIManager::instance->isInstructionActive) return;
    const InstructionSet* card = cards->Current();
    if (!card || card->nextStep != step) return;
    cards->isWaiting = false;  // the gesture is the card's step: its wait does not hold it
    cards->runWaitingTimer = false;
    cards->DisplayNextInstruction();
}

// ---- the gate -----------------------------------------------------------------------------------

bool TasksManager::CheckIfInstructionIsOnForTask() {
    if (!UIManager::instance || !UIManager::instance->isInstructionActive) return true;
    MasterInstructionManager* cards = MasterInstructionManager::instance.get();
    const int index = Finished() ? -1 : tasks[taskCounter].taskInstructionIndex;
    const int counter = cards ? cards->instructionCounter : -1;
    if (counter != index + 1) {
        engine::Log::Info("Not allowed. Instruction Counter : " + std::to_string(counter) +
                          ". Task Instruction Index : " + std::to_string(index));
        return false;
    }
    cards->CallInstructionDisplayerNextButtonListeners();
    engine::Log::Info("Task allowed : " + std::to_string(counter) + ".Task Instruction Index: " + std::to_string(index));
    return true;
}

}  // namespace GasTest
