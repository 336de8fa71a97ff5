#pragma once
// The door: the module's name, the guidance steps its code reports by their names in the scene, the
// pointer flag its handle presses read, and the door's arithmetic (torque, readouts, swipes).
#include <string>

#include "engine/core/Math.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"

namespace Door {

inline constexpr char kModule[] = "Door";
using Lab = kit::Module<kModule>;

inline const Lab::Step kApproachStep{"Approach"};          // the door sign pressed: the camera walks up
inline const Lab::Step kFirstOpenStep{"FirstOpen"};        // an opening while the guidance waits for it
inline const Lab::Step kReadFirstStep{"ReadFirst"};        // ten seconds later: the readouts read
inline const Lab::Step kCloseStep{"Close"};                // every closing
inline const Lab::Step kPositionStep{"ChoosePosition"};    // the handle moved to position 2, 3 or 4
inline const Lab::Step kSecondOpenStep{"SecondOpen"};      // the opening at the new position
inline const Lab::Step kReadSecondStep{"ReadSecond"};      // ten seconds later, or the next closing

// The press flag: a press on the screen overlay is no press on the handle.
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};

namespace torque {
// Torque about the hinge of `force` newtons at `centimetres` from it, in newton metres.
inline float At(float force, float centimetres) { return force * centimetres * 0.01f; }
// The readouts as the screen shows them.
std::string ForceText(float force);
std::string TorqueText(float newtonMetres);
std::string DistanceText(float centimetres);
// Rounds to two decimals, halves to even (what the handle's distance readout shows).
float RoundTwo(float value);

enum class Gesture { None, Left, Right, Up, Down };
// A pointer's travel since its press, in pixels: a swipe once it is longer than `threshold`, along
// its longer axis (up is +y).
Gesture SwipeOf(engine::Vector2 delta, float threshold = 20);
}  // namespace torque

}  // namespace Door
