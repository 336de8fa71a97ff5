#pragma once
// A slider's or a meter's value shown in a small inset: every frame its text takes the slider's
// value (the supply's slider as volts, four a step; the diameter in millimetres, the length in
// centimetres) or, for a meter, its needle's reading to three decimals; a click on the meter shows
// and hides the inset.
#include "engine/core/GameObject.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Slider;
}

namespace CurrentElectricity {

class OnpointerDownShowValues
    : public Lab::Thin<OnpointerDownShowValues, engine::Behaviour, "OnpointerDownShowValues"> {
  public:
    engine::Ref<engine::GameObject> Valueinset;
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Component> Value, NeedleValue;
    bool custom = false;
    std::string SliderName;
    bool DontUseText = false;
    engine::Ref<engine::GameObject> NeedleValues;
    bool Show = false;

    void Update() override;
    void OnMouseDown() override;
    // The inset's text for a slider value (or a needle's reading when `needle`).
    static std::string Text(const std::string& sliderName, bool custom, float value, bool needle);
};

}  // namespace CurrentElectricity
