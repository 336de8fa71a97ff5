#pragma once
// Slows an eclipse scene's moon and earth animations to an eighth of their speed while the moon's
// line to the sun passes through the earth, or while the sun's line to the moon meets the moon
// within 1.5 units; back to full speed when the line is clear.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Animator;
}

namespace framework {

class SlowMotion : public engine::Behaviour {
  public:
    static constexpr float kSlowFactor = 0.125f;
    static constexpr float kNearSunDistance = 1.5f;

    engine::Ref<engine::Animator> Moon;
    engine::Ref<engine::Animator> Earth;
    engine::Ref<engine::GameObject> Sun;
    float MoonSpeed = 0;
    float EarthSpeed = 0;

    void Start() override;
    void Update() override;

  private:
    void SetSpeeds(float factor);
};

}  // namespace framework
