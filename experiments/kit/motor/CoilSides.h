#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/motor/MotorProfile.h"

namespace engine {
class Collider;
class Component;
}  // namespace engine

namespace kit {

// The coil side passing the marker: the two labels (CoilCollisionCheckABCD).
class CoilSides : public engine::Behaviour {
  public:
    MotorProfile settings;
    engine::Ref<engine::Component> abcdReferance, motionABCD;
    engine::Ref<engine::GameObject> abcdReferanceObject, motionABCDObject;
    float invokeDelay = 1;
    bool isABCDTrack = false;
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void DelayABCD();
    void DelayDCBA();
    // Labels and arrows for the side last passed, by the direction rule.
    void ApplyCase(bool log);
    void ShowLabels(bool on);
};

}  // namespace kit
