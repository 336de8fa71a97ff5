#pragma once
// The step sequencer of one heating experiment: the kit's sequencer fields (apparatus template,
// step order, tour bubbles, reset button) with this bench's own step walk: in free mode the part's
// outline and a hint box come up 5 s after a step starts, each event writes the step's formula on
// the bench's formula board and chains the reactions of the other parts (the burner heats the
// substance on the stand, turning it off reverses it, acid makes the residue), and after the last
// step the inference box slides up; closing it brings the reset hint 2 s later.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/effects_of_heating/LabFrame.h"
#include "experiments/kit/sequencer/StepSequencer.h"

namespace EffectsofHeating {

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    std::vector<std::string> softBoardFormulae;
    std::vector<std::string> highLightInstructionSeq;
    std::string inferenceText;

    void Start() override;
    void Update() override;

    void ResetHighlighInstrBox();
    engine::Routine ShowInferenceText(std::string s);
    // The reset hint 2 s after the inference box is closed.
    engine::Routine ShowResetHint();
    void OnClosingInferenceBox(engine::Object* name);
    void UpdateSoftboard(const std::string& ev);

    // The formula board of the apparatus copy ("SoftBoard_Text"), or null.
    engine::GameObject* softBoardText() const { return softBoardText_.get(); }

  protected:
    bool OnApparatusCreated() override;
    // The outline lights, and the step's hint box comes in (again, if it was put away).
    void OnIdle(kit::InteractiveObjectTrigger* part, int index) override;
    // Outside the tour the step's hint comes with the step, not only after the idle wait.
    void OnStepShown(kit::InteractiveObjectTrigger* part, int index) override;
    // Only the pointer of the bubble sits at the part.
    void PlaceBubble(engine::GameObject* bubble, engine::Button* button,
                     kit::InteractiveObjectTrigger* part) override;
    // The step's formula goes on the board and the hint box goes out.
    void OnStepAnswered(kit::InteractiveObjectTrigger* part, int index) override;
    // The chain reactions of the other parts.
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) override;
    void OnSequenceEnd() override;
    void OnReset() override;

  private:
    // The awaited step's hint box comes in (a step without a hint shows none).
    void ShowStepHint(int index);
    // A click on a part whose turn has not come brings the awaited step's hint box in at once.
    void HintOnOutOfTurnClick();
    engine::Ref<engine::GameObject> softBoardText_;
    int callResetCor_ = 0;
    // This experiment's inference is in the box and the box has not been closed.
    bool inferenceUp_ = false;
};

}  // namespace EffectsofHeating
