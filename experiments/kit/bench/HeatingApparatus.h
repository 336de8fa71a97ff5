#pragma once
// What the heating benches of the chemistry labs share beyond their parts: the burner's speed
// panel and the game clock, the convection arrows, the thermometer's mercury read as a temperature
// and against its limits, the temperature quiz window, the titration reset and the record of what
// the student last pointed at. Each lab's experiment object calls these with its own fields and
// the names its settings give the bench's objects (`HeatingBench`).
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/labframe/LabFrameSettings.h"

namespace engine {
class Button;
}

namespace kit {

// The bench's object of that name, if it names one and the scene has it active: every object a
// heating bench names is one a bench may lack (a lab has some of the heat experiments, not all).
engine::GameObject* BenchObject(const std::string& name);

// The burner's speed panel, once per physics step. With the flame on the panel shows and its
// slider, truncated to a whole n, sets the game clock to n and the size of the bench's flame (1: 0.3,
// 2: 0.6, 3: 1.0). With the flame off the panel is hidden and the clock, if the burner had sped it
// up, is put back to 1 once; a clock sped up elsewhere (a time lapse) is left alone.
class BurnerSpeed {
  public:
    void PhysicsStep(bool flameOn, engine::GameObject* panel, const HeatingBench& bench);
    static void Apply(engine::GameObject* panel, const HeatingBench& bench);

  private:
    bool applied_ = false;
};

// Shows the convection arrows (child 1 of child 0 of the bench's convection set-up) when hidden and
// hides them when shown, labelling the button "Hide Movement" or "Show Movement".
void ToggleConvectionArrows(engine::Button* button, const HeatingBench& bench);

// On a press of the primary button: the collider at the centre of the main camera's view, if
// any, becomes the lab model's last picked name.
void RecordPickAtViewCentre();

// The mercury ("_tile" of the bench's mercury line: its own animated value, else its shared
// material's; 0 without one).
float MercuryLevel(const HeatingBench& bench);
// The thermometer's reading for the current mercury: the laboratory scale when the scene has the
// bench's laboratory thermometer, else the clinical one.
float MercuryTemperature(const HeatingBench& bench);
// At or over the top mark (1.24 for the bench's clinical activity, else 1.4) / at or under the
// bottom mark 0.63; a true answer is logged with the reading.
bool MercuryAtTop(const std::string& activityName, const HeatingBench& bench);
bool MercuryAtBottom(const HeatingBench& bench);

// Waits for the thermometer's mercury animation to run past its end twice, then logs it and
// switches the burner knob's outline off. `laboratory` tells which thermometer it was.
engine::Routine AwaitMercuryRise(bool* laboratory, HeatingBench bench);
// Opens the temperature quiz window (child 0 of the bench's quiz canvas) and ends once it is closed.
engine::Routine OpenTemperatureQuiz(HeatingBench bench);

// Leaving a heating bench: the burner's speed panel back to 1 and hidden, the thermometer's pop-up
// hidden.
void ResetThermometerPanels(engine::GameObject* burnerSpeedUI, const HeatingBench& bench);

// Plays "Default" on the part's own or nearest animation controller.
void PlayRestPose(engine::GameObject* part);

// Puts every titration part of `parts` back to its rest pose, then clears the toggles that need it.
template <class Part>
void ResetTitrationParts(const std::vector<engine::Ref<Part>>& parts, const HeatingBench& bench) {
    auto listed = [](const std::vector<std::string>& names, const std::string& trigger) {
        return std::find(names.begin(), names.end(), trigger) != names.end();
    };
    for (const auto& p : parts)
        if (p && listed(bench.titrationParts, p->Trigger(1))) PlayRestPose(p->gameObject());
    for (const auto& p : parts)
        if (p && listed(bench.titrationToggles, p->Trigger(1))) p->toggleState = 0;
}

}  // namespace kit
