#pragma once
// The task bench: a bench whose test is a fixed script of tasks, each done by one apparatus. A
// click on the apparatus whose task is due runs that task and every task chained after it (with
// the previous one, once it has finished, or after a delay) up to the next task that waits for a
// click. Every apparatus is a `LabObject`: it records its start pose, reports whether the action
// it last started has finished (`HasTaskBeenCompleted`) and goes back to its start pose on a reset.
// A module binds `TasksManager` and gives it a `TaskBenchProfile`; its own gate (instruction cards)
// is the hook `CheckIfInstructionIsOnForTask`.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "engine/routines/Routine.h"

namespace engine {
class Transform;
}

namespace kit {

class TasksManager;

// How a task comes up once the task before it has been done.
enum class TaskToBeDoneType { OnClick = 0, WithPreviousTask = 1, AfterPreviousTask = 2, AfterTimeDurationAfterPrev = 3 };

// One task of a test's script, written on the scene.
struct Task {
    std::string name;
    engine::Ref<engine::Transform> taskPerformer;  // the apparatus that does it
    TaskToBeDoneType taskToBeDoneAs = TaskToBeDoneType::OnClick;
    float afterTimeAfterPrevTask = 2;  // seconds, for AfterTimeDurationAfterPrev
    int taskInstructionIndex = 1;      // the instruction card at which it may be done (a module's gate)
    engine::Event<> actions;           // the calls that do it
};

// The differences between the benches that carry the task chain.
struct TaskBenchProfile {
    // When not negative, every task's afterTimeAfterPrevTask becomes this on the manager's first frame.
    float fixedAfterTime = -1;
    // A reset also re-arms each apparatus's guidance step (ContextualHighlightIndex).
    bool rearmHighlights = true;
    // Said in the guidance's toast when the apparatus whose task is due is clicked while the chain
    // before it still runs (the click is refused); "" says nothing.
    std::string busyMessage;
};

// The base of every apparatus of a task bench (the task performer).
class LabObject : public engine::Behaviour {
  public:
    engine::Ref<TasksManager> tasksManager;  // found among the parents on the first frame
    bool HasTaskBeenCompleted = false;
    engine::Ref<engine::Transform> currentTransform;
    engine::Vector3 startingPos;
    engine::Quaternion startingRotation;
    engine::Vector3 startingScale{1, 1, 1};

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;
    void MakeTaskCompletedTrue() { HasTaskBeenCompleted = true; }
    // Back to the start pose: the curve mover stopped, the animator on "Empty", delayed calls and
    // routines stopped, the toast re-armed. The done flag is left as it is.
    virtual void ResetObjectToInitial();
    void ReEnableContextualHideAbility();
    void EnableAnimationAfterSomeTime();

  protected:
    void GetInitialPosRotScale();
    // The base first-frame set-up, for derived apparatus that add their own.
    void BaseStart();
    void BaseReset();
};

// A guidance step the first allowed click on the apparatus reports (once until the test's reset).
class ContextualHighlightIndex : public engine::Behaviour {
  public:
    bool toHideContextualOnClick = false;
    std::string contextualHighlightStep;  // the step's name in the scene's guidance
    bool contextualHidden = false;
    void HideContextual();
    void ReEnableAbilityToHideContextualHelp() { contextualHidden = false; }
};

// A toast the first allowed click on the apparatus shows, toastDelay seconds later, for 5 s.
class ContextualHighlightToast : public engine::Behaviour {
  public:
    bool showToastAfterHighlight = false;
    float toastDelay = 10;
    std::string toastToShow;
    bool toastShown = false;
    void ShowToast();
    void ResetShowToast() { toastShown = false; }
};

// The owner of one test's script and its two timed routines.
class TasksManager : public engine::Behaviour {
  public:
    TaskBenchProfile settings;
    std::vector<Task> tasks;
    int taskCounter = 0;
    engine::Ref<engine::Transform> currentTaskTransform;
    engine::Ref<engine::Transform> taskPerformer;  // the performer a card's Next asks for
    bool doingTask = false;
    bool stopHere = false;
    engine::Coroutine taskPerformer_Coroutine;
    engine::Coroutine doNextTask_Coroutine;

    void Start() override;
    void OnDisable() override;
    // The request check: the due task's performer, no chained task running, the previous task's
    // performer finished, and the module's own gate.
    bool CanDoTask(engine::Transform* performer);
    // True when the request was admitted and the chain started.
    bool StartPerformingTasks(engine::Transform* performer);
    void DoTaskIfAllowed(engine::Transform* performer) { StartPerformingTasks(performer); }
    void DoTaksUsingTransform() { StartPerformingTasks(taskPerformer.get()); }
    void DoTaskAndIncrementCounter(int taskIndex);
    void DoTaskAndIncrentCounter(Task& task);
    void IncrementToNextTask() { ++taskCounter; }
    void Stop_TaskPerformer_Coroutine();
    void Stop_DoNextTask_Coroutine();
    // Every performer back to its start pose, the script back to its first task.
    void ResetToInitialTestEnvironmentSetup();
    // The performer of task i (none outside the list).
    engine::Transform* PerformerAt(int i) const;
    bool Finished() const { return taskCounter >= static_cast<int>(tasks.size()); }

    engine::Routine TaskPerformer_Enum();
    engine::Routine DoNextTask_Enum(int prevIndex, int nextIndex);

    // A module's own gate, asked from the second task on once the rest of the check passes.
    virtual bool CheckIfInstructionIsOnForTask() { return true; }
    // After a click that the check admitted (a module's tour moves on).
    virtual void AfterAdmittedClick(LabObject*) {}

  private:
    bool PerformerDone(int i) const;
};

// The task that ends a test: the listed apparatus back to their start poses, then the module's
// do-again popup (the hook `OnExperimentOver`).
class ExperimentOverNotifier : public LabObject {
  public:
    std::vector<engine::Ref<LabObject>> labObjectsToReset;
    void FinalizeExperiment();

  protected:
    virtual void OnExperimentOver() {}
};

}  // namespace kit
