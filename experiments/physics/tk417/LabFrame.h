#pragma once
// The gas-law lab's frame: the kit's tab holders and cameras, and the kit's gas-law family (Boyle's
// law, the ideal gas, degrees of freedom, the tyre, the tour's card gates), under the names this
// module's scenes use. Every difference from the kit is here or in LabFrame.cpp.
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/gaslaw/AirPump.h"
#include "experiments/kit/gaslaw/AxisLine.h"
#include "experiments/kit/gaslaw/BoylesGate.h"
#include "experiments/kit/gaslaw/BoylesLawApparatus.h"
#include "experiments/kit/gaslaw/BoylesLawArrows.h"
#include "experiments/kit/gaslaw/BoylesLawPanel.h"
#include "experiments/kit/gaslaw/ChamberDoor.h"
#include "experiments/kit/gaslaw/DofGate.h"
#include "experiments/kit/gaslaw/DofPanel.h"
#include "experiments/kit/gaslaw/FillLine.h"
#include "experiments/kit/gaslaw/GasBox.h"
#include "experiments/kit/gaslaw/GraphKindButtons.h"
#include "experiments/kit/gaslaw/HoldConstantPanel.h"
#include "experiments/kit/gaslaw/Hydrogen.h"
#include "experiments/kit/gaslaw/IdealGasApparatus.h"
#include "experiments/kit/gaslaw/IdealGasGate.h"
#include "experiments/kit/gaslaw/IdealGasPanel.h"
#include "experiments/kit/gaslaw/MercuryBeaker.h"
#include "experiments/kit/gaslaw/MoleculeModels.h"
#include "experiments/kit/gaslaw/Moleculespass.h"
#include "experiments/kit/gaslaw/PlateDoor.h"
#include "experiments/kit/gaslaw/PressurePlate.h"
#include "experiments/kit/gaslaw/ReadingRow.h"
#include "experiments/kit/gaslaw/ReadingTable.h"
#include "experiments/kit/gaslaw/RideCameraHook.h"
#include "experiments/kit/gaslaw/TubeDrag.h"
#include "experiments/kit/gaslaw/TyreGate.h"
#include "experiments/kit/gaslaw/TyrePanel.h"
#include "experiments/kit/gaslaw/TyreRide.h"
#include "experiments/kit/gaslaw/ValveKnob.h"
#include "experiments/kit/graphs/PointGraph.h"
#include "experiments/kit/holders/HolderCamera.h"
#include "experiments/kit/holders/SecondCamera.h"
#include "experiments/kit/holders/Surroundings.h"
#include "experiments/kit/holders/TabHolders.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace TK417 {

inline constexpr char kModule[] = "TK417";
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

// ---- the frame and its cameras ----
class CameraController : public Lab::Thin<CameraController, kit::HolderCamera, "CameraController"> {
  protected:
    // A press on any control answers the ride's popup: it goes at once.
    void PressedOverScreen() override;
    // A press on the bench closes Boyle's reading table.
    void PressedOverBench() override;
};
// The tyre's own camera: its views glide over 1.5 s and it keeps orbiting in the tour.
class OthercameraMovement : public Lab::Thin<OthercameraMovement, kit::SecondCamera, "OthercameraMovement"> {
  public:
    OthercameraMovement();
};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};
class EnableScroll : public Lab::Thin<EnableScroll, kit::EnableScroll, "EnableScroll"> {};
class EnableOrbit : public Lab::Thin<EnableOrbit, kit::EnableOrbit, "EnableOrbit"> {};
// The camera lesson's free camera: orbit on every press, the wheel, zoom buttons within
// [minZoomV, maxZoomV], the touch path and its hint on touch devices.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement();
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};
class CameraPositionChangeController
    : public Lab::Thin<CameraPositionChangeController, kit::CameraPositionChangeController,
                       "CameraPositionChangeController"> {};
class EnvironmentChangeController
    : public Lab::Thin<EnvironmentChangeController, kit::EnvironmentChangeController,
                       "EnvironmentChangeController"> {};
// An activity's holder: opening one clears the molecules ("Hydrogen") the ideal gas left.
class ExperimentObject : public Lab::Thin<ExperimentObject, kit::ExperimentHolder, "ExperimentObject"> {
  public:
    ExperimentObject() { sweptTag = "Hydrogen"; }
};
class TabMethods : public Lab::Thin<TabMethods, kit::TabMethods, "TabMethods"> {};
// Pause, sound and reset; the reset of Boyle's law (holder 2) rebuilds it without moving the tour,
// and pausing leaves the sound as the sound button set it.
class UIManager : public Lab::Thin<UIManager, kit::HolderUI, "UIManager"> {
  public:
    UIManager() {
        resetsAlone = 2;
        pauseMutes = false;
    }
};
class RevertInstruction : public Lab::Thin<RevertInstruction, kit::RevertInstruction, "RevertInstruction"> {};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};

// ---- Boyle's law ----
class Boyleslaw_UIController
    : public Lab::Thin<Boyleslaw_UIController, kit::gaslaw::BoylesLawPanel, "Boyleslaw_UIController"> {};
class BoyleslawController
    : public Lab::Thin<BoyleslawController, kit::gaslaw::BoylesLawApparatus, "BoyleslawController"> {};
class BoylesLaw_World_UI_Controller
    : public Lab::Thin<BoylesLaw_World_UI_Controller, kit::gaslaw::BoylesLawArrows,
                       "BoylesLaw_World_UI_Controller"> {};
class Interactiononbeaker
    : public Lab::Thin<Interactiononbeaker, kit::gaslaw::MercuryBeaker, "Interactiononbeaker"> {};
class Linerenderdeltahleftside
    : public Lab::Thin<Linerenderdeltahleftside, kit::gaslaw::FillLine, "Linerenderdeltahleftside"> {};
class Tubemove : public Lab::Thin<Tubemove, kit::gaslaw::TubeDrag, "Tubemove"> {};
class TableOfReadings : public Lab::Thin<TableOfReadings, kit::gaslaw::ReadingTable, "TableOfReadings"> {};
class TableEntry : public Lab::Thin<TableEntry, kit::gaslaw::ReadingRow, "TableEntry"> {};
class Window_Graph : public Lab::Thin<Window_Graph, kit::PointGraph, "Window_Graph"> {};
class GraphSubButtonClick
    : public Lab::Thin<GraphSubButtonClick, kit::gaslaw::GraphKindButtons, "GraphSubButtonClick"> {};

// ---- the ideal gas ----
class IdealGasUIController
    : public Lab::Thin<IdealGasUIController, kit::gaslaw::IdealGasPanel, "IdealGasUIController"> {};
class IdealGasBehaviourController
    : public Lab::Thin<IdealGasBehaviourController, kit::gaslaw::IdealGasApparatus,
                       "IdealGasBehaviourController"> {};
class HoldConstantE_D : public Lab::Thin<HoldConstantE_D, kit::gaslaw::HoldConstantPanel, "HoldConstantE_D"> {
};
class OnmouseDrag : public Lab::Thin<OnmouseDrag, kit::gaslaw::PressurePlate, "OnmouseDrag"> {};
class GameController : public Lab::Thin<GameController, kit::gaslaw::GasBox, "GameController"> {};
class InteractiononNob : public Lab::Thin<InteractiononNob, kit::gaslaw::ValveKnob, "InteractiononNob"> {};
class Moleculespass : public Lab::Thin<Moleculespass, kit::gaslaw::Moleculespass, "Moleculespass"> {};
class interactiononpressureplate
    : public Lab::Thin<interactiononpressureplate, kit::gaslaw::PlateDoor, "interactiononpressureplate"> {};
class Hydrogen : public Lab::Thin<Hydrogen, kit::gaslaw::Hydrogen, "Hydrogen"> {};
// The plate's marker.
class PressureplateMove : public Lab::Thin<PressureplateMove, engine::Behaviour, "PressureplateMove"> {};

// ---- the tyre ----
class GasLaw_UI_Controller
    : public Lab::Thin<GasLaw_UI_Controller, kit::gaslaw::TyrePanel, "GasLaw_UI_Controller"> {};
class GasLawController : public Lab::Thin<GasLawController, kit::gaslaw::TyreRide, "GasLawController"> {};
class interaction_pump : public Lab::Thin<interaction_pump, kit::gaslaw::AirPump, "interaction_pump"> {};
class animationTriggerMethods
    : public Lab::Thin<animationTriggerMethods, kit::gaslaw::RideCameraHook, "animationTriggerMethods"> {};

// ---- degrees of freedom ----
class DegreeofFreedom_UI_Controller : public Lab::Thin<DegreeofFreedom_UI_Controller, kit::gaslaw::DofPanel,
                                                       "DegreeofFreedom_UI_Controller"> {};
class DegreeOfFreedomController
    : public Lab::Thin<DegreeOfFreedomController, kit::gaslaw::MoleculeModels, "DegreeOfFreedomController"> {
};
class Interaction_on_axis
    : public Lab::Thin<Interaction_on_axis, kit::gaslaw::AxisLine, "Interaction_on_axis"> {};

// ---- the tour's card gates ----
class EnableSomemethod_Ideal
    : public Lab::Thin<EnableSomemethod_Ideal, kit::gaslaw::IdealGasGate, "EnableSomemethod_Ideal"> {};
class Enable_RunSomeMethodIn_Degree
    : public Lab::Thin<Enable_RunSomeMethodIn_Degree, kit::gaslaw::DofGate, "Enable_RunSomeMethodIn_Degree"> {
};
class Enable_RunSomeMethodIn_Boyles : public Lab::Thin<Enable_RunSomeMethodIn_Boyles, kit::gaslaw::BoylesGate,
                                                       "Enable_RunSomeMethodIn_Boyles"> {};
class Enable_RunSomeMethodIn_Gas
    : public Lab::Thin<Enable_RunSomeMethodIn_Gas, kit::gaslaw::TyreGate, "Enable_RunSomeMethodIn_Gas"> {};

}  // namespace TK417
