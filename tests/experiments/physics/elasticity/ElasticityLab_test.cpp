// The elasticity lab's own scene, headless at a fixed step: the tab tree and the tour's order and
// names, the tensile bench's cycle of four containers (readings, quizzes, the containers back for
// the next material, the final question after four materials), the process-state parts, and the
// mended faults (copper's moduli, a repeated lift, a bench taken down mid-lift).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/elasticity/BenchHelpers.h"
#include "experiments/physics/elasticity/CraneBenches.h"
#include "experiments/physics/elasticity/ProcessState.h"
#include "experiments/physics/elasticity/Quizzes.h"
#include "experiments/physics/elasticity/Readings.h"
#include "experiments/physics/elasticity/YoungsModulus.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using namespace Elasticity;
namespace tk = engine::testkit;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/elasticity/scenes/Elasticity.json";
const std::string kCraneRow = "Canvas/TabBar/Lifting with crane/subTab_Lifting with crane/";
const std::string kBench = "Main/Tensile Stress/TensileBench(Clone)/";
const std::string kPanel = kBench + "TensileCanvas/TensileBenchPanel/";

struct ElasticityLab : ::testing::Test {
    tk::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    TensileStress* OpenTensile() {
        tk::Press("Canvas/TabBar/Lifting with crane");
        tk::Press(kCraneRow + "Tensile Stress");
        world.RunFor(1.2f);
        return TensileStress::instance.get();
    }
    // A container clicked as the student does, then its lift played out.
    void Lift(int n) {
        tk::PressPart(world, kBench + "TensileCrane/Container" + std::to_string(n));
        world.RunFor(3.6f);
    }
    // The open quiz answered by its answer button, then closed.
    void RevealQuiz(const std::string& quiz) {
        tk::PressShown(kBench + "TensileCanvas/" + quiz + "/Tensile" + quiz + "ShowAnswer");
        world.RunFor(2.6f);
    }
    // One material's cycle: the material chosen, its four containers lifted, the three quizzes
    // answered by their answer buttons, and the containers' way back.
    void LiftTheFourContainers(int material) {
        tk::Press(kPanel + "TensileMaterial" + std::to_string(material));
        world.Step();
        const char* quizzes[4] = {"Case1Quiz", "Case2Quiz", "Case1Quiz", nullptr};
        for (int n = 1; n <= 4; ++n) {
            Lift(n);
            if (quizzes[n - 1]) RevealQuiz(quizzes[n - 1]);
        }
        world.RunFor(2.5f);
    }
};

TEST_F(ElasticityLab, AFreshLoadStartsWithNoStateAndNoReadings) {
    OpenTensile();
    Lift(1);
    ASSERT_EQ(TensileStress::readings.tableEntries.size(), 1u);
    UpdateScaleInset::ScaleValues = {3};
    ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
    world.Step();
    EXPECT_EQ(ExperimentObject::pState, PSTATE::NULL_);
    EXPECT_TRUE(TensileStress::readings.tableEntries.empty());
    EXPECT_TRUE(UpdateScaleInset::ScaleValues.empty());
}

// The title names the lab on its opening screen; an experiment's panel stands over its corner, and
// the title does not show through it.
TEST_F(ElasticityLab, TheTitleShowsOnlyWhileNoExperimentIsOpen) {
    EXPECT_TRUE(tk::Shown("Canvas/ScreenTitle"));
    OpenTensile();
    EXPECT_TRUE(tk::Shown(kBench + "TensileCanvas/TensileBenchPanel"));
    EXPECT_FALSE(tk::Shown("Canvas/ScreenTitle"));
}

// Before an experiment is chosen the room holds no bench: the opening screen says where to choose
// one, and the tour's camera lesson, which says what to do itself, looks at a still picture of the
// bench the tour opens first (shapes only), with nothing of it running yet.
TEST_F(ElasticityLab, BeforeABenchTheScreenSaysWhereToChooseAndTheLessonShowsTheFirstBench) {
    ASSERT_TRUE(tk::Shown("Canvas/ScreenTitle/ChooseHint"));
    EXPECT_NE(tk::ShownTextOf("Canvas/ScreenTitle/ChooseHint").find("tab bar"), std::string::npos);
    tk::Press("Canvas/TourButton");
    world.RunFor(0.5f);
    EXPECT_FALSE(tk::Shown("Canvas/ScreenTitle/ChooseHint")) << "the tour leads to the tabs itself";
    GameObject* still = Controller::instance->StillBench();
    ASSERT_NE(still, nullptr) << "the lesson looks at an empty room";
    EXPECT_TRUE(still->activeInHierarchy());
    EXPECT_FALSE(still->GetComponentsInChildren<engine::Renderer>(false).empty());
    EXPECT_FALSE(tk::Any("Main/Tensile Stress")->activeInHierarchy()) << "the bench itself waits for its tab";
}

// The tour leads to each tab itself: entering it by its button locks every experiment's tab, those
// under the rows and the one on the bar itself, by the frame's own setting (as the other tabbed labs
// ask for it), not by a lock of the lab's own.
TEST_F(ElasticityLab, EnteringTheTourLocksEveryExperimentsTabByTheFramesSetting) {
    EXPECT_TRUE(UIManager::instance->settings.tourLocksExperimentTabs);
    ASSERT_FALSE(UIManager::instance->experimentTabs.empty());
    for (auto& b : UIManager::instance->experimentTabs) EXPECT_TRUE(b->interactable) << b->gameObject()->name;
    tk::Press("Canvas/TourButton");
    world.RunFor(0.5f);
    for (auto& b : UIManager::instance->experimentTabs)
        EXPECT_FALSE(b->interactable) << b->gameObject()->name << " in the tour's camera lesson";
}

TEST_F(ElasticityLab, TheTourWalksTheFiveExperimentsByTheirTabNames) {
    const std::vector<std::string> order = {"Tensile Stress", "Shearing stress", "Young's modulus", "Compression",
                                            "Elongation"};
    EXPECT_EQ(UIManager::instance->experimentSequence, order);
    EXPECT_EQ(InstructionDataScript::instance->firstExperimentAfterOrbit, "Tensile Stress");
    // The tour's first name is an experiment tab, so its path can be shown.
    EXPECT_NE(UIManager::instance->ExperimentButton(order.front()), nullptr);
    EXPECT_EQ(tk::TextOf(kCraneRow + "Tensile Stress/TabHint/TabHintBox/TabHintText"),
              "Click here to start Tensile Stress experiments");
}

TEST_F(ElasticityLab, ALiftTakesOneReadingAndItsQuizReleasesTheNext) {
    TensileStress* bench = OpenTensile();
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->Y, 200);
    Lift(1);
    ASSERT_EQ(TensileStress::readings.tableEntries.size(), 1u);
    EXPECT_EQ(CellText(TensileStress::readings.DeltaL), "31.19437");
    EXPECT_TRUE(tk::Shown(kBench + "TensileCanvas/Case1Quiz"));
    EXPECT_EQ(tk::TextOf(kBench + "TensileCanvas/TensileBenchPanel/TensileCraneInset/TensileInsetValue"),
              "31.19437 x 10<sup>-11   ");
    // While the quiz is open no other container answers.
    tk::PressPart(world, kBench + "TensileCrane/Container2");
    world.RunFor(3.6f);
    EXPECT_EQ(TensileStress::readings.tableEntries.size(), 1u);
    // A repeated announcement of the same lift takes no second row.
    Announce(PSTATE::Container1Lifted);
    world.Step();
    EXPECT_EQ(TensileStress::readings.tableEntries.size(), 1u);
    tk::Type(world, kBench + "TensileCanvas/Case1Quiz/TensileCase1QuizField", "31.19");
    tk::PressShown(kBench + "TensileCanvas/Case1Quiz/TensileCase1QuizSubmit");
    world.Step();
    EXPECT_TRUE(tk::Shown(kBench + "TensileCanvas/Case1Quiz/TensileCase1QuizRight"));
    world.RunFor(2.6f);
    EXPECT_FALSE(tk::Shown(kBench + "TensileCanvas/Case1Quiz"));
    EXPECT_EQ(ExperimentObject::pState, PSTATE::IDLE);
    EXPECT_EQ(bench->containersDone, 1);
}

// While a lift's question asks about the wire, the panel keeps naming that wire: its material buttons
// and its radius and length sliders are locked until the question is answered (a student who chose
// copper with the steel wire's question open saw "Copper" over steel's modulus and extension).
TEST_F(ElasticityLab, TheWireStaysTheOneTheOpenQuestionAsksAbout) {
    ASSERT_NE(OpenTensile(), nullptr);
    const std::string controls[] = {"TensileMaterial0", "TensileMaterial1", "TensileMaterial2",
                                    "TensileMaterial3", "TensileRadius",    "TensileLength"};
    auto usable = [&](const std::string& c) {
        GameObject* go = tk::Obj(kPanel + c);
        auto* s = go ? go->GetComponent<engine::Selectable>() : nullptr;
        return s && s->interactable;
    };
    for (const std::string& c : controls) EXPECT_TRUE(usable(c)) << c << " before the lift";
    Lift(1);
    ASSERT_TRUE(tk::Shown(kBench + "TensileCanvas/Case1Quiz"));
    for (const std::string& c : controls) EXPECT_FALSE(usable(c)) << c << " with the question open";
    EXPECT_EQ(tk::TextOf(kPanel + "TensileWireMaterial/TensileMaterialCaption"), "Stainless Steel");
    RevealQuiz("Case1Quiz");
    ASSERT_FALSE(tk::Shown(kBench + "TensileCanvas/Case1Quiz"));
    for (const std::string& c : controls) EXPECT_TRUE(usable(c)) << c << " once it is answered";
    tk::Press(kPanel + "TensileMaterial3");
    world.Step();
    EXPECT_EQ(tk::TextOf(kPanel + "TensileWireMaterial/TensileMaterialCaption"), "Copper");
}

// Each crane quiz's answer field stands out from its card, so the student sees where to type.
TEST_F(ElasticityLab, TheQuizAnswerFieldsStandOutFromTheirCards) {
    OpenTensile();
    for (const char* quiz : {"Case1Quiz", "Case2Quiz"}) {
        const std::string card = kBench + "TensileCanvas/" + quiz;
        GameObject* cardObj = tk::Any(card);
        GameObject* fieldObj = tk::Any(card + "/Tensile" + quiz + "Field");
        ASSERT_TRUE(cardObj && fieldObj) << quiz;
        auto* face = cardObj->GetComponent<engine::Image>();
        auto* field = fieldObj->GetComponent<engine::Image>();
        ASSERT_TRUE(face && field) << quiz;
        const float apart = std::max({std::abs(face->color.r - field->color.r), std::abs(face->color.g - field->color.g),
                                      std::abs(face->color.b - field->color.b)});
        EXPECT_GT(apart, 0.08f) << quiz;
    }
}

TEST_F(ElasticityLab, FourContainersCloseTheCycleAndFourMaterialsAskTheFinalQuestion) {
    TensileStress* bench = OpenTensile();
    ASSERT_NE(bench, nullptr);
    for (int material = 0; material < 4; ++material) {
        LiftTheFourContainers(material);
        EXPECT_EQ(bench->containersDone, 0) << material;
        EXPECT_TRUE(tk::Shown(kBench + "TensileCrane/Container1")) << material;
        EXPECT_FALSE(tk::Shown(kBench + "Container1Set")) << material;
        EXPECT_EQ(tk::Shown(kBench + "TensileCanvas/TensileFinalQuiz"), material == 3) << material;
    }
    // Three rows a material; the copper rows carry copper's modulus.
    ASSERT_EQ(TensileStress::readings.tableEntries.size(), 12u);
    for (size_t i = 9; i < 12; ++i) {
        EXPECT_EQ(TensileStress::readings.tableEntries[i][1], CellOfInt(4));
        EXPECT_NEAR(TensileStress::readings.tableEntries[i][8].ToDouble(), bench->CopperY, 0.2001);
    }
    // The final question: three right is not enough; all four are.
    auto* q = CraneFinalQuestionController::instance.get();
    ASSERT_NE(q, nullptr);
    for (size_t i = 0; i < q->DropDowns.size(); ++i) q->DropDowns[i]->set_value(q->sequence[i]);
    q->DropDowns[0]->set_value(q->sequence[0] == 0 ? 1 : 0);
    q->CheckCorrectAnswer();
    EXPECT_EQ(tk::TextOf(kBench + "TensileCanvas/TensileFinalQuiz/TensileFinalQuizResult"), "Incorrect, please try again");
    world.RunFor(2.2f);
    EXPECT_TRUE(q->DropDowns[0]->interactable);
    q->DropDowns[0]->set_value(q->sequence[0]);
    q->CheckCorrectAnswer();
    EXPECT_EQ(tk::TextOf(kBench + "TensileCanvas/TensileFinalQuiz/TensileFinalQuizResult"), "Correct!");
    world.RunFor(2.2f);
    EXPECT_FALSE(tk::Shown(kBench + "TensileCanvas/TensileFinalQuiz"));
}

// The final question asks for the wires in the order of their stretch, which the table's readings
// give: the table opened while the question is up comes over it, and its Close answers the student's
// click (the question used to cover the table's rows and the top of its Close).
TEST_F(ElasticityLab, TheTableOpensOverTheFinalQuestion) {
    OpenTensile();
    for (int material = 0; material < 4; ++material) LiftTheFourContainers(material);
    const std::string canvas = kBench + "TensileCanvas/";
    ASSERT_TRUE(tk::Shown(canvas + "TensileFinalQuiz"));
    tk::Click(world, kPanel + "TensileTableButton");
    world.Step();
    ASSERT_TRUE(tk::Shown(canvas + "TensileTable"));
    EXPECT_TRUE(on_screen::Laid(canvas + "TensileTable").Overlaps(on_screen::Laid(canvas + "TensileFinalQuiz")));
    EXPECT_TRUE(on_screen::DrawnOver(canvas + "TensileTable", canvas + "TensileFinalQuiz"));
    EXPECT_EQ(tk::Obj(canvas + "TensileTable/TensileTableRows")->transform()->childCount(), 12);
    tk::Click(world, canvas + "TensileTable/TensileTableClose");
    EXPECT_FALSE(tk::Shown(canvas + "TensileTable"));
    EXPECT_TRUE(tk::Shown(canvas + "TensileFinalQuiz"));
}

// The table's length and radius columns, read by their headings' factors, give back the wire the
// panel shows: the headings said "Length (m)" and "Radius (mm)" over 0.1 and 10 for a wire 10 m long
// and 1 mm thick.
TEST_F(ElasticityLab, TheTablesLengthAndRadiusReadAsThePanelsWire) {
    struct Case { float radius, length; };
    for (const Case c : {Case{1, 10}, Case{3, 15}, Case{5, 20}}) {
        ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
        world.Step();
        OpenTensile();
        tk::SetSlider(kPanel + "TensileRadius", c.radius);
        tk::SetSlider(kPanel + "TensileLength", c.length);
        world.Step();
        const float panelRadius = std::stof(tk::TextOf(kPanel + "TensileRadiusValue"));
        const float panelLength = std::stof(tk::TextOf(kPanel + "TensileLengthValue"));
        Lift(1);
        RevealQuiz("Case1Quiz");
        tk::Click(world, kPanel + "TensileTableButton");
        world.Step();
        const std::string table = kBench + "TensileCanvas/TensileTable/";
        const GameObject* row = tk::Obj(table + "TensileTableRows/TensileTableRow(Clone)");
        ASSERT_NE(row, nullptr);
        // Child 0 is the row's cell template; cell i is child i + 1, under heading i.
        const auto cell = [&](int i) { return std::stof(tk::TextOf(row->transform()->GetChild(i + 1)->gameObject())); };
        const auto factor = [&](int i) {
            const std::string head = tk::TextOf(table + "TensileTableHeading/TensileTableHead" + std::to_string(i));
            const size_t x = head.find("(x ");
            EXPECT_NE(x, std::string::npos) << head;
            return x == std::string::npos ? 1.f : std::stof(head.substr(x + 3));
        };
        EXPECT_NE(tk::TextOf(table + "TensileTableHeading/TensileTableHead2").find(" m)"), std::string::npos);
        EXPECT_NE(tk::TextOf(table + "TensileTableHeading/TensileTableHead3").find(" mm)"), std::string::npos);
        EXPECT_NEAR(cell(2) * factor(2), panelLength, 1e-3) << c.length;
        EXPECT_NEAR(cell(3) * factor(3), panelRadius, 1e-3) << c.radius;
    }
}

TEST_F(ElasticityLab, TheTableListsTheLiftsWithTheMaterialsName) {
    OpenTensile();
    tk::Press(kPanel + "TensileMaterial1");
    Lift(1);
    RevealQuiz("Case1Quiz");
    tk::Press(kPanel + "TensileTableButton");
    world.Step();
    world.Step();
    const std::string row = kBench + "TensileCanvas/TensileTable/TensileTableRows/TensileTableRow(Clone)/";
    EXPECT_NE(tk::Obj(row), nullptr);
    // Child 0 is the row template's own cell template; the cells follow it.
    EXPECT_EQ(tk::TextOf(tk::Obj(row)->transform()->GetChild(2)->gameObject()), "Tungsten");
    // Closed and opened again: the same rows, not doubled.
    tk::Press(kBench + "TensileCanvas/TensileTable/TensileTableClose");
    world.Step();
    tk::Press(kPanel + "TensileTableButton");
    world.Step();
    world.Step();
    EXPECT_EQ(tk::Obj(kBench + "TensileCanvas/TensileTable/TensileTableRows")->transform()->childCount(), 1);
}

// Under "No." each lift has its own number, in the order of the lifts, though every crane row holds
// the same 1 there.
// The tour's cards on the crane bench (the first, and the last whose Done hands the tour on) stand
// clear of the time-of-day panel at the bottom: it once covered the start of "Done" in their words.
TEST_F(ElasticityLab, TheTourCardsOnTheCraneBenchStandClearOfTheTimeOfDay) {
    OpenTensile();
    const engine::Rect sky = on_screen::Laid(kBench + "TensileCanvas/TensileSkyPanel");
    for (const char* card : {"TensileFirstInstruction", "TensileTourEnd"})
        EXPECT_FALSE(on_screen::Laid(kBench + "TensileCanvas/" + card).Overlaps(sky)) << card;
}

TEST_F(ElasticityLab, TheTablesRowsAreNumberedInTheOrderOfTheLifts) {
    OpenTensile();
    Lift(1);
    RevealQuiz("Case1Quiz");
    Lift(2);
    RevealQuiz("Case2Quiz");
    ASSERT_EQ(TensileStress::readings.tableEntries.size(), 2u);
    tk::Press(kPanel + "TensileTableButton");
    world.Step();
    world.Step();
    engine::Transform* rows = tk::Obj(kBench + "TensileCanvas/TensileTable/TensileTableRows")->transform();
    ASSERT_EQ(rows->childCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(tk::TextOf(rows->GetChild(i)->GetChild(1)->gameObject()), std::to_string(i + 1)) << i;
}

TEST_F(ElasticityLab, ABenchTakenDownMidLiftClearsTheStateAndAnnouncesNothingLater) {
    OpenTensile();
    tk::PressPart(world, kBench + "TensileCrane/Container1");
    world.RunFor(0.5f);
    EXPECT_EQ(ExperimentObject::pState, PSTATE::ANIMATING);
    tk::Press("Canvas/ResetButton");
    world.Step();
    EXPECT_EQ(ExperimentObject::pState, PSTATE::NULL_);
    world.RunFor(4);
    // The old bench's pending announcement died with it: no lift, no quiz.
    EXPECT_EQ(ExperimentObject::pState, PSTATE::NULL_);
    EXPECT_TRUE(TensileStress::readings.tableEntries.empty());
    EXPECT_FALSE(tk::Shown(kBench + "TensileCanvas/Case1Quiz"));
}

TEST_F(ElasticityLab, StatePartsShowHideAnnounceAndUnlock) {
    auto* root = GameObject::Create("StateParts");
    auto* shown = GameObject::Create("Shown");
    shown->SetActive(false);
    auto* en = root->AddComponent<EnableObjectOnState>();
    en->ObjectToEnable = shown;
    en->StateToActivate = PSTATE::IronSet;
    auto* dis = root->AddComponent<DisableObjectOnState>();
    dis->ObjectToDisable = shown;
    dis->StateToDeactivate = PSTATE::IronMove;
    auto* panel = GameObject::Create("Panel");
    panel->SetActive(false);
    auto* on = panel->AddComponent<SetStateOnActivate>();
    on->StateToSet = PSTATE::SteelSet;
    auto* off = panel->AddComponent<SetStateOnDeactivate>();
    off->StateToSet = PSTATE::AlumSet;
    world.Step();

    struct Case {
        PSTATE announced;
        bool shownAfter;
    };
    const Case cases[] = {{PSTATE::IDLE, false}, {PSTATE::IronSet, true}, {PSTATE::CopperSet, true},
                          {PSTATE::IronMove, false}, {PSTATE::IronSet, true}};
    for (const Case& c : cases) {
        Announce(c.announced);
        EXPECT_EQ(shown->activeSelf(), c.shownAfter) << StateName(c.announced);
        EXPECT_EQ(ExperimentObject::pState, c.announced);
    }
    // Shown and hidden within 0.05 s: the first announcement never comes, the second at once.
    panel->SetActive(true);
    world.RunFor(0.05f);
    panel->SetActive(false);
    EXPECT_EQ(ExperimentObject::pState, PSTATE::AlumSet);
    world.RunFor(0.2f);
    EXPECT_EQ(ExperimentObject::pState, PSTATE::AlumSet);
    panel->SetActive(true);
    world.RunFor(0.2f);
    EXPECT_EQ(ExperimentObject::pState, PSTATE::SteelSet);
}

}  // namespace

namespace {

TEST_F(ElasticityLab, TheTourLeadsFromEachExperimentToTheNextByItsTab) {
    InstructionDataScript::instance->EnterTour();
    EventManager::TriggerEvent("instructionStart", std::string("Tensile Stress"));
    world.Step();
    struct Case {
        std::string ended, next, tab;  // the tab whose hint leads to the next ("" on the bar itself)
    };
    const Case cases[] = {{"Tensile Stress", "Shearing stress", "Lifting with crane"},
                          {"Shearing stress", "Young's modulus", ""},
                          {"Young's modulus", "Compression", "Stress-strain curve"},
                          {"Compression", "Elongation", "Stress-strain curve"},
                          {"Elongation", "Congratulations", ""}};
    for (const Case& c : cases) {
        EventManager::TriggerEvent("instructionEnd", c.ended);
        world.Step();
        tk::PressShown("Canvas/ResetButton/NextExperimentHint/NextExperimentHintActions/NextExperimentHintStart");
        world.Step();
        EXPECT_EQ(UIManager::instance->experiment, c.next) << c.ended;
        if (!c.tab.empty()) { EXPECT_TRUE(tk::Shown("Canvas/TabBar/" + c.tab + "/TabHint")) << c.next; }
        for (auto& b : UIManager::instance->experimentTabs)
            EXPECT_EQ(b->interactable, b->gameObject()->name == c.next) << c.next << " " << b->gameObject()->name;
    }
    EXPECT_TRUE(tk::Shown("Canvas/Congratulations"));
    // The last name stays: the list is never emptied.
    EXPECT_EQ(UIManager::instance->experimentSequence, std::vector<std::string>{"Elongation"});
}

TEST_F(ElasticityLab, TheTestingMachineRunsInSlowMotionAndAsksItsQuestionOnce) {
    tk::Press("Canvas/TabBar/Stress-strain curve");
    tk::Press("Canvas/TabBar/Stress-strain curve/subTab_Stress-strain curve/Compression");
    world.RunFor(1.5f);
    const std::string bench = "Main/Compression/CompressionBench(Clone)/";
    const std::string panel = bench + "CompressionCanvas/CompressionMachinePanel/";
    std::set<const engine::Sprite*> curves;
    for (const char* specimen : {"Iron", "Steel", "Aluminium", "Copper", "Nickel"}) {
        tk::PressPart(world, bench + "Compression" + specimen);
        world.RunFor(2.2f);
        // The panel shows the specimen's own curve, a drawn picture, and names it.
        auto* image = tk::Obj(panel + "CompressionGraphPicture")->GetComponent<engine::Image>();
        ASSERT_TRUE(image && image->sprite && image->sprite->texture) << specimen;
        EXPECT_EQ(image->sprite->texture->width, 300) << specimen;
        curves.insert(image->sprite.get());
        EXPECT_EQ(tk::TextOf(panel + "CompressionGraphMaterial"),
                  std::string(specimen) == "Aluminium" ? "Aluminum" : specimen);
        tk::PressPart(world, bench + "CompressionMachine/CompressionStartLever");
        ASSERT_TRUE(world.RunUntil([] { return ExperimentObject::pState == PSTATE::StartCompression; }, 2)) << specimen;
        world.Step();
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.2f) << specimen;
        // Once the run is under way the student may put it back to normal speed.
        ASSERT_TRUE(world.RunUntil([] { return ExperimentObject::pState == PSTATE::ANIMATING; }, 2)) << specimen;
        tk::PressShown(bench + "CompressionCanvas/CompressionMachinePanel/CompressionFastForward");
        world.Step();
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 1) << specimen;
        world.RunFor(4.5f);
        EXPECT_EQ(tk::Shown(bench + "CompressionCanvas/CompressionQuestion"), std::string(specimen) == "Nickel");
    }
    EXPECT_EQ(curves.size(), 5u);
    // Answered and closed, it does not come back.
    tk::PressShown(bench + "CompressionCanvas/CompressionQuestion/CompressionQuestionShowAnswer");
    world.RunFor(2.5f);
    EXPECT_FALSE(tk::Shown(bench + "CompressionCanvas/CompressionQuestion"));
    world.RunFor(1);
    EXPECT_FALSE(tk::Shown(bench + "CompressionCanvas/CompressionQuestion"));
    // Leaving the lab never leaves it slowed.
    engine::Time::timeScale = 0.2f;
    tk::Press("Canvas/TabBar/Young's modulus");
    world.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

}  // namespace

namespace {

TEST_F(ElasticityLab, AShearingLiftCountsEachOfItsTwoQuizzesOnce) {
    tk::Press("Canvas/TabBar/Lifting with crane");
    tk::Press(kCraneRow + "Shearing stress");
    world.RunFor(1.2f);
    ShearingStress* bench = ShearingStress::instance.get();
    ASSERT_NE(bench, nullptr);
    struct Case {
        PSTATE announced;
        int quizzes, containers;
    };
    // A repeated close of the first quiz does not stand for the second.
    const Case cases[] = {{PSTATE::Container1_A_Lifted, 0, 0}, {PSTATE::Quiz1Done, 1, 0}, {PSTATE::Quiz1Done, 1, 0},
                          {PSTATE::Quiz2Done, 0, 1},           {PSTATE::Quiz2Done, 0, 1}};
    for (const Case& c : cases) {
        Announce(c.announced);
        EXPECT_EQ(bench->quizesDone, c.quizzes) << StateName(c.announced);
        EXPECT_EQ(bench->containersDone, c.containers) << StateName(c.announced);
    }
    // The same container of another arrangement, same wire and load: the same reading.
    world.RunFor(0.5f);
    Announce(PSTATE::Container1_B_Lifted);
    ASSERT_EQ(ShearingStress::readings.tableEntries.size(), 2u);
    const auto& rows = ShearingStress::readings.tableEntries;
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(rows[0][i], rows[1][i]) << i;
    EXPECT_EQ(tk::TextOf("Main/Shearing stress/ShearBench(Clone)/ShearCanvas/ShearBenchPanel/ShearInitialLengthText"),
              "Initial Length: 10 m");
}

// The Young's modulus bench opens in a view of all of it: the rigid support the wires hang from
// stands whole under the tab bar, not partly behind it.
TEST_F(ElasticityLab, TheYoungsModulusSupportStandsWholeUnderTheTabBar) {
    const on_screen::LaptopScreen laptop;
    tk::Press("Canvas/TabBar/Young's modulus");
    world.RunFor(3);
    const engine::Rect support = on_screen::Drawn("Main/Young's modulus/YoungBench(Clone)/RigidSupport");
    ASSERT_GT(support.width, 0);
    EXPECT_FALSE(support.Overlaps(on_screen::Laid("Canvas/TabBar")));
}

TEST_F(ElasticityLab, YoungsUnloadingFillsItsOwnRowWhateverTheOrder) {
    tk::Press("Canvas/TabBar/Young's modulus");
    world.RunFor(1.2f);
    ASSERT_NE(YoungsModulus::instance.get(), nullptr);
    // The way back announced before any load: the rows up to its load are taken, none read past.
    Announce(PSTATE::LevelAdjustedRemove3);
    ASSERT_EQ(YoungsModulus::tableEntries.size(), 2u);
    EXPECT_FALSE(YoungsModulus::tableEntries[1][3].IsZero());
    EXPECT_TRUE(YoungsModulus::tableEntries[0][3].IsZero());
    Announce(PSTATE::LevelAdjustedRemove2);
    EXPECT_EQ(YoungsModulus::tableEntries.size(), 2u);
    EXPECT_EQ(tk::TextOf("Main/Young's modulus/YoungBench(Clone)/YoungCanvas/YoungBenchPanel/YoungAverage"), "");
    struct Case {
        PSTATE state;
        const char* mass;
    };
    const Case masses[] = {{PSTATE::FIRSTWEIGHTSET, "Effective Mass: 0 kg"}, {PSTATE::FOURTHWEIGHTSET, "Effective Mass: 3 kg"},
                           {PSTATE::FOURTHWEIGHTREMOVED, "Effective Mass: 2 kg"},
                           {PSTATE::SECONDWEIGHTREMOVED, "Effective Mass: 0 gm"}};
    for (const Case& c : masses) {
        Announce(c.state);
        EXPECT_EQ(tk::TextOf("Main/Young's modulus/YoungBench(Clone)/YoungCanvas/YoungBenchPanel/YoungEffectiveMass"),
                  c.mass);
    }
}

TEST_F(ElasticityLab, InsetsWriteTheirReadingsInTheirOwnFormat) {
    tk::Press("Canvas/TabBar/Young's modulus");
    world.RunFor(1.2f);
    const std::string panel = "Main/Young's modulus/YoungBench(Clone)/YoungCanvas/YoungBenchPanel/";
    struct Case {
        const char* inset;
        std::vector<float> values;
        std::vector<std::string> texts;
    };
    const Case cases[] = {{"ScrewInset", {0.4f}, {"0.40"}},
                          {"ScaleInset", {1.005f}, {"1.00"}},
                          {"SpheroInset", {20, 0.25f, 40, 0}, {"20", "0.25", "40", "0"}}};
    UpdateScrewGuageInset::ScrewValues = cases[0].values;
    UpdateScaleInset::ScaleValues = cases[1].values;
    UpdateSpherometerInset::SpheroValues = cases[2].values;
    for (const Case& c : cases) {
        GameObject* inset = tk::Any(panel + c.inset);
        ASSERT_NE(inset, nullptr) << c.inset;
        inset->SetActive(false);
        inset->SetActive(true);
        for (size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(tk::TextOf(panel + c.inset + "/" + c.inset + "Value" + std::to_string(i)), c.texts[i]) << c.inset;
    }
}

TEST_F(ElasticityLab, AStateButtonAnnouncesOnceAfterManyStatesAndStaysUnlocked) {
    GameObject* go = GameObject::Create("StateButton");
    auto* button = go->AddComponent<engine::Button>();
    button->interactable = false;
    auto* ui = go->AddComponent<InteractiveObjectUI>();
    ui->StateToActivate = PSTATE::IronSet;
    ui->StateToSet = PSTATE::StartCompression;
    world.Step();
    int heard = 0;
    EventManager::StartListening("changePState", [&](const std::any& a) {
        if (StateOf(a) == PSTATE::StartCompression) ++heard;
    });
    for (int i = 0; i < 10; ++i) Announce(i == 4 ? PSTATE::IronSet : PSTATE::IDLE);
    EXPECT_TRUE(button->interactable);  // unlocked by its state, and never locked again
    button->onClick.Invoke();
    EXPECT_EQ(heard, 1);
}

}  // namespace

namespace {

TEST(ElasticityHelpers, TheTimeOfDayIsAWholeSliderValue) {
    struct Case {
        float x;
        int hour;
    };
    const Case cases[] = {{1, 6}, {2, 9}, {3, 12}, {4, 15}, {5, 18}, {2.5f, -1}, {0, -1}, {6, -1}};
    for (const Case& c : cases) EXPECT_EQ(SliderControlledSim::HourOf(c.x), c.hour) << c.x;
}

TEST(ElasticityHelpers, AMarkerStaysInsideTheScreensEdges) {
    struct Case {
        engine::Vector3 viewport;
        float x, y;
        bool off;
    };
    // A 1000 x 500 screen with a 20 px margin.
    const Case cases[] = {{{0.5f, 0.5f, 5}, 500, 250, false}, {{1.2f, 0.5f, 5}, 980, 250, true},
                          {{-0.3f, 0.01f, 5}, 20, 20, true},  {{0.25f, 0.5f, -5}, 1000 - 20, 500 * (0.5f / 0.75f), false}};
    for (const Case& c : cases) {
        const auto p = LabeledObject::Place(c.viewport, 1000, 500, 20);
        EXPECT_NEAR(p.screen.x, c.x, 1e-3) << c.viewport.x;
        EXPECT_NEAR(p.screen.y, c.y, 1e-3) << c.viewport.x;
        EXPECT_EQ(p.offScreen, c.off) << c.viewport.x;
    }
}

TEST(ElasticityHelpers, TheInstructionBubbleIsKeptInItsArea) {
    struct Case {
        engine::Vector3 in, out;
    };
    const Case cases[] = {{{50, 900, 1}, {300, 400, 1}}, {{1200, -50, 0}, {1000, -50, 0}}, {{600, 300, 0}, {600, 300, 0}}};
    for (const Case& c : cases) {
        const engine::Vector3 p = ClampLocationOfInstructions::Clamped(c.in);
        EXPECT_EQ(p.x, c.out.x);
        EXPECT_EQ(p.y, c.out.y);
        EXPECT_EQ(p.z, c.out.z);
    }
}

TEST(ElasticityQuizzes, TheLightQuizKnowsItsSixItems) {
    struct Case {
        const char *item, *category;
    };
    const Case cases[] = {{"Aluminium Sheet", "Opaque"}, {"Mirror", "Opaque"},      {"CD", "Opaque"},
                          {"Polythene", "Translucent"},  {"Wooden Board", "Opaque"}, {"Cloth", "Translucent"},
                          {"Glass", ""}};
    for (const Case& c : cases) EXPECT_EQ(Basic2dQuiz::CategoryOf(c.item), c.category) << c.item;
}

}  // namespace
