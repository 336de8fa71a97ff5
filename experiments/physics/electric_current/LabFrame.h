#pragma once
// The electric-current module's frame. Its motor activity is the kit's motor family with the older
// bench's profile (MotorSettings: no half-turn labels, no motion arrows or arrow groups, no slow
// motion or second reset, no guidance reports, no field-line tour steps, no first-visit key); its
// electron-flow activity is the module's own (ElectronFlow.h).
#include "experiments/kit/motor/MotorFrame.h"

namespace ElectricCurrent {

kit::MotorProfile MotorSettings();

struct Lab {
    static constexpr const char* kName = "ElectricCurrent";
    static kit::MotorProfile Settings() { return MotorSettings(); }
};

using Motor = kit::MotorFrame<Lab>;

class ClickableMagnets : public kit::Thin<Lab, ClickableMagnets, kit::ClickableAlongX, "ClickableMagnets"> {};
// The electron-flow bench's camera: orbit, zoom and the four views.
class CameraSwitchC : public kit::Thin<Lab, CameraSwitchC, kit::PanViewCamera, "CameraSwitchC"> {};
// The electron-flow activity's start panel: Simulation and Back reset the electron-flow bench.
class ComponentButtonClickElectricCurrent
    : public kit::Thin<Lab, ComponentButtonClickElectricCurrent, kit::LessonPanel,
                       "ComponentButtonClickElectricCurrent"> {
  protected:
    void ResetBench() override;
};
// Compares its object's x with the north magnet's range while dragged and moves nothing.
class MoveMagnetNorth : public engine::Behaviour {};

}  // namespace ElectricCurrent
