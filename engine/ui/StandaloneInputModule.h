#pragma once
// The scene's pointer and keyboard input module. Headless the UI service reads Input itself;
// scenes carry this component beside their EventSystem and it keeps the names of the axes.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class StandaloneInputModule : public Behaviour {
  public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10.f;
    float repeatDelay = 0.5f;
};

}  // namespace engine
