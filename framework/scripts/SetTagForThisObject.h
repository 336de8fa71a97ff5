#pragma once
// Gives its object a tag when it starts.
#include <string>

#include "engine/core/Behaviour.h"

namespace framework {

class SetTagForThisObject : public engine::Behaviour {
  public:
    std::string tagName;
    void Start() override;
};

}  // namespace framework
