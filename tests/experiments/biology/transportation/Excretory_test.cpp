// Transportation in animals and plants: the excretory system's concept panel, headless from the
// module's own scene: the person and the kidney in turn at each click (only the turn to the kidney
// reports its step), the kidney at work on the close camera with its four texts, the reset from the
// kidney view and in the middle of the animation.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "experiments/biology/transportation/Cameras.h"
#include "experiments/biology/transportation/Excretory.h"
#include "experiments/biology/transportation/Frame.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "tests/experiments/biology/transportation/TransportLab.h"

namespace {

using namespace TransportationInAnimalsAndPlants;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;

using transport_test::kScene;
// Ends in a slash, as kUi does, so that a test can append a child's path directly. kHint is a
// whole path and takes nothing after it.
const std::string kWorld = "ConceptExcretoryWorld/";
const std::string kUi = "UICanvas/ConceptExcretoryUI/";
const std::string kHint = "UICanvas/AnimPlayer/HintPanel/HintText";

class TransportationKidneyPanel : public transport_test::TransportLab {
  protected:
    // A fatal failure in the base SetUp only returns from that function, so it is checked here
    // before anything in the scene is clicked. The tab comes before the row's button, and each
    // test then starts on the person.
    void SetUp() override {
        TransportLab::SetUp();
        if (HasFatalFailure()) return;
        Click("UICanvas/TabBar/ExcretoryTab");
        Click("UICanvas/TabBar/ExcretoryRow/ConceptExcretoryTab");
    }
    // Serves both directions: the press goes to the same ExcretoryModel object whether the person
    // or the kidney is showing. The step after it lets the world run one frame before the test
    // looks at the view.
    void ClickPerson() {
        engine::testkit::PressPart(world, kWorld + "ExcretoryModel");
        world.Step();
    }
    // True only with the still kidney shown and the person hidden. False alone does not prove the
    // person is back, since it also fits both or neither showing, so the tests check the person's
    // own objects or prompt as well.
    bool OnKidney() { return Shown(kWorld + "KidneyBranch/StillKidney") && !Shown(kWorld + "ExcretoryModel/FullModel"); }
    bool Live(engine::Camera* c) { return c->gameObject()->activeInHierarchy(); }
};

TEST_F(TransportationKidneyPanel, EachClickTurnsBetweenThePersonAndTheKidneyAndOnlyTheKidneyReports) {
    EXPECT_TRUE(Shown(kWorld + "ExcretoryModel/FullModel/ExcretoryLabels"));
    EXPECT_TRUE(kit::AtStep(kKidneyChosen));
    // (the click's view, whether it finished the kidney step).
    for (int round = 0; round < 2; ++round) {
        // Puts the guidance back before each turn to the kidney. The first round leaves it at
        // kKidneyPlayed, so without this the second round's check would pass even if the second
        // turn reported nothing.
        kit::JumpToStep(kKidneyChosen);
        ClickPerson();
        EXPECT_TRUE(OnKidney()) << round;
        EXPECT_TRUE(Shown(kWorld + "KidneyParts/RenalArteryName"));
        EXPECT_TRUE(Shown(kUi + "PlayKidneyButton"));
        EXPECT_FALSE(Shown(kUi + "ClickOnPerson")) << "the prompt to click the person stays over the kidney";
        EXPECT_TRUE(kit::AtStep(kKidneyPlayed)) << "the turn to the kidney reports every time";
        ClickPerson();
        EXPECT_FALSE(OnKidney());
        EXPECT_TRUE(Shown(kUi + "ClickOnPerson")) << "the prompt back with the person";
        EXPECT_TRUE(Shown(kWorld + "ExcretoryModel/FullModel/ExcretoryLabels"));
        EXPECT_FALSE(Shown(kUi + "PlayKidneyButton"));
        EXPECT_TRUE(kit::AtStep(kKidneyPlayed)) << "the turn back reports nothing";
    }
}

TEST_F(TransportationKidneyPanel, AResetFromTheKidneyViewStartsAgainOnThePerson) {
    ClickPerson();
    ASSERT_TRUE(OnKidney());
    Click("UICanvas/ResetButton");
    EXPECT_FALSE(OnKidney());
    EXPECT_TRUE(Shown(kUi + "ClickOnPerson")) << "the prompt back with the person";
    EXPECT_TRUE(kit::AtStep(kKidneyChosen));
    // Shows that the reset also put back which view comes next: had it only changed what is
    // visible, this click could turn to the person instead.
    ClickPerson();
    EXPECT_TRUE(OnKidney()) << "the first click after the reset goes to the kidney";
}

TEST_F(TransportationKidneyPanel, PlayShowsTheKidneyAtWorkWithItsFourTextsOnTheCloseCamera) {
    ClickPerson();
    Click(kUi + "PlayKidneyButton");
    auto* cams = GameController::instance.get();
    EXPECT_TRUE(Live(cams->animationCamera.get()));
    EXPECT_FALSE(Live(cams->useCaseCamera.get()));
    EXPECT_FALSE(Shown(kUi + "PlayKidneyButton"));
    EXPECT_FALSE(Shown(kUi + "ClickOnPerson")) << "no prompt to click the person under the kidney at work";
    EXPECT_FALSE(Shown("UICanvas/LabelsButton"));
    EXPECT_FALSE(Shown(kWorld + "KidneyParts"));
    EXPECT_TRUE(Shown(kWorld + "KidneyBranch/AnimatedKidney"));
    EXPECT_TRUE(Shown("UICanvas/AnimPlayer/PauseButton"));
    EXPECT_FALSE(kit::AtStep(kKidneyPlayed)) << "play finishes its step";
    // The expected words are read from the component itself, so rewording them in the scene does
    // not break the test.
    auto* texts = Obj(kWorld + "KidneyBranch/AnimatedKidney")->GetComponent<ShowKidneyAnimationsTexts>();
    // (seconds since play, the text then): the animation runs at half speed.
    const struct {
        float at;
        std::string text;
    } kCases[] = {{1.f, texts->kidneyText_1}, {7.f, texts->kidneyText_2}, {12.5f, texts->kidneyText_3},
                  {18.f, texts->kidneyText_4}};
    float now = 0;
    for (const auto& c : kCases) {
        // RunFor takes a length of time while the table holds times since play, so only the gap is
        // run: 1, then 6, 5.5 and 5.5 seconds. Keep the rows in rising order, or a gap turns
        // negative.
        world.RunFor(c.at - now);
        now = c.at;
        EXPECT_EQ(ShownTextOf(kHint), c.text) << "at " << c.at << " s";
    }
}

TEST_F(TransportationKidneyPanel, AResetInThePausedAnimationPutsThePersonBackOnTheLabCameraAndTimeGoing) {
    ClickPerson();
    Click(kUi + "PlayKidneyButton");
    world.RunFor(3);
    Click("UICanvas/AnimPlayer/PauseButton");
    // Proves the pause took hold; otherwise the check for 1 after the reset would pass with time
    // never stopped.
    EXPECT_EQ(engine::Time::timeScale, 0);
    Click("UICanvas/ResetButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    auto* cams = GameController::instance.get();
    EXPECT_TRUE(Live(cams->useCaseCamera.get()));
    // The parent of both the still and the animated kidney, so one check covers the two.
    EXPECT_FALSE(Shown(kWorld + "KidneyBranch"));
    EXPECT_TRUE(Shown(kWorld + "ExcretoryModel/FullModel"));
    EXPECT_TRUE(Shown("UICanvas/LabelsButton"));
    EXPECT_FALSE(Shown("UICanvas/AnimPlayer/PauseButton"));
}

}  // namespace
