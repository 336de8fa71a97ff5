// The heredity and evolution lab, headless at a fixed step: its own scene, clicked as a student,
// and what the student sees on the way (pages, letters, tokens, counts, marks, highlights).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/biology/heredity_and_evolution/BoxQuiz.h"
#include "experiments/biology/heredity_and_evolution/DNAQuiz.h"
#include "experiments/biology/heredity_and_evolution/Dihybrid.h"
#include "experiments/biology/heredity_and_evolution/EvolutionOfHorses.h"
#include "experiments/biology/heredity_and_evolution/HomologousOrgans.h"
#include "experiments/biology/heredity_and_evolution/LabFrame.h"
#include "experiments/biology/heredity_and_evolution/MicroscopeChain.h"
#include "experiments/biology/heredity_and_evolution/Monohybrid.h"
#include "experiments/biology/heredity_and_evolution/Navigation.h"
#include "experiments/biology/heredity_and_evolution/SexDetermination.h"
#include "experiments/kit/common/TextField.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Shown;
using engine::testkit::TextOf;
using namespace Heredity_And_Evolution;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/biology/heredity_and_evolution/scenes/Heredity_And_Evolution.json";

struct HeredityLab : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        Load();
    }
    // The lab as it opens, its objective read.
    void Load() {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        Click("Canvas/ObjectivePanel/ObjectiveNext");
    }
    // A click where the student sees the element: fails when it is hidden or covered.
    void Click(const std::string& path) { engine::testkit::Click(world, path); }
    void Open(const std::string& tab, int item) {
        Click("Canvas/TabBar/" + tab);
        Click("Canvas/Controller/" + tab + "/" + tab + "_" + std::to_string(item));
    }
    // Fills a Punnett square: box k takes answer button answers[k-1].
    void Fill(const std::string& page, const std::vector<int>& answers) {
        for (size_t k = 0; k < answers.size(); ++k) {
            Click(page + "/" + Name(page) + "Box" + std::to_string(k + 1));
            Click(page + "/" + Name(page) + "Answer" + std::to_string(answers[k]));
        }
    }
    static std::string Name(const std::string& path) { return path.substr(path.rfind('/') + 1); }
    template <class T>
    static T* On(const std::string& path) {
        GameObject* go = Any(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
};

// --- switching and navigation ---

TEST_F(HeredityLab, TwoTabsInTurnLeaveOnlyTheSecondRowShown) {
    Click("Canvas/TabBar/Heredity");
    EXPECT_TRUE(Shown("Canvas/Controller/Heredity"));
    Click("Canvas/TabBar/Evolution");
    EXPECT_TRUE(Shown("Canvas/Controller/Evolution"));
    EXPECT_FALSE(Shown("Canvas/Controller/Heredity"));
    EventManager::TriggerEvent("triggerExperiment", std::string("NoSuchRow"));
    EXPECT_FALSE(Shown("Canvas/Controller/Evolution")) << "an unknown name hides every row, shows none";
}

// An activity's page covers the bench: the views, the zoom and the camera tour that asks for them
// are not there to press beside it (a view turned the camera behind the page, the tour ran over
// it), and the page's way back brings them back.
TEST_F(HeredityLab, AnActivitysPageTakesTheViewsAndTheirTourAwayUntilItsWayBack) {
    struct Case {
        const char* tab;
        int item;
        const char* close;
    };
    const Case cases[] = {
        {"Heredity", 0, "Canvas/PeaCross/PeaParents/PeaParentsClose"},
        {"Heredity", 1, "Canvas/PigCross/PigParents/PigParentsClose"},
        {"Heredity", 2, "Canvas/Dihybrid/DihybridIntro/DihybridIntroClose"},
        {"Heredity", 3, "Canvas/SexDetermination/SexSampling/SexSamplingClose"},
        {"Evolution", 0, "Canvas/HorsesPanel/HorsesPanelClose"},
        {"Evolution", 1, "Canvas/OrgansPanel/OrgansPanelClose"},
        {"Evolution", 2, "Canvas/QuizPanel/QuizPanelClose"},
    };
    // The tab bar too: a tab pressed beside a page opened its own page under this one.
    const char* bench[] = {"Canvas/SideButtons/ViewLeft", "Canvas/SideButtons/ZoomSlider",
                           "Canvas/TourButton", "Canvas/TabBar"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.close);
        Open(c.tab, c.item);
        for (const char* control : bench) EXPECT_FALSE(Shown(control)) << control;
        Click(c.close);
        for (const char* control : bench) EXPECT_TRUE(Shown(control)) << control;
    }
    Click("Canvas/TourButton");
    world.RunFor(1.1f);
    Click("Canvas/TourBanner/TourStart");
    Click("Canvas/SideButtons/ViewLeft");
    EXPECT_TRUE(Shown("Canvas/Hint_front")) << "after the pages the tour still takes the views";
}

// --- the monohybrid cross ---

TEST_F(HeredityLab, TheParentPanelShowsTheChosenRoadsLetters) {
    Open("Heredity", 0);
    auto* cross = On<MonohybridPlants>("Canvas/PeaCross");
    Click("Canvas/PeaCross/PeaParents/PeaCross");
    EXPECT_FALSE(Shown("Canvas/PeaCross/PeaQuiz1")) << "no parent picked: no quiz";
    EXPECT_FALSE(Shown("Canvas/PeaCross/PeaQuiz3"));
    Click("Canvas/PeaCross/PeaParents/PeaPickDominant");
    Click("Canvas/PeaCross/PeaParents/PeaPickRecessive");
    std::string letters;
    for (int i = 0; i < 4; ++i) letters += TextOf("Canvas/PeaCross/PeaParents/PeaLetter" + std::to_string(i));
    EXPECT_EQ(letters, "ccCC");
    EXPECT_TRUE(cross->white);
    Click("Canvas/PeaCross/PeaParents/PeaCross");
    EXPECT_TRUE(Shown("Canvas/PeaCross/PeaQuiz3"));

    // The animal cross writes B and b in the same places.
    Click("Canvas/PeaCross/PeaQuiz3/PeaQuiz3Close");
    Open("Heredity", 1);
    Click("Canvas/PigCross/PigParents/PigPickDominant");
    letters.clear();
    for (int i = 0; i < 4; ++i) letters += TextOf("Canvas/PigCross/PigParents/PigLetter" + std::to_string(i));
    EXPECT_EQ(letters, "BBbb");
}

TEST_F(HeredityLab, TheBoxQuizPlacesOneAnswerPerBoxAndGradesItOnSubmit) {
    Open("Heredity", 0);
    Click("Canvas/PeaCross/PeaParents/PeaPickDominant");
    Click("Canvas/PeaCross/PeaParents/PeaCross");
    const std::string page = "Canvas/PeaCross/PeaQuiz1";
    auto* quiz = On<QuizActivity>(page);
    Click(page + "/PeaQuiz1Answer1");
    EXPECT_EQ(Any(page + "/PeaQuiz1Tokens")->transform()->childCount(), 0) << "no box tapped: nothing placed";

    Fill(page, {2, 1, 1});  // box 1 wrong (cc), boxes 2 and 3 right (Cc)
    Click(page + "/PeaQuiz1Box2");
    Click(page + "/PeaQuiz1Answer0");
    EXPECT_EQ(quiz->question.answerInput2, 2) << "a filled box keeps its first answer";
    EXPECT_EQ(Any(page + "/PeaQuiz1Tokens")->transform()->childCount(), 3);
    Fill(page, {2, 1, 1, 1});
    Click(page + "/PeaQuiz1Submit");
    EXPECT_TRUE(Shown("Canvas/PeaCross/PeaCrossFail2"));
    EXPECT_FALSE(Shown("Canvas/PeaCross/PeaFirstGeneration5"));

    // Show me: the retry empties the square, the overlay gives the answer, the next submit passes.
    Click("Canvas/PeaCross/PeaCrossFail2/PeaCrossFail2ShowMe");
    EXPECT_FALSE(Shown("Canvas/PeaCross/PeaCrossFail2"));
    EXPECT_TRUE(Shown(page + "/PeaQuiz1Answer"));
    world.Step();
    EXPECT_EQ(Any(page + "/PeaQuiz1Tokens")->transform()->childCount(), 0);
    Click(page + "/PeaQuiz1Submit");
    EXPECT_TRUE(Shown("Canvas/PeaCross/PeaFirstGeneration5"));
}

// A wrong square's card stands beside it: each box is tinted by whether it holds its right answer
// (red wrong, green right, the token still on it), and Clear or Retry takes the tints and the card
// away again.
TEST_F(HeredityLab, AWrongSquareShowsWhichBoxesAreWrongUntilItIsEmptied) {
    auto peaSquare = [this] {
        Open("Heredity", 0);
        Click("Canvas/PeaCross/PeaParents/PeaPickDominant");
        Click("Canvas/PeaCross/PeaParents/PeaCross");
    };
    auto dihybridSquare = [this] {
        Open("Heredity", 2);
        Click("Canvas/Dihybrid/DihybridIntro/DihybridNext");
    };
    const std::vector<int> dihybridRight = {0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0, 1, 2, 3};
    std::vector<int> dihybridTwoWrong = dihybridRight;
    dihybridTwoWrong[0] = 3;
    dihybridTwoWrong[9] = 1;
    const struct {
        const char* what;
        std::function<void()> open;
        std::string page;
        std::vector<int> answers;
        std::vector<int> wrong;  // boxes, from 1
        std::string card, empties;
    } cases[] = {
        {"the parents' square, then Clear",
         peaSquare,
         "Canvas/PeaCross/PeaQuiz1",
         {2, 1, 1, 1},
         {1},
         "Canvas/PeaCross/PeaCrossFail2",
         "Canvas/PeaCross/PeaQuiz1/PeaQuiz1Clear"},
        {"the parents' square, then Retry",
         peaSquare,
         "Canvas/PeaCross/PeaQuiz1",
         {1, 1, 0, 1},
         {3},
         "Canvas/PeaCross/PeaCrossFail2",
         "Canvas/PeaCross/PeaCrossFail2/PeaCrossFail2Retry"},
        {"the sixteen boxes, then Retry",
         dihybridSquare,
         "Canvas/Dihybrid/DihybridSquare",
         dihybridTwoWrong,
         {1, 10},
         "Canvas/Dihybrid/DihybridSquareFail",
         "Canvas/Dihybrid/DihybridSquareFail/DihybridSquareRetry"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load();
        c.open();
        const std::string box = c.page + "/" + Name(c.page) + "Box";
        auto colour = [&](size_t k) { return On<engine::Image>(box + std::to_string(k))->color; };
        std::vector<engine::Color> before;
        for (size_t k = 1; k <= c.answers.size(); ++k) before.push_back(colour(k));
        Fill(c.page, c.answers);
        Click(c.page + "/" + Name(c.page) + "Submit");
        ASSERT_TRUE(Shown(c.card));
        for (size_t k = 1; k <= c.answers.size(); ++k) {
            bool wrong = std::find(c.wrong.begin(), c.wrong.end(), int(k)) != c.wrong.end();
            engine::Color t = colour(k);
            EXPECT_TRUE(wrong ? t.r > t.g + 0.2f : t.g > t.r + 0.1f)
                << "box " << k << " does not show it is " << (wrong ? "wrong" : "right");
            EXPECT_FALSE(engine::RectTransformUtility::ScreenRect(Any(box + std::to_string(k))->transform())
                             .Overlaps(engine::RectTransformUtility::ScreenRect(Any(c.card)->transform())))
                << "the card covers box " << k;
        }
        Click(c.empties);
        world.Step();
        EXPECT_FALSE(Shown(c.card));
        EXPECT_EQ(Any(c.page + "/" + Name(c.page) + "Tokens")->transform()->childCount(), 0);
        for (size_t k = 1; k <= c.answers.size(); ++k)
            EXPECT_EQ(colour(k), before[k - 1]) << "box " << k << " keeps its mark on the emptied square";
    }
}

TEST_F(HeredityLab, RetriesClearTheQuizTheirPageKeeps) {
    auto* cross = On<MonohybridPlants>("Canvas/PeaCross");
    // Per retry: the page it shows again and the quiz it empties.
    struct Case {
        void (MonohybridCross::*retry)();
        int shows;
        BoxQuizCore* quiz;
    } cases[] = {
        {&MonohybridCross::RetryViolet, 1, cross->quizActivitys[0].get()},
        {&MonohybridCross::RetryViolet3, 11, cross->quizActivitys[2].get()},  // the offspring quiz again
        {&MonohybridCross::RetryWhite3, 13, cross->quizActivitys[3].get()},
        {&MonohybridCross::RetryWhite4, 15, cross->quizPheno[0].get()},
        {&MonohybridCross::RetryViolet5, 21, cross->quizGeno[1].get()},
    };
    for (const Case& c : cases) {
        c.quiz->SetTrueAndFalse();
        (cross->*c.retry)();
        EXPECT_TRUE(cross->Panel(c.shows)->activeSelf()) << c.shows;
        EXPECT_FALSE(c.quiz->AllRight()) << c.shows;
        EXPECT_TRUE(c.quiz->open[0]) << c.shows;
    }
}

TEST_F(HeredityLab, AResetReturnsToTheParentsWithEveryQuizEmptied) {
    Open("Heredity", 0);
    auto* cross = On<MonohybridPlants>("Canvas/PeaCross");
    Click("Canvas/PeaCross/PeaParents/PeaPickDominant");
    for (auto& q : cross->quizActivitys) q->SetTrueAndFalse();
    cross->quizGeno[1]->SetTrueAndFalse();
    cross->Panel(21)->SetActive(true);
    kit::Show(cross->autofills[0], true);
    cross->ResetCross();
    EXPECT_TRUE(Shown("Canvas/PeaCross/PeaParents"));
    EXPECT_FALSE(Shown("Canvas/PeaCross/PeaQuiz21"));
    EXPECT_EQ(TextOf("Canvas/PeaCross/PeaParents/PeaLetter0"), " ");
    EXPECT_FALSE(cross->autofills[0]->activeSelf());
    for (auto& q : cross->quizActivitys) EXPECT_FALSE(q->AllRight());
    EXPECT_FALSE(cross->quizGeno[1]->AllRight());
    EXPECT_TRUE(cross->violet) << "the road survives a reset";
}

TEST_F(HeredityLab, TwoOffspringPicksShowTheOffspringQuizOnce) {
    Open("Heredity", 0);
    auto* cross = On<MonohybridPlants>("Canvas/PeaCross");
    cross->Panel(5)->SetActive(true);
    world.Step();
    Click("Canvas/PeaCross/PeaFirstGeneration5/PeaOffspring5_0");
    Click("Canvas/PeaCross/PeaFirstGeneration5/PeaOffspring5_2");
    EXPECT_EQ(cross->submitF1OffspringforViolet->onClick.ListenerCount(), 1);
    Click("Canvas/PeaCross/PeaFirstGeneration5/PeaCrossF1_5");
    EXPECT_TRUE(Shown("Canvas/PeaCross/PeaQuiz7"));
}

TEST_F(HeredityLab, TheRatioQuizzesCountEveryPlacementAndClearToZeroWhileShown) {
    Open("Heredity", 0);
    auto* cross = On<MonohybridPlants>("Canvas/PeaCross");
    cross->Panel(21)->SetActive(true);
    world.Step();
    const std::string geno = "Canvas/PeaCross/PeaQuiz21";
    Fill(geno, {0, 1, 1, 2});  // whatever the key
    EXPECT_EQ(TextOf(geno + "/PeaQuiz21Count0") + TextOf(geno + "/PeaQuiz21Count1") +
                  TextOf(geno + "/PeaQuiz21Count2"),
              "121");
    Click(geno + "/PeaQuiz21Box1");
    Click(geno + "/PeaQuiz21Answer0");
    EXPECT_EQ(TextOf(geno + "/PeaQuiz21Count0"), "1") << "a filled box counts nothing";

    cross->Panel(19)->SetActive(true);
    cross->Panel(21)->SetActive(false);
    world.Step();
    const std::string pheno = "Canvas/PeaCross/PeaQuiz19";
    Fill(pheno, {0, 0, 0, 1});
    EXPECT_EQ(TextOf(pheno + "/PeaQuiz19Count0") + ":" + TextOf(pheno + "/PeaQuiz19Count1"), "3:1");
    Click(pheno + "/PeaQuiz19Clear");
    EXPECT_EQ(TextOf(pheno + "/PeaQuiz19Count0") + ":" + TextOf(pheno + "/PeaQuiz19Count1"), "0:0");
    Click(pheno + "/PeaQuiz19Box1");
    Click(pheno + "/PeaQuiz19Answer0");
    EXPECT_EQ(TextOf(pheno + "/PeaQuiz19Count0"), "1");

    // Hidden, the clear leaves the counts: the next placement counts on.
    cross->Panel(19)->SetActive(false);
    cross->quizPheno[1]->Clear();
    cross->quizPheno[1]->Place(0, 2);
    EXPECT_EQ(TextOf(pheno + "/PeaQuiz19Count0"), "2");
}

// --- the dihybrid grid and sex determination: what a retry and an autofill leave ---

TEST_F(HeredityLab, ADihybridRetryForgetsTheAnswersAndAnAutofillPassesOnce) {
    Open("Heredity", 2);
    Any("Canvas/Dihybrid/DihybridGrid")->SetActive(true);  // the square's pass page
    world.Step();
    const std::string grid = "Canvas/Dihybrid/DihybridGrid";
    for (int i = 0; i < 4; ++i) {
        Click(grid + "/DihybridCell" + std::to_string(i));
        Click(grid + "/DihybridOption" + std::to_string(i == 3 ? 2 : i));  // the last group wrong
    }
    EXPECT_EQ(On<engine::Image>(grid + "/DihybridCell1")->color.g, 0.45f)
        << "the cell takes its option's colour";
    Click(grid + "/DihybridSubmit");
    ASSERT_TRUE(Shown("Canvas/Dihybrid/DihybridFail"));
    Click("Canvas/Dihybrid/DihybridFail/DihybridRetry");
    Click(grid + "/DihybridSubmit");
    EXPECT_TRUE(Shown("Canvas/Dihybrid/DihybridFail")) << "cells that look empty hold no answer";
    EXPECT_FALSE(Shown("Canvas/Dihybrid/DihybridPass"));

    Click("Canvas/Dihybrid/DihybridFail/DihybridShowMe");
    Click(grid + "/DihybridSubmit");
    EXPECT_TRUE(Shown("Canvas/Dihybrid/DihybridPass"));
    Any("Canvas/Dihybrid/DihybridPass")->SetActive(false);
    Click(grid + "/DihybridSubmit");
    EXPECT_FALSE(Shown("Canvas/Dihybrid/DihybridPass"))
        << "the autofill opened one pass page, not every later one";
}

TEST_F(HeredityLab, SexDeterminationChecksItsBoxesInPairs) {
    Open("Heredity", 3);
    auto* quiz = On<SexDeteminationQuiz>("Canvas/SexDetermination/SexQuiz");
    GameObject* x = Any("Canvas/SexDetermination/SexQuiz/SexOptionX");
    GameObject* y = Any("Canvas/SexDetermination/SexQuiz/SexOptionY");
    struct Case {
        GameObject *a, *b, *inA, *inB;
        bool pass;
    } cases[] = {{x, y, y, x, true}, {x, y, x, y, true}, {x, x, y, x, false}, {x, y, x, nullptr, false}};
    for (const Case& c : cases) {
        quiz->Questions = {{c.a, c.inA}, {c.b, c.inB}};
        EXPECT_EQ(quiz->CheckResults(), c.pass);
    }
}

TEST_F(HeredityLab, BothSamplesOpenTheQuizAndItsRetryForgetsTheChoices) {
    Open("Heredity", 3);
    Click("Canvas/SexDetermination/SexSampling/SampleMan");
    Click("Canvas/SexDetermination/SexSampling/SampleMan");
    world.RunFor(2.2f);
    EXPECT_FALSE(Shown("Canvas/SexDetermination/SexQuiz")) << "the man twice, never the woman";
    Click("Canvas/SexDetermination/SexSampling/SampleWoman");
    world.RunFor(1.7f);
    EXPECT_FALSE(Shown("Canvas/SexDetermination/SexQuiz"));
    world.RunFor(0.4f);
    ASSERT_TRUE(Shown("Canvas/SexDetermination/SexQuiz"));
    EXPECT_FALSE(Shown("Canvas/TabBar"));

    const std::string q = "Canvas/SexDetermination/SexQuiz/";
    for (const char* o : {"SexOptionX", "SexOptionY", "SexOptionX", "SexOptionY"}) {  // the last box wrong
        static int box = 0;
        Click(q + "SexBox" + std::to_string(box++ % 4));
        Click(q + o);
    }
    Click(q + "SexSubmit");
    ASSERT_TRUE(Shown("Canvas/SexDetermination/SexFail"));
    Click("Canvas/SexDetermination/SexFail/SexRetry");
    Click(q + "SexBox3");
    Click(q + "SexOptionX");
    Click(q + "SexSubmit");
    EXPECT_FALSE(Shown("Canvas/SexDetermination/SexPass")) << "the other boxes were emptied by the retry";
    EXPECT_TRUE(Shown("Canvas/SexDetermination/SexFail"));
}

// --- the microscope chain ---

TEST_F(HeredityLab, TheHighlightFlashesBetween30And205) {
    auto* h = On<HighlightScript>("Bench/Hair");
    h->blueCol = 255;
    h->greenCol = 100;
    h->flashingIn = true;
    std::vector<int> blues, greens;
    for (int i = 0; i < 18; ++i) {
        h->Step();
        blues.push_back(h->blueCol);
        greens.push_back(h->greenCol);
    }
    std::vector<int> expect = {230, 205, 180, 155, 130, 105, 80,  55,  30,
                               55,  80,  105, 130, 155, 180, 205, 205, 180};
    EXPECT_EQ(blues, expect);
    EXPECT_EQ(greens[8], 91);
    EXPECT_EQ(greens[15], 98);
    EXPECT_EQ(greens[16], 98) << "the turn step changes nothing";
}

TEST_F(HeredityLab, TheHairGoesToTheSlideAndTheChainZoomsInAndStepsBackOut) {
    Open("Heredity", 4);
    EXPECT_TRUE(Shown("Canvas/ChainHint"));
    auto* hair = On<pickHair>("Bench/Hair");
    hair->OnMouseDown();
    world.RunFor(4.9f);
    EXPECT_FALSE(Shown("Bench/HairModel"));
    world.RunFor(0.2f);
    EXPECT_TRUE(Shown("Bench/HairModel"));
    EXPECT_FALSE(On<HighlightScript>("Bench/Hair")->enabled());
    EXPECT_TRUE(On<HighlightScript>("Bench/GlassSlide")->enabled());

    On<sliderToMicroscope>("Bench/GlassSlide")->OnMouseDown();
    world.RunFor(4.2f);
    EXPECT_TRUE(Shown("Canvas/Eyepiece"));
    EXPECT_FALSE(Shown("Canvas/ChainHint")) << "the hair and slide hint stays under the eyepiece's button";
    Click("Canvas/Eyepiece");
    EXPECT_TRUE(Shown("AnimalCell"));
    EXPECT_TRUE(Shown("Canvas/CellTitles/ChainGuidance"));
    EXPECT_FALSE(Shown("Bench"));
    EXPECT_TRUE(Shown("Canvas/ChainExit"));
    On<clickNucleus>("AnimalCell")->OnMouseDown();
    EXPECT_TRUE(Shown("Chromosome"));
    EXPECT_FALSE(Shown("Canvas/CellTitles/ChainGuidance")) << "the nucleus's line at the chromosome";
    EXPECT_TRUE(Shown("Canvas/ChromosomeTitle"));
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 55.f);
    On<clickChromosome>("Chromosome")->OnMouseDown();
    EXPECT_TRUE(Shown("DNAModel"));
    EXPECT_FALSE(Shown("Canvas/CellTitles/ChainGuidance")) << "the nucleus's line at the DNA";
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 49.f);

    Click("Canvas/ChainExit");
    EXPECT_TRUE(Shown("Chromosome"));
    EXPECT_FALSE(Shown("Canvas/CellTitles/ChainGuidance"));
    Click("Canvas/ChainExit");
    EXPECT_TRUE(Shown("AnimalCell"));
    EXPECT_TRUE(Shown("Canvas/CellTitles/CellTitle"));
    EXPECT_TRUE(Shown("Canvas/CellTitles/ChainGuidance"))
        << "back at the cell, its line about the nucleus too";
    Click("Canvas/ChainExit");
    EXPECT_TRUE(Shown("Bench"));
    EXPECT_FALSE(Shown("AnimalCell"));
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 45.f) << "the bench kept the DNA's narrower view";
    EXPECT_TRUE(On<HighlightScript>("Bench/Hair")->enabled()) << "the first step flashes again";
    EXPECT_TRUE(Shown("Bench/Hair")) << "on its comb again";
    EXPECT_FALSE(Shown("Bench/HairModel"));
    EXPECT_FALSE(Shown("Canvas/Eyepiece")) << "nothing on the slide to look at yet";
    EXPECT_TRUE(Shown("Canvas/ChainHint"));
    EXPECT_FALSE(On<HighlightScript>("Bench/GlassSlide")->enabled());
}

// The bench's microscope has the parts a student names, where a microscope has them: the foot on the
// table with the mirror over it under the stage, the stage with its two clips on its top, the
// objective in use straight over the stage's middle and the other two beside it on the nosepiece,
// the body tube on the nosepiece and the eyepiece on top of all, the arm behind the tube and the focus
// knobs either side of it, the fine one outside the coarse.
TEST_F(HeredityLab, TheMicroscopeHasThePartsAStudentNamesWhereTheyBelong) {
    const std::string at = "Bench/Microscope/Microscope";
    auto box = [&](const std::string& part) {
        auto* r = On<engine::Renderer>(at + part);
        EXPECT_NE(r, nullptr) << part;
        return r ? r->bounds() : engine::Bounds();
    };
    const engine::Bounds foot = box("Foot"), mirror = box("Mirror"), stage = box("Stage"), arm = box("Arm"),
                         tube = box("Tube"), eyepiece = box("Eyepiece"), nosepiece = box("Nosepiece"),
                         objective = box("Objective");
    const float table = foot.min().y;
    EXPECT_LT(foot.size().y, 0.05f) << "a low heavy foot";
    EXPECT_GT(mirror.min().y, foot.min().y);
    EXPECT_LT(mirror.max().y, stage.min().y) << "the mirror under the stage";
    EXPECT_TRUE(mirror.center.z > stage.min().z && mirror.center.z < stage.max().z);
    for (const char* side : {"ClipLeft", "ClipRight"}) {
        SCOPED_TRACE(side);
        const engine::Bounds clip = box(side);
        EXPECT_GE(clip.min().y, stage.max().y - 0.005f) << "on the stage's top";
        EXPECT_TRUE(clip.min().x > stage.min().x && clip.max().x < stage.max().x);
    }
    EXPECT_NEAR(objective.center.x, stage.center.x, 0.01f) << "straight over the stage's middle";
    EXPECT_NEAR(objective.center.z, stage.center.z, 0.03f);
    EXPECT_GT(objective.min().y, stage.max().y) << "clear of the stage";
    for (const char* other : {"ObjectiveSecond", "ObjectiveThird"}) {
        SCOPED_TRACE(other);
        const engine::Bounds o = box(other);
        EXPECT_TRUE(o.max().y > nosepiece.min().y && o.max().y <= nosepiece.max().y)
            << "hangs from the nosepiece";
        EXPECT_GT(o.min().y, objective.min().y) << "the one in use reaches lowest";
    }
    EXPECT_NEAR(objective.max().y, nosepiece.min().y, 0.01f) << "the objective in use on the nosepiece";
    EXPECT_NEAR(tube.min().y, nosepiece.max().y, 0.01f) << "the tube on the nosepiece";
    EXPECT_NEAR(eyepiece.min().y, tube.max().y, 0.01f) << "the eyepiece on the tube";
    for (auto* r : Any("Bench/Microscope")->GetComponentsInChildren<engine::Renderer>(true))
        EXPECT_LE(r->bounds().max().y, eyepiece.max().y + 1e-4f)
            << r->gameObject()->name << " over the eyepiece";
    EXPECT_GT(eyepiece.max().y - table, 0.6f) << "stands tall on the table";
    EXPECT_GT(arm.max().z, tube.max().z + 0.05f) << "the arm behind the tube";
    for (const char* side : {"Left", "Right"}) {
        SCOPED_TRACE(side);
        const float sign = std::string(side) == "Left" ? -1.f : 1.f;
        const engine::Bounds coarse = box(std::string("CoarseKnob") + side),
                             fine = box(std::string("FineKnob") + side);
        EXPECT_GT(sign * (coarse.center.x - arm.center.x), arm.extents.x) << "beside the arm";
        EXPECT_GT(sign * (fine.center.x - coarse.center.x), 0.f) << "the fine knob outside the coarse";
        EXPECT_GT(coarse.size().y, fine.size().y) << "the coarse knob the bigger";
        EXPECT_TRUE(coarse.center.z > arm.min().z && coarse.center.z < arm.max().z) << "on the arm";
    }
}

// The hair the student sees on the bench once it is picked, by a click on the comb or by the guide's
// first card: it rests on the glass slide (no gap), across it under the objective (its footprint on
// the slide's, under the lens, which stays clear of it), and thick and long enough to be seen.
// The picked hair leaves its comb, crosses over the bench and lands on the slide, where the slide's
// hair takes its place; one hair in sight at a time, back on its comb when the bench starts over.
TEST_F(HeredityLab, ThePickedHairIsCarriedFromTheCombToTheSlide) {
    Open("Heredity", 4);
    const std::string hair = "Bench/Hair";
    auto at = [&] { return Any(hair)->transform()->position(); };
    const engine::Vector3 comb = at(), slide = Any("Bench/HairModel")->transform()->position();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "the first pick" : "after the bench started over");
        engine::testkit::PressPart(world, hair);
        EXPECT_FALSE(On<HighlightScript>(hair)->enabled()) << "no longer the thing to click";
        world.RunFor(2.5f);
        ASSERT_TRUE(Shown(hair));
        EXPECT_GT(at().y, comb.y + 0.15f) << "lifted off the comb";
        EXPECT_GT(at().x, comb.x + 0.1f) << "on its way to the slide";
        EXPECT_FALSE(Shown("Bench/HairModel"));
        const engine::Color carried = On<engine::Renderer>(hair)->material()->color(),
                            brown = On<engine::Renderer>("Bench/HairModel")->sharedMaterial()->color();
        EXPECT_FLOAT_EQ(carried.r, brown.r) << "the hair's colour, not the flash's";
        EXPECT_FLOAT_EQ(carried.g, brown.g);
        EXPECT_FLOAT_EQ(carried.b, brown.b);
        world.RunFor(2.3f);
        EXPECT_NEAR(at().x, slide.x, 0.01f);
        EXPECT_NEAR(at().y, slide.y, 0.01f) << "down on the glass";
        EXPECT_NEAR(at().z, slide.z, 0.01f);
        world.RunFor(0.3f);
        EXPECT_FALSE(Shown(hair)) << "the slide's hair in its place";
        EXPECT_TRUE(Shown("Bench/HairModel"));
        Back::instance->GoBackToMainScreen();
        Open("Heredity", 4);
        ASSERT_TRUE(Shown(hair));
        EXPECT_NEAR(at().x, comb.x, 0.001f);
        EXPECT_NEAR(at().y, comb.y, 0.001f) << "on its comb again";
        EXPECT_FALSE(Shown("Bench/HairModel"));
        EXPECT_FALSE(Shown("Bench/GlassSlide/SlideHair"));
        EXPECT_TRUE(On<HighlightScript>(hair)->enabled());
    }
}

TEST_F(HeredityLab, ThePickedHairLiesOnTheSlideUnderTheObjective) {
    struct Case {
        const char* how;
        bool byGuide;
        std::vector<std::string> hairs;
    };
    const std::vector<Case> cases = {
        {"clicked on the comb", false, {"Bench/HairModel", "Bench/GlassSlide/SlideHair"}},
        {"laid by the guide", true, {"Bench/GlassSlide/SlideHair"}}};
    auto box = [](const std::string& path) {
        auto* r = On<engine::Renderer>(path);
        EXPECT_NE(r, nullptr) << path;
        return r ? r->bounds() : engine::Bounds();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        if (&c != &cases.front()) SetUp();  // the lab as it opens again
        if (c.byGuide) {
            Click("Canvas/GuideButton");
            Click("Canvas/GuideCard0/GuideNext0");
        } else {
            Open("Heredity", 4);
            engine::testkit::PressPart(world, "Bench/Hair");
            world.RunFor(5.1f);
        }
        const engine::Bounds slide = box("Bench/GlassSlide"),
                             lens = box("Bench/Microscope/MicroscopeObjective");
        for (const std::string& path : c.hairs) {
            SCOPED_TRACE(path);
            ASSERT_TRUE(Shown(path));
            const engine::Bounds hair = box(path);
            EXPECT_NEAR(hair.min().y, slide.max().y, 0.001f) << "rests on the glass";
            EXPECT_GE(hair.min().x, slide.min().x);
            EXPECT_LE(hair.max().x, slide.max().x);
            EXPECT_GE(hair.min().z, slide.min().z);
            EXPECT_LE(hair.max().z, slide.max().z);
            EXPECT_LT(hair.min().x, lens.min().x) << "across the slide under the lens";
            EXPECT_GT(hair.max().x, lens.max().x);
            EXPECT_TRUE(hair.min().z < lens.max().z && hair.max().z > lens.min().z);
            EXPECT_LE(hair.max().y, lens.min().y) << "the lens clear of the hair";
            EXPECT_GE(hair.size().y, 0.004f) << "thick enough to see";
            EXPECT_GE(hair.size().x, 0.1f);
        }
        if (c.byGuide) continue;
        // A line a few pixels thick reads only far darker than the slide it lies on, the slide flashing
        // as the next thing to click.
        auto lightness = [](const std::string& path) {
            const engine::Color c = On<engine::Renderer>(path)->material()->color();
            return (c.r + c.g + c.b) / 3;
        };
        for (int k = 0; k < 20; ++k, world.RunFor(0.1f))
            EXPECT_LE(lightness("Bench/HairModel"), lightness("Bench/GlassSlide") / 4) << k * 0.1f << " s";
    }
}

// --- the DNA quiz, the horse, homologous organs, the quiz ---

TEST_F(HeredityLab, ADNALabelTakesThePartClickedLast) {
    Open("Heredity", 5);
    auto* quiz = On<DNAQuiz>("DNAQuizScript");
    Click("Canvas/DNAQuizPanel/DNALabel0");
    quiz->Pick(Any("DNAModel/StrandA1"));
    EXPECT_TRUE(quiz->MixMatches[0].Answer);
    EXPECT_TRUE(On<HighlightScript>("DNAModel/StrandA1")->enabled());
    quiz->Pick(Any("DNAModel/Rung1"));
    EXPECT_FALSE(quiz->MixMatches[0].Answer) << "a wrong part clicked later replaces the right one";
    quiz->Pick(Any("DNAModel/StrandA4"));
    EXPECT_TRUE(quiz->MixMatches[0].Answer) << "any of the label's parts is accepted";
    Click("Canvas/DNAQuizPanel/DNASubmit");
    EXPECT_EQ(On<engine::Image>("Canvas/DNAQuizPanel/DNALabel0")->color, quiz->correctColor);
    EXPECT_EQ(On<engine::Image>("Canvas/DNAQuizPanel/DNALabel1")->color, quiz->wrongColor)
        << "never answered";
    EXPECT_TRUE(Shown("Canvas/DNAQuizPanel/DNAMark1"));
    // Beside each label a tick or a cross the student sees, not a blank white square: the mark's
    // picture is drawn, green for the right label and red for the wrong one.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto s = On<engine::Image>("Canvas/DNAQuizPanel/DNAMark" + std::to_string(i))->sprite;
        ASSERT_TRUE(s && s->texture && !s->texture->IsEmpty()) << "the mark has no picture";
        const auto [r, g, b, a] = s->texture->GetPixel(s->texture->width / 2, s->texture->height / 5);
        EXPECT_EQ(a, 255);
        if (i == 0)
            EXPECT_GT(g, r + 60) << "the right label's mark is green";
        else
            EXPECT_GT(r, g + 60) << "the wrong label's mark is red";
    }
    quiz->OnOptionButtonDown(7);
    EXPECT_EQ(quiz->currentMatch, 0) << "an index past the labels is ignored";
}

// The quiz widens the view round the DNA model; back on the bench the camera has the bench's zoom
// again (the opening 45 degrees, or where the student's wheel left it): it kept the quiz's 60, the
// bench farther off until the student zoomed.
TEST_F(HeredityLab, BackFromTheDNAQuizGivesTheBenchItsZoom) {
    struct Case {
        int notches;  // wheel notches toward the bench before the quiz
        float fov;
    };
    for (const Case c : {Case{0, 45.f}, Case{3, 42.f}}) {
        SCOPED_TRACE(c.notches);
        ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
        world.Step();
        Click("Canvas/ObjectivePanel/ObjectiveNext");
        for (int k = 0; k < c.notches; ++k) {
            engine::HeadlessInput::Scroll(1);
            world.Step();
            world.Step();
        }
        ASSERT_FLOAT_EQ(engine::Camera::main()->fieldOfView, c.fov);
        Open("Heredity", 5);
        world.Step();
        EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 60.f);
        Click("Canvas/DNAQuizPanel/DNAClose");
        world.RunFor(0.5f);
        EXPECT_TRUE(Shown("Bench"));
        EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, c.fov);
    }
}

TEST_F(HeredityLab, TheHorsesRightFootAndSkullMoveOnAndAWrongOneFades) {
    Open("Evolution", 0);
    auto* horses = On<EvolutionOfHorses>("Canvas/HorsesPanel");
    Click("Canvas/HorsesPanel/FootOption2");  // wrong
    EXPECT_TRUE(horses->isFading2);
    EXPECT_TRUE(Shown("Canvas/HorsesPanel/FootWrong"));
    Click("Canvas/HorsesPanel/FootOption0");
    EXPECT_EQ(horses->questions[0].answerInput1, 3) << "a click during the fade is ignored";
    world.RunFor(2.1f);
    EXPECT_FALSE(horses->isFading2);
    EXPECT_EQ(horses->questions[0].answerInput1, 0);
    EXPECT_FALSE(Shown("Canvas/HorsesPanel/FootPick2"));

    Click("Canvas/HorsesPanel/FootOption0");
    Click("Canvas/HorsesPanel/HorseConfirm");  // the skull is still missing
    Click("Canvas/HorsesPanel/SkullOption0");
    Click("Canvas/HorsesPanel/HorseConfirm");
    world.RunFor(0.9f);
    EXPECT_TRUE(Shown("Canvas/HorsesPanel/Horse0"));
    world.RunFor(0.2f);
    EXPECT_TRUE(Shown("Canvas/HorsesPanel/Horse1"))
        << "the foot picked before the first confirm still counts";
    EXPECT_TRUE(Shown("Canvas/HorsesPanel/HorsePrevious"));
    Click("Canvas/HorsesPanel/HorsePrevious");
    EXPECT_TRUE(Shown("Canvas/HorsesPanel/Horse0"));
    EXPECT_FALSE(Shown("Canvas/HorsesPanel/HorsePrevious")) << "nothing before the first image";
    EXPECT_TRUE(Shown("Canvas/HorsesPanel/FootPick0")) << "its right picks are shown again";
}

// The last ancestor's right foot and skull, confirmed, end the activity with its closing words (nothing
// followed them, and the student was left waiting); going back to an earlier one takes them down.
TEST_F(HeredityLab, TheLastHorseConfirmedEndsTheActivityWithItsWords) {
    Open("Evolution", 0);
    const std::string p = "Canvas/HorsesPanel/";
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(Shown(p + "HorsesDone")) << "before the last ancestor";
        Click(p + "FootOption" + std::to_string(k));
        Click(p + "SkullOption" + std::to_string(k));
        Click(p + "HorseConfirm");
        world.RunFor(1.1f);
    }
    EXPECT_TRUE(Shown(p + "Horse3"));
    EXPECT_TRUE(Shown(p + "HorsesDone"));
    EXPECT_NE(engine::testkit::ShownTextOf(p + "HorsesDone").find("one hoof"), std::string::npos);
    const engine::Rect words = engine::RectTransformUtility::ScreenRect(Any(p + "HorsesDone")->transform());
    for (const char* b : {"HorsePrevious", "HorseConfirm", "FootOption4", "SkullOption4"})
        EXPECT_FALSE(words.Overlaps(engine::RectTransformUtility::ScreenRect(Any(p + b)->transform()))) << b;
    Click(p + "HorsePrevious");
    EXPECT_FALSE(Shown(p + "HorsesDone")) << "back on an earlier ancestor";
}

// A chosen foot or skull shows in its slot as a picture of it: each option its own drawing, opaque.
TEST_F(HeredityLab, TheHorsesSlotsPictureEachFootAndSkullOption) {
    Open("Evolution", 0);
    for (const std::string part : {"Foot", "Skull"}) {
        std::vector<engine::Texture2D*> drawn;
        for (int i = 0; i < 5; ++i) {
            const std::string pick = "Canvas/HorsesPanel/" + part + "Pick" + std::to_string(i);
            engine::GameObject* go = Any(pick);
            ASSERT_NE(go, nullptr) << pick;
            auto* image = go->GetComponent<engine::Image>();
            ASSERT_TRUE(image && image->sprite && image->sprite->texture) << pick << " has no picture";
            EXPECT_FLOAT_EQ(image->color.a, 1.f) << pick;
            for (engine::Texture2D* other : drawn) EXPECT_NE(other, image->sprite->texture.get()) << pick;
            drawn.push_back(image->sprite->texture.get());
        }
    }
    // Each option shows the student the picture its slot will take.
    for (const std::string part : {"Foot", "Skull"})
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i), option = "Canvas/HorsesPanel/" + part + "Option" + n;
            const std::string drawing =
                option + "/" + part + "Option" + n + "Picture/" + part + "Option" + n + "Drawing";
            ASSERT_TRUE(Shown(drawing)) << option << " has no picture";
            auto* shown = On<engine::Image>(drawing);
            auto* pick = On<engine::Image>("Canvas/HorsesPanel/" + part + "Pick" + n);
            ASSERT_TRUE(shown->sprite && shown->sprite->texture) << drawing;
            EXPECT_EQ(shown->sprite->texture.get(), pick->sprite->texture.get()) << option;
            EXPECT_FALSE(shown->raycastTarget) << "a press on the picture is the option's";
        }
    Click("Canvas/HorsesPanel/FootOption0");
    Click("Canvas/HorsesPanel/SkullOption0");
    EXPECT_TRUE(Shown("Canvas/HorsesPanel/FootPick0"));
    EXPECT_TRUE(Shown("Canvas/HorsesPanel/SkullPick0"));
}

TEST_F(HeredityLab, HomologousOrgansShowOneMarkPerAnimal) {
    Open("Evolution", 1);
    const std::string p = "Canvas/OrgansPanel/";
    Click(p + "AnimalCrocodile");
    EXPECT_TRUE(Shown(p + "XrayCrocodile"));
    Click(p + "Matching");
    Click(p + "AnimalCat");
    Click(p + "Matching");
    Click(p + "AnimalBat");
    Click(p + "NotMatching");
    Click(p + "OrgansSubmit");
    EXPECT_TRUE(Shown(p + "RightCrocodile"));
    EXPECT_TRUE(Shown(p + "RightCat"));
    EXPECT_TRUE(Shown(p + "WrongBat"));
    EXPECT_TRUE(Shown(p + "WrongWhale")) << "never answered";

    Click(p + "AnimalCat");
    Click(p + "NotMatching");
    Click(p + "OrgansSubmit");
    EXPECT_TRUE(Shown(p + "WrongCat"));
    EXPECT_FALSE(Shown(p + "RightCat")) << "a changed answer takes its old mark down";
}

// An animal answered shows its answer on its box until the marks come: green for the same plan as our
// arm, red for not the same plan, plain again once the page is left (the box looked the same whatever
// was answered, so a student could not see which animals were done, nor how).
TEST_F(HeredityLab, AnAnsweredAnimalShowsItsAnswerOnItsBox) {
    Open("Evolution", 1);
    const std::string p = "Canvas/OrgansPanel/";
    // The box's look: its picture's middle pixel (none: plain white) under its tint.
    auto look = [&](const std::string& animal) {
        auto* image = On<engine::Image>(p + "Animal" + animal);
        std::array<float, 3> rgb{image->color.r, image->color.g, image->color.b};
        auto sprite = image->activeSprite();
        if (sprite && sprite->texture && !sprite->texture->IsEmpty()) {
            const auto px = sprite->texture->GetPixel(sprite->texture->width / 2, sprite->texture->height / 2);
            for (int c = 0; c < 3; ++c) rgb[c] *= px[c] / 255.f;
        }
        return rgb;
    };
    const auto plain = look("Cat");
    Click(p + "AnimalCat");
    Click(p + "Matching");
    Click(p + "AnimalSnake");
    Click(p + "NotMatching");
    const auto same = look("Cat"), other = look("Snake");
    EXPECT_GT(same[1], same[0] + 0.1f) << "the same plan shows green";
    EXPECT_GT(other[0], other[1] + 0.1f) << "not the same plan shows red";
    EXPECT_GT(std::min({same[0], same[1], same[2], other[0], other[1], other[2]}), 0.55f)
        << "light enough for the animal's dark name";
    EXPECT_EQ(look("Whale"), plain) << "an animal not answered stays plain";
    Click(p + "OrgansPanelClose");
    Open("Evolution", 1);
    EXPECT_EQ(look("Cat"), plain) << "the page opened again starts plain";
}

// The sound answers all marked right: every fore-limb here, the rabbit's and the crocodile's too, is
// built on our arm's plan; the snake has no limbs. (The rabbit and the crocodile were once marked
// right only as "not the same plan".)
TEST_F(HeredityLab, TheLimbsOfEveryAnimalButTheSnakeAreHomologousToOurArm) {
    Open("Evolution", 1);
    const std::string p = "Canvas/OrgansPanel/";
    struct Animal {
        const char* name;
        bool samePlan;
    };
    const Animal animals[] = {{"Cat", true},    {"Bat", true},       {"Whale", true},
                              {"Rabbit", true}, {"Crocodile", true}, {"Snake", false}};
    for (const Animal& a : animals) {
        Click(p + "Animal" + a.name);
        Click(p + (a.samePlan ? "Matching" : "NotMatching"));
    }
    Click(p + "OrgansSubmit");
    for (const Animal& a : animals) {
        EXPECT_TRUE(Shown(p + "Right" + a.name)) << a.name;
        EXPECT_FALSE(Shown(p + "Wrong" + a.name)) << a.name;
    }
}

// Each animal chosen shows its X-ray: a picture of its own under its caption, clear of the two answer
// buttons the student judges it with (the X-ray was once a caption over nothing).
TEST_F(HeredityLab, EachAnimalShowsItsOwnXrayPictureAboveTheAnswers) {
    Open("Evolution", 1);
    const std::string p = "Canvas/OrgansPanel/";
    std::vector<engine::Texture2D*> drawn;
    for (const std::string animal : {"Cat", "Bat", "Whale", "Rabbit", "Crocodile", "Snake"}) {
        SCOPED_TRACE(animal);
        Click(p + "Animal" + animal);
        const std::string picture = p + "Xray" + animal + "/Xray" + animal + "Picture";
        ASSERT_TRUE(Shown(picture));
        auto* image = On<engine::Image>(picture);
        ASSERT_TRUE(image && image->sprite && image->sprite->texture) << "the X-ray has no picture";
        for (engine::Texture2D* other : drawn)
            EXPECT_NE(other, image->sprite->texture.get()) << "its own picture";
        drawn.push_back(image->sprite->texture.get());
        const engine::Rect box = engine::RectTransformUtility::ScreenRect(Any(picture)->transform());
        EXPECT_GT(box.height, 150.f) << "large enough to see the bones";
        for (const char* answer : {"Matching", "NotMatching"})
            EXPECT_FALSE(box.Overlaps(engine::RectTransformUtility::ScreenRect(Any(p + answer)->transform())))
                << answer;
        EXPECT_FALSE(
            box.Overlaps(engine::RectTransformUtility::ScreenRect(Any(p + "Xray" + animal)->transform())))
            << "under its caption";
    }
}

// Each answer's words stand on their button and are drawn over it (later in the drawing order: the
// white buttons, drawn after them, hid every answer), and a press on the words reaches the button.
TEST_F(HeredityLab, TheQuizsAnswersShowTheirWordsOnTheirButtons) {
    Open("Evolution", 2);
    const std::string p = "Canvas/QuizPanel/";
    Click(p + "InfoPanel/QuizStart");
    const char* words[] = {"Mendel", "Darwin", "Watson", "Lamarck"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(words[k]);
        const std::string text = p + "QuestionPanel/Question0/Question0Option" + std::to_string(k);
        const std::string button = p + "OptionPanel/Option" + std::to_string(k);
        ASSERT_TRUE(Shown(text));
        EXPECT_EQ(engine::testkit::ShownTextOf(text), words[k]);
        const engine::Rect box = engine::RectTransformUtility::ScreenRect(Any(button)->transform());
        EXPECT_TRUE(box.Contains(engine::RectTransformUtility::ScreenCenter(Any(text)->transform())))
            << "the words stand on their button";
        EXPECT_TRUE(on_screen::DrawnOver(text, button)) << "the button is drawn over its words";
    }
    // A press on Mendel's words, as the student clicks them: the quiz takes the answer and moves on.
    engine::HeadlessInput::MoveMouse(
        engine::RectTransformUtility::ScreenCenter(Any(p + "QuestionPanel/Question0/Question0Option0")->transform()));
    world.Step();
    engine::HeadlessInput::PressMouse();
    world.Step();
    engine::HeadlessInput::ReleaseMouse();
    world.Step();
    world.RunFor(0.6f);
    EXPECT_TRUE(Shown(p + "QuestionPanel/Question1")) << "the press on the words reached the button";
    // A chosen answer's words stay readable on its tint: dark letters on a light colour.
    Click(p + "OptionPanel/Option1");
    const engine::Color chosen = On<engine::Image>(p + "OptionPanel/Option1")->color;
    EXPECT_NE(chosen, engine::Color::white()) << "the choice shows";
    EXPECT_GT(on_screen::Darkest(chosen), 0.4f) << "the words on a dark tint";
    EXPECT_LT(on_screen::Lightest(On<engine::Text>(p + "QuestionPanel/Question1/Question1Option1")->color), 0.3f);
}

TEST_F(HeredityLab, TheQuizMovesOnAfterAChoiceUnlessTheStudentMovesFirst) {
    Open("Evolution", 2);
    const std::string p = "Canvas/QuizPanel/";
    Click(p + "InfoPanel/QuizStart");
    EXPECT_FALSE(Shown(p + "QuizSubmit"));
    Click(p + "OptionPanel/Option0");
    world.RunFor(0.6f);
    EXPECT_TRUE(Shown(p + "QuestionPanel/Question1"));
    Click(p + "OptionPanel/Option3");
    Click(p + "QuizPrevious");
    world.RunFor(0.6f);
    EXPECT_TRUE(Shown(p + "QuestionPanel/Question0")) << "previous replaces the pending move on";
    Click(p + "QuizNext");
    Click(p + "QuizNext");
    EXPECT_TRUE(Shown(p + "QuizSubmit"));
    Click(p + "QuizSubmit");
    auto* ui = On<QuizUI>("Canvas/QuizPanel");
    EXPECT_EQ(On<engine::Image>(p + "ResultPanel/Result0")->color, ui->CorrectAnswer);
    EXPECT_EQ(On<engine::Image>(p + "ResultPanel/Result1")->color, ui->WrongAnswer);
    EXPECT_EQ(On<engine::Image>(p + "ResultPanel/Result2")->color, engine::Color::white()) << "unanswered";
    Click(p + "ResultButtons/QuizAnswers");
    EXPECT_TRUE(Shown(p + "CorrectAnswerPanel/Key0_0"));
    EXPECT_TRUE(Shown(p + "CorrectAnswerPanel/Key2_2"));

    // A quiz of one question starts on its last question: its submit is there at once.
    auto* manager = On<QuizManager>("Canvas/QuizPanel");
    manager->questions.resize(1);
    manager->ShowFirstQuestion();
    EXPECT_TRUE(Shown(p + "QuizSubmit"));
}

TEST_F(HeredityLab, BackToTheBenchRestoresTheMainScreen) {
    Open("Evolution", 1);
    EXPECT_FALSE(Shown("Canvas/TabBar"));
    Click("Canvas/OrgansPanel/OrgansPanelClose");
    EXPECT_TRUE(Shown("Canvas/TabBar"));
    EXPECT_FALSE(Shown("Canvas/OrgansPanel"));
    EXPECT_TRUE(Shown("Bench"));
    EXPECT_TRUE(MouseMovement::instance->isOrbiting);
}

}  // namespace

namespace {

using namespace Heredity_And_Evolution;

// The tour's banner stands clear of the tab bar, the guide's button and the app's Back: it covers
// none of them, so each still shows whole (and reads as what it is) while the tour runs.
TEST_F(HeredityLab, TheCameraToursBannerCoversNoButtonOfTheTopBar) {
    ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
    world.Step();
    Click("Canvas/TourButton");
    ASSERT_TRUE(Shown("Canvas/TourBanner"));
    const engine::Rect banner =
        engine::RectTransformUtility::ScreenRect(engine::testkit::Obj("Canvas/TourBanner")->transform());
    for (const char* button :
         {"Canvas/TabBar/Heredity", "Canvas/TabBar/Evolution", "Canvas/GuideButton", "Canvas/ExitTour"}) {
        engine::GameObject* b = engine::testkit::Obj(button);
        if (!b) continue;  // hidden in the tour
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(b->transform());
        const bool apart = r.x + r.width <= banner.x || banner.x + banner.width <= r.x ||
                           r.y + r.height <= banner.y || banner.y + banner.height <= r.y;
        EXPECT_TRUE(apart) << button << " lies partly under the tour's banner";
    }
}

// The guided tour of the camera controls in the lab's own scene, in its order, by the student's
// clicks, wheel and drag.
TEST_F(HeredityLab, TheCameraTourAsksLeftFrontZoomAndTurnInThatOrder) {
    ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
    world.Step();
    auto* cam = MouseMovement::instance.get();
    Click("Canvas/TourButton");
    EXPECT_TRUE(Shown("Canvas/TourBanner"));
    EXPECT_FALSE(cam->enabled());
    EXPECT_FALSE(On<engine::Button>("Canvas/SideButtons/ViewFront")->interactable);
    world.RunFor(1.1f);
    Click("Canvas/TourBanner/TourStart");
    EXPECT_TRUE(Shown("Canvas/Hint_left"));
    EXPECT_FALSE(On<engine::Button>("Canvas/SideButtons/ViewFront")->interactable) << "out of order: locked";
    Click("Canvas/SideButtons/ViewLeft");
    EXPECT_TRUE(Shown("Canvas/Hint_front"));
    world.RunFor(1.1f);
    engine::HeadlessInput::Scroll(1);
    world.Step();
    world.Step();
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 45.f) << "no zoom while the front view is asked for";
    Click("Canvas/SideButtons/ViewFront");
    EXPECT_TRUE(Shown("Canvas/Hint_zoom"));
    world.RunFor(1.1f);
    engine::HeadlessInput::Scroll(1);
    world.Step();
    world.Step();
    EXPECT_TRUE(Shown("Canvas/Hint_orbit"));
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 44.f);
    engine::HeadlessInput::Drag({300, 500}, {500, 450}, 8);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.Step();
    EXPECT_TRUE(Shown("Canvas/Hint_cube"));
    EXPECT_FALSE(Shown("Canvas/Hint_orbit"));
    EXPECT_FALSE(cam->enabled());
}

// The guided steps lock the view buttons the camera tour asks for, so they cannot start in the tour.
TEST_F(HeredityLab, TheGuidedStepsCannotStartDuringTheCameraTour) {
    ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
    world.Step();
    Click("Canvas/TourButton");
    EXPECT_FALSE(Shown("Canvas/GuideButton"));
    world.RunFor(1.1f);
    Click("Canvas/TourBanner/TourStart");
    EXPECT_FALSE(Shown("Canvas/GuideButton"));
    EXPECT_TRUE(On<engine::Button>("Canvas/SideButtons/ViewLeft")->interactable);
    Click("Canvas/SideButtons/ViewLeft");
    EXPECT_TRUE(Shown("Canvas/Hint_front"));
    Click("Canvas/ExitTour");
    world.RunFor(0.5f);
    EXPECT_TRUE(Shown("Canvas/GuideButton")) << "after the tour the guide can be taken";
}

// On a touch screen the hints' own buttons take the zoom and turn steps; after the zoom button a
// drag no longer ends the turn step, only the turn button does.
TEST_F(HeredityLab, TheHintButtonsTakeTheZoomAndTurnStepsAndADragThenEndsNothing) {
    ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
    world.Step();
    Click("Canvas/TourButton");
    world.RunFor(1.1f);
    Click("Canvas/TourBanner/TourStart");
    Click("Canvas/SideButtons/ViewLeft");
    world.RunFor(1.1f);
    Click("Canvas/SideButtons/ViewFront");
    world.RunFor(1.1f);
    Click("Canvas/Hint_zoom/Hint_zoomButton");
    EXPECT_FALSE(Shown("Canvas/Hint_zoom"));
    EXPECT_TRUE(Shown("Canvas/Hint_orbit"));
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 40.f);
    engine::HeadlessInput::Drag({300, 500}, {500, 450}, 8);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.Step();
    EXPECT_TRUE(Shown("Canvas/Hint_orbit")) << "a drag after the zoom button ends nothing";
    Click("Canvas/Hint_orbit/Hint_orbitButton");
    EXPECT_TRUE(Shown("Canvas/Hint_cube"));
    EXPECT_FALSE(Shown("Canvas/Hint_orbit"));
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 50.f);
}

// The sixteen-box square takes its answers only with four tokens, each on its own box.
TEST_F(HeredityLab, TheSixteenBoxSquarePassesOnlyWhenEveryBoxIsRight) {
    GameObject* page = Any("Canvas/PeaCross/PeaQuiz7");
    auto* square = page->AddComponent<QuizActivityForDiHybrid>();
    auto* four = On<QuizActivity>("Canvas/PeaCross/PeaQuiz7");
    for (int k = 0; k < 16; ++k) square->boxes.push_back(four->boxes[k % 4]);
    square->answers = four->answers;
    square->ans = four->ans;
    square->canvas = four->canvas;
    square->nextQuiz = Any("Canvas/PeaCross/PeaQuiz19");
    square->wrongPage = Any("Canvas/PeaCross/PeaCrossFail8");
    square->question.answerID.assign(16, 1);
    square->TapBox(1);
    EXPECT_EQ(square->answers[0]->onClick.ListenerCount(), 0) << "three tokens: no answer wired";
    square->ans.push_back(four->ans[0]);
    for (int k = 1; k <= 16; ++k) {
        square->TapBox(k);
        square->answers[k == 16 ? 1 : 0]->onClick.Invoke();
    }
    EXPECT_EQ(square->question.answerInput[15], 2);
    square->Submit();
    EXPECT_TRUE(Any("Canvas/PeaCross/PeaCrossFail8")->activeSelf());
    EXPECT_FALSE(Any("Canvas/PeaCross/PeaQuiz19")->activeSelf());
    square->Clear();
    for (int k = 1; k <= 16; ++k) square->Place(0, k);
    square->Submit();
    EXPECT_TRUE(Any("Canvas/PeaCross/PeaQuiz19")->activeSelf());
}

}  // namespace

namespace {

using namespace Heredity_And_Evolution;

// A picture grid: the cell takes the option's picture and colour, the reset of the cross empties it once.
TEST_F(HeredityLab, APictureGridTakesTheOptionsPictureAndTheCrossResetEmptiesIt) {
    Open("Heredity", 2);
    GameObject* page = Any("Canvas/Dihybrid/DihybridGrid");
    auto* colours = page->GetComponent<PhenoForDihybrid>();
    auto* pictures = page->AddComponent<DihybridUIScript>();
    pictures->QuizManager = colours->QuizManager;
    pictures->questions = colours->questions;
    pictures->resetColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
    auto* option = colours->options[1].get();
    auto sprite = std::make_shared<engine::Sprite>();
    option->gameObject()->GetComponent<engine::Image>()->sprite = sprite;
    pictures->SelectQuestion(0);
    pictures->SelectAnswer(option);
    auto* cell = colours->questions[0]->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(cell->sprite, sprite);
    EXPECT_EQ(cell->color, option->gameObject()->GetComponent<engine::Image>()->color) << "and its colour";

    auto* cross = On<Dihybrid>("Canvas/Dihybrid");
    cross->quizScript = {pictures};
    cross->ResetDihybridAll();
    EXPECT_EQ(cell->sprite, nullptr);
    EXPECT_EQ(cell->color, pictures->resetColor);
    EXPECT_FALSE(colours->QuizManager->Questions[0].answerInput) << "the reset forgets the choices";
    EXPECT_TRUE(Shown("Canvas/Dihybrid/DihybridIntro"));
    EXPECT_FALSE(Shown("Canvas/Dihybrid/DihybridGrid"));
}

}  // namespace

namespace {

using namespace Heredity_And_Evolution;

// The guided steps of the chain: the lab's controls lock, and each card takes one step for the
// student, from the slide to the chromosome, without turning the camera.
TEST_F(HeredityLab, TheGuidedStepsLockTheLabAndWalkFromTheSlideToTheChromosome) {
    Click("Canvas/GuideButton");
    EXPECT_TRUE(Shown("Canvas/GuideCard0"));
    EXPECT_FALSE(Shown("Canvas/GuideButton"));
    EXPECT_FALSE(On<engine::Button>("Canvas/TabBar/Heredity")->interactable);
    EXPECT_FALSE(On<engine::Button>("Canvas/TourButton")->interactable);
    EXPECT_FALSE(On<engine::Button>("Canvas/SideButtons/ViewLeft")->interactable);
    EXPECT_FALSE(MouseMovement::instance->enabled()) << "the guide holds the camera still";
    EXPECT_TRUE(Shown("Bench")) << "the guide starts from the main screen";

    Click("Canvas/GuideCard0/GuideNext0");
    EXPECT_TRUE(Shown("Bench/GlassSlide/SlideHair")) << "the hair lies on the slide";
    EXPECT_FALSE(Shown("Bench/Hair")) << "the laid hair still stands on its comb";
    EXPECT_FALSE(On<engine::Collider>("Bench/Hair")->enabled()) << "the guide's step, not a click, moves on";
    EXPECT_FALSE(On<engine::Collider>("Bench/GlassSlide")->enabled());
    EXPECT_TRUE(Shown("Canvas/GuideCard1"));
    EXPECT_FALSE(Shown("Canvas/GuideCard0"));

    float fov = engine::Camera::main()->fieldOfView;
    Click("Canvas/GuideCard1/GuideNext1");
    EXPECT_TRUE(Shown("AnimalCell"));
    EXPECT_FALSE(Shown("Bench"));
    EXPECT_EQ(TextOf("Canvas/CellTitles/CellTitle"), "An animal cell: click its nucleus");
    Click("Canvas/GuideCard2/GuideNext2");
    EXPECT_TRUE(Shown("Chromosome"));
    EXPECT_FALSE(Shown("AnimalCell"));
    EXPECT_TRUE(Shown("Canvas/ChromosomeTitle"));
    EXPECT_FALSE(Shown("Canvas/CellTitles/CellTitle"));
    EXPECT_FLOAT_EQ(engine::Camera::main()->fieldOfView, fov) << "the guide's zoom leaves the camera";
    EXPECT_TRUE(Shown("Canvas/GuideCard3/GuideLeave3"));
    EXPECT_FALSE(Any("Canvas/GuideCard3/GuideNext3")) << "the last card only leaves";
}

// The dihybrid square of two first-generation plants, in the scene: sixteen boxes, each token on its
// own box; a wrong box fails the square, the retry empties it, the right square opens the grid.
TEST_F(HeredityLab, TheSixteenBoxSquareTakesATokenPerBoxAndOpensTheGrid) {
    Open("Heredity", 2);
    Click("Canvas/Dihybrid/DihybridIntro/DihybridNext");
    const std::string page = "Canvas/Dihybrid/DihybridSquare";
    ASSERT_TRUE(Shown(page));
    const char* gametes[] = {"RY", "Ry", "rY", "ry"};
    std::vector<int> right;
    for (const char* a : gametes)
        for (const char* b : gametes) {
            std::string both = std::string(a) + b;
            right.push_back((both.find('Y') != std::string::npos ? 0 : 1) +
                            (both.find('R') != std::string::npos ? 0 : 2));
        }
    std::vector<int> wrong = right;
    wrong[15] = 0;  // the wrinkled green seed called round yellow
    Fill(page, wrong);
    GameObject* tokens = Any(page + "/DihybridSquareTokens");
    ASSERT_EQ(tokens->transform()->childCount(), 16);
    for (int k = 0; k < 16; ++k) {  // where the student sees them, on the screen
        engine::Vector2 box, token;
        ASSERT_TRUE(engine::RectTransformUtility::LocalToScreen(
            Any(page + "/DihybridSquareBox" + std::to_string(k + 1))->transform(), {0, 0}, box));
        ASSERT_TRUE(
            engine::RectTransformUtility::LocalToScreen(tokens->transform()->GetChild(k), {0, 0}, token));
        EXPECT_NEAR(box.x, token.x, 0.5f) << k;
        EXPECT_NEAR(box.y, token.y, 0.5f) << k;
    }
    EXPECT_EQ(TextOf(page + "/DihybridSquareTokens/" + tokens->transform()->GetChild(15)->gameObject()->name),
              "Round yellow");
    Click(page + "/DihybridSquareSubmit");
    EXPECT_TRUE(Shown("Canvas/Dihybrid/DihybridSquareFail"));
    EXPECT_FALSE(Shown("Canvas/Dihybrid/DihybridGrid"));
    Click("Canvas/Dihybrid/DihybridSquareFail/DihybridSquareRetry");
    EXPECT_FALSE(Shown("Canvas/Dihybrid/DihybridSquareFail"));
    world.Step();
    EXPECT_EQ(tokens->transform()->childCount(), 0) << "the retry empties the square";
    Fill(page, right);
    Click(page + "/DihybridSquareSubmit");
    EXPECT_TRUE(Shown("Canvas/Dihybrid/DihybridGrid"));
}

// The seeds' picture grid, in the scene: a cell takes the picture of the seed chosen for it; a retry
// blanks the cells and forgets them; Show me passes once; the way back empties the pictures.
TEST_F(HeredityLab, TheSeedPicturesGoToTheirCellsAndTheWayBackEmptiesThem) {
    Open("Heredity", 2);
    auto* cross = On<Dihybrid>("Canvas/Dihybrid");
    Any("Canvas/Dihybrid/DihybridSeeds")->SetActive(true);
    world.Step();
    const std::string p = "Canvas/Dihybrid/DihybridSeeds/";
    auto* cell = On<engine::Image>(p + "SeedCell0");
    Click(p + "SeedCell0");
    Click(p + "SeedOption3");
    ASSERT_TRUE(cell->sprite);
    EXPECT_EQ(cell->sprite->name, "WrinkledGreenSeed");
    EXPECT_EQ(cell->color, On<engine::Image>(p + "SeedOption3")->color) << "the chosen seed's colour shows";
    // and the seed itself, drawn: the picture the option carries, in the cell.
    auto seedIn = [&](const std::string& path) -> engine::Image* {
        engine::GameObject* pic = Any(path + "/SeedPicture");
        return pic && pic->activeInHierarchy() ? pic->GetComponent<engine::Image>() : nullptr;
    };
    ASSERT_TRUE(seedIn(p + "SeedCell0")) << "the chosen seed is pictured in the cell";
    ASSERT_TRUE(seedIn(p + "SeedCell0")->sprite && seedIn(p + "SeedCell0")->sprite->texture);
    EXPECT_EQ(seedIn(p + "SeedCell0")->sprite, seedIn(p + "SeedOption3")->sprite);
    EXPECT_FALSE(seedIn(p + "SeedCell1")) << "an empty cell shows no seed";
    const engine::Color chosen = cell->color;
    Click(p + "SeedCell0");
    Click(p + "SeedOption2");  // changed: the last choice counts
    EXPECT_EQ(cell->sprite->name, "WrinkledYellowSeed");
    const std::pair<int, int> picks[] = {{1, 0}, {2, 3}, {3, 0}};  // the last cell wrong
    for (auto [c, o] : picks) {
        Click(p + "SeedCell" + std::to_string(c));
        Click(p + "SeedOption" + std::to_string(o));
    }
    Click(p + "SeedSubmit");
    ASSERT_TRUE(Shown("Canvas/Dihybrid/DihybridSeedsFail"));
    Click("Canvas/Dihybrid/DihybridSeedsFail/DihybridSeedsRetry");
    EXPECT_EQ(cell->sprite, nullptr);
    EXPECT_NE(cell->color, chosen) << "the retry takes the choice's colour away";
    EXPECT_FALSE(seedIn(p + "SeedCell0")) << "the retry takes the seed's picture away";
    Click(p + "SeedSubmit");
    EXPECT_TRUE(Shown("Canvas/Dihybrid/DihybridSeedsFail")) << "blank cells hold no answer";
    Click("Canvas/Dihybrid/DihybridSeedsFail/DihybridSeedsShowMe");
    EXPECT_TRUE(Shown(p + "SeedAnswer"));
    Click(p + "SeedSubmit");
    EXPECT_TRUE(Shown("Canvas/Dihybrid/DihybridSeedsPass"));

    Any("Canvas/Dihybrid/DihybridSeedsPass")->SetActive(false);
    Click(p + "SeedCell1");
    Click(p + "SeedOption0");
    Click(p + "DihybridSeedsClose");
    EXPECT_EQ(On<engine::Image>(p + "SeedCell1")->sprite, nullptr) << "the way back empties the pictures";
    EXPECT_FALSE(Shown("Canvas/Dihybrid/DihybridSeeds"));
    EXPECT_EQ(cross->dihybrid.size(), 1u);
}

// The drag-and-drop panel: a picture dropped on its shadow stays there, one dropped elsewhere goes
// back; 50 pixels from the shadow is already too far.
TEST_F(HeredityLab, APictureDroppedOnItsShadowStaysAndElsewhereGoesBack) {
    Open("Heredity", 3);
    Any("Canvas/SexDetermination/SexShadows")->SetActive(true);
    world.Step();
    const std::string p = "Canvas/SexDetermination/SexShadows/";
    auto* panel = On<SexDeterminationQuizManager>("Canvas/SexDetermination/SexShadows");
    auto screen = [&](const std::string& name) { return ScreenPositionOf(Any(p + name)->transform()); };
    engine::Vector3 shadow = screen("ShadowCarrot"), from = screen("PictureCarrot");
    ASSERT_TRUE(engine::UiTestDriver::DragUI(Any(p + "PictureCarrot"),
                                             {shadow.x - from.x + 10, shadow.y - from.y - 5}, 6,
                                             [this] { world.Step(); }));
    world.Step();
    EXPECT_NEAR((screen("PictureCarrot") - shadow).magnitude(), 0, 0.5f) << "it snaps onto its shadow";
    EXPECT_TRUE(panel->carrotBool);

    engine::Vector3 carStart = screen("PictureCar");
    ASSERT_TRUE(engine::UiTestDriver::DragUI(Any(p + "PictureCar"), {200, 0}, 6, [this] { world.Step(); }));
    world.Step();
    EXPECT_NEAR((screen("PictureCar") - carStart).magnitude(), 0, 0.5f) << "not on its shadow: back";
    EXPECT_FALSE(panel->carBool);

    // Exactly 50 pixels from the shadow is too far.
    Any(p + "PictureDog")->transform()->SetPosition(screen("ShadowDog") + engine::Vector3(50, 0, 0));
    panel->DropDog();
    EXPECT_NEAR((screen("PictureDog") - panel->initialDogPosition).magnitude(), 0, 0.5f);
    EXPECT_FALSE(panel->dogBool);
}

}  // namespace
