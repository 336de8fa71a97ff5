// The guided tour on the module's own scene, by the student's gestures: the objective stays up
// until its Next; in the camera lesson the wheel zooms and a drag on the bench turns the camera
// round it and ends the lesson, although the tour has put the topics into instruction mode; the
// camera is locked only once the lesson is over.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/biology/reproduction_in_plants/PlantsLab.h"

namespace PlantsTest {
namespace {

using engine::HeadlessInput;
using engine::Vector2;
using engine::Vector3;

const std::string kBench = "BioLab1/BenchRoom/Table";

class ReproductionInPlantsTour : public ReproductionInPlantsLab {
  protected:
    static Explorer::MouseMovement* Cam() { return Explorer::MouseMovement::instance.get(); }
    static Vector3 CamPos() { return engine::Camera::main()->transform()->position(); }
    static bool HintShown(const std::string& hint) { return Shown(kUi + "Hint_" + hint); }

    // The tour up to its zoom step: entered, its objective closed, the left view, the front view.
    void UpToTheZoomStep() {
        Click(kUi + "TourButton");
        Wait(1.5f);
        ASSERT_TRUE(Shown(kUi + "ObjectivePanel")) << "the objective went before the student read it";
        Click(kUi + "ObjectivePanel/ObjectiveNext");
        EXPECT_FALSE(Shown(kUi + "ObjectivePanel"));
        ASSERT_TRUE(HintShown("left"));
        Click(kUi + "LFTR/CameraButtons/LeftViewButton");

        Wait(1.2f);
        Click(kUi + "LFTR/CameraButtons/FrontViewButton");
        Wait(1.2f);
        ASSERT_TRUE(HintShown("zoom"));
    }
    void Wheel(float notches) {
        HeadlessInput::Scroll(notches);
        world.Step();
        world.Step();
    }
    // A drag on the bench by `dx` pixels to the right, pressed where the student sees the table;
    // answers how far the camera got from where it stood at the press.
    float DragOnTheBench(float dx) {
        engine::GameObject* bench = Obj(kBench);
        if (!bench) {
            ADD_FAILURE() << kBench << " is not shown";
            return 0;
        }
        Vector3 at = bench->transform()->position();
        if (auto* c = bench->GetComponent<engine::Collider>()) at = c->bounds().center;
        Vector3 s = engine::Camera::main()->WorldToScreenPoint(at);
        EXPECT_GT(s.z, 0);
        EXPECT_EQ(engine::UiTestDriver::HitAt({s.x, s.y}), nullptr) << "a screen element lies over the bench";
        const Vector3 before = CamPos();
        float farthest = 0;
        HeadlessInput::Drag({s.x, s.y}, {s.x + dx, s.y}, 10);
        while (HeadlessInput::PendingFrames() > 0) {
            world.Step();
            farthest = std::fmax(farthest, (CamPos() - before).magnitude());
        }
        world.Step();
        return farthest;
    }
};

TEST_F(ReproductionInPlantsTour, TheWheelAndADragOnTheBenchTakeTheCameraLessonAndOnlyThenIsTheCameraLocked) {
    UpToTheZoomStep();
    Explorer::MouseMovement* cam = Cam();
    ASSERT_NE(cam, nullptr);
    ASSERT_TRUE(cam->enabled());
    // A restless student drags before zooming: the camera turns, the lesson stays at its zoom step.
    EXPECT_GT(DragOnTheBench(200), 0.05f);
    EXPECT_TRUE(HintShown("zoom"));
    EXPECT_FALSE(HintShown("cube"));
    EXPECT_TRUE(cam->enabled());

    const float fovBefore = engine::Camera::main()->fieldOfView;
    Wheel(1);
    EXPECT_NE(engine::Camera::main()->fieldOfView, fovBefore);
    EXPECT_FALSE(HintShown("zoom"));
    EXPECT_TRUE(HintShown("orbit"));

    EXPECT_GT(DragOnTheBench(200), 0.05f) << "the drag did not turn the camera round the bench";
    EXPECT_FALSE(HintShown("orbit"));
    EXPECT_TRUE(HintShown("cube"));
    EXPECT_FALSE(cam->enabled());
    // The camera glides back to the front and stays there: instruction mode now holds it.
    Wait(1.5f);
    const Vector3 front = Explorer::CameraSwitch::instance->camFrontPos->transform()->localPosition;
    EXPECT_LT((CamPos() - front).magnitude(), 0.01f);
    EXPECT_FALSE(cam->canCamMove);
    EXPECT_FALSE(cam->is_test_scrolling);
}

TEST_F(ReproductionInPlantsTour, TheTourButtonsStillTakeTheLessonAndTheCameraIsLockedAfterIt) {
    UpToTheZoomStep();
    Click(kUi + "Hint_zoom/Hint_zoomButton");
    EXPECT_TRUE(HintShown("orbit"));
    EXPECT_TRUE(Cam()->canCamMove) << "the lesson's own drag is refused";
    Click(kUi + "Hint_orbit/Hint_orbitButton");
    world.Step();
    EXPECT_TRUE(HintShown("cube"));
    EXPECT_FALSE(Cam()->canCamMove);
    EXPECT_FALSE(Cam()->is_test_scrolling);
}

// The camera lesson's closing hint asks for a topic from the menu; once one is open it has done its
// work and goes, whichever topic the student opens (left up, it stood over the topic's own hints).
// The step buttons shown are the open topic's own: the yeast's stood beside the sugarcane's.
struct MenuTopic {
    bool sexual;
    const char* button;
    bool cutSteps = false, yeastSteps = false;
};

class ReproductionInPlantsTourTopics : public ReproductionInPlantsTour,
                                       public ::testing::WithParamInterface<MenuTopic> {};

TEST_P(ReproductionInPlantsTourTopics, TheClosingHintGoesOnceATopicIsOpen) {
    UpToTheZoomStep();
    Click(kUi + "Hint_zoom/Hint_zoomButton");
    Click(kUi + "Hint_orbit/Hint_orbitButton");
    world.Step();
    ASSERT_TRUE(HintShown("cube"));
    EXPECT_NE(ShownTextOf(kUi + "Hint_cube/Hint_cubeText").find("Open a topic"), std::string::npos);
    Click(kUi + "TopMenu/ParentButtons/" + std::string(GetParam().sexual ? "SexualButton" : "AsexualButton"));
    world.Step();
    EXPECT_TRUE(HintShown("cube")) << "opening a head of the menu is not yet a topic";
    Click((GetParam().sexual ? kSexual : kAsexual) + GetParam().button);
    world.Step();
    EXPECT_NE(State(), GameState::HomeScreen);
    EXPECT_FALSE(HintShown("cube"));
    EXPECT_TRUE(Shown(kUi + "TourSteps")) << "the tour goes on with its step buttons";
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(Shown(kUi + "TourSteps/TourCutPot" + std::to_string(k)), GetParam().cutSteps)
            << "cut pot " << k;
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(Shown(kUi + "TourSteps/TourYeastStep" + std::to_string(k)), GetParam().yeastSteps)
            << "yeast " << k;
    // The white under the step buttons shows only with buttons on it: an empty strip was left up in
    // the topics without steps.
    bool painted = false;
    for (const engine::Image* image : Obj(kUi + "TourSteps")->GetComponentsInChildren<engine::Image>())
        painted = painted || (image->isActiveAndEnabled() && image->color.a > 0 &&
                              !image->gameObject()->GetComponent<engine::Button>());
    EXPECT_EQ(painted, GetParam().cutSteps || GetParam().yeastSteps) << "a strip with no step buttons on it";
}

INSTANTIATE_TEST_SUITE_P(Menu, ReproductionInPlantsTourTopics,
                         ::testing::Values(MenuTopic{false, "VegetativeButton", true, false},
                                           MenuTopic{false, "BuddingButton", false, true},
                                           MenuTopic{false, "SporeButton"},
                                           MenuTopic{false, "FragmentationButton"},
                                           MenuTopic{true, "PollinationButton"},
                                           MenuTopic{true, "SeedDispersalButton"}),
                         [](const auto& info) { return std::string(info.param.button); });

// In the tour, a pollinator's end screen stands clear of the tour's step buttons and its hint at the
// foot of the screen, and of the flowers it talks about.
TEST_F(ReproductionInPlantsTour, ThePollinationEndScreenIsNotUnderTheToursStepsOrHint) {
    UpToTheZoomStep();
    Click(kUi + "Hint_zoom/Hint_zoomButton");
    Click(kUi + "Hint_orbit/Hint_orbitButton");
    OpenSexual("PollinationButton");
    Click(kUi + "PollinationUI/AgentButtons/ButterflyButton");
    ASSERT_TRUE(world.RunUntil([] { return Shown(kUi + "PollinationUI/AnimationEndScreen"); }, 8));
    auto rect = [](engine::GameObject* o) {
        return engine::RectTransformUtility::ScreenRect(o->transform());
    };
    const engine::Rect end = rect(Obj(kUi + "PollinationUI/AnimationEndScreen"));
    std::vector<engine::GameObject*> foot = {Obj(kUi + "TourSteps")};
    for (engine::Transform* t : Obj("UICanvas")->transform()->children())
        if (t->gameObject()->activeInHierarchy() && t->gameObject()->name.rfind("Hint_", 0) == 0)
            foot.push_back(t->gameObject());
    ASSERT_NE(foot[0], nullptr) << "the tour's step buttons show";
    for (engine::GameObject* o : foot) {
        const engine::Rect r = rect(o);
        const bool apart = r.x + r.width <= end.x || end.x + end.width <= r.x || r.y + r.height <= end.y ||
                           end.y + end.height <= r.y;
        EXPECT_TRUE(apart) << o->name << " covers the end screen";
    }
    for (const char* flower :
         {"PollinationRoot/FlowerA/FlowerAHead", "PollinationRoot/FlowerB/FlowerBHead"}) {
        engine::GameObject* f = engine::testkit::Any(flower);
        ASSERT_NE(f, nullptr) << flower;
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(f->transform()->position());
        EXPECT_FALSE(end.Contains({s.x, s.y})) << flower << " lies under the end screen";
    }
}

// The tour pressed on a topic's bench, mid-step: the tour starts at home with that topic's guidance
// text gone (left up, it lay under the tour's step buttons); the bench opened again in the tour
// keeps its words clear of the tour's banner.
TEST_F(ReproductionInPlantsTour, TheTourEnteredFromABenchLeavesNoGuidanceTextUnderItsSteps) {
    OpenAsexual("BuddingButton");
    Wait(0.5f);
    ASSERT_FALSE(GuidanceShown().empty()) << "the bench shows its guidance";
    Press("BuddingRoot/Water");
    Wait(0.5f);
    UpToTheZoomStep();
    EXPECT_EQ(Title(), "Reproduction in Plants");
    EXPECT_TRUE(GuidanceShown().empty());
    EXPECT_TRUE(Shown(kUi + "TourSteps"));
    // Back on the bench in the tour, its words and clock read clear of the tour's banner.
    OpenAsexual("BuddingButton");
    Wait(0.5f);
    ASSERT_TRUE(Shown(kUi + "TourBanner"));
    ASSERT_TRUE(Shown(kUi + "BuddingLabTitle"));
    EXPECT_FALSE(on_screen::Laid(kUi + "BuddingLabTitle").Overlaps(on_screen::Laid(kUi + "TourBanner")));
}

// In the tour the sugarcane's question, and then its answer, read clear of the tour's banner, at both
// sizes: the question's card stood where the banner stands.
TEST_F(ReproductionInPlantsTour, TheSugarcanesQuestionAndAnswerReadClearOfTheToursBanner) {
    UpToTheZoomStep();
    Click(kUi + "Hint_zoom/Hint_zoomButton");
    Click(kUi + "Hint_orbit/Hint_orbitButton");
    OpenAsexual("VegetativeButton");
    for (int k = 1; k <= 4; ++k) {
        Click(kUi + "TourSteps/TourCutPot" + std::to_string(k));
        Wait(5);
    }
    auto clear = [&] {
        ASSERT_TRUE(Shown(kUi + "TourBanner"));
        on_screen::AtBothSizes(
            [&] {
                const engine::Rect card = on_screen::Laid(kUi + "VegetativeUI/VegQuestionPanel");
                EXPECT_FALSE(card.Overlaps(on_screen::Laid(kUi + "TourBanner")));
                EXPECT_FALSE(card.Overlaps(on_screen::Laid(kUi + "TopPanel")));
            },
            [&] { world.Step(); });
    };
    ASSERT_TRUE(
        world.RunUntil([] { return Shown(kUi + "VegetativeUI/VegQuestionPanel/VegQuestionText"); }, 10));
    clear();
    Click(kUi + "TourSteps/TourCutPot1");  // the answer: a pot
    Wait(1);
    ASSERT_TRUE(Shown(kUi + "VegetativeUI/VegQuestionPanel/VegAnswerText"));
    clear();
}

TEST_F(ReproductionInPlantsTour, OutsideTheTourADragOnTheBenchTurnsTheCamera) {
    EXPECT_GT(DragOnTheBench(200), 0.05f);
    EXPECT_FALSE(HintShown("cube"));
}

// The scene has no module bus, and needs none: neither its load nor the tour's start looks for one
// (each look was an error in the log).
TEST_F(ReproductionInPlantsTour, ALoadAndATourStartAskForNoModuleBus) {
    const char* miss = "There needs to be one active EventManager";
    EXPECT_FALSE(world.log().Contains(miss)) << "on load";
    Click(kUi + "TourButton");
    Wait(1.5f);
    Click(kUi + "ObjectivePanel/ObjectiveNext");
    Wait(0.5f);
    EXPECT_FALSE(world.log().Contains(miss)) << "on the tour's start";
}
}  // namespace
}  // namespace PlantsTest
