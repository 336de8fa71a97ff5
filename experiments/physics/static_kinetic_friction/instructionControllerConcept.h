#pragma once
// The concept bench's part of the guided tour: seven cards, one step at a time. The granite slab,
// M1 set to 4, the load applied, m2 raised until the block slides (the card's button drives the
// slider up itself), the free-body diagram; then "instructionEnd" hands the tour back to the frame.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/static_kinetic_friction/Cards.h"
#include "experiments/physics/static_kinetic_friction/LabFrame.h"

namespace Static_Kinetic_Friction {

class instructionControllerConcept
    : public Lab::Thin<instructionControllerConcept, engine::Behaviour, "instructionControllerConcept"> {
  public:
    int count = 0;
    cards::Cards instructions;
    cards::Buttons Allbuttons;  // [0] apply, [1] granite, [4] free-body diagram
    cards::Sliders allSliders;  // [0] m2, [1] M1

    void Start() override;
    void Eventoccurs();
    void InstructionoffNO(int n) { cards::HideCard(instructions, n); }
    void AllbutonandSlideroff() { cards::LockAll(Allbuttons, allSliders); }
    void Countplus() { ++count; }

  private:
    engine::Routine LoadDrive();
    bool driving_ = false;
};

}  // namespace Static_Kinetic_Friction
