#pragma once
// The human eye: the kit's tabbed lab under the names its scene uses, with this lab's settings. Two
// tabs: "Eye & it's working" (the labelled eye model, image formation on the retina) and
// "Correction of Eye Defects" (myopia, hypermetropia and presbyopia, and both defects at once, each
// corrected by the lens the student puts before the eye). The tab tree is the scene's JSON.
#include <any>
#include <string>
#include <vector>

#include "experiments/kit/bench/Bubbles.h"
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/panels/GraphViewer.h"
#include "experiments/kit/panels/PHMeter.h"

namespace Eye {

inline constexpr char kModule[] = "Eye";
// The experiments in the tour's order.
inline const std::vector<std::string> kTourSequence = {"Eye", "Image Formation", "Myopia",
                                                       "Hypermetropia & Presbyopia", "Myopia & Hypermetropia"};
// What this lab does differently from the kit's tabbed lab.
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;
bool TourOn();

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};

// The frame. An open quiz takes the whole screen: "FullscreenExperiment" "disable" hides the reset
// button, the zoom slider and the bottom panel, "enable" shows them again (any other text does
// nothing); either way the reset hint goes.
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    void Start() override;
    void DisableUI(const std::any& value);
};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};

// The tour: entering it puts the scene's start panel away; the camera lesson's end offers "Eye".
class InstructionDataScript : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { firstExperimentAfterOrbit = kTourSequence.front(); }
    // From the objective straight to the zoom lesson (the view lessons skipped).
    void NextObjective();

  protected:
    void AfterTourStarts() override;
};

// A pressed part; the tour's last part tells the tour the experiment is over once its press has
// played out (5 s without an animation of its own).
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
  public:
    InteractiveObjectTrigger() { waitForLastStep = true; }
};
class ObserveTrigger : public Lab::Thin<ObserveTrigger, kit::ObserveTrigger, "ObserveTrigger"> {};
class Label : public Lab::Thin<Label, kit::Label, "Label"> {};
class InstructionObject : public Lab::Thin<InstructionObject, kit::InstructionObject, "InstructionObject"> {};
class HandleLabel : public Lab::Thin<HandleLabel, kit::HandleLabel, "HandleLabel"> {};
class ClockController : public Lab::Thin<ClockController, kit::ClockController, "ClockController"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class CameraLookAt : public Lab::Thin<CameraLookAt, kit::FaceCamera, "CameraLookAt"> {};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  public:
    // The tour's view buttons are clicked before its zoom lesson: counted as the orbit, their
    // releases kept the orbit hint from coming after a zoom by the wheel.
    MouseMovement() {
        ignoreDragsFromScreenControls = true;
        tourOrbitNeedsATurn = true;
    }
};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
class GraphViewer : public Lab::Thin<GraphViewer, kit::GraphViewer, "GraphViewer"> {};
class PHMeter : public Lab::Thin<PHMeter, kit::PHMeter, "PHMeter"> {};
class bubbleRelease : public Lab::Thin<bubbleRelease, kit::BubbleRelease, "bubbleRelease"> {};
class BubbleScript : public Lab::Thin<BubbleScript, kit::BubbleScript, "BubbleScript"> {};

}  // namespace Eye
