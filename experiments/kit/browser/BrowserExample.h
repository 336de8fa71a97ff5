#pragma once
// One worked example of a topic, offered as a button in the browser's bottom bar: the browser
// reads its caption and leaves it; the topics enter it from their enableExample.
#include <string>

#include "engine/core/Behaviour.h"

namespace kit {

class BrowserExample : public engine::Behaviour {
  public:
    std::string exampleName;
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void resetState() {}
};

}  // namespace kit
