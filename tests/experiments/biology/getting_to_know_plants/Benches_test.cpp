// The plants lab's 3D benches, by the student's presses and clicks: the parts of a plant and of a
// leaf found one by one (each card shown, Submit and the circlet with the last), the twig's leaf
// opening the leaf on its stand, Reset, the zoom buttons, the front view on coming back to a bench,
// the back control on the browser build, and the guided tour's camera lesson in its order.
#include <string>
#include <vector>

#include "engine/input/HeadlessInput.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "tests/experiments/biology/getting_to_know_plants/PlantsLab.h"

namespace plants_test {
namespace {

const std::string kPlant = "Activities/PartsOfPlant/PlantBench/PlantInJar/";
const std::string kPlantUi = "Activities/PartsOfPlant/PlantCanvas/";
const std::string kLeaf = "Activities/PartsOfLeaf/LeafBench/LeafOnStand/";
const std::string kLeafUi = "Activities/PartsOfLeaf/LeafCanvas/";
const std::string kBackToTwig = kLeaf + "BackToTwigCanvas/BackToTwig";
const std::string kLeafHeading = kLeaf + "LeafHeadingCanvas/LeafHeading";

float Fov() { return Obj("Main Camera")->GetComponent<engine::Camera>()->fieldOfView; }
float Zoom() { return Obj("FrameCanvas/CameraControls/ZoomSlider")->GetComponent<engine::Slider>()->value(); }

struct Benches : PlantsLab {};

TEST_F(Benches, EachPlantPartFoundShowsItsCardAndTheFourthShowsSubmitAndTheCirclet) {
    const std::vector<std::pair<std::string, std::string>> parts = {
        {"Root/Root1", "Root"}, {"Stem", "Stem"}, {"Leaf2", "Leaf"}, {"Flower/Petal0", "Flower"}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_FALSE(Shown(kPlantUi + "Plant" + parts[i].second + "Card")) << parts[i].second;
        EXPECT_FALSE(Shown(kPlantUi + "PlantSubmit")) << i << " found";
        EXPECT_FALSE(Shown(kPlantUi + "PlantCirclet"));
        Press(kPlant + parts[i].first);
        EXPECT_TRUE(Shown(kPlantUi + "Plant" + parts[i].second + "Card")) << parts[i].second;
    }
    EXPECT_TRUE(Shown(kPlantUi + "PlantSubmit"));
    EXPECT_TRUE(Shown(kPlantUi + "PlantCirclet"));
}

TEST_F(Benches, OnePartPressedAgainAndAgainIsFoundOnce) {
    for (const char* leaf : {"Leaf0", "Leaf1", "Leaf2", "Leaf3"}) Press(kPlant + leaf);
    Press(kPlant + "Stem");
    Press(kPlant + "Stem");
    EXPECT_FALSE(Shown(kPlantUi + "PlantSubmit")) << "two parts found, however often pressed";
}

TEST_F(Benches, ResetHidesTheCardsAndTheFindStartsAgain) {
    for (const char* p : {"Root/Root1", "Stem", "Leaf0", "Flower/Petal3"}) Press(kPlant + p);
    ASSERT_TRUE(Shown(kPlantUi + "PlantSubmit"));
    Click(kPlantUi + "PlantReset");
    for (const char* c : {"Root", "Stem", "Leaf", "Flower"}) EXPECT_FALSE(Shown(kPlantUi + "Plant" + c + "Card")) << c;
    EXPECT_FALSE(Shown(kPlantUi + "PlantSubmit"));
    EXPECT_FALSE(Shown(kPlantUi + "PlantCirclet"));
    Run(0.2f);
    EXPECT_FALSE(Shown(kPlantUi + "PlantSubmit")) << "no stale tag brings Submit back";
    for (const char* p : {"Root/Root1", "Stem", "Leaf1"}) Press(kPlant + p);
    EXPECT_FALSE(Shown(kPlantUi + "PlantSubmit"));
    Press(kPlant + "Flower/Petal1");
    EXPECT_TRUE(Shown(kPlantUi + "PlantSubmit"));
}

TEST_F(Benches, TheTwigsLeafOpensTheLeafOnItsStandWhoseSixthPartShowsSubmit) {
    const std::string twigHint = "Activities/PartsOfLeaf/LeafBench/Twig/TwigHintCanvas/TwigHint";
    Tab("PartsOfLeaf");
    Run(1.2f);
    EXPECT_FALSE(Shown(kLeaf.substr(0, kLeaf.size() - 1)));
    EXPECT_TRUE(Shown(twigHint));
    EXPECT_FALSE(Shown(kBackToTwig)) << "no way back to the twig while the twig is up";
    EXPECT_FALSE(Shown(kLeafHeading)) << "the leaf's parts asked for while only the twig is up";
    Press("Activities/PartsOfLeaf/LeafBench/Twig/TwigLeaf1");
    EXPECT_TRUE(Shown(kLeafHeading)) << "what to tap, with the leaf";
    EXPECT_TRUE(Shown(kLeaf.substr(0, kLeaf.size() - 1)));
    EXPECT_FALSE(Shown("Activities/PartsOfLeaf/LeafBench/Twig"));
    EXPECT_FALSE(Shown(twigHint)) << "the twig's hint while the big leaf is up close";
    EXPECT_TRUE(Shown(kBackToTwig)) << "the way back with the big leaf";
    const std::vector<std::pair<std::string, std::string>> parts = {
        {"Petiole", "Petiole"}, {"Lamina", "Lamina"}, {"Midrib", "Midrib"}, {"Vein2L", "Vein"}, {"Apex", "Apex"},
        {"Margin/Margin1", "Margin"}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        EXPECT_FALSE(Shown(kLeafUi + "LeafSubmit")) << i << " found";
        Press(kLeaf + parts[i].first);
        EXPECT_TRUE(Shown(kLeafUi + "Leaf" + parts[i].second + "Card")) << parts[i].second;
    }
    EXPECT_TRUE(Shown(kLeafUi + "LeafSubmit"));
    // The way on and the buttons under the cards are clear of the twig's hint.
    const engine::Rect hint =
        engine::RectTransformUtility::ScreenRect(engine::testkit::Any(twigHint)->transform());
    for (const std::string control : {kLeafUi + "LeafSubmit/RootsGame", kLeafUi + "LeafReset", kBackToTwig})
        EXPECT_FALSE(engine::RectTransformUtility::ScreenRect(Obj(control)->transform()).Overlaps(hint))
            << control;
    Click(kBackToTwig);
    EXPECT_TRUE(Shown("Activities/PartsOfLeaf/LeafBench/Twig"));
    EXPECT_TRUE(Shown(twigHint)) << "back with the twig";
    EXPECT_FALSE(Shown(kBackToTwig)) << "gone with the big leaf";
    EXPECT_FALSE(Shown(kLeafHeading)) << "gone with the big leaf";
}

// The big leaf opens where the twig's leaf was tapped, under the pointer: no part of it is red until
// the pointer moves (a lamina red at once read as chosen, or wrong); moved over it, it is, and off it
// goes green again.
TEST_F(Benches, TheBigLeafOpensGreenUnderTheStillPointerAndReddensOnlyAsThePointerMoves) {
    Tab("PartsOfLeaf");
    Run(1.2f);
    Press("Activities/PartsOfLeaf/LeafBench/Twig/TwigLeaf1");
    Run(0.5f);
    engine::GameObject* lamina = Obj(kLeaf + "Lamina");
    ASSERT_NE(lamina, nullptr);
    auto red = [&] {
        const engine::Color c = lamina->GetComponent<engine::Renderer>()->sharedMaterial()->color();
        return c.r == 1 && c.g == 0 && c.b == 0;
    };
    const engine::Vector3 under = engine::Input::mousePosition;
    EXPECT_FALSE(red()) << "the lamina red under the pointer that tapped the twig";
    engine::HeadlessInput::MoveMouse({under.x + 6, under.y + 6});
    Run(0.1f);
    EXPECT_TRUE(red()) << "the pointer moved over the lamina";
    engine::HeadlessInput::MoveMouse({5, 5});
    Run(0.1f);
    EXPECT_FALSE(red()) << "the pointer gone from the lamina";
}

TEST_F(Benches, SubmitOfTheFindStepGoesOnToTheNextActivity) {
    for (const char* p : {"Root/Root1", "Stem", "Leaf0", "Flower/Petal2"}) Press(kPlant + p);
    Click(kPlantUi + "PlantSubmit/PartsOfLeaf");
    EXPECT_TRUE(Shown("Activities/PartsOfLeaf"));
    EXPECT_FALSE(Shown("Activities/PartsOfPlant"));
}

// The slider's value is the field of view: "Zoom in" narrows it (the plant shows bigger), "Zoom out"
// widens it; "Zoom in" widened the view, the plant shrinking under the student's press.
TEST_F(Benches, ZoomInNarrowsTheViewAndZoomOutWidensItByFiveWithinTheSlidersRange) {
    // (the slider's value, the button, the value after)
    struct Case {
        float from;
        const char* button;
        float to;
    };
    const Case cases[] = {{45, "ZoomInButton", 40}, {22, "ZoomInButton", 20}, {20, "ZoomInButton", 20},
                          {45, "ZoomOutButton", 50}, {68, "ZoomOutButton", 70}, {70, "ZoomOutButton", 70}};
    for (const Case& c : cases) {
        engine::testkit::SetSlider("FrameCanvas/CameraControls/ZoomSlider", c.from);
        Click("FrameCanvas/CameraControls/" + std::string(c.button));
        EXPECT_FLOAT_EQ(Zoom(), c.to) << c.from << " " << c.button;
        EXPECT_FLOAT_EQ(Fov(), c.to) << "the slider's value is the field of view";
    }
}

// Back on a bench the view is 65 wide and the slider says so: it stayed at 45, and "Zoom out" then
// narrowed the view from 65 to 50.
TEST_F(Benches, BackOnABenchTheZoomSliderShowsTheFrontViewsWidthAndZoomOutWidensFromThere) {
    for (const char* tab : {"PartsOfLeaf", "RootsGame", "PartsOfPlant"}) {
        Tab(tab);
        Run(1.2f);
    }
    EXPECT_FLOAT_EQ(Fov(), 65);
    EXPECT_FLOAT_EQ(Zoom(), 65);
    Click("FrameCanvas/CameraControls/ZoomOutButton");
    EXPECT_FLOAT_EQ(Fov(), 70) << "Zoom out widens the view";
    Tab("PartsOfLeaf");
    Run(1.2f);
    Click("FrameCanvas/CameraControls/ZoomInButton");
    EXPECT_FLOAT_EQ(Fov(), 60) << "Zoom in narrows the view";
}

// The found cards stand in their column under the heading, clear of its box, and clear of Reset.
TEST_F(Benches, TheFoundCardsStandClearOfTheHeadingAndOfReset) {
    struct Bench {
        std::string tab, ui, heading, first, last, reset;
    };
    const Bench benches[] = {
        {"PartsOfPlant", kPlantUi, kPlantUi + "PlantHeading", "PlantRootCard", "PlantSubmit", "PlantReset"},
        {"PartsOfLeaf", kLeafUi, kLeafHeading, "LeafPetioleCard", "LeafSubmit", "LeafReset"}};
    auto rect = [](const std::string& path) {
        return engine::RectTransformUtility::ScreenRect(engine::testkit::Any(path)->transform());
    };
    for (const Bench& b : benches) {
        Tab(b.tab);
        Run(1.2f);
        EXPECT_FALSE(rect(b.ui + b.first).Overlaps(rect(b.heading))) << b.tab;
        EXPECT_FALSE(rect(b.ui + b.last).Overlaps(rect(b.ui + b.reset))) << b.tab;
    }
}

TEST_F(Benches, ComingBackToABenchGlidesTheCameraToItsFrontViewAndGamesHideTheCameraControls) {
    Click("FrameCanvas/CameraControls/CamViewButtons/LeftViewButton");
    Run(1.5f);
    Tab("RootsGame");
    EXPECT_FALSE(Shown("FrameCanvas/CameraControls"));
    Tab("PartsOfPlant");
    EXPECT_TRUE(Shown("FrameCanvas/CameraControls"));
    Run(1.2f);
    auto* cam = Obj("Main Camera")->transform();
    auto* front = Obj("CameraRig/CamFrontPos")->transform();
    EXPECT_NEAR((cam->position() - front->position()).magnitude(), 0, 0.01f);
    EXPECT_FLOAT_EQ(Fov(), 65);
}

struct BrowserBuild : lab_test::LabScene {
    engine::RuntimePlatform was = engine::Application::platform();
    void SetUp() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::WebGLPlayer);
        LoadLab(kScene, 0.3f);
    }
    void TearDown() override {
        engine::Application::SetPlatform(was);
        LabScene::TearDown();
    }
};

TEST_F(BrowserBuild, TheStartAgainControlStaysHiddenOnTheBrowserBuild) {
    EXPECT_FALSE(Shown("FrameCanvas/StartAgain"));
    Click("FrameCanvas/PartsOfPlant");
    EXPECT_FALSE(Shown("FrameCanvas/StartAgain")) << "coming back from a tab leaves it hidden there";
}

// The lesson's zoom steps set the slider with the view, so the zoom buttons step on from the view the
// student sees.
TEST_F(Benches, TheToursCameraLessonGoesLeftFrontZoomOrbitAndItsExitReloadsOutsideTheTour) {
    const std::string hints = "FrameCanvas/";
    Click("FrameCanvas/CameraControls/TourButton");
    Run(1.2f);  // the objective slides in
    EXPECT_TRUE(Shown("FrameCanvas/TourScreen/TourBanner"));
    EXPECT_TRUE(Shown("FrameCanvas/CameraControls/ExitTourButton"));
    Click("FrameCanvas/TourScreen/ObjectiveSlider/ObjectivePanel/ObjectiveNext");
    EXPECT_TRUE(Shown(hints + "leftClickI"));
    Click("FrameCanvas/CameraControls/CamViewButtons/LeftViewButton");
    EXPECT_FALSE(Shown(hints + "leftClickI"));
    EXPECT_TRUE(Shown(hints + "frontClickI"));
    Run(1.2f);
    Click("FrameCanvas/CameraControls/CamViewButtons/FrontViewButton");
    EXPECT_TRUE(Shown(hints + "camZoomClickI"));
    Run(1.2f);
    Click(hints + "camZoomClickI/ZoomHintButton");
    EXPECT_TRUE(Shown(hints + "camOrbitClickI"));
    EXPECT_FLOAT_EQ(Fov(), 40);
    // The orbit hint leaves the plant it asks the student to drag round in sight.
    for (const char* part : {"Leaf0", "Leaf1", "Leaf2", "Leaf3", "FlowerCentre", "Stem"}) {
        const std::string path = kPlant + (std::string(part) == "FlowerCentre" ? "Flower/" : "") + part;
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(Obj(path)->transform()->position());
        engine::GameObject* over = engine::UiTestDriver::HitAt({at.x, at.y});
        EXPECT_EQ(over, nullptr) << part << " lies under " << (over ? over->transform()->GetPath() : "");
    }
    Click(hints + "camOrbitClickI/OrbitHintButton");
    EXPECT_TRUE(Shown(hints + "cubeClickI"));
    EXPECT_FLOAT_EQ(Fov(), 50);
    EXPECT_FLOAT_EQ(Zoom(), 50) << "the slider shows the lesson's view";
    Click("FrameCanvas/CameraControls/ZoomOutButton");
    EXPECT_FLOAT_EQ(Fov(), 55) << "Zoom out after the lesson widens the view";
    Click("FrameCanvas/CameraControls/ExitTourButton");
    Run(0.5f);
    EXPECT_FALSE(Shown("FrameCanvas/TourScreen")) << "the reloaded lab is outside the tour";
    EXPECT_TRUE(Shown("FrameCanvas/CameraControls/TourButton"));
}

}  // namespace
}  // namespace plants_test
