#pragma once
// The light lab: the kit's tabbed lab under the names its scene uses, with this lab's settings. Its
// tab tree is fixed in code; every activity is run by its own controller inside its bench copy,
// which ends the activity's run through the sequencer; the run's end raises the inference panel
// with the texts the activity gave when it opened.
#include <functional>
#include <string>
#include <vector>

#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/sequencer/StepSequencer.h"

namespace Light_TK604 {

inline constexpr char kModule[] = "Light_TK604";

inline constexpr char kBendingTunnel[] = "Bending of Tunnel";
inline constexpr char kPeriscope[] = "Periscope";
inline constexpr char kLawsOfReflection[] = "Laws of Reflection";
inline constexpr char kRegularIrregular[] = "Regular & Irregular Reflection";
inline constexpr char kPrism[] = "Prism";
inline constexpr char kMirrorsLenses[] = "Mirrors & Lenses";

// The tabs in order, each with its experiments (none: the tab is itself the experiment).
struct LightTab {
    std::string name;
    std::vector<std::string> experiments;
};
const std::vector<LightTab>& Tabs();
// The tab tree text the frame builds its bar from.
std::string TabTreeText();
// The experiments in the order the tour takes them.
std::vector<std::string> TourSequence();

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

// Guided mode (the tour) is on.
bool TourOn();

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    UIManager() { labConfigJson = TabTreeText(); }
};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    // Which events of its parts the activity understands ("PRISM", "PERISCOPE"; any other text: none
    // beyond the step switch).
    std::string ActiveExperiment_;

    // A tour bubble of an activity's own chain at the anchor: any open bubble closes first; its
    // button runs `next` and closes it.
    engine::GameObject* ChainBubble(const std::string& text, engine::GameObject* anchor, std::function<void()> next);

  protected:
    // The prism's first step is its torch, switched on from the screen, the periscope's its depth
    // slider: the bench waits for them.
    bool OnApparatusCreated() override;
    // "Prisum": the second prism is placed, and the light through both follows. "Pipe_Up": the
    // periscope's eyepiece is lowered, and its view follows.
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& eventName) override;
    // The periscope's hatch, once open, shows the submarine's inside; its last step is its ray
    // diagram, from the screen: lowering the eyepiece leaves the run open for it.
    engine::Routine OnStepDone(engine::Ref<kit::InteractiveObjectTrigger> part, std::string eventName,
                               bool* advance) override;
    // The inference the activity wrote into the panel comes up a second later, then the kit's
    // reset hint.
    void OnSequenceEnd() override;
};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
  protected:
    // The periscope's last part (its eyepiece) is not the end of its run in the tour: its ray
    // diagram, from the screen, is.
    bool ReportsTourEnd() const override { return experiment != kPeriscope; }
};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript();
    void Awake() override;

  protected:
    // The tour opens on the lab's own objective: an experiment opened before it wrote its own there.
    void BeforeTourStarts() override;
    void AfterTourStarts() override;

  private:
    std::string labObjective_;
};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  public:
    // Typing an angle or pressing a button moves the control, not the camera.
    MouseMovement() { ignoreDragsFromScreenControls = true; }
};
// The view buttons; the top view is where the laser and the target can be turned, so the switch
// remembers whether it is the view chosen last.
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {
  public:
    bool topviewSelected = false;
    CameraSwitch();

  protected:
    void ApplyRig(kit::CameraView view) override;
    // The tour's camera lesson (no experiment open yet) has views of its own round the first bench's
    // picture: from the lab's front view the tunnel, end on at arm's length, read as a grey cone.
    std::string ActiveActivity() const override;
};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};

// What every activity does as it opens: the camera back at the front view, its objective on the
// objective panel (shown again; not in the tour), and its inference texts in the inference panel for
// the end of its run.
void OpenActivity(const std::string& objective, const std::string& heading, const std::string& inference);
// The camera held at this pose, its orbit off (an activity that puts the student in one place).
void HoldCamera(engine::Vector3 position, engine::Vector3 euler);

}  // namespace Light_TK604
