#pragma once
// The thrown rider: once the platform has stopped after a fall, each physics step it slows (0.5 m/s
// a step) and is pushed outward and along with its speed's shares, until at 1 m/s or below it is
// held still a second later, when it tips over onto its back and lies on the ground.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "experiments/physics/centripetal_force/LabFrame.h"

namespace engine {
class Rigidbody;
}

namespace CentripetalForce {

class DummyForce : public Lab::Thin<DummyForce, engine::Behaviour, "DummyForce"> {
  public:
    engine::Ref<engine::Rigidbody> characterRbody;
    engine::Vector3 applied_force;
    float fx = 0, a = 0;
    // Written by the platform at the fall.
    static inline float radius = 2;
    static inline engine::Vector3 velocity;
    static inline float normalizedMass = 30;
    // The stop is asked for once; the body is then held.
    bool stopping = false;
    // Seconds since the held rider began to tip over (below 0 while it stands), and its pose then.
    float lying = -1;
    engine::Vector3 standingAt;
    engine::Quaternion standingTurn;
    static constexpr float kTipSeconds = 0.6f;
    static constexpr float kLyingLift = 0.13f;  // its back's half thickness: lying on, not in, the grass

    void FixedUpdate() override;
    void StopRigidbody();
    // Ready to be thrown again: free, upright as placed, no pending stop, not yet slowing.
    void Release();

  private:
    void Tip();
};

}  // namespace CentripetalForce
