#pragma once
// The bench's second activity panel: it tells the diagnostic log what was last picked.
#include "engine/core/Behaviour.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace SpecificAndLatentHeat {

class TabB : public Lab::Thin<TabB, engine::Behaviour, "TabB">, public kit::ActivityInterface {
  public:
    void Enable() override;
    void Disable() override;
    void Reset() override {}
};

}  // namespace SpecificAndLatentHeat
