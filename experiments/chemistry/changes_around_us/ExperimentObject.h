#pragma once
// The step sequencer of one experiment activity: the kit's sequencer (apparatus copy, one awaited
// part at a time, idle outline, tour bubbles, reset) with this module's event script
// (ExperimentEvents.cpp): the bench's reactions to each part, the follow-ups of dynamic steps, the
// reversible-or-irreversible question after a step and the end gated by `isExpOver`.
#include <functional>
#include <string>
#include <vector>

#include "experiments/chemistry/changes_around_us/LabFrame.h"
#include "experiments/kit/bench/HeatingApparatus.h"
#include "experiments/kit/sequencer/BenchSequencer.h"

namespace ChangesAroundUs {

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::BenchSequencer, "ExperimentObject"> {
  public:
    ExperimentObject() { stepAnimationSeconds = 5; }

    std::vector<engine::Ref<engine::GameObject>> UIElementsOFCameraToDisable;
    engine::Ref<engine::GameObject> ObjReaction;
    std::vector<bool> isReversable;
    engine::Ref<engine::GameObject> ReversableQuiz;
    engine::Ref<engine::GameObject> weightObjectLeft, weightObjectRight;
    engine::Ref<engine::GameObject> currentSimulationLab;
    std::string currentGuidedText;
    bool isExpOver = true;

    void Enable() override;
    void Disable() override;
    // A primary click records the object at the centre of the view as the last picked name.
    void Update() override;
    // In the tour, points a new instruction bubble at the awaited part.
    void LateUpdate() override;
    void FixedUpdate() override;

    // The inference, then the reset hint (the tour's next prompt) 10 s later, once the quiz is
    // closed and the experiment is over.
    engine::Routine ShowEndOfRun();

    // The index of the awaited step (the number of steps once the last one is done).
    int CurrentObjectIndex() const { return currentObjectIndex(); }
    bool Reversable() const;

    // Timed routines of the event script.
    engine::Routine StartTimeLapseAfterDelay(float delay);
    engine::Routine StopTimeLapseAfterDelay(float delay);
    engine::Routine StartBoiling();
    engine::Routine StartClockAfter();
    engine::Routine ShowBunsenBurnerOffMessage();
    engine::Routine HandleWeighingExperiment();
    engine::Routine PauseWhile(std::function<bool()> condition);
    engine::Routine EnableGameObjectAfterDelay(float t, engine::Ref<engine::GameObject> obj);
    engine::Routine DisableGameObjectAfterDelay(float t, engine::Ref<engine::GameObject> obj);
    engine::Routine EnableRendererAfterDelay(float t, engine::Ref<engine::GameObject> obj);
    engine::Routine DisableRendererAfterDelay(float t, engine::Ref<engine::GameObject> obj);
    engine::Routine PlayAnimationAfterDelay(float t, engine::Ref<engine::GameObject> obj, std::string state);

    void DisableUI();
    void EnableSimulationLab();
    void ShowReversableQuiz();
    void WOExpOver();
    void StartShowingInstrutions();

    // The heating bench: thermometer, burner speed, convection arrows, titration reset.
    // Opens the temperature quiz once the thermometer's mercury animation has run through.

    static engine::GameObject* FindInActiveByName(const std::string& name);

  protected:
    // After the temperature quiz the run ends with the inference and the reset hint.
    engine::Routine EndOfRun() override { return ShowEndOfRun(); }
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) override;
    engine::Routine AwaitStep(engine::Ref<kit::InteractiveObjectTrigger> part,
                              std::string eventName) override;
    // A dynamic step's follow-up and the reversible-or-irreversible question.
    engine::Routine OnStepDone(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName,
                               bool* advance) override;
    void OnSequenceEnd() override;

  private:
    void Reactions(kit::InteractiveObjectTrigger* part, const std::string& e);
    // Runs the follow-up of a dynamic step; false when the follow-up replaces the quiz.
    engine::Routine FollowUp(std::string e, bool* showQuiz);
    engine::Ref<engine::GameObject> placedBubble_;
    kit::BurnerSpeed burnerSpeed_;
};

}  // namespace ChangesAroundUs
