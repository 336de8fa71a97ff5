// The water park: the energies at the slide's points, the climb's power and work, the graph labels,
// the factor panel and the timed climb graphs, headless at a fixed step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/work_energy/FactorController.h"
#include "experiments/physics/work_energy/InstructionControllerWaterpark.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "experiments/physics/work_energy/TimedGraph.h"
#include "experiments/physics/work_energy/WaterparkController.h"
#include "tests/experiments/physics/work_energy/Contrast.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Press;
using engine::testkit::TextOf;
using namespace Work_Power_And_Energy;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/work_energy/scenes/WaterPark.json";

// Expected values worked out independently in double precision with π.
struct Slide {
    double m = 95, g = 10, mu = 0.3;
    double pe(double a) const { return std::round(g * m * a); }
    double friction(double len, double deg) const {
        double t = deg / 180 * M_PI;
        return std::round(g * mu * m * std::cos(t) * len / std::sin(t));
    }
    double gain(double b, double len, double deg) const {
        double t = deg / 180 * M_PI;
        return m * g * (b - mu * (len / std::sin(t)) * std::cos(t));
    }
};

TEST(WaterParkArithmetic, EnergiesAtThePointsOfASlide) {
    engine::testkit::TestWorld world;
    auto* w = GameObject::Create("Park")->AddComponent<WaterparkController>();
    w->M = 65;
    w->mue = 0.3f;
    w->abcde = {"20,0,0", "15,5,30", "10,5,30", "5,5,45", "0,5,45,6"};
    Slide s;
    double kb = std::round(s.gain(5, 5, 30)), kc = std::round(kb + s.gain(5, 5, 30));
    double kd = std::round(kc + s.gain(5, 5, 45)), ke = std::round(kd + s.gain(5, 6, 45));
    double wb = -s.friction(5, 30), wc = wb - s.friction(5, 30), wd = wc - s.friction(5, 45);
    double we = wd - s.friction(6, 45);
    struct Case {
        void (WaterparkController::*on)(const std::string&);
        int index;
        double pe, ke, wfk, wgr;
    } cases[] = {
        {&WaterparkController::AOn, 0, 19000, 0, 0, 0},
        {&WaterparkController::BOn, 1, s.pe(15), kb, wb, 4750},
        {&WaterparkController::COn, 2, s.pe(10), kc, wc, 4750},
        {&WaterparkController::DOn, 3, s.pe(5), kd, wd, 4750},
        // E's friction uses its own slope height 6 for the length, its height term stays 5.
        {&WaterparkController::EOn, 4, 0, ke, we, 4750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        (w->*c.on)(w->abcde[c.index]);
        EXPECT_EQ(w->PEon, c.pe);
        EXPECT_EQ(w->KEfinal, c.ke);
        EXPECT_EQ(w->Wfk, c.wfk);
        EXPECT_EQ(w->Wgr, c.wgr);
    }
    // The same point pressed first or after the others gives the same values.
    w->AOn(w->abcde[0]);
    w->EOn(w->abcde[4]);
    EXPECT_EQ(w->KEfinal, ke);
    EXPECT_EQ(w->FrictionAnswer(), engine::ShortestFloat(static_cast<float>(we)));
    EXPECT_LT(w->Wfk, 0);
}

TEST(WaterParkArithmetic, MotorPowerAndWorkAgainstFriction) {
    engine::testkit::TestWorld world;
    auto* w = GameObject::Create("Park")->AddComponent<WaterparkController>();
    struct Case {
        float persons, mu, angle, height, v;
    } cases[] = {{1, 0.3f, 30, 20, 2}, {2, 0.1f, 40, 30, 3.5f}, {3, 0.5f, 60, 40, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        w->M = c.persons * 65;
        w->mue = c.mu;
        w->thetaofpowerOfMoter = w->hightofangle = c.angle;
        w->hightOfpowerofmoter = c.height;
        w->vofMoter = c.v;
        w->Recompute();
        double m = c.persons * 65 + 30, a = c.angle / 180.0 * M_PI;
        EXPECT_NEAR(w->PowerOfMoter, std::round(c.v * m * 10 * (std::sin(a) + c.mu * std::cos(a))), 1);
        EXPECT_NEAR(w->wrokedonebyfrictioninmotor,
                    std::round(c.mu * m * 10 * std::cos(a) * c.height / std::sin(a)), 1);
    }
}

struct Park : ::testing::Test {
    engine::testkit::TestWorld world;
    WaterparkController* w = nullptr;
    void SetUp() override {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        w = WaterparkController::instance.get();
        ASSERT_NE(w, nullptr);
    }
};

TEST_F(Park, ThePointAnswersAreJudgedByTheirText) {
    Press("Canvas/SlideControls/PointButtons/PointC");
    EXPECT_TRUE(Any("Canvas/SlideControls/PointQuiz")->activeSelf());
    EXPECT_EQ(TextOf("Canvas/SlideControls/PointQuiz/PointName"), "C");
    w->abcdInputField[0]->set_text(w->KineticAnswer());
    w->abcdInputField[1]->set_text(w->PotentialAnswer() + ".0");  // a number written another way
    w->abcdInputField[2]->set_text("1");
    Press("Canvas/SlideControls/PointQuiz/CheckPointsButton");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(w->correctWrongimage[i]->activeSelf());
    auto sprite = [&](int i) { return w->correctWrongimage[i]->GetComponent<engine::Image>()->sprite; };
    EXPECT_EQ(sprite(0), w->WrongRightSprite[0]);
    EXPECT_EQ(sprite(1), w->WrongRightSprite[1]);
    EXPECT_EQ(sprite(2), w->WrongRightSprite[1]);
    // What the student sees beside each answer: a green mark for the right one, a red one for the
    // others, not a blank square. The disc's colour is read above and below its middle, clear of
    // the tick and the cross drawn on it.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto s = sprite(i);
        ASSERT_TRUE(s && s->texture && !s->texture->IsEmpty()) << "the mark has no picture";
        const auto& t = *s->texture;
        for (int y : {t.height / 5, t.height * 4 / 5}) {
            const auto [r, g, b, a] = t.GetPixel(t.width / 2, y);
            EXPECT_EQ(a, 255);
            if (i == 0)
                EXPECT_GT(g, r + 60) << "a right answer's mark is green";
            else
                EXPECT_GT(r, g + 60) << "a wrong answer's mark is red";
        }
    }
    // The bars: the friction bar shows the magnitude, the gravity bar the last segment only.
    EXPECT_EQ(w->bargraphSliders[2]->value(), std::fabs(w->Wfk));
    EXPECT_EQ(w->bargraphSliders[3]->value(), 4750);
}

// The point buttons are one row for the three slides: on the 40 m slide a point reads the 40 m
// slide's heights, not those of the 20 m slide the buttons were made with.
TEST_F(Park, ThePointsReadTheSlideShown) {
    Any("Canvas/SlideControls/SlideHeightSlider")->GetComponent<engine::Slider>()->set_value(4);
    world.Step();
    Press("Canvas/SlideControls/PointButtons/PointB");
    // B of the 40 m slide: 30 m high, 10 m below A down a 30 degree slope.
    Slide s;
    s.m = w->M + w->M_dash;
    s.mu = w->mue;
    EXPECT_EQ(w->PEon, s.pe(30));
    EXPECT_EQ(w->KEfinal, std::round(s.gain(10, 10, 30)));
    EXPECT_EQ(w->Wgr, std::round(s.g * s.m * 10));
}

TEST_F(Park, EachModeShowsOnlyItsOwnControls) {
    const char* slide[] = {"Canvas/SlideControls/ReleaseButton", "Canvas/SlideControls/PointButtons/PointA",
                           "Canvas/SlideControls/PersonsSlider"};
    const char* climb[] = {"Canvas/ClimbControls/PowerSubmit", "Canvas/ClimbControls/PowerAnswer",
                           "Canvas/ClimbControls/FBDButton"};
    auto shown = [](const char* path) { return Any(path)->activeInHierarchy(); };
    for (const char* p : slide) EXPECT_TRUE(shown(p)) << p;
    for (const char* p : climb) EXPECT_FALSE(shown(p)) << p;
    Any("Canvas/ModeSlider")->GetComponent<engine::Slider>()->set_value(0);
    world.Step();
    for (const char* p : slide) EXPECT_FALSE(shown(p)) << p;
    for (const char* p : climb) EXPECT_TRUE(shown(p)) << p;
    // The climb's ramp stands in the view only in climb mode, the tube only on the slide.
    EXPECT_TRUE(w->SlideUPPRefab->gameObject()->activeInHierarchy());
    EXPECT_FALSE(w->Tube_Man->activeInHierarchy());
    Any("Canvas/ModeSlider")->GetComponent<engine::Slider>()->set_value(1);
    world.Step();
    EXPECT_FALSE(w->SlideUPPRefab->gameObject()->activeInHierarchy());
    EXPECT_TRUE(w->Tube_Man->activeInHierarchy());
}

// The tube waits at the slide's top until released, then slides down the boards into the pool,
// where it floats upright at the water's surface.
TEST_F(Park, TheReleasedTubeSlidesDownIntoThePool) {
    engine::Transform* tube = w->Tube_Man->transform();
    const engine::Vector3 top = tube->position();
    world.RunFor(2);
    EXPECT_EQ(tube->position().y, top.y) << "the tube waits until it is released";
    GameObject* water = Any("Slide0/Slide0Base/Slide0Water");
    const float surface = water->transform()->position().y + water->transform()->localScale.y / 2;
    const float poolStart = water->transform()->position().z + water->transform()->localScale.z / 2;
    Press("Canvas/SlideControls/ReleaseButton");
    world.RunFor(8);
    const engine::Vector3 p = tube->position();
    EXPECT_NEAR(p.y, surface, 1.5f) << "the tube ends at the water, not above or through it";
    EXPECT_LT(p.z, poolStart) << "the tube ends in the pool, past the foot of the slide";
    EXPECT_NEAR(tube->localEulerAngles().y, 180, 1);
}

// On a right power the climb runs: the loaded tube goes from the ramp's foot to its top.
TEST_F(Park, TheClimbPullsTheTubeUpTheRamp) {
    Any("Canvas/ModeSlider")->GetComponent<engine::Slider>()->set_value(0);
    world.Step();
    auto* rider = Any("Ramp/Climb0/Climb0Tube")->GetComponent<ClimbRider>();
    ASSERT_NE(rider, nullptr);
    auto from = [&](engine::Vector3 v) { return (rider->transform()->localPosition - v).magnitude(); };
    EXPECT_LT(from(rider->foot), 1e-3f);
    w->CorrectAns->set_text("1444");
    Press("Canvas/ClimbControls/PowerSubmit");
    world.RunFor(6);
    EXPECT_GT(from(rider->foot), 1) << "it climbs while the motor pulls";
    EXPECT_GT(from(rider->top), 1);
    world.RunFor(6);
    EXPECT_LT(from(rider->top), 1e-3f);
}

TEST_F(Park, ClimbHeightLabelsStayWithinTheClimb) {
    Any("Canvas/ModeSlider")->GetComponent<engine::Slider>()->set_value(0);
    const std::pair<float, const char*> cases[] = {{2, "18"}, {3, "27"}, {4, "36"}};
    for (auto [slider, top] : cases) {
        w->Sliders[1]->set_value(slider);
        world.Step();
        w->CorrectAns->set_text(engine::ShortestFloat(w->PowerOfMoter));
        w->SubMit();
        EXPECT_EQ(TextOf("Canvas/WorkGraph/WorkX9"), top) << slider;
        EXPECT_EQ(TextOf("Canvas/PEGraph/PEX9"), top) << slider;
    }
}

TEST_F(Park, AWrongPowerIsRedAndARightOneRunsTheClimbAndAsksForTheWork) {
    Any("Canvas/ModeSlider")->GetComponent<engine::Slider>()->set_value(0);
    world.Step();
    EXPECT_EQ(w->PowerOfMoter, 1444);
    w->CorrectAns->set_text("1444.0");
    Press("Canvas/ClimbControls/PowerSubmit");
    EXPECT_TRUE(w->lastQuiz[0]->activeSelf());
    const engine::Color wrong = w->CorrectAns->colors.normalColor;
    EXPECT_GT(wrong.r, wrong.g + 0.2f);  // red, light enough for the digits on it
    EXPECT_GE(work_energy_tests::Contrast(w->CorrectAns->textComponent->color, wrong), 7.f);
    w->CorrectAns->set_text("1444");
    Press("Canvas/ClimbControls/PowerSubmit");
    EXPECT_FALSE(w->lastQuiz[0]->activeSelf());
    EXPECT_EQ(w->CorrectAns->colors.normalColor, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(TextOf("Canvas/PEGraph/PEY1"), "1900");
    world.RunFor(4.5f);
    EXPECT_FALSE(w->lastQuiz[1]->activeSelf());
    EXPECT_EQ(WmGraph::instance->Count("circle"), 5);
    world.RunFor(7.5f);
    EXPECT_TRUE(w->lastQuiz[1]->activeSelf());
    EXPECT_EQ(w->uperBlenshep[0]->GetBlendShapeWeight(0), 100);
    EXPECT_EQ(WmGraph::instance->Count("circle"), 10);
    EXPECT_EQ(WmGraph::instance->Count("dotConnection"), 9);
    w->WorkDoneCorrectAns->set_text("9873");
    Press("Canvas/ClimbControls/WorkQuestion/WorkSubmit");
    EXPECT_FALSE(w->lastQuiz[1]->activeSelf());
}

TEST_F(Park, TheFactorPanelOpensOnePopUpAtATime) {
    auto* f = FactorController::instance.get();
    Press("Canvas/FactorPanel/FactorButton0");
    EXPECT_TRUE(f->PopUpShown(0));
    Press("Canvas/FactorPanel/FactorButton1");
    EXPECT_FALSE(f->PopUpShown(0));
    EXPECT_TRUE(f->PopUpShown(1));
    Press("Canvas/FactorPanel/FactorButton1");
    EXPECT_FALSE(f->PopUpShown(1));
    // Slider texts: slider 1 in tenths, whole sliders plain, real sliders one decimal; slider 4
    // bounds slider 5.
    f->FactorSliders[1]->set_value(37);
    EXPECT_EQ(TextOf("Canvas/FactorPanel/FactorExtras/FactorValue1"), "3.7");
    f->FactorSliders[0]->set_value(42);
    EXPECT_EQ(TextOf("Canvas/FactorPanel/FactorExtras/FactorValue0"), "42");
    f->FactorSliders[2]->set_value(12.345f);
    EXPECT_EQ(TextOf("Canvas/FactorPanel/FactorExtras/FactorValue2"), "12.3");
    f->FactorSliders[4]->set_value(30);
    EXPECT_EQ(f->FactorSliders[5]->maxValue, 30);
    Press("Canvas/FactorPanel/FactorExtras/Gravity1");
    EXPECT_FALSE(f->GravityButtons[1]->interactable);
    EXPECT_TRUE(Any("Canvas/FactorPanel/FactorExtras/Gravity1/Gravity1Mark")->activeSelf());
    Press("Canvas/FactorPanel/FactorExtras/Gravity2");
    EXPECT_TRUE(f->GravityButtons[1]->interactable);
    EXPECT_FALSE(Any("Canvas/FactorPanel/FactorExtras/Gravity1/Gravity1Mark")->activeSelf());
    Press("Canvas/FactorPanel/FactorExtras/UnloadButton");
    EXPECT_TRUE(f->Unload);
    EXPECT_FALSE(f->UnloadBtn->interactable);
    Press("Canvas/FactorPanel/FactorExtras/LoadButton");
    EXPECT_FALSE(f->Unload);
    EXPECT_FALSE(f->LoadBtn->interactable);
}

// One thing over the climb at a time: the graphs stand where the notes do, so a note opened with the
// graphs up (the forces' note, the tour's next card, opened under the work graph) puts them away, and
// the graphs opened put the notes away.
TEST_F(Park, TheGraphsAndTheNotesOverTheClimbPutEachOtherAway) {
    Any("Canvas/ModeSlider")->GetComponent<engine::Slider>()->set_value(0);  // climb up
    world.Step();
    auto graphsUp = [this] { return w->graph1->sizeDelta.x > 0 || w->graph2->sizeDelta.x > 0; };
    auto* f = FactorController::instance.get();
    Press("Canvas/ClimbControls/GraphSizeButton");
    ASSERT_TRUE(graphsUp());
    Press("Canvas/ClimbControls/FBDButton");
    EXPECT_TRUE(Any("Canvas/FBDPopUp")->activeSelf());
    EXPECT_FALSE(graphsUp()) << "the forces' note opened under the graphs";
    Press("Canvas/ClimbControls/GraphSizeButton");
    EXPECT_TRUE(graphsUp());
    EXPECT_FALSE(Any("Canvas/FBDPopUp")->activeSelf()) << "the graphs opened over the forces' note";
    Press("Canvas/ClimbControls/FactorPanelButton");
    EXPECT_TRUE(f->PopUpShown(0));
    EXPECT_FALSE(graphsUp()) << "the factor's note opened under the graphs";
    Press("Canvas/ClimbControls/GraphSizeButton");
    EXPECT_FALSE(f->PopUpShown(0));
    // A note closed again leaves the graphs as they are.
    Press("Canvas/ClimbControls/FBDButton");
    Press("Canvas/ClimbControls/FBDButton");
    EXPECT_FALSE(Any("Canvas/FBDPopUp")->activeSelf());
    EXPECT_FALSE(graphsUp());
}

TEST_F(Park, InTheTourTheFactorButtonsMoveTheCardsOn) {
    InstructionDataScript::instance->isInstructionClick = true;
    auto* tour = InstructionControllerWaterpark::instance.get();
    tour->count = 2;
    tour->Eventoccurs();
    EXPECT_TRUE(tour->instructions[2]->activeSelf());
    EXPECT_TRUE(tour->Allbuttons[0]->interactable);
    // The card's button presses the factor button, which makes its own tour report.
    Press("Canvas/InstructionControllerWaterpark/ParkCard2/ParkCard2Actions/ParkCard2Action");
    EXPECT_EQ(tour->count, 3);
    EXPECT_FALSE(tour->instructions[2]->activeSelf());
    EXPECT_TRUE(tour->instructions[3]->activeSelf());
    Press("Canvas/FactorPanel/FactorButton1");
    EXPECT_EQ(tour->count, 4);
}

// Card 6 asks for a point's energies and Check: the student picks a point, types them and presses
// Check, and the answers move the tour on to the energy bars.
TEST_F(Park, InTheTourCard6IsAnsweredByCheck) {
    InstructionDataScript::instance->isInstructionClick = true;
    auto* tour = InstructionControllerWaterpark::instance.get();
    tour->count = 6;
    tour->Eventoccurs();
    ASSERT_TRUE(tour->instructions[6]->activeSelf());
    using engine::testkit::Click;
    const std::string quiz = "Canvas/SlideControls/PointQuiz/";
    Click(world, "Canvas/SlideControls/PointButtons/PointC");
    ASSERT_TRUE(engine::testkit::Shown(quiz + "CheckPointsButton"));
    engine::testkit::Type(world, quiz + "KEAnswer", w->KineticAnswer());
    engine::testkit::Type(world, quiz + "PEAnswer", w->PotentialAnswer());
    engine::testkit::Type(world, quiz + "FrictionAnswer", w->FrictionAnswer());
    Click(world, quiz + "CheckPointsButton");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(engine::testkit::Shown(quiz + "Mark" + std::to_string(i))) << i;
    EXPECT_EQ(tour->count, 7);
    EXPECT_FALSE(tour->instructions[6]->activeSelf());
    EXPECT_TRUE(tour->instructions[7]->activeSelf());
}

TEST_F(Park, WithoutTheTourTheTourControllerStaysOut) {
    auto* tour = InstructionControllerWaterpark::instance.get();
    EXPECT_EQ(tour->count, 0);
    for (auto& card : tour->instructions) EXPECT_FALSE(card->activeSelf());
}

TEST(TimedGraphs, EmptyOneAndStraightDown) {
    engine::testkit::TestWorld world;
    auto make = [] {
        auto* g = GameObject::Create("G")->AddComponent<PEGraph>();
        g->graphContainer_d = static_cast<engine::RectTransform*>(GameObject::CreateUI("Area")->transform());
        return g;
    };
    PEGraph* empty = make();
    empty->Showgraph({}, {});
    PEGraph* one = make();
    one->Showgraph({}, {7});
    world.RunFor(3);
    EXPECT_EQ(empty->Count("circle"), 0);
    EXPECT_EQ(one->Count("circle"), 1);
    EXPECT_EQ(one->Count("dotConnection"), 0);
    EXPECT_NEAR(TimedGraph::GetAngleFromVectorFloat({0, -3, 0}), 270, 1e-3f);
}

}  // namespace
