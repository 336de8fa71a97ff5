#pragma once
// The ideal gas chamber's door, found the way the lab camera finds it: a ray from the main camera
// through the pointer, through every collider, whose first hit named "door" toggles the door. The
// glass in front of the door does not stop the ray, so the door answers wherever a student sees it.
#include <string>

namespace kit::gaslaw {

// True when the press found the door (and toggled it).
bool PressDoorUnderPointer(const std::string& bus);

}  // namespace kit::gaslaw
