#pragma once
// The step engine of the three thiosulphate experiments ("1.1.1", "1.1.2", "1.2.1(Clone)"): the
// parts the student operates, in order (`sequence` into `refObjects`); only the current one can be
// clicked, it is outlined when the student idles for 5 s, its animation plays through, then the
// next part's step opens. Per experiment it switches the pour and shake buttons step by step and
// shows the note-time panel at the end; while the tour runs it moves the cards with the clicks.
// The controllers complete their own steps (pours, shakes) with CompleteStep().
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/ck/LabFrame.h"

namespace CK {

class InteractiveObjectTrigger;
class EffectofConcUIController;
class EffectofTempUI;
class ExperimentObject;

// The first active component of a type in the scene, or null.
template <class T>
T* FindInScene();

// The arming both step engines share: the part's capsule on and, outside the tour, its outline 5 s
// later unless an event comes first (the handle of that wait goes to `blink`).
void ArmPart(engine::Behaviour& engine, engine::GameObject* part, engine::Coroutine& blink);
// The part's outline off; outside the tour the pending outline of the last arming is dropped too.
void StopPartOutline(engine::Behaviour& engine, engine::GameObject* part, engine::Coroutine& blink);

class Exp_Object : public Lab::Thin<Exp_Object, engine::Behaviour, "Exp_Object"> {
  public:
    std::vector<engine::Ref<InteractiveObjectTrigger>> refObjects, refObjects1;
    std::vector<int> sequence;
    std::vector<engine::Ref<InteractiveObjectTrigger>> interactionSequence;
    int currentObjectIndex = 0;
    engine::Coroutine blinkingRoutine;
    engine::Ref<EffectofConcUIController> effectofConcUIController;
    engine::Ref<EffectofTempUI> effectofTempUI;
    engine::Ref<ExperimentObject> experimentObject;
    engine::Ref<engine::GameObject> temp, temp2;
    engine::Ref<engine::GameObject> Notetime;
    bool colliderclicked = false;
    engine::Ref<engine::GameObject> WorldBlackboard;
    engine::Ref<engine::GameObject> blackboard;
    // Outside the tour the panel's guidance line says what the step asks for, one line per step of
    // `sequence` and one more for the end (scene data).
    std::vector<std::string> stepHints;

    void inStartNa2();
    void inStartHcl();
    void inStartTemp();
    void InitSequence();
    void TriggerEvent(const std::string& eventName);
    void Reset();
    // The protocol of a step a controller completes itself: next step, its preparation, and the
    // click that started it forgotten.
    void CompleteStep();
    // The trigger of the current step, or null.
    InteractiveObjectTrigger* Current() const;

    void EnableObjectAfterDelay(float timeInSeconds, engine::GameObject* obj);
    void DisableObjectAfterDelay(float timeInSeconds, engine::GameObject* obj);
    void PlayAnimationAfterDelay(float timeInSeconds, engine::GameObject* obj,
                                 const std::string& animationName);

    engine::GameObject* Blackboard();

  private:
    void SetUp(engine::GameObject* uiSubtree);
    engine::GameObject* PanelSubtree(const char* which, int child, bool temperature);
    void StepActions();
    void ShowStepHint(engine::GameObject* guidance, int step);
    void SetButtons(int first, int second, int on);
    engine::Routine SwitchToNext(std::string eventName, std::vector<engine::Ref<engine::GameObject>> parts);
    void StopBlinking(engine::GameObject* g);
    engine::Routine After(float seconds, engine::Ref<engine::GameObject> obj, int action, std::string state);
};

}  // namespace CK
