#pragma once
// Laws of motion: the kit's tabbed lab under the names this lab's scene uses, with this lab's
// settings: three main tabs (the three laws), two experiments under each, one experiment open at a
// time under "Main", its apparatus made afresh from its template on every opening and reset. Each
// experiment's own script ends its run (its inference, in the tour its "instructionEnd"); the step
// sequencer only counts the parts the student clicks.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "experiments/kit/common/SoundToggle.h"
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/sequencer/StepSequencer.h"

namespace LawsOfMotion {

inline constexpr char kModule[] = "LawsOfMotion";

inline constexpr char kCardboardCoin[] = "Cardboard & Coin";
inline constexpr char kDrivingCar[] = "Driving a car";
inline constexpr char kCarSeatBelt[] = "Car & Seat-Belt";
inline constexpr char kVelocityTimeGraph[] = "Velocity time graph";
inline constexpr char kRecoilOfGun[] = "Recoil of gun";
inline constexpr char kBoatJump[] = "Jumping of man from a boat";

// The bench's tab table: each main tab with its experiments, in order.
inline const std::vector<std::pair<std::string, std::vector<std::string>>> kTabs = {
    {"First Law", {kCardboardCoin, kDrivingCar}},
    {"Second Law", {kCarSeatBelt, kVelocityTimeGraph}},
    {"Third Law", {kRecoilOfGun, kBoatJump}}};
// The experiments this bench holds so far: the tab bar and the tour offer only these, so no button
// leads to an experiment the scene does not have.
inline const std::vector<std::string> kBuiltExperiments = {kCardboardCoin, kDrivingCar, kCarSeatBelt, kVelocityTimeGraph,
                                                      kRecoilOfGun, kBoatJump};

// The tab table cut to the built experiments (a main tab with none left is dropped), in table order.
std::vector<std::pair<std::string, std::vector<std::string>>> BuiltTabs();
// The same as the tab tree text the frame reads.
std::string BuiltTabTree();
// The tour's experiments: the built ones in table order.
std::vector<std::string> TourSequence();

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

// The guided tour is running.
bool TourOn();

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};

class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    // The sliding message box of the coin experiment's idle hints.
    engine::Ref<engine::GameObject> customMessageBox;
    UIManager() { labConfigJson = BuiltTabTree(); }
};

// Shows the scenery of the open experiment: the laboratory for the coin, the road outdoors for the
// cars, the ground for the graph and the guns, the water for the boat.
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {
  public:
    engine::Ref<engine::GameObject> PhysicsLab, OutDoors, BoatWater, Ground, SwitchCamera, ZoomSliderGameObj;
    void Update() override;
    // The lab's main camera ("Main Camera"): experiments with cameras of their own switch it off
    // while they are open; it comes back when they close.
    engine::GameObject* MainCameraObject();
    // The name of the open experiment ("" with none): the last child of "Main" active in the scene.
    static std::string CheckActiveExperiment();

  private:
    engine::Ref<engine::GameObject> mainCamera_;
};

class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    // The experiment's own script ends the run: outside the tour the reset hint comes 5 s later.
    void EndOfRun();
    // The holder of the experiment whose apparatus holds `go`, or null.
    static ExperimentObject* Above(engine::GameObject* go);

  protected:
    // The parts' sequence ends with the last click; the script's own last action ends the run.
    void OnSequenceEnd() override {}
    // The lab's main camera comes back when an experiment with a camera of its own closes.
    void OnReset() override;

  private:
    engine::Routine ResetHintLater(int run);
};

// A clickable part: the click is handed to its experiment's own script (the coin's `ObjectClick`);
// the experiment's script, not the part, tells the tour that the experiment is done.
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
  protected:
    void Interacted(int state) override;
    bool ReportsTourEnd() const override { return false; }
};

class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { firstExperimentAfterOrbit = TourSequence().front(); }
};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {
  public:
    // Dragging the flick slider moves the slider, not the camera.
    MouseMovement() { ignoreDragsFromScreenControls = true; }
};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};

// The sound button (object "AudioManager"): the bench opens quiet; a press gives the cars' and the
// weapons' sounds, the next takes them away. The rifle's shot is exempt: `Recoil` mutes it itself.
class AudioMAnager : public Lab::Thin<AudioMAnager, kit::SoundToggle, "AudioMAnager"> {
  public:
    AudioMAnager() { exemptSource = "Rifle"; }
    // The scene's sound button, or null.
    static AudioMAnager* Find();
};

// The tour's step `current` of an experiment's controls in order: only it live, its hint (the
// object named like it with "Hint" after, at or below it) shown; the others locked, hints hidden.
void ShowTourStep(const std::vector<engine::Selectable*>& steps, int current);

// Writes an experiment's inference on the panel, raised `delay` seconds later, and lets the notch
// bring it back.
void WriteInference(const std::string& heading, const std::string& message, float delay);

}  // namespace LawsOfMotion
