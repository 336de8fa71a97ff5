#pragma once
// Light and Shadows: the kit's tabbed lab under the names its scene uses, with this lab's settings:
// which materials let light through, the sun across the sky and its shadow, and the heat quiz.
#include <string>
#include <vector>

#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/quiz/Basic2dQuiz.h"
#include "experiments/kit/quiz/HeatTransferQuiz.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "experiments/kit/sky/SkySimulation.h"

namespace LightAndShadows {

inline constexpr char kModule[] = "LightAndShadows";

// The experiments the tour walks, in order; the tabs the lab's tab tree holds.
inline const std::vector<std::string> kTourSequence = {
    "Transparency", "Pinhole Camera", "Clear Day",     "Cloudy",
    "Night",        "Solar Eclipse",  "Lunar Eclipse", "Quiz"};

// What this lab does differently from the kit's tabbed lab.
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    // The orbit lesson leads straight into the first experiment.
    InstructionDataScript() { firstExperimentAfterOrbit = kTourSequence.front(); }
};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
};
class Label : public Lab::Thin<Label, kit::Label, "Label"> {};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  public:
    // Dragging the glass's or the time's slider moves the slider, not the view.
    MouseMovement() { ignoreDragsFromScreenControls = true; }
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
// The sorting quiz of the materials: transparent, translucent or opaque.
class Basic2dQuiz : public Lab::Thin<Basic2dQuiz, kit::Basic2dQuiz, "Basic2dQuiz"> {};
// The heat-transfer quiz: its last button hands back to this lab's tour.
class QuizController : public Lab::Thin<QuizController, kit::HeatTransferQuiz, "QuizController"> {
  protected:
    std::string Channel() const override { return kModule; }
};
// The shadow benches' time-of-day slider, and the pinhole camera's and the eclipses' sliders that
// scrub an animation.
class SliderControlledSim
    : public Lab::Thin<SliderControlledSim, kit::SliderControlledSim, "SliderControlledSim"> {};
class SliderControlledAnimation : public Lab::Thin<SliderControlledAnimation, kit::SliderControlledAnimation,
                                                   "SliderControlledAnimation"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};

}  // namespace LightAndShadows
