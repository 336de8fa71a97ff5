// The fertilisation picture stories, headless on their own scene at a fixed step: each click
// uncovers the next pictures and frees the next one (a later picture cannot be clicked first), a
// picture answers one click, autoplay replays the strip a step a second to its end (a second press
// starts it over), back stops a show, and the two stories end their back actions differently.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/biology/reproduction_module/Fertilisation.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/biology/reproduction_module/ReproductionScene.h"

namespace {

namespace R = Reproduction_Module;
using engine::testkit::Any;
using engine::testkit::Shown;

const std::string kMother = "Canvas/InternalContent/";
const std::string kBirds = "Canvas/ExternalContent/";

struct Fertilisation : reproduction_test::ReproductionScene {
    void SetUp() override { Load("Fertilisation"); }
    R::Instructions* Internal() { return Any("Instructions")->GetComponent<R::Instructions>(); }
    engine::Button* ButtonAt(const std::string& path) { return Any(path)->GetComponent<engine::Button>(); }
    bool Covered(const std::string& path) {
        auto* image = Any(path)->GetComponent<engine::Image>();
        return image->activeSprite() == Internal()->blackImage;
    }
};

TEST_F(Fertilisation, EachMotherPictureUncoversItsChildrenAndFreesTheNext) {
    Click("Canvas/StoryMenu/InternalButton");
    for (int k = 2; k <= 5; ++k) EXPECT_FALSE(ButtonAt(kMother + "LadyImage" + std::to_string(k))->interactable) << k;
    EXPECT_FALSE(ButtonAt(kMother + "AutoPlayButton1")->interactable);
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(Covered(kMother + "ChildImage" + std::to_string(k))) << k;
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const std::string lady = kMother + "LadyImage" + std::to_string(k);
        Click(lady);
        EXPECT_FALSE(ButtonAt(lady)->enabled()) << "a picture answers one click";
        if (k < 5) {
            for (int i : {2 * k - 1, 2 * k}) EXPECT_FALSE(Covered(kMother + "ChildImage" + std::to_string(i))) << i;
            if (k < 4) {
                EXPECT_TRUE(Covered(kMother + "ChildImage" + std::to_string(2 * k + 1)));
            }
            EXPECT_TRUE(ButtonAt(kMother + "LadyImage" + std::to_string(k + 1))->interactable);
        } else {
            EXPECT_FALSE(Covered(kMother + "Baby"));
            EXPECT_TRUE(ButtonAt(kMother + "AutoPlayButton1")->interactable);
        }
    }
}

TEST_F(Fertilisation, TheMothersShowRevealsAStepASecondToTheBabyAtTenSeconds) {
    Click("Canvas/StoryMenu/InternalButton");
    for (int k = 1; k <= 5; ++k) Click(kMother + "LadyImage" + std::to_string(k));
    Click(kMother + "AutoPlayButton1");
    struct Step {
        float at;
        const char* shown;
        const char* hidden;
    } steps[] = {{0.5f, "", "LadyImage1"},        {1.5f, "LadyImage1", "ChildImage1"},
                 {2.5f, "ChildImage2", "LadyImage2"}, {2.5f, "WeeksText1", "WeeksText2"},
                 {9.5f, "LadyImage5", "Baby"},     {10.5f, "Baby", ""}};
    float now = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        Run(s.at - now);
        now = s.at;
        if (*s.shown) {
            EXPECT_TRUE(Shown(kMother + s.shown)) << s.shown;
        }
        if (*s.hidden) {
            EXPECT_FALSE(Shown(kMother + s.hidden)) << s.hidden;
        }
    }
    EXPECT_TRUE(ButtonAt("Canvas/BackButton")->interactable);
    // Beside the app's Back (which leaves the lab) this one says where it goes.
    EXPECT_EQ(engine::testkit::TextOf("Canvas/BackButton/BackButtonText"), "Back to menu");
    EXPECT_FALSE(ButtonAt("Canvas/ResetButton")->interactable);
    EXPECT_FALSE(ButtonAt(kMother + "AutoPlayButton1")->interactable);
}

TEST_F(Fertilisation, ASecondAutoplayStartsTheShowOverAndBackStopsIt) {
    Click("Canvas/StoryMenu/InternalButton");
    for (int k = 1; k <= 5; ++k) Click(kMother + "LadyImage" + std::to_string(k));
    Click(kMother + "AutoPlayButton1");
    Run(5);
    Click(kMother + "AutoPlayButton1");
    Run(0.5f);
    EXPECT_FALSE(Shown(kMother + "LadyImage1")) << "the strip hidden again for the new show";
    Run(5);
    EXPECT_FALSE(Shown(kMother + "Baby")) << "no first show running on beside it";
    Click("Canvas/BackButton");
    Run(6);
    EXPECT_FALSE(Shown(kMother + "Baby"));
    EXPECT_FALSE(Shown("Canvas/InternalContent")) << "back closes the board";
}

TEST_F(Fertilisation, TheBirdStripEndsOnTheChickenAndItsBackHidesItsAutoplay) {
    Click("Canvas/StoryMenu/ExternalButton");
    EXPECT_FALSE(ButtonAt(kBirds + "Bird3")->interactable);
    for (int k = 1; k <= 5; ++k) Click(kBirds + "Bird" + std::to_string(k));
    EXPECT_TRUE(ButtonAt(kBirds + "AutoPlayButton2")->interactable);
    Click(kBirds + "AutoPlayButton2");
    Run(5.5f);
    EXPECT_FALSE(Shown(kBirds + "Chicken"));
    Run(1);
    EXPECT_TRUE(Shown(kBirds + "Chicken")) << "the last picture 6 s after the press";
    auto* external = Any("Instructions2")->GetComponent<R::Instructions2>();
    Click("Canvas/BackButton");
    EXPECT_FALSE(external->autoPlayButton2->activeSelf());
    auto* internal = Internal();
    Click("Canvas/StoryMenu/InternalButton");
    Click("Canvas/BackButton");
    EXPECT_TRUE(internal->autoPlayButton1->activeSelf()) << "the mother's autoplay button keeps its visibility";
}

// Guided mode walked as a student walks it: each card shows its Next only when it asks for Next. On
// a card that asks for a control or a click, its Next moved the card on with the control not
// pressed (past "Press Internal fertilisation." to a picture's card with no picture shown).
TEST_F(Fertilisation, EachGuidedCardShowsItsNextOnlyWhenItAsksForNext) {
    Click("Canvas/GuidedModeButton");
    Run(0.5f);
    const float w = 0.5f;
    WalkGuided({
        {"Guided mode shows how a child grows", true, "Canvas/InstructionCard/GuideNext", w},
        {"Press Internal fertilisation", false, "Canvas/StoryMenu/InternalButton", w},
        {"Click the mother's picture", false, kMother + "LadyImage1", w},
        {"Click the mother's picture", false, kMother + "LadyImage2", w},
        {"Click the mother's picture", false, kMother + "LadyImage3", w},
        {"Click the mother's picture", false, kMother + "LadyImage4", w},
        {"Click the mother's picture", false, kMother + "LadyImage5", w},
        {"Press Autoplay", false, kMother + "AutoPlayButton1", w},
        // The menu's way back named by its caption ("press Back" was the app's Back, out of the lab).
        {"Watch the strip, then press Back to menu", false, "Canvas/BackButton", w},
        // The way on is cards of their own: the one card that named it stayed up over both stories.
        {"Press External fertilisation", false, "Canvas/StoryMenu/ExternalButton", w},
        {"Click the egg", false, kBirds + "Bird1", w},
        {"Click the picture it uncovered", false, kBirds + "Bird2", w},
        {"Click the picture it uncovered", false, kBirds + "Bird3", w},
        {"Click the picture it uncovered", false, kBirds + "Bird4", w},
        {"Click the picture it uncovered", false, kBirds + "Bird5", w},
        {"Press Finish", true, ""},
    });
}

// In guided mode the card stands clear of the menu's buttons and the story's words and buttons: at
// the menu, at each card of the mother's story, and on the bird's board after it, the card covers
// none (it stood over the left end of the mother's words, "Internal" cut to "ernal", and over the
// lower half of the menu's "Human reproductive organs").
TEST_F(Fertilisation, TheGuidedCardLeavesTheStorysWordsAndButtonsInSight) {
    auto clear = [&](const char* where) {
        SCOPED_TRACE(where);
        ASSERT_TRUE(Shown("Canvas/InstructionCard"));
        const engine::Rect card = on_screen::Laid("Canvas/InstructionCard");
        for (const std::string& path :
             {std::string("Canvas/StoryMenu/OrgansButton"), std::string("Canvas/StoryMenu/InternalButton"),
              kMother + "InterFertilizationText", kMother + "AutoPlayButton1", kMother + "PlayAgain1",
              kBirds + "ExternalFertilizationText", kBirds + "AutoPlayButton2", kBirds + "PlayAgain2"})
            if (Shown(path)) {
                EXPECT_FALSE(card.Overlaps(on_screen::Laid(path))) << "the card over " << path;
            }
    };
    Click("Canvas/GuidedModeButton");
    Click("Canvas/InstructionCard/GuideNext");
    clear("the menu asked");
    Click("Canvas/StoryMenu/InternalButton");
    clear("the first picture asked");
    for (int k = 1; k <= 5; ++k) Click(kMother + "LadyImage" + std::to_string(k));
    clear("Autoplay asked");
    Click(kMother + "AutoPlayButton1");
    Run(11);
    clear("the strip watched");
    Click("Canvas/BackButton");
    Click("Canvas/StoryMenu/ExternalButton");
    Run(0.5f);
    clear("the bird's board");
}

}  // namespace
