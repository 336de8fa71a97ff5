#pragma once
// The turning platform: every frame it works out the centripetal force the rider needs at the
// chosen speed and radius and the most the seat's friction gives, shows both, and turns by 3 F
// degrees a second; when the force needed is the larger, the riders fall off, the thrown rider
// (the dummy) is let go and the platform stops a second later.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/centripetal_force/LabFrame.h"

namespace engine {
class Rigidbody;
}

namespace CentripetalForce {

class Force : public Lab::Thin<Force, engine::Behaviour, "Force"> {
  public:
    float radius = 2;
    float z_velocity = 0;
    engine::Vector3 velocity;
    float objectmass = 30, normalizedMass = 30, normalizedMinMass = 30, normalizedMaxMass = 50;
    float fx = 0, a = 0, accelration = 0, centripetalForce = 0, frictionalForce = 0;
    engine::Vector3 applied_force;
    engine::Ref<engine::Rigidbody> characterRbody;
    engine::Ref<engine::GameObject> dummyCharacter;
    // Shown when the riders have fallen: why, and what to do next.
    engine::Ref<engine::GameObject> fellMessage;
    // Shown once the platform has stopped after a fall: puts the thrown rider back on its seat.
    engine::Ref<engine::GameObject> putBackButton;
    engine::Ref<engine::GameObject> marryGoRound, marryGoRoundStartRot;
    bool characterHadFallen = false;
    // The riders have come off (from the fall to the platform's stop and after).
    bool falling = false;

    void Start() override;
    void Update() override;

    // The mass slider read into the rider's mass and its readout.
    void ChangeMass();
    // The speed slider read into the speed and its readout.
    void ChangeVelocity();
    // The thrown rider put away, the rider back on its seat, the speed down to the fastest the seat
    // holds at, and the controls given back.
    void DeactivateDummy();
    void DisableKinematic();
    void StopMerryGo();

  private:
    void ActivateDummy();
    void SeatTheRiders();
    // Zoomed in closer than shows where the rider lands, the view widens over its flight, the zoom
    // slider following.
    void WidenForTheFall();
    engine::Routine Widen(float from, float to);
    int stepBeforeFall_ = -1;  // the guidance's step the fall took to Reset (-1: none)
};

}  // namespace CentripetalForce
