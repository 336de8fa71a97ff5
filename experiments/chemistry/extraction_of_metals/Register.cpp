// The extraction module's classes, by the names its scene uses ("ExtractionOfMetals.UIManager").
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/extraction_of_metals/ElectrodeView.h"
#include "experiments/chemistry/extraction_of_metals/ExperimentObject.h"
#include "experiments/chemistry/extraction_of_metals/LabFrame.h"
#include "experiments/chemistry/extraction_of_metals/MetalRuns.h"
#include "experiments/chemistry/extraction_of_metals/StartInstructions.h"

using namespace ExtractionOfMetals;

// Each string is the outside name of a member, so a C++ member can be renamed freely while its
// string stays, but a changed string no longer matches the scene.
QUILLET_REGISTER(ExtractionOfMetalsModule) {
    // The names written with ExtractionOfMetals:: pick this module's own types, even if another
    // type of the same name is visible here.
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, ExtractionOfMetals::InteractiveObjectTrigger,
                      InferencePanelSetText, ClockController, ExtractionOfMetals::MakeTransparent,
                      InstructionDataScript, MouseMovement, CameraSwitch, MouseCursor>();
    kit::RecordOf<Lab, Reaction>("Reaction")
        .Field("event", &Reaction::event)
        .Field("target", &Reaction::target)
        .Field("state", &Reaction::state)
        .Field("heated", &Reaction::heated)
        .Field("timeLapse", &Reaction::timeLapse);
    using EO = ExperimentObject;
    kit::ClassOf<Lab, EO>()
        .Field("ActiveExperiment", &EO::ActiveExperiment)
        .Field("isSulphide", &EO::isSulphide)
        .Field("tourExperiment", &EO::tourExperiment)
        .Field("reactions", &EO::reactions)
        .Field("burnerOn", &EO::burnerOn)
        .Field("burnerOff", &EO::burnerOff)
        .Field("clockStarts", &EO::clockStarts)
        .Field("boardDelayed", &EO::boardDelayed)
        .Field("boardDelay", &EO::boardDelay)
        .Field("slider", &EO::slider)
        .Field("ObserveInstruction", &EO::ObserveInstruction)
        .Method("SetAnimationSpeed", &EO::SetAnimationSpeed)
        .Method("ObserveSpeedIncrease", &EO::ObserveSpeedIncrease);
    // Described ahead of MetalRun, whose observations field is a vector of these records.
    kit::RecordOf<Lab, Observation>("Observation")
        .Field("step", &Observation::step)
        .Field("text", &Observation::text)
        .Field("slider", &Observation::slider);
    // Runs refer to each other by string: refining and tourNext hold the name of another run, so
    // renaming a run means changing those strings too. The entries of steps, instructions and
    // formulae belong together by position, so a part added to one list needs its place in the
    // others.
    kit::RecordOf<Lab, MetalRun>("MetalRun")
        .Field("name", &MetalRun::name)
        .Field("code", &MetalRun::code)
        .Field("ore", &MetalRun::ore)
        .Field("setup", &MetalRun::setup)
        .Field("steps", &MetalRun::steps)
        .Field("instructions", &MetalRun::instructions)
        .Field("formulae", &MetalRun::formulae)
        .Field("message", &MetalRun::message)
        .Field("heading", &MetalRun::heading)
        .Field("inference", &MetalRun::inference)
        .Field("midwayStep", &MetalRun::midwayStep)
        .Field("midwayMessage", &MetalRun::midwayMessage)
        .Field("midwayHeading", &MetalRun::midwayHeading)
        .Field("midwayInference", &MetalRun::midwayInference)
        .Field("refining", &MetalRun::refining)
        .Field("tourNext", &MetalRun::tourNext)
        .Field("observations", &MetalRun::observations);
    kit::RecordOf<Lab, MetalChoice>("MetalChoice").Field("code", &MetalChoice::code).Field("button", &MetalChoice::button);
    // Just the public set-up is listed. The private running_, midwayDone_, tourStarted_ and
    // serial_ are the state of a run in progress; they begin from their initialisers and are not
    // set from here.
    kit::ClassOf<Lab, MetalRuns>()
        .Field("runs", &MetalRuns::runs)
        .Field("metals", &MetalRuns::metals)
        .Field("sulphide", &MetalRuns::sulphide)
        .Field("carbonate", &MetalRuns::carbonate)
        .Field("refine", &MetalRuns::refine)
        .Field("panel", &MetalRuns::panel)
        .Field("messageDelay", &MetalRuns::messageDelay);
    // Show is bound as a method, next to the fields, so that it too can be reached by name.
    kit::ClassOf<Lab, ElectrodeView>()
        .Field("ShowAnodeCathode", &ElectrodeView::ShowAnodeCathode)
        .Field("walls", &ElectrodeView::walls)
        .Field("labels", &ElectrodeView::labels)
        .Method("Show", &ElectrodeView::Show);
    // The class adds no fields of its own, so it needs no field table.
    kit::RegisterThin<Lab, StartInstructions>();
}
