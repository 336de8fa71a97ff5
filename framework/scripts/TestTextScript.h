#pragma once
// A check that texts can be written: its own 3D text greets with the game time when enabled, and
// `changetextUI` writes a fixed line into a screen text.
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace framework {

class TestTextScript : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> textDemo;

    void OnEnable() override;
    void changetextUI();
};

}  // namespace framework
