#pragma once
// The temperature against heat supplied graph of the tablet.
#include "engine/ui/Button.h"
#include "experiments/physics/specific_and_latent_heat/TemperatureGraph.h"

namespace SpecificAndLatentHeat {

class TempVsHeatGraph : public Lab::Thin<TempVsHeatGraph, TemperatureGraph, "TempVsHeatGraph"> {
  public:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> tempVsHeatButton;
    void OnClickTempVsHeatButton();
    void ChangeColor();
    void ContextualHelp();
    engine::Image* ButtonImage() const override;
};

}  // namespace SpecificAndLatentHeat
