#pragma once
// The surface tension and viscosity lab: the kit's tabbed lab, guided tour and camera under the
// names this lab's scene uses, on the matter labs' frame (kit::StressLabFrame). Each experiment is
// a bench run by its own controller (the film balance, the floating bench, the capillary tube);
// the experiment object only builds the bench and lends the benches its step bubbles.
#include <functional>
#include <string>

#include "experiments/kit/camera/OrbitZoomCamera.h"
#include "experiments/kit/camera/PointerFlag.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "experiments/kit/tour/ShowLabelInstruction.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace Surface_Tension_Viscocity {

inline constexpr char kModule[] = "Surface_Tension_Viscocity";
// The experiments, as their tabs, their activities and the tour name them.
inline constexpr char kConcept[] = "Surface tension : Concept";
inline constexpr char kViscosity[] = "Viscosity of engine oil";
inline constexpr char kAirplane[] = "Designing an airplane";
inline constexpr char kCapillary[] = "Capillary Action";

kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;

class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {};
// The experiments under "Main"; also holds the camera's view buttons and zoom slider, which the
// benches show when they open.
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {
  public:
    engine::Ref<engine::GameObject> SwitchButtons, ZoomSlider;
    // Shows the view buttons and the zoom slider of the controller on "Main", when there is one.
    static void ShowCameraControls();
};
// The labels hint, then the frame's pointer at the first tab, follow the camera lesson: its closing
// hint gives way to them.
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {
  public:
    InstructionDataScript() { closingHintYields = true; }
};
// A hint for free mode only: shown in the tour, it hides itself (the tour's cards lead there).
class FreeModeHint : public Lab::Thin<FreeModeHint, engine::Behaviour, "FreeModeHint"> {
  public:
    void OnEnable() override;
};
// The labels hint that ends the tour's camera lesson; its click starts the first experiment.
class showlabelinstruction
    : public Lab::Thin<showlabelinstruction, kit::ShowLabelInstruction, "showlabelinstruction"> {
  public:
    showlabelinstruction() { firstExperiment = kConcept; }
};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitZoomCamera, "MouseMovement"> {
  public:
    MouseMovement() { UseProfile(kit::CameraProfile::FluidBench()); }
};
// The view buttons. A stage seen by its own camera (the airplane's stages, the car on the highway)
// turns that camera's rig to the view as well, the top view tilting it.
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {
  protected:
    void ApplyRig(kit::CameraView view) override;
};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerFlag, "MouseCursor"> {};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
class HandleLabel : public Lab::Thin<HandleLabel, kit::HandleLabel, "HandleLabel"> {};
class Label : public Lab::Thin<Label, kit::Label, "Label"> {};

// One experiment: builds its bench from the template and lends the bench's controller the step
// bubbles of the tour.
class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    // A bubble with `text` over the world point `anchor` whose button runs `action`, its card (and
    // the button under it) kept on the screen; null without a bubble template or holder.
    engine::GameObject* StepBubble(const std::string& text, engine::Vector3 anchor, std::function<void()> action);
    // The experiment at or above `go` in the scene (the bench's own), or null.
    static ExperimentObject* Above(engine::GameObject* go);

  protected:
    // The benches show the camera's view buttons and zoom slider and run their own steps.
    bool OnApparatusCreated() override;
};

// Whether the guided tour is running.
bool TourOn();
// Clears what the guidance's current step shows, without moving on.
void ClearGuidanceStep();
// Moves a tour bubble's card (child 1) to the pointer's left or below it when it would run off the
// screen, keeps it inside, and puts the bubble's button (child 2) just under it.
void KeepBubbleOnScreen(engine::GameObject* bubble);
// Moves the guidance past its last step: an activity has ended the lab's guidance.
void FinishGuidance();
// Raises a module event on the lab's bus.
void Fire(const std::string& event, const std::string& argument);
// The answer field's four state tints (normal, highlighted, pressed, selected).
void PaintField(engine::InputField* field, engine::Color colour);
// Shows or hides each object.
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool on);
// Locks or unlocks a button (null-safe).
void Unlock(engine::Button* button, bool on);
void Unlock(const engine::Ref<engine::Button>& button, bool on);

// The guidance steps the benches report outside the tour, by name.
inline const Lab::Step kWeightPlaced{"WeightOnPan"};
inline const Lab::Step kLiquidChosen{"FilmLiquid"};
inline const Lab::Step kLengthStepped{"FrameLength"};
inline const Lab::Step kWeightRaised{"RaiseWeight"};
inline const Lab::Step kFloatingOpened{"FloatingBench"};
inline const Lab::Step kStriderZoomed{"StriderZoomed"};
inline const Lab::Step kStriderMeasured{"StriderAngle"};
inline const Lab::Step kStriderSank{"StriderSinks"};
inline const Lab::Step kClipChosen{"PaperClip"};
inline const Lab::Step kPinLaid{"PinOnWater"};
inline const Lab::Step kClipZoomed{"PinZoomed"};
inline const Lab::Step kClipMeasured{"PinAngle"};
inline const Lab::Step kTubePlaced{"TubeInLiquid"};
inline const Lab::Step kMeniscusZoomed{"MeniscusZoomed"};
inline const Lab::Step kCapillaryLiquid{"CapillaryLiquid"};
inline const Lab::Step kCapillaryRadius{"TubeRadius"};
inline const Lab::Step kBubbleMade{"BubbleMade"};
inline const Lab::Step kBubbleRisen{"BubbleRisen"};
inline const Lab::Step kOilPoured{"OilPoured"};
inline const Lab::Step kEngineTemperature{"EngineTemperature"};
inline const Lab::Step kUseCaseRun{"UseCase"};
inline const Lab::Step kRunEnded{"RunEnded"};
inline const Lab::Step kLaboratoryOpened{"Laboratory"};
inline const Lab::Step kSamplePoured{"SamplePoured"};
inline const Lab::Step kBallMaterial{"BallMaterial"};
inline const Lab::Step kBallSizeStep{"BallSize"};
inline const Lab::Step kBallAtBottom{"BallAtBottom"};
inline const Lab::Step kViscosityQuestion{"ViscosityQuestion"};
inline const Lab::Step kTakeOffAngle{"TakeOffAngle"};
inline const Lab::Step kLiftSpeed{"LiftSpeed"};
inline const Lab::Step kPressureDifference{"PressureDifference"};
inline const Lab::Step kWingAnswered{"WingArea"};
inline const Lab::Step kFinalTry{"FinalTry"};
inline const Lab::Step kTakeOffPressed{"TakeOff"};

}  // namespace Surface_Tension_Viscocity
