#pragma once
// The stirring rod of the crystallisation bench: powder, solution and crystal colour.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

class sprintlercontroller : public Lab::Thin<sprintlercontroller, engine::Behaviour, "sprintlercontroller"> {
  public:
    engine::Ref<engine::GameObject> splinter, beaker1powder;
    engine::Ref<engine::Renderer> crystal;
    engine::Ref<engine::GameObject> powder, powder1, beakercolorchange;
    void repeteSplintr();
    void spoonmovebeaker1powderoff();
    void firstcolorchange();
    void firstcolor();
};

}  // namespace PhysicalAndChemicalChanges
