// The electric-current lab's classes, by the names its scene uses ("effects_of_electric_current.UIManager").
#include "engine/reflect/Reflect.h"
#include "experiments/physics/effects_of_electric_current/Circuits.h"
#include "experiments/physics/effects_of_electric_current/ExperimentObject.h"
#include "experiments/physics/effects_of_electric_current/Heating.h"
#include "experiments/physics/effects_of_electric_current/LabFrame.h"
#include "experiments/physics/effects_of_electric_current/MatchController.h"
#include "experiments/physics/effects_of_electric_current/RealLife.h"
#include "experiments/physics/effects_of_electric_current/SymbolBoard.h"

using namespace effects_of_electric_current;

// Ties the names used by the scene to C++ members. The strings are the link: a member can be
// renamed freely as long as its string stays, but a changed string no longer matches what the
// scene asks for. That is why the strings keep odd spellings such as "Createcircutr" and
// "realLifeButttons".
QUILLET_REGISTER(effects_of_electric_currentModule) {
    // The classes in this list are registered by name alone. One that also needs a field, such as
    // UIManager, gets it in a ClassOf chain below.
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, effects_of_electric_current::InteractiveObjectTrigger,
                      InstructionDataScript, MouseMovement, CameraSwitch, MouseCursor, CameraLookAt,
                      effects_of_electric_current::HandleLabel, InferencePanelSetText, UiClick, resetoff,
                      InteractiveObjectBulb, RealLifePart>();
    kit::ClassOf<Lab, UIManager>().Field("nextButton", &UIManager::nextButton);
    kit::ClassOf<Lab, Rotate>().Field("degreesPerSecond", &Rotate::degreesPerSecond);
    using EO = ExperimentObject;
    kit::ClassOf<Lab, EO>()
        .Field("InferenceHeader", &EO::InferenceHeader)
        .Field("guidePanel", &EO::guidePanel)
        .Field("resett", &EO::resett)
        .Field("tourMessage", &EO::tourMessage)
        .Field("tourDelay", &EO::tourDelay)
        .Field("inferenceEvents", &EO::inferenceEvents)
        .Field("inferenceTexts", &EO::inferenceTexts)
        .Field("inferenceDelay", &EO::inferenceDelay)
        .Field("pinOutlineSeconds", &EO::pinOutlineSeconds);
    using EM = ElectromagnetController;
    // The slider and button handlers are registered beside the fields that hold the controls.
    kit::ClassOf<Lab, EM>()
        .Field("BatterySlider", &EM::BatterySlider)
        .Field("NeedleSlider", &EM::NeedleSlider)
        .Field("createCircuit", &EM::createCircuit)
        .Field("ReversCircuit", &EM::ReversCircuit)
        .Field("panel", &EM::panel)
        .Method("Createcircutr", &EM::Createcircutr)
        .Method("WirecurrentRevers", &EM::WirecurrentRevers)
        .Method("Voltageslidervlauehange", &EM::Voltageslidervlauehange)
        .Method("NeedleSliderM", &EM::NeedleSliderM)
        .Method("ConclutionMe", &EM::ConclutionMe);
    using CC = CardboardCompassController;
    kit::ClassOf<Lab, CC>()
        .Field("showCircuitSlider", &CC::showCircuitSlider)
        .Field("createCircuit", &CC::createCircuit)
        .Field("ReversCircuit", &CC::ReversCircuit)
        .Field("panel", &CC::panel)
        .Method("createCircuitClik", &CC::createCircuitClik)
        .Method("ShowCircuitObject", &CC::ShowCircuitObject)
        .Method("Revers", &CC::Revers)
        .Method("ConclutionMe1", &CC::ConclutionMe1);
    using NM = Needlemove;
    // The ten numbered methods are registered one by one; a further one would need its own line
    // here before it could be reached by name.
    kit::ClassOf<Lab, NM>()
        .Field("needleName", &NM::needleName)
        .Field("turnSeconds", &NM::turnSeconds)
        .Method("isEnter", &NM::isEnter)
        .Method("isExit", &NM::isExit)
        .Method("Needlemove1", &NM::Needlemove1)
        .Method("Needlemove2", &NM::Needlemove2)
        .Method("Needlemove3", &NM::Needlemove3)
        .Method("Needlemove4", &NM::Needlemove4)
        .Method("Needlemove5", &NM::Needlemove5)
        .Method("Needlemove6", &NM::Needlemove6)
        .Method("Needlemove7", &NM::Needlemove7)
        .Method("Needlemove8", &NM::Needlemove8)
        .Method("Needlemove9", &NM::Needlemove9)
        .Method("Needlemove10", &NM::Needlemove10);
    using EB = ElectricBellController;
    // "toggle" is a method here, while in HeatingEffectsonVariousItemsController the same string
    // names a field. "ConclutionMe" also appears in the electromagnet's chain; each string belongs
    // to the class whose chain it stands in.
    kit::ClassOf<Lab, EB>()
        .Field("toggleButton", &EB::toggleButton)
        .Field("next", &EB::next)
        .Field("pre", &EB::pre)
        .Field("text1", &EB::text1)
        .Field("text2", &EB::text2)
        .Field("panel", &EB::panel)
        .Field("buttonOn", &EB::buttonOn)
        .Method("voltageSliderm", &EB::voltageSliderm)
        .Method("toggle", &EB::toggle)
        .Method("okkk", &EB::okkk)
        .Method("Buttonnclick", &EB::Buttonnclick)
        .Method("ConclutionMe", &EB::ConclutionMe);
    kit::ClassOf<Lab, draganddrop>().Field("slotName", &draganddrop::slotName).Field("snapDistance",
                                                                                     &draganddrop::snapDistance);
    using HC = HeatingEffectsonVariousItemsController;
    kit::ClassOf<Lab, HC>()
        .Field("toggle", &HC::toggle)
        .Field("textChange", &HC::textChange)
        .Field("panel", &HC::panel)
        .Method("voltageSliderm", &HC::voltageSliderm)
        .Method("nineVoltage", &HC::nineVoltage)
        .Method("twelveVoltage", &HC::twelveVoltage);
    using RL = RealLifeExamplesController;
    // Show is private and takes a name, so the three Reallifeexamples methods are the way in for
    // the buttons. The button at index 1 goes with Reallifeexamples3 and the one at index 2 with
    // Reallifeexamples2, because Show locks them in that order. The waiting times ironSeconds,
    // fuseSeconds and breakerSeconds are not registered and keep their C++ values of 1.5, 2 and 3.
    kit::ClassOf<Lab, RL>()
        .Field("realLifeButttons", &RL::realLifeButttons)
        .Field("panel", &RL::panel)
        .Field("appliances", &RL::appliances)
        .Method("Reallifeexamples1", &RL::Reallifeexamples1)
        .Method("Reallifeexamples2", &RL::Reallifeexamples2)
        .Method("Reallifeexamples3", &RL::Reallifeexamples3);
    using TR = TouchReplace;
    // `places` and `rightimage` go together by index: rightimage[i] is the piece that belongs on
    // places[i], so the two lists should be equally long. Taps on the board do not come through
    // here; BoardPiece calls oneClick and leftImage directly.
    kit::ClassOf<Lab, TR>()
        .Field("pieces", &TR::pieces)
        .Field("places", &TR::places)
        .Field("rightimage", &TR::rightimage)
        .Field("SubmitButton", &TR::SubmitButton)
        .Field("panel", &TR::panel)
        .Method("submit", &TR::submit);
    using IC = imageClick;
    // The strings in `symbols` and `places` are also parts of object names on the bench. With a
    // symbol "Cell" and a place "P1", the code looks for "Tile_Cell", "P1_Cell" and "P1Mark", so a
    // new entry in either list needs its objects as well.
    kit::ClassOf<Lab, IC>()
        .Field("symbols", &IC::symbols)
        .Field("places", &IC::places)
        .Field("designButton", &IC::designButton)
        .Field("SubmitButton", &IC::SubmitButton)
        .Field("NextButton", &IC::NextButton)
        .Field("panel", &IC::panel)
        .Method("onGameObjects", &IC::onGameObjects)
        .Method("submit", &IC::submit)
        .Method("pressnext", &IC::pressnext);
    // The index of a place in the controller's `places`; a negative value marks a piece or a tile
    // that is picked up rather than filled.
    kit::ClassOf<Lab, BoardPiece>().Field("place", &BoardPiece::place);
    using MC = MatchController;
    // "submit" and "retry" are the buttons, "Submit" and "Retry" the methods, and they differ only
    // in the case of the first letter. highlightCol is left out; SelectLHS takes it from the
    // picked button's mark.
    kit::ClassOf<Lab, MC>()
        .Field("LHSButtons", &MC::LHSButtons)
        .Field("RHSButtons", &MC::RHSButtons)
        .Field("submit", &MC::submit)
        .Field("retry", &MC::retry)
        .Field("result", &MC::result)
        .Method("SelectLHS", &MC::SelectLHS)
        .Method("SelectRHS", &MC::SelectRHS)
        .Method("Submit", &MC::Submit)
        .Method("Retry", &MC::Retry);
}
