#pragma once
// The lab's step sequencer: the kit's, with the heat and chemistry rules of the benches this
// class also serves. The three outdoor experiments use it for their apparatus and camera only.
//
// - "Forcep" plays "Ethnol_Acid_Test_Tube_Sodium" on every part that starts with
//   "Ethanol_Acide_Test_Tube"; "Test_Tube_Holder" hides "B_Test_Tube" 1.5 s and
//   "Ethanoic_Acide_Test_Tube" 2 s later.
// - Timed steps outside the tour wait by their event (timedStepSeconds), then act: the burner knobs
//   light the flame; the thermometer's return starts the "Clock" stopwatch, hides the vapour and
//   holds the step 120 s more; turning a knob off checks the thermometer (mercury below its top
//   mark: the flame goes out and the step before is shown again) and opens the thermometer quiz
//   (the clinical one only between 35 and 42 degrees). In the tour turning a knob off opens the quiz
//   at once.
// - Every frame a press of the primary button records what the centre of the view hits.
#include <memory>
#include <string>

#include "experiments/kit/sequencer/BenchSequencer.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Work_Power_And_Energy {

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::BenchSequencer, "ExperimentObject"> {
  public:
    // The experiment's graph picture and title, shown when its apparatus is made.
    engine::Ref<engine::Image> graphLineHolder;
    std::shared_ptr<engine::Sprite> graphLine;
    engine::Ref<engine::Component> graphTitleText;
    std::string graphTitle;

    ExperimentObject();
    void Update() override;
    void Disable() override;

    // Flame off, the burner's speed panel back to 1 and hidden, the thermometer pop-up hidden.
    void ResetThermometerUI();
    // The kit's titration reset, and the graph's and the pH meter's animations back to "Default".
    void ResetTitration() override;
    // The 3D formula board: hidden for an empty text, else shown with it.
    void UpdateSoftboard(const std::string& text);
    // Puts the text on the "SoftBoard_Text" board 2 s later.
    void UpdateSoftBoardText(const std::string& text);
    engine::Routine ShowAfter(engine::Ref<engine::GameObject> object, float seconds);
    engine::Routine HideAfter(engine::Ref<engine::GameObject> object, float seconds);

  protected:
    void ApplyCameraSetup(const kit::CameraSetup& setup) override;
    bool OnApparatusCreated() override;
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) override;
    // The tour bubble's pointer, text and button all stand at the part's place on screen, turned as
    // the pointer is.
    void PlaceBubble(engine::GameObject* bubble, engine::Button* button,
                     kit::InteractiveObjectTrigger* part) override;
    engine::Routine AwaitStep(engine::Ref<kit::InteractiveObjectTrigger> part,
                              std::string eventName) override;
    engine::Routine OnStepDone(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName,
                               bool* advance) override;
    void OnReset() override { ResetThermometerUI(); }

  private:
    // A dynamic step in free mode: it waits its time and then acts by its event.
    bool TimedStep() const;
    // Turning a knob off: the thermometer check, then the quiz.
    void KnobOff(const std::string& eventName, bool* advance);
    engine::Routine DelayedBoardText(std::string text);
};

}  // namespace Work_Power_And_Energy
