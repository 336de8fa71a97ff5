#pragma once
// A message text a scene keeps on an object, with a flag shared by every copy.
#include <string>

#include "engine/core/Behaviour.h"

namespace framework {

class CustomMessage : public engine::Behaviour {
  public:
    static inline bool active = false;
    std::string text;
};

}  // namespace framework
