// The pole model's classes and pole kinds as scene data names them.
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "experiments/kit/magnets/MagnetForces.h"

namespace kit {

// Scene data finds the classes and fields by these strings, so they must stay as they are when a
// C++ name changes.
QUILLET_REGISTER(KitMagnets) {
    using engine::Behaviour;
    using engine::Class;
    // The names follow the enum's values, North 0 and South 1.
    engine::EnumNames<MagnetPoleKind>({"North", "South"});
    Class<MagnetPole, Behaviour>("kit.MagnetPole")
        .Field("isForce", &MagnetPole::isForce)
        .Field("MagnetForce", &MagnetPole::MagnetForce)
        .Field("MagneticPole", &MagnetPole::MagneticPole)
        .Field("RigidBody", &MagnetPole::RigidBody);
    Class<MagnetWorld, Behaviour>("kit.MagnetWorld")
        .Field("Permeability", &MagnetWorld::Permeability)
        .Field("MaxForce", &MagnetWorld::MaxForce)
        .Field("UseScaleForDebugDraw", &MagnetWorld::UseScaleForDebugDraw);
    // m_magnets is listed too, but Start clears and refills it from the objects below.
    Class<MagnetForceSetter, Behaviour>("kit.MagnetForceSetter")
        .Field("MagnetForce", &MagnetForceSetter::MagnetForce)
        .Field("m_magnets", &MagnetForceSetter::m_magnets);
}

}  // namespace kit
