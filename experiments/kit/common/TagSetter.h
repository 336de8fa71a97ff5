#pragma once
// Sets its object's tag to `tagName` on its first frame (a lab's SetTagForThisObject): what a
// click or a trigger elsewhere tells the object by.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit {

class TagSetter : public engine::Behaviour {
  public:
    std::string tagName;
    void Start() override { gameObject()->tag = tagName; }
};

}  // namespace kit
