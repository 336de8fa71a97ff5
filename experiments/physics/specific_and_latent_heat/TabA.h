#pragma once
// The bench's first activity panel; while it is shown, a press of the primary button records what
// the centre of the view looks at as the lab model's last picked name.
#include "engine/core/Behaviour.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace SpecificAndLatentHeat {

class TabA : public Lab::Thin<TabA, engine::Behaviour, "TabA">, public kit::ActivityInterface {
  public:
    void Enable() override;
    void Disable() override;
    void Reset() override {}
    void Update() override;
};

}  // namespace SpecificAndLatentHeat
