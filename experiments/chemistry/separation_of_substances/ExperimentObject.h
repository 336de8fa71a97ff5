#pragma once
// One separation experiment: the kit's step walk, with the step's instruction written on the
// lab's caption while its part is awaited (free mode has no bubbles, and a student must still
// know what to click), and what the experiment showed written there after the last step.
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/separation_of_substances/LabFrame.h"
#include "experiments/kit/sequencer/StepSequencer.h"

namespace SeparationOfSubstances {

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    engine::Ref<engine::GameObject> caption;  // the card at the top of the screen with its text
    std::string inference;                    // what the experiment showed

  protected:
    void OnStepShown(kit::InteractiveObjectTrigger* part, int index) override;
    void OnSequenceEnd() override;

  private:
    void Say(const std::string& text);
};

}  // namespace SeparationOfSubstances
