#pragma once
// The beakers' filling panels: how many ice cubes (or how many 100 ml of water) go in, the filling
// itself, and the Set control of the flame panel that starts the heating run.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace engine {
class Slider;
}

namespace SpecificAndLatentHeat {

class SliderHandler : public Lab::Thin<SliderHandler, engine::Behaviour, "SliderHandler"> {
  public:
    engine::Ref<engine::Component> updatedValueText, waterValueText;
    engine::Ref<engine::Slider> slider;       // the ice cubes' count
    engine::Ref<engine::Slider> waterSlider;  // the water's amount, in 100 ml
    float no_OnSlider = 0;
    engine::Ref<engine::GameObject> noOfIceCubeImage;

    // "300 ml" for 3.
    static std::string WaterAmount(float value);

    void OnSliderValuesChanged();
    void WaterSliderValues();
    void AddIceCube();
    void ShowIceCubeNumberPanel();
    void OnBeakerFilled();
    void IceCubeAudio();
    void AddWater();
    void WaterDropped();
    void SetButton();
    void ContextualHelpForSetButton();
};

}  // namespace SpecificAndLatentHeat
