// Reproduction in plants' classes, by the names its scene uses ("ReproductionInPlants.GameManager").
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/biology/reproduction_in_plants/Body.h"
#include "experiments/biology/reproduction_in_plants/Budding.h"
#include "experiments/biology/reproduction_in_plants/Frame.h"
#include "experiments/biology/reproduction_in_plants/Pollination.h"
#include "experiments/biology/reproduction_in_plants/Quizzes.h"
#include "experiments/biology/reproduction_in_plants/SporeFormation.h"
#include "experiments/biology/reproduction_in_plants/VegetativePropogation.h"

using namespace ReproductionInPlants;

// The string in each binding is the name the scene looks up, and it stands apart from the C++
// identifier beside it. A member can be renamed in C++ as long as its string stays. Spellings such
// as SpareFormationRoot, SexualReporductionPanel and FerlilizationNoteClicked therefore have to be
// kept letter for letter unless the scene's data changes with them.
QUILLET_REGISTER(ReproductionInPlantsModule) {
    Explorer::Register();
    // No field or method name is bound on this line. If the scene has to set a field of one of
    // these classes, or call a method on it by name, the class needs a ClassOf chain like the ones
    // below.
    kit::RegisterThin<Lab, CameraController, HighlightScript, HighlightScriptIMG, OutlineManager,
                      AnimationResetScript, Global, QuizManager>();
    // No values stand beside these names, so their order is the only thing that ties them to the
    // enumerators. Counted from zero, YeastScreen is at 5 and HowToBreathe at 14. A state added in
    // the middle of GameState needs its name at the same place here, or each later name moves onto
    // the wrong state.
    engine::EnumNames<GameState>({"HomeScreen", "AsexualReproduction1", "AsexualReproduction2",
                                  "AsexualReproduction3", "AsexualReproduction4", "YeastScreen",
                                  "SexualReproduction1", "SexualReproduction2", "SexualReproduction3",
                                  "PollinationQuiz", "RespiratorySystem", "RespiratorySystem1", "RespiratorySystem2",
                                  "LungsInAction", "HowToBreathe"});
    {
        using T = GameManager;
        // The longer chains sit in their own braces because T is declared anew for each class, and
        // one scope can't give the same alias to two types. The topics reach several of these
        // fields through GameManager::instance: VegetativePropogation uses
        // VegetativePropagationRoot, parent_btns, labelBtn and isGuidance. With
        // VegetativePropagationRoot unset, that topic still runs, but it skips each move and
        // resize of the root.
        kit::ClassOf<Lab, T>()
            .Field("currentState", &T::currentState)
            .Field("BioLab1", &T::BioLab1)
            .Field("gardenScene", &T::gardenScene)
            .Field("VegetativePropagationRoot", &T::VegetativePropagationRoot)
            .Field("FragmentationRoot", &T::FragmentationRoot)
            .Field("FragmentationNote", &T::FragmentationNote)
            .Field("SpareFormationRoot", &T::SpareFormationRoot)
            .Field("SpareFormationUI", &T::SpareFormationUI)
            .Field("BuddingRoot", &T::BuddingRoot)
            .Field("BuddingModel", &T::BuddingModel)
            .Field("BuddingUIScreen", &T::BuddingUIScreen)
            .Field("SexualReporductionPanel", &T::SexualReporductionPanel)
            .Field("PollinationRoot", &T::PollinationRoot)
            .Field("PollinationUI", &T::PollinationUI)
            .Field("Fertilization", &T::Fertilization)
            .Field("FertilizationNote", &T::FertilizationNote)
            .Field("SeedDispersal", &T::SeedDispersal)
            .Field("SeedDispersalUI", &T::SeedDispersalUI)
            .Field("asexual_child_btns", &T::asexual_child_btns)
            .Field("sexual_child_btns", &T::sexual_child_btns)
            .Field("parent_btns", &T::parent_btns)
            .Field("slider", &T::slider)
            .Field("init_scroll_value", &T::init_scroll_value)
            .Field("buddingBtn", &T::buddingBtn)
            .Field("labelBtn", &T::labelBtn)
            .Field("isInstructionOn", &T::isInstructionOn)
            .Field("guidancetexts", &T::guidancetexts)
            .Field("isGuidance", &T::isGuidance)
            .Method("HomeScreenShow", &T::HomeScreenShow)
            .Method("DefaultResetFunction", &T::DefaultResetFunction)
            .Method("TurnOffAllScreens", &T::TurnOffAllScreens)
            .Method("EnableGuidance", &T::EnableGuidance)
            .Method("VegetativePropagationClicked", &T::VegetativePropagationClicked)
            .Method("FragmentationClicked", &T::FragmentationClicked)
            .Method("FragmentationNoteClicked", &T::FragmentationNoteClicked)
            .Method("SpareFormationClicked", &T::SpareFormationClicked)
            .Method("BuddingClicked", &T::BuddingClicked)
            .Method("BuddingModelScreen", &T::BuddingModelScreen)
            .Method("PollinationClicked", &T::PollinationClicked)
            .Method("FertilizationClicked", &T::FertilizationClicked)
            .Method("FerlilizationNoteClicked", &T::FerlilizationNoteClicked)
            .Method("SeedDispersalClicked", &T::SeedDispersalClicked)
            .Method("OnBackPressed", &T::OnBackPressed);
    }
    // The scene can name only the two presses. What a press does for a topic is handed over in
    // C++: SporeFormation passes its back action to OnBack in Start, while VegetativePropogation
    // passes its reset to OnReset when enabled and withdraws it with OffReset when disabled.
    kit::ClassOf<Lab, BackButtonHandler>()
        .Field("backApplicationB", &BackButtonHandler::backApplicationB)
        .Method("BackButtonPressed", &BackButtonHandler::BackButtonPressed)
        .Method("ResetButtonPressed", &BackButtonHandler::ResetButtonPressed);
    kit::ClassOf<Lab, DynamicTitle>().Field("TitleTxt", &DynamicTitle::TitleTxt).Method("SetTitle", &DynamicTitle::SetTitle);
    kit::ClassOf<Lab, GuidanceBack>().Method("DisableGuidance", &GuidanceBack::DisableGuidance);
    kit::ClassOf<Lab, Instruction_Script>()
        .Field("allBoxColliders", &Instruction_Script::allBoxColliders)
        .Field("allOutlines", &Instruction_Script::allOutlines)
        .Field("allButtons", &Instruction_Script::allButtons)
        .Field("yeastSlider", &Instruction_Script::yeastSlider)
        .Method("StartInstruction", &Instruction_Script::StartInstruction)
        .Method("DisableEverything", &Instruction_Script::DisableEverything);
    {
        using T = HintShowUI;
        kit::ClassOf<Lab, T>()
            .Field("HintNames", &T::HintNames)
            .Field("hintTexts", &T::hintTexts)
            .Field("HintTime", &T::HintTime)
            .Field("GridParent", &T::GridParent)
            .Field("Icons", &T::Icons)
            .Method("ShowHint", &T::ShowHint)
            .Method("TurnOff", &T::TurnOff)
            .Method("DisableDescription", &T::DisableDescription);
    }
    {
        using T = ScreenManager;
        // The back method's string ends in a digit here. Pollination, QuizUI and several others
        // bind OnBackPressed, and SporeFormation binds OnBackButtonPressed, so a button moved from
        // one of these classes to another may need a new method name as well as a new target.
        kit::ClassOf<Lab, T>()
            .Field("vegetativePropagation", &T::vegetativePropagation)
            .Field("sporeFormation", &T::sporeFormation)
            .Field("pollination", &T::pollination)
            .Field("butterfly", &T::butterfly)
            .Field("animLength", &T::animLength)
            .Method("ShowVegetativeAnim", &T::ShowVegetativeAnim)
            .Method("CheckQuizVegetative", &T::CheckQuizVegetative)
            .Method("StartQuizSpore", &T::StartQuizSpore)
            .Method("PlayAnimButterfly", &T::PlayAnimButterfly)
            .Method("StopAnimations", &T::StopAnimations)
            .Method("OnBackPressed1", &T::OnBackPressed1);
    }
    kit::ClassOf<Lab, AutoOff>().Field("timer", &AutoOff::timer).Method("Off", &AutoOff::Off);
    kit::ClassOf<Lab, ShownWith>().Field("follow", &ShownWith::follow).Field("shown", &ShownWith::shown);
    {
        using T = VegetativePropogation;
        // The string SetCameraView leads to SetCameraViewAt, not to the SetCameraView that takes a
        // Vector3. The potColliders and pots lists must both follow pot order, as pot k is read
        // from element k - 1 of each. The two numbered methods count differently:
        // IncrementInsNum(3) takes pot 3, while EnableCertainOutline(3) lights pots[3], the fourth
        // pot. The questionTxt list needs at least two entries, the first for the question and the
        // second for the answer stage, or neither text is switched.
        kit::ClassOf<Lab, T>()
            .Field("macheteAnim", &T::macheteAnim)
            .Field("potColliders", &T::potColliders)
            .Field("pots", &T::pots)
            .Field("questionTxt", &T::questionTxt)
            .Field("growPlant", &T::growPlant)
            .Field("questionPanel", &T::questionPanel)
            .Field("calender", &T::calender)
            .Field("endText", &T::endText)
            .Field("labels", &T::labels)
            .Field("tempCane", &T::tempCane)
            .Field("cutLines", &T::cutLines)
            .Method("IncrementInsNum", &T::IncrementInsNum)
            .Method("EnableCertainOutline", &T::EnableCertainOutline)
            .Method("SetCameraView", &T::SetCameraViewAt)
            .Method("ResetFunc", &T::ResetFunc);
    }
    {
        using T = Budding;
        // ResetFunc is bound for VegetativePropogation and Yeast too. A method name has to be
        // unique only inside its own chain, so a scene call is settled by the class together with
        // the name.
        kit::ClassOf<Lab, T>()
            .Field("anim", &T::anim)
            .Field("sceneItems", &T::sceneItems)
            .Field("microscopicView", &T::microscopicView)
            .Field("labTitle", &T::labTitle)
            .Field("dropParticle", &T::dropParticle)
            .Field("waterRenderer", &T::waterRenderer)
            .Field("benchZoom", &T::benchZoom)
            .Method("HighlightCertainObject", &T::HighlightCertainObject)
            .Method("EnableHighlightAfterAnim", &T::EnableHighlightAfterAnim)
            .Method("InsIncrement", &T::InsIncrement)
            .Method("DropperParticle", &T::DropperParticle)
            .Method("ShowBtn", &T::ShowBtn)
            .Method("ViewBtn", &T::ViewBtn)
            .Method("TimerPlay", &T::TimerPlay)
            .Method("PositionReset", &T::PositionReset)
            .Method("ResetFunc", &T::ResetFunc);
    }
    // The strings keep the leading underscore of _elapsedSeconds, and the class keeps its own odd
    // spelling. Tidying the string would cut the link to a value stored under the old name.
    kit::ClassOf<Lab, TimmerCoutDown>()
        .Field("timerText", &TimmerCoutDown::timerText)
        .Field("_elapsedSeconds", &TimmerCoutDown::_elapsedSeconds);
    kit::ClassOf<Lab, Yeast>().Field("buddingSlider", &Yeast::buddingSlider).Method("ResetFunc", &Yeast::ResetFunc);
    // A record is a plain struct, so its name is passed as a string, whereas SporeFormation
    // carries its name as the last argument of Lab::Thin. The scene fills answerID to say which
    // options are right. It should leave answerInput false: CheckResult counts that flag as the
    // student's choice, while optionChecked, which decides the direction of a toggle, starts out
    // false for each option.
    kit::RecordOf<Lab, SpareFormationQuestion>("SpareFormationQuestion")
        .Field("highlightButton", &SpareFormationQuestion::highlightButton)
        .Field("answerID", &SpareFormationQuestion::answerID)
        .Field("answerInput", &SpareFormationQuestion::answerInput);
    {
        using T = SporeFormation;
        // The order of these lists matters. Screens holds the plant at 0, the question at 1 and
        // the result at 2. TickMarks holds two entries an option, the right mark before the wrong
        // one, so three options need six. SelectOption and SelectToggle do the same thing, so a
        // button should call just one of them: both on one click would switch the option on and
        // straight off again. The optionChecked list is left unbound because Start sizes it from
        // Options.
        kit::ClassOf<Lab, T>()
            .Field("Screens", &T::Screens)
            .Field("Options", &T::Options)
            .Field("TickMarks", &T::TickMarks)
            .Field("LFTR", &T::LFTR)
            .Field("TopPanel", &T::TopPanel)
            .Method("PlantClicked", &T::PlantClicked)
            .Method("SelectOption", &T::SelectOption)
            .Method("SelectToggle", &T::SelectToggle)
            .Method("CheckResult", &T::CheckResult)
            .Method("Reset", &T::Reset)
            .Method("Finish", &T::Finish)
            .Method("OnBackButtonPressed", &T::OnBackButtonPressed);
    }
    {
        using T = Pollination;
        // SetCameraView is bound to SetCameraViewAt here as well, so the string and the member
        // differ on purpose of the binding and must not be evened out. The title field is TitleTXT
        // in this class but TitleTxt in DynamicTitle and SeedQuizUI, so a line can't be copied
        // between these chains unchanged.
        kit::ClassOf<Lab, T>()
            .Field("BirdAnimators", &T::BirdAnimators)
            .Field("AnimationEndScreen", &T::AnimationEndScreen)
            .Field("ButtonPanel", &T::ButtonPanel)
            .Field("TitleTXT", &T::TitleTXT)
            .Field("TopPanelChild", &T::TopPanelChild)
            .Field("LFTR", &T::LFTR)
            .Field("TopMenu", &T::TopMenu)
            .Field("Quizes", &T::Quizes)
            .Field("ButtonBG", &T::ButtonBG)
            .Field("MainCamera", &T::MainCamera)
            .Field("CameraPosition", &T::CameraPosition)
            .Field("CamTarget", &T::CamTarget)
            .Field("screenTarget", &T::screenTarget)
            .Method("SetCameraView", &T::SetCameraViewAt)
            .Method("AnimateBird", &T::AnimateBird)
            .Method("SetPollinationAgentTitle", &T::SetPollinationAgentTitle)
            .Method("SetButtonBG", &T::SetButtonBG)
            .Method("TurnButtonBGOff", &T::TurnButtonBGOff)
            .Method("TurnAnimatorOff", &T::TurnAnimatorOff)
            .Method("QuizesOff", &T::QuizesOff)
            .Method("AnimationEnded", &T::AnimationEnded)
            .Method("AnimateAgain", &T::AnimateAgain)
            .Method("StartQuiz", &T::StartQuiz)
            .Method("Reset", &T::Reset)
            .Method("OnBackPressed", &T::OnBackPressed);
    }
    kit::ClassOf<Lab, BirdAnimator>()
        .Field("BirdAnimationController", &BirdAnimator::BirdAnimationController)
        .Method("AnimationStartHandler", &BirdAnimator::AnimationStartHandler)
        .Method("AnimationCompleteHandler", &BirdAnimator::AnimationCompleteHandler);
    // Registered with no member names, like the group at the top. RegisterThin takes a list of
    // classes after Lab, seven there and one here.
    kit::RegisterThin<Lab, PollinationQuiz>();
    // The name is given as a string, as for the other records. It has to match the struct's name
    // in the scene's data even if the C++ struct is renamed.
    kit::RecordOf<Lab, AnswerGrid>("AnswerGrid").Field("AllAnswers", &AnswerGrid::AllAnswers);
    {
        using T = QuizUI;
        // Each of the four choices has a method of its own, unlike SporeFormation, where one
        // method takes the option's number. A fifth choice would therefore need a new method and a
        // new line here, not just another entry in Options.
        kit::ClassOf<Lab, T>()
            .Field("QuestionPanel", &T::QuestionPanel)
            .Field("ResultPanel", &T::ResultPanel)
            .Field("submitButton", &T::submitButton)
            .Field("nextButton", &T::nextButton)
            .Field("prevButton", &T::prevButton)
            .Field("Options", &T::Options)
            .Method("Init", &T::Init)
            .Method("Reset", &T::Reset)
            .Method("PrevClicked", &T::PrevClicked)
            .Method("NextClicked", &T::NextClicked)
            .Method("SubmitButtonClicked", &T::SubmitButtonClicked)
            .Method("OptionA", &T::OptionA)
            .Method("OptionB", &T::OptionB)
            .Method("OptionC", &T::OptionC)
            .Method("OptionD", &T::OptionD)
            .Method("OptionsInteraction", &T::OptionsInteraction)
            .Method("OnBackPressed", &T::OnBackPressed);
    }
    kit::ClassOf<Lab, TicksHandler>()
        .Field("Ticks", &TicksHandler::Ticks)
        .Method("SetTick", &TicksHandler::SetTick)
        .Method("TurnOffAll", &TicksHandler::TurnOffAll);
    {
        using T = PollinationQuizUI;
        // Many names repeat those of QuizUI, but this chain lists them in full and takes nothing
        // from the other. It has no PrevClicked, OptionsInteraction, Options or button fields, so
        // a scene object switched from QuizUI to this class would lose whatever it had wired to
        // those names.
        kit::ClassOf<Lab, T>()
            .Field("BottomPanel", &T::BottomPanel)
            .Field("EndScreen", &T::EndScreen)
            .Field("QuestionPanel", &T::QuestionPanel)
            .Field("ResultPanel", &T::ResultPanel)
            .Field("resultText", &T::resultText)
            .Field("ticksHandler", &T::ticksHandler)
            .Method("Init", &T::Init)
            .Method("Reset", &T::Reset)
            .Method("Finish", &T::Finish)
            .Method("NextClicked", &T::NextClicked)
            .Method("SubmitButtonClicked", &T::SubmitButtonClicked)
            .Method("ShowCorrectAnswers", &T::ShowCorrectAnswers)
            .Method("OptionA", &T::OptionA)
            .Method("OptionB", &T::OptionB)
            .Method("OptionC", &T::OptionC)
            .Method("OptionD", &T::OptionD)
            .Method("OnBackPressed", &T::OnBackPressed);
    }
    {
        using T = ImageOptionUI;
        kit::ClassOf<Lab, T>()
            .Field("mainButton", &T::mainButton)
            .Field("optionBG", &T::optionBG)
            .Field("hintButton", &T::hintButton)
            .Field("buttonName", &T::buttonName)
            .Field("check", &T::check)
            .Field("cross", &T::cross)
            .Field("buttonID", &T::buttonID)
            .Method("ShowHint", &T::ShowHint);
    }
    // The answer pair has the same two names as in SpareFormationQuestion, but there is no
    // highlightButton here. The two records are bound separately, so a field added to one does not
    // appear in the other.
    kit::RecordOf<Lab, QuestionsSeed>("QuestionsSeed")
        .Field("answerID", &QuestionsSeed::answerID)
        .Field("answerInput", &QuestionsSeed::answerInput);
    kit::ClassOf<Lab, SeedQuizManager>()
        .Field("questions", &SeedQuizManager::questions)
        .Field("currentQuestion", &SeedQuizManager::currentQuestion);
    {
        using T = SeedQuizUI;
        // Questions in this class and questions in SeedQuizManager are separate fields whose
        // strings differ only in the first letter. Setting one leaves the other untouched, so
        // check the class as well as the name when wiring the scene.
        kit::ClassOf<Lab, T>()
            .Field("TitleTxt", &T::TitleTxt)
            .Field("OptionPanel", &T::OptionPanel)
            .Field("ResultPanel", &T::ResultPanel)
            .Field("TopLabel", &T::TopLabel)
            .Field("UIchildPanel", &T::UIchildPanel)
            .Field("LFTR", &T::LFTR)
            .Field("submitButton", &T::submitButton)
            .Field("Questions", &T::Questions)
            .Field("Descriptions", &T::Descriptions)
            .Field("ScoreTXT", &T::ScoreTXT)
            .Method("SelectQuestion", &T::SelectQuestion)
            .Method("SelectAnswer", &T::SelectAnswer)
            .Method("OnSubmitClicked", &T::OnSubmitClicked)
            .Method("ShowCorrectAnswers", &T::ShowCorrectAnswers)
            .Method("TryAgainClicked", &T::TryAgainClicked)
            .Method("Reset", &T::Reset)
            .Method("Finish", &T::Finish)
            .Method("OnBackPressed", &T::OnBackPressed);
    }
    kit::RegisterThin<Lab, BodyTransparent>();
    {
        using T = RespiratorySystem;
        // RespiratorySystem is a class here and also one of the GameState names above. The two are
        // registered independently, so renaming the state leaves this class alone, and the other
        // way round. The same holds for LungsInAction.
        kit::ClassOf<Lab, T>()
            .Field("ModelOutline", &T::ModelOutline)
            .Field("Humanbody", &T::Humanbody)
            .Field("MainCamera", &T::MainCamera)
            .Field("camfocusPosition", &T::camfocusPosition)
            .Field("camMoveSpeed", &T::camMoveSpeed)
            .Field("LFTR", &T::LFTR)
            .Method("StopCameraMotion", &T::StopCameraMotion)
            .Method("StartCameraMotion", &T::StartCameraMotion)
            .Method("OnBackPressed", &T::OnBackPressed);
    }
    // The capitals are mixed within this one chain: SelectHotspot but DeselectHotSpot, and
    // Hotspots inside HotSpotManager. Each string copies its member exactly, so take names from
    // here rather than typing them from memory.
    kit::ClassOf<Lab, HotSpotManager>()
        .Field("Hotspots", &HotSpotManager::Hotspots)
        .Field("HotspotsInfo", &HotSpotManager::HotspotsInfo)
        .Field("leftView", &HotSpotManager::leftView)
        .Field("rightView", &HotSpotManager::rightView)
        .Field("current", &HotSpotManager::current)
        .Method("SelectHotspot", &HotSpotManager::SelectHotspot)
        .Method("DeselectHotSpot", &HotSpotManager::DeselectHotSpot)
        .Method("OnBackPressed", &HotSpotManager::OnBackPressed);
    kit::ClassOf<Lab, Hotspot>().Field("id", &Hotspot::id).Field("hotspotSide", &Hotspot::hotspotSide);
    kit::ClassOf<Lab, LungsInAction>().Field("Body", &LungsInAction::Body);
}
