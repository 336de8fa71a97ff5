#pragma once
// A meter's needle, still until a correct plug key turns it on, then following its value every
// frame: the voltmeter 100 degrees a volt, the ammeter 20 degrees an ampere, the metre bridge's
// galvanometer from its start angle by its deflection.
#include "engine/core/Transform.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace CurrentElectricity {

class VI_CurveUI;
class MeterBridge_Controller;

class NeedleDeflection : public Lab::Thin<NeedleDeflection, engine::Behaviour, "NeedleDeflection"> {
  public:
    engine::Ref<engine::Transform> Needle;
    float StartLocalRotation = 0, EndLocalRotatoion = 0;
    float value = 0;
    engine::Ref<VI_CurveUI> Controller;
    engine::Ref<MeterBridge_Controller> Controller1;
    std::string DeviceOutput;

    void Update() override;
    // The needle's angle for a value, by the meter it belongs to (nothing for an unknown one).
    static std::optional<float> Angle(const std::string& device, float value, float start, float end);
};

}  // namespace CurrentElectricity
