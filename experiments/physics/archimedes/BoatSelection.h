#pragma once
// The water of the cargo ship's tank (this lab's copy of the water-displacement set's selection):
// the three water buttons give the tank's surface the look of fresh, sea or dead-sea water, and the
// density of an object comes from its mass and the volume its mesh encloses.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/archimedes/LabFrame.h"

namespace engine {
class Renderer;
class WaterVolume;
}  // namespace engine

namespace Archimedes {

class Boat_Selection : public Lab::Thin<Boat_Selection, engine::Behaviour, "Boat_Selection"> {
  public:
    float freshWaterDensity = 1.2f, seaWaterDensity = 1.215f, deadWaterDensity = 10;
    float waterDensity = 0;
    float gravity = 9.81f, densityAdjustFactor = 0.2f;
    engine::Ref<engine::Renderer> WaterP;          // the tank's water
    engine::Ref<engine::WaterVolume> waterVolume;  // ... and its body of water, whose density it sets
    engine::Color FreshWater{0.55f, 0.78f, 0.95f, 0.55f}, SeaWater{0.2f, 0.55f, 0.7f, 0.65f},
        DeadSeaWater{0.45f, 0.7f, 0.62f, 0.7f};
    float objectVolume = 0, density = 0, buoyantForce = 0;

    // On the first frame the tank's water takes `deadWaterDensity` and keeps it: the water buttons
    // change only how the water looks (the ship's density comes from its displacement table).
    void Start() override;
    void SelectFreshWater();
    void SelectSeaWater();
    void SelectDeadSeaWater();
    // The density of an object with a rigid body and a mesh: its mass over 1.55 times the volume its
    // mesh encloses (scaled by its local scale); 0 for an object without them.
    float CalculateDensity(engine::GameObject* object);
    engine::Color ShownWater() const;
};

}  // namespace Archimedes
