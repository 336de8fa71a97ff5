#pragma once
// The ideal gas chamber's door as a student clicks it: the first click opens it, the next closes it.
#include <string>

#include "engine/core/Behaviour.h"

namespace kit::gaslaw {

class ChamberDoor : public engine::Behaviour {
  public:
    std::string bus;
    void OnMouseDown() override;
};

}  // namespace kit::gaslaw
