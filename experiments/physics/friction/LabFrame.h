#pragma once
// Friction: the module's name and the guidance steps its benches report, by their names in the
// scene. The lab scene has two media (the box push bench and the falling ball and feather), a frame
// of its own (medium buttons, play, pause, slow, reset, the guided tour's chain of hints) and the
// kit's orbit-and-zoom camera.
#include "experiments/kit/frame/ModuleFrame.h"

namespace Friction {

inline constexpr char kModule[] = "Friction";
using Lab = kit::Module<kModule>;

// The solid medium's steps, in the order a student meets them.
inline const Lab::Step kHundredOnDesk{"HundredKgOnDesk"};     // the 100 kg box put on the desk
inline const Lab::Step kStrengthRead{"PushStrengthRead"};     // the push strength past a third
inline const Lab::Step kHundredPushed{"HundredKgPushed"};     // a push moves the 100 kg box
inline const Lab::Step kSurfacesOpened{"SurfaceListOpened"};  // the surface list opened
inline const Lab::Step kTenMoved{"TenKgMoved"};               // the 10 kg box on or off the desk
// The air medium's.
inline const Lab::Step kAirSet{"AirAmountSet"};  // the air amount past a quarter
inline const Lab::Step kDropped{"Dropped"};      // a drop

}  // namespace Friction
