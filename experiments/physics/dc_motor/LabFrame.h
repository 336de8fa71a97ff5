#pragma once
// The DC motor bench's frame: the kit's motor family under the names its scene uses, with the
// kit's default profile (this bench is the family's first copy) and a container that closes on a
// pick outside the tour, the start panel and the camera.
#include "experiments/kit/motor/MotorFrame.h"
#include "experiments/kit/motor/MotorSecondSet.h"

namespace DCMotor {

inline constexpr char kModule[] = "DCMotor";
inline kit::MotorProfile Settings() {
    kit::MotorProfile p;
    p.pickClosesContainer = true;
    return p;
}
using Lab = kit::Module<kModule, Settings>;

using Motor = kit::MotorFrame<Lab>;

// The bench's second, simpler set (the scene decides whether it is present).
class RotateScript : public Lab::Thin<RotateScript, kit::TurnWhileAssembled, "RotateScript"> {};
class MotorOperator : public Lab::Thin<MotorOperator, kit::AssembledMotor, "MotorOperator"> {};
class NorthArea : public Lab::Thin<NorthArea, kit::NorthZone, "NorthArea"> {};
class SouthArea : public Lab::Thin<SouthArea, kit::SouthZone, "SouthArea"> {};
class MouseDragRotate : public Lab::Thin<MouseDragRotate, kit::DragToTurn, "MouseDragRotate"> {};
class SouthMagnetMove : public Lab::Thin<SouthMagnetMove, kit::SouthMagnetToggle, "SouthMagnetMove"> {};

}  // namespace DCMotor
