#pragma once
// The salt falling from a shaker (its parent) into the water: while it falls the water's colour
// moves from `initialColor` to `finalColor` with the time since the pouring began; a soluble salt
// that has reached its colour makes the solution "Saturated", an insoluble salt's first grains make
// it "Insoluble" (and let the sediment form).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/acid_bases/LabFrame.h"

namespace engine {
class Renderer;
}

namespace AcidBases {

class SaltSolution : public Lab::Thin<SaltSolution, engine::Behaviour, "SaltSolution"> {
  public:
    float speed = 1;
    engine::Ref<engine::Renderer> mat;
    engine::Color initialColor{0.8f, 0.9f, 0.97f, 0.5f}, finalColor{0.2f, 0.45f, 0.9f, 0.8f};
    float startTime = 0;
    engine::Ref<engine::Component> T;

    void Start() override;
    void OnEnable() override;
    // Every frame it falls, its grains reach the water.
    void Update() override;
    void ParticleTriggered();
};

}  // namespace AcidBases
