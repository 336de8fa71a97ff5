// The DC motor bench's classes, by the names its scene uses ("DCMotor.UIManagerMotor").
#include "engine/reflect/Reflect.h"
#include "experiments/physics/dc_motor/LabFrame.h"

using namespace DCMotor;

QUILLET_REGISTER(DCMotorModule) {
    Motor::Register();
    kit::RegisterThin<Lab, RotateScript, MotorOperator, NorthArea, SouthArea, MouseDragRotate,
                      SouthMagnetMove>();
}
