#pragma once
// The answer routine of the bench quizzes: the pressed button turns green with the right mark or
// red with the wrong mark (normal and disabled colours only), every answer button is locked for
// the wait, then all are restored (white, disabled grey) and unlocked; after a right answer
// `onRight` runs. Start it on the controller that owns the quiz.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace kit {

struct AnswerWaits {
    float right = 2;
    float wrong = 2;
};

engine::Routine JudgeAnswer(engine::Ref<engine::Button> pressed,
                            std::vector<engine::Ref<engine::Button>> buttons,
                            std::vector<std::shared_ptr<engine::Sprite>> marks, std::string rightName,
                            AnswerWaits waits, std::function<void()> onRight);

}  // namespace kit
