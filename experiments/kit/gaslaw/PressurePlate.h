#pragma once
// The chamber's movable pressure plate (a lab's OnmouseDrag, on the plate's slider): two buttons
// step it by 0.1 and a drag of the slider follows it; the plate's height h (0 to 1.167) sets the
// volume slider to h / 1.167 x 40 + 5 cubic feet, which recalculates the gas. One move at a time:
// a new step takes over from the move under way.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace kit::gaslaw {

class PressurePlate : public engine::Behaviour {
  public:
    std::string bus;
    std::vector<engine::Ref<engine::Button>> buttons;  // up, down
    engine::Ref<engine::Slider> IncrementSlider, slider1;
    float desiredvalue = 0, time_ = 0;
    bool Intrans = false;

    static float VolumeSliderFor(float height);

    void Update() override;
    void Increase(engine::Slider* s);
    void Playafter();
    void Decrease(engine::Slider* s);
    void IncreaseInstruction(engine::Slider* s);
    void ValueChange(engine::Slider* s);
    void OnMouseDragonslider(engine::Slider* s);
    void OnMouseDroponSlider();
    void snapSlider(engine::Slider* s);

  private:
    bool Held() const;
    bool StepBy(engine::Slider* s, float delta);
    engine::Routine Playafterde();
    engine::Routine move(engine::Ref<engine::Slider> s);
    engine::Coroutine moving_;
};

}  // namespace kit::gaslaw
