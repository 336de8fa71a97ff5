#pragma once
// The quiz's bookkeeping: after each flame the student ticks the salt they think it was; Next scores
// it and lays the bench out for the next salt, Finish (or the tenth answer) shows the score table.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/flame_test/LabFrame.h"

namespace engine {
class Toggle;
}

namespace FlameTest {

// One answered question of the score table.
struct ResultList {
    std::string selectedSaltname;
    std::string score;
    std::string actualSalt;
};

class QuizManager : public Lab::Thin<QuizManager, engine::Behaviour, "QuizManager"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> scoreTable;
    std::vector<ResultList> resultLists;
    engine::Ref<engine::GameObject> quizUI, scoreUI, questionCount;
    engine::Ref<engine::GameObject> toggle;  // the answer toggles, each named after a salt
    engine::Ref<engine::Component> scoreNum, questionCountText, attemptedCount, correctAnswerCountText;
    engine::Ref<engine::GameObject> nextButton, finishButton;
    int score = 0;
    int count = 0;
    int correctAnsCount = 0;

    void ToggleValueChanged();
    void OnClickNext();
    void OnClickFinish();
    engine::Toggle* GetSelectedToggle() const;
    // The quiz back to its first question (the quiz bench's reset).
    void ResetScores();
    // Whether the quiz has had its ten questions (the bench then stays locked until a reset).
    bool Over() const { return count >= kQuizQuestions; }

    // The score a right answer gives on top of what the score text holds (a text that holds no
    // whole number counts as 0, logged).
    static int ScoreAfter(const std::string& scoreText, bool right);

  private:
    // Scores the ticked answer; false (logged) when no answer is ticked.
    bool CheckAnswer();
    void AddValuesToScoreUI();
    void ResetNext();
    void ShowScores();
    void SetAnswerButtons(bool on);
};

}  // namespace FlameTest
