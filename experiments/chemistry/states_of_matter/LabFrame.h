#pragma once
// States of Matter: the module's name, the molecule movers it binds, the guidance steps its code
// reports by their names in the scene, and the state it keeps for the whole run of the app.
#include <string>

#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/molecules/MolecularMotion.h"

namespace StatesOfMatter {

inline constexpr char kModule[] = "StatesOfMatter";
using Lab = kit::Module<kModule>;

// This lab's random pushes come on each physics step.
class RandomizeForce : public Lab::Thin<RandomizeForce, kit::RandomizeForce, "RandomizeForce"> {
  public:
    RandomizeForce() { pushOnPhysicsStep = true; }
};
// The orbit camera round the bench (the kit's phase-bench copy), which the view buttons turn to
// their views, arriving in a frame (follow speed 100) except while the opening glides.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() {
        UseProfile(kit::CameraProfile::PhaseBench());
        followSpeed = kViewFollowSpeed;
    }
    static constexpr float kViewFollowSpeed = 100, kOpeningFollowSpeed = 5;
};
class ObjectShake : public Lab::Thin<ObjectShake, kit::ObjectShake, "ObjectShake"> {};
class ObjectShake1 : public Lab::Thin<ObjectShake1, kit::ObjectShake1, "ObjectShake1"> {};
class DestroyMolecule : public Lab::Thin<DestroyMolecule, kit::DestroyMolecule, "DestroyMolecule"> {};

// The states section: a beaker tilted.
inline const Lab::Step kIceTilted{"IceTilted"};
inline const Lab::Step kWaterTilted{"WaterTilted"};
inline const Lab::Step kEthanolTilted{"EthanolTilted"};
inline const Lab::Step kAirTilted{"AirTilted"};
// The phase section: a container picked, the burner lit under it, a coolant used.
inline const Lab::Step kIcePicked{"IcePicked"};
inline const Lab::Step kIceHeated{"IceHeated"};
inline const Lab::Step kIodinePicked{"IodinePicked"};
inline const Lab::Step kIodineHeated{"IodineHeated"};
inline const Lab::Step kIceBeakerBrought{"IceBeakerBrought"};
inline const Lab::Step kIceBeakerTilted{"IceBeakerTilted"};
inline const Lab::Step kEthanolPicked{"EthanolPicked"};
inline const Lab::Step kEthanolHeated{"EthanolHeated"};
inline const Lab::Step kCoolantBrought{"CoolantBrought"};
inline const Lab::Step kDryIcePicked{"DryIcePicked"};
// The gas container.
inline const Lab::Step kGasAPumped{"GasAPumped"};
inline const Lab::Step kGasBPumped{"GasBPumped"};
inline const Lab::Step kSlidersMoved{"SlidersMoved"};

// The sections, by the names of their roots; -1 for another name.
inline constexpr const char* kSectionRoots[] = {"1. States", "2. Phase", "3. Experiment"};
int SectionOf(const std::string& rootName);

// The object at a name or "A/B" path below `root` (inactive ones included); a miss is reported
// once as asked by `asker`, unless the scene may lack it (`reportMiss` false).
engine::GameObject* Under(engine::GameObject* root, const std::string& path, const engine::Object* asker,
                          bool reportMiss = true);

// What the lab keeps across reloads of its scene (a reset, the start of a tour): the open section,
// each section's tour flag, the container the burner acts on and the two panels' flags. All of it
// goes back to the first visit's values when the app's first scene opens again (the way back), so
// a later visit starts afresh.
struct Remembered {
    int currentExperiment = 0;
    bool statesTour = false, phaseTour = false, experimentTour = false;
    std::string current;  // the container the burner acts on; empty until one is picked
    bool burnerStarted = false, mouseHover = false;
    bool isShown = false, isTemperaturePanelShown = false;
    bool cameraOpened = false;  // the opening camera animation has played this visit
};
Remembered& Kept();
inline constexpr char kAppFirstScene[] = "UI";
// Listens for the app's first scene, which clears what is kept: one listener, made again at each
// lab load (a new player forgets the listeners of the one before).
void ForgetOnTheWayBack();

}  // namespace StatesOfMatter
