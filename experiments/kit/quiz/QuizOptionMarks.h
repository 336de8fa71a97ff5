#pragma once
// One question's row on a quiz's results page: its options' panels and a right and a wrong mark
// per option. The correct option's panel is coloured; the chosen option gets its mark.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
}

namespace kit {

class QuizOptionMarks : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Image>> panels;
    std::vector<engine::Ref<engine::GameObject>> correctIcons, incorrectIcons;
    engine::Color defaultColor{1, 1, 1, 1}, correctColor{0.45f, 0.85f, 0.45f, 1};

    void Clear();
    // Options 1 to 4; a question with none chosen has its correct option coloured and no mark.
    void Mark(int answerID, int chosen);
};

}  // namespace kit
