#pragma once
// Shows the number `i` on a 3D text every frame.
#include "engine/core/Behaviour.h"

namespace engine {
class Text;
}

namespace framework {

class clock : public engine::Behaviour {
  public:
    float i = 0;
    engine::Ref<engine::Text> textMesh;
    void Update() override;
};

}  // namespace framework
