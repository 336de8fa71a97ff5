#pragma once
// The temperature against time graph of the tablet.
#include "engine/ui/Button.h"
#include "experiments/physics/specific_and_latent_heat/TemperatureGraph.h"

namespace SpecificAndLatentHeat {

class TempVsTimeGraph : public Lab::Thin<TempVsTimeGraph, TemperatureGraph, "TempVsTimeGraph"> {
  public:
    engine::Ref<engine::Button> temmVsTimeButton;
    void OnClickTempVsTimeButton();
    void ChangeColorTime();
    engine::Image* ButtonImage() const override;
};

}  // namespace SpecificAndLatentHeat
