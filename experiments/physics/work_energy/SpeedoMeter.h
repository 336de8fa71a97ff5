#pragma once
// The car's speed dial and its "NN m/s" text, in the lab's unit.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace engine {
class Rigidbody;
}

namespace Work_Power_And_Energy {

class SpeedoMeter : public Lab::Thin<SpeedoMeter, engine::Behaviour, "SpeedoMeter"> {
  public:
    engine::Ref<engine::Rigidbody> target;
    float maxSpeed = 0;
    float maxSpeedArrowAngle = 0;
    float minSpeedArrowAngle = 0;
    engine::Ref<engine::Component> speedLabel;
    engine::Ref<engine::Transform> arrow;
    float speed = 0;
    bool doonce = false;

    void Start() override;
    // Read after the frame's routines have moved the car, so the dial shows where it is, not where
    // it was a frame ago (near the line, where the speed falls fastest, that was 2 m/s off).
    void LateUpdate() override;
};

}  // namespace Work_Power_And_Energy
