#pragma once
// The current electricity lab's frame: the kit's tab holders and cameras (kit/holders,
// kit/camera), the tab bar's slider and top-bar buttons (framework/tabs), under the names this
// module's scenes use, and the guidance steps and tour cards its code reports by name. The
// circuit's own classes have their headers beside this one.
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/ModuleFrame.h"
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
inline const Lab::Step kBatteryPressed{"PlaceBattery"};      // the battery picked up
inline const Lab::Step kAmmeterPressed{"PlaceAmmeter"};      // the ammeter picked up
inline const Lab::Step kVoltmeterPressed{"PlaceVoltmeter"};  // the voltmeter picked up
inline const Lab::Step kPlacementFixed{"FixPlacement"};      // the placement fixed
inline const Lab::Step kTerminalsSwapped{"SwapTerminals"};   // a piece's terminals turned round
inline const Lab::Step kReadingsOpened{"StartReadings"};     // on from the correct-circuit message
inline const Lab::Step kTablePassed{"TablePassed"};          // the five readings passed the check
inline const Lab::Step kGraphPlotted{"PlotGraph"};           // the V-I graph drawn
inline const Lab::Step kQuestionAnswered{"AnswerQuestion"};  // a question answered right
inline const Lab::Step kBridgeKey{"BridgeKey"};              // the metre bridge's plug key in
inline const Lab::Step kBridgeJockey{"BridgeJockey"};        // its jockey onto the wire

// The tour's last camera card: past it, an activity opened runs in instruction mode.
inline const Lab::Card kLastCameraCard{"Orbit"};

// ---- the frame and its cameras ----
class CameraController : public Lab::Thin<CameraController, kit::HolderCamera, "CameraController"> {};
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
class ExperimentObject : public Lab::Thin<ExperimentObject, kit::ExperimentHolder, "ExperimentObject"> {};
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

}  // namespace CurrentElectricity
