// The DC motor bench's classes, by the names its scene uses ("DCMotor.UIManagerMotor").
#include "engine/reflect/Reflect.h"
#include "experiments/physics/dc_motor/LabFrame.h"

using namespace DCMotor;

QUILLET_REGISTER(DCMotorModule) {
    kit::RegisterThin<Lab, UIManagerMotor, MotorRotator, MagneticArea, CollisionCheck, CoilCollisionCheckABCD,
                      CoilSpeedometer, MagnetRotation, MoveMagnet, HorshoeMagnetMove, ClickableObject,
                      BatteryMoveMotor, InstructionDataScript, CameraSwitchDCMotor, VideoProgressBar,
                      ComponentButtonClickDCMotor, RotateScript, MotorOperator, NorthArea, SouthArea,
                      MouseDragRotate, SouthMagnetMove>();
}
