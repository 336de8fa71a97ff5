#pragma once
// The bench's physics: one press of play reads both cars' masses and velocities (and the collision
// time), works out every value the readouts show and starts the cars; the first collision either
// car reports applies the after-collision velocities (or, in the second-law mode, changes both
// cars' common velocity linearly over the collision time).
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/momentum/CollisionMath.h"
#include "experiments/physics/momentum/LabFrame.h"

namespace Momentum {

class CarControl;
class UIHandler;

class Physics_Handler : public Lab::Thin<Physics_Handler, engine::Behaviour, "Physics_Handler"> {
  public:
    std::vector<engine::Ref<CarControl>> Cars;  // exactly two: car 0 (left), car 1 (right)
    engine::Ref<UIHandler> m_UIHandler;
    bool m_bStarted = false, m_bCarsCollided = false;
    PHYSICS_STATE m_ePhysicsState = PHYSICS_STATE::ELASTIC;
    float m_fBeforeTotalMomentum = 0, m_fAfterTotalMomentum = 0, m_fBeforeTotalKinetic = 0,
          m_fAfterTotalKinetic = 0, m_fNetForce = 0;
    float changeInVelocity = 0;

    void Start() override;
    void CalculatePhysics();
    void StartVehicles();
    void Reset_Cars();
    void CarsCollided();
    engine::Routine MoveOverSeconds(float startVelocity, float endVelocity, float seconds);
    static float getRoundValue(float v) { return RoundHalfAway(v); }

    CarControl* Car(int i) const;
    // The last run's values (as the readouts show them).
    const RunValues& Run() const { return run_; }

  private:
    RunValues run_;
};

}  // namespace Momentum
