#pragma once
// The reversible-or-irreversible question after a change: a choice is judged at once (green with
// the right mark, closing 1 s later; or red with the wrong mark, cleared 3 s later for another try).
// The right answer is the weighing bench's when one is active, else the step's `isReversable` entry.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/changes_around_us/LabFrame.h"

namespace engine {
class Button;
}

namespace ChangesAroundUs {

class ExperimentObject;

class ReversibleQuizController
    : public Lab::Thin<ReversibleQuizController, engine::Behaviour, "ReversibleQuizController"> {
  public:
    engine::Ref<engine::Button> submitButton, reversibleButton, irreversibleButton;
    engine::Ref<engine::GameObject> currentObject;
    std::string currentAnswer;
    engine::Ref<ExperimentObject> experimentObject;
    std::string correctAnswer;
    engine::Ref<engine::GameObject> PanelToBlock;
    // Optional: tells the student the judgement in words ("" while no answer is judged).
    engine::Ref<engine::Component> feedbackText;
    static constexpr const char* kRightFeedback = "Right!";
    static constexpr const char* kWrongFeedback = "Not quite. Look at the change again and try once more.";

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void SelectReversibleButton();
    void SelectIrreversibleButton();
    void SubmitAnswer();
    engine::Routine ResetQuiz();
    engine::Routine SetupCorrectAnswer();
    engine::Routine DisableAfterDelay(engine::Ref<engine::GameObject> g, float t);
    engine::Routine EnableAfterDelay(engine::Ref<engine::GameObject> g, float t);
    static void changeNormalColorOfButton(engine::Button* button, engine::Color colour);

  private:
    void FindExperimentObject();
    void ResolveAnswer();
    void ClearAttempt();
    void Select(bool reversible);
};

}  // namespace ChangesAroundUs
