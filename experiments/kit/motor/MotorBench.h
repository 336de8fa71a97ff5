#pragma once
// The motor bench: a rectangular coil ABCD on an axle between magnets, turned by a battery in its
// holder, with a speed meter, current, field and motion arrows and the labels of the coil side in
// motion and of the current's path. One implementation for every module that has the bench; a
// module binds each class under its own scene name (MotorFrame.h) and hands it its MotorProfile.
// The family in one include: its rules, its parts and one header per class.
#include "experiments/kit/motor/BatteryHolder.h"
#include "experiments/kit/motor/CoilSides.h"
#include "experiments/kit/motor/CoilSpeedometer.h"
#include "experiments/kit/motor/MotorContact.h"
#include "experiments/kit/motor/MotorDrag.h"
#include "experiments/kit/motor/MotorField.h"
#include "experiments/kit/motor/MotorMagnets.h"
#include "experiments/kit/motor/MotorParts.h"
#include "experiments/kit/motor/MotorRotor.h"
#include "experiments/kit/motor/MotorRules.h"
#include "experiments/kit/motor/MotorScreen.h"
#include "experiments/kit/motor/MotorTour.h"
