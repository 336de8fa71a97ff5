// Static and kinetic friction's classes, by the names its scene uses ("Static_Kinetic_Friction.UIManager").
#include "engine/assets/Sprite.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/static_kinetic_friction/BenchHelpers.h"
#include "experiments/physics/static_kinetic_friction/ConceptController.h"
#include "experiments/physics/static_kinetic_friction/ExperimentObjectS_KController.h"
#include "experiments/physics/static_kinetic_friction/LabFrame.h"
#include "experiments/physics/static_kinetic_friction/PlaygroundController.h"
#include "experiments/physics/static_kinetic_friction/Window_Graph.h"
#include "experiments/physics/static_kinetic_friction/instructionControllerConcept.h"

using namespace Static_Kinetic_Friction;

// Each string is the name by which the scene finds a class, field or method, and the member
// pointer beside it says what that name reaches. The two are independent: a C++ member can be
// renamed if its string stays, while odd spellings such as "Righyaroow" or "theata" have to stay
// as the scene has them.
QUILLET_REGISTER(Static_Kinetic_FrictionModule) {
    // These classes are registered by type alone, with no member bound here. A class whose members
    // must be reached by name needs a ClassOf chain like those below.
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, Static_Kinetic_Friction::InteractiveObjectTrigger,
                      Static_Kinetic_Friction::ObserveTrigger, InstructionDataScript, InferencePanelSetText, Label,
                      HandleLabel, ClockController, PHMeter, GraphViewer, QuizController, ThermometerUtils,
                      WaxNailHandler, MouseMovement, CameraSwitch, MouseCursor, Static_Kinetic_Friction::ZoomManager, Static_Kinetic_Friction::InstructionZoom, CameraLookAt, Wooden_Box3Controller,
                      getbound, InstructionObject, RemoveresrtIstruction>();
    // Only the public entry point is bound; the coroutine it starts stays private and is never
    // started by name.
    kit::ClassOf<Lab, ExperimentObject>().Method("showresetimages", &ExperimentObject::showresetimages);

    using C = ConceptController;
    // The compiler checks the member pointers but not the strings, so a mistyped name still builds
    // and simply does not match what the scene asks for.
    kit::ClassOf<Lab, C>()
        .Field("Twooption", &C::Twooption)
        .Field("Bigslider", &C::Bigslider)
        .Field("SmallSlider", &C::SmallSlider)
        .Field("button", &C::button)
        .Field("WoodblockBig", &C::WoodblockBig)
        .Field("WoodblockSmall", &C::WoodblockSmall)
        .Field("slabs", &C::slabs)
        .Field("RopeAcross", &C::RopeAcross)
        .Field("RopeDown", &C::RopeDown)
        .Field("Arrow", &C::Arrow)
        .Field("arrowUnit", &C::arrowUnit)
        .Field("Allarrows", &C::Allarrows)
        .Field("Granatebutton", &C::Granatebutton)
        .Field("inputFields", &C::inputFields)
        .Field("Quize", &C::Quize)
        .Field("F1s", &C::F1s)
        .Field("Freebodydiagram", &C::Freebodydiagram)
        .Field("FreebodydiagramForce", &C::FreebodydiagramForce)
        .Field("graph", &C::graph)
        .Field("showanswer", &C::showanswer)
        .Field("at", &C::at)
        .Field("readout", &C::readout)
        .Field("eyesImage", &C::eyesImage)
        .Field("travelLength", &C::travelLength)
        .Field("dropLength", &C::dropLength)
        .Method("rreset", &C::rreset)
        .Method("Setslab", &C::Setslab)
        .Method("SetslidervaluetoM1", &C::SetslidervaluetoM1)
        .Method("SetslidervaluetoM1Instruction", &C::SetslidervaluetoM1Instruction)
        .Method("F1onactive", &C::F1onactive)
        .Method("Setslidervaluetom2", &C::Setslidervaluetom2)
        .Method("Arrowon_off", &C::Arrowon_off)
        .Method("submit", &C::submit)
        .Method("Hint", &C::Hint)
        .Method("cross", &C::cross)
        .Method("Guidemceonoff", &C::Guidemceonoff);

    using T = instructionControllerConcept;
    // The same names are bound again for the Playground's tour controller. Names belong to their
    // class, so the two sets do not collide.
    kit::ClassOf<Lab, T>()
        .Field("count", &T::count)
        .Field("instructions", &T::instructions)
        .Field("Allbuttons", &T::Allbuttons)
        .Field("allSliders", &T::allSliders)
        .Method("Eventoccurs", &T::Eventoccurs)
        .Method("InstructionoffNO", &T::InstructionoffNO)
        .Method("AllbutonandSlideroff", &T::AllbutonandSlideroff)
        .Method("Countplus", &T::Countplus);

    using G = Window_Graph;
    // The reset is "rreset" here and on ConceptController, but "rrset" on PlaygroundController;
    // the spellings are not interchangeable.
    kit::ClassOf<Lab, G>()
        .Field("circleSprite", &G::circleSprite)
        .Field("graphContainer", &G::graphContainer)
        .Field("slider", &G::slider)
        .Field("font", &G::font)
        .Field("fs", &G::fs)
        .Field("formulaLabel", &G::formulaLabel)
        .Method("slidermove", &G::slidermove)
        .Method("rreset", &G::rreset);

    using P = PlaygroundController;
    // Mass, angle, force, the two rotations and the arrow scaling are not bound, so they start
    // from the header's values. SetMassOfblock, SetAngle and setForce are absent as well, because
    // Start attaches them to the sliders. Start also attaches the surface, free-body and reset
    // methods to AllButtons: a scene button that called allArrowActive by name on top of that
    // would toggle the arrows twice per press, leaving them unchanged outside the tour.
    kit::ClassOf<Lab, P>()
        .Field("SlabsGO", &P::SlabsGO)
        .Field("AllButtons", &P::AllButtons)
        .Field("Allslider", &P::Allslider)
        .Field("Block", &P::Block)
        .Field("rb", &P::rb)
        .Field("Rope", &P::Rope)
        .Field("RF", &P::RF)
        .Field("LF", &P::LF)
        .Field("Righyaroow", &P::Righyaroow)
        .Field("PullFreeBody", &P::PullFreeBody)
        .Field("PushFreebody", &P::PushFreebody)
        .Field("TwoDpanel", &P::TwoDpanel)
        .Field("TwoDpull", &P::TwoDpull)
        .Field("TwoDPush", &P::TwoDPush)
        .Field("pullForce", &P::pullForce)
        .Field("pushForce", &P::pushForce)
        .Field("TextForce", &P::TextForce)
        .Field("TextCos", &P::TextCos)
        .Field("Fsin", &P::Fsin)
        .Field("Nu", &P::Nu)
        .Field("Fu", &P::Fu)
        .Field("at", &P::at)
        .Field("theata", &P::theata)
        .Field("extraforce", &P::extraforce)
        .Field("floorPosition", &P::floorPosition)
        .Field("resetPosition", &P::resetPosition)
        .Field("wallPosition", &P::wallPosition)
        .Field("blockScale", &P::blockScale)
        .Method("Cement", &P::Cement)
        .Method("Granate", &P::Granate)
        .Method("Water", &P::Water)
        .Method("Greese", &P::Greese)
        .Method("rrset", &P::rrset)
        .Method("SetMassOfblockInstruction", &P::SetMassOfblockInstruction)
        .Method("SetAngleInstruction", &P::SetAngleInstruction)
        .Method("setForceInstruction", &P::setForceInstruction)
        .Method("allArrowActive", &P::allArrowActive);

    // The zone limits are left to the header's defaults, and doonce is run state that rrset
    // clears. With rb unset the watcher does nothing.
    kit::ClassOf<Lab, ForceController>().Field("rb", &ForceController::rb);
    using IP = InstructionControllerPlayground;
    // Binding count lets the scene choose the step at which Start begins the tour. The lists are
    // used by position: cards 0 to 7, buttons 0, 4, 6 and 7, sliders 0 to 2, so their order in the
    // scene matters. tapA and tapB need their names here because PlaygroundController attaches
    // nothing to the two lock buttons.
    kit::ClassOf<Lab, IP>()
        .Field("count", &IP::count)
        .Field("instructions", &IP::instructions)
        .Field("Allbuttons", &IP::Allbuttons)
        .Field("allSliders", &IP::allSliders)
        .Method("Eventoccurs", &IP::Eventoccurs)
        .Method("InstructionoffNO", &IP::InstructionoffNO)
        .Method("AllbutonandSlideroff", &IP::AllbutonandSlideroff)
        .Method("Countplus", &IP::Countplus)
        .Method("tapA", &IP::tapA)
        .Method("tapB", &IP::tapB);

    // This and the next two chains cover three separate types with similar names; each needs its
    // own "textMesh" binding, as one class's fields are not shared with another.
    kit::ClassOf<Lab, Slidervaluestotext>().Field("textMesh", &Slidervaluestotext::textMesh);
    kit::ClassOf<Lab, Slidervaluestotextone>()
        .Field("textMesh", &Slidervaluestotextone::textMesh)
        .Field("degree", &Slidervaluestotextone::degree);
    kit::ClassOf<Lab, Slidervaluestotextone_F>().Field("textMesh", &Slidervaluestotextone_F::textMesh);
    kit::ClassOf<Lab, Movetotransform>()
        .Field("transform1", &Movetotransform::transform1)
        .Field("ff", &Movetotransform::ff);
    // ConceptController binds an "inputFields" of its own, so the two lists are set separately.
    kit::ClassOf<Lab, quizecontroller>().Field("inputFields", &quizecontroller::inputFields);
    using H = ExperimentObjectS_KController;
    // "ResetButton" with a capital R is this class's own field, distinct from the resetButton of
    // ExperimentObject that ForceController reads.
    kit::ClassOf<Lab, H>()
        .Field("ResetButton", &H::ResetButton)
        .Field("target", &H::target)
        .Field("front", &H::front)
        .Field("top", &H::top)
        .Field("left", &H::left)
        .Field("right", &H::right)
        .Field("ExperimentPrefab", &H::ExperimentPrefab)
        .Method("Reset", &H::Reset);
}
