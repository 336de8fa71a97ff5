// The pendulum lab's classes, by the names its scene uses ("Pendulum.UIManager").
#include "engine/media/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "experiments/physics/pendulum/ChoiceList.h"
#include "experiments/physics/pendulum/ConceptController.h"
#include "experiments/physics/pendulum/Cradle.h"
#include "experiments/physics/pendulum/LabFrame.h"
#include "experiments/physics/pendulum/PendulumController.h"
#include "experiments/physics/pendulum/SwingReadout.h"
#include "experiments/physics/pendulum/WaveController.h"

using namespace Pendulum;

// Ties the lab's classes to the strings the scene knows them by: a Field key names a member the
// scene can fill, a Method key names a call it can make by name. The keys are the contract with
// the scene's data. A C++ member may be renamed as long as its key stays, but a changed key no
// longer matches, and the compiler cannot notice because the key is only a string.
QUILLET_REGISTER(PendulumModule) {
    // These types are registered together, with no field or method keys listed for them in this
    // block. Being registered by name does not stop C++ code from reaching them directly:
    // RotateOnDrag finds the orbit camera through MouseMovement::instance.
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, ExperimentObject, Pendulum::InteractiveObjectTrigger,
                      InstructionDataScript, InferencePanelSetText, StartInstructions, MouseMovement, CameraSwitch,
                      MouseCursor, Pendulum::ClockController>();

    using CL = ChoiceList;
    // The key "value" is bound to the member startValue, the one entry in this block whose key and
    // member differ, so searching the code for the scene's name will not find the member. The
    // event onValueChanged is what WaveController::Start subscribes to, and Open is also called
    // from WaveController::OpenDropDown.
    kit::ClassOf<Lab, CL>()
        .Field("head", &CL::head)
        .Field("caption", &CL::caption)
        .Field("list", &CL::list)
        .Field("options", &CL::options)
        .Field("prompt", &CL::prompt)
        .Field("value", &CL::startValue)
        .Field("onValueChanged", &CL::onValueChanged)
        .Method("Choose", &CL::Choose)
        .Method("Open", &CL::Open)
        .Method("Close", &CL::Close);

    using P = PendulumController;
    // The length member is read outside this class as well: WaveController::ShowPeriods works out
    // each period from it, so a length of 1 under a gravity of 9.8 is listed as 2.007. ResetSwing
    // has a key and is also called directly by WaveController::Select_SetCase, whereas Hold and
    // Release, which that bench uses too, are plain C++ calls without a key.
    kit::ClassOf<Lab, P>()
        .Field("LengthSlider", &P::LengthSlider)
        .Field("MassSlider", &P::MassSlider)
        .Field("FrictionSlider", &P::FrictionSlider)
        .Field("StringHolder", &P::StringHolder)
        .Field("PivotForBob", &P::PivotForBob)
        .Field("Bob", &P::Bob)
        .Field("SecondPendulum", &P::SecondPendulum)
        .Field("ToggleConstraints", &P::ToggleConstraints)
        .Field("DragBoth", &P::DragBoth)
        .Field("draggable", &P::draggable)
        .Field("MouseScriptToggle", &P::MouseScriptToggle)
        .Field("setGravity", &P::setGravity)
        .Field("length", &P::length)
        .Field("drag", &P::drag)
        .Field("maxAngle", &P::maxAngle)
        .Field("lengthPerStep", &P::lengthPerStep)
        .Method("ChangeLength", &P::ChangeLength)
        .Method("ChangeMass", &P::ChangeMass)
        .Method("ChangeFriction", &P::ChangeFriction)
        .Method("ResetSwing", &P::ResetSwing);
    using T = TrailMoment;
    // String is a member of TrailMoment here, not a type name.
    kit::ClassOf<Lab, T>().Field("String", &T::String).Field("lift", &T::lift);

    using C = ConceptController;
    // Each key repeats its member's spelling exactly, including LengthPannel, PeriodTress and the
    // differing capitals of BoardtextRed and BoardTextBlue. Tidying a key on its own would break
    // the match with the scene.
    kit::ClassOf<Lab, C>()
        .Field("benchName", &C::benchName)
        .Field("startText", &C::startText)
        .Field("inference", &C::inference)
        .Field("tourHints", &C::tourHints)
        .Field("RedString", &C::RedString)
        .Field("BlueString", &C::BlueString)
        .Field("Gravity1", &C::Gravity1)
        .Field("Gravity2", &C::Gravity2)
        .Field("BlueBall", &C::BlueBall)
        .Field("BlueControls", &C::BlueControls)
        .Field("DisablePanel", &C::DisablePanel)
        .Field("SinglePendulumBtn", &C::SinglePendulumBtn)
        .Field("DoublePendulumBtn", &C::DoublePendulumBtn)
        .Field("BacktoNormal", &C::BacktoNormal)
        .Field("ResetBtn", &C::ResetBtn)
        .Field("selectMode", &C::selectMode)
        .Field("SelectShape", &C::SelectShape)
        .Field("SetCase1", &C::SetCase1)
        .Field("SetCase2", &C::SetCase2)
        .Field("LengthPannel", &C::LengthPannel)
        .Field("MassPanel", &C::MassPanel)
        .Field("FrictionPanel", &C::FrictionPanel)
        .Field("InfoPanel_Chart", &C::InfoPanel_Chart)
        .Field("FrictionInstruction", &C::FrictionInstruction)
        .Field("RedLength", &C::RedLength)
        .Field("RedMass", &C::RedMass)
        .Field("RedFriction", &C::RedFriction)
        .Field("BlueLength", &C::BlueLength)
        .Field("BlueMass", &C::BlueMass)
        .Field("BlueFriction", &C::BlueFriction)
        .Field("TimeSlider", &C::TimeSlider)
        .Field("TimeText", &C::TimeText)
        .Field("Ruler", &C::Ruler)
        .Field("PeriodTress", &C::PeriodTress)
        .Field("DragBothToggle", &C::DragBothToggle)
        .Field("Scale", &C::Scale)
        .Field("TrailRed", &C::TrailRed)
        .Field("TrailBlue", &C::TrailBlue)
        .Field("BoardtextRed", &C::BoardtextRed)
        .Field("BoardTextBlue", &C::BoardTextBlue)
        .Field("MeasuredRed", &C::MeasuredRed)
        .Field("MeasuredBlue", &C::MeasuredBlue)
        .Field("GravitySetup", &C::GravitySetup)
        .Field("NormalSetup", &C::NormalSetup)
        .Field("Canvas1", &C::Canvas1)
        .Field("Canvas2", &C::Canvas2)
        .Field("BoardName_1", &C::BoardName_1)
        .Field("BoardName_2", &C::BoardName_2)
        .Field("BoardGravity_1", &C::BoardGravity_1)
        .Field("BoardGravity_2", &C::BoardGravity_2)
        .Field("BoardTP_1", &C::BoardTP_1)
        .Field("BoardTP_2", &C::BoardTP_2)
        .Field("DragHint", &C::DragHint)
        .Field("ResetHint", &C::ResetHint)
        .Field("EnergyChart", &C::EnergyChart)
        .Field("EnergyChartBtn", &C::EnergyChartBtn)
        .Field("KineticEnergySlider", &C::KineticEnergySlider)
        .Field("PotentialEnergySlider", &C::PotentialEnergySlider)
        .Field("TotalEnergySlider", &C::TotalEnergySlider)
        .Field("EThermoSlider", &C::EThermoSlider)
        .Field("KineticText", &C::KineticText)
        .Field("PotentialText", &C::PotentialText)
        .Field("TotalText", &C::TotalText)
        .Field("ThermoText", &C::ThermoText)
        .Field("massPerStep", &C::massPerStep)
        .Method("ResetAllPendulums", &C::ResetAllPendulums)
        .Method("EnergyPanelToggle", &C::EnergyPanelToggle)
        .Method("OpenDropDown", &C::OpenDropDown);

    using W = WaveController;
    // The first four members are inherited through Bench, so &W::benchName is a pointer to a
    // base-class member and Field has to accept that. Case and captions are parallel lists:
    // captions[2] belongs to Case[2]. PeriodTime follows the order of the pendulums within a row.
    // tourAngle has no key and so keeps its 45 unless code changes it. The slider and button
    // handlers need no keys either, because WaveController::Start attaches them as listeners.
    kit::ClassOf<Lab, W>()
        .Field("benchName", &W::benchName)
        .Field("startText", &W::startText)
        .Field("inference", &W::inference)
        .Field("tourHints", &W::tourHints)
        .Field("Case", &W::Case)
        .Field("captions", &W::captions)
        .Field("Case1Slider", &W::Case1Slider)
        .Field("releasePendulum", &W::releasePendulum)
        .Field("TimePeroiod", &W::TimePeroiod)
        .Field("PeriodPanel", &W::PeriodPanel)
        .Field("TextCase", &W::TextCase)
        .Field("AngleText", &W::AngleText)
        .Field("PeriodTime", &W::PeriodTime)
        .Field("SelectCase", &W::SelectCase)
        .Field("CaseHint", &W::CaseHint)
        .Field("SliderHint", &W::SliderHint)
        .Field("ReleaseHint", &W::ReleaseHint)
        .Field("PeriodHint", &W::PeriodHint)
        .Method("OpenDropDown", &W::OpenDropDown);

    // Each ClassOf chain carries its own keys, so this Bob does not clash with the Bob of
    // PendulumController.
    kit::ClassOf<Lab, NewtonsCradle>().Field("Bob", &NewtonsCradle::Bob).Field("ArmLength", &NewtonsCradle::ArmLength);
    kit::ClassOf<Lab, NewtonsBallCollider>().Field("audioSource", &NewtonsBallCollider::audioSource);
    using K = CradleController;
    // Release, Reset, Release2 and Reset2 read like actions but are registered as fields; the
    // calls available by name are SelectCaseFromButton and OpenDropDown.
    kit::ClassOf<Lab, K>()
        .Field("benchName", &K::benchName)
        .Field("startText", &K::startText)
        .Field("inference", &K::inference)
        .Field("tourHints", &K::tourHints)
        .Field("Arms", &K::Arms)
        .Field("bobslider", &K::bobslider)
        .Field("Release", &K::Release)
        .Field("Reset", &K::Reset)
        .Field("Release2", &K::Release2)
        .Field("Reset2", &K::Reset2)
        .Field("Vaccum", &K::Vaccum)
        .Field("Normal", &K::Normal)
        .Field("AudioBtn", &K::AudioBtn)
        .Field("CaseButtons", &K::CaseButtons)
        .Field("SelectCase", &K::SelectCase)
        .Field("SliderPanel", &K::SliderPanel)
        .Field("Case2ButtonPanel", &K::Case2ButtonPanel)
        .Field("VaccumObj", &K::VaccumObj)
        .Field("Clock", &K::Clock)
        .Field("SliderHint", &K::SliderHint)
        .Field("ReleaseHint", &K::ReleaseHint)
        .Field("ResetHint", &K::ResetHint)
        .Field("liftAngle", &K::liftAngle)
        .Field("airDrag", &K::airDrag)
        .Field("ballGap", &K::ballGap)
        .Method("SelectCaseFromButton", &K::SelectCaseFromButton)
        .Method("OpenDropDown", &K::OpenDropDown);

    using B = PendulumBehaviour;
    // The pivot is the member this class cannot work without: Update returns at once when it is
    // missing, while text and ab are each skipped if empty. curangle has no key because Update
    // recomputes it from the pivot every frame.
    kit::ClassOf<Lab, B>().Field("text", &B::text).Field("ab", &B::ab).Field("pivot", &B::pivot);
    using R = RotateOnDrag;
    // The keys x, y and z switch the axes a drag turns about. With the defaults only y is on, so a
    // pointer movement of (10, 5) gives (10 + 5) x 0.4 = 6 degrees about y, or 2 degrees with
    // invert set. The drag's own state, _mouseReference and _isRotating, stays out of the scene's
    // reach because a press sets it.
    kit::ClassOf<Lab, R>()
        .Field("_sensitivity", &R::_sensitivity)
        .Field("x", &R::x)
        .Field("y", &R::y)
        .Field("z", &R::z)
        .Field("invert", &R::invert)
        .Field("MouseScriptToggle", &R::MouseScriptToggle);
}
