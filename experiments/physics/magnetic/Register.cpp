// The magnet lab's classes, by the names its scene uses.
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "experiments/physics/magnetic/Bench.h"
#include "experiments/physics/magnetic/ChargedParticles.h"
#include "experiments/physics/magnetic/CircularCoil.h"
#include "experiments/physics/magnetic/Compass.h"
#include "experiments/physics/magnetic/Controls.h"
#include "experiments/physics/magnetic/CurrentCarryingRod.h"
#include "experiments/physics/magnetic/Solenoid.h"
#include "experiments/physics/magnetic/StraightConductor.h"

using namespace Magnetic;

// Ties the text names used by the magnet lab's scene to C++ classes and their members. A ClassOf
// chain pairs a string with a member pointer, Field for data and Method for a call, while
// RegisterThin takes classes with no member to name. The compiler checks the pointer but not the
// string, so after renaming a C++ member change the pointer here and leave the string as the scene
// has it. The frame's classes come first, then the state the benches share, then the benches with
// their guided steps, and last the smaller parts and the charged particles.
QUILLET_REGISTER(MagneticModule) {
    kit::ClassOf<Lab, EventManager>();
    // hee is left out on purpose of the state: MoveAnchors looks up "SimulationLab" itself when
    // the charged particles are first chosen, and later reads a non-null hee as the sign that the
    // table was put away. Filled from the scene, it would make the first choice of another bench
    // pose the side views again. showlab is the labels' starting state, since Update copies it to
    // the ungoverned labels each frame.
    kit::ClassOf<Lab, UIManager>()
        .Field("FrontPos", &UIManager::FrontPos)
        .Field("TopPos", &UIManager::TopPos)
        .Field("LeftPos", &UIManager::LeftPos)
        .Field("RightPos", &UIManager::RightPos)
        .Field("resetstraightconductor", &UIManager::resetstraightconductor)
        .Field("showlab", &UIManager::showlab)
        .Method("ToggleLabels", &UIManager::ToggleLabels)
        .Field("benchDisplay", &UIManager::benchDisplay)
        .Method("CloseStartInfo", &UIManager::CloseStartInfo);
    // What the module changes in these classes is set in C++, not through names here:
    // InstructionDataScript, InferencePanelSetText and MouseMovement do it in their constructors.
    // A field added to one of them that the scene must fill needs a ClassOf chain of its own
    // instead.
    kit::RegisterThin<Lab, Controller, InstructionDataScript, ObserveTrigger, Label, InferencePanelSetText,
                      MouseMovement, CameraSwitch, MouseCursor, CameraLookAt, Magnetic::ZoomManager,
                      Magnetic::InstructionZoom>();
    // The text is sent as the argument of the "controller" event while the part's toggle is 0 or
    // 1, and a later toggle state sends nothing. It goes out as it stands, even when empty, so it
    // has to match what the listeners compare it with.
    kit::ClassOf<Lab, Magnetic::InteractiveObjectTrigger>().Field(
        "nextaction", &Magnetic::InteractiveObjectTrigger::nextaction);
    // The order of ButtonObjects matters. OnApparatusCreated puts them ahead of the bench's own
    // parts, and the step indexes count the joined list: with two ButtonObjects, index 2 is the
    // first bench part. Adding one shifts the later indexes, and an index outside the list is
    // dropped without a message. The object's own name matters too, as it selects the introduction
    // text and the "button" steps.
    kit::ClassOf<Lab, ExperimentObject>()
        .Field("hiddenButton", &ExperimentObject::hiddenButton)
        .Field("ButtonObjects", &ExperimentObject::ButtonObjects)
        .Field("StartInfotext", &ExperimentObject::StartInfotext)
        .Field("ObserveInstruction", &ExperimentObject::ObserveInstruction)
        .Method("observeoff", &ExperimentObject::observeoff);
    // Start sets currentVoltageValue to 12, so a scene value lasts only until then. Update writes
    // the matching range to the bench found on parent: 12 gives 0.6 to 6, and 3 gives 0.15 to 1.5.
    // A voltage RangeFor does not know, such as 4, leaves the bench's last range in place.
    kit::ClassOf<Lab, MeasurementComponent>()
        .Field("currentVoltageValue", &MeasurementComponent::currentVoltageValue)
        .Field("parent", &MeasurementComponent::parent);

    // The benches' common state, read from the scene by each bench's controller.
    kit::ClassOf<Lab, CircuitBench>()
        .Field("WiresMat", &CircuitBench::WiresMat)
        .Field("allwires", &CircuitBench::allwires)
        .Field("leftsidewire", &CircuitBench::leftsidewire)
        .Field("leftsidewire3V", &CircuitBench::leftsidewire3V)
        .Field("batterys", &CircuitBench::batterys)
        .Field("Plug", &CircuitBench::Plug)
        .Field("ammetervalue", &CircuitBench::ammetervalue)
        .Field("compassonboard", &CircuitBench::compassonboard);
    // count is named on the base, and the rod's steps, which derive from it, do not repeat it in
    // their own chain below.
    kit::ClassOf<Lab, GuidedSteps>().Field("count", &GuidedSteps::count);
    kit::ClassOf<Lab, Relay>();

    using SC = StraightConductorController;
    // The field Diablewire and the method disablewire are two separate names, not two spellings of
    // one.
    kit::ClassOf<Lab, SC>()
        .Field("Diablewire", &SC::Diablewire)
        .Field("Cyilender", &SC::Cyilender)
        .Field("rightside", &SC::rightside)
        .Field("rod", &SC::rod)
        .Field("Ammeterneedle", &SC::Ammeterneedle)
        .Field("Led", &SC::Led)
        .Field("Plane", &SC::Plane)
        .Field("Carboard", &SC::Carboard)
        .Field("Tap_hand", &SC::Tap_hand)
        .Field("HandRule", &SC::HandRule)
        .Field("Compass", &SC::Compass)
        .Field("Compassneedle", &SC::Compassneedle)
        .Field("lerpDurationTap", &SC::lerpDurationTap)
        .Method("reset", &SC::reset)
        .Method("ConclutionMe", &SC::ConclutionMe)
        .Method("disablewire", &SC::disablewire)
        .Method("countinstraught", &SC::countinstraught)
        .Method("Handruleevent", &SC::Handruleevent);
    using CI = CompassInteractionScriptStraightConductor;
    kit::ClassOf<Lab, CI>()
        .Field("toggle", &CI::toggle)
        .Field("animationTrigger", &CI::animationTrigger)
        .Field("animationTrigger2", &CI::animationTrigger2)
        .Field("parent", &CI::parent)
        .Method("setcompassonBoard", &CI::setcompassonBoard)
        .Method("setcompassoffBoard", &CI::setcompassoffBoard)
        .Method("rightmove", &CI::rightmove)
        .Method("leftmove", &CI::leftmove)
        .Method("rightmoveleftoff", &CI::rightmoveleftoff)
        .Method("insidesole", &CI::insidesole);
    kit::ClassOf<Lab, CompassInteractionScript>()
        .Field("toggle1", &CompassInteractionScript::toggle1)
        .Field("toggleState1", &CompassInteractionScript::toggleState1)
        .Field("Toroid", &CompassInteractionScript::Toroid);
    kit::ClassOf<Lab, CompassMove>()
        .Field("ledon", &CompassMove::ledon)
        .Field("Parent", &CompassMove::Parent)
        .Field("target_h", &CompassMove::target_h)
        .Field("target_h1", &CompassMove::target_h1)
        .Field("i", &CompassMove::i);
    kit::ClassOf<Lab, CompassMoveToroid>().Field("intoroid", &CompassMoveToroid::intoroid);
    kit::ClassOf<Lab, SetCompassinToroid>()
        .Field("CompassNeedle", &SetCompassinToroid::CompassNeedle)
        .Field("Parent", &SetCompassinToroid::Parent)
        .Method("SetinToroid", &SetCompassinToroid::SetinToroid)
        .Method("SetoutToroid", &SetCompassinToroid::SetoutToroid)
        .Method("offuicompass", &SetCompassinToroid::offuicompass)
        .Method("onuicompass", &SetCompassinToroid::onuicompass);
    // The class matters to UIManager::Update as well, which leaves out a "Label" object whose
    // direct parent carries a handlabel. Only that one level is looked at: a label nested one
    // object deeper would follow showlab at once, whether or not the hand is up.
    kit::ClassOf<Lab, handlabel>().Field("labels", &handlabel::labels);
    using SI = StraigtIntruction;
    kit::ClassOf<Lab, SI>()
        .Field("showarrow", &SI::showarrow)
        .Field("Experimentinstruction", &SI::Experimentinstruction)
        .Field("CompassMove_", &SI::CompassMove_)
        .Field("batteries", &SI::batteries)
        .Field("Resistanceslider", &SI::Resistanceslider)
        .Field("Tap", &SI::Tap)
        .Field("Observation", &SI::Observation)
        .Method("case2", &SI::case2)
        .Method("case3", &SI::case3)
        .Method("magic", &SI::magic)
        .Method("end", &SI::end);

    // The circular coil's bench takes the straight conductor's fields and adds its coils.
    using CL = CircularLoopController;
    kit::ClassOf<Lab, CL>()
        .Field("Coils", &CL::Coils)
        .Field("Coil", &CL::Coil)
        .Field("DisableCoil", &CL::DisableCoil)
        .Field("coilstrenght", &CL::coilstrenght);
    using CI2 = CircularloopInstruction;
    kit::ClassOf<Lab, CI2>()
        .Field("Nofturns", &CI2::Nofturns)
        .Method("case4", &CI2::case4)
        .Method("magicStep", &CI2::magicStep);

    using SO = SolenoidController;
    kit::ClassOf<Lab, SO>()
        .Field("LedOnScrptGameOb", &SO::LedOnScrptGameOb)
        .Field("Metallic_Cylinder", &SO::Metallic_Cylinder)
        .Field("M_F_Arrow", &SO::M_F_Arrow);
    using SOI = SolenoidInstruction;
    kit::ClassOf<Lab, SOI>()
        .Field("showarrow", &SOI::showarrow)
        .Field("Experimentinstruction", &SOI::Experimentinstruction)
        .Field("CompassMove_", &SOI::CompassMove_)
        .Field("batteries", &SOI::batteries)
        .Field("Resistanceslider", &SOI::Resistanceslider)
        .Field("Nofturns", &SOI::Nofturns)
        .Field("createelectromagnet", &SOI::createelectromagnet);

    // Metalic_Ring has one "l" where the solenoid's Metallic_Cylinder has two; the strings keep
    // that difference.
    kit::ClassOf<Lab, ToroidController>()
        .Field("Metalic_Ring", &ToroidController::Metalic_Ring)
        .Field("disablemetalicring", &ToroidController::disablemetalicring)
        .Field("metalicringIN", &ToroidController::metalicringIN);
    kit::RegisterThin<Lab, toroidinstruction>();

    using CC = CurrentCarryingController;
    // magnets is read by position, the small magnet at 0 and the big one at 1, so the scene's
    // order counts. CurrentVoltagevalue is what Volts() returns; RodSwing gives a swing at 3, 6, 9
    // or 12 and none at 0, although RangeFor accepts 0. disablewire() hides the object held in the
    // field disablwwire. The event handlers that take a std::any, and the once-only flags, are not
    // named here.
    kit::ClassOf<Lab, CC>()
        .Field("rightside", &CC::rightside)
        .Field("LedOnScrptGameOb", &CC::LedOnScrptGameOb)
        .Field("Led", &CC::Led)
        .Field("Ammeterneedle", &CC::Ammeterneedle)
        .Field("rod", &CC::rod)
        .Field("rodtoMove", &CC::rodtoMove)
        .Field("disablwwire", &CC::disablwwire)
        .Field("HandRule", &CC::HandRule)
        .Field("magnets", &CC::magnets)
        .Field("magnetGameOB", &CC::magnetGameOB)
        .Field("currentonrod", &CC::currentonrod)
        .Field("keyclosed", &CC::keyclosed)
        .Field("CurrentVoltagevalue", &CC::CurrentVoltagevalue)
        .Field("addmax", &CC::addmax)
        .Field("N_S", &CC::N_S)
        .Field("S_N", &CC::S_N)
        .Method("countinstraught", &CC::countinstraught)
        .Method("reset", &CC::reset)
        .Method("ConclutionMe", &CC::ConclutionMe)
        .Method("disablewire", &CC::disablewire);
    using CCI = currentcarryinstruction;
    // The numbering runs case1, case2, case4, and the names must keep that gap. The end method
    // matters most: in the tour an experiment with guided steps skips the sequencer's own ending
    // in OnSequenceEnd, and its last part does not report one, so the tour moves on from here
    // through EndTour.
    kit::ClassOf<Lab, CCI>()
        .Field("showarrow", &CCI::showarrow)
        .Field("Experimentinstruction", &CCI::Experimentinstruction)
        .Field("batteries", &CCI::batteries)
        .Field("Nofturns", &CCI::Nofturns)
        .Field("Resistanceslider", &CCI::Resistanceslider)
        .Field("reversemagnet", &CCI::reversemagnet)
        .Field("removebattery", &CCI::removebattery)
        .Method("case1", &CCI::case1)
        .Method("case2", &CCI::case2)
        .Method("case4", &CCI::case4)
        .Method("end", &CCI::end);

    kit::ClassOf<Lab, CompassMovement>()
        .Field("forfivepoint", &CompassMovement::forfivepoint)
        .Field("foreightpoint", &CompassMovement::foreightpoint)
        .Field("forfiftinepoint", &CompassMovement::forfiftinepoint)
        .Method("tap", &CompassMovement::tap)
        .Method("tap1", &CompassMovement::tap1);
    // CompassMove, CompassMovement and CompassMovementScript are three classes with entries of
    // their own; compassmove, in lower case, is a method of this last one.
    kit::ClassOf<Lab, CompassMovementScript>()
        .Field("Compass", &CompassMovementScript::Compass)
        .Field("position", &CompassMovementScript::position)
        .Method("compassmove", &CompassMovementScript::compassmove);

    kit::ClassOf<Lab, ButtonController>()
        .Method("showarrow", &ButtonController::showarrow)
        .Method("offarrow", &ButtonController::offarrow)
        .Method("Tap", &ButtonController::Tap)
        .Method("ResistanceMove", &ButtonController::ResistanceMove)
        .Method("ResistanceTap", &ButtonController::ResistanceTap)
        .Method("noofcoil", &ButtonController::noofcoil)
        .Method("MagnetSize", &ButtonController::MagnetSize);
    // showarrow is also reached without its name: on the "ShowArrow" step, PlaceBubble has the
    // bubble's button call it on CurrentFlow::instance. With no instance that call is skipped, but
    // the step can still be answered.
    kit::ClassOf<Lab, CurrentFlow>()
        .Field("text", &CurrentFlow::text)
        .Method("showarrow", &CurrentFlow::showarrow)
        .Method("currentflowOn", &CurrentFlow::currentflowOn)
        .Method("currentflowOff", &CurrentFlow::currentflowOff);
    // The bubble of the "Tap" step calls this same method directly on TapScript::instance, so a
    // change to tap() affects both the tour's bubble and whatever the scene binds by name.
    kit::ClassOf<Lab, TapScript>().Method("tap", &TapScript::tap);
    kit::ClassOf<Lab, ResistanceGamobjectMove>()
        .Method("Move", &ResistanceGamobjectMove::Move)
        .Method("tap", &ResistanceGamobjectMove::tap);
    kit::ClassOf<Lab, SliderNo4Magnet>()
        .Field("text", &SliderNo4Magnet::text)
        .Method("MagnetUp", &SliderNo4Magnet::MagnetUp)
        .Method("Magnetdown", &SliderNo4Magnet::Magnetdown)
        .Method("Magsizetoogle", &SliderNo4Magnet::Magsizetoogle);
    kit::ClassOf<Lab, SliderSnapScript>()
        .Field("text", &SliderSnapScript::text)
        .Method("enddrag", &SliderSnapScript::enddrag)
        .Method("upp", &SliderSnapScript::upp)
        .Method("downn", &SliderSnapScript::downn)
        .Method("prees", &SliderSnapScript::prees);

    kit::ClassOf<Lab, Ledon>()
        .Field("key", &Ledon::key)
        .Field("Led", &Ledon::Led)
        .Method("ledonn", &Ledon::ledonn)
        .Method("ledoff", &Ledon::ledoff);
    // Written as in MeasurementComponent; the rod controller's field is CurrentVoltagevalue, with
    // the capitals placed differently.
    kit::ClassOf<Lab, SetCurrentVoltage>().Field("currentVoltageValue",
                                                 &SetCurrentVoltage::currentVoltageValue);
    kit::ClassOf<Lab, SetBatteryVolt>()
        .Field("magnaticFieldCommon", &SetBatteryVolt::magnaticFieldCommon)
        .Field("Parent", &SetBatteryVolt::Parent)
        .Field("voltzero", &SetBatteryVolt::voltzero)
        .Field("volt", &SetBatteryVolt::volt)
        .Method("setvolt0", &SetBatteryVolt::setvolt0)
        .Method("setvolt12", &SetBatteryVolt::setvolt12);
    kit::RegisterThin<Lab, BatteryInteraction>();
    kit::ClassOf<Lab, Reverse_battery>().Field("nextaction", &Reverse_battery::nextaction);
    kit::ClassOf<Lab, CheckCurr_Flow>().Method("ShowHand", &CheckCurr_Flow::ShowHand);
    kit::ClassOf<Lab, VerticalRod>()
        .Method("ShowHand", &VerticalRod::ShowHand)
        .Method("ShowHand1", &VerticalRod::ShowHand1);
    kit::ClassOf<Lab, CoperWire>()
        .Method("on", &CoperWire::on)
        .Method("off", &CoperWire::off)
        .Method("on1", &CoperWire::on1)
        .Method("off1", &CoperWire::off1);
    // Separate from Reverse_battery above, which has a nextaction text and no methods named, while
    // this one has methods and no fields.
    kit::ClassOf<Lab, ReverseBat>()
        .Method("tap", &ReverseBat::tap)
        .Method("currentLeft", &ReverseBat::currentLeft)
        .Method("currentRight", &ReverseBat::currentRight);
    // AmmeterNeedle has a capital N here, but the straight conductor's and the rod's controllers
    // use Ammeterneedle.
    kit::ClassOf<Lab, NeedleMove>()
        .Field("AmmeterNeedle", &NeedleMove::AmmeterNeedle)
        .Method("needlemove", &NeedleMove::needlemove);
    kit::ClassOf<Lab, PlaneMatChange>()
        .Field("Plane", &PlaneMatChange::Plane)
        .Field("ps", &PlaneMatChange::ps)
        .Field("index", &PlaneMatChange::index)
        .Field("lerpDuration", &PlaneMatChange::lerpDuration)
        .Method("planeironmat", &PlaneMatChange::planeironmat)
        .Method("pplay", &PlaneMatChange::pplay);
    kit::RegisterThin<Lab, ButtonInteractionScript, PlayEffect, SetmagOnStand, TapButtonOn>();

    using MC = MotionChardeController;
    // The field is Neutron but the method is NeutonShowEvent, without the "r", and NeutonClicked
    // below follows the method's spelling. reset and ConclutionMe repeat names used by other
    // benches; that is no clash, since a name belongs to the class whose chain it is in.
    kit::ClassOf<Lab, MC>()
        .Field("Electron", &MC::Electron)
        .Field("Proton", &MC::Proton)
        .Field("Neutron", &MC::Neutron)
        .Field("Board", &MC::Board)
        .Field("GizmoFront", &MC::GizmoFront)
        .Field("GizmoBack", &MC::GizmoBack)
        .Method("ElectronShowEvent", &MC::ElectronShowEvent)
        .Method("ProtonShowEvent", &MC::ProtonShowEvent)
        .Method("NeutonShowEvent", &MC::NeutonShowEvent)
        .Method("flipboardevent", &MC::flipboardevent)
        .Method("StartMethod", &MC::StartMethod)
        .Method("end", &MC::end)
        .Method("ConclutionMe", &MC::ConclutionMe)
        .Method("reset", &MC::reset);
    // electronClicked starts in lower case, unlike the other three methods.
    kit::ClassOf<Lab, MotionChargedPressed>()
        .Method("electronClicked", &MotionChargedPressed::electronClicked)
        .Method("ProtonClicked", &MotionChargedPressed::ProtonClicked)
        .Method("NeutonClicked", &MotionChargedPressed::NeutonClicked)
        .Method("Flip", &MotionChargedPressed::Flip);
}
