#pragma once
// Shows a slider's value as a whole number (halves to the even neighbour).
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace framework {

class ShowValueScript : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> valueText;
    void TextUpdate(float value);
};

}  // namespace framework
