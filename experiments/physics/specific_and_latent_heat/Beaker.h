#pragma once
// A beaker of the bench (the ice beaker first, the water beaker second): a click on the empty
// beaker opens its filling panel; a click on the filled one puts it on the stand.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace SpecificAndLatentHeat {

class Beaker : public Lab::Thin<Beaker, engine::Behaviour, "Beaker"> {
  public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> standPosition;

    void OnMouseDown() override;
    // The student's click, or the tour's for the student.
    void Click();
    // Every beaker's outline stops blinking.
    void StopBlinking();
};

}  // namespace SpecificAndLatentHeat
