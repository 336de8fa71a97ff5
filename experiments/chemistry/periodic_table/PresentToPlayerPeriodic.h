#pragma once
// Flies an element card out to a place in front of the main camera, holds it there, and flies it
// back to where it rested when asked to return.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/periodic_table/LabFrame.h"

namespace PeriodicTable {

class PresentToPlayerPeriodic : public Lab::Thin<PresentToPlayerPeriodic, engine::Behaviour, "PresentToPlayerPeriodic"> {
  public:
    float PresentationDistance = 1;
    float TravelTime = 1;
    bool OrientToCamera = true;
    bool OrientYAxisOnly = true;
    engine::Ref<engine::GameObject> TargetTranfsorm;
    engine::Vector3 initialPosition;
    engine::Quaternion initialRotation;
    bool presenting = false;
    bool returning = false;
    bool inPosition = false;

    bool Presenting() const { return presenting; }
    bool InPosition() const { return inPosition; }
    void Present();
    void Return();
    // The ease in and out of the trip: normalised time to travel fraction.
    static float SmoothPosition(float t);

  private:
    engine::Routine PresentOverTime();
};

}  // namespace PeriodicTable
