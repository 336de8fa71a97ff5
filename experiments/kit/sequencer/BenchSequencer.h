#pragma once
// The step sequencer of a heating bench (a lab with a burner and its speed slider, a thermometer and
// its quiz, a formula board, convection arrows, a titration and an inference panel): the bench's
// fields the scenes set and its controls, for every lab on such a bench. A lab changes the end of
// a run through `EndOfRun` and adds to the titration reset by overriding `ResetTitration`.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "experiments/kit/sequencer/StepSequencer.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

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
    // The experiment's graph picture and title (a lab shows them when its apparatus is made).
    engine::Ref<engine::Image> graphLineHolder;
    std::shared_ptr<engine::Sprite> graphLine;
    engine::Ref<engine::Component> graphTitleText;
    std::string graphTitle;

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
    // Flame off, the burner's speed panel back to 1 and hidden, the thermometer pop-up hidden.
    void ResetThermometerUI();
    // The 3D formula board: hidden for an empty text, else shown with it.
    void UpdateSoftboard(const std::string& text);
    // The board's text, 2 s later.
    void UpdateSoftBoardText(const std::string& text);
    engine::Routine SoftBoardAfter(std::string text, float seconds);
    // A can's label comes back 3 s after the can is put back.
    void waitThenEnableLabels(const std::string& eventName);
    engine::Routine ShowAfter(engine::Ref<engine::GameObject> object, float seconds);
    engine::Routine HideAfter(engine::Ref<engine::GameObject> object, float seconds);
    // The effects of a bench event before its part plays it, from the bench's two tables: the heat
    // experiments' (the flame, the mercury, the bowl's colour, the bulb, the cans' labels, the soft
    // board) and the chemistry apparatus's (the states its events play on other parts). An event
    // neither names does nothing.
    void ApplyEffects(const std::string& eventName);

  protected:
    // The bench clock (the heating bench's `clock`) starts.
    void StartBenchClock() const;
    // Plays a state on the parts whose first trigger is `trigger`.
    void PlayOnParts(const std::string& trigger, const std::string& state);
    // The end of a run after the temperature quiz; the kit's: the reset hint.
    virtual engine::Routine EndOfRun() { return ShowResetInstruction(); }

  private:
    void MercuryStart(const std::string& thermometer, float mark, const std::string& state);
    void Bulb(bool on);
    // The bulb's glow as the scene made it, taken before the first switch-off puts it out.
    std::optional<engine::Color> bulbGlow_;
};

}  // namespace kit
