#pragma once
// The motor bench's classes under the names a motor bench's scene uses ("DCMotor.UIManagerMotor"),
// for a module whose `Lab` gives its name and its `MotorProfile`: a module declares
//
//   using Motor = kit::MotorFrame<Lab>;
//
// and calls `Motor::Register()` from its registration. Classes a module's bench alone has are
// declared by the module beside it.
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/lesson/LessonPanel.h"
#include "experiments/kit/motor/MotorBench.h"

namespace kit {

template <class Lab>
struct MotorFrame {
    class UIManagerMotor : public Thin<Lab, UIManagerMotor, MotorScreen, "UIManagerMotor"> {};
    class MotorRotator : public Thin<Lab, MotorRotator, MotorRotor, "MotorRotator"> {};
    class MagneticArea : public Thin<Lab, MagneticArea, MotorField, "MagneticArea"> {};
    class CollisionCheck : public Thin<Lab, CollisionCheck, MotorContact, "CollisionCheck"> {};
    class CoilCollisionCheckABCD
        : public Thin<Lab, CoilCollisionCheckABCD, CoilSides, "CoilCollisionCheckABCD"> {};
    class CoilSpeedometer : public Thin<Lab, CoilSpeedometer, kit::CoilSpeedometer, "CoilSpeedometer"> {};
    class MagnetRotation : public Thin<Lab, MagnetRotation, MotorMagnets, "MagnetRotation"> {};
    class MoveMagnet : public Thin<Lab, MoveMagnet, BarMagnetDrag, "MoveMagnet"> {};
    class HorshoeMagnetMove : public Thin<Lab, HorshoeMagnetMove, HorseshoeDrag, "HorshoeMagnetMove"> {};
    class ClickableObject : public Thin<Lab, ClickableObject, BatteryDrag, "ClickableObject"> {};
    class BatteryMoveMotor : public Thin<Lab, BatteryMoveMotor, BatteryHolder, "BatteryMoveMotor"> {};
    class InstructionDataScript
        : public Thin<Lab, InstructionDataScript, MotorTour, "InstructionDataScript"> {};
    class CameraSwitchDCMotor : public Thin<Lab, CameraSwitchDCMotor, PanViewCamera, "CameraSwitchDCMotor"> {
    };
    class VideoProgressBar : public Thin<Lab, VideoProgressBar, VideoBar, "VideoProgressBar"> {};
    // The motor's start panel: Simulation and Back reset the motor bench.
    class ComponentButtonClickDCMotor
        : public Thin<Lab, ComponentButtonClickDCMotor, LessonPanel, "ComponentButtonClickDCMotor"> {
      protected:
        void ResetBench() override {
            if (UIManagerMotor::instance) UIManagerMotor::instance->ResetScene();
        }
    };

    static void Register() {
        // The guidance step the bench reports by name, checked against the module's scenes.
        if (Lab::Settings().guidance) DeclareName(NameKind::Step, Lab::kName, Lab::Settings().seatedStep);
        RegisterThin<Lab, UIManagerMotor, MotorRotator, MagneticArea, CollisionCheck, CoilCollisionCheckABCD,
                     CoilSpeedometer, MagnetRotation, MoveMagnet, HorshoeMagnetMove, ClickableObject,
                     BatteryMoveMotor, InstructionDataScript, CameraSwitchDCMotor, VideoProgressBar,
                     ComponentButtonClickDCMotor>();
    }
};

}  // namespace kit
