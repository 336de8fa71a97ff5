#pragma once
// The enlarged copy of an instruction card, for reading on phones.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace framework {

class EnlargedInstDisplayer : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> instText;
    void SetInstructionText(const std::string& text);
    void ToggleEnlargedInstruction(bool isActive);
};

}  // namespace framework
