#pragma once
// Titration: the kit's tabbed lab with three benches, one per acid-base pair ("Strong Acid vs
// Strong Base", "Weak Acid vs Strong Base", "Strong Acid vs Weak Base"). Each bench makes up the
// base, fills the burette and titrates three flasks of acid (A, B and C) while the pH meter reads
// the flask, the indicator changes colour and the curve of pH against volume is drawn
// (ExperimentObject.h, TitrationCurve.h). A speed slider runs a titration faster.
#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/graphs/LineGraph.h"
#include "experiments/kit/panels/GraphViewer.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/panels/PHMeter.h"

namespace Titration {

inline constexpr char kModule[] = "Titration";

// The experiments in tab and tour order.
inline const std::vector<std::string> kTourSequence = {"Strong Acid vs Strong Base", "Weak Acid vs Strong Base",
                                                       "Strong Acid vs Weak Base"};
// The speed control, shown while a titration runs.
inline constexpr char kSpeedControl[] = "TitrationSpeedController";
// What the pH meter shows while its flask holds nothing.
inline constexpr char kNoReading[] = "--";

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;
bool TourOn();

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    // The titration's speed: the game clock runs at the slider's value + 1.
    engine::Ref<engine::Slider> TitrationSpeedControlSlider;
    void ControlTitrationSpeed() { TimeScaleFrom(TitrationSpeedControlSlider.get()); }
};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
class PHMeter : public Lab::Thin<PHMeter, kit::PHMeter, "PHMeter"> {};
class GraphViewer : public Lab::Thin<GraphViewer, kit::GraphViewer, "GraphViewer"> {};
class Graph : public Lab::Thin<Graph, kit::LineGraph, "Graph"> {};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { firstExperimentAfterOrbit = kTourSequence.front(); }
};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
// The apparatus names the labels button shows, each turned to the camera.
class CameraLookAt : public Lab::Thin<CameraLookAt, kit::FaceCamera, "CameraLookAt"> {};

}  // namespace Titration
