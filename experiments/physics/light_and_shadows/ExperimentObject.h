#pragma once
// The lab's step sequencer: the kit's, with this lab's reactions to its parts' events. Each
// material sample sent to the torch's beam sends the one before it back to its place; the glass
// brings up the panel whose slider sets how clear the glass is, and after it the sorting quiz. On
// the pinhole camera the scissors make the hole, then cut the square the tracing paper covers, and
// the box turned to the bottle brings up the sliders that move them.
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/physics/light_and_shadows/LabFrame.h"

namespace LightAndShadows {

// The glass's panel, its quiz and the glass itself, by the names the scene gives them.
inline constexpr char kGlassPanel[] = "CustomizedGlassUI";
inline constexpr char kSortingQuiz[] = "TransparencyQuiz";
inline constexpr char kGlass[] = "Glass";
// The pinhole camera's box (its animation scrubbed by its slider), its hole, the box whose back is
// cut (child 0 the square cut away, child 1 the tracing paper), and the sliders' panels.
inline constexpr char kPinholeBox[] = "Boxs";
inline constexpr char kHole[] = "hole";
inline constexpr char kCutBox[] = "Box_2";
inline constexpr char kBoxPanel[] = "PanelBox";
inline constexpr char kBottlePanel[] = "PanelBottle";

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    // Seconds after the glass's step before the quiz comes up outside the tour; in the tour after
    // the panel's button, one more second.
    float quizDelay = 10, quizDelayInTour = 1;
    // Outside the tour (which has its bubbles) the notice that names the part each step awaits, in
    // the step's words: the idle outline alone left the student to guess the next sample.
    engine::Ref<engine::GameObject> stepHint;

    // The sample `a`'s colour keeps its red, green and blue and takes the alpha `x`.
    static void HandleGlass(engine::GameObject* a, float x);
    // The material sample an event sends back to its place ("" when it sends none).
    static std::string SampleSentBack(const std::string& eventName);

  protected:
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) override;
    // The bench is gone: so is its glass's panel, which the quiz brings back as it closes.
    void OnReset() override;
    // What follows a pinhole step once its part's animation has played out.
    engine::Routine OnStepDone(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName,
                               bool* advance) override;
    // In the tour the glass is the last sample but not the experiment's end: its slider, its OK and
    // the quiz they bring follow, and the quiz's closing tells the tour the experiment is over.
    void OnStepShown(kit::InteractiveObjectTrigger* part, int index) override;
    void OnStepAnswered(kit::InteractiveObjectTrigger* part, int index) override;
    // The tour's bubble points at its part with its words up to the right; words that would run
    // under the view buttons (or off the screen) go up to the left instead.
    void PlaceBubble(engine::GameObject* bubble, engine::Button* button,
                     kit::InteractiveObjectTrigger* part) override;
    // ... and the end of its sequence (the next experiment's hint) waits for the glass's OK.
    void OnSequenceEnd() override;

  private:
    void ShowStepHint(int index);
    void OpenGlassPanel();
    engine::Routine ShowQuizAfter(float seconds, int run);
    engine::Routine EndAfterGlassHint(int run);
    engine::Routine EndTourTurnWhenQuizCloses(engine::Ref<engine::GameObject> quiz, int run);
};

}  // namespace LightAndShadows
