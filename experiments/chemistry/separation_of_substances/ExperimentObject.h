#pragma once
// One separation experiment: the kit's step walk, with the step's instruction written on the
// lab's caption while its part is awaited (free mode has no bubbles, and a student must still
// know what to click), the bench's own controller told of each step and part event, and the
// inference panel raised with what the experiment showed after the last step. In the tour the
// first step's bubble waits until the student has read the experiment's task and put it away.
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/separation_of_substances/LabFrame.h"
#include "experiments/kit/sequencer/StepSequencer.h"

namespace SeparationOfSubstances {

class ExperimentOpening;

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    engine::Ref<engine::GameObject> caption;  // the card at the top of the screen with its text

    // The hint button outside the tour: the awaited part lights now.
    void ShowHint();

  protected:
    bool OnApparatusCreated() override;
    void OnStepShown(kit::InteractiveObjectTrigger* part, int index) override;
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) override;
    engine::Routine OnStepDone(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName,
                               bool* advance) override;
    void OnSequenceEnd() override;
    void OnReset() override;

  private:
    // The tour's first step is shown once the student has put the experiment's task away.
    engine::Routine AfterTask(int run);
    void Say(const std::string& text);
    ExperimentOpening* Opening() const;
};

}  // namespace SeparationOfSubstances
