// Sorting of materials' classes, by the names its scene uses ("SortingOfMaterials_TR417.Torch").
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "experiments/chemistry/sorting_of_materials/Bench.h"
#include "experiments/chemistry/sorting_of_materials/Frame.h"
#include "experiments/chemistry/sorting_of_materials/Quiz.h"
#include "framework/instructions/InstructionsManager.h"
#include "framework/labels/LabelsManager.h"

using namespace SortingOfMaterials_TR417;

// Ties the C++ classes of this experiment to the text names its scene refers to them by. Each
// ClassOf call opens a chain for one type, and the Field and Method calls after it pair a string
// with a pointer to a member; RegisterThin takes several types at once and lists no members for
// them. The compiler checks the pointers but not the strings: a pointer to a member that is gone
// fails to build, while an altered string still builds and loses its match in the scene. When a
// C++ member is renamed, change the pointer and leave the string alone.
QUILLET_REGISTER(SortingOfMaterials_TR417Module) {
    // The names carry no numbers, so they go by position and their order has to follow the
    // enumerators of ExperimentObjectType. Counted from zero, Beaker is 0, Book 3, Torch 13 and
    // Stirrer 16. A name inserted after Soap would move Book to 4 and shift everything behind it,
    // so a new kind has to go in at the same place in the enum and in this list.
    engine::EnumNames<ExperimentObjectType>({"Beaker", "Chalk", "Soap", "Book", "Coin", "Eraser", "Sponge", "Mud",
                                             "Salt", "Vinegar", "CoconutOil", "MatchBox", "Cloth", "Torch", "Hammer",
                                             "WaterBowl", "Stirrer"});

    // The frame.
    kit::RegisterThin<Lab, EventManager, CameraSwitch, MouseCursor, CameraZoom, CameraOrbit, TabA, TabB>();
    // This chain offers two methods to call and no field to set, so a value the scene should
    // supply to MouseMovement would first need a Field line here.
    kit::ClassOf<Lab, MouseMovement>()
        .Method("CameraZoomInstructionC", &MouseMovement::CameraZoomInstructionC)
        .Method("CameraOrbitInstructionC", &MouseMovement::CameraOrbitInstructionC);
    kit::ClassOf<Lab, Controller>().Method("HideAll", &Controller::HideAll);
    kit::RegisterThin<Lab, ChangingScreenTextFont>();
    // Here play and pause are fields; what can be called by name is PlayPauseExperiment and Reset.
    kit::ClassOf<Lab, UIManager>()
        .Field("play", &UIManager::play)
        .Field("pause", &UIManager::pause)
        .Field("playPauseButton", &UIManager::playPauseButton)
        .Field("backButton", &UIManager::backButton)
        .Method("PlayPauseExperiment", &UIManager::PlayPauseExperiment)
        .Method("Reset", &UIManager::Reset);
    // The ending of a name does not tell its kind: labelsButton, resetButton, pauseButton and
    // contextualButton are fields, while LeftViewButton and OnClickLabelInstructionButton are
    // methods. Look at the member itself before choosing between Field and Method for a new line.
    kit::ClassOf<Lab, InstructionDataScript>()
        .Field("labelsManager", &InstructionDataScript::labelsManager)
        .Field("instructionsManager", &InstructionDataScript::instructionsManager)
        .Field("labelsButton", &InstructionDataScript::labelsButton)
        .Field("resetButton", &InstructionDataScript::resetButton)
        .Field("pauseButton", &InstructionDataScript::pauseButton)
        .Field("hammer", &InstructionDataScript::hammer)
        .Field("bookChild", &InstructionDataScript::bookChild)
        .Field("contextualButton", &InstructionDataScript::contextualButton)
        .Method("ObjectiveNextClick", &InstructionDataScript::ObjectiveNextClick)
        .Method("LeftViewButton", &InstructionDataScript::LeftViewButton)
        .Method("OnClickLabelInstructionButton", &InstructionDataScript::OnClickLabelInstructionButton)
        .Method("OnClickLabelInstructionNext", &InstructionDataScript::OnClickLabelInstructionNext);

    // The table's objects.
    kit::ClassOf<Lab, ExperimentMainObject>()
        .Field("experimentType", &ExperimentMainObject::experimentType)
        .Field("childObjects", &ExperimentMainObject::childObjects)
        .Field("elementProperties", &ExperimentMainObject::elementProperties)
        .Field("torchIntensity", &ExperimentMainObject::torchIntensity)
        .Field("torchRange", &ExperimentMainObject::torchRange)
        .Field("elementName", &ExperimentMainObject::elementName)
        .Field("hammerController", &ExperimentMainObject::hammerController)
        .Method("SetTypeInStart", &ExperimentMainObject::SetTypeInStart);
    // These table objects list no field or method of their own here. Once one of them needs a
    // member the scene can name, give it a ClassOf chain like Chalk's below and take it out of
    // this list.
    kit::RegisterThin<Lab, Beaker, Coin, Eraser, MatchBox, Cloth>();
    // The field chalkHammerHit belongs to Chalk, but the hook ChalkHammerHitEvent is registered on
    // ExperimentChildObject further down. Soap and Sponge are split the same way, so a change to a
    // hammer trial usually has two chains to look at.
    kit::ClassOf<Lab, Chalk>().Field("chalkHammerHit", &Chalk::chalkHammerHit);
    // TurnOnSoapMsg is the name on Soap, and EnableSoapMsg is the one on ExperimentChildObject.
    // They are separate entries, and a caller has to use the one that belongs to the object it
    // addresses.
    kit::ClassOf<Lab, Soap>()
        .Field("soapHammerHit", &Soap::soapHammerHit)
        .Field("soapParticle", &Soap::soapParticle)
        .Field("soapWaterMat", &Soap::soapWaterMat)
        .Field("soapWaterSurfaceMat", &Soap::soapWaterSurfaceMat)
        .Field("soapMsg", &Soap::soapMsg)
        .Method("TurnOnSoapMsg", &Soap::TurnOnSoapMsg);
    // InstructionDataScript has a bookChild field as well. A string counts within the class of its
    // own chain, so the two are bound separately and setting one does not fill the other.
    kit::ClassOf<Lab, Book>()
        .Field("bookChild", &Book::bookChild)
        .Method("ResetBook", &Book::ResetBook)
        .Method("TurnOnExperimentChildObjects", &Book::TurnOnExperimentChildObjects)
        .Method("ShowNextInstruction", &Book::ShowNextInstruction);
    kit::ClassOf<Lab, Sponge>().Field("spongeHammerHit", &Sponge::spongeHammerHit);
    kit::ClassOf<Lab, Mud>().Field("mudWaterMat", &Mud::mudWaterMat).Field("mudDayTimeProMat", &Mud::mudDayTimeProMat);
    kit::ClassOf<Lab, Salt>().Field("salt", &Salt::salt);
    // The field waterDayTimeProMat is registered again under WaterBowl. They are two members of
    // two classes, so a change of material in the scene has to be made for both if they are meant
    // to agree.
    kit::ClassOf<Lab, Vinegar>()
        .Field("vinegarParticleEffect", &Vinegar::vinegarParticleEffect)
        .Field("vinegarMat", &Vinegar::vinegarMat)
        .Field("waterDayTimeProMat", &Vinegar::waterDayTimeProMat);
    kit::ClassOf<Lab, CoconutOil>()
        .Field("coconutOilFalling", &CoconutOil::coconutOilFalling)
        .Field("coconutOilDayTimeMat", &CoconutOil::coconutOilDayTimeMat);

    // The bench's tools and samples; the trials' animations call the hooks by name.
    using C = ExperimentChildObject;
    // Strings here have to match letter for letter, as in MakeStrirrerInteractable, because an
    // animation finds its hook by text alone. Removing or respelling one of these lines still
    // compiles, and the loss shows up only when the animation reaches that event.
    kit::ClassOf<Lab, C>()
        .Field("parentMainObject", &C::parentMainObject)
        .Field("experimentObjectType", &C::experimentObjectType)
        .Field("canBeClicked", &C::canBeClicked)
        .Method("MakeOtherChildsClickable", &C::MakeOtherChildsClickable)
        .Method("MakeElementObjectClickable", &C::MakeElementObjectClickable)
        .Method("MakeNonClickable", &C::MakeNonClickable)
        .Method("ChalkHammerHitEvent", &C::ChalkHammerHitEvent)
        .Method("MakeBrokenChalkInteractable", &C::MakeBrokenChalkInteractable)
        .Method("SoapHammerHitEvent", &C::SoapHammerHitEvent)
        .Method("MakeSoftSoapInteractable", &C::MakeSoftSoapInteractable)
        .Method("SpongeHammerHitEvent", &C::SpongeHammerHitEvent)
        .Method("SpongeRegainEvent", &C::SpongeRegainEvent)
        .Method("SoapEffects", &C::SoapEffects)
        .Method("EnableSoapMsg", &C::EnableSoapMsg)
        .Method("ChangeWaterColorToSoap", &C::ChangeWaterColorToSoap)
        .Method("PlayVinegarDroppingEffect", &C::PlayVinegarDroppingEffect)
        .Method("ChangeWaterColorToYellow", &C::ChangeWaterColorToYellow)
        .Method("PlayCoconutDroppingEffect", &C::PlayCoconutDroppingEffect)
        .Method("TurnOnWaterBubbles", &C::TurnOnWaterBubbles)
        .Method("TurnOffWaterBubbles", &C::TurnOffWaterBubbles)
        .Method("MakeStrirrerInteractable", &C::MakeStrirrerInteractable)
        .Method("ChangeWaterColorToMud", &C::ChangeWaterColorToMud)
        .Method("DisableSaltInBowl", &C::DisableSaltInBowl)
        .Method("TurnOnTogglePanel", &C::TurnOnTogglePanel);
    // Intensity, spot angle and range each have their own setter here, while the fields
    // torchIntensity and torchRange sit on ExperimentMainObject. That class registers no field for
    // the spot angle.
    kit::ClassOf<Lab, Torch>()
        .Field("torchAnimator", &Torch::torchAnimator)
        .Field("torchLight", &Torch::torchLight)
        .Field("beakerMat", &Torch::beakerMat)
        .Field("beakerRenderer", &Torch::beakerRenderer)
        .Method("TurnAnimatorOnOff", &Torch::TurnAnimatorOnOff)
        .Method("TorchInteractivityOnOff", &Torch::TorchInteractivityOnOff)
        .Method("TurnFlashLightOnOff", &Torch::TurnFlashLightOnOff)
        .Method("SetIntensity", &Torch::SetIntensity)
        .Method("SetSpotAngle", &Torch::SetSpotAngle)
        .Method("SetRange", &Torch::SetRange)
        .Method("MakeBeakerShine", &Torch::MakeBeakerShine)
        .Method("TurnOffEmissionForBeaker", &Torch::TurnOffEmissionForBeaker)
        .Method("TurnOnHammerInstruction", &Torch::TurnOnHammerInstruction);
    // The leading underscore is part of the registered name. The animator fields differ by class:
    // _animator here and on ChildElementsController, torchAnimator on Torch, and plain animator on
    // Stirrer.
    kit::ClassOf<Lab, Hammer>()
        .Field("_animator", &Hammer::_animator)
        .Method("HammerInteractable", &Hammer::HammerInteractable)
        .Method("TurnOnBookInstruction", &Hammer::TurnOnBookInstruction);
    // The names come in near pairs, waterInsideBowl with waterInsideBowlMat and waterDayTimePro
    // with waterDayTimeProMat. Only the Mat ending separates them, so check both the string and
    // the pointer when editing a line.
    kit::ClassOf<Lab, WaterBowl>()
        .Field("waterInsideBowl", &WaterBowl::waterInsideBowl)
        .Field("waterDayTimePro", &WaterBowl::waterDayTimePro)
        .Field("waterInsideBowlMat", &WaterBowl::waterInsideBowlMat)
        .Field("waterDayTimeProMat", &WaterBowl::waterDayTimeProMat)
        .Field("bubbles", &WaterBowl::bubbles);
    kit::ClassOf<Lab, Stirrer>().Field("animator", &Stirrer::animator);
    kit::ClassOf<Lab, ChildElementsController>().Field("_animator", &ChildElementsController::_animator);
    // The string dircectionalLight repeats the member's spelling exactly; altering the string
    // alone would compile and leave the scene's entry without a field to go to.
    kit::ClassOf<Lab, ExperimentManager>()
        .Field("mainExpObjects", &ExperimentManager::mainExpObjects)
        .Field("elementsChildObjects", &ExperimentManager::elementsChildObjects)
        .Field("rack", &ExperimentManager::rack)
        .Field("mainObjectParent", &ExperimentManager::mainObjectParent)
        .Field("dircectionalLight", &ExperimentManager::dircectionalLight)
        .Field("tablePrompt", &ExperimentManager::tablePrompt)
        .Field("benchPrompt", &ExperimentManager::benchPrompt)
        .Method("ResetAll", &ExperimentManager::ResetAll)
        .Method("ResetInstruction", &ExperimentManager::ResetInstruction)
        .Method("TurnOnInteractivityForBook", &ExperimentManager::TurnOnInteractivityForBook);

    // The quiz.
    kit::ClassOf<Lab, ToggleUIString>().Field("value", &ToggleUIString::value);
    // The type's name is passed as text here, whereas the ClassOf chains pass none. If the struct
    // is renamed, this string should stay as it is.
    kit::RecordOf<Lab, ResultUnit>("ResultUnit")
        .Field("resultText", &ResultUnit::resultText)
        .Field("NA_Button", &ResultUnit::NA_Button);
    // After objectName come six properties, in the same order as the quiz's toggle and parent
    // fields below. The spelling is not shared throughout: the row has floatORSink, the quiz
    // floatOrSinkToggle and floatOrSinkParent.
    kit::ClassOf<Lab, ExperimentResultRow>()
        .Field("objectName", &ExperimentResultRow::objectName)
        .Field("objectMadeUp", &ExperimentResultRow::objectMadeUp)
        .Field("hardness", &ExperimentResultRow::hardness)
        .Field("shine", &ExperimentResultRow::shine)
        .Field("transparency", &ExperimentResultRow::transparency)
        .Field("solubility", &ExperimentResultRow::solubility)
        .Field("floatORSink", &ExperimentResultRow::floatORSink);
    using Q = ExperimentQuizManager;
    // Each of the six properties appears three times: as a Toggle field, as a Parent field and as
    // an On...Selected method. A seventh property would need all three lines here and a field in
    // ExperimentResultRow. The method strings keep the members' own spelling,
    // OnSolubiltyToggleSelected included.
    kit::ClassOf<Lab, Q>()
        .Field("experimentResultRow", &Q::experimentResultRow)
        .Field("objectMadeUpOfToggle", &Q::objectMadeUpOfToggle)
        .Field("hardnessToggle", &Q::hardnessToggle)
        .Field("shineToggle", &Q::shineToggle)
        .Field("transparencyToggle", &Q::transparencyToggle)
        .Field("solubilityToggle", &Q::solubilityToggle)
        .Field("floatOrSinkToggle", &Q::floatOrSinkToggle)
        .Field("objectMadeUpOfParent", &Q::objectMadeUpOfParent)
        .Field("hardnessParent", &Q::hardnessParent)
        .Field("shineParent", &Q::shineParent)
        .Field("transparencyParent", &Q::transparencyParent)
        .Field("solubilityParent", &Q::solubilityParent)
        .Field("floatOrSinkParent", &Q::floatOrSinkParent)
        .Field("togglePanel", &Q::togglePanel)
        .Field("panelName", &Q::panelName)
        .Field("scoreUI", &Q::scoreUI)
        .Field("scoreTableParent", &Q::scoreTableParent)
        .Field("submitButton", &Q::submitButton)
        .Field("showResultButton", &Q::showResultButton)
        .Field("warningMessage", &Q::warningMessage)
        .Field("reasonForNA", &Q::reasonForNA)
        .Field("wrongAnswerColor", &Q::wrongAnswerColor)
        .Field("experimentRowColour", &Q::experimentRowColour)
        .Method("OnObjectMadeToggleSelected", &Q::OnObjectMadeToggleSelected)
        .Method("OnHardnessToggleSelected", &Q::OnHardnessToggleSelected)
        .Method("OnShineToggleSelected", &Q::OnShineToggleSelected)
        .Method("OnTransparencyToggleSelected", &Q::OnTransparencyToggleSelected)
        .Method("OnSolubiltyToggleSelected", &Q::OnSolubiltyToggleSelected)
        .Method("OnFloatOrSinkToggleSelected", &Q::OnFloatOrSinkToggleSelected)
        .Method("OnClickSubmit", &Q::OnClickSubmit)
        .Method("OnClickShowResult", &Q::OnClickShowResult)
        .Method("OnClickBackButton", &Q::OnClickBackButton)
        .Method("AddReasonForNA", &Q::AddReasonForNA);
}
