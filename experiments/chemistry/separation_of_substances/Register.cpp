// Separation of substances's classes, by the names its scene uses ("SeparationOfSubstances.UIManager").
#include "engine/anim/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/separation_of_substances/Activities.h"
#include "experiments/chemistry/separation_of_substances/ExperimentObject.h"

using namespace SeparationOfSubstances;

// Publishes the lab's classes to the engine's reflection under the names its scene uses, with the
// fields and methods reachable by name. Classes with no entries of their own go through one
// RegisterThin list, and most others chain Field and Method entries on ClassOf. A derived bench
// lists just the members it adds, so the opening texts and clock events stand under
// ExperimentOpening alone. Each string repeats its member's name, so a rename here has to be
// matched in the scene.
QUILLET_REGISTER(SeparationOfSubstancesModule) {
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, InteractiveObjectTrigger, MouseMovement, CameraSwitch,
                      MouseCursor, InferencePanelSetText, ClockController, HandleLabel,
                      ZoomManager, InstructionZoom, CameraLookAt, ThreshingController,
                      MagneticController>();
    kit::ClassOf<Lab, ExperimentOpening>()
        .Field("startInstruction", &ExperimentOpening::startInstruction)
        .Field("inferenceHeading", &ExperimentOpening::inferenceHeading)
        .Field("inferenceMessage", &ExperimentOpening::inferenceMessage)
        .Field("startsClock", &ExperimentOpening::startsClock)
        .Field("speedsClock", &ExperimentOpening::speedsClock)
        .Field("heatsThermometer", &ExperimentOpening::heatsThermometer)
        .Field("coolsThermometer", &ExperimentOpening::coolsThermometer);
    kit::ClassOf<Lab, SievingController>()
        .Field("chooser", &SievingController::chooser)
        .Field("FlourSieve", &SievingController::FlourSieve)
        .Field("WheatMill", &SievingController::WheatMill);
    // Husk is ordered by wind level with calm first, so slider value 3 goes with its fourth entry.
    // Count is running state and stays out of the list.
    kit::ClassOf<Lab, WinnowingController>()
        .Field("SliderParent", &WinnowingController::SliderParent)
        .Field("Husk", &WinnowingController::Husk)
        .Field("basketHusk", &WinnowingController::basketHusk)
        .Field("slider", &WinnowingController::slider)
        .Field("Fan", &WinnowingController::Fan)
        .Field("Dial", &WinnowingController::Dial)
        .Field("WindLabel", &WinnowingController::WindLabel)
        .Field("windEvent", &WinnowingController::windEvent)
        .Field("reportAfter", &WinnowingController::reportAfter);
    kit::ClassOf<Lab, WheetMillController>()
        .Field("slider", &WheetMillController::slider)
        .Field("sliderPanel", &WheetMillController::sliderPanel)
        .Field("Stianer_S", &WheetMillController::Stianer_S)
        .Field("Stianer_B", &WheetMillController::Stianer_B)
        .Field("secondInstruction", &WheetMillController::secondInstruction);
    // The three stage lists are read together per stage, so an entry added to one needs its
    // partner at the same index in the others.
    kit::ClassOf<Lab, FiltrationController>()
        .Field("SedimentationBtn", &FiltrationController::SedimentationBtn)
        .Field("waitsNote", &FiltrationController::waitsNote)
        .Field("stirEvent", &FiltrationController::stirEvent)
        .Field("settlePart", &FiltrationController::settlePart)
        .Field("settleEvent", &FiltrationController::settleEvent)
        .Field("settleButtonAfter", &FiltrationController::settleButtonAfter)
        .Field("stageSteps", &FiltrationController::stageSteps)
        .Field("stageHeadings", &FiltrationController::stageHeadings)
        .Field("stageMessages", &FiltrationController::stageMessages)
        .Method("StartSedimentation", &FiltrationController::StartSedimentation);
    kit::ClassOf<Lab, BurnerBench>()
        .Field("slider", &BurnerBench::slider)
        .Field("flame", &BurnerBench::flame)
        .Method("ChangeFlame", &BurnerBench::ChangeFlame);
    // boilingPoint has to stay within the thermometer's Temp_limit_Max, where the count stops: 80
    // against 100 is reached, 110 would not be.
    kit::ClassOf<Lab, EvapourationController>()
        .Field("Thermometer", &EvapourationController::Thermometer)
        .Field("Beaker", &EvapourationController::Beaker)
        .Field("boilEffect", &EvapourationController::boilEffect)
        .Field("boilingPoint", &EvapourationController::boilingPoint);
    kit::ClassOf<Lab, SaturationController>()
        .Field("Label", &SaturationController::Label)
        .Field("LabelText", &SaturationController::LabelText)
        .Field("stepLabels", &SaturationController::stepLabels)
        .Field("labelSeconds", &SaturationController::labelSeconds)
        .Field("heatingStage", &SaturationController::heatingStage)
        .Field("definitionsMessage", &SaturationController::definitionsMessage)
        .Field("heatingMessage", &SaturationController::heatingMessage)
        .Method("LabelSetText", &SaturationController::LabelSetText);
    // The two presses form a chain: LabelClick shows Hint's child 0, and in the tour HintClick
    // starts "Threshing" only while that pointer is shown.
    kit::ClassOf<Lab, InstructionDataScript>()
        .Field("Label", &InstructionDataScript::Label)
        .Field("Hint", &InstructionDataScript::Hint)
        .Method("LabelClick", &InstructionDataScript::LabelClick)
        .Method("HintClick", &InstructionDataScript::HintClick);
    kit::ClassOf<Lab, AudioMAnager>();
    // Normal, Transparent and change are inherited from the kit's class; toggle and Switch are
    // this lab's own, and Switch does nothing while toggle is off.
    kit::ClassOf<Lab, MakeTransparent>()
        .Field("Normal", &MakeTransparent::Normal)
        .Field("Transparent", &MakeTransparent::Transparent)
        .Field("change", &MakeTransparent::change)
        .Field("toggle", &MakeTransparent::toggle)
        .Method("Switch", &MakeTransparent::Switch);
    kit::ClassOf<Lab, StartInstructions>();
    // With caption unset, Say returns at once and the steps run without their written instruction.
    kit::ClassOf<Lab, ExperimentObject>().Field("caption", &ExperimentObject::caption);
    // speed is seconds per degree, so a larger value counts slower: 25 to 100 at 0.1 is 75 steps,
    // about 7.5 s after the opening wait. Temp_limit_Min is the current reading, so its value here
    // is where the count begins.
    kit::ClassOf<Lab, Thermameter>()
        .Field("speed", &Thermameter::speed)
        .Field("Temp_limit_Max", &Thermameter::Temp_limit_Max)
        .Field("Temp_limit_Min", &Thermameter::Temp_limit_Min)
        .Field("displayText", &Thermameter::displayText)
        .Field("slider", &Thermameter::slider);
}
