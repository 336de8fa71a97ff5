#pragma once
// The bench's thermometer: a click puts it into the placed beaker; a second later it reads the
// beaker's start (-20 °C in ice, 20 °C in water). The heating run raises `temperature`.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/specific_and_latent_heat/LabFrame.h"

namespace SpecificAndLatentHeat {

class ThermometerHandler : public Lab::Thin<ThermometerHandler, engine::Behaviour, "ThermometerHandler"> {
  public:
    engine::Vector3 thermometerLocalPos;
    engine::Ref<engine::Component> temperatureText;
    int temperature = 0;
    engine::Vector3 mercuryScale;
    bool isThermometerClicked = false;

    void Start() override;
    void OnMouseDown() override;
    // The student's click, or the tour's for the student.
    void Click();
    void SetTemperature();
    // The reading over the bench: the thermometer's temperature, or no box at all while it reads
    // nothing (an empty white box stood there until the thermometer was in a beaker).
    void Read(bool on);
    void ContextualHelp();
    void BlinkBunsenBurner();
    void SetClickable(bool on);
    // Back out of the beaker, reading nothing (the bench's reset).
    void ResetThermometer();
};

}  // namespace SpecificAndLatentHeat
