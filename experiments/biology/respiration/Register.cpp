// Respiration's classes, by the names its scene uses ("Respiration.GameManager").
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/OutlineEffect.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "experiments/biology/respiration/BreatheQuiz.h"
#include "experiments/biology/respiration/Frame.h"
#include "experiments/biology/respiration/LungInAction.h"
#include "experiments/biology/respiration/RespiratorySystem.h"
#include "experiments/biology/respiration/SceneHelpers.h"

using namespace Respiration;

// Ties the names written in the scene to the C++ members. A quoted name is the scene's side and
// must stay as the scene spells it, odd spellings included, while the member beside it may be
// renamed freely. Members left out here are either found at run time or private to a run.
QUILLET_REGISTER(RespirationModule) {
    // These classes need no field or method named here, so their types alone are listed.
    kit::RegisterThin<Lab, MouseMovement, CameraSwitch, MouseCursor, CameraController, InstructionDataScript,
                      videoScript, UIManager, QuizManager, QuizUI, OptionUI, SetTagForThisObject>();
    // The names follow the enum's values from 0 to 8, so LungsInAction stands at position 4. A
    // state added to the enum needs its name at the same place here.
    engine::EnumNames<GameState>({"HomeScreen", "RespiratorySystem", "RespiratorySystem1",
                                  "RespiratorySystem2", "LungsInAction", "LungsInAction1", "LungsInAction2",
                                  "LungsInActionQuiz", "HowToBreathe"});
    engine::EnumNames<LableType>({"staticType", "dynamicType"});
    {
        using T = GameManager;
        // A currentState set by the scene lasts only until Start, which shows the home screen and
        // writes HomeScreen. SwitchTo is not offered to the scene: its buttons reach it through
        // the three Clicked methods, each of which fixes one activity.
        kit::ClassOf<Lab, T>()
            .Field("currentState", &T::currentState)
            .Field("BioLab1", &T::BioLab1)
            .Field("RespiratorySystemRoot", &T::RespiratorySystemRoot)
            .Field("RespirationSystemUI", &T::RespirationSystemUI)
            .Field("LungsInActionRoot", &T::LungsInActionRoot)
            .Field("LungsInActionUI", &T::LungsInActionUI)
            .Field("HowToBreatheRoot", &T::HowToBreatheRoot)
            .Field("HowToBreatheUI", &T::HowToBreatheUI)
            .Field("BreatheQuizUI", &T::breatheQuizUI)
            .Field("backStepButton", &T::backStepButton)
            .Method("HomeScreenShow", &T::HomeScreenShow)
            .Method("RespriratorySystemClicked", &T::RespriratorySystemClicked)
            .Method("LungsInActionClicked", &T::LungsInActionClicked)
            .Method("HowToBreatheClicked", &T::HowToBreatheClicked)
            .Method("OnBackPressed", &T::OnBackPressed);
    }
    {
        using T = BackButtonHandler;
        // BackAcation is left out because it is filled while running, as components register, and
        // holds functions rather than scene data.
        kit::ClassOf<Lab, T>()
            .Field("backApplication", &T::backApplication)
            .Method("BackButtonPressed", &T::BackButtonPressed)
            .Method("GoHome", &T::GoHome);
    }
    kit::ClassOf<Lab, ApplicationUI>()
        .Method("GoBack", &ApplicationUI::GoBack)
        .Method("CloseMe", &ApplicationUI::CloseMe);
    {
        using T = RespiratorySystem;
        // The scene's "SetCameraView" is SetCameraViewAt, which takes three coordinates; the C++
        // method called SetCameraView takes a transform and is used by ShowHotspots. The value of
        // camMoveSpeed is passed on as the glide's seconds, so 2 is slower than 1. The collider,
        // the marker manager and the see-through body have no field, since Start looks them up as
        // components.
        kit::ClassOf<Lab, T>()
            .Field("ModelOutline", &T::ModelOutline)
            .Field("Humanbody", &T::Humanbody)
            .Field("MainCamera", &T::MainCamera)
            .Field("camfocusPosition", &T::camfocusPosition)
            .Field("camMoveSpeed", &T::camMoveSpeed)
            .Field("hotspots", &T::hotspots)
            .Field("LFTR", &T::LFTR)
            .Method("ShowHotspots", &T::ShowHotspots)
            .Method("OnBackPressed", &T::OnBackPressed)
            .Method("SetCameraView", &T::SetCameraViewAt)
            .Method("StopCameraMotion", &T::StopCameraMotion)
            .Method("StartCameraMotion", &T::StartCameraMotion);
    }
    {
        using T = HotSpotManager;
        // Hotspots and HotspotsInfo are paired by index, so their order in the scene matters. With
        // xOffset 0.5, a marker at x = 1 puts the camera at 0.5 for side 0 and at 1.5 for any
        // other side, and zOffset is taken from its z. MainCamera from the scene is used only if
        // Start finds no main camera. DeselectHotSpot gives "DelayedOff1" and "DelayedOff2" to
        // Invoke as strings, so a rename must be made in both places.
        kit::ClassOf<Lab, T>()
            .Field("MainCamera", &T::MainCamera)
            .Field("LFTR", &T::LFTR)
            .Field("OutlineEffect", &T::OutlineEffect)
            .Field("Hotspots", &T::Hotspots)
            .Field("HotspotsInfo", &T::HotspotsInfo)
            .Field("camFocusPosition", &T::camFocusPosition)
            .Field("xOffset", &T::xOffset)
            .Field("zOffset", &T::zOffset)
            .Field("leftViewUI", &T::leftViewUI)
            .Field("rightViewUI", &T::rightViewUI)
            .Field("leftView", &T::leftView)
            .Field("rightView", &T::rightView)
            .Field("current", &T::current)
            .Method("Activate", &T::Activate)
            .Method("SelectHotspot", &T::SelectHotspot)
            .Method("DeselectHotSpot", &T::DeselectHotSpot)
            .Method("DelayedOff1", &T::DelayedOff1)
            .Method("DelayedOff2", &T::DelayedOff2)
            .Method("OnBackPressed", &T::OnBackPressed)
            .Method("StopCameraMotion", &T::StopCameraMotion)
            .Method("StartCameraMotion", &T::StartCameraMotion)
            .Method("SetCameraView", &T::SetCameraView);
    }
    {
        using T = Hotspot;
        // The id is this marker's index in the manager's Hotspots, starting at 0; one outside the
        // list only logs a warning and selects nothing. A hotspotSide of 0 uses the left anchor
        // for the panel, and any other value the right one.
        kit::ClassOf<Lab, T>()
            .Field("HotSpotManager", &T::HotSpotManager)
            .Field("id", &T::id)
            .Field("hotspotSide", &T::hotspotSide)
            .Method("OnBackPressed", &T::OnBackPressed);
    }
    {
        using T = LungInAction;
        // ShowPattern takes an index and is not bound, so the scene picks through Slow, Medium,
        // Fast and Smoke, which stand for 0 to 3. BreathePatterns and BreathePatternDescription
        // must therefore be listed in that order. The lungUIIndex set by the scene matters only
        // until LungUIOff finds a description showing and stores its index instead.
        kit::ClassOf<Lab, T>()
            .Field("MainCamera", &T::MainCamera)
            .Field("Body", &T::Body)
            .Field("CameraZoomedPosition", &T::CameraZoomedPosition)
            .Field("BottomPanel", &T::BottomPanel)
            .Field("BreathePatterns", &T::BreathePatterns)
            .Field("BreathePatternDescription", &T::BreathePatternDescription)
            .Field("lungUIIndex", &T::lungUIIndex)
            .Field("LFTR", &T::LFTR)
            .Method("Slow", &T::Slow)
            .Method("Medium", &T::Medium)
            .Method("Fast", &T::Fast)
            .Method("Smoke", &T::Smoke)
            .Method("Focus", &T::Focus)
            .Method("LungOff", &T::LungOff)
            .Method("LungUIOff", &T::LungUIOff)
            .Method("LungUIOn", &T::LungUIOn)
            .Method("Reset", &T::Reset)
            .Method("OnBackPressed", &T::OnBackPressed);
    }
    {
        using T = ButtonGroup;
        // The read_ flag is left out, so a scene can set the two colours but not whether the
        // default was already read.
        kit::ClassOf<Lab, T>()
            .Field("OptionButtons", &T::OptionButtons)
            .Field("SelectColor", &T::SelectColor)
            .Field("defaultColor", &T::defaultColor)
            .Method("Clear", &T::Clear)
            .Method("SelectButton", &T::SelectButton);
    }
    {
        using T = BreatheQuizUI;
        // Several of these members, such as QuestionPanel and Results, come from the kit's quiz
        // and are bound through this class. "OptionsGrid" fills buttonGroups, one group per
        // question, so its order must follow the questions. The score and the used hints belong to
        // a run and are not bound. The finish and retry buttons go through small wrappers,
        // FinishButtonClicked calling the overridden Finish and TryAgainButtonClicked calling
        // Retry.
        kit::ClassOf<Lab, T>()
            .Field("QuizManager", &T::QuizManager)
            .Field("QuestionPanel", &T::QuestionPanel)
            .Field("ResultPanel", &T::ResultPanel)
            .Field("CorrectAnswerPanel", &T::CorrectAnswerPanel)
            .Field("LFTR", &T::LFTR)
            .Field("submitButton", &T::submitButton)
            .Field("nextButton", &T::nextButton)
            .Field("prevButton", &T::prevButton)
            .Field("Results", &T::Results)
            .Field("resultText", &T::resultText)
            .Field("SkippedAnswer", &T::SkippedAnswer)
            .Field("CorrectAnswer", &T::CorrectAnswer)
            .Field("WrongAnswer", &T::WrongAnswer)
            .Field("OptionsGrid", &T::buttonGroups)
            .Method("Init", &T::Init)
            .Method("Reset", &T::Reset)
            .Method("OptionA", &T::OptionA)
            .Method("OptionB", &T::OptionB)
            .Method("OptionC", &T::OptionC)
            .Method("OptionD", &T::OptionD)
            .Method("NextClicked", &T::NextClicked)
            .Method("PrevClicked", &T::PrevClicked)
            .Method("ShowLastClicked", &T::ShowLastClicked)
            .Method("UseHint", &T::UseHint)
            .Method("SubmitButtonClicked", &T::SubmitButtonClicked)
            .Method("FinishButtonClicked", &T::FinishButtonClicked)
            .Method("TryAgainButtonClicked", &T::TryAgainButtonClicked)
            .Method("ShowCorrectAnswers", &T::ShowCorrectAnswers)
            .Method("OnBackPressed", &T::OnBackPressed);
    }
    {
        using T = LabelShowHide;
        kit::ClassOf<Lab, T>()
            .Field("targetUI", &T::targetUI)
            .Field("info", &T::info)
            .Field("isVisible", &T::isVisible)
            .Field("currentType", &T::currentType)
            .Method("Toggle", &T::Toggle)
            .Method("ApplyToggle", &T::ApplyToggle)
            .Method("LabelInvisible", &T::LabelInvisible)
            .Method("OnBackButtonPressed", &T::OnBackButtonPressed);
    }
    // A scene component's "type" names its class, so the label's type is written as "labelType".
    kit::ClassOf<Lab, LabelScript>().Field("labelType", &LabelScript::type);
    // RespiratorySystem finds BodyTransparent by its type on Humanbody, while LungInAction is
    // given it through its Body field.
    kit::RegisterThin<Lab, BodyTransparent, OutlineManager>();
    {
        using T = ToggleGameObject;
        kit::ClassOf<Lab, T>()
            .Field("originalImage", &T::originalImage)
            .Field("hintImage", &T::hintImage)
            .Field("isOriginal", &T::isOriginal)
            .Method("Toggle", &T::Toggle)
            .Method("ApplyToggle", &T::ApplyToggle);
    }
}
