#pragma once
// An emitter of rising bubbles: while enabled it copies its bubble template at its own place after
// a random wait between the two bounds, each copy leaning up to 10 degrees to either side.
#include <cstdint>
#include <random>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/effects_of_heating/LabFrame.h"

namespace EffectsofHeating {

class bubbleRelease : public Lab::Thin<bubbleRelease, engine::Behaviour, "bubbleRelease"> {
  public:
    engine::Ref<engine::GameObject> bubble;
    float randomTime = 0;  // the next wait, drawn afresh every frame
    float minRandomRange = 0;
    float maxRandomRange = 0;
    std::uint32_t seed = 5489;  // fixed, so that a run can be repeated

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override {}
    void Update() override;

    engine::Routine BubbleRel();

  private:
    float Draw(float lo, float hi);
    std::mt19937 rng_;
    engine::Coroutine chain_;
};

}  // namespace EffectsofHeating
