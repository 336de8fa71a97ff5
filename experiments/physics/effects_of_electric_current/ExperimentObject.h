#pragma once
// One experiment of the electric-current lab: the kit's step sequencer (apparatus copy, parts in
// order, the idle outline) with this lab's step hooks. Once a step's clip has played, the steps
// that close a circuit tell the experiment's controller that current flows: "Pin" the designed
// circuit's, "Plug_Key" the heating bench's, "Plug" the compass circuit's, "Key" the
// electromagnet's, "Box" the bell's. A step named in `inferenceEvents` raises the inference panel
// with its text. Nothing follows the last step by itself: the reset hint is offered by the
// experiments' conclusions (`showresetimages`), once the student has put the inference down; in the
// guided tour each experiment ends with its observation (`Obvrese`), which hands the tour on.
#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "experiments/physics/effects_of_electric_current/LabFrame.h"

namespace effects_of_electric_current {

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    // The scene camera's field of view, the zoom slider's middle, where every bench opens.
    static constexpr float kFirstFieldOfView = 60;
    std::string InferenceHeader;
    std::vector<std::string> inferenceEvents;
    std::vector<std::string> inferenceTexts;
    float inferenceDelay = 1.5f;
    // The tour's guide panel (its text the first text below it) and the panel with the button that
    // leads on to the next experiment once an observation has been read.
    engine::Ref<engine::GameObject> guidePanel, resett;
    // The tour's observation at the end of this experiment: its heading and message, how long
    // after the trigger it rises, and what the guide says while the student works towards it.
    std::string tourMessage;
    float tourDelay = 0.1f;
    // The designed circuit's plug ("Pin"): outlined as the bench opens, to draw the eye to the
    // part that will close the circuit, for `pinOutlineSeconds`.
    float pinOutlineSeconds = 5;

    // The inference text the event raises ("" for none).
    std::string InferenceFor(const std::string& eventName) const;
    // The reset hint, once the inference panel is down (its button resets this experiment).
    void showresetimages();
    // The tour's observation: the inference rises, and once the student has put it down the tour
    // moves on ("Electrical" for the first five experiments, "instructionEnd" for the last two).
    void Observe();
    // The tour's guide text ("" hides the guide).
    void Guide(const std::string& text);
    // A bulb of the heating bench was tapped.
    void BulbTapped(const std::string& bulb);
    // In the tour, the awaited point of an experiment worked by its own panel has been reached.
    void TourPoint(const std::string& point);
    bool observing() const { return observing_; }

  protected:
    // Each bench opens on its own front view at the camera's first zoom, whatever view and zoom the
    // student left the last one (or the tour's camera lesson) in.
    void ApplyCameraSetup(const kit::CameraSetup& setup) override;
    bool OnApparatusCreated() override;
    void OnStepShown(kit::InteractiveObjectTrigger* part, int index) override;
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) override;
    engine::Routine OnStepDone(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName,
                               bool* advance) override;
    void OnSequenceEnd() override;
    void OnReset() override;

  private:
    engine::Routine restimage(int run);
    engine::Routine Obvrese(int run, float delay);
    engine::Routine After(int run, float seconds, std::string point);
    engine::Routine pinon(int run);
    bool observing_ = false;
};

// The apparatus copy of the experiment a controller sits beside (null while it is not set up).
engine::GameObject* BenchOf(const engine::Behaviour* controller);

}  // namespace effects_of_electric_current
