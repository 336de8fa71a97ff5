#pragma once
// Effects of electric current: the kit's tabbed lab with seven experiments under three tabs
// ("Electrical Circuit Basics": the components and their symbols, designing a circuit; "Heating
// Effects of Current": bulbs that heat up, heating appliances, the fuse and the circuit breaker;
// "Magnetic Effects of Current": the compass beside a current-carrying wire, the electromagnet,
// the electric bell). Each experiment is a bench of parts pressed (or dragged) in order; the
// compass, the electromagnet and the bell have controllers of their own (Circuits.h) worked by the
// sliders and buttons of their panels.
#include <any>
#include <string>
#include <vector>

#include "engine/ui/Button.h"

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
// The lab's tour hands on from five of its experiments by an event of its own, "Electrical": the
// reset button and the guide's next button (`nextButton`) then lead to the next experiment, or to
// the congratulations after the last.
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    UIManager() { labConfigJson = BuiltInTabTree(); }
    engine::Ref<engine::Button> nextButton;
    void Start() override;
    void EletricalCom_Reset(const std::any& name);

  private:
    void LeadOn(engine::Button* b, bool last);
};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
// A part of a bench. The tour's end of an experiment is its observation, not its last part's click.
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
  protected:
    bool ReportsTourEnd() const override { return false; }
};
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

// A hint that goes away at the next press anywhere (the pointer's primary button).
class UiClick : public Lab::Thin<UiClick, engine::Behaviour, "UiClick"> {
  public:
    void Update() override;
};
class resetoff : public Lab::Thin<resetoff, engine::Behaviour, "resetoff"> {
  public:
    void Update() override;
};
// Turns about its own up axis, `degreesPerSecond` (a fan's blades, a meter's disc).
class Rotate : public Lab::Thin<Rotate, engine::Behaviour, "Rotate"> {
  public:
    float degreesPerSecond = 20;
    void Update() override;
};

// The inference panel rises with a heading and a message after `delay` seconds.
void ShowInference(const std::string& heading, const std::string& message, float delay);

// The tour's hand-over of an experiment that ends by its observation.
inline constexpr char kElectricalEvent[] = "Electrical";
// The step events the lab's controllers answer to.
inline constexpr char kPinEvent[] = "Pin";          // the designed circuit's plug goes in
inline constexpr char kPlugKeyEvent[] = "Plug_Key"; // the heating bench's key closes
inline constexpr char kPlugEvent[] = "Plug";        // the compass circuit's key closes
inline constexpr char kKeyEvent[] = "Key";          // the electromagnet's key closes
inline constexpr char kBoxEvent[] = "Box";          // the bell's switch closes
inline constexpr char kCoverEvent[] = "Bell_Cover"; // the bell's cover comes off

}  // namespace effects_of_electric_current
