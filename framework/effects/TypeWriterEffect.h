#pragma once
// Types the text of the screen text on its object out one text unit at a time. Markup tags are
// typed like any other characters.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"

namespace framework {

class TypeWriterEffect : public engine::Behaviour {
  public:
    float delay = 0.1f;
    std::string fullText;
    std::string currentText;

    void Start() override;

  private:
    engine::Routine ShowText();
};

}  // namespace framework
