#pragma once
// The hold-constant panel (a lab's HoldConstantE_D): its backdrop dimmed while its buttons cannot be used (no
// gas yet, or the drive or the graph has them locked).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
}

namespace kit::gaslaw {

class HoldConstantPanel : public engine::Behaviour {
  public:
    std::string bus;
    std::vector<engine::Ref<engine::Image>> Backaround;
    engine::Color color = engine::Color::white();
    void FixedUpdate() override;
};

}  // namespace kit::gaslaw
