// The in vitro story, headless on the fertilisation scene at a fixed step: the video part's texts in
// turn, the second set-up only once the video has ended (not at the texts' last step), its pending
// steps dropped then, and the test tube opening the board 3.1 s after its press; in guided mode a
// press on a model moves the cards on.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Probes.h"
#include "experiments/biology/reproduction_module/InVitro.h"
#include "framework/instructions/InstructionsManager.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/biology/reproduction_module/ReproductionScene.h"

namespace {

namespace R = Reproduction_Module;
using engine::testkit::Any;
using engine::testkit::Shown;

struct InVitro : reproduction_test::ReproductionScene {
    void SetUp() override {
        Load("Fertilisation");
        Click("Canvas/StoryMenu/InVitroButton");
    }
};

TEST_F(InVitro, TheVideoPartRunsItsTextsAndEndsWithTheVideo) {
    Press("InVitroLab/WomanModel");
    struct Step {
        float at;           // seconds after the press
        const char* shown;  // the text on screen
        bool video;         // the video part still shown
    } steps[] = {{3.5f, "", false},      {4.2f, "InVitroText0", true}, {9.6f, "InVitroText1", true},
                 {23.6f, "InVitroText2", true}, {27.5f, "InVitroText2", true}, {28.3f, "", false}};
    float now = 0.1f;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        Run(s.at - now);
        now = s.at;
        for (int k = 0; k < 3; ++k) {
            const std::string text = "Canvas/InVitroText" + std::to_string(k);
            EXPECT_EQ(Shown(text), text == std::string("Canvas/") + s.shown) << text;
        }
        EXPECT_EQ(Shown("Canvas/InVitroVideo"), s.video);
        // Nothing of the bench peeks out round the video: the mother left on the bench with her
        // podium gone stood on nothing, her head over the picture's top edge.
        const engine::Rect mother = on_screen::Drawn(Any("InVitroLab/WomanModel"));  // empty when not drawn
        if (s.video && mother.width > 0) {
            const engine::Rect picture = on_screen::Laid("Canvas/InVitroVideo/InVitroPicture");
            EXPECT_TRUE(mother.x >= picture.x && mother.y >= picture.y &&
                        mother.x + mother.width <= picture.x + picture.width &&
                        mother.y + mother.height <= picture.y + picture.height)
                << "the mother shows round the video";
        }
    }
    EXPECT_TRUE(Shown("InVitroLab/WomanModel2"));
    EXPECT_TRUE(Shown("InVitroLab/TestTube"));
    EXPECT_FALSE(Shown("InVitroLab/WomanModel"));
}

// After the video the student is asked for the test tube: the hint names it, not the mother it named
// before, and the tube on its podium is drawn big enough to be seen and pressed, its fluid in it.
TEST_F(InVitro, AfterTheVideoTheHintNamesTheTestTubeAndTheTubeIsSeen) {
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/InVitroHint").find("model"), std::string::npos);
    Press("InVitroLab/WomanModel");
    Run(29);
    ASSERT_TRUE(Shown("InVitroLab/TestTube"));
    EXPECT_NE(engine::testkit::ShownTextOf("Canvas/InVitroHint").find("test tube"), std::string::npos);
    const engine::Rect tube = on_screen::Drawn("InVitroLab/TestTube");
    const engine::Rect mother = on_screen::Drawn("InVitroLab/WomanModel2");
    EXPECT_GT(tube.height, mother.height * 0.25f) << "a tube a fifth of its size is a splinter beside her";
    EXPECT_LT(tube.height, mother.height);
    EXPECT_TRUE(Shown("InVitroLab/TestTube/TestTubeFluid"));
}

// The video's controls offer what can be done to it: Pause while it plays, Play while it is
// paused, never both at once.
TEST_F(InVitro, TheVideoOffersPauseWhilePlayingAndPlayWhilePaused) {
    Press("InVitroLab/WomanModel");
    Run(4.5f);
    ASSERT_TRUE(Shown("Canvas/InVitroVideo"));
    struct Step {
        const char* click;  // the control pressed, or none
        bool pause, play;   // the controls shown then
        float timeScale;
    } steps[] = {{nullptr, true, false, 1},
                 {"Canvas/InVitroPause", false, true, 0},
                 {"Canvas/InVitroPlay", true, false, 1}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.click ? s.click : "the video starts");
        if (s.click) Click(s.click);
        Run(0.2f);
        EXPECT_EQ(Shown("Canvas/InVitroPause"), s.pause);
        EXPECT_EQ(Shown("Canvas/InVitroPlay"), s.play);
        EXPECT_EQ(engine::Time::timeScale, s.timeScale);
    }
}

TEST_F(InVitro, AVideoThatEndsEarlyDropsTheStepsStillDue) {
    Press("InVitroLab/WomanModel");
    Run(4.5f);
    Any("InVitroLab/WomanModel")->GetComponent<R::InVitroBeginingAnim>()->SecondSetUp();
    Run(25);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(Shown("Canvas/InVitroText" + std::to_string(k))) << k;
    EXPECT_FALSE(Shown("Canvas/Big2"));
}

TEST_F(InVitro, TheTestTubeOpensTheBoardThreeSecondsLater) {
    Press("InVitroLab/WomanModel");
    Run(29);
    Press("InVitroLab/TestTube");
    Run(2.8f);
    EXPECT_FALSE(Shown("Canvas/InVitroBoard"));
    Run(0.4f);
    EXPECT_TRUE(Shown("Canvas/InVitroBoard"));
    EXPECT_TRUE(Shown("Canvas/InVitroBoard/InVitroLady5"));
    EXPECT_FALSE(Shown("InVitroLab/WomanModel2"));
    EXPECT_FALSE(Shown("Canvas/InVitroHint")) << "the hint for the test tube goes once it is done";
}

TEST_F(InVitro, InGuidedModeAPressMovesTheCardsOnEvenWithoutTheStorysTag) {
    Click("Canvas/GuidedModeButton");
    auto* cards = Any("InstructionsManager")->GetComponent<framework::InstructionsManager>();
    const int before = cards->instructionCounter;
    auto* woman = Any("InVitroLab/WomanModel");
    woman->tag = "Untagged";
    Press("InVitroLab/WomanModel");
    EXPECT_EQ(cards->instructionCounter, before + 1);
    Run(5);
    EXPECT_FALSE(Shown("Canvas/InVitroVideo")) << "without its tag the story does not start";
}

}  // namespace
