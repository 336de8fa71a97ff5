#pragma once
// The current electricity lab's frame: the kit's tab holders and cameras (kit/holders,
// kit/camera), the tab bar's slider and top-bar buttons (framework/tabs) and the kit's gas-law
// activities (kit/gaslaw, on the measuring bench's profile), under the names this module's scenes
// use, and the guidance steps and tour cards its code reports by name. The circuit's own classes
// have their headers beside this one.
#include <string_view>

#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/kit/gaslaw/AirPump.h"
#include "experiments/kit/gaslaw/AxisLine.h"
#include "experiments/kit/gaslaw/BoylesLawApparatus.h"
#include "experiments/kit/gaslaw/BoylesLawArrows.h"
#include "experiments/kit/gaslaw/BoylesLawPanel.h"
#include "experiments/kit/gaslaw/ChamberDoor.h"
#include "experiments/kit/gaslaw/DofPanel.h"
#include "experiments/kit/gaslaw/FillLine.h"
#include "experiments/kit/gaslaw/GasBox.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"
#include "experiments/kit/gaslaw/GraphKindButtons.h"
#include "experiments/kit/gaslaw/HoldConstantPanel.h"
#include "experiments/kit/gaslaw/Hydrogen.h"
#include "experiments/kit/gaslaw/IdealGasApparatus.h"
#include "experiments/kit/gaslaw/IdealGasPanel.h"
#include "experiments/kit/gaslaw/MercuryBeaker.h"
#include "experiments/kit/gaslaw/MoleculeModels.h"
#include "experiments/kit/gaslaw/PressurePlate.h"
#include "experiments/kit/gaslaw/ReadingRow.h"
#include "experiments/kit/gaslaw/ReadingTable.h"
#include "experiments/kit/gaslaw/RideCameraHook.h"
#include "experiments/kit/gaslaw/TyrePanel.h"
#include "experiments/kit/gaslaw/TyreRide.h"
#include "experiments/kit/holders/HolderCamera.h"
#include "experiments/kit/holders/SecondCamera.h"
#include "experiments/kit/holders/Surroundings.h"
#include "experiments/kit/holders/TabHolders.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "framework/tabs/EnableTopBar.h"
#include "framework/tabs/HideTabsBySlider.h"

namespace CurrentElectricity {

inline constexpr char kModule[] = "CurrentElectricity";
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

// The guidance steps, in the order a student meets them on the V-I bench.
inline const Lab::Step kVICurveOpened{"OpenVICurve"};       // the V-I bench opened
// A piece's step is done when it lands on a stand, not when it is picked up: the next hint
// waits until then.
inline const Lab::Step kBatteryPlaced{"PlaceBattery"};       // the battery on a stand
inline const Lab::Step kAmmeterPlaced{"PlaceAmmeter"};       // the ammeter on a stand
inline const Lab::Step kVoltmeterPlaced{"PlaceVoltmeter"};   // the voltmeter on a stand
inline const Lab::Step kPlacementFixed{"FixPlacement"};      // the placement fixed
inline const Lab::Step kTerminalsSwapped{"SwapTerminals"};   // a piece's terminals turned round
inline const Lab::Step kReadingsOpened{"StartReadings"};     // on from the correct-circuit message
inline const Lab::Step kTablePassed{"TablePassed"};          // the five readings passed the check
inline const Lab::Step kGraphPlotted{"PlotGraph"};           // the V-I graph drawn
inline const Lab::Step kQuestionAnswered{"AnswerQuestion"};  // a question answered right
inline const Lab::Step kBridgeKey{"BridgeKey"};              // the metre bridge's plug key in
inline const Lab::Step kBridgeJockey{"BridgeJockey"};        // its jockey onto the wire

// The tour's last camera card: past it, an activity's presses move the cards on.
inline const Lab::Card kLastCameraCard{"Orbit"};

// The guidance follows the bench shown: each tab builds its bench afresh, so opening the V-I bench
// or the metre bridge, in whichever order, takes the hint to that bench's first step (not to a step
// of the other bench, nor to "Open the V-I curve tab"). Not in the tour, whose cards guide alone.
void HintTheBenchOpened(std::string_view firstStep);

// ---- the frame and its cameras ----
class CameraController : public Lab::Thin<CameraController, kit::HolderCamera, "CameraController"> {
  public:
    // The one-time controls hint waits while the V-I bench's set-up panel ("TerminalPanel") is
    // open: placing the pieces is the student's first job there; the hint comes back after (not
    // once the tour has begun). The tour starts with the board's opening objective, whatever bench
    // was open (each bench writes its own there).
    void OnEnable() override;
    void Update() override;

  protected:
    // A press on the ideal gas box's lid ("door") opens it, or closes it again.
    void PressedOverBench() override;

  private:
    bool hintWaiting_ = false;
    bool tourStarted_ = false;
    std::string openingObjective_;
};
// The second camera: its views glide over 1.5 s and it keeps orbiting in the tour.
class OthercameraMovement
    : public Lab::Thin<OthercameraMovement, kit::GlidingSecondCamera, "OthercameraMovement"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};
class EnableScroll : public Lab::Thin<EnableScroll, kit::EnableScroll, "EnableScroll"> {};
class EnableOrbit : public Lab::Thin<EnableOrbit, kit::EnableOrbit, "EnableOrbit"> {};
// The camera lesson's free camera: the measuring benches' orbit camera.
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
class UIManager : public Lab::Thin<UIManager, kit::HolderUI, "UIManager"> {};
class RevertInstruction : public Lab::Thin<RevertInstruction, kit::RevertInstruction, "RevertInstruction"> {};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};
class HideTabsBySlider : public Lab::Thin<HideTabsBySlider, framework::HideTabsBySlider, "HideTabsBySlider"> {
};
class EnableTopBar : public Lab::Thin<EnableTopBar, framework::EnableTopBar, "EnableTopBar"> {};
// The V-I activity's marker.
class VI_Curve_Controller : public Lab::Thin<VI_Curve_Controller, engine::Behaviour, "VI_Curve_Controller"> {
};

// ---- the gas-law activities (the kit's family on the measuring bench's profile) ----
class IdealGasUIController
    : public Lab::Thin<IdealGasUIController, kit::gaslaw::IdealGasPanel, "IdealGasUIController"> {};
class IdealGasBehaviourController
    : public Lab::Thin<IdealGasBehaviourController, kit::gaslaw::IdealGasApparatus,
                       "IdealGasBehaviourController"> {};
class HoldConstantE_D : public Lab::Thin<HoldConstantE_D, kit::gaslaw::HoldConstantPanel, "HoldConstantE_D"> {
};
class OnmouseDrag : public Lab::Thin<OnmouseDrag, kit::gaslaw::PressurePlate, "OnmouseDrag"> {};
class GameController : public Lab::Thin<GameController, kit::gaslaw::GasBox, "GameController"> {};
class Hydrogen : public Lab::Thin<Hydrogen, kit::gaslaw::Hydrogen, "Hydrogen"> {};
// The plate's marker.
class PressureplateMove : public Lab::Thin<PressureplateMove, engine::Behaviour, "PressureplateMove"> {};
class GraphSubButtonClick
    : public Lab::Thin<GraphSubButtonClick, kit::gaslaw::GraphKindButtons, "GraphSubButtonClick"> {};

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
class TableOfReadings : public Lab::Thin<TableOfReadings, kit::gaslaw::ReadingTable, "TableOfReadings"> {};
class TableEntry : public Lab::Thin<TableEntry, kit::gaslaw::ReadingRow, "TableEntry"> {};

class GasLaw_UI_Controller
    : public Lab::Thin<GasLaw_UI_Controller, kit::gaslaw::TyrePanel, "GasLaw_UI_Controller"> {};
class GasLawController : public Lab::Thin<GasLawController, kit::gaslaw::TyreRide, "GasLawController"> {};
class interaction_pump : public Lab::Thin<interaction_pump, kit::gaslaw::AirPump, "interaction_pump"> {};
class animationTriggerMethods
    : public Lab::Thin<animationTriggerMethods, kit::gaslaw::RideCameraHook, "animationTriggerMethods"> {};

class DegreeofFreedom_UI_Controller : public Lab::Thin<DegreeofFreedom_UI_Controller, kit::gaslaw::DofPanel,
                                                       "DegreeofFreedom_UI_Controller"> {};
class DegreeOfFreedomController
    : public Lab::Thin<DegreeOfFreedomController, kit::gaslaw::MoleculeModels, "DegreeOfFreedomController"> {
};
class Interaction_on_axis
    : public Lab::Thin<Interaction_on_axis, kit::gaslaw::AxisLine, "Interaction_on_axis"> {};

}  // namespace CurrentElectricity
