#pragma once
// The experiments' own controllers, one on each bench (the apparatus the sequencer copies): the task
// the start panel gives as the bench opens and the conclusion readied on the inference panel, the
// bench clock and the thermometer driven by the steps, and each experiment's own controls (the
// sieving benches' buttons, the strainers' shaking speed, the settling button, the burner's flame).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/separation_of_substances/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Slider;
}  // namespace engine

namespace SeparationOfSubstances {

class ExperimentObject;

// Raises the inference panel `after` seconds from now, the notch allowed to bring it back.
void RaiseInference(float after);

// An experiment's opening and its part in the step walk. On its bench's first frame the task slides
// in on the start panel after 0.5 s (the notch brings it back) and the conclusion is set on the
// inference panel, which rises after the last step. A part event named in `startsClock` starts the
// bench clock, one in `speedsClock` runs it fast until the step has played, `heatsThermometer` and
// `coolsThermometer` put the thermometer in the solution and take it out.
class ExperimentOpening : public Lab::Thin<ExperimentOpening, engine::Behaviour, "ExperimentOpening"> {
  public:
    std::string startInstruction, inferenceHeading, inferenceMessage;
    std::vector<std::string> startsClock, speedsClock;
    std::string heatsThermometer, coolsThermometer;

    void Start() override;
    // A part of this bench names the event (before the part plays it).
    virtual void OnPartEvent(const std::string& eventName);
    // The step `index` is awaited.
    virtual void OnStepShown(int index) {}
    // The last step has played; true when the bench hands the tour on itself (no next experiment yet).
    virtual bool OnSequenceEnd() { return false; }

  protected:
    // The sequencer this bench belongs to (the nearest above it).
    ExperimentObject* Sequencer() const;
    int StepIndex() const;
};

class ThreshingController : public Lab::Thin<ThreshingController, ExperimentOpening, "ThreshingController"> {};

// Winnowing in a wind the student sets on the slider, 0 (calm) to 4 (the fan at high): each change
// names the wind, turns the wind gauge's needle and starts or stops the fan at once; 0.3 s later the
// fan turns at the wind's speed and, once the tipped basket has let the husk go, it drifts as far as
// that wind carries it. Held at the strongest wind for `reportAfter` seconds, the wind winnows the
// basket by itself (the basket's step, `windEvent`), once per bench; a change of wind meanwhile
// starts the wait again.
class WinnowingController : public Lab::Thin<WinnowingController, ExperimentOpening, "WinnowingController"> {
  public:
    engine::Ref<engine::GameObject> SliderParent;  // the wind panel: caption, hint (child 1), slider
    std::vector<engine::Ref<engine::GameObject>> Husk;  // the husk's drift at each wind, calm first
    // The husk in the basket: the wind carries it off only once the tipped basket has let it go.
    engine::Ref<engine::GameObject> basketHusk;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Animator> Fan, Dial;
    engine::Ref<engine::Component> WindLabel;
    std::string windEvent = "winnow";
    float reportAfter = 11;
    int Count = 0;  // the strong wind has winnowed the basket

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ToggleWind();
    void DeactivateSliderInstruction();
    // The wind level of a slider value: whole values 1 to 4, anything else calm.
    static int Level(float sliderValue);

  private:
    engine::Routine StartProcessing();
    engine::Coroutine processing_;
    int blowing_ = -1;  // the wind level whose drift the husk takes once out of the basket
};
class MagneticController : public Lab::Thin<MagneticController, ExperimentOpening, "MagneticController"> {};

// The two sieving benches, the flour sieve ("Sieving") and the wheat mill, each with the screen's
// pair of buttons that opens the other: the button of the bench on show is locked. In the tour the
// pair stays locked, so the tour keeps to its order.
class SievingController : public Lab::Thin<SievingController, ExperimentOpening, "SievingController"> {
  public:
    engine::Ref<engine::GameObject> chooser;            // the pair's panel
    engine::Ref<engine::Button> FlourSieve, WheatMill;  // the two buttons

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // In the tour the flour sieve's end unlocks the wheat mill's button, its pointer shown.
    bool OnSequenceEnd() override;

  private:
    void Wire();
};

// The wheat mill: milled wheat is put in a strainer and shaken over the bowl, first the fine one,
// then the coarse one. While a strainer shakes (until its shaking has played through) the slider sets
// its speed (1 slow, 2 steady, above fast); otherwise both move at speed 1. At step 1 the start panel gives the strainers' task.
class WheetMillController : public Lab::Thin<WheetMillController, SievingController, "WheetMillController"> {
  public:
    bool OnSequenceEnd() override { return false; }
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> sliderPanel;  // shown while the mill is on show
    engine::Ref<engine::Animator> Stianer_S, Stianer_B;
    std::string secondInstruction;
    bool ShowInference = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetSpeed();
    // The speed of a shaking strainer for the slider's value.
    static float ShakeSpeed(float sliderValue);
};

// Sedimentation, decantation and filtration: 10 s after the stirring step (`stirEvent`) the settling
// button comes; its press settles the soil (the settling part's own step, `settlePart`) with the
// clock running fast. Reaching the decanting and filtering steps raises the inference panel with the
// stage's conclusion, and the next stage's is readied once the student has read it.
class FiltrationController : public Lab::Thin<FiltrationController, ExperimentOpening, "FiltrationController"> {
  public:
    engine::Ref<engine::Button> SedimentationBtn;  // child 1 its hint
    // Shown while the button waits for the stirring, so that its grey reads as not yet.
    engine::Ref<engine::GameObject> waitsNote;
    std::string stirEvent = "Splinter", settlePart = "Beaker", settleEvent = "Beaker_Water_Color";
    float settleButtonAfter = 10;
    // Per stage: the step index that raises the panel, and the heading and message readied after it.
    std::vector<int> stageSteps;
    std::vector<std::string> stageHeadings, stageMessages;

    void Start() override;
    void OnDisable() override;
    void Update() override;
    void OnPartEvent(const std::string& eventName) override;
    void OnStepShown(int index) override;
    void StartSedimentation();

  private:
    bool AwaitsSettling() const;
    engine::Routine ButtonAfter(float seconds);
    engine::Routine NextStageText(int stage);
    std::vector<bool> raised_;
};

// The bench thermometer: "StartThermameter" counts its reading up one degree every `speed` seconds
// (twice as fast with the flame slider at its top) after 4 s, up to `Temp_limit_Max`, where the flame
// is turned down and locked; "StopThermameter" counts it down fast to 25 degrees. One count runs at a
// time: a new start or stop takes over from the running one.
class Thermameter : public Lab::Thin<Thermameter, engine::Behaviour, "Thermameter"> {
  public:
    float speed = 0.1f;
    int Temp_limit_Max = 100;
    int Temp_limit_Min = 25;  // the reading
    engine::Ref<engine::Component> displayText;
    bool add = false;
    engine::Ref<engine::Slider> slider;

    void Start() override;
    void StartThermameter();
    void StopThermameter();
    std::string Reading() const;

  private:
    engine::Routine Count(float after);
    void Show();
    engine::Coroutine counting_;
};

// A bench with a burner whose flame follows its slider (the flame's width is the value / 5); the
// slider's panel shows exactly while the flame burns.
class BurnerBench : public Lab::Thin<BurnerBench, ExperimentOpening, "BurnerBench"> {
  public:
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> flame;

    void Start() override;
    void OnDisable() override;
    void Update() override;
    void ChangeFlame();
    // The words over a flame slider (its panel's child 0).
    static void Caption(engine::Slider* slider, const std::string& text);

  protected:
    engine::GameObject* SliderPanel() const;
};

// Evaporation and condensation: the solution boils once the thermometer reads 80 degrees, once.
class EvapourationController : public Lab::Thin<EvapourationController, BurnerBench, "EvapourationController"> {
  public:
    engine::Ref<Thermameter> Thermometer;
    engine::Ref<engine::GameObject> Beaker, boilEffect;
    bool boilling = true;
    int boilingPoint = 80;

    void Update() override;
};

// Saturated and unsaturated solution: a stirring step's label ("Saturated" or "Unsaturated", by the
// step in `stepLabels`) shows on the beaker `labelSeconds` later; reaching `heatingStage` raises the
// two kinds' definitions, and the heating's conclusion is readied once the student has read them.
class SaturationController : public Lab::Thin<SaturationController, BurnerBench, "SaturationController"> {
  public:
    engine::Ref<engine::GameObject> Label;
    engine::Ref<engine::Component> LabelText;
    std::vector<std::string> stepLabels;
    float labelSeconds = 3;
    int heatingStage = -1;
    std::string definitionsMessage, heatingMessage;
    bool changeInference = false;

    void Start() override;
    void Update() override;
    void OnPartEvent(const std::string& eventName) override;
    void LabelSetText(const std::string& text);

  private:
    engine::Routine SetLabel(std::string text, float seconds);
    engine::Routine HeatingText();
};

}  // namespace SeparationOfSubstances
