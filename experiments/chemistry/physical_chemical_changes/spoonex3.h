/*
 * Declares a component whose short methods each perform one step on the objects linked below, with
 * coroutines for the two powders that grow over time.
 */
#pragma once
// The crystallisation spoon's animation events: powder into the beakers, the solution's colours
// and the crystals' growth.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Animator;
class Renderer;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

class spoonex3 : public Lab::Thin<spoonex3, engine::Behaviour, "spoonex3"> {
  public:
    // The powders replace one another: beaker11powder takes over from beaker1powder, and powdwr3on
    // from beaker11powder. Start hides powderparsys and beaker1powder; the others keep the state
    // they were given.
    engine::Ref<engine::GameObject> powderparsys, beaker1powder, beaker3, beaker11powder, powdwr3on;
    engine::Ref<engine::Renderer> crystal;
    engine::Ref<engine::Animator> spintler;
    // Entry 0 appears with Crystalon2, the whole list with Crystalon3, so the order of the entries
    // matters.
    std::vector<engine::Ref<engine::GameObject>> smallCrystal;

    void Start() override;
    void spintlerreturn();
    void powderparticleshow();
    void spoonmovebeaker1powderon();
    engine::Routine power1on();
    void secondtimePowdwerOn();
    engine::Routine power2on();
    void secondtimepowderDown();
    void powder3On();
    void Crystalon1();
    void Crystalon2();
    void secondcolorchange();
    void Crystalon3();
    void thirdcolorchange();
    void crystal1on();
    void crystal1off();
    void crystal1two();
    void crystaltwooff();

  private:
    void CrystalColour(int r, int g, int b, int a);
};

}  // namespace PhysicalAndChemicalChanges
