#include "experiments/physics/pendulum/SwingReadout.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "experiments/kit/common/TextField.h"

namespace Pendulum {

float PendulumBehaviour::CalculateAngle(float theta) {
    theta = std::fmod(theta, 360.f);
    if (theta < 0) theta += 360;
    // Past 180 the pivot has turned the other way round: the bob is on the left.
    return theta > 180 ? theta - 360 : theta;
}

std::string PendulumBehaviour::Caption(float angle) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", static_cast<double>(angle));
    return b;
}

void PendulumBehaviour::Update() {
    if (!pivot) return;
    const float theta = pivot->transform()->localEulerAngles().z;
    curangle = CalculateAngle(theta);
    // Within half a degree of the vertical (a bob at rest, or stopped) it reads 0, not the last
    // angle it was seen at.
    if (std::fabs(curangle) <= 0.5f) curangle = 0;
    if (text) kit::SetText(text.get(), "Angle: " + Caption(curangle) + "\u00b0");
    if (ab) kit::SetText(ab.get(), "Swinging Angle : " + Caption(curangle) + "\u00b0");
}

void RotateOnDrag::Start() { _isRotating = false; }

engine::Vector3 RotateOnDrag::TurnFor(engine::Vector3 offset) const {
    const float s = (invert ? offset.x - offset.y : offset.x + offset.y) * _sensitivity;
    return {x ? s : 0.f, y ? s : 0.f, z ? s : 0.f};
}

void RotateOnDrag::OnMouseDown() {
    _isRotating = true;
    if (MouseScriptToggle)
        if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(false);
    _mouseReference = engine::Input::mousePosition;
}

void RotateOnDrag::Update() {
    if (!_isRotating) return;
    const engine::Vector3 now = engine::Input::mousePosition;
    transform()->Rotate(TurnFor(now - _mouseReference), true);
    _mouseReference = now;
}

void RotateOnDrag::OnMouseUp() {
    if (MouseScriptToggle)
        if (auto* cam = MouseMovement::instance.get()) cam->set_enabled(true);
    _isRotating = false;
}

}  // namespace Pendulum
