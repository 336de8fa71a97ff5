// The force board, headless, on its own scene, as a student uses it: the unknown mass hung at the
// knot by a click, the loads set on the sliders (equal loads centre the knot, a load that cannot
// balance is refused and put back), the forces drawn to scale, a reset while the mass goes up, the
// ruler and the protractor shown, turned and dragged (the view holds still), and the guided tour's
// locks and first steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/tk358_vectors/Apparatus.h"
#include "experiments/physics/tk358_vectors/Screen.h"
#include "experiments/physics/tk358_vectors/Tables.h"
#include "experiments/physics/tk358_vectors/Tools.h"
#include "framework/instructions/InstructionsManager.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace TK358_Vectors;
using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Obj;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/tk358_vectors/scenes/TK358_Vectors.json";

struct VectorsLab : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.5f); }
    engine::Slider* SliderAt(const std::string& path) { return Any(path)->GetComponent<engine::Slider>(); }
    bool Free(const std::string& path) {
        auto* go = Any(path);
        auto* s = go->GetComponent<engine::Selectable>();
        return s && s->interactable;
    }
    float LocalY(const std::string& path) { return Any(path)->transform()->localPosition.y; }
    // The middle tab opened and its unknown mass hung at the knot (the draw seeded).
    void HangMiddle() {
        VectorLabManager::instance->SeedDraws(3);
        Click("Canvas/TabBar/MiddleTabButton");
        Run(1.2f);
        Press("MiddleUnknownMass");
        Run(1.8f);
    }
};

TEST_F(VectorsLab, TheUnknownMassHangsAndTheLoadsBalanceIt) {
    HangMiddle();
    ASSERT_NE(Obj("Canvas/MiddleLoads"), nullptr) << "the load sliders come when the mass hangs";
    EXPECT_NE(Obj("MiddleApparatus/MKnot/MiddleUnknownMassHanging"), nullptr);
    EXPECT_EQ(Obj("MiddleUnknownMass"), nullptr) << "the mass left the bench";
    const float mass = VectorLabManager::instance->mass;
    EXPECT_TRUE(mass == 5 || mass == 6 || mass == 7) << mass;
    EXPECT_TRUE(kit::AtStep(kMiddleLoadP));

    // P set: Q follows to the even load that balances it; equal loads put both hangers at 1.8 and the
    // knot midway between the pulleys.
    engine::testkit::SetSlider("Canvas/MiddleLoads/PSlider", 5);
    Run(0.1f);
    EXPECT_EQ(SliderAt("Canvas/MiddleLoads/QSlider")->value(), 5);
    EXPECT_EQ(engine::testkit::TextOf("Canvas/MiddleLoads/PValue"), "50 g");
    EXPECT_FLOAT_EQ(LocalY("MiddleApparatus/MLeftHolder"), 1.8f);
    EXPECT_FLOAT_EQ(LocalY("MiddleApparatus/MRightHolder"), 1.8f);
    EXPECT_NEAR(Any("MiddleApparatus/MKnot")->transform()->localPosition.x, 0, 1e-4f);
    // Five slotted masses on the left hanger, no more.
    for (int k = 1; k < 10; ++k)
        EXPECT_EQ(Any("MiddleApparatus/MLeftHolder/MLeftHolderPiece" + std::to_string(k))->activeSelf(), k <= 5) << k;

    // Q at 90 g cannot balance 50 g with the mass: refused, the drawing locked, and 2 s later put back.
    engine::testkit::SetSlider("Canvas/MiddleLoads/QSlider", 9);
    Run(0.1f);
    EXPECT_NE(Obj("Canvas/MessagePanel"), nullptr);
    EXPECT_FALSE(Free("Canvas/MiddleLoads/ShowParallelogramButton"));
    Run(2.1f);
    EXPECT_EQ(SliderAt("Canvas/MiddleLoads/QSlider")->value(), 5);
    EXPECT_EQ(Obj("Canvas/MessagePanel"), nullptr);
    EXPECT_TRUE(Free("Canvas/MiddleLoads/ShowParallelogramButton"));

    // The drawing: each force as long as its load over 17, P turned by the left string's angle.
    Click("Canvas/MiddleLoads/ShowParallelogramButton");
    ASSERT_NE(Obj("ShowParallelogramPanel"), nullptr);
    EXPECT_NEAR(LocalY("ShowParallelogramPanel/LineP/pTip"), 5 / 17.f, 1e-5f);
    EXPECT_NEAR(LocalY("ShowParallelogramPanel/LineR/rTip"), mass / 17.f, 1e-5f);
    const float alpha = std::acos((25 + mass * mass - 25) / (10 * mass)) * 180 / 3.14159265f;
    float z = Any("ShowParallelogramPanel/LineP")->transform()->localEulerAngles().z;
    EXPECT_NEAR(z > 180 ? z - 360 : z, -alpha, 0.05f);
    EXPECT_NE(Obj("Canvas/QuizPanel"), nullptr);
    EXPECT_EQ(Obj("Canvas/MiddleLoads"), nullptr);
}

// The knot rests where the three loads balance, in both tabs, for every unknown mass and every pair
// of loads the sliders keep: its strings' directions, each weighted by the load it carries, and the
// load hung straight down sum to nothing, and the strings stand at the angles the drawing is drawn
// with. The knot once moved a fixed step a load, so that at P = Q = 50 g the strings stood about
// 120 degrees apart (which balances 50 g) while the drawing showed the 90 degrees that balance 70 g.
TEST_F(VectorsLab, TheKnotRestsWhereTheLoadsBalanceIt) {
    struct Tab {
        const char* name;
        const char* mass;
        const char* apparatus;  // the knot and the pulleys' string points, by their prefix
        const char* first;
        const char* second;
        const char* show;
        bool secondAtKnot;  // the second slider loads the knot (the unknown mass on the right string)
        std::vector<float> masses;
    } tabs[] = {{"Middle", "MiddleUnknownMass", "MiddleApparatus/M", "Canvas/MiddleLoads/PSlider",
                 "Canvas/MiddleLoads/QSlider", "Canvas/MiddleLoads/ShowParallelogramButton", false, {5, 6, 7}},
                {"Right", "RightUnknownMass", "RightApparatus/R", "Canvas/RightLoads/PRSlider",
                 "Canvas/RightLoads/RSlider", "Canvas/RightLoads/ShowParallelogramRightButton", true, {4, 5, 6}}};
    auto at = [](const std::string& path) { return Any(path)->transform()->position(); };
    auto degreesApart = [](engine::Vector3 u, engine::Vector3 v) {
        return std::acos(std::clamp(engine::Vector3::Dot(u, v), -1.f, 1.f)) * 180 / 3.14159265f;
    };
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.name);
        const std::string a = t.apparatus;
        for (float wanted : t.masses) {
            // Open the tab until its draw gives the mass wanted (the draw seeded, a fresh seed each time).
            for (int seed = 1; seed < 64 && VectorLabManager::instance->mass != wanted; ++seed) {
                VectorLabManager::instance->SeedDraws(seed);
                Click(std::string("Canvas/TabBar/") + t.name + "TabButton");
                Run(1.2f);
            }
            ASSERT_EQ(VectorLabManager::instance->mass, wanted);
            SCOPED_TRACE("the unknown mass " + engine::ShortestFloat(wanted));
            Press(t.mass);
            Run(1.8f);
            const auto& list = t.secondAtKnot ? BalancedData::instance->dataListForRight
                                              : BalancedData::instance->dataListForMiddle;
            int pairs = 0;
            for (const Data& row : list) {
                if (!SameMass(row.r, wanted)) continue;
                for (int second : row.q) {
                    SCOPED_TRACE("loads " + std::to_string(row.p) + " and " + std::to_string(second));
                    engine::testkit::SetSlider(t.first, float(row.p));
                    Run(0.1f);
                    engine::testkit::SetSlider(t.second, float(second));
                    Run(0.1f);
                    ASSERT_EQ(SliderAt(t.second)->value(), second) << "a pair the sliders keep";
                    const float left = float(row.p), right = t.secondAtKnot ? wanted : float(second),
                                down = t.secondAtKnot ? float(second) : wanted;
                    const engine::Vector3 k = at(a + "Knot");
                    const engine::Vector3 toLeft = (at(a + "LeftPulleyTop") - k).normalized(),
                                          toRight = (at(a + "RightPulleyTop") - k).normalized();
                    const engine::Vector3 sum = toLeft * left + toRight * right + engine::Vector3{0, -down, 0};
                    EXPECT_LT(sum.magnitude(), 1e-3f * down) << "the knot is pulled off its place";
                    EXPECT_LT(k.y, at(a + "LeftPulleyTop").y) << "the knot hangs below the pulleys";
                    // The drawing's angles for these loads: the left string's from the vertical, the one
                    // between the strings.
                    const VectorsData* drawn = nullptr;
                    for (const VectorsData& d : VectorCSVReader::instance->vectorsList.vectorsDatas)
                        if (d.p == left && d.q == right && d.r == down) drawn = &d;
                    ASSERT_NE(drawn, nullptr) << "every pair the sliders keep has its drawing";
                    EXPECT_NEAR(degreesApart(toLeft, toRight), drawn->theta, 0.05f);
                    EXPECT_NEAR(degreesApart(toLeft, {0, 1, 0}), drawn->alpha, 0.05f);
                    ++pairs;
                }
            }
            EXPECT_GT(pairs, 0) << "the mass can be balanced";
            // Drawn as the student draws it: the angle between P and Q on the drawing board is the one
            // between the strings on the force board.
            const engine::Vector3 k = at(a + "Knot");
            const float onBoard =
                degreesApart((at(a + "LeftPulleyTop") - k).normalized(), (at(a + "RightPulleyTop") - k).normalized());
            Click(t.show);
            Run(0.1f);
            ASSERT_NE(Obj("ShowParallelogramPanel"), nullptr);
            auto z = [&](const char* line) {
                const float e = Any(std::string("ShowParallelogramPanel/") + line)->transform()->localEulerAngles().z;
                return e > 180 ? e - 360 : e;
            };
            EXPECT_NEAR(z("LineQ") - z("LineP"), onBoard, 0.05f);
        }
        Click("Canvas/ResetButton");
        Run(1.2f);
    }
}

// The tab bar over the board's top edge leaves both pulleys in sight: neither tab nor the arrow that
// folds them lies over a pulley's wheel or its clamp, as the lab opens, with the unknown mass hung at
// the knot (the view then comes close to the board) and with the other tab chosen.
// A tab comes into the same view each time it opens, however the student left the zoom: its first
// opening came in closer (the zoom slider, put at 50, set the camera with it) than the later ones,
// which stayed at 60 under a slider reading 50.
TEST_F(VectorsLab, EachTabOpensInTheSameViewEveryTime) {
    engine::Camera* cam = engine::Camera::main();
    engine::Slider* zoom = MouseMovement::instance->cameraZoomInOutSlider.get();
    ASSERT_TRUE(cam && zoom);
    struct Opening {
        const char* tab;
        float zoomedTo;  // where the student leaves the zoom slider before the press (0: as it is)
    };
    const Opening openings[] = {{"Middle", 0}, {"Right", 0},   {"Middle", 0},
                                {"Right", 45}, {"Middle", 80}, {"Middle", 0}};
    const engine::Vector3 front = cam->transform()->position();
    for (const Opening& o : openings) {
        if (o.zoomedTo > 0) engine::testkit::SetSlider("Canvas/ZoomPanel/ZoomSlider", o.zoomedTo);
        Click(std::string("Canvas/TabBar/") + o.tab + "TabButton");
        Run(1.2f);
        SCOPED_TRACE(std::string(o.tab) + (o.zoomedTo > 0
                                               ? " after the zoom at " + engine::ShortestFloat(o.zoomedTo)
                                               : " as left"));
        EXPECT_FLOAT_EQ(cam->fieldOfView, kTabFieldOfView);
        EXPECT_FLOAT_EQ(zoom->value(), cam->fieldOfView) << "the zoom slider reads what the camera shows";
        EXPECT_LT((cam->transform()->position() - front).magnitude(), 1e-4f);
    }
}

TEST_F(VectorsLab, TheTabBarLeavesThePulleysInSight) {
    auto clear = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const char* part : {"TabBar/MiddleTabButton", "TabBar/RightTabButton", "TabBar/TabsInArrow"}) {
            const std::string on = std::string("Canvas/") + part;
            if (!engine::testkit::Shown(on)) continue;
            for (const char* pulley : {"LeftPulleyWheel", "LeftClamp", "RightPulleyWheel", "RightClamp"})
                EXPECT_FALSE(on_screen::Laid(on).Overlaps(on_screen::Drawn(std::string("ForceBoard/") + pulley)))
                    << part << " over " << pulley;
        }
    };
    Run(1.2f);
    clear("as it opens");
    HangMiddle();
    clear("the mass hung at the knot");
    Click("Canvas/TabBar/RightTabButton");
    Run(1.2f);
    clear("the right tab");
}

// With the unknown mass hung the view comes close to the board (a field of view of 37), and still
// shows the whole apparatus at both screen sizes, whatever the loads: both pulleys on the screen and
// clear of the app's Back in the top-left corner, both hangers with their slotted masses clear of the
// load sliders' panel (the close view once had the pulleys cut by the screen's top, the left one
// under Back).
TEST_F(VectorsLab, TheCloseViewShowsPulleysAndHangersWhateverTheLoads) {
    struct Tab {
        const char* tab;
        const char* mass;
        const char* slider;
        const char* panel;
        const char* hangers[2];
    } tabs[] = {{"Middle",
                 "MiddleUnknownMass",
                 "Canvas/MiddleLoads/PSlider",
                 "Canvas/MiddleLoads",
                 {"MiddleApparatus/MLeftHolder", "MiddleApparatus/MRightHolder"}},
                {"Right",
                 "RightUnknownMass",
                 "Canvas/RightLoads/PRSlider",
                 "Canvas/RightLoads",
                 {"RightApparatus/RLeftHolder", "RightApparatus/RRightHolder"}}};
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.tab);
        VectorLabManager::instance->SeedDraws(3);
        Click(std::string("Canvas/TabBar/") + t.tab + "TabButton");
        Run(1.2f);
        Press(t.mass);
        Run(1.8f);
        ASSERT_FLOAT_EQ(engine::Camera::main()->fieldOfView, 37);
        engine::Slider* load = SliderAt(t.slider);
        for (float v = load->minValue; v <= load->maxValue; v += 1) {
            SCOPED_TRACE("the load slider at " + engine::ShortestFloat(v));
            engine::testkit::SetSlider(t.slider, v);
            Run(0.1f);
            on_screen::AtBothSizes(
                [&] {
                    const float wide = float(engine::Screen::width()), high = float(engine::Screen::height());
                    const float u = high / 1080;
                    const engine::Rect back{0, high - 125 * u, 300 * u, 125 * u};
                    for (const char* pulley : {"LeftPulleyWheel", "RightPulleyWheel"}) {
                        const engine::Rect r = on_screen::Drawn(std::string("ForceBoard/") + pulley);
                        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= wide && r.y + r.height <= high)
                            << pulley << " off the screen";
                        EXPECT_FALSE(r.Overlaps(back)) << pulley << " under the app's Back";
                    }
                    const engine::Rect hint = on_screen::Laid("ContextualHelp/SideHint/SideHintBox");
                    for (const char* pulley : {"LeftPulleyWheel", "RightPulleyWheel"})
                        EXPECT_FALSE(on_screen::Drawn(std::string("ForceBoard/") + pulley).Overlaps(hint))
                            << pulley << " under the guidance's hint";
                    for (const char* hanger : t.hangers) {
                        EXPECT_FALSE(on_screen::Drawn(hanger).Overlaps(on_screen::Laid(t.panel)))
                            << hanger << " under the load sliders";
                        EXPECT_FALSE(on_screen::Drawn(hanger).Overlaps(hint)) << hanger << " under the hint";
                    }
                },
                [&] { world.Step(); });
            Run(2.1f);  // a load refused goes back
        }
        Click("Canvas/ResetButton");
        Run(1.2f);
    }
}

// The forces are drawn on the drawing board's sheet whatever the loads, their letters too: at the
// heaviest loads the sheet once ended short of P and Q, whose lines and letters stood in the air
// beside the board.
TEST_F(VectorsLab, TheDrawingStaysOnTheSheetWhateverTheLoads) {
    struct Tab {
        const char* tab;
        const char* mass;
        const char* slider;
        const char* show;
    } tabs[] = {{"Middle", "MiddleUnknownMass", "Canvas/MiddleLoads/PSlider", "Canvas/MiddleLoads/ShowParallelogramButton"},
                {"Right", "RightUnknownMass", "Canvas/RightLoads/PRSlider",
                 "Canvas/RightLoads/ShowParallelogramRightButton"}};
    const engine::Bounds sheet = on_screen::WorldBox("DrawingBoard/DrawingSheet");
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.tab);
        bool drewHeaviest = false;
        for (float v = 1; v <= 9; v += 1) {
            SCOPED_TRACE("the load slider at " + engine::ShortestFloat(v));
            VectorLabManager::instance->SeedDraws(3);
            Click(std::string("Canvas/TabBar/") + t.tab + "TabButton");
            Run(1.2f);
            Press(t.mass);
            Run(1.8f);
            engine::testkit::SetSlider(t.slider, v);
            Run(0.1f);
            if (!Free(t.show)) continue;  // loads that cannot balance the mass draw nothing
            Click(t.show);
            Run(0.2f);
            if (!Obj("ShowParallelogramPanel")) continue;  // the lightest loads hold the mass nowhere
            drewHeaviest = v == 9;
            const engine::Bounds drawn = on_screen::WorldBox("ShowParallelogramPanel");
            EXPECT_GE(drawn.min().x, sheet.min().x) << "the drawing runs off the sheet's left edge";
            EXPECT_LE(drawn.max().x, sheet.max().x) << "the drawing runs off the sheet's right edge";
            EXPECT_GE(drawn.min().y, sheet.min().y) << "the drawing runs off the sheet's foot";
            EXPECT_LE(drawn.max().y, sheet.max().y) << "the drawing runs off the sheet's top";
        }
        EXPECT_TRUE(drewHeaviest) << "the heaviest load was drawn";
    }
}

// Each tab's bench holds its own unknown mass only: the other tab's block is not left lying beside it
// as a second "?" to click, whichever way the student goes between the tabs, and after a reset.
TEST_F(VectorsLab, EachTabShowsOnlyItsOwnUnknownMassOnTheBench) {
    struct Step {
        const char* press;
        bool middle, right;  // the blocks on the bench after it
    } steps[] = {
        {"Canvas/TabBar/MiddleTabButton", true, false}, {"Canvas/TabBar/RightTabButton", false, true},
        {"Canvas/TabBar/MiddleTabButton", true, false}, {"Canvas/ResetButton", true, false},
        {"Canvas/TabBar/RightTabButton", false, true},  {"Canvas/ResetButton", false, true},
    };
    for (const Step& s : steps) {
        Click(s.press);
        Run(1.2f);
        EXPECT_EQ(Obj("MiddleUnknownMass") != nullptr, s.middle) << s.press;
        EXPECT_EQ(Obj("RightUnknownMass") != nullptr, s.right) << s.press;
    }
}

TEST_F(VectorsLab, AResetWhileTheMassGoesUpLeavesItReadyToHangAgain) {
    VectorLabManager::instance->SeedDraws(3);
    Click("Canvas/TabBar/MiddleTabButton");
    Run(1.2f);
    Press("MiddleUnknownMass");
    Run(0.5f);
    EXPECT_FALSE(VectorLabManager::instance->canBeClicked);
    Click("Canvas/ResetButton");
    Run(1.2f);
    ASSERT_NE(Obj("MiddleUnknownMass"), nullptr);
    EXPECT_EQ(Obj("MiddleApparatus/MKnot/MiddleUnknownMassHanging"), nullptr);
    EXPECT_TRUE(kit::AtStep(kMiddleOpened));
    Press("MiddleUnknownMass");
    Run(1.8f);
    EXPECT_NE(Obj("Canvas/MiddleLoads"), nullptr);
}

TEST_F(VectorsLab, TheToolsShowTurnAndDragWithoutTurningTheView) {
    HangMiddle();
    engine::testkit::SetSlider("Canvas/MiddleLoads/PSlider", 4);
    Run(0.1f);
    Click("Canvas/MiddleLoads/ShowParallelogramButton");
    Click("Canvas/QuizPanel/MeasureButtonObject/MeasureButton");
    // Two presses show and hide the ruler, the captions swapping.
    Click("Canvas/MeasurePanel/ShowScaleButton");
    EXPECT_NE(Obj("Ruler"), nullptr);
    EXPECT_NE(Obj("Canvas/MeasurePanel/ShowScaleButton/ScaleHideLabel"), nullptr);
    Click("Canvas/MeasurePanel/ShowScaleButton");
    EXPECT_EQ(Obj("Ruler"), nullptr);
    EXPECT_NE(Obj("Canvas/MeasurePanel/ShowScaleButton/ScaleShowLabel"), nullptr);
    Click("Canvas/MeasurePanel/ShowScaleButton");
    Click("Canvas/MeasurePanel/ShowProtractorButton");

    // Five turns each way: 10 degrees about the face's normal, the ruler and the protractor in
    // opposite senses of their z angle for the same name.
    auto* ruler = Any("Ruler")->transform();
    auto* prot = Any("Protractor")->transform();
    const engine::Quaternion r0 = ruler->rotation(), p0 = prot->rotation();
    for (int k = 0; k < 5; ++k) {
        Click("Canvas/MeasurePanel/ScaleTurns/ScaleAnti");
        Click("Canvas/MeasurePanel/ProtractorTurns/ProtractorAnti");
    }
    EXPECT_LT(engine::Quaternion::Angle(ruler->rotation(), r0 * engine::Quaternion::Euler({0, 0, -10})), 0.05f);
    EXPECT_LT(engine::Quaternion::Angle(prot->rotation(), p0 * engine::Quaternion::Euler({0, 0, 10})), 0.05f);

    // The student drags the protractor 8 cm to the left: it follows, the camera stays where it was,
    // and the view may turn again once it is let go.
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 camAt = cam->transform()->position();
    const engine::Vector3 at = prot->position();
    const engine::Vector3 from = cam->WorldToScreenPoint(at), to = cam->WorldToScreenPoint(at - engine::Vector3(0.08f, 0, 0));
    engine::HeadlessInput::Drag({from.x, from.y}, {to.x, to.y}, 8);
    Run(0.3f);
    EXPECT_NEAR(prot->position().x, at.x - 0.08f, 0.005f);
    EXPECT_NEAR(prot->position().z, at.z, 1e-5f);
    EXPECT_LT((cam->transform()->position() - camAt).magnitude(), 1e-4f);
    EXPECT_TRUE(MouseMovement::instance->isOrbiting);

    // A tab reset puts both back, hidden, in their start pose.
    Click("Canvas/ResetButton");
    EXPECT_EQ(Obj("Protractor"), nullptr);
    EXPECT_EQ(Obj("Ruler"), nullptr);
    EXPECT_LT((prot->position() - at).magnitude(), 1e-4f);
    EXPECT_LT(engine::Quaternion::Angle(ruler->rotation(), r0), 0.05f);
}

// One card at a time in the tour: the free guidance's hint ("Click the unknown mass on the bench...",
// a step ahead of the tour's camera cards) stands down as the tour starts and stays down through its
// cards, whatever the student does.
TEST_F(VectorsLab, TheFreeGuidancesHintStandsDownThroughTheTour) {
    const std::string hint = "ContextualHelp/SideHint/SideHintBox";
    Click("Canvas/TabBar/MiddleTabButton");
    Run(1.5f);
    ASSERT_TRUE(engine::testkit::Shown(hint)) << "outside the tour the guidance names the next step";
    Click("Canvas/GuidedTourButton");
    Run(1);
    EXPECT_FALSE(engine::testkit::Shown(hint)) << "at the tour's objective";
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    Run(2.2f);
    for (const char* press : {"Canvas/CameraButtons/LeftViewButton", "Canvas/CameraButtons/FrontViewButton",
                              "Canvas/ZoomHint/ZoomHintButton", "Canvas/OrbitHint/OrbitHintButton",
                              "Canvas/TabBar/MiddleTabButton"}) {
        EXPECT_FALSE(engine::testkit::Shown(hint)) << "before " << press;
        Click(press);
        Run(1.2f);
    }
    Press("MiddleUnknownMass");
    Run(1.8f);
    EXPECT_FALSE(engine::testkit::Shown(hint)) << "with the mass hung";
}

// In the tour, the card that asks for the loads leaves the hangers and the pulleys it is about in
// sight (at the bottom left it covered the left hanger), at both screen sizes.
TEST_F(VectorsLab, TheToursCardLeavesTheHangersAndPulleysInSight) {
    VectorLabManager::instance->SeedDraws(3);
    Click("Canvas/GuidedTourButton");
    Run(1);
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    Run(2.2f);
    for (const char* press : {"Canvas/CameraButtons/LeftViewButton", "Canvas/CameraButtons/FrontViewButton",
                              "Canvas/ZoomHint/ZoomHintButton", "Canvas/OrbitHint/OrbitHintButton",
                              "Canvas/TabBar/MiddleTabButton"}) {
        Click(press);
        Run(1.2f);
    }
    Press("MiddleUnknownMass");
    Run(1.8f);
    ASSERT_TRUE(engine::testkit::Shown("TourCard"));
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect card = on_screen::Laid("TourCard");
            for (const char* part :
                 {"ForceBoard/LeftPulleyWheel", "ForceBoard/RightPulleyWheel", "MiddleApparatus/MLeftHolder",
                  "MiddleApparatus/MRightHolder", "MiddleApparatus/MKnot"})
                EXPECT_FALSE(on_screen::Drawn(part).Overlaps(card)) << "the tour's card over " << part;
        },
        [&] { world.Step(); });
}

TEST_F(VectorsLab, TheGuidedTourLocksTheBenchAndFreesItStepByStep) {
    Click("Canvas/GuidedTourButton");
    EXPECT_TRUE(UIManager::Guided());
    for (const char* locked : {"Canvas/TabBar/MiddleTabButton", "Canvas/TabBar/RightTabButton", "Canvas/ResetButton",
                               "Canvas/CameraButtons/LeftViewButton", "Canvas/ZoomPanel/ZoomSlider",
                               "Canvas/QuizPanel/FormulaButton"})
        EXPECT_FALSE(Free(locked)) << locked;
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    Run(2.2f);
    EXPECT_TRUE(Free("Canvas/CameraButtons/LeftViewButton"));
    auto* tour = UIManager::instance->instructionsManager.get();
    EXPECT_EQ(tour->allInstructions[tour->instructionCounter].name, "LeftView");
    // A card that waits for an action shows no Next to skip it by.
    EXPECT_EQ(Obj("TourCard/GuideNext"), nullptr);
    Click("Canvas/CameraButtons/LeftViewButton");
    Run(1.2f);
    EXPECT_FALSE(Free("Canvas/CameraButtons/LeftViewButton"));
    Click("Canvas/CameraButtons/FrontViewButton");
    Run(1.2f);
    EXPECT_FALSE(Free("Canvas/CameraButtons/FrontViewButton"));
    EXPECT_TRUE(MouseMovement::instance->enabled()) << "the front view frees the camera for the zoom";
    EXPECT_NE(Obj("Canvas/ZoomHint"), nullptr);
    EXPECT_TRUE(kit::AtCard(kZoomCard, tour));
    // The zoom hint's own button (a touch screen has no wheel) takes the zoom step.
    Click("Canvas/ZoomHint/ZoomHintButton");
    EXPECT_TRUE(kit::AtCard(kOrbitCard, tour));
    EXPECT_NE(Obj("Canvas/OrbitHint"), nullptr);
    Click("Canvas/OrbitHint/OrbitHintButton");
    EXPECT_TRUE(Free("Canvas/TabBar/MiddleTabButton"));
    EXPECT_FALSE(MouseMovement::instance->enabled());
    // A zoom past 40 slides the tab bar up; back at 60 it comes down again, once.
    engine::testkit::SetSlider("Canvas/ZoomPanel/ZoomSlider", 38);
    EXPECT_EQ(UIManager::instance->tabsAnimator->runtimeAnimatorController, UIManager::instance->tabsOutController);
    engine::testkit::SetSlider("Canvas/ZoomPanel/ZoomSlider", 60);
    Run(0.5f);
    // The mass pressed while it cannot be hung still moves the tour on and frees the first slider.
    Click("Canvas/TabBar/MiddleTabButton");
    Run(1.2f);
    VectorLabManager::instance->canBeClicked = false;
    Press("MiddleUnknownMass");
    EXPECT_NE(Obj("MiddleUnknownMass"), nullptr) << "not hung";
    EXPECT_EQ(tour->allInstructions[tour->instructionCounter].name, "LoadP");
    EXPECT_TRUE(Free("Canvas/MiddleLoads/PSlider"));
}

}  // namespace
