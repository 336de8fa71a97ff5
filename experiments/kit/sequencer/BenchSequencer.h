#pragma once
// The step sequencer of a heating bench (a lab with a burner and its speed slider, a thermometer and
// its quiz, a formula board, convection arrows, a titration and an inference panel): the bench's
// fields the scenes set and its controls, for every lab on such a bench. A lab changes the end of
// a run through `EndOfRun` and adds to the titration reset by overriding `ResetTitration`.
#include <string>
#include <vector>

#include "experiments/kit/sequencer/StepSequencer.h"

namespace kit {

class InferencePanel;

class BenchSequencer : public StepSequencer {
  public:
    engine::Ref<engine::GameObject> BurnerSpeedUI;
    engine::Ref<engine::Component> softBoardText;
    std::vector<std::string> softBoardFormulae;
    engine::Ref<kit::InferencePanel> InferencePanel;
    std::string InferenceHeader, InferenceText;
    engine::Ref<engine::GameObject> graph;
    engine::Ref<engine::Button> ShowHideConvectionButton;
    bool isFlameOn = false;

    // The burner's speed follows its slider.
    void ChangeBurnerSpeed();
    void ShowHideConvectionsArrows();
    // The thermometer's reading, and whether its mercury is at the top (for this experiment) or at
    // the bottom.
    float GetCurrentTemp() const;
    bool IsThermometerMax() const;
    bool IsThermometerLess() const;
    // Once the mercury has risen: the temperature quiz (in the lab room), then the end of the run.
    engine::Routine EnableQuizAfterAnimationComplete();
    engine::Routine EnableThermometerQuiz();
    // The titration's control panel goes and its parts go back to the start.
    virtual void ResetTitration();

  protected:
    // The end of a run after the temperature quiz; the kit's: the reset hint.
    virtual engine::Routine EndOfRun() { return ShowResetInstruction(); }
};

}  // namespace kit
