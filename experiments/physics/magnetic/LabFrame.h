#pragma once
// The magnet lab's frame: the kit's tabbed lab, sequencer, tour, inference panel and camera family
// under the names this module's scene uses, on this module's bus. The UIManager adds the view anchors
// of the charged-particle bench and the label state; the sequencer adds the parts outside the bench,
// the introduction texts and the "button" step events the bench controllers wait for.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/kit/camera/CameraViews.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "experiments/kit/zoom/InstructionZoom.h"

namespace engine {
class Button;
}

namespace Magnetic {

inline constexpr char kModule[] = "Magnetic";

inline constexpr const char* kStraightConductor = "Straight Conductor";
inline constexpr const char* kCircularCoil = "Circular Coil";
inline constexpr const char* kSolenoid = "Solenoid";
inline constexpr const char* kToroid = "Toroid";
inline constexpr const char* kCurrentCarryingRod = "Current Carrying Rod";
inline constexpr const char* kChargedParticles = "Motion of Charged Particles";

// The guided tour (demonstration) is on.
bool TourOn();

kit::LabFrameSettings LabSettings();
using Lab = kit::Module<kModule, LabSettings>;

// The module's own bus: its events never reach the framework's bus or another module's.
class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
// The two tabs and their experiments, as a tab tree text.
const char* BuiltInTabTree();
// The main tab an experiment sits under ("" for none).
std::string TabOf(const std::string& experiment);
// The introduction text of an experiment ("" for an unknown name).
std::string IntroText(const std::string& experiment);
// The step indexes at which an experiment's sequencer announces "button" to its bench.
std::vector<int> ButtonSteps(const std::string& experiment);

class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    // The camera view anchors the view buttons glide to.
    engine::Ref<engine::GameObject> FrontPos, TopPos, LeftPos, RightPos;
    engine::Ref<engine::Button> resetstraightconductor;  // the bench's second reset button
    engine::Ref<engine::GameObject> hee;                 // "SimulationLab", once hidden
    engine::Ref<engine::GameObject> benchDisplay;        // the apparatus on the table before a bench opens
    bool showlab = false;                                // the student asked for the 3D labels

    UIManager() { labConfigJson = BuiltInTabTree(); }
    void Start() override;
    void Update() override;
    // The anchors of the charged-particle bench, or back to the lab's.
    void MoveAnchors(const std::string& experiment);
    // The introduction's OK: the introduction goes.
    void CloseStartInfo();
    // The top bar's "Labels": the 3D labels asked for or put away. Each label shows while it is
    // asked for and its part is there to name (the hand-rule labels once the hand is up), so a
    // press made before the hand shows is kept, not undone by the hand's next frame.
    void ToggleLabels();
    // The start hint that invites the first click (child 25 of the panel root).
    static engine::GameObject* StartHint();

  private:
    void GlideToFront();
    // The lab's table and its side views, which the charged particles' view puts away.
    void BenchViewsBack();
    bool rodView_ = false;  // the front view is the rod bench's
};

class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};

class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { firstExperimentAfterOrbit = kStraightConductor; }

  protected:
    // The tour's own hints lead to the tabs after the camera lesson: the free bench's start hint
    // would be a second card beside each of them.
    void AfterTourStarts() override;
};

class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
  public:
    std::string nextaction;  // the "controller" event's argument of a one-shot part

  protected:
    void Interacted(int state) override;
    // An experiment with guided steps of its own ends its tour from them, so its last part does not
    // report the end a second time (a second report would skip the next experiment of the tour).
    bool ReportsTourEnd() const override;
};

class ObserveTrigger : public Lab::Thin<ObserveTrigger, kit::ObserveTrigger, "ObserveTrigger"> {};
class Label : public Lab::Thin<Label, kit::Label, "Label"> {};

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> hiddenButton;  // the experiment's own screen controls
    std::vector<engine::Ref<kit::InteractiveObjectTrigger>> ButtonObjects;  // parts outside the bench
    engine::Ref<engine::GameObject> StartInfotext;                          // the introduction panel
    engine::Ref<engine::GameObject> ObserveInstruction;
    bool clicked = false;  // a screen control has been pressed since the experiment was shown

    void Awake() override;
    void Update() override;
    void Enable() override;
    void Disable() override;
    // The introduction text into StartInfotext (child 0 -> child 0).
    void startinfo();
    void observeoff();

  protected:
    bool OnApparatusCreated() override;
    // The bubble by its part on the screen (the tap and current steps by the tap control), kept on
    // the screen; the tap and current steps' bubbles tap and show the current as well.
    void PlaceBubble(engine::GameObject* bubble, engine::Button* button,
                     kit::InteractiveObjectTrigger* part) override;
    engine::Routine OnStepDone(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName,
                               bool* advance) override;
    void OnReset() override;
    void OnSequenceEnd() override;

  private:
    engine::Routine HideObserveLater();
    engine::Routine EndTourAtOnce();
};

// The notch only raises the panel again, and only once the bench has given its conclusion (the
// bench sets FirstClick itself).
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {
  public:
    InferencePanelSetText() {
        notchToggles = false;
        threeArgumentSetsFirstClick = false;
    }
};

// This module's copy of the orbit-and-zoom camera (the kit's base copy): the zoom slider holds the
// field of view itself, so the tour's 40 and 70 are fields of view, as the tour means them.
kit::CameraProfile CameraProfile();
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(CameraProfile()); }
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::CameraViews, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};
class CameraLookAt : public Lab::Thin<CameraLookAt, kit::FaceCamera, "CameraLookAt"> {};
class ZoomManager : public Lab::Thin<ZoomManager, kit::ZoomManager, "ZoomManager"> {};
class InstructionZoom : public Lab::Thin<InstructionZoom, kit::InstructionZoom, "InstructionZoom"> {};

// The supply voltage of the straight conductor bench, and that bench's current range with it.
class MeasurementComponent
    : public Lab::Thin<MeasurementComponent, engine::Behaviour, "MeasurementComponent"> {
  public:
    int currentVoltageValue = 0;
    engine::Ref<engine::GameObject> parent;  // the object with the bench controller

    void Start() override;
    void Update() override;
};

// The current range at a supply voltage: V/20 and V/2 at 0, 3, 6, 9 and 12 V; none at others.
struct CurrentRange {
    float min, max;
};
bool RangeFor(int volts, CurrentRange* out);

}  // namespace Magnetic
