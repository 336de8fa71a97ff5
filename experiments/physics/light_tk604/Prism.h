#pragma once
// The prism: a torch on the bench shines white light through a glass prism onto a white screen,
// which shows the seven colours; the second prism, turned upside down and placed between the first
// and the screen (the activity's bench part), brings them back together into white light.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/light_tk604/LabFrame.h"

namespace engine {
class Button;
}

namespace Light_TK604 {

class PrismController : public Lab::Thin<PrismController, engine::Behaviour, "PrismController"> {
  public:
    engine::Ref<engine::GameObject> Torchlight;        // the white beam from the torch to the first prism
    engine::Ref<engine::GameObject> Prism1Light;       // the spectrum of the first prism alone
    engine::Ref<engine::GameObject> Prism2Light;       // the colours between the two prisms
    engine::Ref<engine::GameObject> Prism2WhiteLight;  // the white light after the second prism
    engine::Ref<engine::Button> TorchToggle;           // switches the torch on; child 1 its tour hint
    engine::Ref<engine::Button> ToggleOff;

    void Start() override;
    void ToggleTorchState();
    void ToggleTorchOff();
    // The second prism is in place: 2 s later the light through both shows.
    engine::Routine ToggleLight();

    static constexpr char kObjective[] =
        "Use a source of white light. Turn it on and pass the beam through a prism.\nObserve the pattern of the "
        "colours thus formed.\nCan you identify all of these colours?\n\nBring another prism in between the "
        "previous prism and the screen but in inverted orientation and observe the pattern thus formed.\nObserve "
        "the seven colour constituents of white light.";
    static constexpr char kHeading[] = "Prism";
    static constexpr char kInference[] =
        "White light is made up of seven colours, viz.: Violet, Indigo, Blue, Green, Yellow, Orange, Red";

  private:
    // 4 s after the first switching on, the second prism's step is made ready.
    engine::Routine SwitchTOPrism();
    ExperimentObject* Run() const;
};

}  // namespace Light_TK604
