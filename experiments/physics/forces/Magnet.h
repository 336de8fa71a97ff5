#pragma once
// The force world of the non-contact activities: every object that takes part carries a Magnet (a
// pole and a strength), and one MagnetWorld applies, every physics step, the pairwise force of the
// magnetic-pole model to every magnet that has a rigid body. A charged balloon is a magnet too: its
// charge is its strength, its sign its pole.
#include "experiments/kit/magnets/MagnetForces.h"
#include "experiments/physics/forces/LabFrame.h"

namespace forces {

// The pole model is the kit's; the names below are the ones this module's code and scene use.
using Pole = kit::MagnetPoleKind;
using kit::GilbertForce;
using kit::kFourPi;
using kit::PoleAt;
using kit::TotalForceOn;

class Magnet : public Lab::Thin<Magnet, kit::MagnetPole, "Magnet"> {};
class MagnetWorld : public Lab::Thin<MagnetWorld, kit::MagnetWorld, "MagnetWorld"> {};
class MagnetForceSetter : public Lab::Thin<MagnetForceSetter, kit::MagnetForceSetter, "MagnetForceSetter"> {};

}  // namespace forces
