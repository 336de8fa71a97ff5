#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/motor/MotorProfile.h"

namespace engine {
class Collider;
}  // namespace engine

namespace kit {

// The battery's terminals at the contact: the current's sense (CollisionCheck).
class MotorContact : public engine::Behaviour {
  public:
    MotorProfile settings;
    bool reverseCurrent = false;
    engine::Ref<engine::GameObject> curruntDurection1, currentDirection2;
    engine::Ref<engine::GameObject> curruntDurectionCoilSmall_1, curruntDurectionCoilSmall_2;
    engine::Ref<engine::GameObject> curruntDurectionCoilLarge_1, curruntDurectionCoilLarge_2;
    engine::Ref<engine::GameObject> smallCoilCArrowP, largeCoilCArrowP;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void DisableArrows();
    // The coil arrows and the circuit arrow of a display case.
    void SetArrows(bool coilArrows1, bool circuitArrow1);
    void SetCircuitArrow();
    engine::GameObject* SelectedCoilArrows() const;

  private:
    void ShowCircuitArrow(bool reversed);
};

}  // namespace kit
