// The work, energy and power lab's classes, by the names its scenes use.
#include "engine/assets/Sprite.h"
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
#include "engine/ui/Toggle.h"
#include "experiments/physics/work_energy/ArrowMove.h"
#include "experiments/physics/work_energy/CameraRigs.h"
#include "experiments/physics/work_energy/CarController.h"
#include "experiments/physics/work_energy/ExperimentObject.h"
#include "experiments/physics/work_energy/GraphbuttonSwitch.h"
#include "experiments/physics/work_energy/HighwayController.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "experiments/physics/work_energy/LiveGraph.h"
#include "experiments/physics/work_energy/SpeedoMeter.h"
#include "experiments/physics/work_energy/instructionControllerHighway.h"

using namespace Work_Power_And_Energy;

// Field and Method pair a string with a member pointer. The compiler checks the pointer but not
// the string, so a mistyped string still builds and simply no longer matches what a scene uses.
// When a C++ member is renamed, leave its string alone, odd spellings such as Mounten and
// farmulaToggle included.
QUILLET_REGISTER(WorkPowerAndEnergy) {
    // Bound without fields or methods. QuizController::Channel returns this class's kChannel.
    kit::ClassOf<Lab, EventManager>();
    // SeedRandom is the one member bound for Controller; a further method that a scene must name
    // needs its own Method call in this chain.
    kit::ClassOf<Lab, Controller>().Method("SeedRandom", &Controller::SeedRandom);
    // RegisterThin is given classes and no members, so a class that gains a field or method for
    // scenes to name has to move from this list to a ClassOf chain. The Work_Power_And_Energy::
    // prefix picks this lab's class outright: with the using directive alone, a class of the same
    // name at global scope would make the plain name ambiguous.
    kit::RegisterThin<Lab, ExperimentObject, UIManager, Work_Power_And_Energy::InteractiveObjectTrigger,
                      Work_Power_And_Energy::ObserveTrigger, showlabelinstruction, InstructionDataScript,
                      MouseMovement, CameraSwitch, MouseCursor, CameraLookAt,
                      Work_Power_And_Energy::ClockController>();

    // The graphs pace their points by this class's norm, which is not in the chain, so a scene
    // gets no name for it here. The string fast is a field and fastforward a method, while
    // CarController binds fastforward as a field: one string, two kinds of member. AllGraph,
    // Toggles, GraphDropDown, HideandshowGraph, VsToggleOn, WfsToggleOn and KEsToggleOn come back
    // in ESBController with members of that class; frictionToggleOn is bound here alone.
    kit::ClassOf<Lab, HighwayController>()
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

    // The wheels come as two parallel sets of four: WheelFL to WheelRR, and the same names with
    // trans at the end. This chain does not tie WheelFL to WheelFLtrans; they are separate
    // references, so the match between them rests on how the scene is set up. distanceReadout is
    // also a string of HighwayController, and filling one does not fill the other.
    kit::ClassOf<Lab, CarController>()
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
    // The string target is bound here, in ArrowMove and in cameraMoov, as a different member each
    // time. CameraFollow uses targetTransform instead, so a binding copied from one of these to
    // the other needs its string changed.
    kit::ClassOf<Lab, SpeedoMeter>()
        .Field("target", &SpeedoMeter::target)
        .Field("minSpeedArrowAngle", &SpeedoMeter::minSpeedArrowAngle)
        .Field("speedLabel", &SpeedoMeter::speedLabel)
        .Field("arrow", &SpeedoMeter::arrow);
    kit::ClassOf<Lab, ArrowMove>().Field("target", &ArrowMove::target).Field("b", &ArrowMove::b);
    // The name alone is registered, so a scene can carry the class but has nothing to set on it
    // through this chain.
    kit::ClassOf<Lab, RoadMat>();
    // InstructionControllerLift and InstructionControllerWaterpark bind these same nine strings,
    // five fields and four methods, to members of their own. A string changed here does not change
    // there, so a rename that is meant for all three tours has to be made in three chains.
    kit::ClassOf<Lab, instructionControllerHighway>()
        .Field("count", &instructionControllerHighway::count)
        .Field("instructions", &instructionControllerHighway::instructions)
        .Field("Allbuttons", &instructionControllerHighway::Allbuttons)
        .Field("allSliders", &instructionControllerHighway::allSliders)
        .Field("extraGameob", &instructionControllerHighway::extraGameob)
        .Method("Eventoccurs", &instructionControllerHighway::Eventoccurs)
        .Method("AllbutonandSlideroff", &instructionControllerHighway::AllbutonandSlideroff)
        .Method("Countplus", &instructionControllerHighway::Countplus)
        .Method("InstructionoffNO", &instructionControllerHighway::InstructionoffNO);
    // GraphMenu in the second block binds the same three strings. The two are separate types, so a
    // member added to one stays unknown on the other until both chains list it.
    kit::ClassOf<Lab, GraphbuttonSwitch>()
        .Field("image1", &GraphbuttonSwitch::image1)
        .Method("buttonpress", &GraphbuttonSwitch::buttonpress)
        .Method("buttoncolor", &GraphbuttonSwitch::buttoncolor);

    // These four are what a scene can give a live graph. xSize, factor and lineColor are
    // protected, so their addresses cannot be taken here, and code in the graph classes has to set
    // them. With the in-class factor of 13.5, the point of index 13 waits until norm reaches 13 /
    // 13.5, about 0.96. LiveGraph.h only forward declares Sprite and Font; the includes above
    // bring the full types for circleSprite and font.
    kit::ClassOf<Lab, LiveGraph>()
        .Field("graphContainer_d", &LiveGraph::graphContainer_d)
        .Field("circleSprite", &LiveGraph::circleSprite)
        .Field("circleSpriteColor", &LiveGraph::circleSpriteColor)
        .Field("font", &LiveGraph::font);
    // The four derive from LiveGraph and declare nothing but a constructor, so they have no
    // members of their own to bind. Their headers also pass the class name to Lab::Thin as a
    // string, "MyGraph" for one, so renaming a class means looking at that string as well as at
    // this list.
    kit::RegisterThin<Lab, MyGraph, FrictionGraphController, WFSGraphController, KESGraphController>();
    using VS = VSGraphController;
    // This class derives from LiveGraph too, but it adds public fields and so has a chain rather
    // than a place in the list above. The in-class offsets are 17.5 for xAxisXposOffcet and 11.5
    // for yAxisYposOffset. ShowGraph is left out of the chain: it takes lists and label functions,
    // and C++ code calls it directly.
    kit::ClassOf<Lab, VS>()
        .Field("labelTemplateX_d", &VS::labelTemplateX_d)
        .Field("labelTemplateY_d", &VS::labelTemplateY_d)
        .Field("dashTemplateX_d", &VS::dashTemplateX_d)
        .Field("dashTemplateY_d", &VS::dashTemplateY_d)
        .Field("xAxisXposOffcet", &VS::xAxisXposOffcet)
        .Field("yAxisYposOffset", &VS::yAxisYposOffset)
        .Field("valueListDistance", &VS::valueListDistance);
}

// The elevator, the water park, the quiz and the lab's small scripts.
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "experiments/physics/work_energy/ESBController.h"
#include "experiments/physics/work_energy/ESBGraphs.h"
#include "experiments/physics/work_energy/FactorController.h"
#include "experiments/physics/work_energy/InstructionControllerLift.h"
#include "experiments/physics/work_energy/InstructionControllerWaterpark.h"
#include "experiments/physics/work_energy/QuizController.h"
#include "experiments/physics/work_energy/SmallScripts.h"
#include "experiments/physics/work_energy/TimedGraph.h"
#include "experiments/physics/work_energy/WaterparkController.h"

// The aliases E, L, F, W and IW end with this block, as VS does with the first, so such short
// names cannot clash with code elsewhere. No class is registered in both blocks, which leaves one
// place to edit for a given class.
QUILLET_REGISTER(WorkPowerAndEnergyLiftPark) {
    // The namespace prefix does the same work as in the first block's list: it keeps a class of
    // the same name at global scope from making these ambiguous.
    kit::RegisterThin<Lab, Work_Power_And_Energy::GraphViewer, Work_Power_And_Energy::PHMeter,
                      Work_Power_And_Energy::InferencePanelSetText>();

    using E = ESBController;
    // Case matters in these strings. The fields from and From are different members, as are to and
    // To, and GoalPopUp is a field where Goalpopup is a method. Submitb and hintb are fields,
    // while Submit and Hint are the methods. The graph text fields come in v and s pairs, and the
    // last pair does not share a prefix: fourthGraph_vtextvalues goes with
    // fourthdGraph_stextvalues, which has an extra d.
    kit::ClassOf<Lab, E>()
        .Field("sliders", &E::sliders)
        .Field("from", &E::from)
        .Field("to", &E::to)
        .Field("NoOfPeopletext", &E::NoOfPeopletext)
        .Field("frictionText", &E::frictionText)
        .Field("accText", &E::accText)
        .Field("noofpeople", &E::noofpeople)
        .Field("totalmass", &E::totalmass)
        .Field("From", &E::From)
        .Field("To", &E::To)
        .Field("floor", &E::floor)
        .Field("tripIndex", &E::tripIndex)
        .Field("LocationsOfFloors", &E::LocationsOfFloors)
        .Field("LiftDownLocation", &E::LiftDownLocation)
        .Field("LiftUpLocation", &E::LiftUpLocation)
        .Field("RedLine", &E::RedLine)
        .Field("RedLine1", &E::RedLine1)
        .Field("ElevatorWeight", &E::ElevatorWeight)
        .Field("g", &E::g)
        .Field("text_Value", &E::text_Value)
        .Field("Submitb", &E::Submitb)
        .Field("hintb", &E::hintb)
        .Field("GoalButton", &E::GoalButton)
        .Field("inputs", &E::inputs)
        .Field("GoalPopUp", &E::GoalPopUp)
        .Field("goalPopuptext", &E::goalPopuptext)
        .Field("values", &E::values)
        .Field("v_textvalues", &E::v_textvalues)
        .Field("s_textvalues", &E::s_textvalues)
        .Field("Powers_vtextvalues", &E::Powers_vtextvalues)
        .Field("Powers_stextvalues", &E::Powers_stextvalues)
        .Field("thirdGraph_vtextvalues", &E::thirdGraph_vtextvalues)
        .Field("thirdGraph_stextvalues", &E::thirdGraph_stextvalues)
        .Field("fourthGraph_vtextvalues", &E::fourthGraph_vtextvalues)
        .Field("fourthdGraph_stextvalues", &E::fourthdGraph_stextvalues)
        .Field("farmulaToggle", &E::farmulaToggle)
        .Field("slidersss", &E::slidersss)
        .Field("GraphDropDown", &E::GraphDropDown)
        .Field("AllGraph", &E::AllGraph)
        .Field("Toggles", &E::Toggles)
        .Method("Submit", &E::Submit)
        .Method("Hint", &E::Hint)
        .Method("formula", &E::formula)
        .Method("floorReset", &E::floorReset)
        .Method("Goalpopup", &E::Goalpopup)
        .Method("buttonpress", &E::buttonpress)
        .Method("Floorinfo", &E::Floorinfo)
        .Method("HideandshowGraph", &E::HideandshowGraph)
        .Method("VsToggleOn", &E::VsToggleOn)
        .Method("WfsToggleOn", &E::WfsToggleOn)
        .Method("KEsToggleOn", &E::KEsToggleOn);

    // Two of the strings are also LiveGraph's, but this chain has no colour or font, and it binds
    // a method where LiveGraph's chain has none.
    kit::ClassOf<Lab, ESBPlotter>()
        .Field("circleSprite", &ESBPlotter::circleSprite)
        .Field("graphContainer_d", &ESBPlotter::graphContainer_d)
        .Method("Allboolfalse", &ESBPlotter::Allboolfalse);
    // WorkddoneVsNoOfFloorsGraph is spelt with a double d, and it is a different class from
    // WorkDoneGraphController, which is registered on its own below.
    kit::RegisterThin<Lab, ESBVSGraph, ESBPowerVsFloorsGraph, ESBFVsDGraph, WorkddoneVsNoOfFloorsGraph>();
    // This class and the next two bind no members. Each can take Field and Method calls where it
    // stands, without being moved out of a list first.
    kit::ClassOf<Lab, AllcombineGraphController>();
    kit::ClassOf<Lab, AxisController>();
    kit::ClassOf<Lab, WorkDoneGraphController>();

    using L = InstructionControllerLift;
    // Binds the nine strings of instructionControllerHighway and no others. Mind the class names
    // when copying between them: this one starts with a capital letter, the highway one with a
    // small one.
    kit::ClassOf<Lab, L>()
        .Field("count", &L::count)
        .Field("instructions", &L::instructions)
        .Field("Allbuttons", &L::Allbuttons)
        .Field("allSliders", &L::allSliders)
        .Field("extraGameob", &L::extraGameob)
        .Method("Eventoccurs", &L::Eventoccurs)
        .Method("InstructionoffNO", &L::InstructionoffNO)
        .Method("AllbutonandSlideroff", &L::AllbutonandSlideroff)
        .Method("Countplus", &L::Countplus);
    // A binding added here for a graph button usually has a twin to consider in GraphbuttonSwitch,
    // whose three strings are the same.
    kit::ClassOf<Lab, GraphMenu>()
        .Field("image1", &GraphMenu::image1)
        .Method("buttonpress", &GraphMenu::buttonpress)
        .Method("buttoncolor", &GraphMenu::buttoncolor);

    using F = FactorController;
    // Several names differ by little and do not stand in for one another. FactorSliders and
    // FactorSliders1 are two fields, and Unload is a field next to the method UnloadScene.
    // EnableFreeBodyDiagram has a capital B where DisableFreebodyDiagram has a small one. The
    // strings toogle, Dropdoen and valuechangee have to be copied letter for letter.
    kit::ClassOf<Lab, F>()
        .Field("FactorButtons", &F::FactorButtons)
        .Field("FactorSliders", &F::FactorSliders)
        .Field("FactorValues", &F::FactorValues)
        .Field("FactorSliders1", &F::FactorSliders1)
        .Field("LoadBtn", &F::LoadBtn)
        .Field("UnloadBtn", &F::UnloadBtn)
        .Field("Unload", &F::Unload)
        .Field("freebodyPanel", &F::freebodyPanel)
        .Field("ConceptPanel", &F::ConceptPanel)
        .Field("GravityPanel", &F::GravityPanel)
        .Field("BarGraphPanel", &F::BarGraphPanel)
        .Field("GravityButtons", &F::GravityButtons)
        .Method("ToggleSlider", &F::ToggleSlider)
        .Method("toogle", &F::toogle)
        .Method("SliderValueChange", &F::SliderValueChange)
        .Method("Dropdoen", &F::Dropdoen)
        .Method("valuechangee", &F::valuechangee)
        .Method("LoadScene", &F::LoadScene)
        .Method("UnloadScene", &F::UnloadScene)
        .Method("EnableFreeBodyDiagram", &F::EnableFreeBodyDiagram)
        .Method("DisableFreebodyDiagram", &F::DisableFreebodyDiagram)
        .Method("EnableGravitypanel", &F::EnableGravitypanel)
        .Method("ToggleGraphPanel", &F::ToggleGraphPanel)
        .Method("GravityClicked", &F::GravityClicked);

    using W = WaterparkController;
    // Sliders and sliders are two fields told apart by case alone. SubMit, KePESubmit and
    // WorkDoneSubmit are three separate methods, and so are Hint, Hint1 and AbcdHint. The steps
    // AOn to EOn are five methods, not one with an argument, so a sixth would need both a new
    // method and a new line here. FBDPopUp, farmulaToggle, formula and ShowHideFBD repeat strings
    // of HighwayController, and noofpeople and totalmass repeat strings of ESBController; the
    // members behind them belong to this class.
    kit::ClassOf<Lab, W>()
        .Field("vofMoter", &W::vofMoter)
        .Field("abcde", &W::abcde)
        .Field("Sliders", &W::Sliders)
        .Field("LastSliders", &W::LastSliders)
        .Field("twoslider", &W::twoslider)
        .Field("bargraphSliders", &W::bargraphSliders)
        .Field("hightOfSlider", &W::hightOfSlider)
        .Field("P20", &W::P20)
        .Field("uperBlenshep", &W::uperBlenshep)
        .Field("abcdInputField", &W::abcdInputField)
        .Field("correctWrongimage", &W::correctWrongimage)
        .Field("WrongRightSprite", &W::WrongRightSprite)
        .Field("lastQuiz", &W::lastQuiz)
        .Field("workdonexvalues", &W::workdonexvalues)
        .Field("workdoneyvalues", &W::workdoneyvalues)
        .Field("pexvalues", &W::pexvalues)
        .Field("peyvalues", &W::peyvalues)
        .Field("physicMaterials", &W::physicMaterials)
        .Field("firstMan", &W::firstMan)
        .Field("secondMan", &W::secondMan)
        .Field("thirdMan", &W::thirdMan)
        .Field("firstmanup", &W::firstmanup)
        .Field("secondmanup", &W::secondmanup)
        .Field("thirdmanup", &W::thirdmanup)
        .Field("Tube_Man", &W::Tube_Man)
        .Field("SlideUPPRefab", &W::SlideUPPRefab)
        .Field("PNos", &W::PNos)
        .Field("watermat", &W::watermat)
        .Field("NoOfPeopletextchange", &W::NoOfPeopletextchange)
        .Field("noofpeople", &W::noofpeople)
        .Field("ShowpersonMass", &W::ShowpersonMass)
        .Field("totalmass", &W::totalmass)
        .Field("Massofboattext", &W::Massofboattext)
        .Field("plasticTextchange", &W::plasticTextchange)
        .Field("rubbertextChange", &W::rubbertextChange)
        .Field("HightTextChange", &W::HightTextChange)
        .Field("againHeight", &W::againHeight)
        .Field("againAngle", &W::againAngle)
        .Field("AbcdTextChange", &W::AbcdTextChange)
        .Field("motorSpeedText", &W::motorSpeedText)
        .Field("CorrectAns", &W::CorrectAns)
        .Field("WorkDoneCorrectAns", &W::WorkDoneCorrectAns)
        .Field("AbcdQuize", &W::AbcdQuize)
        .Field("FBDPopUp", &W::FBDPopUp)
        .Field("BarGrapPopUp", &W::BarGrapPopUp)
        .Field("farmulaToggle", &W::farmulaToggle)
        .Field("freebody", &W::freebody)
        .Field("bargraph", &W::bargraph)
        .Field("graph1", &W::graph1)
        .Field("graph2", &W::graph2)
        .Field("slidegoal", &W::slidegoal)
        .Field("secomdon", &W::secomdon)
        .Field("SliderUpandDown", &W::SliderUpandDown)
        .Field("Sliderbuttons", &W::Sliderbuttons)
        .Field("Slideruponobject", &W::Slideruponobject)
        .Field("Sliderupoffobject", &W::Sliderupoffobject)
        .Field("Sliderpressbuttonsoff", &W::Sliderpressbuttonsoff)
        .Field("allquesionbutton", &W::allquesionbutton)
        .Field("Sliderupoffsliders", &W::Sliderupoffsliders)
        .Field("AllSliders", &W::AllSliders)
        .Field("sliders", &W::sliders)
        .Field("sliderspanel", &W::sliderspanel)
        .Field("quizes", &W::quizes)
        .Field("goalButton", &W::goalButton)
        .Field("Goal", &W::Goal)
        .Field("mP_Dropdown", &W::mP_Dropdown)
        .Method("AssetOnOff", &W::AssetOnOff)
        .Method("Slidderhight", &W::Slidderhight)
        .Method("SlideUP", &W::SlideUP)
        .Method("hideSlide", &W::hideSlide)
        .Method("SliderStart", &W::SliderStart)
        .Method("AOn", &W::AOn)
        .Method("BOn", &W::BOn)
        .Method("COn", &W::COn)
        .Method("DOn", &W::DOn)
        .Method("EOn", &W::EOn)
        .Method("KePESubmit", &W::KePESubmit)
        .Method("AbcdHint", &W::AbcdHint)
        .Method("SubMit", &W::SubMit)
        .Method("WorkDoneSubmit", &W::WorkDoneSubmit)
        .Method("powerOfMoter", &W::powerOfMoter)
        .Method("Hint", &W::Hint)
        .Method("Hint1", &W::Hint1)
        .Method("formula", &W::formula)
        .Method("ShowHideFBD", &W::ShowHideFBD)
        .Method("ShowHideBarGraph", &W::ShowHideBarGraph)
        .Method("graphOn", &W::graphOn)
        .Method("goalButtonClick", &W::goalButtonClick)
        .Method("PlasticSlider", &W::PlasticSlider)
        .Method("RubberSlider", &W::RubberSlider)
        .Method("slidingUP", &W::slidingUP)
        .Method("firstguideoff", &W::firstguideoff)
        .Method("cross", &W::cross);
    // WaterparkController has an abcde field as well. The two are bound separately, so a scene
    // that uses both classes sets both.
    kit::ClassOf<Lab, ChangeABCDE>().Field("abcde", &ChangeABCDE::abcde);
    // The class TubeMan is not the Tube_Man field of WaterparkController; the underscore tells
    // them apart.
    kit::ClassOf<Lab, TubeMan>();
    kit::ClassOf<Lab, ClimbRider>()
        .Field("model", &ClimbRider::model)
        .Field("foot", &ClimbRider::foot)
        .Field("top", &ClimbRider::top);
    kit::ClassOf<Lab, QuestionWaterpark>()
        .Field("tick", &QuestionWaterpark::tick)
        .Field("Q", &QuestionWaterpark::Q)
        .Method("Questionclick", &QuestionWaterpark::Questionclick);

    using IW = InstructionControllerWaterpark;
    // Adds allabcdebutton and nextbargraph to the nine strings that the highway and lift
    // instruction controllers bind. Those two exist for the water park alone, so a scene object
    // moved to another tour's controller loses them.
    kit::ClassOf<Lab, IW>()
        .Field("count", &IW::count)
        .Field("instructions", &IW::instructions)
        .Field("Allbuttons", &IW::Allbuttons)
        .Field("allSliders", &IW::allSliders)
        .Field("extraGameob", &IW::extraGameob)
        .Field("allabcdebutton", &IW::allabcdebutton)
        .Method("Eventoccurs", &IW::Eventoccurs)
        .Method("Countplus", &IW::Countplus)
        .Method("InstructionoffNO", &IW::InstructionoffNO)
        .Method("AllbutonandSlideroff", &IW::AllbutonandSlideroff)
        .Method("nextbargraph", &IW::nextbargraph);

    // Takes three of LiveGraph's four strings and leaves out font, so a scene cannot give this
    // graph a label font through this chain.
    kit::ClassOf<Lab, TimedGraph>()
        .Field("circleSprite", &TimedGraph::circleSprite)
        .Field("circleSpriteColor", &TimedGraph::circleSpriteColor)
        .Field("graphContainer_d", &TimedGraph::graphContainer_d);
    kit::RegisterThin<Lab, WmGraph, PEGraph>();
    kit::ClassOf<Lab, WindowsGraph>();

    // No fields are listed because the class declares none: currentQuiz, exitQuizButton and
    // lastNext come from its base. Finished is public but not bound; Update calls it from C++.
    kit::ClassOf<Lab, QuizController>();

    kit::ClassOf<Lab, CheckAnswerValid>()
        .Field("answer", &CheckAnswerValid::answer)
        .Method("valuecheck", &CheckAnswerValid::valuecheck);
    // CheckMouseClick and FormulaoffonClickcanvas both bind Formulapopup, each to its own member,
    // so setting it on one leaves the other as it was.
    kit::ClassOf<Lab, CheckMouseClick>().Field("Formulapopup", &CheckMouseClick::Formulapopup);
    kit::ClassOf<Lab, FormulaoffonClickcanvas>().Field("Formulapopup",
                                                       &FormulaoffonClickcanvas::Formulapopup);
    kit::ClassOf<Lab, Work_Power_And_Energy::UiClick>();
    kit::ClassOf<Lab, NewBehaviourScript>();
    kit::ClassOf<Lab, Example>()
        .Field("m_Thrust", &Example::m_Thrust)
        .Field("m_Rigidbody", &Example::m_Rigidbody);
    // This is the class Goalpopup. ESBController also binds a method under that string, and the
    // two have nothing to do with each other in these chains.
    kit::ClassOf<Lab, Work_Power_And_Energy::Goalpopup>();
    kit::ClassOf<Lab, IdleNote>().Field("note", &IdleNote::note);

    // Placeholders the car scene carries; they have no behaviour.
    kit::ClassOf<Lab, VsGraph>();
    // The name lacks the second i of FrictionGraphController, the live graph registered in the
    // first block. In the same way KEGraphController below lacks the S of KESGraphController, and
    // VsGraph above is not VSGraphController. Swapping one for its near namesake would trade a
    // drawing graph for a placeholder.
    kit::ClassOf<Lab, FrictonGraphController>();
    kit::ClassOf<Lab, KEGraphController>();

    // click reads like an action but is bound as a field, so this chain gives a scene a value to
    // set and nothing to call.
    kit::ClassOf<Lab, CameraRotate>()
        .Field("x", &CameraRotate::x)
        .Field("y", &CameraRotate::y)
        .Field("xSpeed", &CameraRotate::xSpeed)
        .Field("ySpeed", &CameraRotate::ySpeed)
        .Field("click", &CameraRotate::click);
    kit::ClassOf<Lab, cameraMoov>()
        .Field("target", &cameraMoov::target)
        .Field("camera1", &cameraMoov::camera1);
    // The prefix is needed in the member pointer as well as in the class argument, since a plain
    // CameraFollow in either place could be ambiguous with a class of that name at global scope.
    kit::ClassOf<Lab, Work_Power_And_Energy::CameraFollow>().Field(
        "targetTransform", &Work_Power_And_Energy::CameraFollow::targetTransform);
}
