#pragma once
// A car of the skidding experiment: motor torque on its four wheels until the wheel speed reaches
// the top speed once the student has submitted, no torque once braked, skid effects while it
// skids, and on stopping: effects off, time scale back to 1 and the goal panel once.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "experiments/physics/work_energy/LabFrame.h"

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace Work_Power_And_Energy {

class CarController : public Lab::Thin<CarController, engine::Behaviour, "CarController"> {
  public:
    engine::Ref<engine::WheelCollider> WheelFL, WheelFR, WheelRL, WheelRR;
    engine::Ref<engine::Transform> WheelFLtrans, WheelFRtrans, WheelRLtrans, WheelRRtrans;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Transform> centreofmass;
    float maxTorque = -250;
    float TopSpeed = 75;
    float CurrentSpeed = 0;
    bool Submit = false, braked = false, isStop = false, isOnce = false;
    engine::Ref<engine::Component> audioSource;
    float pitchforstart = 1;
    bool doonce = false, doonce1 = false, popup = false;
    engine::Ref<engine::GameObject> cameraa;
    engine::Ref<engine::Component> distanceLabel, distanceReadout;
    engine::Ref<engine::GameObject> breakappliedindication, fastforward;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void GoalPanelOn();

  private:
    // While the car's own camera is drawn over the lab camera, a drag turns the car's camera rig, and
    // the lab camera (out of sight) keeps its pose for when the car's bench closes.
    bool labOrbitWasOn_ = false;
    void SetTorque(float t);
    void PlayEffects(bool on);
    void PlayAnimation(const std::string& state);
    bool effectsOn_ = false;
};

}  // namespace Work_Power_And_Energy
