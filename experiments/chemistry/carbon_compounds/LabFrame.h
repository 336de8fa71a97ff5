#pragma once
// Chemical reactions of carbon compounds: the kit's tabbed lab with seven benches under two tabs,
// "Reactions of Carbon Compounds" (combustion, oxidation, addition, substitution) and "Ethanol &
// Ethanoic acid" (ethanoic acid, ethanol, esterification). Each bench's parts play their steps; a
// part's event also moves the scene's guidance on, only while the guidance stands at the step that
// event finishes for the bench that is up (CarbonEvents.h), and plays states on other parts.
#include <string>
#include <vector>

#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/LabKit.h"

namespace ChemicalReactionsOfCarbonCompounds {

inline constexpr char kModule[] = "ChemicalReactionsOfCarbonCompounds";

// The experiments in tab and tour order; the first four sit under kReactionsTab, the rest under
// kEthanolTab.
inline const std::vector<std::string> kTourSequence = {
    "Combustion reaction", "Oxidation reaction", "Addition reaction", "Substitution reaction",
    "Ethanoic acid",       "Ethanol",            "Esterification"};
inline constexpr char kReactionsTab[] = "Reactions of Carbon Compounds";
inline constexpr char kEthanolTab[] = "Ethanol & Ethanoic acid";
// The burner's heat control, shown while a burner burns.
inline constexpr char kBurnerControl[] = "BurnerHeatController";

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;
bool TourOn();

// Each experiment's first guidance step is named after the experiment; its later steps follow it
// in the scene's guidance, at the offsets the event table gives (CarbonEvents.h).
inline const Lab::Step kCombustionStart{"Combustion reaction"};
inline const Lab::Step kOxidationStart{"Oxidation reaction"};
inline const Lab::Step kAdditionStart{"Addition reaction"};
inline const Lab::Step kSubstitutionStart{"Substitution reaction"};
inline const Lab::Step kEthanoicAcidStart{"Ethanoic acid"};
inline const Lab::Step kEthanolStart{"Ethanol"};
inline const Lab::Step kEsterificationStart{"Esterification"};
// The step before any bench is chosen.
inline const Lab::Step kChooseExperiment{"Choose an experiment"};

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { firstExperimentAfterOrbit = kTourSequence.front(); }
};
// A drag that begins on a screen control (the burner's heat slider) moves that control, not the bench.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  public:
    MouseMovement() { ignoreDragsFromScreenControls = true; }
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};

}  // namespace ChemicalReactionsOfCarbonCompounds
