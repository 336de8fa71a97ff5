#pragma once
// The component on the root of each topic button (and on the top bar): the button pressed and the
// holder under which the next level's buttons are placed.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace kit {

class ButtonComponentBase : public engine::Behaviour {
  public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> childHolder;
};

}  // namespace kit
