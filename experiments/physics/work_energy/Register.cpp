// The work, energy and power lab's classes, by the names its scenes use.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "experiments/physics/work_energy/ArrowMove.h"
#include "experiments/physics/work_energy/CarController.h"
#include "experiments/physics/work_energy/GraphbuttonSwitch.h"
#include "experiments/physics/work_energy/HighwayController.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "experiments/physics/work_energy/LiveGraph.h"
#include "experiments/physics/work_energy/SpeedoMeter.h"
#include "experiments/physics/work_energy/instructionControllerHighway.h"

using namespace Work_Power_And_Energy;
using engine::Behaviour;
using engine::Class;

#define WPE "Work_Power_And_Energy."

QUILLET_REGISTER(WorkPowerAndEnergy) {
    Class<EventManager, kit::ModuleEventBus>(WPE "EventManager");
    Class<UIManager, kit::TabbedLabUI>(WPE "UIManager");
    Class<Controller, kit::ActivityController>(WPE "Controller");
    Class<ExperimentObject, kit::StepSequencer>(WPE "ExperimentObject");
    Class<Work_Power_And_Energy::InteractiveObjectTrigger, kit::InteractiveObjectTrigger>(
        WPE "InteractiveObjectTrigger");
    Class<Work_Power_And_Energy::ObserveTrigger, kit::ObserveTrigger>(WPE "ObserveTrigger");
    Class<showlabelinstruction, kit::ShowLabelInstruction>(WPE "showlabelinstruction");
    Class<InstructionDataScript, kit::GuidedTour>(WPE "InstructionDataScript");
    Class<MouseMovement, kit::OrbitCamera>(WPE "MouseMovement");
    Class<CameraSwitch, kit::ViewSwitch>(WPE "CameraSwitch");
    Class<MouseCursor, kit::PointerGuard>(WPE "MouseCursor");
    Class<CameraLookAt, kit::FaceCamera>(WPE "CameraLookAt");
    Class<Work_Power_And_Energy::ClockController, kit::ClockController>(WPE "ClockController");

    Class<HighwayController, Behaviour>(WPE "HighwayController")
        .Field("g", &HighwayController::g)
        .Field("Speed", &HighwayController::Speed)
        .Field("speedIndex", &HighwayController::speedIndex)
        .Field("mue", &HighwayController::mue)
        .Field("fast", &HighwayController::fast)
        .Field("stopLineZ", &HighwayController::stopLineZ)
        .Field("WeitherChangeSlider", &HighwayController::WeitherChangeSlider)
        .Field("Roads", &HighwayController::Roads)
        .Field("groundSessionchange", &HighwayController::groundSessionchange)
        .Field("Snowy_Bushes", &HighwayController::Snowy_Bushes)
        .Field("Mounten", &HighwayController::Mounten)
        .Field("Arrow", &HighwayController::Arrow)
        .Field("Mycars", &HighwayController::Mycars)
        .Field("carDropDown", &HighwayController::carDropDown)
        .Field("DropDown", &HighwayController::DropDown)
        .Field("carsbutton", &HighwayController::carsbutton)
        .Field("textmass", &HighwayController::textmass)
        .Field("offCar", &HighwayController::offCar)
        .Field("Carlabel", &HighwayController::Carlabel)
        .Field("Cartext", &HighwayController::Cartext)
        .Field("TopSpeed", &HighwayController::TopSpeed)
        .Field("EnterCorrectAns", &HighwayController::EnterCorrectAns)
        .Field("Answer", &HighwayController::Answer)
        .Field("submitandHint", &HighwayController::submitandHint)
        .Field("WrongeWriteTextsandImages", &HighwayController::WrongeWriteTextsandImages)
        .Field("Goal", &HighwayController::Goal)
        .Field("background", &HighwayController::background)
        .Field("FrictionSlider", &HighwayController::FrictionSlider)
        .Field("farmulaToggle", &HighwayController::farmulaToggle)
        .Field("FBDPopUp", &HighwayController::FBDPopUp)
        .Field("FBDimage", &HighwayController::FBDimage)
        .Field("FBDSprite", &HighwayController::FBDSprite)
        .Field("FbdCarArrows", &HighwayController::FbdCarArrows)
        .Field("audioSources", &HighwayController::audioSources)
        .Field("mutes", &HighwayController::mutes)
        .Field("soundimage", &HighwayController::soundimage)
        .Field("colliders", &HighwayController::colliders)
        .Field("secondlabel", &HighwayController::secondlabel)
        .Field("distanceReadout", &HighwayController::distanceReadout)
        .Field("AllGraph", &HighwayController::AllGraph)
        .Field("Toggles", &HighwayController::Toggles)
        .Field("GraphDropDown", &HighwayController::GraphDropDown)
        .Field("s_textvalues", &HighwayController::s_textvalues)
        .Field("KESs_textvalues", &HighwayController::KESs_textvalues)
        .Field("WorkDones_textvalues", &HighwayController::WorkDones_textvalues)
        .Field("Frictions_textvalues", &HighwayController::Frictions_textvalues)
        .Field("v_textvalues", &HighwayController::v_textvalues)
        .Field("Frictionv_textvalues", &HighwayController::Frictionv_textvalues)
        .Method("WeitherChange", &HighwayController::WeitherChange)
        .Method("CarhideShow", &HighwayController::CarhideShow)
        .Method("HideandShowCar", &HighwayController::HideandShowCar)
        .Method("Submit", &HighwayController::Submit)
        .Method("Hint", &HighwayController::Hint)
        .Method("formula", &HighwayController::formula)
        .Method("Slidertoggle", &HighwayController::Slidertoggle)
        .Method("hideobservation", &HighwayController::hideobservation)
        .Method("ShowHideFBD", &HighwayController::ShowHideFBD)
        .Method("goalbuttonpress", &HighwayController::goalbuttonpress)
        .Method("motonoff", &HighwayController::motonoff)
        .Method("fastforward", &HighwayController::fastforward)
        .Method("SetBoolOn", &HighwayController::SetBoolOn)
        .Method("HideandshowGraph", &HighwayController::HideandshowGraph)
        .Method("VsToggleOn", &HighwayController::VsToggleOn)
        .Method("WfsToggleOn", &HighwayController::WfsToggleOn)
        .Method("KEsToggleOn", &HighwayController::KEsToggleOn)
        .Method("frictionToggleOn", &HighwayController::frictionToggleOn);

    Class<CarController, Behaviour>(WPE "CarController")
        .Field("WheelFL", &CarController::WheelFL)
        .Field("WheelFR", &CarController::WheelFR)
        .Field("WheelRL", &CarController::WheelRL)
        .Field("WheelRR", &CarController::WheelRR)
        .Field("WheelFLtrans", &CarController::WheelFLtrans)
        .Field("WheelFRtrans", &CarController::WheelFRtrans)
        .Field("WheelRLtrans", &CarController::WheelRLtrans)
        .Field("WheelRRtrans", &CarController::WheelRRtrans)
        .Field("rb", &CarController::rb)
        .Field("centreofmass", &CarController::centreofmass)
        .Field("maxTorque", &CarController::maxTorque)
        .Field("audioSource", &CarController::audioSource)
        .Field("pitchforstart", &CarController::pitchforstart)
        .Field("cameraa", &CarController::cameraa)
        .Field("distanceLabel", &CarController::distanceLabel)
        .Field("distanceReadout", &CarController::distanceReadout)
        .Field("breakappliedindication", &CarController::breakappliedindication)
        .Field("fastforward", &CarController::fastforward)
        .Method("GoalPanelOn", &CarController::GoalPanelOn);
    Class<SpeedoMeter, Behaviour>(WPE "SpeedoMeter")
        .Field("target", &SpeedoMeter::target)
        .Field("minSpeedArrowAngle", &SpeedoMeter::minSpeedArrowAngle)
        .Field("speedLabel", &SpeedoMeter::speedLabel)
        .Field("arrow", &SpeedoMeter::arrow);
    Class<ArrowMove, Behaviour>(WPE "ArrowMove")
        .Field("target", &ArrowMove::target)
        .Field("b", &ArrowMove::b);
    Class<RoadMat, Behaviour>(WPE "RoadMat");
    Class<instructionControllerHighway, Behaviour>(WPE "instructionControllerHighway")
        .Field("count", &instructionControllerHighway::count)
        .Field("instructions", &instructionControllerHighway::instructions)
        .Field("Allbuttons", &instructionControllerHighway::Allbuttons)
        .Field("allSliders", &instructionControllerHighway::allSliders)
        .Field("extraGameob", &instructionControllerHighway::extraGameob)
        .Method("Eventoccurs", &instructionControllerHighway::Eventoccurs)
        .Method("AllbutonandSlideroff", &instructionControllerHighway::AllbutonandSlideroff)
        .Method("Countplus", &instructionControllerHighway::Countplus)
        .Method("InstructionoffNO", &instructionControllerHighway::InstructionoffNO);
    Class<GraphbuttonSwitch, Behaviour>(WPE "GraphbuttonSwitch")
        .Field("image1", &GraphbuttonSwitch::image1)
        .Method("buttonpress", &GraphbuttonSwitch::buttonpress);

    Class<LiveGraph, Behaviour>(WPE "LiveGraph")
        .Field("graphContainer_d", &LiveGraph::graphContainer_d)
        .Field("circleSprite", &LiveGraph::circleSprite)
        .Field("circleSpriteColor", &LiveGraph::circleSpriteColor)
        .Field("font", &LiveGraph::font);
    Class<MyGraph, LiveGraph>(WPE "MyGraph");
    Class<FrictionGraphController, LiveGraph>(WPE "FrictionGraphController");
    Class<WFSGraphController, LiveGraph>(WPE "WFSGraphController");
    Class<KESGraphController, LiveGraph>(WPE "KESGraphController");
}
