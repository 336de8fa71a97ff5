#pragma once
// The screw gauge of the resistivity experiment: a press brings it onto the wire (the wire lifts
// into its jaws) and, 3 s later, frees the calculate button; put away before then, it frees
// nothing, and both go back to rest.
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Button;
}

namespace CurrentElectricity {

class ScrewGagueAnimator : public Lab::Thin<ScrewGagueAnimator, engine::Behaviour, "ScrewGagueAnimator"> {
  public:
    engine::Ref<engine::GameObject> Wire, ScrewGague;
    engine::Ref<engine::Button> Calculate;
    float seconds = 3;
    bool onWire = false;

    void OnMouseDown() override;
    void OnDisable() override;

  private:
    engine::Routine Measure();
    engine::Coroutine measuring_;
};

}  // namespace CurrentElectricity
