#pragma once
// One answer slot of the rusting prevention panel: whether its text is the right method for its part group.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
}  // namespace engine

class Checkstringright : public engine::Behaviour {
  public:
    std::string a;
    engine::Ref<engine::Component> tt;
    std::string hint;
    void Update() override { NewMethod(); }
    void NewMethod();
    void Onclickkk(engine::Button* button);
};
