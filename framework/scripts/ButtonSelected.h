#pragma once
// Marks one image of a row of buttons as chosen by colour.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
}

namespace framework {

class ButtonSelected : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Image>> Button;
    engine::Color Selected;
    engine::Color Unselected;

    void Start() override;
    void Selected_Button(int n);
    void UnselectAll();
};

}  // namespace framework
