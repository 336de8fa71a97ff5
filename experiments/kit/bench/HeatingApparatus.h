#pragma once
// What the heating benches of the chemistry labs share beyond their parts: the burner's speed
// panel and the game clock, the convection arrows, the thermometer's mercury read as a temperature
// and against its limits, the temperature quiz window, the titration reset and the record of what
// the student last pointed at. Each lab's experiment object calls these with its own fields.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
}

namespace kit {

// The burner's speed panel, once per physics step. With the flame on the panel shows and its
// slider, truncated to a whole n, sets the game clock to n and the flame's size (1: 0.3, 2: 0.6,
// 3: 1.0). With the flame off the panel is hidden and the clock, if the burner had sped it up, is
// put back to 1 once; a clock sped up elsewhere (a time lapse) is left alone.
class BurnerSpeed {
  public:
    void PhysicsStep(bool flameOn, engine::GameObject* panel);
    static void Apply(engine::GameObject* panel);

  private:
    bool applied_ = false;
};

// Shows the arrows (child 1 of child 0 of "PotasiumEffect") when hidden and hides them when shown,
// labelling the button "Hide Movement" or "Show Movement".
void ToggleConvectionArrows(engine::Button* button);

// On a press of the primary button: the collider at the centre of the main camera's view, if
// any, becomes the lab model's last picked name.
void RecordPickAtViewCentre();

// The mercury ("_tile" of the shared material of "Mercury_Line_2"; 0 without one).
float MercuryLevel();
// The thermometer's reading for the current mercury: the laboratory scale when the scene has a
// "Laboratory_Thermometer", else the clinical one.
float MercuryTemperature();
// At or over the top mark (1.24 for the activity "Clinical Thermometer", else 1.4) / at or under
// the bottom mark 0.63; a true answer is logged with the reading.
bool MercuryAtTop(const std::string& activityName);
bool MercuryAtBottom();

// Waits for the thermometer's mercury animation to run past its end twice, then logs it and
// switches the burner knob's outline off. `laboratory` tells which thermometer it was.
engine::Routine AwaitMercuryRise(bool* laboratory);
// Opens the temperature quiz window (child 0 of "UICanvas") and ends once it is closed.
engine::Routine OpenTemperatureQuiz();

// Leaving a heating bench: the burner's speed panel back to 1 and hidden, the thermometer's pop-up
// ("Thermometer_Popup") hidden.
void ResetThermometerPanels(engine::GameObject* burnerSpeedUI);

// Whether a titration part (by its first animation trigger) has a rest pose / a toggle to clear.
bool IsTitrationPart(const std::string& trigger);
bool HasTitrationToggle(const std::string& trigger);
// Plays "Default" on the part's own or nearest animation controller.
void PlayRestPose(engine::GameObject* part);

// Puts every titration part of `parts` back to its rest pose, then clears the toggles that need it.
template <class Part>
void ResetTitrationParts(const std::vector<engine::Ref<Part>>& parts) {
    for (const auto& p : parts)
        if (p && IsTitrationPart(p->Trigger(1))) PlayRestPose(p->gameObject());
    for (const auto& p : parts)
        if (p && HasTitrationToggle(p->Trigger(1))) p->toggleState = 0;
}

}  // namespace kit
