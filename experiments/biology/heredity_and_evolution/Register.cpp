// The heredity and evolution module's classes, by the names its scene uses.
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/biology/heredity_and_evolution/BoxQuiz.h"
#include "experiments/biology/heredity_and_evolution/DNAQuiz.h"
#include "experiments/biology/heredity_and_evolution/Dihybrid.h"
#include "experiments/biology/heredity_and_evolution/EvolutionOfHorses.h"
#include "experiments/biology/heredity_and_evolution/HomologousOrgans.h"
#include "experiments/biology/heredity_and_evolution/MicroscopeChain.h"
#include "experiments/biology/heredity_and_evolution/Monohybrid.h"
#include "experiments/biology/heredity_and_evolution/Navigation.h"
#include "experiments/biology/heredity_and_evolution/SexDetermination.h"

using namespace Heredity_And_Evolution;
using engine::Behaviour;
using engine::Class;
using engine::Record;
using ExitButton = Heredity_And_Evolution::exit;

namespace {

#define HE "Heredity_And_Evolution."

// A method by name that calls `fn` (the scene's names for one operation with a fixed argument).
template <class T>
void Call(engine::ClassBuilder<T>& c, const std::string& name, std::function<void(T&)> fn) {
    engine::MethodInfo m;
    m.name = name;
    m.call = [fn](engine::Object* self, const engine::Arg&) {
        if (auto* t = dynamic_cast<T*>(self)) fn(*t);
        return std::optional<engine::Routine>();
    };
    c.info().methods.push_back(std::move(m));
}

const char* kBoxNames[] = {"First",    "Second",   "Third",   "Fourth", "Fifth",  "Sixth",
                           "Seventh",  "Eight",    "Nine",    "Ten",    "Eleven", "Twelve",
                           "Thirteen", "Fourteen", "Fifteen", "Sixteen"};

// OnClick<N>Box, GoSit<answer>b<box> and Check<N>Box for `boxes` boxes.
template <class T>
void BoxOperations(engine::ClassBuilder<T>& c, int boxes) {
    for (int k = 1; k <= boxes; ++k) {
        std::string n = kBoxNames[k - 1];
        Call<T>(c, "OnClick" + n + "Box", [k](T& q) { q.TapBox(k); });
        Call<T>(c, "Check" + n + "Box", [k](T& q) { q.Check(k); });
        for (int j = 0; j < 4; ++j)
            Call<T>(c, "GoSit" + std::to_string(j) + "b" + std::to_string(k),
                    [j, k](T& q) { q.Place(j, k); });
    }
}

template <class T>
auto& BoxFields(engine::ClassBuilder<T>& c) {
    using B = BoxQuizCore;
    return c.Field("boxes", static_cast<decltype(B::boxes) T::*>(&B::boxes))
        .Field("answers", static_cast<decltype(B::answers) T::*>(&B::answers))
        .Field("ans", static_cast<decltype(B::ans) T::*>(&B::ans))
        .Field("canvas", static_cast<decltype(B::canvas) T::*>(&B::canvas))
        .Field("clearBtn", static_cast<decltype(B::clearBtn) T::*>(&B::clearBtn))
        .Field("submitBtn", static_cast<decltype(B::submitBtn) T::*>(&B::submitBtn))
        .Field("nextQuiz", static_cast<decltype(B::nextQuiz) T::*>(&B::nextQuiz))
        .Field("wrongPage", static_cast<decltype(B::wrongPage) T::*>(&B::wrongPage));
}

template <class T>
void BoxQuizClass(engine::ClassBuilder<T> c, int boxes) {
    BoxFields(c);
    BoxOperations(c, boxes);
    Call<T>(c, "Submit", [](T& q) { q.Submit(); });
    Call<T>(c, "Clear", [](T& q) { q.Clear(); });
    Call<T>(c, "SetTrueAndFalse", [](T& q) { q.SetTrueAndFalse(); });
}

template <class T>
void CrossClass(engine::ClassBuilder<T> c, const char* open, const char* reset) {
    using M = MonohybridCross;
    c.Field("text1", static_cast<decltype(M::text1) T::*>(&M::text1))
        .Field("panels", static_cast<decltype(M::panels) T::*>(&M::panels))
        .Field("parentAndChildTabs",
               static_cast<decltype(M::parentAndChildTabs) T::*>(&M::parentAndChildTabs))
        .Field("quizActivitys", static_cast<decltype(M::quizActivitys) T::*>(&M::quizActivitys))
        .Field("quizPheno", static_cast<decltype(M::quizPheno) T::*>(&M::quizPheno))
        .Field("quizGeno", static_cast<decltype(M::quizGeno) T::*>(&M::quizGeno))
        .Field("back", static_cast<decltype(M::back) T::*>(&M::back))
        .Field("submitF1OffspringforViolet",
               static_cast<decltype(M::submitF1OffspringforViolet) T::*>(&M::submitF1OffspringforViolet))
        .Field("submitF1OffspringforWhite",
               static_cast<decltype(M::submitF1OffspringforWhite) T::*>(&M::submitF1OffspringforWhite))
        .Field("cameraSwitch", static_cast<decltype(M::cameraSwitch) T::*>(&M::cameraSwitch))
        .Field("autofills", static_cast<decltype(M::autofills) T::*>(&M::autofills));
    std::pair<const char*, void (M::*)()> ops[] = {
        {open, &M::OnClickCross},
        {reset, &M::ResetCross},
        {"ClickVioletFlower", &M::ClickVioletFlower},
        {"ClickWhiteFlower", &M::ClickWhiteFlower},
        {"ClearPanel1", &M::ClearPanel1},
        {"SubmitPanel1", &M::SubmitPanel1},
        {"OnClickAnyVioletFlower", &M::OnClickAnyVioletFlower},
        {"SubmitF1Violet", &M::SubmitF1Violet},
        {"OnClickAnyWhiteFlower", &M::OnClickAnyWhiteFlower},
        {"SubmitF1White", &M::SubmitF1White},
        {"Finish", &M::Finish},
        {"RetryViolet", &M::RetryViolet},
        {"RetryViolet2", &M::RetryViolet2},
        {"RetryViolet3", &M::RetryViolet3},
        {"RetryViolet4", &M::RetryViolet4},
        {"RetryViolet5", &M::RetryViolet5},
        {"RetryWhite", &M::RetryWhite},
        {"RetryWhite2", &M::RetryWhite2},
        {"RetryWhite3", &M::RetryWhite3},
        {"RetryWhite4", &M::RetryWhite4},
        {"RetryWhite5", &M::RetryWhite5},
    };
    for (const auto& op : ops) {
        auto fn = op.second;
        Call<T>(c, op.first, [fn](T& x) { (x.*fn)(); });
    }
}

// The fields every quiz board reads from the scene (the two kinds spell the boxes and options
// differently).
template <class T>
void BoardFields(engine::ClassBuilder<T>& c, const char* questions, const char* options) {
    using B = typename T::Board;
    c.Field("QuizManager", static_cast<decltype(B::QuizManager) T::*>(&B::QuizManager))
        .Field("SubmitButton", static_cast<decltype(B::SubmitButton) T::*>(&B::SubmitButton))
        .Field(questions, static_cast<decltype(B::questions) T::*>(&B::questions))
        .Field(options, static_cast<decltype(B::options) T::*>(&B::options))
        .Field("resetColor", static_cast<decltype(B::resetColor) T::*>(&B::resetColor));
    Call<T>(c, "Init", [](T& q) { q.Init(); });
    Call<T>(c, "Clear", [](T& q) { q.Clear(); });
}

template <class T>
void GridClass(engine::ClassBuilder<T> c) {
    using G = GridQuiz;
    BoardFields(c, "questions", "options");
    c.Field("panels", static_cast<decltype(G::panels) T::*>(&G::panels))
        .Field("currentPanel", static_cast<decltype(G::currentPanel) T::*>(&G::currentPanel))
        .Field("wrongPanel", static_cast<decltype(G::wrongPanel) T::*>(&G::wrongPanel))
        .Field("autofill", static_cast<decltype(G::autofill) T::*>(&G::autofill));
    std::pair<const char*, void (G::*)()> ops[] = {
        {"OnSubmitClicked", &G::OnSubmitClicked},
        {"OnSubmitClicked2", &G::OnSubmitClicked2},
        {"OnSubmitClicked3", &G::OnSubmitClicked3},
        {"Autofill", &G::Autofill},
        {"Autofill2", &G::Autofill2},
        {"Autofill3", &G::Autofill3},
        {"Retry", &G::Retry},
        {"Retry2", &G::Retry2},
        {"Retry3", &G::Retry3},
        {"ResetDihybrid", &G::ResetDihybrid},
    };
    for (const auto& op : ops) {
        auto fn = op.second;
        Call<T>(c, op.first, [fn](T& x) { (x.*fn)(); });
    }
}

}  // namespace

QUILLET_REGISTER(Heredity_And_EvolutionModule) {
    kit::RegisterThin<Lab, EventManager, MouseMovement, CameraSwitch, MouseCursor, InstructionDataScript>();
    kit::ClassOf<Lab, MouseMovement>().Field(
        "is_Test_scrolling", static_cast<bool MouseMovement::*>(&kit::OrbitZoomCamera::is_test_scrolling));
    kit::ClassOf<Lab, CameraController>();
    kit::RegisterThin<Lab, Controller, TabA, TabB, UIManager>();

    kit::ClassOf<Lab, Back>()
        .Field("structureOfDNA", &Back::structureOfDNA)
        .Field("quizOnDNA", &Back::quizOnDNA)
        .Field("sexDeterminationPanels", &Back::sexDeterminationPanels)
        .Field("monohybridPlants", &Back::monohybridPlants)
        .Field("monohybridAnimals", &Back::monohybridAnimals)
        .Field("dihybrid", &Back::dihybrid)
        .Field("labAndTabsAndsideBtns", &Back::labAndTabsAndsideBtns)
        .Field("menBloodSample", &Back::menBloodSample)
        .Field("womenBloodSample", &Back::womenBloodSample)
        .Field("target", &Back::target)
        .Field("mainPanelOfEvoOfHorses", &Back::mainPanelOfEvoOfHorses)
        .Field("mainPanelOfHomologousOrgans", &Back::mainPanelOfHomologousOrgans)
        .Field("mouseMovement", &Back::mouseMovement)
        .Field("autofillsOfSexDetermination", &Back::autofillsOfSexDetermination)
        .Field("monoPlantsAutofills", &Back::monoPlantsAutofills)
        .Field("monoAnimalsAutofills", &Back::monoAnimalsAutofills)
        .Field("slide", &Back::slide)
        .Field("hair", &Back::hair)
        .Field("dihybrids", &Back::dihybrids)
        .Field("homologousOrgans", &Back::homologousOrgans)
        .Field("highlightScript", &Back::highlightScript)
        .Field("thisscriptHighlight", &Back::thisscriptHighlight)
        .Field("hairModel", &Back::hairModel)
        .Field("hairMat", &Back::hairMat)
        .Field("resetAnim", &Back::resetAnim)
        .Method("GoBackToMainScreen", &Back::GoBackToMainScreen);
    kit::ClassOf<Lab, ExitButton>()
        .Field("dnaModel", &ExitButton::dnaModel)
        .Field("chromosomeModel", &ExitButton::chromosomeModel)
        .Field("animalCell", &ExitButton::animalCell)
        .Field("microscopeSetUpAndTabsAndLab", &ExitButton::microscopeSetUpAndTabsAndLab)
        .Field("exitBtn", &ExitButton::exitBtn)
        .Field("rightBtns", &ExitButton::rightBtns)
        .Field("titles", &ExitButton::titles)
        .Field("labelsLogoBtn", &ExitButton::labelsLogoBtn)
        .Field("slide", &ExitButton::slide)
        .Field("eye", &ExitButton::eye)
        .Field("highlightScript", &ExitButton::highlightScript)
        .Field("thisscriptHighlight", &ExitButton::thisscriptHighlight)
        .Field("cubeSlide", &ExitButton::cubeSlide)
        .Field("material", &ExitButton::material)
        .Method("OnClickExit", &ExitButton::OnClickExit)
        .Method("DisableTitles", &ExitButton::DisableTitles)
        .Method("DisableLabelsLogo", &ExitButton::DisableLabelsLogo);
    kit::ClassOf<Lab, InstructionScript>()
        .Field("setBtnDisactive", &InstructionScript::setBtnDisactive)
        .Field("back", &InstructionScript::back)
        .Field("microScopeSetupObjects", &InstructionScript::microScopeSetupObjects)
        .Field("microscopeSetup", &InstructionScript::microscopeSetup)
        .Field("mouseController", &InstructionScript::mouseController)
        .Method("OnClickStartInstructions", &InstructionScript::OnClickStartInstructions)
        .Method("OnClickStructureOfDna", &InstructionScript::OnClickStructureOfDna)
        .Method("OnClickEye", &InstructionScript::OnClickEye);

    kit::ClassOf<Lab, HighlightScript>()
        .Field("redCol", &HighlightScript::redCol)
        .Field("greenCol", &HighlightScript::greenCol)
        .Field("blueCol", &HighlightScript::blueCol)
        .Field("flashingIn", &HighlightScript::flashingIn)
        .Method("Step", &HighlightScript::Step);
    kit::ClassOf<Lab, AnimationResetScript>();
    kit::ClassOf<Lab, StructuresOfDNA>()
        .Field("structuresOfDNA", &StructuresOfDNA::structuresOfDNA)
        .Field("labAndTabs", &StructuresOfDNA::labAndTabs)
        .Field("animalCell", &StructuresOfDNA::animalCell)
        .Field("animalCellTitle", &StructuresOfDNA::animalCellTitle)
        .Field("labelsLogoBtn", &StructuresOfDNA::labelsLogoBtn)
        .Field("panelClose", &StructuresOfDNA::panelClose)
        .Field("guidanceText", &StructuresOfDNA::guidanceText)
        .Method("SetActiveMicroscopeSetUp", &StructuresOfDNA::SetActiveMicroscopeSetUp)
        .Method("ClickEye", &StructuresOfDNA::ClickEye);
    kit::ClassOf<Lab, pickHair>()
        .Field("highlightScript", &pickHair::highlightScript)
        .Field("thisscriptHighlight", &pickHair::thisscriptHighlight)
        .Field("animator", &pickHair::animator)
        .Field("hair", &pickHair::hair)
        .Field("hairModel", &pickHair::hairModel)
        .Method("Highlight", &pickHair::Highlight);
    kit::ClassOf<Lab, sliderToMicroscope>()
        .Field("animator1", &sliderToMicroscope::animator1)
        .Field("animator2", &sliderToMicroscope::animator2)
        .Field("eye", &sliderToMicroscope::eye)
        .Field("microscopeSetUp", &sliderToMicroscope::microscopeSetUp)
        .Field("exitBtn", &sliderToMicroscope::exitBtn)
        .Field("hair", &sliderToMicroscope::hair)
        .Field("cameraSwitch", &sliderToMicroscope::cameraSwitch)
        .Method("ShowEye", &sliderToMicroscope::ShowEye)
        .Method("DeactivateMicroscopeSetup", &sliderToMicroscope::DeactivateMicroscopeSetup);
    kit::ClassOf<Lab, clickNucleus>()
        .Field("animalCell", &clickNucleus::animalCell)
        .Field("chromosome", &clickNucleus::chromosome)
        .Field("chromosomeTitle", &clickNucleus::chromosomeTitle)
        .Field("animalCellTitle", &clickNucleus::animalCellTitle)
        .Field("guidancetext", &clickNucleus::guidancetext)
        .Field("mainCamera", &clickNucleus::mainCamera)
        .Field("cameraSwitch", &clickNucleus::cameraSwitch)
        .Method("ForInstruction", &clickNucleus::ForInstruction);
    kit::ClassOf<Lab, clickChromosome>()
        .Field("dna", &clickChromosome::dna)
        .Field("chromosome", &clickChromosome::chromosome)
        .Field("chromosomeTitle", &clickChromosome::chromosomeTitle)
        .Field("dnaTitle", &clickChromosome::dnaTitle)
        .Field("cameraSwitch", &clickChromosome::cameraSwitch)
        .Field("mainCamera", &clickChromosome::mainCamera);

    Record<QuestionsTesting>(HE "QuestionsTesting")
        .Field("answerID1", &QuestionsTesting::answerID1)
        .Field("answerID2", &QuestionsTesting::answerID2)
        .Field("answerID3", &QuestionsTesting::answerID3)
        .Field("answerID4", &QuestionsTesting::answerID4)
        .Field("answerInput1", &QuestionsTesting::answerInput1)
        .Field("answerInput2", &QuestionsTesting::answerInput2)
        .Field("answerInput3", &QuestionsTesting::answerInput3)
        .Field("answerInput4", &QuestionsTesting::answerInput4);
    Record<QuestionsTesting4>(HE "QuestionsTesting4")
        .Field("answerID", &QuestionsTesting4::answerID)
        .Field("answerInput", &QuestionsTesting4::answerInput);
    auto quiz = kit::ClassOf<Lab, QuizActivity>()
                    .Field("question", &QuizActivity::question)
                    .Field("Autofill", &QuizActivity::Autofill);
    BoxQuizClass(quiz, 4);
    Call<QuizActivity>(quiz, "Autofill1", [](QuizActivity& q) { q.Autofill1(); });
    Call<QuizActivity>(quiz, "Autofill2", [](QuizActivity& q) { q.Autofill2(); });
    Call<QuizActivity>(quiz, "Autofill3", [](QuizActivity& q) { q.Autofill3(); });
    Call<QuizActivity>(quiz, "RetryBoyOrGirl", [](QuizActivity& q) { q.RetryBoyOrGirl(); });
    for (int page = 1; page <= 3; ++page)
        for (const auto& cross : {std::tuple{"Violet", true, true}, std::tuple{"White", true, false},
                                  std::tuple{"Big", false, true}, std::tuple{"Small", false, false}}) {
            bool plants = std::get<1>(cross), dominant = std::get<2>(cross);
            Call<QuizActivity>(quiz, "Autofill" + std::to_string(page) + std::get<0>(cross),
                               [=](QuizActivity& q) { q.AutofillCross(plants, dominant, page); });
        }
    auto square =
        kit::ClassOf<Lab, QuizActivityForDiHybrid>().Field("question", &QuizActivityForDiHybrid::question);
    BoxQuizClass(square, 16);

    kit::ClassOf<Lab, PhenotypicRatio>()
        .Field("dominantNumber", &PhenotypicRatio::dominantNumber)
        .Field("dominantNumberAutofill", &PhenotypicRatio::dominantNumberAutofill)
        .Field("recessiveNumberAutofill", &PhenotypicRatio::recessiveNumberAutofill)
        .Field("recessiveNumber", &PhenotypicRatio::recessiveNumber)
        .Field("dominantText", &PhenotypicRatio::dominantText)
        .Field("recessiveText", &PhenotypicRatio::recessiveText)
        .Method("ShowDominantRatioNumber", &PhenotypicRatio::ShowDominantRatioNumber)
        .Method("ShowRecessiveRatioNumber", &PhenotypicRatio::ShowRecessiveRatioNumber)
        .Method("ShowAutofillDominant", &PhenotypicRatio::ShowAutofillDominant)
        .Method("ShowAutofillRecessive", &PhenotypicRatio::ShowAutofillRecessive)
        .Method("ResetRatio", &PhenotypicRatio::ResetRatio);
    kit::ClassOf<Lab, GenotypicRatio>()
        .Field("dominantNumber", &GenotypicRatio::dominantNumber)
        .Field("middleNumber", &GenotypicRatio::middleNumber)
        .Field("recessiveNumber", &GenotypicRatio::recessiveNumber)
        .Field("dominantNumberAutofill", &GenotypicRatio::dominantNumberAutofill)
        .Field("middleNumberAutofill", &GenotypicRatio::middleNumberAutofill)
        .Field("recessiveNumberAutofill", &GenotypicRatio::recessiveNumberAutofill)
        .Field("dominantText", &GenotypicRatio::dominantText)
        .Field("middleText", &GenotypicRatio::middleText)
        .Field("recessiveText", &GenotypicRatio::recessiveText)
        .Method("ShowDominantNumberGenotype", &GenotypicRatio::ShowDominantNumberGenotype)
        .Method("ShowMiddleNumberGenotype", &GenotypicRatio::ShowMiddleNumberGenotype)
        .Method("ShowRecessiveNumberGenotype", &GenotypicRatio::ShowRecessiveNumberGenotype)
        .Method("ShowAutofillDominant", &GenotypicRatio::ShowAutofillDominant)
        .Method("ShowAutofillMiddle", &GenotypicRatio::ShowAutofillMiddle)
        .Method("ShowAutofillRecessive", &GenotypicRatio::ShowAutofillRecessive);
    auto pheno =
        kit::ClassOf<Lab, QuizForPhenoAndGeno>()
            .Field("question", static_cast<QuestionsTesting QuizForPhenoAndGeno::*>(&RatioQuizCore::question))
            .Field("Autofill", static_cast<engine::Ref<engine::GameObject> QuizForPhenoAndGeno::*>(
                                   &RatioQuizCore::Autofill))
            .Field("currentPanel", static_cast<engine::Ref<engine::GameObject> QuizForPhenoAndGeno::*>(
                                       &RatioQuizCore::currentPanel))
            .Field("ratio", &QuizForPhenoAndGeno::ratio)
            .Method("Autofill4Violet", &QuizForPhenoAndGeno::Autofill4Violet)
            .Method("Autofill4White", &QuizForPhenoAndGeno::Autofill4White)
            .Method("Autofill4Big", &QuizForPhenoAndGeno::Autofill4Big)
            .Method("Autofill4Small", &QuizForPhenoAndGeno::Autofill4Small);
    BoxQuizClass(pheno, 4);
    auto geno =
        kit::ClassOf<Lab, QuizForGeno>()
            .Field("question", static_cast<QuestionsTesting QuizForGeno::*>(&RatioQuizCore::question))
            .Field("Autofill",
                   static_cast<engine::Ref<engine::GameObject> QuizForGeno::*>(&RatioQuizCore::Autofill))
            .Field("currentPanel",
                   static_cast<engine::Ref<engine::GameObject> QuizForGeno::*>(&RatioQuizCore::currentPanel))
            .Field("dominantNumber", &QuizForGeno::dominantNumber)
            .Field("middleNumber", &QuizForGeno::middleNumber)
            .Field("recessiveNumber", &QuizForGeno::recessiveNumber)
            .Method("Autofill5Violet", &QuizForGeno::Autofill5Violet)
            .Method("Autofill5White", &QuizForGeno::Autofill5White)
            .Method("Autofill5Big", &QuizForGeno::Autofill5Big)
            .Method("Autofill5Small", &QuizForGeno::Autofill5Small);
    BoxQuizClass(geno, 4);

    CrossClass(kit::ClassOf<Lab, MonohybridPlants>(), "OnClickMonohybridPlants", "ResetMonoHybridPlants");
    CrossClass(kit::ClassOf<Lab, MonohybridAnimals>(), "OnClickMonohybridAnimals", "ResetMonohybridAnimals");

    Record<QuestionsDihybrid>(HE "QuestionsDihybrid")
        .Field("answerID", &QuestionsDihybrid::answerID)
        .Field("answerInput", &QuestionsDihybrid::answerInput);
    kit::ClassOf<Lab, DihybridQuizManager>()
        .Field("Questions", &DihybridQuizManager::Questions)
        .Field("currentQuestion", &DihybridQuizManager::currentQuestion);
    GridClass(kit::ClassOf<Lab, DihybridUIScript>());
    auto colours = kit::ClassOf<Lab, PhenoForDihybrid>()
                       .Field("purple", &PhenoForDihybrid::purple)
                       .Field("pink", &PhenoForDihybrid::pink)
                       .Field("blue", &PhenoForDihybrid::blue)
                       .Field("green", &PhenoForDihybrid::green);
    GridClass(colours);
    kit::ClassOf<Lab, Dihybrid>()
        .Field("panels", &Dihybrid::panels)
        .Field("parentAndChildTabs", &Dihybrid::parentAndChildTabs)
        .Field("cameraSwitch", &Dihybrid::cameraSwitch)
        .Field("back", &Dihybrid::back)
        .Field("dihybrid", &Dihybrid::dihybrid)
        .Field("quizScript", &Dihybrid::quizScript)
        .Method("OnClickDihybrid", &Dihybrid::OnClickDihybrid)
        .Method("Next", &Dihybrid::Next)
        .Method("Finish", &Dihybrid::Finish)
        .Method("ResetDihybridAll", &Dihybrid::ResetDihybridAll);

    Record<MixMatch>(HE "MixMatch")
        .Field("OptionButton", &MixMatch::OptionButton)
        .Field("AnswerResult", &MixMatch::AnswerResult)
        .Field("CorrectAnswer", &MixMatch::CorrectAnswer)
        .Field("AnswerInput", &MixMatch::AnswerInput)
        .Field("Answer", &MixMatch::Answer);
    kit::ClassOf<Lab, DNAQuiz>()
        .Field("MixMatches", &DNAQuiz::MixMatches)
        .Field("correctColor", &DNAQuiz::correctColor)
        .Field("wrongColor", &DNAQuiz::wrongColor)
        .Field("correctImage", &DNAQuiz::correctImage)
        .Field("wrongImage", &DNAQuiz::wrongImage)
        .Field("models", &DNAQuiz::models)
        .Field("modelsMaterials", &DNAQuiz::modelsMaterials)
        .Field("panel", &DNAQuiz::panel)
        .Method("OnOptionButtonDown", &DNAQuiz::OnOptionButtonDown)
        .Method("ShowResult", &DNAQuiz::ShowResult)
        .Method("ResetQuizOnDNA", &DNAQuiz::ResetQuizOnDNA);
    kit::ClassOf<Lab, QuizOnDNA>()
        .Field("panel1", &QuizOnDNA::panel1)
        .Field("dnaModel", &QuizOnDNA::dnaModel)
        .Field("labAndTabsAndsideBtns", &QuizOnDNA::labAndTabsAndsideBtns)
        .Field("turnOffMicroscopeSetUp", &QuizOnDNA::turnOffMicroscopeSetUp)
        .Field("targetPosition", &QuizOnDNA::targetPosition)
        .Field("panelClose", &QuizOnDNA::panelClose)
        .Field("labelsLogoBtn", &QuizOnDNA::labelsLogoBtn)
        .Field("mainCam", &QuizOnDNA::mainCam)
        .Method("TurnOnQuiz", &QuizOnDNA::TurnOnQuiz)
        .Method("ResetQuiz", &QuizOnDNA::ResetQuiz);

    Record<QuestionSexDetermination>(HE "QuestionSexDetermination")
        .Field("answerID", &QuestionSexDetermination::answerID)
        .Field("answerInput", &QuestionSexDetermination::answerInput);
    kit::ClassOf<Lab, SexDeteminationQuiz>()
        .Field("Questions", &SexDeteminationQuiz::Questions)
        .Field("currentQuestion", &SexDeteminationQuiz::currentQuestion);
    auto sexQuiz = kit::ClassOf<Lab, SexDeterminationQuizUI>();
    BoardFields(sexQuiz, "Questions", "Options");
    sexQuiz.Field("panels", &SexDeterminationQuizUI::panels)
        .Field("ClearButton", &SexDeterminationQuizUI::ClearButton)
        .Field("nextPanel", &SexDeterminationQuizUI::nextPanel)
        .Field("wrongPanel", &SexDeterminationQuizUI::wrongPanel)
        .Field("retryPanel", &SexDeterminationQuizUI::retryPanel)
        .Field("autoFill", &SexDeterminationQuizUI::autoFill)
        .Field("currentPanel", &SexDeterminationQuizUI::currentPanel)
        .Method("OnSubmitClicked", &SexDeterminationQuizUI::OnSubmitClicked)
        .Method("Retry", &SexDeterminationQuizUI::Retry)
        .Method("Autofill", &SexDeterminationQuizUI::Autofill)
        .Method("AutofillFalse", &SexDeterminationQuizUI::AutofillFalse)
        .Method("ResetSexDetermination", &SexDeterminationQuizUI::ResetSexDetermination);
    kit::ClassOf<Lab, SexDetermination>()
        .Field("panels", &SexDetermination::panels)
        .Field("parentTabs", &SexDetermination::parentTabs)
        .Field("childTabs", &SexDetermination::childTabs)
        .Field("menBloodSample", &SexDetermination::menBloodSample)
        .Field("womenBloodSample", &SexDetermination::womenBloodSample)
        .Field("back", &SexDetermination::back)
        .Field("microscopeSetup", &SexDetermination::microscopeSetup)
        .Field("cameraSwitch", &SexDetermination::cameraSwitch)
        .Field("autofills", &SexDetermination::autofills)
        .Field("guidanceText", &SexDetermination::guidanceText)
        .Method("OnClickSexDetermination", &SexDetermination::OnClickSexDetermination)
        .Method("OnClickMen", &SexDetermination::OnClickMen)
        .Method("OnClickWomen", &SexDetermination::OnClickWomen)
        .Method("Panel2", &SexDetermination::Panel2)
        .Method("Finish", &SexDetermination::Finish)
        .Method("ResetSexDetermination", &SexDetermination::ResetSexDetermination)
        .Method("ResetforBack", &SexDetermination::ResetforBack);
    using SQ = SexDeterminationQuizManager;
    kit::ClassOf<Lab, SQ>()
        .Field("carrot", &SQ::carrot)
        .Field("car", &SQ::car)
        .Field("grapes", &SQ::grapes)
        .Field("dog", &SQ::dog)
        .Field("carrotBlack", &SQ::carrotBlack)
        .Field("carBlack", &SQ::carBlack)
        .Field("grapesBlack", &SQ::grapesBlack)
        .Field("dogBlack", &SQ::dogBlack)
        .Method("DragCarrot", &SQ::DragCarrot)
        .Method("DragCar", &SQ::DragCar)
        .Method("DragGrapes", &SQ::DragGrapes)
        .Method("DragDog", &SQ::DragDog)
        .Method("DropCarrot", &SQ::DropCarrot)
        .Method("DropCar", &SQ::DropCar)
        .Method("DropGrapes", &SQ::DropGrapes)
        .Method("DropDog", &SQ::DropDog);
    kit::ClassOf<Lab, DragRelay>()
        .Field("onDrag", &DragRelay::onDrag)
        .Field("onEndDrag", &DragRelay::onEndDrag);

    Record<Questions>(HE "Questions")
        .Field("answerID1", &Questions::answerID1)
        .Field("answerID2", &Questions::answerID2)
        .Field("answerInput1", &Questions::answerInput1)
        .Field("answerInput2", &Questions::answerInput2);
    using EOH = EvolutionOfHorses;
    kit::ClassOf<Lab, EOH>()
        .Field("mainPanel", &EOH::mainPanel)
        .Field("parentAndChildTabs", &EOH::parentAndChildTabs)
        .Field("horseImages", &EOH::horseImages)
        .Field("previosBtn", &EOH::previosBtn)
        .Field("nextBtn", &EOH::nextBtn)
        .Field("questions", &EOH::questions)
        .Field("quizUI", &EOH::quizUI)
        .Field("footPlaceholder", &EOH::footPlaceholder)
        .Field("skullPlaceholder", &EOH::skullPlaceholder)
        .Field("incorrectskull", &EOH::incorrectskull)
        .Field("incorrectFoot", &EOH::incorrectFoot)
        .Method("OnClickEvolutionOfHorses", &EOH::OnClickEvolutionOfHorses)
        .Method("SelectOptionRight", &EOH::SelectOptionRight)
        .Method("SelectOptionLeft", &EOH::SelectOptionLeft)
        .Method("Select", &EOH::Select)
        .Method("ShowNextQuestion", &EOH::ShowNextQuestion)
        .Method("ShowPreviousQuestion", &EOH::ShowPreviousQuestion)
        .Method("FootAndSkullPlaceColorCheck", &EOH::FootAndSkullPlaceColorCheck);
    kit::ClassOf<Lab, EOHQuizUI>()
        .Field("QuizManager", &EOHQuizUI::QuizManager)
        .Field("QuestionPanel", &EOHQuizUI::QuestionPanel)
        .Field("OptionPanel", &EOHQuizUI::OptionPanel)
        .Field("Options", &EOHQuizUI::Options)
        .Field("selectionColor", &EOHQuizUI::selectionColor)
        .Field("CorrectAnswer", &EOHQuizUI::CorrectAnswer)
        .Field("WrongAnswer", &EOHQuizUI::WrongAnswer)
        .Field("SelectionOptionListRight", &EOHQuizUI::SelectionOptionListRight)
        .Field("SelectionOptionListLeft", &EOHQuizUI::SelectionOptionListLeft)
        .Method("OptionsInteraction", &EOHQuizUI::OptionsInteraction)
        .Method("OptionHighlight", &EOHQuizUI::OptionHighlight)
        .Method("TryAgain", &EOHQuizUI::TryAgain)
        .Method("ResetEvolutionOfHorses", &EOHQuizUI::ResetEvolutionOfHorses);

    using HO = HomologousOrgans;
    auto organs = kit::ClassOf<Lab, HO>()
                      .Field("mainPanel", &HO::mainPanel)
                      .Field("parentAndChildTabs", &HO::parentAndChildTabs)
                      .Field("xrayLabels", &HO::xrayLabels)
                      .Field("matching", &HO::matching)
                      .Field("notMatching", &HO::notMatching)
                      .Field("correctImage", &HO::correctImage)
                      .Field("wrongImage", &HO::wrongImage)
                      .Field("Btns", &HO::Btns)
                      .Field("matchingImage", &HO::matchingImage)
                      .Field("notMatchingImage", &HO::notMatchingImage)
                      .Field("normalBackground", &HO::normalBackground)
                      .Field("submit", &HO::submit)
                      .Method("OnClickHomologousOrgans", &HO::OnClickHomologousOrgans)
                      .Method("OnClickCat", &HO::OnClickCat)
                      .Method("OnClickBat", &HO::OnClickBat)
                      .Method("OnClickWhale", &HO::OnClickWhale)
                      .Method("OnClickRabbit", &HO::OnClickRabbit)
                      .Method("OnClickCrocodile", &HO::OnClickCrocodile)
                      .Method("OnClickSnake", &HO::OnClickSnake)
                      .Method("Submit", &HO::Submit)
                      .Method("ResetHomologousOrgans", &HO::ResetHomologousOrgans)
                      .Method("ResetforBack", &HO::ResetforBack);
    const char* animals[] = {"Cat", "Bat", "Whale", "Rabbit", "Crocodile", "Snake"};
    for (int a = 0; a < 6; ++a) {
        Call<HO>(organs, std::string(animals[a]) + "clickedMatched", [a](HO& h) { h.Answered(a, true); });
        Call<HO>(organs, std::string(animals[a]) + "clickedNotMatched", [a](HO& h) { h.Answered(a, false); });
    }
    organs.Call<bool, bool, bool, bool, bool, bool>(
        "BoolActiveState", [](HO& h, bool one, bool two, bool three, bool four, bool five, bool six) {
            h.one = one, h.two = two, h.three = three, h.four = four, h.five = five, h.six = six;
        });

    kit::RegisterThin<Lab, QuizManager, QuizUI>();
}
