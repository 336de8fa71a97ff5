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

class ExperimentObject : public kit::StepSequencer {
  public:
    ExperimentObject() { settings = LabSettings(); }

    std::vector<std::string> softBoardFormulae;
    std::vector<std::string> highLightInstructionSeq;
    std::string inferenceText;

    void Start() override;
    void Update() override;

    void Enable() override;
    void Disable() override;
    void Reset() override;

    void OnActivate();
    void InitSequence();
    void TriggerEvent(const std::string& eventName);
    engine::Routine SwitchToNext(engine::Ref<kit::InteractiveObjectTrigger> part);
    engine::Routine TryInitAgain();
    engine::Routine InstructionWhenIdle(engine::Ref<engine::GameObject> g, float waitTimeSeconds,
                                        std::string s);
    void StopBlinking(kit::InteractiveObjectTrigger* part);
    void ResetHighlighInstrBox();
    engine::Routine ShowInferenceText(std::string s);
    engine::Routine ShowResetInstruction();
    void OnClosingInferenceBox(engine::Object* name);
    void UpdateSoftboard(const std::string& ev);

    // The formula board of the apparatus copy ("SoftBoard_Text"), or null.
    engine::GameObject* softBoardText() const { return softBoardText_.get(); }

  private:
    // The step index, the apparatus copy and the blink routine are the kit's.
    engine::Ref<engine::GameObject> softBoardText_;
    engine::Coroutine blinkingTextCoroutine_;
    int callResetCor_ = 0;
    // This experiment's inference is in the box and the box has not been closed.
    bool inferenceUp_ = false;
    // The step whose advance is pending: several parts answering one event advance it once.
    int advancingStep_ = -1;
};

}  // namespace EffectsofHeating
