#pragma once
// The kit's reference module: every kit family a scene binds, under this module's names, declared
// the way a module declares itself. Its scenes (scenes/make_scene.py) are the kit's reference
// scenes, walked in the app by their scenarios and loaded by the kit's tests:
//
// - "KitReference": the tabbed lab (frame, bus, tab tree, step sequencer and its hooks, parts,
//   tour, camera, instruction zoom, inference and graph panels, stopwatch, bench parts, pose
//   recorder, quiz, line graph, inset camera);
// - "KitReferenceMotor": the motor bench with its start panel (motor and lesson families);
// - "KitReferenceHolders": the tab-holder frame with its cameras and surroundings;
// - "KitReferenceMolecules": the molecules' movers in a glass tank.
#include <string>
#include <vector>

#include "experiments/kit/bench/BurnerFlame.h"
#include "experiments/kit/bench/MakeTransparent.h"
#include "experiments/kit/common/PoseRecorder.h"
#include "experiments/kit/frame/LabKit.h"
#include "experiments/kit/graphs/LineGraph.h"
#include "experiments/kit/holders/HolderCamera.h"
#include "experiments/kit/holders/Surroundings.h"
#include "experiments/kit/holders/TabHolders.h"
#include "experiments/kit/molecules/MolecularMotion.h"
#include "experiments/kit/motor/MotorFrame.h"
#include "experiments/kit/optics/InsetCamera.h"
#include "experiments/kit/panels/GraphViewer.h"
#include "experiments/kit/quiz/HeatTransferQuiz.h"
#include "experiments/kit/sequencer/BenchSequencer.h"
#include "experiments/kit/sequencer/StepSequencer.h"
#include "experiments/kit/tour/ShowLabelInstruction.h"
#include "experiments/kit/zoom/InstructionZoom.h"

namespace KitReference {

// ---- the tabbed lab ----
inline constexpr char kBusChannel[] = "KitReference";
class EventManager : public kit::ChannelBus<kBusChannel> {};

kit::LabFrameSettings LabSettings();
using Lab = kit::Module<kBusChannel, LabSettings>;

class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {};
class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};
// The tour's last hint starts the tour's first experiment.
class ShowLabelInstruction
    : public Lab::Thin<ShowLabelInstruction, kit::ShowLabelInstruction, "ShowLabelInstruction"> {
  public:
    ShowLabelInstruction() { firstExperiment = "Heating"; }
};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
};
class ObserveTrigger : public Lab::Thin<ObserveTrigger, kit::ObserveTrigger, "ObserveTrigger"> {};
// Two thin classes over one kit class: each keeps its own instance.
class Label : public Lab::Thin<Label, kit::Label, "Label"> {};
class PointerLabel : public Lab::Thin<PointerLabel, kit::Label, "PointerLabel"> {};
class MouseMovement : public Lab::Thin<MouseMovement, kit::OrbitCamera, "MouseMovement"> {};
class CameraSwitch : public Lab::Thin<CameraSwitch, kit::ViewSwitch, "CameraSwitch"> {};
class MouseCursor : public Lab::Thin<MouseCursor, kit::PointerGuard, "MouseCursor"> {};
class ZoomManager : public Lab::Thin<ZoomManager, kit::ZoomManager, "ZoomManager"> {};
class InstructionZoom : public Lab::Thin<InstructionZoom, kit::InstructionZoom, "InstructionZoom"> {};
class InferencePanelSetText
    : public Lab::Thin<InferencePanelSetText, kit::InferencePanel, "InferencePanelSetText"> {};
class GraphViewer : public Lab::Thin<GraphViewer, kit::GraphViewer, "GraphViewer"> {};
class LineGraph : public Lab::Thin<LineGraph, kit::LineGraph, "LineGraph"> {};
// A lab clock of its own: the module's bus channel must not make it a bench stopwatch.
class Clock : public Lab::Thin<Clock, kit::ClockController, "Clock"> {};
class BurnerFlame : public Lab::Thin<BurnerFlame, kit::BurnerFlame, "BurnerFlame"> {};
class MakeTransparent : public Lab::Thin<MakeTransparent, kit::MakeTransparent, "MakeTransparent"> {};
class PoseRecorder : public Lab::Thin<PoseRecorder, kit::PoseRecorder, "PoseRecorder"> {};
class FollowPose : public Lab::Thin<FollowPose, kit::FollowPose, "FollowPose"> {};
class Bench : public Lab::Thin<Bench, kit::BenchSequencer, "Bench"> {};
// The molecules' movers ("KitReferenceMolecules"), the per-frame copy of the random pushes.
class RandomizeForce : public Lab::Thin<RandomizeForce, kit::RandomizeForce, "RandomizeForce"> {};
class GasMolecularMovement
    : public Lab::Thin<GasMolecularMovement, kit::GasMolecularMovement, "GasMolecularMovement"> {};
class MoveMeRandomely : public Lab::Thin<MoveMeRandomely, kit::MoveMeRandomely, "MoveMeRandomely"> {};
class ObjectShake : public Lab::Thin<ObjectShake, kit::ObjectShake, "ObjectShake"> {};
class ObjectShake1 : public Lab::Thin<ObjectShake1, kit::ObjectShake1, "ObjectShake1"> {};
class DestroyMolecule : public Lab::Thin<DestroyMolecule, kit::DestroyMolecule, "DestroyMolecule"> {};

// The heat-transfer quiz on this lab's bus.
class QuizController : public Lab::Thin<QuizController, kit::HeatTransferQuiz, "QuizController"> {
  protected:
    std::string Channel() const override { return kBusChannel; }
};

// The step sequencer with every hook it passes through recorded in `calls` (and logged), the walk
// itself the kit's.
class ExperimentObject : public Lab::Thin<ExperimentObject, kit::StepSequencer, "ExperimentObject"> {
  public:
    std::vector<std::string> calls;

  protected:
    bool OnApparatusCreated() override;
    void OnStepShown(kit::InteractiveObjectTrigger* part, int step) override;
    void OnIdle(kit::InteractiveObjectTrigger* part, int step) override;
    void OnStepAnswered(kit::InteractiveObjectTrigger* part, int step) override;
    void OnPartEvent(kit::InteractiveObjectTrigger* part, const std::string& event) override;
    engine::Routine OnStepDone(engine::Ref<kit::InteractiveObjectTrigger> part, std::string event,
                               bool* cancelled) override;
    void OnSequenceEnd() override;
    void OnReset() override;

  private:
    void Note(std::string call);
};

// ---- the motor bench ----
struct MotorLab {
    static constexpr const char* kName = "KitReferenceMotor";
    static kit::MotorProfile Settings() { return {}; }
};
using Motor = kit::MotorFrame<MotorLab>;

// ---- the tab-holder frame ----
inline constexpr char kHolderChannel[] = "KitReferenceHolders";
class HolderEvents : public kit::ChannelBus<kHolderChannel> {};
kit::LabFrameSettings HolderSettings();
using HolderLab = kit::Module<kHolderChannel, HolderSettings>;

class HolderUI : public HolderLab::Thin<HolderUI, kit::HolderUI, "UIManager"> {};
class ExperimentHolder : public HolderLab::Thin<ExperimentHolder, kit::ExperimentHolder, "ExperimentObject"> {
};
class TabMethods : public HolderLab::Thin<TabMethods, kit::TabMethods, "TabMethods"> {};
class HolderCamera : public HolderLab::Thin<HolderCamera, kit::HolderCamera, "CameraController"> {};
class EnvironmentChangeController
    : public HolderLab::Thin<EnvironmentChangeController, kit::EnvironmentChangeController,
                             "EnvironmentChangeController"> {};
class CameraPositionChangeController
    : public HolderLab::Thin<CameraPositionChangeController, kit::CameraPositionChangeController,
                             "CameraPositionChangeController"> {};

}  // namespace KitReference
