#pragma once
// The tea bag: the water takes the tea's colour over one second.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace PhysicalAndChemicalChanges {

class deeperController : public Lab::Thin<deeperController, engine::Behaviour, "deeperController"> {
  public:
    engine::Ref<engine::Renderer> teacolor;
    void watercolorChange();
    engine::Routine changecolortea();
};

}  // namespace PhysicalAndChemicalChanges
