#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace kit {

// RotateScript: the turning object.
class TurnWhileAssembled : public engine::Behaviour {
  public:
    static inline bool isCalledOnce = false;
    float speed = 90;
    engine::Ref<engine::GameObject> hand, handAnimationComponent, motorForward, motorBackward;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    // Four colliders on the motor and one magnet in each zone.
    static bool Turns();
};

}  // namespace kit
