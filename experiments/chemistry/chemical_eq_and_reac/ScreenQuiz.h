#pragma once
// A quiz screen as an activity of the lab: enabled, it copies its panel template under itself;
// disabled, it drops the copy. In the tour it leads the student through the panel's controls one
// bubble at a time: each bubble points at a control (by its path below the panel) and its button
// uses that control for the student; after the last step the tour moves on ("instructionEnd").
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/chemical_eq_and_reac/LabFrame.h"

namespace ChemicalEqAndReac {

class ScreenQuiz : public Lab::Thin<ScreenQuiz, engine::Behaviour, "ScreenQuiz">, public kit::ActivityInterface {
  public:
    engine::Ref<engine::GameObject> ExperimentPrefab;
    engine::Ref<engine::GameObject> experimentInstructionUIParent;
    engine::Ref<engine::GameObject> instructionPrefab;
    std::vector<std::string> guidedSteps;          // the controls the tour uses, by path below the panel
    std::vector<std::string> instructionSequence;  // the bubble's text per step

    void Enable() override;
    void Disable() override;
    void Reset() override;
    void OnActivate();
    // Shows the tour's bubble of the current step (once the last one is gone).
    void InitSequence();

    engine::GameObject* childObject() const { return childObject_.get(); }
    int currentObjectIndex() const { return step_; }

  protected:
    // The panel copy is up.
    virtual void OnPanelCreated() {}
    // Makes a fresh panel (a new question), the tour's steps starting again.
    void Rebuild();

  private:
    engine::Routine TryInitAgain(int run);
    engine::Routine NextStep(int run);
    void UseStep(int run);
    engine::Ref<engine::GameObject> childObject_;
    int step_ = 0;
    int run_ = 0;  // a new panel starts a new run: the old run's routines stop
};

}  // namespace ChemicalEqAndReac
