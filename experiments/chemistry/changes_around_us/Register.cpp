// The changes-around-us module's classes, by the names its scenes use.
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextureCodec.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/changes_around_us/AnswerProvider.h"
#include "experiments/chemistry/changes_around_us/ExperimentObject.h"
#include "experiments/chemistry/changes_around_us/ExperimentObjectQuestionaire.h"
#include "experiments/chemistry/changes_around_us/InstructionZoom.h"
#include "experiments/chemistry/changes_around_us/QuizController.h"
#include "experiments/chemistry/changes_around_us/ReversibleQuizController.h"
#include "experiments/chemistry/changes_around_us/ShowGuidedText.h"
#include "experiments/chemistry/changes_around_us/Thermameter.h"
#include "experiments/chemistry/changes_around_us/TrainController.h"
#include "experiments/chemistry/changes_around_us/WeightExpController.h"
#include "experiments/kit/bench/BoolListCodec.h"

using namespace ChangesAroundUs;

// The quoted strings are the names scene data uses, and they are independent of the C++ names
// beside them. A member can be renamed in code while its string stays, but a changed string no
// longer matches the scenes that hold it. Odd spellings in the strings therefore have to be kept.
QUILLET_REGISTER(ChangesAroundUsModule) {
    kit::RegisterThin<Lab, EventManager>();
    kit::ClassOf<Lab, UIManager>()
        .Field("soundButton", &UIManager::soundButton)
        .Field("unMuted", &UIManager::unMuted)
        .Field("muted", &UIManager::muted)
        .Field("isMuted", &UIManager::isMuted)
        .Method("ManageSound", &UIManager::ManageSound);
    using Clock = ChangesAroundUs::ClockController;
    // Scenes call this "StartClock", while the code behind it is StartClockNamed. The cast fixes
    // both the signature, one string argument, and the class the member pointer belongs to.
    kit::ClassOf<Lab, Clock>().Method(
        "StartClock", static_cast<void (Clock::*)(const std::string&)>(&Clock::StartClockNamed));
    // These classes add no scene fields or methods of their own. Where one differs from its kit
    // base, it does so in its constructor, as InteractiveObjectTrigger does with
    // `waitForLastStep`, so there is nothing to list here.
    kit::RegisterThin<Lab, Controller, InstructionDataScript, MouseMovement, CameraSwitch, MouseCursor,
                      CameraLookAt, ChangesAroundUs::InteractiveObjectTrigger,
                      ChangesAroundUs::ObserveTrigger, HandleLabel, Label, InstructionObject,
                      ClockControllerCountdown, ChangesAroundUs::ZoomManager,
                      ChangesAroundUs::InstructionZoom, InferencePanelSetText, ChangesAroundUs::GraphViewer,
                      ChangesAroundUs::PHMeter>();

    // A reaction is a plain value held in the `reactions` list of ExperimentObject, not a
    // component, hence a record. A member added to the struct needs its own line here before scene
    // data can set it.
    kit::RecordOf<Lab, Reaction>("Reaction")
        .Field("event", &Reaction::event)
        .Field("act", &Reaction::act)
        .Field("object", &Reaction::object)
        .Field("child", &Reaction::child)
        .Field("value", &Reaction::value)
        .Field("after", &Reaction::after);
    using EO = ExperimentObject;
    // "ShowResetInstruction" is bound to ShowEndOfRun, so a search for the scene's name finds no
    // such method in ExperimentObject. The delayed show, hide and play routines take arguments
    // from the event script and are not offered to scenes, and neither are `ObjReaction` and the
    // two weight objects.
    kit::ClassOf<Lab, EO>()
        .Field("reactions", &EO::reactions)
        .Field("UIElementsOFCameraToDisable", &EO::UIElementsOFCameraToDisable)
        .Field("isReversable", &EO::isReversable)
        .Field("ReversableQuiz", &EO::ReversableQuiz)
        .Field("currentSimulationLab", &EO::currentSimulationLab)
        .Field("currentGuidedText", &EO::currentGuidedText)
        .Field("isExpOver", &EO::isExpOver)
        .Method("Enable", &EO::Enable)
        .Method("Disable", &EO::Disable)
        .Method("ShowResetInstruction", &EO::ShowEndOfRun)
        .Method("WOExpOver", &EO::WOExpOver)
        .Method("StartShowingInstrutions", &EO::StartShowingInstrutions)
        .Method("ShowReversableQuiz", &EO::ShowReversableQuiz)
        .Method("DisableUI", &EO::DisableUI)
        .Method("EnableSimulationLab", &EO::EnableSimulationLab)
        .Method("StartBoiling", &EO::StartBoiling)
        .Method("StartClockAfter", &EO::StartClockAfter);

    // The spelling of the class and of its two limits is part of the scene data too.
    kit::ClassOf<Lab, Thermameter>()
        .Field("speed", &Thermameter::speed)
        .Field("Temp_limit_Max", &Thermameter::Temp_limit_Max)
        .Field("Temp_limit_Min", &Thermameter::Temp_limit_Min)
        .Field("displayText", &Thermameter::displayText)
        .Field("start", &Thermameter::start)
        .Field("add", &Thermameter::add)
        .Field("slider", &Thermameter::slider);

    // Both are registered by class name alone, with no fields or methods exposed here.
    kit::RegisterThin<Lab, ShowGuidedText, ClampLocationOfInstructions>();

    using RQ = ReversibleQuizController;
    // `correctAnswer` can be set by a scene, but SubmitAnswer resolves it again before judging, so
    // the scene's value does not decide the result. The state of the current attempt,
    // `currentAnswer` and `currentObject`, is left out because ClearAttempt rebuilds it on each
    // opening.
    kit::ClassOf<Lab, RQ>()
        .Field("submitButton", &RQ::submitButton)
        .Field("reversibleButton", &RQ::reversibleButton)
        .Field("irreversibleButton", &RQ::irreversibleButton)
        .Field("correctAnswer", &RQ::correctAnswer)
        .Field("PanelToBlock", &RQ::PanelToBlock)
        .Field("feedbackText", &RQ::feedbackText)
        .Method("SelectReversibleButton", &RQ::SelectReversibleButton)
        .Method("SelectIrreversibleButton", &RQ::SelectIrreversibleButton)
        .Method("SubmitAnswer", &RQ::SubmitAnswer);
    // `currentCorrectAnswer` here and `correctAnswer` of the quiz controller are separate fields
    // under separate names; setting one in a scene does not set the other.
    kit::ClassOf<Lab, AnswerProvider>()
        .Field("currentCorrectAnswer", &AnswerProvider::currentCorrectAnswer)
        .Field("reversibleQuizWindow", &AnswerProvider::reversibleQuizWindow)
        .Field("panelToBlockClick", &AnswerProvider::panelToBlockClick)
        .Field("isExperimentOver", &AnswerProvider::isExperimentOver)
        .Method("EnableReversibleQuiz", &AnswerProvider::EnableReversibleQuiz);
    // Nothing to set: it works from the input and its own object. It is still registered so that
    // scenes can name it.
    kit::ClassOf<Lab, DismissPopup>();
    using EQ = ExperimentObjectQuestionaire;
    // `childObject` is left out on purpose of its role: OnActivate makes it at run time and treats
    // a set value as an apparatus already built. The scene supplies `ExperimentPrefab`, without
    // which the activity logs a warning and stays empty.
    kit::ClassOf<Lab, EQ>()
        .Field("ExperimentPrefab", &EQ::ExperimentPrefab)
        .Field("currentSimulationLab", &EQ::currentSimulationLab)
        .Field("UIElementsOFCamera", &EQ::UIElementsOFCamera)
        .Field("resetButton", &EQ::resetButton)
        .Field("isWeigingObjectsEnabled", &EQ::isWeigingObjectsEnabled)
        .Method("Enable", &EQ::Enable)
        .Method("Disable", &EQ::Disable)
        .Method("Reset", &EQ::Reset)
        .Method("WOExpOver", &EQ::WOExpOver);

    // Registered as a record, like Reaction, so its two members are described as parts of a value.
    kit::RecordOf<Lab, ComponentTracker>("ComponentTracker")
        .Field("cc", &ComponentTracker::cc)
        .Field("oo", &ComponentTracker::oo);
    using W = WeightExpController;
    // `correctAnswer` matters beyond this class: while an active WeightExpController exists,
    // ReversibleQuizController takes its answer from here and not from the experiment's own steps.
    kit::ClassOf<Lab, W>()
        .Field("rubberWeights", &W::rubberWeights)
        .Field("springWeights", &W::springWeights)
        .Field("quizWindow", &W::quizWindow)
        .Field("panelToBlockClick", &W::panelToBlockClick)
        .Field("instructionDummy", &W::instructionDummy)
        .Field("correctAnswer", &W::correctAnswer)
        .Method("SetOutlineAndColiderForAll", &W::SetOutlineAndColiderForAll)
        .Method("EnableQuiz", &W::EnableQuiz);
    using WO = InteractiveObjectTriggerWeighingObject;
    // `panelToBlockClick` is also registered for AnswerProvider and WeightExpController. Each
    // registration belongs to its own class, so renaming the string in one leaves the other two as
    // they are.
    kit::ClassOf<Lab, WO>()
        .Field("animationTrigger", &WO::animationTrigger)
        .Field("animationTrigger2", &WO::animationTrigger2)
        .Field("rubber", &WO::rubber)
        .Field("spring", &WO::spring)
        .Field("panelToBlockClick", &WO::panelToBlockClick);

    using T = TrainController;
    // PlayTrainAnimation and SetSeason are the two methods a scene can call by name; the rest are
    // fields for it to fill.
    kit::ClassOf<Lab, T>()
        .Field("temperatureDial", &T::temperatureDial)
        .Field("seasonDial", &T::seasonDial)
        .Field("spaceTrack", &T::spaceTrack)
        .Field("bentTrack", &T::bentTrack)
        .Field("connectors", &T::connectors)
        .Field("normalTrack", &T::normalTrack)
        .Field("bendTrack", &T::bendTrack)
        .Field("dustCloud1", &T::dustCloud1)
        .Field("dustCloud2", &T::dustCloud2)
        .Field("gapTextIndicator", &T::gapTextIndicator)
        .Field("trainButton", &T::trainButton)
        .Field("seasonButton", &T::seasonButton)
        .Field("gapSlider", &T::gapSlider)
        .Field("trackStatusText", &T::trackStatusText)
        .Field("dummyInstructions", &T::dummyInstructions)
        .Method("PlayTrainAnimation", &T::PlayTrainAnimation)
        .Method("SetSeason", &T::SetSeason);

    // Its one addition to the kit's quiz is the Channel override, which is code and not scene
    // data, so no field is listed.
    kit::ClassOf<Lab, ChangesAroundUs::QuizController>();
}
