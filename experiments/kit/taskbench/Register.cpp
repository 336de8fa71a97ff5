// The task bench family, as base classes of the modules' own names: every field a scene sets and
// every method a task's calls, a button or a delayed call reaches by name.
#include "engine/reflect/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "experiments/kit/taskbench/BenchBoard.h"
#include "experiments/kit/taskbench/MoveInCurvePath.h"
#include "experiments/kit/taskbench/TaskChain.h"

using engine::Behaviour;
using engine::Class;
using namespace kit;

// Registers a field under its exact C++ spelling, so renaming the member also changes the name
// that scenes use. This is why spellings such as transfromsArray have to stay. The leading dot
// lets entries be chained onto the Class or Record before them.
#define F(C, f) .Field(#f, &C::f)
// The same for a method. It takes the member's address from outside the class, so a private one
// such as BenchTimer::FindText cannot be listed.
#define M(C, m) .Method(#m, &C::m)

QUILLET_REGISTER(KitTaskBenchFamily) {
    // The list gives names without values, so only its order ties a name to its enumerator.
    engine::EnumNames<TaskToBeDoneType>({"OnClick", "WithPreviousTask", "AfterPreviousTask", "AfterTimeDurationAfterPrev"});
    engine::Record<Task>("kit.Task") F(Task, name) F(Task, taskPerformer) F(Task, taskToBeDoneAs)
        F(Task, afterTimeAfterPrevTask) F(Task, taskInstructionIndex) F(Task, actions);
    // ResetObjectToInitial is listed here once for the whole family: it is virtual, so a call
    // through this entry reaches the override of EquationsDisplayer or PopUpMessage.
    Class<LabObject, Behaviour>("kit.LabObject") F(LabObject, HasTaskBeenCompleted) F(LabObject, tasksManager)
        M(LabObject, MakeTaskCompletedTrue) M(LabObject, ResetObjectToInitial)
            M(LabObject, ReEnableContextualHideAbility) M(LabObject, EnableAnimationAfterSomeTime);
    Class<ContextualHighlightIndex, Behaviour>("kit.ContextualHighlightIndex")
        F(ContextualHighlightIndex, toHideContextualOnClick) F(ContextualHighlightIndex, contextualHighlightStep)
            M(ContextualHighlightIndex, HideContextual) M(ContextualHighlightIndex, ReEnableAbilityToHideContextualHelp);
    Class<ContextualHighlightToast, Behaviour>("kit.ContextualHighlightToast")
        F(ContextualHighlightToast, showToastAfterHighlight) F(ContextualHighlightToast, toastDelay)
            F(ContextualHighlightToast, toastToShow) M(ContextualHighlightToast, ShowToast)
                M(ContextualHighlightToast, ResetShowToast);
    Class<TasksManager, Behaviour>("kit.TasksManager") F(TasksManager, tasks) F(TasksManager, taskCounter)
        F(TasksManager, taskPerformer) M(TasksManager, DoTaksUsingTransform)
            M(TasksManager, ResetToInitialTestEnvironmentSetup) M(TasksManager, IncrementToNextTask);
    Class<ExperimentOverNotifier, LabObject>("kit.ExperimentOverNotifier") F(ExperimentOverNotifier, labObjectsToReset)
        M(ExperimentOverNotifier, FinalizeExperiment);
    // Only the settings are listed, not running state such as isMoving or counter.
    // MoveToTargetPosition and RotateToTargetRotation take a callback and are left to C++ callers.
    Class<MoveInCurvePath, Behaviour>("kit.MoveInCurvePath") F(MoveInCurvePath, speed)
        F(MoveInCurvePath, transfromsArray) F(MoveInCurvePath, minDistanceToMoveToNext)
            M(MoveInCurvePath, MoveInTranfromsArrayPath) M(MoveInCurvePath, ResetMovingAndRotating);
    // Listing timeToDisplay lets a scene start the clock at another time than zero;
    // ResetAndRunTimer still goes back to 0.
    Class<BenchTimer, Behaviour>("kit.BenchTimer") F(BenchTimer, timerText) F(BenchTimer, timeToDisplay)
        M(BenchTimer, StartTimer) M(BenchTimer, PauseTimer) M(BenchTimer, ResumeTimer) M(BenchTimer, ResetAndRunTimer)
            M(BenchTimer, IncrementTimer);
    // Has no members to list: it is a marker, which EquationsDisplayer::Start searches for by
    // type.
    Class<EquationUnit, Behaviour>("kit.EquationUnit");
    // "Invoke" is written out because M would register the method as "InvokeDone". The equations
    // list is not offered, since Start rebuilds it from the hierarchy.
    Class<EquationsDisplayer, LabObject>("kit.EquationsDisplayer") M(EquationsDisplayer, ShowNextEquation)
        M(EquationsDisplayer, HideAllEquations).Method("Invoke", &EquationsDisplayer::InvokeDone);
    // IncrementTimer, HideFirstChild and MakeTaskCompleted must stay listed: ShowPopUpMessage
    // schedules them by these names.
    Class<PopUpMessage, LabObject>("kit.PopUpMessage") F(PopUpMessage, textMessage) F(PopUpMessage, timer)
        F(PopUpMessage, lookTowardsCamera) F(PopUpMessage, messageText) F(PopUpMessage, firstChild)
            M(PopUpMessage, ShowPopUpMessage) M(PopUpMessage, HideFirstChild) M(PopUpMessage, IncrementTimer)
                M(PopUpMessage, MakeTaskCompleted);
    // The measured offset and its flag are not listed, as they come from CalculateOffset.
    Class<BenchLabel, Behaviour>("kit.BenchLabel") F(BenchLabel, textValue) F(BenchLabel, target)
        F(BenchLabel, lookTowardsCamera) F(BenchLabel, labelText) F(BenchLabel, firstChild)
            F(BenchLabel, card) M(BenchLabel, ToogleAppearDisappear);
    Class<Nameplate, Behaviour>("kit.Nameplate") F(Nameplate, value) F(Nameplate, nameplateText)
        M(Nameplate, SetNameplateValue);
    // Nothing to set here: OnEnable gathers the nameplates itself.
    Class<NameplatesParent, Behaviour>("kit.NameplatesParent");
    Class<AlwaysLookAtCamera, Behaviour>("kit.AlwaysLookAtCamera");
}
