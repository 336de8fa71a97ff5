#include <cmath>

#include "experiments/kit/number/NumberFormat.h"
#include "experiments/physics/door/LabFrame.h"

namespace Door::torque {

std::string ForceText(float force) { return "Force Applied: " + kit::FormatGeneral(force) + " N"; }

std::string TorqueText(float newtonMetres) {
    // A closed door shows a plain 0; a door opened shows its torque to two decimals, also 0.00.
    return "Torque Generated: " + kit::FormatNumber(newtonMetres, "F2") + " Nm";
}

std::string DistanceText(float centimetres) { return kit::FormatGeneral(centimetres) + " cm"; }

float RoundTwo(float value) { return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100) / 100); }

Gesture SwipeOf(engine::Vector2 delta, float threshold) {
    if (std::sqrt(delta.x * delta.x + delta.y * delta.y) <= threshold) return Gesture::None;
    if (std::fabs(delta.x) > std::fabs(delta.y)) return delta.x < 0 ? Gesture::Left : Gesture::Right;
    return delta.y < 0 ? Gesture::Down : Gesture::Up;
}

}  // namespace Door::torque
