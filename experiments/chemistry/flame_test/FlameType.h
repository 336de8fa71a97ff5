#pragma once
// The two modes of the bench: learn (five labelled salts, an inference after each flame) and quiz
// (ten unlabelled salts, a question after each flame), with the bench's layout for each.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/flame_test/LabFrame.h"

namespace engine {
class Button;
}

namespace FlameTest {

class FlameType : public Lab::Thin<FlameType, engine::Behaviour, "FlameType"> {
  public:
    bool isLearnClicked = false;
    bool isQuizClicked = false;
    engine::Ref<engine::Button> learnButton, quizButton;
    engine::Ref<engine::GameObject> identifySaltText;
    engine::Color clickedColour{1, 0.75f, 0.2f, 1};
    engine::Color unclickedColour{1, 1, 1, 1};

    void Start() override;
    void OnClickedLearn();
    void OnClickedQuiz();
    void ResetLearn();
    void ResetQuiz();

  private:
    void Colour(bool learn);
};

}  // namespace FlameTest
