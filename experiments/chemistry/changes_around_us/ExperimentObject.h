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

// One reaction of the bench to a part's event, in the scene's order: `act` ("play", "show", "hide",
// "renderersOn", "renderersOff", "meshOn", "startClock", "timeLapse") on `object` (the part itself
// when empty) or its child `child`, with `value` (the state played, "Start" or "Stop"), `after`
// seconds from the event (at once for 0).
struct Reaction {
    std::string event, act, object;
    int child = -1;
    std::string value;
    float after = 0;
};

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::BenchSequencer, "ExperimentObject"> {
  public:
    ExperimentObject() { stepAnimationSeconds = 5; }

    // How this experiment's bench reacts to its parts' events (scene data).
    std::vector<Reaction> reactions;
    void Awake() override;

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
    // Outside the tour the hint bubble offers each awaited step's own text, not only the first's.
    void OnStepShown(kit::InteractiveObjectTrigger* part, int index) override;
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
    // The bench's reactions to a part's event: the scene's rows for it (`reactions`), then the hook
    // of the event, if it has one.
    void Reactions(kit::InteractiveObjectTrigger* part, const std::string& e);
    void React(const Reaction& r, engine::GameObject* part);
    // A row whose act the code does not know is reported once, when the experiment wakes.
    void CheckReactions() const;
    void OnSplinter(kit::InteractiveObjectTrigger* part);
    void OnFilterPaper(kit::InteractiveObjectTrigger* part);
    void OnBurner(kit::InteractiveObjectTrigger* part);
    void OnThermometerBack(kit::InteractiveObjectTrigger* part);
    void OnBurnerSwitchOn(kit::InteractiveObjectTrigger* part);
    void OnFirstThermometerMoved(kit::InteractiveObjectTrigger* part);
    void OnSecondThermometerMoved(kit::InteractiveObjectTrigger* part);
    void OnSecondThermometerBack(kit::InteractiveObjectTrigger* part);
    // Runs the follow-up of a dynamic step; false when the follow-up replaces the quiz.
    engine::Routine FollowUp(std::string e, bool* showQuiz);
    engine::Routine MeltTheIce();
    engine::Routine LapseThenStop(bool startLapse, float seconds);
    engine::Routine AskThenColourTheWater();
    engine::Routine WatchTheWeighing();
    engine::Ref<engine::GameObject> placedBubble_;
    kit::BurnerSpeed burnerSpeed_;
};

}  // namespace ChangesAroundUs
