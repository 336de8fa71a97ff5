#pragma once
// One clickable part of the ice-and-water bench ("Beaker", "Burner", "Deeper1", "Nitrogen_Liquid").
// Its first use plays `animationTrigger`, the beaker's second use `animationTrigger1`; each use
// turns the part off and, once its animation has ended, makes the next part usable.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Animator;
}

namespace PhysicalAndChemicalChanges {

class intractiveIceandwaterobject
    : public Lab::Thin<intractiveIceandwaterobject, engine::Behaviour, "intractiveIceandwaterobject"> {
  public:
    std::string animationTrigger;
    std::string animationTrigger1;
    engine::Ref<engine::Animator> animator;
    bool state = false;

    void OnMouseDown() override;
    void Interact(const std::string& name);
    void Interact1(const std::string& name);
    void one();
    void two();
    void three();
    void background();

  private:
    void Use(const std::string& name, bool fromBubble);
    void Play(const std::string& s);
    engine::Routine EndOfAnimation(std::string s);
    engine::Routine ColourQuestion();
    engine::Routine NitrogenQuestion();
    engine::Routine ClockRoutine();
    engine::Routine CallLater(float seconds, std::string method);
    bool burnerClockStarted_ = false;
};

}  // namespace PhysicalAndChemicalChanges
