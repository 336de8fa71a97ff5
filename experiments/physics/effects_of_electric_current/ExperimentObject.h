#pragma once
// One experiment of the electric-current lab: the kit's step sequencer (apparatus copy, parts in
// order, the tour's bubbles, the reset hint) with this lab's step hooks. The steps that close a
// circuit tell the experiment's controller (Circuits.h) that current flows: "Key" the
// electromagnet's, "Plug" the compass circuit's, "Box" the bell's. A step named in
// `inferenceEvents` raises the inference panel with its text once its clip has had a moment.
#include <string>
#include <vector>

#include "experiments/kit/sequencer/StepSequencer.h"
#include "experiments/physics/effects_of_electric_current/LabFrame.h"

namespace effects_of_electric_current {

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    std::string InferenceHeader;
    std::vector<std::string> inferenceEvents;
    std::vector<std::string> inferenceTexts;
    float inferenceDelay = 1.5f;

    // The inference text the event raises ("" for none).
    std::string InferenceFor(const std::string& eventName) const;

  protected:
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) override;
};

}  // namespace effects_of_electric_current
