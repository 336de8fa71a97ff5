// The buoyancy lab's classes, by the names its scene uses ("Archimedes.UIManager").
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WaterVolume.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/physics/archimedes/BoatSelection.h"
#include "experiments/physics/archimedes/ConceptController.h"
#include "experiments/physics/archimedes/FloatingObject.h"
#include "experiments/physics/archimedes/LabFrame.h"
#include "experiments/physics/archimedes/PlaygroundController.h"
#include "experiments/physics/archimedes/TourCards.h"

using namespace Archimedes;

// Each entry pairs a string with a member pointer. The compiler checks the pointer but not the
// string, so a mistyped or changed string still builds and simply stops matching the name that the
// scene uses.
QUILLET_REGISTER(ArchimedesModule) {
    // These types are registered by type alone, with no fields or methods listed for them.
    // Archimedes:: is spelled out on two of them although the using directive already opens that
    // namespace; the qualified name picks this lab's type even if another header brings in the
    // same name.
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, ExperimentObject,
                      Archimedes::InteractiveObjectTrigger, InstructionDataScript, MouseMovement,
                      CameraSwitch, MouseCursor, CameraLookAt, Archimedes::HandleLabel, InferencePanelSetText,
                      InteractionOnobjects>();
    using CC = ConceptController;
    // The strings repeat the members' spelling exactly, including imagee and onguidaance, so
    // tidying a member's name in C++ must leave its string alone unless the scene changes with it.
    // State that code sets while running stays out of the list: tourAllowsSlider, for one, is
    // written by Instructioncontroller1::Oninstruction and has no entry here.
    kit::ClassOf<Lab, CC>()
        .Field("slider", &CC::slider)
        .Field("imagee", &CC::imagee)
        .Field("Dropdown", &CC::Dropdown)
        .Field("Objects", &CC::Objects)
        .Field("Carrier", &CC::Carrier)
        .Field("Spring", &CC::Spring)
        .Field("PointHook", &CC::PointHook)
        .Field("AllPoints", &CC::AllPoints)
        .Field("weighingScaleDisplay", &CC::weighingScaleDisplay)
        .Field("Mainoutputtext", &CC::Mainoutputtext)
        .Field("Readingweighttext", &CC::Readingweighttext)
        .Field("canLiquid", &CC::canLiquid)
        .Field("canLevel", &CC::canLevel)
        .Field("collectLiquid", &CC::collectLiquid)
        .Field("collectLevel", &CC::collectLevel)
        .Field("stream", &CC::stream)
        .Field("guidencetext", &CC::guidencetext)
        .Field("conclusions", &CC::conclusions)
        .Field("liquidColors", &CC::liquidColors)
        .Field("stretchPerGram", &CC::stretchPerGram)
        .Field("springRestScale", &CC::springRestScale)
        .Field("collectPerCm3", &CC::collectPerCm3)
        .Field("collectStart", &CC::collectStart)
        .Method("HandleinputfromDropdown", &CC::HandleinputfromDropdown)
        .Method("slidermove", &CC::slidermove)
        .Method("ExperimentSetup", &CC::ExperimentSetup)
        .Method("onguidaance", &CC::onguidaance)
        .Method("Conclution", &CC::Conclution)
        .Method("Conclution1", &CC::Conclution1)
        .Method("Interact1", &CC::Interact1)
        .Method("Interact", &CC::Interact);

    using PC = PlaygroundController;
    // The fields listed are the ones the class marks as set on the scene; its running state, such
    // as Massoftheboat or lowered, has no entry. HookShip and HookkShip differ by one letter and
    // share a type, so swapping their pointers would compile and send the tour bubble and the
    // crane's hook to each other's objects. The four submit and four hint methods are separate
    // names because each one fixes the Question it passes on to Submit or Reveal. LowerShip and
    // Load are not listed, so they are reached from C++ and not by name.
    kit::ClassOf<Lab, PC>()
        .Field("ship", &PC::ship)
        .Field("HookShip", &PC::HookShip)
        .Field("HookkShip", &PC::HookkShip)
        .Field("transformContrainer", &PC::transformContrainer)
        .Field("containers", &PC::containers)
        .Field("slots", &PC::slots)
        .Field("buttons", &PC::buttons)
        .Field("Q_one", &PC::Q_one)
        .Field("Q_two", &PC::Q_two)
        .Field("Q3", &PC::Q3)
        .Field("Q4", &PC::Q4)
        .Field("guidence", &PC::guidence)
        .Field("massText", &PC::massText)
        .Field("displacementText", &PC::displacementText)
        .Field("cable", &PC::cable)
        .Field("crane", &PC::crane)
        .Field("trolley", &PC::trolley)
        .Field("lowerBy", &PC::lowerBy)
        .Field("lowerSeconds", &PC::lowerSeconds)
        .Field("carrySeconds", &PC::carrySeconds)
        .Method("Setdensityofliquid", &PC::Setdensityofliquid)
        .Method("addmassofboat", &PC::addmassofboat)
        .Method("removemassofboat", &PC::removemassofboat)
        .Method("resetmassofboat", &PC::resetmassofboat)
        .Method("cleanWater", &PC::cleanWater)
        .Method("seanWater", &PC::seanWater)
        .Method("deadWater", &PC::deadWater)
        .Method("Resetanimation", &PC::Resetanimation)
        .Method("Onthreebutton", &PC::Onthreebutton)
        .Method("OncolliderofHookship", &PC::OncolliderofHookship)
        .Method("Questionsubmit", &PC::Questionsubmit)
        .Method("Question2submit", &PC::Question2submit)
        .Method("Question3submit", &PC::Question3submit)
        .Method("Question4submit", &PC::Question4submit)
        .Method("HintQuestionsubmit", &PC::HintQuestionsubmit)
        .Method("HintQuestion2submit", &PC::HintQuestion2submit)
        .Method("HintQuestion3submit", &PC::HintQuestion3submit)
        .Method("HintQuestion4submit", &PC::HintQuestion4submit)
        .Method("Conclution", &PC::Conclution)
        .Method("Conclution1", &PC::Conclution1)
        .Method("guidencetext", &PC::guidencetext);
    // Only Interact gets a name. A press arrives through the OnMouseDown override, which calls
    // Interact with the object's own name, so both ways in run the same code.
    kit::ClassOf<Lab, InteractiononShip>().Method("Interact", &InteractiononShip::Interact);
    // The index must be set for each container: it defaults to 0, so a container whose scene data
    // leaves it out counts as L. M needs 1 and S needs 2.
    kit::ClassOf<Lab, interactionhookwire>()
        .Field("index", &interactionhookwire::index)
        .Method("Interact", &interactionhookwire::Interact);

    using I1 = Instructioncontroller1;
    // The fields sliderCard and lastCard are positions in the instructions list, 3 and 4 by
    // default, so inserting a card before them means raising both. Oninstruction and
    // Onbuttonenablein4 are also started by string through Invoke inside the class, so renaming
    // either has to reach those calls too.
    kit::ClassOf<Lab, I1>()
        .Field("count", &I1::count)
        .Field("instructions", &I1::instructions)
        .Field("slider", &I1::slider)
        .Field("Dropdown", &I1::Dropdown)
        .Field("liquidButtons", &I1::liquidButtons)
        .Field("sliderCard", &I1::sliderCard)
        .Field("lastCard", &I1::lastCard)
        .Method("Countplies", &I1::Countplies)
        .Method("Callwithdelay", &I1::Callwithdelay)
        .Method("Oninstruction", &I1::Oninstruction)
        .Method("Onbuttonenablein4", &I1::Onbuttonenablein4)
        .Method("ironcollideroff", &I1::ironcollideroff)
        .Method("Setdropdown", &I1::Setdropdown)
        .Method("Setslidervalue", &I1::Setslidervalue)
        .Method("OnclickinDropdown", &I1::OnclickinDropdown)
        .Method("OnclickinSlider", &I1::OnclickinSlider)
        .Method("NextCard", &I1::NextCard)
        .Method("rreset", &I1::rreset);
    using I2 = InstructionController2;
    // Both tour classes register a method called rreset; the names do not clash because each chain
    // belongs to its own class. Otherinstructionon takes a position in INSTRUCTION, so the order
    // of that list in the scene matters to its callers.
    kit::ClassOf<Lab, I2>()
        .Field("INSTRUCTION", &I2::INSTRUCTION)
        .Method("Shipinstruction", &I2::Shipinstruction)
        .Method("Otherinstructionon", &I2::Otherinstructionon)
        .Method("NextInstruction", &I2::NextInstruction)
        .Method("rreset", &I2::rreset);
    using FO = FloatingObject;
    // Density can be reached by name in two ways, as the field and through Setdensity, so a change
    // to one should be checked against users of the other.
    kit::ClassOf<Lab, FO>()
        .Field("density", &FO::density)
        .Field("calculateDensity", &FO::calculateDensity)
        .Field("normalizedVoxelSize", &FO::normalizedVoxelSize)
        .Field("dragInWater", &FO::dragInWater)
        .Field("angularDragInWater", &FO::angularDragInWater)
        .Method("Setdensity", &FO::Setdensity);
    using BS = Boat_Selection;
    // The waters recur as parallel entries for fresh, sea and dead sea: a density, a member and a
    // Select method each. Adding a water takes one more of each, and PlaygroundController keeps
    // its own set beside them in cleanWater, seanWater, deadWater and its list of buttons.
    kit::ClassOf<Lab, BS>()
        .Field("freshWaterDensity", &BS::freshWaterDensity)
        .Field("seaWaterDensity", &BS::seaWaterDensity)
        .Field("deadWaterDensity", &BS::deadWaterDensity)
        .Field("waterDensity", &BS::waterDensity)
        .Field("WaterP", &BS::WaterP)
        .Field("waterVolume", &BS::waterVolume)
        .Field("FreshWater", &BS::FreshWater)
        .Field("SeaWater", &BS::SeaWater)
        .Field("DeadSeaWater", &BS::DeadSeaWater)
        .Method("SelectFreshWater", &BS::SelectFreshWater)
        .Method("SelectSeaWater", &BS::SelectSeaWater)
        .Method("SelectDeadSeaWater", &BS::SelectDeadSeaWater);
}
