#pragma once
// The bench of one extraction experiment: the kit's reaction bench (apparatus copy, steps in
// order, formula board, inference panel) with the extraction's apparatus actions. A burner's
// event lights it (its child 0 is the flame) and brings the heat slider; a reaction event starts
// a slow change on another object (the ore roasting in the dish, crystals growing on the cathode)
// that the step waits for, that the heat slider speeds up and during which the bench clock runs
// fast. Which metal runs, and its steps, texts and equations, come from MetalRuns.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/extraction_of_metals/LabFrame.h"
#include "experiments/kit/sequencer/ReactionBenchSequencer.h"

namespace engine {
class Slider;
}

namespace ExtractionOfMetals {

class MetalRuns;

// A slow change that a step starts: `target` (an object below the running set-up, by name) plays
// `state`; the step waits until it has run through.
struct Reaction {
    std::string event;
    std::string target;
    std::string state;
    bool heated = false;     // its speed follows the heat slider
    bool timeLapse = false;  // the bench clock runs fast while it plays
};

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::ReactionBenchSequencer, "ExperimentObject"> {
  public:
    // The metal the bench runs ("AU", "PB", ...) and, for lead and zinc, the ore.
    std::string ActiveExperiment;
    bool isSulphide = true;
    // The metal the tour starts this bench with.
    std::string tourExperiment;

    std::vector<Reaction> reactions;
    std::vector<std::string> burnerOn, burnerOff;  // events that light and put out the part's flame
    std::vector<std::string> clockStarts;          // events that start the bench clock
    std::vector<std::string> boardDelayed;         // events whose equation comes `boardDelay` later
    float boardDelay = 3;
    engine::Ref<engine::Slider> slider;  // the heat slider; its parent is its panel
    // The tour's observation prompt: child 0 a bubble with its text, child 1 the pointer at the slider.
    engine::Ref<engine::GameObject> ObserveInstruction;

    // The heat slider's value v: the heated reaction runs at v x 0.5, the flame is v / 2 as wide.
    void SetAnimationSpeed();
    static float ReactionSpeed(float sliderValue) { return sliderValue * 0.5f; }
    static engine::Vector3 FlameScale(engine::Vector3 base, float sliderValue);
    // The observation bubble's "Faster": the running reaction five times faster.
    void ObserveSpeedIncrease();

    // Loads a step list on `setup` (a child of the apparatus copy): its parts by name, their bubble
    // texts and equations; the board is cleared and the walk starts again at step 0 once armed.
    // False, with a diagnostic naming the part, when a step names no part of the set-up.
    bool LoadSteps(engine::GameObject* setup, const std::string& run, const std::vector<std::string>& steps,
                   const std::vector<std::string>& instructions, const std::vector<std::string>& formulae);
    void ArmStep() { InitSequence(); }
    // The object of the reaction now running, or null.
    engine::GameObject* ObjReaction() const { return reaction_.get(); }
    engine::GameObject* Apparatus() const { return childObject(); }
    // The set-up of the running metal, or null.
    engine::GameObject* RunningSetup() const;
    void ShowObservation(const std::string& text, bool sliderPrompt);
    void HideObservation();

  protected:
    bool OnApparatusCreated() override;
    void OnStepAnswered(kit::InteractiveObjectTrigger* part, int index) override;
    void OnEvent(const std::string& eventName) override;
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) override;
    engine::Routine AwaitStep(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName) override;
    void OnSequenceEnd() override;
    void OnReset() override;
    void PlaceBubble(engine::GameObject* bubble, engine::Button* button, kit::InteractiveObjectTrigger* part) override;

  private:
    MetalRuns* runs() const;
    // What the awaited part's bubble leaves in sight: the part, the one the last step moved and
    // the vessel the running set-up's reactions happen in.
    std::vector<engine::GameObject*> KeptInSight(kit::InteractiveObjectTrigger* part) const;
    engine::Routine WriteBoardLater(float seconds, std::string formula, int run);
    void LightFlame(engine::GameObject* flame, bool on);
    void StartReaction(const Reaction& r);
    int answered_ = -1;
    engine::Ref<engine::GameObject> reaction_;
    engine::Ref<engine::GameObject> flame_;
    engine::Vector3 flameBase_;
    int sliderListener_ = -1;
    bool heated_ = false, timeLapse_ = false;
};

}  // namespace ExtractionOfMetals
