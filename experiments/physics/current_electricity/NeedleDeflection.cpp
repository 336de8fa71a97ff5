/*
 * Each frame the reading named by DeviceOutput is copied into value, turned into an angle and set
 * on the needle. An assigned controller comes before the shared instance; with neither, value
 * stays as it was.
 */
#include "experiments/physics/current_electricity/NeedleDeflection.h"

#include "experiments/physics/current_electricity/MeterBridge_Controller.h"
#include "experiments/physics/current_electricity/VI_CurveUI.h"

namespace CurrentElectricity {

std::optional<float> NeedleDeflection::Angle(const std::string& device, float v, float start, float end) {
    if (device == "Voltage") return v * 100.f;
    if (device == "Current") return v * 20.f;
    // A positive value turns the needle away from end: start 50, end 0 and v = 5 give 50 + 5 * 50
    // / 25 = 60.
    if (device == "Galvanometer") return start + v * (start - end) / 25.f;
    return std::nullopt;
}

void NeedleDeflection::Update() {
    VI_CurveUI* c = Controller ? Controller.get() : VI_CurveUI::instance.get();
    if (c) {
        if (DeviceOutput == "Voltage") value = c->VoltageValue;
        if (DeviceOutput == "Current") value = c->CurrentValue;
    }
    if (DeviceOutput == "Galvanometer") {
        MeterBridge_Controller* b = Controller1 ? Controller1.get() : MeterBridge_Controller::instance.get();
        if (b) value = b->DeflectionNeedle;
    }
    auto angle = Angle(DeviceOutput, value, StartLocalRotation, EndLocalRotatoion);
    if (angle && Needle) Needle->SetLocalEulerAngles(engine::Vector3(0, 0, *angle));
}

}  // namespace CurrentElectricity
