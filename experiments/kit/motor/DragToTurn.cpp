/*
 * Turns the object about its own position by the pointer's sideways movement since the last drag
 * call.
 */
#include "experiments/kit/motor/DragToTurn.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "experiments/kit/camera/PartGrab.h"
#include "experiments/kit/motor/MotorParts.h"

namespace kit {

void DragToTurn::OnMouseDown() {
    lastX_ = engine::Input::mousePosition.x;
    PartGrab::Take(this);  // the model turns, not the view
}

void DragToTurn::OnMouseDrag() {
    const float dx = engine::Input::mousePosition.x - lastX_;
    // Moved on at each call, so a movement counts once; 50 pixels at 0.2 give an angle of 10.
    lastX_ = engine::Input::mousePosition.x;
    transform()->RotateAround(transform()->position(), engine::Vector3(0, -1, 0), dx * rotationSpeed);
}

}  // namespace kit
