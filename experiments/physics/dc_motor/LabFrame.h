#pragma once
// The DC motor bench's frame: the kit's motor family under the names its scene uses, with the
// kit's default profile (this bench is the family's first copy), the start panel and the camera.
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/lesson/LessonPanel.h"
#include "experiments/kit/motor/MotorBench.h"
#include "experiments/kit/motor/MotorSecondSet.h"

namespace DCMotor {

struct Lab {
    static constexpr const char* kName = "DCMotor";
    static kit::MotorProfile Settings() { return {}; }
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
class BatteryMoveMotor : public kit::Thin<Lab, BatteryMoveMotor, kit::BatteryHolder, "BatteryMoveMotor"> {};
class InstructionDataScript
    : public kit::Thin<Lab, InstructionDataScript, kit::MotorTour, "InstructionDataScript"> {};
class CameraSwitchDCMotor
    : public kit::Thin<Lab, CameraSwitchDCMotor, kit::PanViewCamera, "CameraSwitchDCMotor"> {};
class VideoProgressBar : public kit::Thin<Lab, VideoProgressBar, kit::VideoBar, "VideoProgressBar"> {};
// The second, simpler set (the scene decides whether it is present).
class RotateScript : public kit::Thin<Lab, RotateScript, kit::TurnWhileAssembled, "RotateScript"> {};
class MotorOperator : public kit::Thin<Lab, MotorOperator, kit::AssembledMotor, "MotorOperator"> {};
class NorthArea : public kit::Thin<Lab, NorthArea, kit::NorthZone, "NorthArea"> {};
class SouthArea : public kit::Thin<Lab, SouthArea, kit::SouthZone, "SouthArea"> {};
class MouseDragRotate : public kit::Thin<Lab, MouseDragRotate, kit::DragToTurn, "MouseDragRotate"> {};
class SouthMagnetMove : public kit::Thin<Lab, SouthMagnetMove, kit::SouthMagnetToggle, "SouthMagnetMove"> {};
// Simulation and Back reset the bench.
class ComponentButtonClickDCMotor
    : public kit::Thin<Lab, ComponentButtonClickDCMotor, kit::LessonPanel, "ComponentButtonClickDCMotor"> {
  protected:
    void ResetBench() override {
        if (UIManagerMotor::instance) UIManagerMotor::instance->ResetScene();
    }
};

}  // namespace DCMotor
