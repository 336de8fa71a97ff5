#pragma once
// The Young's modulus bench: a loaded wire with a spherometer, a scale and a screw gauge. Its
// states load and unload the weights; the bench keeps the table of readings (a row per load, the
// unloading reading filled in on the way back), the instruments' latest values and the mean
// modulus.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/elasticity/LabFrame.h"
#include "experiments/physics/elasticity/StressMath.h"

namespace engine {
class Dropdown;
class Slider;
}  // namespace engine

namespace Elasticity {

class YoungsModulus : public Lab::Thin<YoungsModulus, engine::Behaviour, "YoungsModulus"> {
  public:
    static inline std::vector<std::vector<Cell>> tableEntries;
    engine::Ref<engine::Slider> InitialLength, InitialRadius;
    engine::Ref<engine::Dropdown> WireMaterial;
    float SteelIndex = 200, CopperIndex = 117, AluminumIndex = 69;
    engine::Ref<engine::Component> AvgResult, EffectiveMass;
    float DeltaIndex = 0;
    engine::Ref<engine::GameObject> FirstInstruction;

    void Start() override;
    // The chosen material's constant: dropdown 0 steel, 1 aluminium, 2 copper; another keeps it.
    void ChangeDeltaIndex();
    void EndExperimentInstruction();
    void OnPStateChange(PSTATE announced);
    YoungWire Wire() const;
    // The mean of the three rows' modulus cells, as the result shows it ("... x 10^9"); "" until
    // the three rows are complete.
    static std::string AverageText(const std::vector<std::vector<Cell>>& rows);
};

}  // namespace Elasticity
