#pragma once
// A read-only volume readout: its slider runs 0 to 250 and the text shows one decimal.
#include "engine/core/Behaviour.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace framework {

class VolumeSlider : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> volumeText;
    engine::Ref<engine::Slider> volumeSlider;

    void Start() override;
    void textUpdate(float value);
};

}  // namespace framework
