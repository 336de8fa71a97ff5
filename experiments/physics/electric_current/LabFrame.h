#pragma once
// The electric-current module's frame. Its motor activity is the kit's motor family with the older
// bench's profile (MotorSettings: no half-turn labels, no motion arrows or arrow groups, no slow
// motion or second reset, no guidance reports, no field-line tour steps, no first-visit key); its
// electron-flow activity is the module's own (ElectronFlow.h).

#include "experiments/kit/common/SceneSwitch.h"
#include "experiments/kit/motor/MotorFrame.h"

namespace ElectricCurrent {

inline constexpr char kModule[] = "ElectricCurrent";
kit::MotorProfile MotorSettings();
using Lab = kit::Module<kModule, MotorSettings>;

// The electron-flow bench's guidance steps (its scene's names).
inline const Lab::Step kSeatBattery{"SeatBattery"};
inline const Lab::Step kResistor10{"Resistor10"};
inline const Lab::Step kWireBefore{"WireBefore"};
inline const Lab::Step kWireAfter{"WireAfter"};
inline const Lab::Step kConventionalCurrent{"ConventionalCurrent"};
inline const Lab::Step kBatteryAgain{"BatteryAgain"};
inline const Lab::Step kOtherResistors{"OtherResistors"};
inline const Lab::Step kConductor{"Conductor"};

using Motor = kit::MotorFrame<Lab>;

class ClickableMagnets : public Lab::Thin<ClickableMagnets, kit::ClickableAlongX, "ClickableMagnets"> {};
// The electron-flow bench's camera: orbit, zoom and the four views.
class CameraSwitchC : public Lab::Thin<CameraSwitchC, kit::PanViewCamera, "CameraSwitchC"> {};
// The electron-flow activity's start panel: Simulation and Back reset the electron-flow bench.
class ComponentButtonClickElectricCurrent
    : public Lab::Thin<ComponentButtonClickElectricCurrent, kit::LessonPanel,
                       "ComponentButtonClickElectricCurrent"> {
  protected:
    void ResetBench() override;
};
// Compares its object's x with the north magnet's range while dragged and moves nothing.
class MoveMagnetNorth : public Lab::Thin<MoveMagnetNorth, engine::Behaviour, "MoveMagnetNorth"> {};
// The way between the module's two scenes (the electron-flow bench and the motor bench), by their
// names.
class SceneSwitch : public Lab::Thin<SceneSwitch, kit::SceneSwitch, "SceneSwitch"> {};

}  // namespace ElectricCurrent
