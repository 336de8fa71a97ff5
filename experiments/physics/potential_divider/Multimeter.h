#pragma once
// The on-screen multimeter: a dial knob turned to rest, current, resistance or voltage, and a
// display that shows the matching shared reading at that moment (current with two decimals,
// resistance and voltage in the general format).
#include "engine/core/Math.h"
#include "experiments/physics/potential_divider/LabFrame.h"

namespace engine {
class RectTransform;
}

namespace PotentialDivider {

class Multimeter : public Lab::Thin<Multimeter, engine::Behaviour, "Multimeter"> {
  public:
    engine::Ref<engine::RectTransform> multimeterButton;
    engine::Ref<engine::Component> multimeterDisplay;
    float mRotBValue = 0;
    // The dial's angles: fixed by the meter, not set by a scene.
    const float originalMultimeterRotation = 0;
    const float currentMultimeterRotation = -75;
    const float resistanceMultimeterRotation = 155;
    const float voltageMultimeterRotation = 55;
    engine::Ref<engine::GameObject> multiONPanel;
    engine::Color measureButtonOriginal{1, 1, 1, 1};
    engine::Color measureButtonChage{1, 0.6f, 0.1f, 1};

    void Awake() override;
    void Update() override;
    void RotateToOriginal();
    void RotateToCurrent();
    void RotateToResistance();
    void RotateToVoltage();
    void UpdateText(const std::string& updatedValue);
    void ResetMultimeter();
};

}  // namespace PotentialDivider
