// The DC motor bench's classes, by the names its scene uses ("DCMotor.UIManagerMotor").
#include "engine/reflect/Reflect.h"
#include "experiments/physics/dc_motor/LabFrame.h"

QUILLET_REGISTER(DCMotorModule) { DCMotor::Motor::Register(); }
