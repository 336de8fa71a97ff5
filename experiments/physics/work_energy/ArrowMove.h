#pragma once
// The skid marker: follows the car until it brakes, then stretches along the skid (y scale =
// distance skidded + 6).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace Work_Power_And_Energy {

class ArrowMove : public Lab::Thin<ArrowMove, engine::Behaviour, "ArrowMove"> {
  public:
    engine::Ref<engine::GameObject> target;
    float b = 0;
    float x = 0;
    float offset = 0;
    bool donce = false;

    void Update() override;
    void LateUpdate() override;
    void rr();
};

// A marker on road objects, without data or behaviour.
class RoadMat : public Lab::Thin<RoadMat, engine::Behaviour, "RoadMat"> {};

}  // namespace Work_Power_And_Energy
