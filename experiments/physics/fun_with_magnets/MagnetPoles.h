#pragma once
// The poles of the lab's bar magnets and the force world that pulls and pushes them (the kit's pole
// model under this module's names).
#include "experiments/kit/magnets/MagnetForces.h"
#include "experiments/physics/fun_with_magnets/LabFrame.h"

namespace funWithMagnets {

class Magnet : public Lab::Thin<Magnet, kit::MagnetPole, "Magnet"> {};
class MagnetWorld : public Lab::Thin<MagnetWorld, kit::MagnetWorld, "MagnetWorld"> {};
class MagnetForceSetter : public Lab::Thin<MagnetForceSetter, kit::MagnetForceSetter, "MagnetForceSetter"> {};

}  // namespace funWithMagnets
