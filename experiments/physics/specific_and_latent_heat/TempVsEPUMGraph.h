#pragma once
// The temperature against energy per unit mass graph of the tablet.
#include "engine/ui/Button.h"
#include "experiments/physics/specific_and_latent_heat/TemperatureGraph.h"

namespace SpecificAndLatentHeat {

class TempVsEPUMGraph : public Lab::Thin<TempVsEPUMGraph, TemperatureGraph, "TempVsEPUMGraph"> {
  public:
    engine::Ref<engine::Button> tempVsEPUMButton;
    void OnClickTempVsEnergyButton();
    void ChangeColorEPUM();
    void ContextualHelp();
    void TabletContextualHelpWaterBeaker();
    void TabletContextualHelpForIceBeaker();
    engine::Image* ButtonImage() const override;
};

}  // namespace SpecificAndLatentHeat
