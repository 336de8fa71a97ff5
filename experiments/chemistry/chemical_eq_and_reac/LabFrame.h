#pragma once
// Types of chemical reactions: the kit's tabbed lab and its reaction bench (step sequencer with a
// formula board, side hints and the sliding inference panel; bubbles, the burner flame and its heat
// control; the camera, the tour and its lesson) under the names this module's scene uses, with the
// module's settings. The two quiz screens are the module's own (Questionaire.h, Match.h).
#include <string>
#include <vector>

#include "engine/ui/Slider.h"
#include "experiments/kit/bench/Bubbles.h"
#include "experiments/kit/camera/OrbitCamera.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/camera/ViewSwitch.h"
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/sequencer/ReactionBenchSequencer.h"
#include "experiments/kit/zoom/InstructionZoom.h"

namespace ChemicalEqAndReac {

inline constexpr char kModule[] = "ChemicalEqAndReac";

// The experiments in the tour's order ("Congratulations", the tour's end, follows them); each is an
// activity under the Controller and a button of the tab tree.
inline const std::vector<std::string> kTourSequence = {
    "Balancing Chemical Equations", "Concept",
    "Combination Reaction",         "Decomposition Reaction",
    "Displacement Reaction",        "Double Displacement Reaction",
    "Oxidation and Reduction"};
// The burner's heat control, shown while a burner burns.
inline constexpr char kBurnerControl[] = "BurnerHeatController";

// This module's differences from the kit's tabbed lab.
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;
// The tab tree: "Balancing Chemical Equations" is an experiment on its own tab, the other six sit
// under "Chemical Reactions".
const char* BuiltInTabTree();
// Guided mode (the tour) is on.
bool TourOn();

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};

class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    UIManager() { labConfigJson = BuiltInTabTree(); }
};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::ReactionBenchSequencer, "ExperimentObject"> {
  public:
    ExperimentObject() {
        // Lighting the burner brings its heat control; the litmus step and turning it off put it away.
        profile.controlShownBy = {"onBunsen"};
        profile.controlHiddenBy = {"litmus_to_tube_red", "offBunsen"};
    }
};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
};
class ObserveTrigger : public Lab::Thin<ObserveTrigger, kit::ObserveTrigger, "ObserveTrigger"> {};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
class bubbleRelease : public Lab::Thin<bubbleRelease, kit::BubbleRelease, "bubbleRelease"> {};
class BubbleScript : public Lab::Thin<BubbleScript, kit::BubbleScript, "BubbleScript"> {};
class FlameLevel : public Lab::Thin<FlameLevel, kit::FlameLevel, "FlameLevel"> {};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    // The orbit lesson leads straight into the first experiment.
    InstructionDataScript() { firstExperimentAfterOrbit = kTourSequence.front(); }
};
// A drag that begins on a screen control (the burner's heat slider) moves that control, not the bench.
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  public:
    MouseMovement() { ignoreDragsFromScreenControls = true; }
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
class ZoomManager : public Lab::Thin<ZoomManager, kit::ZoomManager, "ZoomManager"> {};
class InstructionZoom : public Lab::Thin<InstructionZoom, kit::InstructionZoom, "InstructionZoom"> {
  public:
    InstructionZoom() { sourceBelow = true; }
};

}  // namespace ChemicalEqAndReac
