#pragma once
// Effects of electric current: the kit's tabbed lab with seven experiments under three tabs
// ("Electrical Circuit Basics": the components and their symbols, designing a circuit; "Heating
// Effects of Current": bulbs that heat up, heating appliances, the fuse and the circuit breaker;
// "Magnetic Effects of Current": the compass beside a current-carrying wire, the electromagnet,
// the electric bell). Each experiment is a bench of parts pressed (or dragged) in order; the
// compass, the electromagnet and the bell have controllers of their own (Circuits.h) worked by the
// sliders and buttons of their panels.
#include <string>
#include <vector>

#include "experiments/kit/frame/LabKit.h"

namespace effects_of_electric_current {

inline constexpr char kModule[] = "effects_of_electric_current";

// The experiments in the tour's order, each under its main tab.
inline const std::vector<std::string> kTourSequence = {
    "Electrical Components & Symbols", "Designing an Electric Circuit", "Heating Effects on Various Items",
    "Real-Life Examples", "Compass", "Electromagnet", "Electric Bell"};
inline constexpr char kBasics[] = "Electrical Circuit Basics";
inline constexpr char kHeating[] = "Heating Effects of Current";
inline constexpr char kMagnetic[] = "Magnetic Effects of Current";
// The main tab an experiment sits under ("" for a name that is none of the seven).
std::string MainTabOf(const std::string& experiment);
// The tab tree the lab carries in code.
const char* BuiltInTabTree();

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;
bool TourOn();

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    UIManager() { labConfigJson = BuiltInTabTree(); }
};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {};
class InstructionDataScript : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { firstExperimentAfterOrbit = kTourSequence.front(); }
};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  public:
    MouseMovement() {
        ZoomMaxBound = 70;
        ignoreDragsFromScreenControls = true;
    }
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
class CameraLookAt : public Lab::Thin<CameraLookAt, kit::FaceCamera, "CameraLookAt"> {};
class HandleLabel : public Lab::Thin<HandleLabel, kit::HandleLabel, "HandleLabel"> {};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};

// The step events the lab's controllers answer to.
inline constexpr char kPinEvent[] = "Pin";          // the designed circuit's plug goes in
inline constexpr char kPlugKeyEvent[] = "Plug_Key"; // the heating bench's key closes
inline constexpr char kPlugEvent[] = "Plug";        // the compass circuit's key closes
inline constexpr char kKeyEvent[] = "Key";          // the electromagnet's key closes
inline constexpr char kBoxEvent[] = "Box";          // the bell's switch closes

}  // namespace effects_of_electric_current
