#pragma once
// The quizzes that end an experiment, each a link of the experiment's chain: when it is done it
// opens its `nextQuiz`, or else the experiment's reset prompt (and gives the frame its bottom
// controls back), and hides itself.
//
// `MatchController`: two columns; the student picks a left item, then the right item to join it
// to, and the right item takes the left one's colour. A pair is right when both buttons bear the
// same object name. Submit ticks the right pairs: all right, the chain goes on 5 s later; else
// "That is incorrect, try again" and 3 s later the wrong pairs open again (the right ones stay).
// "Show answer" colours every right item like its partner and goes on 5 s later. The quiz hears its
// events only while it is open, so a finished quiz of an earlier run never answers.
//
// `MultiSelectQuiz`: one question, a group of option toggles (each named by its answer), submit
// and show answer. One judgement ends the quiz: a second submit is not judged again. In the tour it
// shows its hint and moves the tour on by itself 5 s after it opens.
#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/quiz/MatchPairs.h"
#include "experiments/physics/eye/LabFrame.h"

namespace engine {
class Button;
class Graphic;
class Image;
class ToggleGroup;
}  // namespace engine

namespace Eye {

// The link after a quiz: its next quiz, or the experiment's reset prompt and the frame's controls.
void EndOfQuiz(engine::GameObject* quiz, engine::GameObject* nextQuiz);

class MatchController : public Lab::Thin<MatchController, engine::Behaviour, "MatchController"> {
  public:
    static constexpr float kRetrySeconds = 3, kNextSeconds = 5;

    std::vector<engine::Ref<engine::Button>> LHSButtons, RHSButtons;
    std::vector<engine::Ref<engine::Graphic>> TickMarks;  // one per right item, in its order
    engine::Ref<engine::Button> submit;
    engine::Ref<engine::GameObject> WrongAnswerPanel;  // the verdict line
    engine::Color defaultColor{0.85f, 0.85f, 0.85f, 1};  // a right item that has no partner yet
    engine::Ref<engine::GameObject> nextQuiz;

    void Start() override;
    void SelectLHS(const std::any& name);
    void SelectRHS(const std::any& name);
    void Submit(const std::any& name);
    void ShowAnswer();
    void Retry();
    engine::Routine RetryWithDelay(float delay);
    engine::Routine StartNextOrQuit(float delay);

    // Each left item's partner ("" while it has none).
    std::map<std::string, std::string> SelectedResult() const { return pairs_.AsMap(); }
    int RightPairs() const { return pairs_.Right(); }
    std::string Verdict() const;

  private:
    static engine::Button* Find(const kit::MatchPairs::Column& column, const std::string& name) {
        return kit::MatchPairs::Find(column, name);
    }
    int IndexOfRight(const std::string& name) const;
    static engine::Color ColourOf(const engine::Button* b);
    static void Paint(engine::Button* b, engine::Color c);
    void SetVerdict(const std::string& text);
    bool Open() const;
    kit::MatchPairs pairs_;
    engine::Color highlightCol_{1, 1, 1, 1};
    bool finishing_ = false;
};

class MultiSelectQuiz : public Lab::Thin<MultiSelectQuiz, engine::Behaviour, "MultiSelectQuiz"> {
  public:
    static constexpr float kNextSeconds = 5, kTourSeconds = 5;

    engine::Ref<engine::ToggleGroup> selectables;
    engine::Ref<engine::GameObject> correctAnswer;
    engine::Ref<engine::Component> announcement;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::GameObject> Instruction;
    engine::Ref<engine::GameObject> nextQuiz;

    void OnEnable() override;
    void Toggle();
    void SubmitAnswer();
    void ShowAnswer();
    engine::Routine EndExperiment();
    engine::Routine StartNextOrQuit(float delay);

    bool Judged() const { return judged_; }

  private:
    bool judged_ = false;
};

}  // namespace Eye
