#pragma once
// The last hint of the tour's introduction: its click (while the component is enabled) hides the
// hint, starts the tour's first experiment and disables the component, so a second click does nothing.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit {

class ShowLabelInstruction : public engine::Behaviour {
  public:
    std::string bus;
    std::string firstExperiment;
    engine::Ref<engine::GameObject> labelInstruction;

    void Showlabelclick();
};

}  // namespace kit
