#pragma once
// The tyre's bench (a lab's GasLawController): the garage and the road, the bicycle and its four
// rides, the road's weather on its materials. Friction warms the tyre by a further tenth on the
// road; that pressure decides the ride (`Outcome`).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/holders/Channel.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"

namespace engine {
class Animator;
class Material;
}  // namespace engine

namespace kit::gaslaw {

class TyreRide : public engine::Behaviour, public PerChannel<TyreRide> {
  public:
    struct Outcome {
        const char* state;
        const char* volume;
        const char* body;
        const char* log;
    };
    // The ride a tyre of that pressure (1.1 x the road pressure) has.
    static const Outcome& OutcomeFor(float conditionPressure);
    // The ride of a tyre filled at p0 that meets p on the road: more than `change` psi above p0 it
    // bursts, more than `change` below it goes flat, below p0 it is soft, else nothing shows. A
    // pressure that is not a number shows nothing either.
    static const Outcome& OutcomeByChange(float p0, float p, float change);

    std::string bus;
    engine::Ref<engine::Animator> bike;
    float initial_pressure = 0, pressure = 0, CondtionPressure = 0;
    std::shared_ptr<engine::Material> ground_mat, road_mat;
    engine::Ref<engine::GameObject> Airpump;
    std::vector<engine::Ref<engine::GameObject>> g_O;
    std::string CurentClip;

    void Awake() override { Publish(bus, this); }
    void Start() override;
    void Update() override;

    void SeassionChangeandAnimaionplay(float inital_pressure, float p);
    void doanimation();
    void SlidervalueChange();
    void Seassionchange();
    bool Riding() const { return riding_; }

  private:
    engine::Routine ChangetheTyreValue();
    engine::Routine StartRide();
    bool riding_ = false;
};

}  // namespace kit::gaslaw
