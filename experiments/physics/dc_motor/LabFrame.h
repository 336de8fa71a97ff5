#pragma once
// The DC motor bench's frame: the kit's motor family under the names its scene uses, with the
// kit's default profile (this bench is the family's first copy), the start panel and the camera.
#include "experiments/kit/motor/MotorFrame.h"
#include "experiments/kit/motor/MotorSecondSet.h"

namespace DCMotor {

struct Lab {
    static constexpr const char* kName = "DCMotor";
    static kit::MotorProfile Settings() { return {}; }
};

using Motor = kit::MotorFrame<Lab>;

// The bench's second, simpler set (the scene decides whether it is present).
class RotateScript : public kit::Thin<Lab, RotateScript, kit::TurnWhileAssembled, "RotateScript"> {};
class MotorOperator : public kit::Thin<Lab, MotorOperator, kit::AssembledMotor, "MotorOperator"> {};
class NorthArea : public kit::Thin<Lab, NorthArea, kit::NorthZone, "NorthArea"> {};
class SouthArea : public kit::Thin<Lab, SouthArea, kit::SouthZone, "SouthArea"> {};
class MouseDragRotate : public kit::Thin<Lab, MouseDragRotate, kit::DragToTurn, "MouseDragRotate"> {};
class SouthMagnetMove : public kit::Thin<Lab, SouthMagnetMove, kit::SouthMagnetToggle, "SouthMagnetMove"> {};

}  // namespace DCMotor
