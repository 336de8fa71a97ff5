#pragma once
// The electric-current module's frame. Its motor activity is the kit's motor family with the older
// bench's profile (MotorSettings: no half-turn labels, no motion arrows or arrow groups, no slow
// motion or second reset, no guidance reports, no field-line tour steps, no first-visit key); its
// electron-flow activity is the module's own (ElectronFlow.h).
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/lesson/LessonPanel.h"
#include "experiments/kit/motor/MotorBench.h"

namespace ElectricCurrent {

kit::MotorProfile MotorSettings();

struct Lab {
    static constexpr const char* kName = "ElectricCurrent";
    static kit::MotorProfile Settings() { return MotorSettings(); }
};

class UIManagerMotor : public kit::Thin<Lab, UIManagerMotor, kit::MotorScreen, "UIManagerMotor"> {};
class MotorRotator : public kit::Thin<Lab, MotorRotator, kit::MotorRotor, "MotorRotator"> {};
class MagneticArea : public kit::Thin<Lab, MagneticArea, kit::MotorField, "MagneticArea"> {};
class CollisionCheck : public kit::Thin<Lab, CollisionCheck, kit::MotorContact, "CollisionCheck"> {};
class CoilCollisionCheckABCD
    : public kit::Thin<Lab, CoilCollisionCheckABCD, kit::CoilSides, "CoilCollisionCheckABCD"> {};
class CoilSpeedometer : public kit::Thin<Lab, CoilSpeedometer, kit::CoilSpeedometer, "CoilSpeedometer"> {};
class MagnetRotation : public kit::Thin<Lab, MagnetRotation, kit::MotorMagnets, "MagnetRotation"> {};
class MoveMagnet : public kit::Thin<Lab, MoveMagnet, kit::BarMagnetDrag, "MoveMagnet"> {};
class HorshoeMagnetMove : public kit::Thin<Lab, HorshoeMagnetMove, kit::HorseshoeDrag, "HorshoeMagnetMove"> {
};
class ClickableObject : public kit::Thin<Lab, ClickableObject, kit::BatteryDrag, "ClickableObject"> {};
class ClickableMagnets : public kit::Thin<Lab, ClickableMagnets, kit::ClickableAlongX, "ClickableMagnets"> {};
class BatteryMoveMotor : public kit::Thin<Lab, BatteryMoveMotor, kit::BatteryHolder, "BatteryMoveMotor"> {};
class InstructionDataScript
    : public kit::Thin<Lab, InstructionDataScript, kit::MotorTour, "InstructionDataScript"> {};
class CameraSwitchDCMotor
    : public kit::Thin<Lab, CameraSwitchDCMotor, kit::PanViewCamera, "CameraSwitchDCMotor"> {};
// The electron-flow bench's camera: orbit, zoom and the four views.
class CameraSwitchC : public kit::Thin<Lab, CameraSwitchC, kit::PanViewCamera, "CameraSwitchC"> {};
class VideoProgressBar : public kit::Thin<Lab, VideoProgressBar, kit::VideoBar, "VideoProgressBar"> {};
// The motor activity's start panel: Simulation and Back reset the motor bench.
class ComponentButtonClickDCMotor
    : public kit::Thin<Lab, ComponentButtonClickDCMotor, kit::LessonPanel, "ComponentButtonClickDCMotor"> {
  protected:
    void ResetBench() override {
        if (UIManagerMotor::instance) UIManagerMotor::instance->ResetScene();
    }
};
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
