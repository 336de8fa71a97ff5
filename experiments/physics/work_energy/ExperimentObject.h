#pragma once
// The lab's step sequencer: the kit's heat bench (its effects, its timed steps, its thermometer
// quiz), which this class also serves; the three outdoor experiments use it for their apparatus
// and camera only. Its differences from the kit's: the burner knob's timed step waits 20 s and
// turning it off waits none, an experiment's camera set-up also sets the orbit camera's zoom, the
// tour bubble stands at its part on screen, and a titration reset also puts the graph and the pH
// meter back.
#include "experiments/kit/sequencer/HeatBenchSequencer.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace Work_Power_And_Energy {

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::HeatBenchSequencer, "ExperimentObject"> {
  public:
    ExperimentObject();
    // The kit's titration reset, and the graph's and the pH meter's animations back to "Default".
    void ResetTitration() override;

  protected:
    void ApplyCameraSetup(const kit::CameraSetup& setup) override;
    // The tour bubble's pointer, text and button all stand at the part's place on screen, turned as
    // the pointer is.
    void PlaceBubble(engine::GameObject* bubble, engine::Button* button,
                     kit::InteractiveObjectTrigger* part) override;
};

}  // namespace Work_Power_And_Energy
