#pragma once
// Solar System: the kit's tabbed lab with seven activities in three tabs. The frame (tabs, reset,
// pause, zoom, the tour and its camera lesson, the two sliding panels) is the kit's; each activity
// is a controller of this module inside its experiment's template (Planets.h, EarthMoon.h,
// Stars.h, SmallBodies.h). The activities reach the frame through the helpers below.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/panels/InstructionPanel.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/kit/zoom/InstructionZoom.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace SolarSystem {

inline constexpr char kModule[] = "SolarSystem";

inline constexpr char kPlanets[] = "Planets";
inline constexpr char kEarthMoon[] = "Earth & Moon";
inline constexpr char kConstellations[] = "Constellations";
inline constexpr char kPoleStar[] = "Locating Pole Star";
inline constexpr char kComets[] = "Comets";
inline constexpr char kMeteors[] = "Meteors";
inline constexpr char kAsteroids[] = "Asteroids";

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

// The tab bar: three tabs, seven experiments.
const char* BuiltInTabTree();
bool TourOn();

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    UIManager() { labConfigJson = BuiltInTabTree(); }
    engine::Ref<engine::Component> ScreenTitle;
    void Start() override;
};

// The activity switcher on "Main", with the objects every activity sets up its view with.
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {
  public:
    engine::Ref<engine::GameObject> SolarSystem_;  // the whole solar system the tour opens on
    engine::Ref<engine::GameObject> MainCamera, ZoomSlider, SwitchCameraButtons;
};

// Each experiment's holder. Its steps are walked only in the tour: the activity reports each one
// by name; a step on a screen control shows that control's hint instead of a bubble.
class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    void Disable() override;
    // The tour's bubble stays on its part as the camera moves: an activity places its camera after the
    // bubble is made, and the student may turn the view.
    void LateUpdate() override;

  protected:
    bool OnApparatusCreated() override;
    void OnStepShown(kit::InteractiveObjectTrigger* part, int index) override;
    void PlaceBubble(engine::GameObject* bubble, engine::Button* button, kit::InteractiveObjectTrigger* part) override;
    // The activities end their own tour leg ("instructionEnd").
    void OnSequenceEnd() override {}

  private:
    engine::Ref<engine::GameObject> bubble_;
    engine::Ref<engine::Transform> bubblePart_;
};

class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
  protected:
    bool ReportsTourEnd() const override { return false; }
};

class InstructionDataScript : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { firstExperimentAfterOrbit = kPlanets; }

  protected:
    // The camera lesson is given on the whole solar system.
    void AfterTourStarts() override;
};
class StartInstructions : public Lab::Thin<StartInstructions, kit::InstructionPanel, "StartInstructions"> {};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
class InstructionZoom : public Lab::Thin<InstructionZoom, kit::InstructionZoom, "InstructionZoom"> {};
class ZoomManager : public Lab::Thin<ZoomManager, kit::ZoomManager, "ZoomManager"> {};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  public:
    MouseMovement() { ignoreDragsFromScreenControls = true; }
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
class CameraLookAt : public Lab::Thin<CameraLookAt, kit::FaceCamera, "CameraLookAt"> {};

// The name of the experiment on show (the last active child of "Main"), for the scene's bindings;
// "" with none, leaving `ChildObject` as it was.
class ActiveExperiment : public Lab::Thin<ActiveExperiment, engine::Behaviour, "ActiveExperiment"> {
  public:
    engine::Ref<engine::GameObject> MainObj, ChildObject;
    void Start() override;
    std::string CheckActiveExperiment();
};

// ---- what the activities share ------------------------------------------------------------------

// The holder whose template copy holds `go` (its nearest ancestor with a holder), or null.
ExperimentObject* HolderOf(engine::GameObject* go);
// In the tour, reports a done step to the holder of `mainParent`, by the reporting object's name.
void ReportStep(engine::GameObject* mainParent, const std::string& name);
// Destroys the tour's step bubble still shown, if any.
void RemoveStepBubble();
// The activity's opening message in the instruction panel (its notch may bring it back).
void StartMessage(const std::string& text);
// The activity's conclusion in the inference panel (its notch may bring it back).
void ShowInference(const std::string& heading, const std::string& text);
// Hides a control's tour hint (its child 1).
void HideTourHint(engine::Button* b);
// In the tour, a control's step is done: reported by `reporter`'s name, the control's hint hidden.
void ControlStepDone(engine::GameObject* mainParent, engine::GameObject* reporter, engine::Button* control);
void HideSolarSystem();
// The object whose collider lies under the pointer, seen from the main camera, or null.
engine::GameObject* ObjectUnderPointer();

// Where an activity puts the main camera and what controls it leaves the student.
struct CameraSetUp {
    engine::Vector3 position{-10, 55, -107};
    engine::Vector3 euler{30, 0, 0};
    bool controls = true;  // orbit, pointer guard and the fixed views
    float yMin = -1000, yMax = 1000;
    bool zoomShown = true, viewsShown = true;
    std::optional<float> fieldOfView;
    engine::Rect viewport{0, 0, 1, 1};
};
void SetCamera(const CameraSetUp& setup);
// The set-up of the view from space (the orbit controls on) at another pose and pitch limits.
CameraSetUp FreeView(engine::Vector3 position = {-10, 55, -107}, engine::Vector3 euler = {30, 0, 0},
                     float yMin = -1000, float yMax = 1000);
// A fixed view: no orbit, no zoom, no view buttons, the field of view given.
CameraSetUp FixedView(engine::Vector3 position, float fieldOfView);
// In the tour only the pose: the controls stay as the tour left them.
void PlaceCamera(engine::Vector3 position, engine::Vector3 euler, std::optional<float> fieldOfView = {},
                 engine::Rect viewport = {0, 0, 1, 1});

}  // namespace SolarSystem
