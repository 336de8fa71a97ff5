// The asexual stories, headless on their own scene at a fixed step: a sample's click (the cards
// moved on only in guided mode, once a click; the eye button 2 s later), the cloning story's eggs
// (the second release moves it on once, 2.5 s later), its messages' timing, its pause, the end panel
// after the video, and the guided chain's back steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/MeshOutline.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "experiments/biology/reproduction_module/Asexual.h"
#include "framework/instructions/InstructionsManager.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/biology/reproduction_module/ReproductionScene.h"

namespace {

namespace R = Reproduction_Module;
using engine::testkit::Any;
using engine::testkit::Obj;
using engine::testkit::Shown;

struct Asexual : reproduction_test::ReproductionScene {
    void SetUp() override { Load("Asexual_Reproduction"); }
    framework::InstructionsManager* Cards() {
        return Any("InstructionsManager")->GetComponent<framework::InstructionsManager>();
    }
    R::wait_for_second* Story() { return Any("CloningStory")->GetComponent<R::wait_for_second>(); }
    R::Intruction_Manager* Chain() { return Any("Guide")->GetComponent<R::Intruction_Manager>(); }
    engine::Button* ButtonAt(const std::string& path) {
        auto* go = Any(path) ? Any(path) : engine::testkit::AnyNamed(path);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    void OpenCloning() {
        Click("Canvas/DisplayMenu/Cloning");
        Run(0.5f);
    }
};

TEST_F(Asexual, ASampleClickMovesTheCardsOnlyInGuidedModeOnceAClick) {
    struct Case {
        const char* what;
        bool guided;
        int clicks;
        int moved;  // cards moved on
    } cases[] = {{"free mode", false, 1, 0}, {"guided mode", true, 1, 1}, {"guided mode, two quick clicks", true, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load("Asexual_Reproduction");
        if (c.guided) {
            Click("Canvas/GuidedModeButton");
            Click("Canvas/InstructionCard/GuideNext");
        }
        Click("Canvas/DisplayMenu/BinaryFission");
        const int before = Cards()->instructionCounter;
        for (int k = 0; k < c.clicks; ++k) Press("Topics/BinaryFission/Amoeba");
        EXPECT_EQ(Cards()->instructionCounter - before, c.moved);
    }
}

TEST_F(Asexual, APlayedSampleShowsItsEyeTwoSecondsLaterWithItsOutlineOff) {
    Click("Canvas/DisplayMenu/BinaryFission");
    auto* amoeba = Obj("Topics/BinaryFission/Amoeba");
    EXPECT_TRUE(amoeba->GetComponent<engine::MeshOutline>()->enabled());
    Press("Topics/BinaryFission/Amoeba");
    EXPECT_FALSE(amoeba->GetComponent<engine::MeshOutline>()->enabled());
    Run(1.5f);
    EXPECT_FALSE(Shown("Canvas/BinaryEyeButton"));
    Run(0.6f);
    EXPECT_TRUE(Shown("Canvas/BinaryEyeButton"));
    // The halves have moved apart: the amoeba divided.
    EXPECT_LT(Obj("Topics/BinaryFission/Amoeba/AmoebaHalfLeft")->transform()->localPosition.x, -0.05f);
}

// The amoeba lies spread on the floor of a dish of water, under its surface and inside its rim, as
// flat as a living amoeba creeping on glass, its nucleus in it: it was an egg-shaped lump on top of a
// dish that held no water.
TEST_F(Asexual, TheAmoebaLiesFlatUnderTheWaterOfItsDish) {
    Click("Canvas/DisplayMenu/BinaryFission");
    Run(0.5f);
    auto box = [](const std::string& path) { return Obj(path)->GetComponent<engine::Renderer>()->bounds(); };
    ASSERT_TRUE(Obj("Topics/BinaryFission/AmoebaDish/AmoebaDishWater")) << "the dish holds water";
    const engine::Bounds water = box("Topics/BinaryFission/AmoebaDish/AmoebaDishWater");
    const engine::Bounds glass = box("Topics/BinaryFission/AmoebaDish/AmoebaDishGlass");
    const engine::Bounds nucleus = box("Topics/BinaryFission/Amoeba/AmoebaHalfLeft/NucleusLeft");
    for (const char* half : {"Left", "Right"}) {
        SCOPED_TRACE(half);
        const engine::Bounds cell =
            box(std::string("Topics/BinaryFission/Amoeba/AmoebaHalf") + half + "/Cytoplasm" + half);
        EXPECT_LT(cell.max().y, water.max().y) << "under the water's surface";
        EXPECT_GT(cell.min().y, water.min().y - 0.002f) << "on the dish's floor, not through it";
        EXPECT_GT(cell.min().x, glass.min().x);
        EXPECT_LT(cell.max().x, glass.max().x) << "inside the dish's rim";
        EXPECT_GT(std::min(cell.size().x, cell.size().z), 4 * cell.size().y) << "flat, spread on the glass";
        EXPECT_TRUE(cell.min().x < nucleus.center.x && nucleus.center.x < cell.max().x) << "the nucleus in it";
    }
    // Divided, the two daughters stay in the water, inside the rim.
    Press("Topics/BinaryFission/Amoeba");
    Run(3.5f);
    for (const char* half : {"Left", "Right"}) {
        const engine::Bounds cell =
            box(std::string("Topics/BinaryFission/Amoeba/AmoebaHalf") + half + "/Cytoplasm" + half);
        EXPECT_GT(cell.min().x, glass.min().x) << half;
        EXPECT_LT(cell.max().x, glass.max().x) << half;
    }
}

// Guided mode begun after the amoeba was divided in free mode asks for a division still to come:
// the card said "Click the amoeba in the dish to see it divide" over two daughters already apart,
// and the click divided nothing.
TEST_F(Asexual, GuidedModeAfterAFreePlayFindsTheAmoebaWholeAndItsClickDividesIt) {
    Click("Canvas/DisplayMenu/BinaryFission");
    Press("Topics/BinaryFission/Amoeba");
    Run(3.5f);
    auto apart = [] { return Obj("Topics/BinaryFission/Amoeba/AmoebaHalfLeft")->transform()->localPosition.x; };
    ASSERT_LT(apart(), -0.1f) << "divided in free mode";
    Click("Canvas/BackButton");
    Click("Canvas/GuidedModeButton");
    Click("Canvas/InstructionCard/GuideNext");
    Click("Canvas/DisplayMenu/BinaryFission");
    Run(0.5f);
    EXPECT_NEAR(apart(), 0, 1e-3f) << "one amoeba again";
    Press("Topics/BinaryFission/Amoeba");
    Run(3.5f);
    EXPECT_LT(apart(), -0.1f) << "the click divides it";
}

// The yeast's bud starts as a speck on the cell's side and grows out of it, nearly as big as its
// parent and never bigger: a bud blown up past the cell would hide it, and the budding with it.
TEST_F(Asexual, ThePlayedYeastsBudGrowsOnItsSideToNearlyItsSize) {
    Click("Canvas/DisplayMenu/Budding");
    Run(0.5f);
    auto* cell = Obj("Topics/Budding/Yeast/YeastCell")->GetComponent<engine::Renderer>();
    auto* bud = Obj("Topics/Budding/Yeast/Bud")->GetComponent<engine::Renderer>();
    const float parent = cell->bounds().size().x;
    EXPECT_LT(bud->bounds().size().x, parent * 0.2f) << "before the click the bud is a speck";
    Press("Topics/Budding/Yeast");
    for (int third = 1; third <= 2; ++third) {
        Run(1);
        EXPECT_LT(bud->bounds().min().x, cell->bounds().max().x) << third << "/3 grown, on the cell's side";
    }
    Run(1.5f);
    const engine::Bounds grown = bud->bounds();
    EXPECT_GT(grown.size().x, parent * 0.5f) << "the bud has grown";
    EXPECT_LT(grown.size().x, parent) << "nearly as big as the parent, not bigger";
    EXPECT_LT(grown.min().x, cell->bounds().max().x) << "still joined to the cell's side";
    EXPECT_GT(grown.max().x, cell->bounds().max().x) << "out of it, not inside it";
}

TEST_F(Asexual, TheSecondEggMovesTheStoryOnOnceTwoAndAHalfSecondsLater) {
    OpenCloning();
    auto* story = Story();
    Click("Canvas/GoatButtons/WhiteGoatButton");
    Run(3);
    EXPECT_FALSE(Shown("Canvas/Anim1Panel")) << "one goat's cell alone moves nothing";
    // The white goat's egg released again (as a scene event might) still waits for the black goat's.
    Any("WhiteGoatEgg")->GetComponent<R::EggReleaseControl>()->ReleaseEgg();
    Run(3);
    EXPECT_FALSE(Shown("Canvas/Anim1Panel"));
    Click("Canvas/GoatButtons/BlackGoatButton");
    Run(2.3f);
    EXPECT_FALSE(Shown("Canvas/Anim1Panel"));
    Run(0.4f);
    EXPECT_TRUE(Shown("Canvas/Anim1Panel"));
    EXPECT_FALSE(Shown("Topics/Cloning/WhiteGoat"));
    EXPECT_FALSE(Shown("Canvas/BackButton")) << "the story runs forward only";
    // A second release after that starts no second story.
    Any("BlackGoatEgg")->GetComponent<R::EggReleaseControl>()->ReleaseEgg();
    Any("WhiteGoatEgg")->GetComponent<R::EggReleaseControl>()->ReleaseEgg();
    Run(8);
    EXPECT_TRUE(Shown("Canvas/Anim1Panel/NewAnimPanel/Message1")) << "the messages run once, on their own clock";
    (void)story;
}

TEST_F(Asexual, TheMessagesShowEightThenTwelveSecondsAndTheLastStays) {
    Story()->DisableElements();
    struct Step {
        float after;  // seconds since the story started
        int shown;    // the message shown
    } steps[] = {{0.2f, 0}, {7.8f, 0}, {8.2f, 1}, {19.8f, 1}, {20.2f, 2}, {40, 2}};
    float at = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.after);
        Run(s.after - at);
        at = s.after;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Shown("Canvas/Anim1Panel/NewAnimPanel/Message" + std::to_string(k)), k == s.shown) << k;
    }
}

TEST_F(Asexual, ThePauseFreezesTheStoryAndItsVideoAndPlayGoesOn) {
    OpenCloning();
    Click("Canvas/GoatButtons/WhiteGoatButton");
    Click("Canvas/GoatButtons/BlackGoatButton");
    Run(3);
    auto* video = Any("Canvas/Anim1Panel/AnimPanel/CloningVideo/VideoPicture")->GetComponent<engine::VideoPlayer>();
    EXPECT_TRUE(video->isPlaying());
    Click("Canvas/Anim1Panel/AnimPanel/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0) << "the first press pauses";
    EXPECT_FALSE(video->isPlaying());
    Run(20);
    EXPECT_TRUE(Shown("Canvas/Anim1Panel/NewAnimPanel/Message0")) << "the messages wait with the video";
    Click("Canvas/Anim1Panel/AnimPanel/PlayButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(video->isPlaying());
}

TEST_F(Asexual, TheEndPanelComesOnlyOnceTheVideoHasEnded) {
    OpenCloning();
    Click("Canvas/GoatButtons/WhiteGoatButton");
    Click("Canvas/GoatButtons/BlackGoatButton");
    Run(3);
    Run(24);
    EXPECT_FALSE(Shown("Canvas/Anim1Panel/AnimPanel4")) << "the 27 s video still plays";
    // The video lasts as long as the messages told over it: the lamb's birth comes after the last of
    // them (the embryo placed in the surrogate mother), not between them.
    EXPECT_TRUE(Shown("Canvas/Anim1Panel/NewAnimPanel/Message2"));
    Run(6);
    EXPECT_TRUE(Shown("Canvas/Anim1Panel/AnimPanel4"));
    EXPECT_TRUE(Shown("Canvas/Anim1Panel/NewAnimPanel/Message2")) << "the last message stays with the end";
    EXPECT_FALSE(Shown("Canvas/Anim1Panel/AnimPanel"));
    Click("Canvas/Anim1Panel/AnimPanel4/TubeButton");
    Run(1.8f);
    EXPECT_FALSE(Shown("Topics/Cloning/Lamb"));
    Run(0.4f);
    EXPECT_TRUE(Shown("Topics/Cloning/Lamb")) << "the lamb 2 s after the embryo is placed";
}

// At the end the surrogate mother and the lamb stand on the table under the last message and the
// end text: neither card covers a head or a body of them, on a laptop's screen.
TEST_F(Asexual, TheEndTextsStandClearOfTheSheep) {
    const on_screen::LaptopScreen laptop;
    OpenCloning();
    Click("Canvas/GoatButtons/WhiteGoatButton");
    Click("Canvas/GoatButtons/BlackGoatButton");
    Run(33);
    Click("Canvas/Anim1Panel/AnimPanel4/TubeButton");
    Run(2.5f);
    ASSERT_TRUE(Shown("Topics/Cloning/Lamb"));
    for (const char* card :
         {"Canvas/Anim1Panel/AnimPanel4/EndText", "Canvas/Anim1Panel/NewAnimPanel/Message2"})
        for (const char* part : {"SurrogateMotherHead", "SurrogateMotherBody", "LambHead", "LambBody"}) {
            SCOPED_TRACE(std::string(card) + " over " + part);
            ASSERT_TRUE(Shown(card));
            const std::string sheep = std::string(part).rfind("Lamb", 0) == 0 ? "Lamb/" : "SurrogateMother/";
            EXPECT_FALSE(on_screen::Laid(card).Overlaps(on_screen::Drawn("Topics/Cloning/" + sheep + part)));
        }
    // Read from the top, the story keeps its order: the embryo placed in the surrogate mother, then
    // the lamb born (the lamb's birth stood over the embryo's).
    const engine::Rect embryo = on_screen::Laid("Canvas/Anim1Panel/NewAnimPanel/Message2");
    const engine::Rect born = on_screen::Laid("Canvas/Anim1Panel/AnimPanel4/EndText");
    EXPECT_GE(embryo.y, born.y + born.height) << "the lamb's birth reads before the embryo";
}

// The lamb is cloned from a sheep's cell: every word of the story, from its buttons to the end
// panel, names the donors as sheep, as its heading does.
TEST_F(Asexual, TheCloningStorysWordsAgreeWithItsHeadingThatTheDonorsAreSheep) {
    std::string seen;
    auto look = [&seen] {
        for (const auto& t : engine::UiTestDriver::VisibleTexts()) seen += t.text + "\n";
    };
    OpenCloning();
    look();
    Click("Canvas/GoatButtons/WhiteGoatButton");
    Click("Canvas/GoatButtons/BlackGoatButton");
    for (float wait : {3.f, 8.f, 12.f, 8.f}) {
        Run(wait);
        look();
    }
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/CloningHeading").find("sheep"), std::string::npos);
    Click("Canvas/Anim1Panel/AnimPanel4/TubeButton");
    look();
    for (const char* word : {"white sheep", "black-faced sheep", "lamb", "The lamb is born"})
        EXPECT_NE(seen.find(word), std::string::npos) << word << " in:\n" << seen;
    for (const char* word : {"goat", "Goat"}) EXPECT_EQ(seen.find(word), std::string::npos) << seen;
    // The end's words and the last message, both on the screen, each read whole.
    ASSERT_TRUE(Shown("Canvas/Anim1Panel/NewAnimPanel/Message2"));
    EXPECT_FALSE(on_screen::Laid("Canvas/Anim1Panel/AnimPanel4/EndText")
                     .Overlaps(on_screen::Laid("Canvas/Anim1Panel/NewAnimPanel/Message2")));
}

// Guided mode walked as a student walks it: each card shows its Next only when it asks for Next (on
// a card that asks for a control or a click, its Next moved the card on with the control not
// pressed: past "Press Binary fission." to the amoeba's card with no amoeba on the bench), and the
// card stands clear of the menu's last button.
TEST_F(Asexual, EachGuidedCardShowsItsNextOnlyWhenItAsksForNext) {
    Click("Canvas/GuidedModeButton");
    Run(0.5f);
    WalkGuided(
        {
            {"Guided mode walks you through binary fission", true, "Canvas/InstructionCard/GuideNext", 0.5f},
            {"Press Binary fission", false, "Canvas/DisplayMenu/BinaryFission", 0.5f},
            {"Click the amoeba", false, "3D:Topics/BinaryFission/Amoeba", 2.5f},
            {"Press Look at the stages", false, "Canvas/BinaryEyeButton", 0.3f},
            {"Press Next stage", false, "Canvas/BinaryFissionStages/NextButton1", 0.3f},
            {"Press Previous", false, "Canvas/BinaryFissionStages/PreviousButton1", 0.3f},
            {"Now explore budding and cloning", true, ""},
        },
        [] {
            // The card stands clear of the menu's last button (it met it at its foot).
            EXPECT_FALSE(on_screen::Laid("Canvas/InstructionCard")
                             .Overlaps(on_screen::Laid("Canvas/DisplayMenu/OrgansButton")));
        });
}

TEST_F(Asexual, TheChainsBackStepsActOnlyAfterTheirPreviousStep) {
    Click("Canvas/GuidedModeButton");
    auto* m = Chain();
    auto* budding = ButtonAt("Canvas/DisplayMenu/Budding");
    auto* cloning = ButtonAt("Canvas/DisplayMenu/Cloning");
    struct Step {
        const char* what;
        void (R::Intruction_Manager::*op)();
        bool budding, cloning;  // usable after the step
    } steps[] = {
        {"back before previous", &R::Intruction_Manager::I_Back, false, false},
        {"previous", &R::Intruction_Manager::I_Previous, false, false},
        {"back", &R::Intruction_Manager::I_Back, true, false},
        {"budding", &R::Intruction_Manager::I_Budding, false, false},
        {"back after budding", &R::Intruction_Manager::I_Back, false, false},
        {"second back before its previous", &R::Intruction_Manager::I_Back2, false, false},
        {"second previous", &R::Intruction_Manager::I_Previous2, false, false},
        {"second back", &R::Intruction_Manager::I_Back2, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        (m->*s.op)();
        EXPECT_EQ(budding->interactable, s.budding);
        EXPECT_EQ(cloning->interactable, s.cloning);
    }
    // Outside guided mode the chain's steps change nothing.
    m->refInstraction->InstructionEnded();
    m->I_Cloning();
    EXPECT_TRUE(cloning->interactable);
}

}  // namespace
