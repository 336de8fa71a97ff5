#pragma once
// What the bench thermometers share, counting their reading one degree at a time over a burner whose
// flame has a slider: the wait before each degree (half of it with the flame at its top), and the
// flame turned down to its lowest and locked once the reading has reached the thermometer's top.
namespace engine {
class Slider;
}

namespace kit {

float ThermometerStepWait(float speed, const engine::Slider* flame);
void TurnFlameDown(engine::Slider* flame);

}  // namespace kit
