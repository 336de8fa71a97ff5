#pragma once
// The tea bag: the water takes the tea's colour over one second; ClearWater gives it back its own
// colour (a case chosen again starts with clear water, not last case's tea).

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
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
    void ClearWater();

  private:
    void KeepWatersColour();
    std::optional<engine::Color> water_;
};

}  // namespace PhysicalAndChemicalChanges
