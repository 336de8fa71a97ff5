#pragma once
// The facts of one chemical element shown on its tile.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace framework {

class ElementData : public engine::Behaviour {
  public:
    std::string symbolElement;
    std::string nameElement;
    std::string KLMNElement;
    std::int32_t Valency = 0;
};

}  // namespace framework
