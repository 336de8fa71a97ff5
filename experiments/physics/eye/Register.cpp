// The eye lab's classes, by the names its scene uses ("Eye.UIManager").
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "experiments/physics/eye/ExperimentObject.h"
#include "experiments/physics/eye/EyeModel.h"
#include "experiments/physics/eye/Quizzes.h"
#include "experiments/physics/eye/SubExperiment.h"

using namespace Eye;

// The quoted names are the keys by which fields and methods are reached from outside the code.
// When a C++ member is renamed, its string has to stay as it is, or the data that uses it must
// change too.
QUILLET_REGISTER(EyeModule) {
    // These types are registered by name alone, with no fields or methods of this lab's own added
    // here.
    kit::RegisterThin<Lab, EventManager, Controller, Eye::InteractiveObjectTrigger, Eye::ObserveTrigger, Label,
                      InstructionObject, Eye::HandleLabel, ClockController, CameraSwitch, CameraLookAt, MouseMovement,
                      MouseCursor, InferencePanelSetText, Eye::GraphViewer, Eye::PHMeter, bubbleRelease,
                      BubbleScript>();
    kit::RegisterThin<Lab, UIManager>();
    // NextObjective is this lab's own tour step, so it is bound here by name.
    kit::ClassOf<Lab, InstructionDataScript>().Method("NextObjective", &InstructionDataScript::NextObjective);

    using EO = ExperimentObject;
    // ShowResetFromOutside is reached in two ways: by this name, and directly from EndOfQuiz and
    // ShowQuiz when no quiz is left to open.
    kit::ClassOf<Lab, EO>()
        .Field("InferenceSoftboard", &EO::InferenceSoftboard)
        .Field("LensParent", &EO::LensParent)
        .Field("RayDiagramParent", &EO::RayDiagramParent)
        .Field("graph", &EO::graph)
        .Field("graphLineHolder", &EO::graphLineHolder)
        .Field("graphTitleText", &EO::graphTitleText)
        .Field("graphLineList", &EO::graphLineList)
        .Field("graphTitle", &EO::graphTitle)
        .Method("ShowResetFromOutside", &EO::ShowResetFromOutside);

    // A value given through the blur field goes straight into the member. Only SetBlur clamps, so
    // a starting value set this way should already lie within 0 to 1.
    kit::ClassOf<Lab, CameraBlur>().Field("blur", &CameraBlur::blur).Field("view", &CameraBlur::view).Field(
        "spread", &CameraBlur::spread);
    using SE = SubExperimentController;
    // inst is left out because Start fills it at run time, and SubExperimentEnd because it is
    // reached through the event of that name.
    kit::ClassOf<Lab, SE>()
        .Field("ShowRayDiagram", &SE::ShowRayDiagram)
        .Field("LensParent", &SE::LensParent)
        .Field("noLensRays", &SE::noLensRays)
        .Field("FirstQuiz", &SE::FirstQuiz)
        .Field("eyeCamera", &SE::eyeCamera)
        .Field("eyeCamera2", &SE::eyeCamera2)
        .Field("InstructionParent", &SE::InstructionParent)
        .Field("firstStageText", &SE::firstStageText)
        .Field("secondStageText", &SE::secondStageText)
        .Method("ShowSecondGuidedText", &SE::ShowSecondGuidedText)
        .Method("ChangeCameraBlur", &SE::ChangeCameraBlur)
        .Method("ChangeCameraBlur2", &SE::ChangeCameraBlur2)
        .Method("ShowQuiz", &SE::ShowQuiz);

    using MC = MatchController;
    // SelectLHS, SelectRHS and Submit need no binding, as Start connects the buttons to them
    // through the bus; ShowAnswer has no such listener and is called by name. TickMarks must be
    // listed in the order of RHSButtons, since both share one index.
    kit::ClassOf<Lab, MC>()
        .Field("LHSButtons", &MC::LHSButtons)
        .Field("RHSButtons", &MC::RHSButtons)
        .Field("TickMarks", &MC::TickMarks)
        .Field("submit", &MC::submit)
        .Field("WrongAnswerPanel", &MC::WrongAnswerPanel)
        .Field("defaultColor", &MC::defaultColor)
        .Field("nextQuiz", &MC::nextQuiz)
        .Method("ShowAnswer", &MC::ShowAnswer);
    using MS = MultiSelectQuiz;
    // Unlike the matching quiz, this one adds no click listeners in code, so its three handlers
    // have to be bound by name to be reached from the toggles and buttons.
    kit::ClassOf<Lab, MS>()
        .Field("selectables", &MS::selectables)
        .Field("correctAnswer", &MS::correctAnswer)
        .Field("announcement", &MS::announcement)
        .Field("submitButton", &MS::submitButton)
        .Field("Instruction", &MS::Instruction)
        .Field("nextQuiz", &MS::nextQuiz)
        .Method("Toggle", &MS::Toggle)
        .Method("SubmitAnswer", &MS::SubmitAnswer)
        .Method("ShowAnswer", &MS::ShowAnswer);

    using SA = SliderControlledAnimation;
    // The keys repeat the members' spelling exactly, infrenceText included.
    kit::ClassOf<Lab, SA>()
        .Field("infrenceText", &SA::infrenceText)
        .Field("InstructionParent", &SA::InstructionParent)
        .Field("firstGuidedText", &SA::firstGuidedText)
        .Field("secondGuidedText", &SA::secondGuidedText)
        .Method("ShowSecondGuidedText", &SA::ShowSecondGuidedText)
        .Method("ContextualSliderFar", &SA::ContextualSliderFar)
        .Method("ContextualShowRay", &SA::ContextualShowRay)
        .Method("ShowResetInstruction", &SA::ShowResetInstruction);
    using LO = LabeledObject;
    kit::ClassOf<Lab, LO>()
        .Field("mainCanvas", &LO::mainCanvas)
        .Field("m_targetIconOnScreen", &LO::m_targetIconOnScreen)
        .Field("SectorName", &LO::SectorName)
        .Field("size", &LO::size)
        .Field("InfoText", &LO::InfoText)
        .Field("InfoTextContainer", &LO::InfoTextContainer)
        .Field("m_edgeBuffer", &LO::m_edgeBuffer)
        .Field("m_targetIconScale", &LO::m_targetIconScale)
        .Method("ShowInfo", &LO::ShowInfo);
    kit::ClassOf<Lab, RenderLine>().Field("targetPoint", &RenderLine::targetPoint);
    using SI = StartInstructions;
    // SubExperimentController sets FirstClick to true after each text it starts, so a value given
    // here lasts at most until then.
    kit::ClassOf<Lab, SI>()
        .Field("MessageText", &SI::MessageText)
        .Field("FirstClick", &SI::FirstClick)
        .Field("NotchButton", &SI::NotchButton)
        .Method("SetActiveInference", &SI::SetActiveInference);
}
