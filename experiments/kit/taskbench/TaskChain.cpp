/*
 * Runs a test's task script from clicks on its apparatus. OnMouseDown hands the performer to
 * TasksManager, where CanDoTask admits or refuses it; TaskPerformer_Enum then runs the due task
 * and starts one DoNextTask_Enum after another until a task waits for a click or the script ends.
 * The two routines share taskCounter (the task due next), doingTask (a chained step is in
 * progress) and stopHere (the chain has reached a click). LabObject's HasTaskBeenCompleted feeds
 * both the admission check and the AfterPreviousTask wait.
 */
#include "experiments/kit/taskbench/TaskChain.h"

#include "engine/core/ComponentQueries.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/taskbench/MoveInCurvePath.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace kit {

// ---- LabObject ----------------------------------------------------------------------------------

void LabObject::GetInitialPosRotScale() {
    // BaseReset writes back through the same three properties, so position, rotation and
    // localScale have to change in both places together.
    engine::Transform* t = transform();
    startingPos = t->position();
    startingRotation = t->rotation();
    startingScale = t->localScale;
}

void LabObject::Awake() { GetInitialPosRotScale(); }

void LabObject::BaseStart() {
    currentTransform = engine::Ref<engine::Transform>(transform());
    tasksManager = engine::Ref<TasksManager>(gameObject()->GetComponentInParent<TasksManager>());
}

void LabObject::Start() { BaseStart(); }

void LabObject::OnMouseDown() {
    if (!tasksManager) {
        ReportMissing("a TasksManager above the apparatus", this);
        return;
    }
    engine::Transform* self = transform();
    // The routine this starts waits for the end of the frame before it touches taskCounter, so the
    // second CanDoTask below still asks about the same task.
    tasksManager->DoTaskIfAllowed(self);
    // Asked again: where the module's gate moved its cards on, the second check refuses.
    if (!tasksManager->CanDoTask(self)) return;
    if (auto* h = gameObject()->GetComponent<ContextualHighlightIndex>()) h->HideContextual();
    if (auto* t = gameObject()->GetComponent<ContextualHighlightToast>()) t->ShowToast();
    tasksManager->AfterAdmittedClick(this);
}

void LabObject::BaseReset() {
    if (auto* mover = gameObject()->GetComponent<MoveInCurvePath>()) mover->ResetMovingAndRotating();
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) {
        if (a->HasState(0, "Empty")) a->Play("Empty", 0, 0);
    }
    // Delayed calls and routines end before the pose is written, so none of them can move the
    // apparatus off its start pose afterwards.
    CancelInvoke();
    StopAllCoroutines();
    engine::Transform* t = transform();
    t->SetPosition(startingPos);
    t->SetRotation(startingRotation);
    t->localScale = startingScale;
    if (auto* toast = gameObject()->GetComponent<ContextualHighlightToast>()) toast->ResetShowToast();
}

void LabObject::ResetObjectToInitial() { BaseReset(); }

void LabObject::ReEnableContextualHideAbility() {
    if (auto* h = gameObject()->GetComponent<ContextualHighlightIndex>()) h->ReEnableAbilityToHideContextualHelp();
}

void LabObject::EnableAnimationAfterSomeTime() {
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->set_enabled(true);
}

// ---- guidance helpers ---------------------------------------------------------------------------

void ContextualHighlightIndex::HideContextual() {
    if (!toHideContextualOnClick || contextualHidden) return;
    if (!contextualHighlightStep.empty()) ReportStep(contextualHighlightStep);
    contextualHidden = true;
}

void ContextualHighlightToast::ShowToast() {
    if (!showToastAfterHighlight || toastShown) return;
    if (auto& help = framework::ContextualHelpSystem::instance) help->ShowToastMessage(toastDelay, toastToShow, 5);
    // Set even when no help system exists, so a toast missed that way is not tried again until
    // ResetShowToast.
    toastShown = true;
}

// ---- TasksManager -------------------------------------------------------------------------------

void TasksManager::Start() {
    if (settings.fixedAfterTime >= 0)
        for (Task& t : tasks) t.afterTimeAfterPrevTask = settings.fixedAfterTime;
}

// Otherwise only the end of DoNextTask_Enum or a reset clears this flag; a chain cut short would
// leave it true and CanDoTask would refuse every click.
void TasksManager::OnDisable() { doingTask = false; }

engine::Transform* TasksManager::PerformerAt(int i) const {
    if (i < 0 || i >= static_cast<int>(tasks.size())) return nullptr;
    return tasks[i].taskPerformer.get();
}

bool TasksManager::PerformerDone(int i) const {
    engine::Transform* p = PerformerAt(i);
    if (!p) return true;  // an apparatus-less task (a scene's own call) has nothing to wait for
    auto* lab = p->gameObject()->GetComponent<LabObject>();
    return !lab || lab->HasTaskBeenCompleted;
}

bool TasksManager::CanDoTask(engine::Transform* performer) {
    if (Finished() || doingTask || !performer) return false;
    // The first task has no predecessor to wait for, and it also skips the module's gate.
    if (taskCounter == 0) return PerformerAt(0) == performer;
    if (PerformerAt(taskCounter) != performer || !PerformerDone(taskCounter - 1)) return false;
    return CheckIfInstructionIsOnForTask();
}

bool TasksManager::StartPerformingTasks(engine::Transform* performer) {
    if (!CanDoTask(performer)) {
        engine::Log::Info((performer ? performer->gameObject()->name : std::string("(none)")) +
                          " : This object is not allowed to perform task.");
        // The right apparatus, a moment too soon: the student is told to wait, not left guessing.
        const bool tooSoon = performer && !Finished() && PerformerAt(taskCounter) == performer &&
                             (doingTask || (taskCounter > 0 && !PerformerDone(taskCounter - 1)));
        // A refusal by the module's gate alone is not "too soon", so it shows no busy toast.
        if (tooSoon && !settings.busyMessage.empty())
            if (auto& help = framework::ContextualHelpSystem::instance)
                help->ShowToastMessage(0, settings.busyMessage, 2);
        return false;
    }
    currentTaskTransform = engine::Ref<engine::Transform>(performer);
    // After a chain stops at a click, the old routine can sleep up to 0.1 s more before it sees
    // stopHere. A click admitted in that gap would clear stopHere and leave two routines driving
    // the script, so the old one is stopped first.
    Stop_TaskPerformer_Coroutine();
    taskPerformer_Coroutine = StartCoroutine(TaskPerformer_Enum());
    return true;
}

void TasksManager::DoTaskAndIncrementCounter(int taskIndex) {
    if (taskIndex < 0 || taskIndex >= static_cast<int>(tasks.size())) return;
    // The calls run before the increment, so they see taskCounter still at their own task.
    tasks[taskIndex].actions.Invoke();
    ++taskCounter;
}

void TasksManager::DoTaskAndIncrentCounter(Task& task) {
    task.actions.Invoke();
    ++taskCounter;
}

void TasksManager::Stop_TaskPerformer_Coroutine() {
    if (taskPerformer_Coroutine) StopCoroutine(taskPerformer_Coroutine);
    taskPerformer_Coroutine = {};
}

void TasksManager::Stop_DoNextTask_Coroutine() {
    if (doNextTask_Coroutine) StopCoroutine(doNextTask_Coroutine);
    doNextTask_Coroutine = {};
}

// Example: tasks 0 OnClick, 1 WithPreviousTask, 2 OnClick. A click runs task 0 (counter 1), a
// second later task 1 runs (counter 2), and a second after that task 2 sets stopHere, leaving the
// counter at 2 for the next click.
engine::Routine TasksManager::TaskPerformer_Enum() {
    co_await engine::WaitForEndOfFrame{};
    DoTaskAndIncrementCounter(taskCounter);
    stopHere = false;
    while (taskCounter < static_cast<int>(tasks.size())) {
        // An empty entry of the script (no performer, no calls) ends the chain there.
        const Task& due = tasks[taskCounter];
        if (!due.taskPerformer && due.actions.GetPersistentEventCount() == 0) co_return;
        // The wait below works only because DoNextTask_Enum sets doingTask before its first wait.
        doNextTask_Coroutine = StartCoroutine(DoNextTask_Enum(taskCounter - 1, taskCounter));
        while (doingTask) co_await engine::WaitForSeconds(0.1f);
        if (stopHere) co_return;
    }
}

engine::Routine TasksManager::DoNextTask_Enum(int prevIndex, int nextIndex) {
    doingTask = true;
    // Every kind of task pays this second, even OnClick, so a click on the next apparatus within
    // it is refused as too soon.
    co_await engine::WaitForSeconds(1);
    if (nextIndex < static_cast<int>(tasks.size())) {
        switch (tasks[nextIndex].taskToBeDoneAs) {
            case TaskToBeDoneType::OnClick:
                // The counter does not move here: it keeps pointing at the task that CanDoTask
                // will admit on the click.
                stopHere = true;
                break;
            case TaskToBeDoneType::WithPreviousTask:
                DoTaskAndIncrentCounter(tasks[nextIndex]);
                break;
            case TaskToBeDoneType::AfterPreviousTask:
                while (!PerformerDone(prevIndex)) co_await engine::WaitForSeconds(0.1f);
                co_await engine::WaitForSeconds(0.1f);
                DoTaskAndIncrentCounter(tasks[nextIndex]);
                co_await engine::WaitForSeconds(0.1f);
                break;
            case TaskToBeDoneType::AfterTimeDurationAfterPrev:
                // Added to the second above: with the default of 2, the task runs about 3 s after
                // the step began.
                co_await engine::WaitForSeconds(tasks[nextIndex].afterTimeAfterPrevTask);
                DoTaskAndIncrentCounter(tasks[nextIndex]);
                break;
        }
    }
    doingTask = false;
    doNextTask_Coroutine = {};
}

void TasksManager::ResetToInitialTestEnvironmentSetup() {
    for (Task& t : tasks) {
        engine::Transform* p = t.taskPerformer.get();
        if (!p) continue;
        auto* lab = p->gameObject()->GetComponent<LabObject>();
        if (!lab) {
            ReportMissing("a LabObject on the performer " + p->gameObject()->name, this);
            continue;
        }
        lab->ResetObjectToInitial();
        if (settings.rearmHighlights) lab->ReEnableContextualHideAbility();
    }
    // Stopped before the state is cleared, so no chain left running can advance the counter after
    // it returns to 0.
    StopAllCoroutines();
    taskPerformer_Coroutine = {};
    doNextTask_Coroutine = {};
    taskCounter = 0;
    doingTask = false;
    stopHere = false;
}

// ---- ExperimentOverNotifier ---------------------------------------------------------------------

void ExperimentOverNotifier::FinalizeExperiment() {
    HasTaskBeenCompleted = false;
    for (auto& o : labObjectsToReset)
        if (o) o->ResetObjectToInitial();
    OnExperimentOver();
    // Stays false until the resets and the hook have returned, so a finish left from an earlier
    // run does not count for this one.
    HasTaskBeenCompleted = true;
}

}  // namespace kit
