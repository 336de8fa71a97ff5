#pragma once
// A bench thermometer that counts one degree at a time towards its target when a "StartThermameter"
// message names its object. A newer message replaces the running count (it never runs beside it,
// which would count twice as fast).
#include <any>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/changes_around_us/LabFrame.h"

namespace engine {
class Slider;
}

namespace ChangesAroundUs {

class Thermameter : public Lab::Thin<Thermameter, engine::Behaviour, "Thermameter"> {
  public:
    float speed = 0.1f;
    int Temp_limit_Max = 0;  // the target reading
    int Temp_limit_Min = 0;  // the current reading, whole degrees
    engine::Ref<engine::Component> displayText;
    bool start = false;
    bool add = true;
    engine::Ref<engine::Slider> slider;
    int StartThermameterListner = -1, StopThermameterListner = -1;

    void Start() override;
    void StartThermameter(const std::any& payload);
    void StopThermameter(const std::any& payload);
    engine::Routine Intermediate(float time);
    // Whether a count is running.
    bool Counting() const { return chain_.IsRunning(); }

  private:
    engine::Routine Count();
    void Restart(float delay);
    engine::Coroutine chain_;
};

}  // namespace ChangesAroundUs
