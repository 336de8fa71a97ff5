#pragma once
// Instruction mode: one numbered list of cards over the six tests. A card shows its words, its
// number and a seconds counter; its Next comes after the card's wait and does the card's step for
// the student (picks the test's tab, does a task of the test on show) before it shows the next card.
// Doing the step by hand moves the cards on as well: the task list admits a task, from the second
// of a test on, only while its own card is on show, and then shows the next card.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/gas_test/LabFrame.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace GasTest {

class TestsSetupEnvironments;
class TestSelectionTabs;

// What a card's Next does before it shows the next card.
// The camera lesson's steps: a view button, a forward scroll of the wheel, a drag round the bench;
// each is done by the student's own gesture as well (the card moves on when it sees it).
enum class CardStep { None = 0, Tab = 1, Task = 2, Reload = 3, LeftView = 4, FrontView = 5, Zoom = 6, Orbit = 7 };

// One card.
struct InstructionSet {
    std::string name;
    std::string instrucionTextToShow;
    engine::Vector3 targetPos, handImgPosition, androidInstPos;
    engine::Quaternion handImageRotation;
    float waitTime = 5;  // before Next shows; 0.1 or less: at once
    CardStep nextStep = CardStep::None;
    TestType stepTest = TestType::Chlorine;  // the tab of a Tab step
    int stepTask = 0;                        // the task of a Task step, in the test on show
};

// The card on the screen.
class InstructionDisplayer : public Lab::Thin<InstructionDisplayer, engine::Behaviour, "InstructionDisplayer"> {
  public:
    std::string textToShow;
    engine::Ref<engine::Text> textChild;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Text> instNumAndWaitTime_Text;
    engine::Ref<engine::Text> timerText;
    float timerDuration = 0;
    bool incrementTimer = false;

    void Update() override;
    void DisplayInstructionByInstructionSet(const InstructionSet& set);
    void HideInstruction();
    void ClearNextBtnAllListeners();
    void SetNextBtnListeners(const std::vector<std::function<void()>>& actions);
    // "Card n", n the card's place counted from 1 (`instNum`: its number from 0, plus 1).
    void SetInstructionNumberAndWaitTime(int instNum, float waitTime);
    // True hides the Next button, false shows it.
    void ToggleNextButton(bool isActive);

  private:
    std::vector<int> added_;
};

// The list of cards and instruction mode's course through it.
class MasterInstructionManager
    : public Lab::Thin<MasterInstructionManager, engine::Behaviour, "MasterInstructionManager"> {
  public:
    engine::Ref<InstructionDisplayer> instrDisplayer;
    std::vector<engine::Ref<TasksManager>> allTasksManagers;  // in TestType order
    std::vector<InstructionSet> allInstructions;
    int instructionCounter = 0;  // the next card's number
    engine::Ref<TestsSetupEnvironments> testEnvSetup;
    engine::Ref<TasksManager> taskManager;  // the test whose tasks the cards do
    engine::Ref<TestSelectionTabs> testSelectionTabs;
    bool showInstructions = true;
    bool isWaiting = false;
    bool runWaitingTimer = false;
    float runForTimeDuration = 0, currentWaitDuration = 0;

    void Start() override;
    void Update() override;
    // Instruction mode from the first card: the guidance's own hints stand down.
    void StartInstructionMode();
    void StartAtInstruction(int number);
    void DisplayNextInstruction();
    void CallInstructionDisplayerNextButtonListeners() { DisplayNextInstruction(); }
    const InstructionSet* GetInstSetAt(int index) const;
    // The card on show (none before the first).
    const InstructionSet* Current() const { return GetInstSetAt(instructionCounter - 1); }
    void SetNamesWithNumber();
    // Leaves instruction mode: the scene opens afresh.
    void ExitInstructionMode();
    // A card's Next: its step, then the next card (see the header's comment).
    void OnNext();
    // The student did a camera step by hand: the card on show moves on when it asks for it.
    static void CameraStepDone(CardStep step);

  private:
    void GetInStart();
    void ArmNext();
};

}  // namespace GasTest
