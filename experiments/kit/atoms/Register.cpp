// The atom model family, as base classes of the atom labs' own names.
#include "engine/reflect/Reflect.h"
#include "engine/render/LineRenderer.h"
#include "experiments/kit/atoms/AtomModel.h"

using engine::Behaviour;
using engine::Class;
using namespace kit;

// The strings are the registered names, separate from the C++ identifiers, so renaming a member
// does not rename what is registered.
QUILLET_REGISTER(KitAtomFamily) {
    Class<ReadFromCamera, Behaviour>("kit.ReadFromCamera");
    // The list of placed electrons is registered too, though CreatePoints empties and refills it.
    Class<ElectronShell, Behaviour>("kit.ElectronShell")
        .Field("NumberOfSphere", &ElectronShell::NumberOfSphere)
        .Field("segments", &ElectronShell::segments)
        .Field("xradius", &ElectronShell::xradius)
        .Field("yradius", &ElectronShell::yradius)
        .Field("plane", &ElectronShell::plane)
        .Field("electronScale", &ElectronShell::electronScale)
        .Field("electron", &ElectronShell::electron)
        .Field("instantiatedObjs", &ElectronShell::instantiatedObjs)
        .Method("CreatePoints", &ElectronShell::CreatePoints);
    // ShowShells is not registered. By name, the same result comes from setting orbitElectrons and
    // numberOfOrbit and then calling ActivatingOrbits.
    Class<AtomModel, Behaviour>("kit.AtomModel")
        .Field("parentorbit", &AtomModel::parentorbit)
        .Field("numberOfOrbit", &AtomModel::numberOfOrbit)
        .Field("orbitElectrons", &AtomModel::orbitElectrons)
        .Field("textProName", &AtomModel::textProName)
        .Field("ringSpeed", &AtomModel::ringSpeed)
        .Field("ringAxis", &AtomModel::ringAxis)
        .Method("ActivatingOrbits", &AtomModel::ActivatingOrbits);
    // Setting protons or neutrons after the first build changes nothing on screen until Build is
    // called; SetCounts, which does both, is not registered, nor is the list of balls.
    Class<NucleusModel, Behaviour>("kit.NucleusModel")
        .Field("protons", &NucleusModel::protons)
        .Field("neutrons", &NucleusModel::neutrons)
        .Field("proton", &NucleusModel::proton)
        .Field("neutron", &NucleusModel::neutron)
        .Field("radius", &NucleusModel::radius)
        .Field("maxShown", &NucleusModel::maxShown)
        .Method("Build", &NucleusModel::Build);
    // A plain struct without the Behaviour base, so it is a Record. It is the type of the
    // orbitPath field registered just below.
    engine::Record<OrbitRotation>("kit.OrbitRotation")
        .Field("xAxis", &OrbitRotation::xAxis)
        .Field("yAxis", &OrbitRotation::yAxis);
    // After orbitProgress is set by name, SetOrbitingObjectPosition moves the object there at
    // once. AnimateOrbit is left out, as Start launches it.
    Class<OrbitMotion, Behaviour>("kit.OrbitMotion")
        .Field("orbitingObject", &OrbitMotion::orbitingObject)
        .Field("orbitPath", &OrbitMotion::orbitPath)
        .Field("orbitProgress", &OrbitMotion::orbitProgress)
        .Field("orbitPeriod", &OrbitMotion::orbitPeriod)
        .Field("orbitActive", &OrbitMotion::orbitActive)
        .Method("SetOrbitingObjectPosition", &OrbitMotion::SetOrbitingObjectPosition);
}
