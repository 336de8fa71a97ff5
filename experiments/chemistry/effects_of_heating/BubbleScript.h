#pragma once
// One rising bubble: grows a little every frame, rises along its own up direction and is gone after
// 3.5 s or when it touches the object named "Burst".
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/effects_of_heating/LabFrame.h"

namespace engine {
struct Collision;
}

namespace EffectsofHeating {

class BubbleScript : public Lab::Thin<BubbleScript, engine::Behaviour, "BubbleScript"> {
  public:
    engine::Vector3 scaleChange;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    engine::Routine DestroyThis();
};

}  // namespace EffectsofHeating
