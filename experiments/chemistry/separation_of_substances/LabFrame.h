#pragma once
// Separation of substances: the kit's tabbed lab under the names its scene uses, with this lab's settings.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "experiments/kit/bench/MakeTransparent.h"
#include "experiments/kit/camera/PointerGuard.h"
#include "experiments/kit/common/SoundToggle.h"
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/panels/InferencePanel.h"
#include "experiments/kit/panels/InstructionPanel.h"
#include "experiments/kit/parts/HandleLabel.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "experiments/kit/stopwatch/ClockController.h"
#include "experiments/kit/zoom/InstructionZoom.h"

namespace SeparationOfSubstances {

inline constexpr char kModule[] = "SeparationOfSubstances";
// The tour's experiments, in the order it walks them.
inline const std::vector<std::string> kTourSequence = {"Threshing",
                                                       "Winnowing",
                                                       "Sieving",
                                                       "Sedimentation, Decantation & Filtration",
                                                       "Evaporation & Condensation",
                                                       "Magnetic Separation",
                                                       "Saturated & Unsaturated Solution"};
// The second sieving bench, opened from the sieving bench's own buttons rather than a tab.
inline constexpr char kWheatMill[] = "WheatMill";
// What this lab does differently from the kit's tabbed lab.
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
// In the tour the flour sieve's last part does not end the sieving: its bench hands the tour on to the
// wheat mill, whose last part ends it.
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
  protected:
    void Interacting() override {
        if (experiment != kWheatMill) return;
        millsEnd_ = true;
        experiment = "Sieving";  // the tour's name for both sieving benches
    }
    bool ReportsTourEnd() const override { return experiment != "Sieving" || millsEnd_; }

  private:
    bool millsEnd_ = false;
};
// The tour: after the camera lesson the labels button's pointer (the tour's `labelInstruction`),
// whose press moves it to the hint button, whose press opens the first experiment. Outside the tour
// the hint button lights the part the running experiment waits for.
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    engine::Ref<engine::Button> Label, Hint;  // each one's child 0 is its pointer

    void LabelClick();
    void HintClick();
};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
// The start-instruction panel, held back while the inference panel is up.
class StartInstructions : public Lab::Thin<StartInstructions, kit::InstructionPanel, "StartInstructions"> {
  protected:
    bool InferenceUp() const override {
        auto* inference = InferencePanelSetText::instance.get();
        return inference && inference->UP && inference->FirstClick;
    }
};
// The bench clock: "StartClock" starts it from 00:00, "TimeLapse" "Start"/"Stop" runs it 20 times
// faster while a slow step (settling, heating, stirring) plays.
class ClockController : public Lab::Thin<ClockController, kit::ClockController, "ClockController"> {
  public:
    ClockController() { profile = kit::StopwatchProfile::OnBus(kModule); }
};
// A label that hides while its part moves and comes back when it rests.
class HandleLabel : public Lab::Thin<HandleLabel, kit::HandleLabel, "HandleLabel"> {};
// A vessel the student clicks to see into: its sphere collider takes presses exactly while `change`
// allows the switch, and `toggle` off keeps it as it is.
class MakeTransparent : public Lab::Thin<MakeTransparent, kit::MakeTransparent, "MakeTransparent"> {
  public:
    bool toggle = true;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void Switch(const std::string& name);
};
// The sound button: the lab opens quiet.
class AudioMAnager : public Lab::Thin<AudioMAnager, kit::SoundToggle, "AudioMAnager"> {};
// A held instruction text shown enlarged on a phone.
class ZoomManager : public Lab::Thin<ZoomManager, kit::ZoomManager, "ZoomManager"> {};
class InstructionZoom : public Lab::Thin<InstructionZoom, kit::InstructionZoom, "InstructionZoom"> {};
// A 3D label that keeps facing the camera.
class CameraLookAt : public Lab::Thin<CameraLookAt, kit::FaceCamera, "CameraLookAt"> {};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};

}  // namespace SeparationOfSubstances
