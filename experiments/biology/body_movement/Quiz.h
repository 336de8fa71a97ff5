#pragma once
// One of the playground's three joint quizzes: three questions, one option ticked in each, marked
// right or wrong on submission; an auto-fill that ticks the right ones, a retry that clears them.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/biology/body_movement/LabFrame.h"

namespace engine {
class Button;
class Image;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Body_Movement {

// The answer keys, option index per question counted from 0.
struct QuizKey {
    int q1, q2, q3;
};
inline constexpr QuizKey kQuizKeys[3] = {{2, 3, 0}, {1, 2, 3}, {3, 1, 2}};

class QuizButtonScript : public Lab::Thin<QuizButtonScript, engine::Behaviour, "QuizButtonScript"> {
  public:
    engine::Ref<engine::ToggleGroup> q1Group, q2Group, q3Group;
    std::vector<engine::Ref<engine::Toggle>> q1Buttons, q2Buttons, q3Buttons;
    bool setAnswers = false;
    // The looks of an option's box: ticked, unticked, and after submission right or wrong (each a
    // picture on the scene whose sprite and colour the box takes).
    engine::Ref<engine::Image> selectedBox, deselectBox, correctBox, incorrectBox;
    engine::Ref<engine::GameObject> correctAnswerPanel, incorrectAnswerPanel;
    engine::Ref<engine::Button> submitBtn;
    bool isAutofillInstruction = false;

    void Start() override;
    void Submit1();
    void Submit2();
    void Submit3();
    void AutoFill1();
    void AutoFill2();
    void AutoFill3();
    void Submit(int ans1, int ans2, int ans3);
    void RetryBtn();
    void RefreshButtonSelected();

  private:
    void AutoFill(const QuizKey& key);
    void Collect();
    bool collected_ = false;
};

}  // namespace Body_Movement
