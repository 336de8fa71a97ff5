#pragma once
// The self-drive car: four wheel colliders, the driven pair chosen by the drive type, motor torque
// cut at the speed limit, the front wheels steered, the wheel meshes following their colliders. On
// the screen it is driven by five buttons held down (accelerate, brake, reverse, left, right), else
// by the keyboard: the vertical axis, the horizontal axis to steer and the hand brake on "Jump".
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "experiments/physics/time_speed_distance/LabFrame.h"

namespace engine {
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace TimeSpeedDistance {

struct WC {
    engine::Ref<engine::WheelCollider> wheelFL, wheelFR, wheelRL, wheelRR;
};
struct WT {
    engine::Ref<engine::Transform> wheelFL, wheelFR;
};
enum class DriveType { RWD = 0, FWD = 1, AWD = 2 };

// The drive inputs of one physics step, from the held buttons: throttle 0.5 forward, -0.5 for
// reverse, the brake on, steering -1..1 (right wins when both are held).
struct DriveInput {
    float throttle = 0;
    bool brake = false;
    int steer = 0;
};
DriveInput InputFromButtons(bool accelerate, bool brake, bool reverse, bool left, bool right);
// The motor torque at full `input` (-1..1): none at or above the speed limit.
float MotorTorque(float input, float maxTorque, float currentSpeed, float limit);

class CarControlCS : public Lab::Thin<CarControlCS, engine::Behaviour, "CarControlCS"> {
  public:
    WC wheels;
    WT tires;
    std::vector<engine::Ref<engine::WheelCollider>> extraWheels;
    std::vector<engine::Ref<engine::GameObject>> extraWheelObjects;
    DriveType DriveTrain = DriveType::RWD;
    engine::Vector3 centerOfGravity;
    float maxTorque = 1000;
    float maxReverseSpeed = 50;
    float handBrakeTorque = 500;
    float maxSteer = 25;
    bool mobileInput = true;
    float throttleInput = 0;
    int steerInput = 0;
    bool reversing = false;
    float currentSpeed = 0;
    float maxSpeed = 150;
    engine::Vector3 localCurrentSpeed;

    void Start() override;
    void FixedUpdate() override;

  private:
    engine::Rigidbody* Body();
    void Drive(float input, float brakeTorque, float steerAngle);
};

// A drive button: held while the pointer is down on it; lifted, or the pointer leaving it, lets go.
class DriveButton : public engine::Behaviour,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler {
  public:
    void OnPointerDown(engine::PointerEventData&) override { Hold(true); }
    void OnPointerUp(engine::PointerEventData&) override { Hold(false); }
    void OnPointerExit(engine::PointerEventData&) override { Hold(false); }
    void OnDisable() override { Hold(false); }

  protected:
    virtual void Hold(bool on) = 0;
};

class AccelerateController : public Lab::Thin<AccelerateController, DriveButton, "AccelerateController"> {
  public:
    bool isAccelerate = false;
    static bool Held() { return instance && instance->isAccelerate; }

  protected:
    void Hold(bool on) override { isAccelerate = on; }
};
class BrakeController : public Lab::Thin<BrakeController, DriveButton, "BrakeController"> {
  public:
    bool isBrakeClick = false;
    static bool Held() { return instance && instance->isBrakeClick; }

  protected:
    void Hold(bool on) override { isBrakeClick = on; }
};
class ReverseController : public Lab::Thin<ReverseController, DriveButton, "ReverseController"> {
  public:
    bool isReverseClick = false;
    static bool Held() { return instance && instance->isReverseClick; }

  protected:
    void Hold(bool on) override { isReverseClick = on; }
};
class LeftController : public Lab::Thin<LeftController, DriveButton, "LeftController"> {
  public:
    bool isLeftClick = false;
    static bool Held() { return instance && instance->isLeftClick; }

  protected:
    void Hold(bool on) override { isLeftClick = on; }
};
class RightController : public Lab::Thin<RightController, DriveButton, "RightController"> {
  public:
    bool isRightClick = false;
    static bool Held() { return instance && instance->isRightClick; }

  protected:
    void Hold(bool on) override { isRightClick = on; }
};

}  // namespace TimeSpeedDistance
