// The heredity and evolution module's classes, by the names its scene uses.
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
using engine::Record;
using ExitButton = Heredity_And_Evolution::exit;

// Each string in this block is the name the scene knows a class, field or method by, so a C++
// member may be renamed while its string has to stay as it is. RegisterThin takes several classes
// at once that list nothing in the call, ClassOf chains Field and Method entries, RecordOf does
// the same for a data record under a name given as text, and Call binds a lambda to a name, which
// lets one function serve many names built in a loop.
QUILLET_REGISTER(Heredity_And_EvolutionModule) {
    // These five classes go in without entries of their own; MouseMovement alone gets one more in
    // the next statement.
    kit::RegisterThin<Lab, EventManager, MouseMovement, CameraSwitch, MouseCursor, InstructionDataScript>();
    // The flag is declared in kit::OrbitZoomCamera, so its member pointer has the base class's
    // type. The cast turns it into a pointer to a MouseMovement member, which the language allows
    // because MouseMovement derives from that camera. The scene's spelling has a capital T, the
    // C++ member has none.
    kit::ClassOf<Lab, MouseMovement>().Field(
        "is_Test_scrolling", static_cast<bool MouseMovement::*>(&kit::OrbitZoomCamera::is_test_scrolling));
    kit::ClassOf<Lab, CameraController>();
    kit::RegisterThin<Lab, Controller, TabA, TabB, UIManager>();

    // Two pairs of names on Back differ by one capital letter. The monohybridPlants and
    // monohybridAnimals bound here are the lists of panels that GoBackToMainScreen hides, while
    // monoHybridPlants and monoHybridAnimals are the cross components whose letters it blanks. The
    // components have no Field entry because Start overwrites them with what FindFirst returns. In
    // the same way dihybrid is a list of panels to hide and dihybrids the list of boards to clear.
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
    // ExitButton stands for the class exit, whose bare name would clash with the C library's exit
    // function under the using directive above. The two tests DisableTitles and DisableLabelsLogo
    // act just when none of the three models is active, so calling them while a level is open
    // changes nothing. OnClickExit closes one level per press: from the DNA, the first press leads
    // to the chromosome, the second to the cell and the third to the bench.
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
    // microscopeSetup is the list of colliders that OnClickStructureOfDna switches off, and
    // microScopeSetupObjects the list of objects it shows; the names are close but the types
    // differ. With back unset, OnClickStartInstructions skips the restore and the guide starts
    // from whatever is on the screen.
    kit::ClassOf<Lab, InstructionScript>()
        .Field("setBtnDisactive", &InstructionScript::setBtnDisactive)
        .Field("back", &InstructionScript::back)
        .Field("microScopeSetupObjects", &InstructionScript::microScopeSetupObjects)
        .Field("microscopeSetup", &InstructionScript::microscopeSetup)
        .Field("mouseController", &InstructionScript::mouseController)
        .Field("combHair", &InstructionScript::combHair)
        .Method("OnClickStartInstructions", &InstructionScript::OnClickStartInstructions)
        .Method("OnClickStructureOfDna", &InstructionScript::OnClickStructureOfDna)
        .Method("OnClickEye", &InstructionScript::OnClickEye);

    // HighlightScript does not declare Step itself: the method is inherited, and naming it through
    // the derived class reaches the base's version.
    kit::ClassOf<Lab, HighlightScript>().Method("Step", &HighlightScript::Step);
    // ResetAnimation needs no name here for the way back to the main screen: Back holds a typed
    // reference in resetAnim and calls the method directly.
    kit::ClassOf<Lab, AnimationResetScript>();
    // animalCell is bound here, on the exit class and on clickNucleus. They are separate
    // references, so filling one in the scene leaves the others null.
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
    // Awake and OnMouseDown override Behaviour's virtual methods, and Back and the exit class call
    // PutBack directly, so Highlight is the one method given a name. The picked flag and the rest
    // position, angles and scale are private and stay unbound: they are state of the running step,
    // not scene settings.
    kit::ClassOf<Lab, pickHair>()
        .Field("highlightScript", &pickHair::highlightScript)
        .Field("thisscriptHighlight", &pickHair::thisscriptHighlight)
        .Field("animator", &pickHair::animator)
        .Field("hair", &pickHair::hair)
        .Field("hairModel", &pickHair::hairModel)
        .Method("Highlight", &pickHair::Highlight);
    // animator2 is used beyond this class. Back sets its HairStand flag to false, and the exit
    // class enables the animator again when the cell closes. Both reach it through their own slide
    // reference and skip the step if the slide or the animator is null, so an unset field shows up
    // as a hair step that does not start over.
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
    // ForInstruction is listed because it is an ordinary method; OnMouseDown, an override of
    // Behaviour's, is left out here as it is for pickHair and sliderToMicroscope.
    kit::ClassOf<Lab, clickNucleus>()
        .Field("animalCell", &clickNucleus::animalCell)
        .Field("chromosome", &clickNucleus::chromosome)
        .Field("chromosomeTitle", &clickNucleus::chromosomeTitle)
        .Field("animalCellTitle", &clickNucleus::animalCellTitle)
        .Field("guidancetext", &clickNucleus::guidancetext)
        .Field("mainCamera", &clickNucleus::mainCamera)
        .Field("cameraSwitch", &clickNucleus::cameraSwitch)
        .Method("ForInstruction", &clickNucleus::ForInstruction);
    // No Method entry follows, since the class's one method is the OnMouseDown override.
    // chromosomeTitle is bound here and on clickNucleus, and each component keeps its own list.
    kit::ClassOf<Lab, clickChromosome>()
        .Field("dna", &clickChromosome::dna)
        .Field("chromosome", &clickChromosome::chromosome)
        .Field("chromosomeTitle", &clickChromosome::chromosomeTitle)
        .Field("dnaTitle", &clickChromosome::dnaTitle)
        .Field("guidancetext", &clickChromosome::guidancetext)
        .Field("cameraSwitch", &clickChromosome::cameraSwitch)
        .Field("mainCamera", &clickChromosome::mainCamera);

    // A record gets its name as text, where the ClassOf calls in this block are made with empty
    // parentheses. The numbers 1 to 4 pair the fields by name: answerID3 belongs with
    // answerInput3.
    kit::RecordOf<Lab, QuestionsTesting>("QuestionsTesting")
        .Field("answerID1", &QuestionsTesting::answerID1)
        .Field("answerID2", &QuestionsTesting::answerID2)
        .Field("answerID3", &QuestionsTesting::answerID3)
        .Field("answerID4", &QuestionsTesting::answerID4)
        .Field("answerInput1", &QuestionsTesting::answerInput1)
        .Field("answerInput2", &QuestionsTesting::answerInput2)
        .Field("answerInput3", &QuestionsTesting::answerInput3)
        .Field("answerInput4", &QuestionsTesting::answerInput4);
    // One answerID and one answerInput, where the record above has four of each.
    kit::RecordOf<Lab, QuestionsTesting4>("QuestionsTesting4")
        .Field("answerID", &QuestionsTesting4::answerID)
        .Field("answerInput", &QuestionsTesting4::answerInput);
    // Every box quiz: its boxes and answer tokens, and the operations its scene calls by name on
    // each box: OnClick<N>Box (a tap), GoSit<answer>b<box> (a placement), Check<N>Box (the dihybrid
    // square has sixteen boxes, the others four; a call for a box a quiz lacks does nothing).
    static const char* const kBoxNames[] = {"First",    "Second",   "Third",   "Fourth", "Fifth",  "Sixth",
                                            "Seventh",  "Eight",    "Nine",    "Ten",    "Eleven", "Twelve",
                                            "Thirteen", "Fourteen", "Fifteen", "Sixteen"};
    // The builder is kept in a variable because the loop below goes on adding names to the same
    // class. Submit, Clear and the fields sit on BoxQuizCore, the type to which
    // MonohybridCross::Retry casts its three kinds of quiz before it calls Clear.
    auto boxQuiz = kit::ClassOf<Lab, BoxQuizCore>()
                       .Field("boxes", &BoxQuizCore::boxes)
                       .Field("answers", &BoxQuizCore::answers)
                       .Field("ans", &BoxQuizCore::ans)
                       .Field("canvas", &BoxQuizCore::canvas)
                       .Field("clearBtn", &BoxQuizCore::clearBtn)
                       .Field("submitBtn", &BoxQuizCore::submitBtn)
                       .Field("nextQuiz", &BoxQuizCore::nextQuiz)
                       .Field("wrongPage", &BoxQuizCore::wrongPage)
                       .Method("Submit", &BoxQuizCore::Submit)
                       .Method("Clear", &BoxQuizCore::Clear)
                       .Method("SetTrueAndFalse", &BoxQuizCore::SetTrueAndFalse);
    // k counts boxes from 1 and is passed on in that form; just the lookup in the name table takes
    // one off. Each turn adds six names, a tap, a check and four placements, which makes 96 in
    // all.
    for (int k = 1; k <= 16; ++k) {
        // The table has ordinals up to Seventh and plain numbers from Eight on, so k = 7 gives
        // OnClickSeventhBox and k = 8 gives OnClickEightBox. Evening out the spelling would change
        // the names that the scene calls.
        const std::string box = kBoxNames[k - 1];
        // k is captured by value: the lambda is called long after the loop has ended, when a
        // reference to k would dangle.
        boxQuiz.Call("OnClick" + box + "Box", [k](BoxQuizCore& q) { q.TapBox(k); });
        boxQuiz.Call("Check" + box + "Box", [k](BoxQuizCore& q) { q.Check(k); });
        // The answer j counts from 0 while the box k counts from 1, so j = 2 and k = 11 give
        // GoSit2b11, which calls Place(2, 11).
        for (int j = 0; j < 4; ++j)
            boxQuiz.Call("GoSit" + std::to_string(j) + "b" + std::to_string(k),
                         [j, k](BoxQuizCore& q) { q.Place(j, k); });
    }
    // The builder is kept because the loop below adds twelve more names. Autofill without a number
    // is a field, while Autofill1 to Autofill3 are methods.
    auto quiz = kit::ClassOf<Lab, QuizActivity>()
                    .Field("question", &QuizActivity::question)
                    .Field("Autofill", &QuizActivity::Autofill)
                    .Method("Autofill1", &QuizActivity::Autofill1)
                    .Method("Autofill2", &QuizActivity::Autofill2)
                    .Method("Autofill3", &QuizActivity::Autofill3)
                    .Method("RetryBoyOrGirl", &QuizActivity::RetryBoyOrGirl);
    // Autofill<page><road>: the road's page of the plant (Violet, White) or animal (Big, Small) cross.
    struct AutofillRoad {
        // The last part of the registered name. It points to a string literal, which lives as long
        // as the program, so a copied pointer stays valid.
        const char* name;
        // Handed to AutofillCross as its first two arguments: plants chooses between the plant and
        // the animal cross, dominant between that cross's two roads.
        bool plants, dominant;
    };
    // Three pages by four roads give twelve names. Page 2 with Big becomes Autofill2Big and calls
    // AutofillCross(false, true, 2). The lambda copies page and road, because road refers into a
    // temporary list that is gone once the inner loop ends.
    for (int page = 1; page <= 3; ++page)
        for (const auto& road : {AutofillRoad{"Violet", true, true}, AutofillRoad{"White", true, false},
                                 AutofillRoad{"Big", false, true}, AutofillRoad{"Small", false, false}})
            quiz.Call("Autofill" + std::to_string(page) + road.name,
                      [page, road](QuizActivity& q) { q.AutofillCross(road.plants, road.dominant, page); });
    // Here question is the sole entry; the Autofill names above are bound on QuizActivity and not
    // repeated for this class.
    kit::ClassOf<Lab, QuizActivityForDiHybrid>().Field("question", &QuizActivityForDiHybrid::question);

    // Two terms, dominant and recessive, each with a number, an autofill number and a text.
    // ResetRatio is bound on this class and not on GenotypicRatio, so a scene call by that name
    // has to be aimed at this component.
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
    // A middle term joins the two above. The names for showing a number differ between the
    // classes, ShowDominantNumberGenotype here against ShowDominantRatioNumber there, but
    // ShowAutofillDominant and ShowAutofillRecessive are the same text on both, so the target
    // component decides which one runs.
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
    // question, Autofill and currentPanel are bound on the core; the entries of the two ratio
    // quizzes that follow do not repeat them.
    kit::ClassOf<Lab, RatioQuizCore>()
        .Field("question", &RatioQuizCore::question)
        .Field("Autofill", &RatioQuizCore::Autofill)
        .Field("currentPanel", &RatioQuizCore::currentPanel);
    // The page number is part of the method name. Pages 1 to 3 come from the QuizActivity loop,
    // page 4 is the phenotype ratio here and page 5 the genotype ratio below. The numbers agree
    // with MonohybridCross::Retry, whose pages 4 and 5 reach quizPheno and quizGeno.
    kit::ClassOf<Lab, QuizForPhenoAndGeno>()
        .Field("ratio", &QuizForPhenoAndGeno::ratio)
        .Method("Autofill4Violet", &QuizForPhenoAndGeno::Autofill4Violet)
        .Method("Autofill4White", &QuizForPhenoAndGeno::Autofill4White)
        .Method("Autofill4Big", &QuizForPhenoAndGeno::Autofill4Big)
        .Method("Autofill4Small", &QuizForPhenoAndGeno::Autofill4Small);
    // Three number fields are bound on the quiz itself, where QuizForPhenoAndGeno has a single
    // ratio field.
    kit::ClassOf<Lab, QuizForGeno>()
        .Field("dominantNumber", &QuizForGeno::dominantNumber)
        .Field("middleNumber", &QuizForGeno::middleNumber)
        .Field("recessiveNumber", &QuizForGeno::recessiveNumber)
        .Method("Autofill5Violet", &QuizForGeno::Autofill5Violet)
        .Method("Autofill5White", &QuizForGeno::Autofill5White)
        .Method("Autofill5Big", &QuizForGeno::Autofill5Big)
        .Method("Autofill5Small", &QuizForGeno::Autofill5Small);

    // The monohybrid crosses: the plants and the animals open and reset by names of their own.
    using MC = MonohybridCross;
    // The lists are read by position, so their order in the scene is part of the logic. Retry uses
    // panel slots up to 22, quizActivitys 0 to 3, and 0 for white and 1 for violet in quizPheno
    // and quizGeno. RetryWhite5, for example, hides slot 18, shows slot 17 and clears quizGeno[0].
    // The ten retry names are wrappers without arguments, since Retry itself takes a road and a
    // page. The violet and white flags are not bound: the two flower clicks set them.
    kit::ClassOf<Lab, MC>()
        .Field("text1", &MC::text1)
        .Field("panels", &MC::panels)
        .Field("parentAndChildTabs", &MC::parentAndChildTabs)
        .Field("quizActivitys", &MC::quizActivitys)
        .Field("quizPheno", &MC::quizPheno)
        .Field("quizGeno", &MC::quizGeno)
        .Field("back", &MC::back)
        .Field("submitF1OffspringforViolet", &MC::submitF1OffspringforViolet)
        .Field("submitF1OffspringforWhite", &MC::submitF1OffspringforWhite)
        .Field("cameraSwitch", &MC::cameraSwitch)
        .Field("autofills", &MC::autofills)
        .Method("ClickVioletFlower", &MC::ClickVioletFlower)
        .Method("ClickWhiteFlower", &MC::ClickWhiteFlower)
        .Method("ClearPanel1", &MC::ClearPanel1)
        .Method("SubmitPanel1", &MC::SubmitPanel1)
        .Method("OnClickAnyVioletFlower", &MC::OnClickAnyVioletFlower)
        .Method("SubmitF1Violet", &MC::SubmitF1Violet)
        .Method("OnClickAnyWhiteFlower", &MC::OnClickAnyWhiteFlower)
        .Method("SubmitF1White", &MC::SubmitF1White)
        .Method("Finish", &MC::Finish)
        .Method("RetryViolet", &MC::RetryViolet)
        .Method("RetryViolet2", &MC::RetryViolet2)
        .Method("RetryViolet3", &MC::RetryViolet3)
        .Method("RetryViolet4", &MC::RetryViolet4)
        .Method("RetryViolet5", &MC::RetryViolet5)
        .Method("RetryWhite", &MC::RetryWhite)
        .Method("RetryWhite2", &MC::RetryWhite2)
        .Method("RetryWhite3", &MC::RetryWhite3)
        .Method("RetryWhite4", &MC::RetryWhite4)
        .Method("RetryWhite5", &MC::RetryWhite5);
    // OnClickCross and ResetCross are inherited from MonohybridCross, which leaves them out of its
    // own entries, and get a plant name here and an animal name below. ResetMonoHybridPlants has a
    // capital H that the animals' reset name lacks.
    kit::ClassOf<Lab, MonohybridPlants>()
        .Method("OnClickMonohybridPlants", &MonohybridPlants::OnClickCross)
        .Method("ResetMonoHybridPlants", &MonohybridPlants::ResetCross);
    // These names run the same inherited code on an object whose Dominant and Recessive return B
    // and b, so the parent page shows those letters in place of C and c.
    kit::ClassOf<Lab, MonohybridAnimals>()
        .Method("OnClickMonohybridAnimals", &MonohybridAnimals::OnClickCross)
        .Method("ResetMonohybridAnimals", &MonohybridAnimals::ResetCross);

    // On a board, answerInput takes the game object of the chosen option, as
    // QuizBoard::SelectAnswer assigns it. The multiple-choice Question uses the same field name
    // for an option number.
    kit::RecordOf<Lab, QuestionsDihybrid>("QuestionsDihybrid")
        .Field("answerID", &QuestionsDihybrid::answerID)
        .Field("answerInput", &QuestionsDihybrid::answerInput);
    // Questions and currentQuestion are the two members that QuizBoard asks of its manager.
    // SelectQuestion writes the box's index into currentQuestion and SelectAnswer picks the record
    // by it, so the records have to stand in the order of the boxes. With 16 records, a tap on box
    // 16, counted from 0, still changes that box's look but records nothing.
    kit::ClassOf<Lab, DihybridQuizManager>()
        .Field("Questions", &DihybridQuizManager::Questions)
        .Field("currentQuestion", &DihybridQuizManager::currentQuestion);
    // The dihybrid grids: boards whose boxes and options the scene calls "questions" and "options".
    kit::ClassOf<Lab, GridQuiz>()
        .Field("QuizManager", &GridQuiz::QuizManager)
        .Field("SubmitButton", &GridQuiz::SubmitButton)
        .Field("questions", &GridQuiz::questions)
        .Field("options", &GridQuiz::options)
        .Field("resetColor", &GridQuiz::resetColor)
        .Field("panels", &GridQuiz::panels)
        .Field("currentPanel", &GridQuiz::currentPanel)
        .Field("wrongPanel", &GridQuiz::wrongPanel)
        .Field("autofill", &GridQuiz::autofill)
        .Method("Init", &GridQuiz::Init)
        .Method("Clear", &GridQuiz::Clear)
        .Method("OnSubmitClicked", &GridQuiz::OnSubmitClicked)
        .Method("OnSubmitClicked2", &GridQuiz::OnSubmitClicked2)
        .Method("OnSubmitClicked3", &GridQuiz::OnSubmitClicked3)
        .Method("Autofill", &GridQuiz::Autofill)
        .Method("Autofill2", &GridQuiz::Autofill2)
        .Method("Autofill3", &GridQuiz::Autofill3)
        .Method("Retry", &GridQuiz::Retry)
        .Method("Retry2", &GridQuiz::Retry2)
        .Method("Retry3", &GridQuiz::Retry3)
        .Method("ResetDihybrid", &GridQuiz::ResetDihybrid);
    // Registered with no entries of its own. Back keeps a list of these boards and calls Clear on
    // each one that is set when the student returns to the main screen.
    kit::RegisterThin<Lab, DihybridUIScript>();
    // The four colours are separate fields and not a list, so each is set by its name and no order
    // has to be kept.
    kit::ClassOf<Lab, PhenoForDihybrid>()
        .Field("purple", &PhenoForDihybrid::purple)
        .Field("pink", &PhenoForDihybrid::pink)
        .Field("blue", &PhenoForDihybrid::blue)
        .Field("green", &PhenoForDihybrid::green);
    // ResetDihybridAll belongs to this class, while ResetDihybrid without the last word is bound
    // on the grids above. Dihybrid is also the class name here, and dihybrid with a small d one of
    // its fields.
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

    // Names are bound per class: CorrectAnswer is a field of this record, and the same text on
    // EOHQuizUI below names a different member.
    kit::RecordOf<Lab, MixMatch>("MixMatch")
        .Field("OptionButton", &MixMatch::OptionButton)
        .Field("AnswerResult", &MixMatch::AnswerResult)
        .Field("CorrectAnswer", &MixMatch::CorrectAnswer)
        .Field("AnswerInput", &MixMatch::AnswerInput)
        .Field("Answer", &MixMatch::Answer);
    // DNAQuiz and QuizOnDNA are two classes with reset names that are easily exchanged:
    // ResetQuizOnDNA is a method of DNAQuiz, and ResetQuiz one of QuizOnDNA.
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
    // The quizOnDNA list on Back holds objects to hide and is not a reference to this component.
    // labAndTabsAndsideBtns is bound on both classes as well, and the way back to the main screen
    // shows the objects in Back's own list.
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

    // A record of its own for this quiz, with the same two field names as QuestionsDihybrid but
    // under a different type name.
    kit::RecordOf<Lab, QuestionSexDetermination>("QuestionSexDetermination")
        .Field("answerID", &QuestionSexDetermination::answerID)
        .Field("answerInput", &QuestionSexDetermination::answerInput);
    // Questions here is the key, a list of records. On the board registered next, the same text
    // names the boxes that the student taps.
    kit::ClassOf<Lab, SexDeteminationQuiz>()
        .Field("Questions", &SexDeteminationQuiz::Questions)
        .Field("currentQuestion", &SexDeteminationQuiz::currentQuestion);
    // A board whose boxes and options the scene calls "Questions" and "Options".
    using SQUI = SexDeterminationQuizUI;
    // The board's member is called questions, but its scene name has a capital Q, and options is
    // treated likewise; the dihybrid grids bind the same kind of members in small letters. Init
    // and Clear are written in QuizBoard, which declares OnSubmitClicked as pure virtual, so this
    // class has to supply its own. The alias and the full class name used in the entries mean the
    // same type.
    kit::ClassOf<Lab, SQUI>()
        .Field("QuizManager", &SQUI::QuizManager)
        .Field("SubmitButton", &SQUI::SubmitButton)
        .Field("Questions", &SQUI::questions)
        .Field("Options", &SQUI::options)
        .Field("resetColor", &SQUI::resetColor)
        .Method("Init", &SQUI::Init)
        .Method("Clear", &SQUI::Clear)
        .Field("panels", &SexDeterminationQuizUI::panels)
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
    // ResetSexDetermination is bound on this class and on SexDeterminationQuizUI, so the target
    // component decides which reset runs. The two blood samples are bound on Back too, which hides
    // the objects it refers to on the way to the main screen.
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
    // Four pieces follow one pattern: a field, a second field with Black added, a Drag method and
    // a Drop method. A fifth piece would need four more entries.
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
    // Two fields and no method: what the scene sets on this component are onDrag and onEndDrag.
    kit::ClassOf<Lab, DragRelay>()
        .Field("onDrag", &DragRelay::onDrag)
        .Field("onEndDrag", &DragRelay::onEndDrag);

    // Questions is the name of a record type here, while the two quiz managers above use the same
    // text for a field.
    kit::RecordOf<Lab, Questions>("Questions")
        .Field("answerID1", &Questions::answerID1)
        .Field("answerID2", &Questions::answerID2)
        .Field("answerInput1", &Questions::answerInput1)
        .Field("answerInput2", &Questions::answerInput2);
    using EOH = EvolutionOfHorses;
    // The spelling of the strings follows the members exactly, including incorrectskull with a
    // small s beside incorrectFoot with a capital F. The quizUI field leads to the quiz's view,
    // and EOHQuizUI below has a QuizManager field.
    kit::ClassOf<Lab, EOH>()
        .Field("mainPanel", &EOH::mainPanel)
        .Field("endNote", &EOH::endNote)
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
    // OptionsInteraction, OptionHighlight and TryAgain are also method names of the
    // multiple-choice QuizUI, but this is a separate class, so a change to one does not reach the
    // other.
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
    // The builder is kept in a variable so that the loop and the BoolActiveState call below can
    // add to the same class.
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
    // The position in this list is the number handed to Answered, so the order is fixed: moving a
    // name would make its buttons answer for another animal.
    const char* animals[] = {"Cat", "Bat", "Whale", "Rabbit", "Crocodile", "Snake"};
    // Two names per animal, twelve in all.
    for (int a = 0; a < 6; ++a) {
        // The word clicked keeps its small c, so index 2 gives WhaleclickedMatched, which calls
        // Answered(2, true).
        organs.Call(std::string(animals[a]) + "clickedMatched", [a](HO& h) { h.Answered(a, true); });
        organs.Call(std::string(animals[a]) + "clickedNotMatched", [a](HO& h) { h.Answered(a, false); });
    }
    // The six argument types are spelled out in the template list; the other Call entries bind
    // lambdas that take the object alone.
    organs.Call<bool, bool, bool, bool, bool, bool>(
        "BoolActiveState", [](HO& h, bool one, bool two, bool three, bool four, bool five, bool six) {
            // One call replaces all six flags, so the caller has to pass the whole state: true
            // followed by five times false leaves just the first flag set, whatever was set
            // before.
            h.one = one, h.two = two, h.three = three, h.four = four, h.five = five, h.six = six;
        });

    // Both classes are registered without field or method entries here, in the same way as the
    // group at the top of the block.
    kit::RegisterThin<Lab, QuizManager, QuizUI>();
}
