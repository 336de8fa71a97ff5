// The sky-dive: the weight, terminal velocity and drag, the jump from the aircraft, the fall
// levelling off at the terminal velocity, the parachute (by button, P, or by itself), the landing,
// the time-velocity graph's samples and arrows, and the panels, on the module's own scene, headless,
// with a fixed time step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/physics/terminal_velocity/Aircraft.h"
#include "experiments/physics/terminal_velocity/InstructionDoneScriptTerminalVelocity.h"
#include "experiments/physics/terminal_velocity/SkyDiveMath.h"
#include "experiments/physics/terminal_velocity/SkyDivingPhysics.h"
#include "experiments/physics/terminal_velocity/TimeVelocityGraphTV.h"
#include "experiments/physics/terminal_velocity/UIManager.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Click;
using engine::testkit::Shown;
using engine::testkit::TextOf;
namespace TV = TerminalVelocity;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/terminal_velocity/scenes/TerminalVelocity.json";

TEST(SkyDiveNumbers, WeightTerminalVelocityDragAndArrows) {
    const float g = -9.81f;
    struct Case {
        float kg, weight, arrow, offset;
    } cases[] = {{80, 78.48f, 0.981f, 18}, {70, 68.67f, 0.8566f, 15.75f}, {60, 58.86f, 0.7324f, 13.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kg);
        float m = TV::BodyMassOf(c.kg);
        EXPECT_NEAR(TV::WeightOf(m, g), c.weight, 1e-3f);
        EXPECT_NEAR(TV::WeightArrowScaleOf(TV::WeightOf(m, g)), c.arrow, 1e-3f);
        EXPECT_FLOAT_EQ(TV::DragOffsetFor(m), c.offset);
    }
    // 80 kg in free fall (rho 1.2, A 0.7, Cd 1), then under the canopy (A 25).
    EXPECT_NEAR(TV::TerminalVelocityOf(78.48f, g, 1.2f, 0.7f, 1), 42.8f, 0.05f);
    EXPECT_NEAR(TV::TerminalVelocityOf(78.48f, g, 1.2f, 25, 1), 7.17f, 0.05f);
    EXPECT_FLOAT_EQ(TV::TerminalVelocityOf(78.48f, g, 0, 0.7f, 1), 0) << "no air, no terminal velocity";
    EXPECT_FLOAT_EQ(TV::DragForceOf(1.2f, 0.7f, 1, 40), 1.2f * 0.7f * 0.5f * 10);
}

// The drag arrow beside the weight's (0.981 for 80 kg): shorter while the diver speeds up, as long at
// the terminal velocity, longer (up to its longest) while the canopy slows the diver.
// The opening's large pair: where it stands and how large, for a plot with room over the dot, a dot
// at the terminal velocity's height and one near the top; the pair always ends under the plot's top.
TEST(SkyDiveNumbers, TheOpeningsLargeArrowsFitUnderThePlotsTop) {
    struct Case {
        float dotY, ownTop, plotTop, redY, blueY, scale;
        const char* what;
    } cases[] = {{40, 92, 700, 340, 435, 1, "room enough: 260 over the dot"},
                 {185, 200, 430, 275, 370, 1, "lowered to end at the top"},
                 {200, 280, 430, 290 + 40 * (140 / 195.f), 290 + 135 * (140 / 195.f), 140 / 195.f,
                  "over the column's own arrows, smaller"},
                 {300, 352, 430, 361.75f + 40 * 0.35f, 361.75f + 135 * 0.35f, 0.35f,
                  "little room: as small as it goes, its tip at the top"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TV::OpeningArrows got = TV::OpeningArrowsAt(c.dotY, c.ownTop, c.plotTop);
        EXPECT_NEAR(got.scale, c.scale, 1e-4f);
        EXPECT_NEAR(got.redY, c.redY, 1e-3f);
        EXPECT_NEAR(got.blueY, c.blueY, 1e-3f);
        EXPECT_LE(got.blueY + 60 * got.scale, c.plotTop + 1e-3f) << "the drag arrow's tip over the top";
    }
}

TEST(SkyDiveNumbers, TheDragArrowMeetsTheWeightArrowAtTheTerminalVelocity) {
    struct Case {
        float speed, vt, scale;
    } cases[] = {{0, 42.8f, 0}, {21.4f, 42.8f, 0.981f / 4}, {42.8f, 42.8f, 0.981f}, {10, 7.17f, 0.981f * 1.945f},
                 {40, 7.17f, TV::kLongestDragArrow}, {5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        EXPECT_NEAR(TV::AirDragArrowScaleOf(c.speed, c.vt, 0.981f), c.scale, 1e-3f);
    }
}

struct SkyDive : ::testing::Test {
    engine::testkit::TestWorld world;
    TV::SkyDivingPhysics* diver = nullptr;
    TV::UIManager* ui = nullptr;
    TV::Aircraft* plane = nullptr;
    TV::TimeVelocityGraphTV* graph = nullptr;

    void Opened() {
        world.Step();
        if (engine::testkit::Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        diver = TV::SkyDivingPhysics::instance.get();
        ui = TV::UIManager::instance.get();
        plane = TV::Aircraft::instance.get();
        graph = TV::TimeVelocityGraphTV::instance.get();
        ASSERT_NE(diver, nullptr);
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(plane, nullptr);
        ASSERT_NE(graph, nullptr);
    }
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        Opened();
    }
    engine::Rigidbody* Body() { return diver->GetComponent<engine::Rigidbody>(); }
    // Mass chosen and Jump pressed, as the student does, until the diver has left the aircraft.
    void Jump(const char* mass = "Canvas/MassChooser/Mass80") {
        Click(world, mass);
        Click(world, "Canvas/JumpButton");
        ASSERT_TRUE(world.RunUntil([&] { return diver->isJumped; }, 5));
    }
    bool FallTo(float height, float limit = 60) {
        return world.RunUntil([&] { return diver->Height() < height; }, limit);
    }
};

TEST_F(SkyDive, TheDiverWaitsAboardUntilAMassIsChosenAndJumpIsPressed) {
    EXPECT_FLOAT_EQ(engine::Time::timeScale, TV::SkyDivingPhysics::kFallTimeScale);
    EXPECT_FALSE(Shown("Canvas/JumpButton")) << "no jump before a mass is chosen";
    // J before a mass: nothing.
    engine::HeadlessInput::TapKey(engine::KeyCode::J);
    world.RunFor(0.5f);
    EXPECT_FALSE(plane->doorOpening);
    // 70 kg twice leaves its drag offset where one press put it; the button is marked chosen.
    Click(world, "Canvas/MassChooser/Mass70");
    Click(world, "Canvas/MassChooser/Mass70");
    EXPECT_FLOAT_EQ(diver->offset, 15.75f);
    EXPECT_FLOAT_EQ(Body()->mass, 7);
    EXPECT_NE(ui->massButtons[1]->color, engine::Color::white());
    EXPECT_EQ(ui->massButtons[0]->color, engine::Color::white());
    EXPECT_TRUE(Shown("Canvas/JumpButton"));
    EXPECT_FALSE(Any("Aircraft/SkyDiver/Figure/DiverTop")->GetComponent<engine::Renderer>()->enabled())
        << "the diver is hidden aboard";
    Click(world, "Canvas/JumpButton");
    EXPECT_FALSE(Shown("Canvas/JumpButton"));
    ASSERT_TRUE(world.RunUntil([&] { return diver->isJumped; }, 5));
    world.Step();
    EXPECT_TRUE(Any("SkyDiver/Figure/DiverTop")->GetComponent<engine::Renderer>()->enabled());
    EXPECT_EQ(diver->transform()->parent(), nullptr) << "the diver has left the aircraft";
    EXPECT_EQ(engine::Camera::main()->transform()->parent(), diver->transform()) << "the camera follows the diver";
    EXPECT_TRUE(Shown("Canvas/SidePanels"));
    EXPECT_FALSE(Shown("Canvas/MassChooser"))
        << "the mass buttons go with the aircraft: the falling diver's mass is set";
}

// The mass panel reads the mass chosen and its weight, W = m g: it held only a note on them.
TEST_F(SkyDive, TheMassPanelReadsTheMassChosenAndItsWeight) {
    struct Reading {
        const char *button, *mass, *weight;
    } readings[] = {{"Mass60", "60 kg", "588 N"}, {"Mass80", "80 kg", "784 N"}, {"Mass70", "70 kg", "686 N"}};
    for (const Reading& r : readings) {
        Click(world, std::string("Canvas/MassChooser/") + r.button);
        EXPECT_EQ(engine::testkit::TextOf("Canvas/SidePanels/MassPanel/MassReadout/MassValue"), r.mass);
        EXPECT_EQ(engine::testkit::TextOf("Canvas/SidePanels/MassPanel/WeightReadout/WeightValue"), r.weight);
    }
    Jump("Canvas/MassChooser/Mass70");
    Click(world, "Canvas/SidePanels/MassButton");
    world.RunFor(1.5f);
    EXPECT_TRUE(Shown("Canvas/SidePanels/MassPanel/WeightReadout/WeightValue"));
}

// The speed grows and levels off near the terminal velocity, which is higher for a heavier diver.
TEST_F(SkyDive, TheFallLevelsOffAtTheTerminalVelocity) {
    struct Case {
        const char* button;
        const char* tv;
        float vt;
    } cases[] = {{"Canvas/MassChooser/Mass80", "43 m / s", 42.8f}, {"Canvas/MassChooser/Mass60", "37 m / s", 37.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        Opened();
        Jump(c.button);
        world.RunFor(1.f);
        float early = diver->myVelocity;
        // The forces' arrows as the student sees them: the drag's shorter than the weight's while the
        // diver speeds up, the two about as long once the speed levels off.
        auto arrow = [](const engine::Ref<engine::GameObject>& a) { return a->transform()->localScale.y; };
        EXPECT_LT(arrow(ui->airDragArrow), 0.8f * arrow(ui->weightArrow)) << "at " << early << " m/s";
        ASSERT_TRUE(FallTo(1600));
        float late = diver->myVelocity;
        EXPECT_GT(late, early);
        EXPECT_NEAR(late, c.vt, 0.1f * c.vt) << "the speed has come to about the terminal velocity";
        world.RunFor(1.f);
        EXPECT_NEAR(diver->myVelocity, late, 1.5f) << "and stays there";
        EXPECT_EQ(TextOf("Canvas/SidePanels/SpeedPanel/TerminalReadout/TvValue"), c.tv);
        EXPECT_EQ(TextOf("Canvas/SidePanels/SpeedPanel/SpeedReadout/SpeedValue"),
                  engine::FormatFixed(diver->myVelocity, 0) + " m / s");
        EXPECT_NEAR(diver->weightScaleArrow.x, TV::WeightArrowScaleOf(TV::WeightOf(Body()->mass, -9.81f)), 1e-3f);
        EXPECT_GT(diver->airDragScaleArrow.x, 0);
        EXPECT_NEAR(arrow(ui->airDragArrow) / arrow(ui->weightArrow), 1, 0.2f) << "at " << diver->myVelocity << " m/s";
    }
}

// Above 1500 m neither the button nor P opens the parachute; below it the button shows; below 500 m
// it opens by itself. Under the canopy the diver slows to about 7 m/s and lands.
TEST_F(SkyDive, TheParachuteOpensBelow1500mByButtonOrByItselfBelow500m) {
    Jump();
    ASSERT_TRUE(FallTo(2000));
    engine::HeadlessInput::TapKey(engine::KeyCode::P);
    world.RunFor(0.1f);
    EXPECT_FALSE(diver->openParachute);
    EXPECT_FALSE(Shown("Canvas/ParachuteButton"));
    ASSERT_TRUE(FallTo(1450));
    world.Step();
    EXPECT_TRUE(Shown("Canvas/ParachuteButton"));
    ASSERT_TRUE(FallTo(499));
    world.Step();
    EXPECT_TRUE(diver->openParachute) << "below 500 m it opens without the student";
    EXPECT_FALSE(Shown("Canvas/ParachuteButton"));
    ASSERT_TRUE(world.RunUntil([&] { return diver->parachute->transform()->localScale.x > 0.99f; }, 10));
    ASSERT_TRUE(FallTo(150));
    EXPECT_NEAR(diver->myVelocity, 7.2f, 1.5f);
    ASSERT_TRUE(world.RunUntil([&] { return diver->isGrounded; }, 60));
    world.RunFor(0.5f);
    EXPECT_EQ(TextOf("Canvas/SidePanels/AltitudePanel/HeightReadout/HeightValue"), "0 m");
    EXPECT_EQ(TextOf("Canvas/SidePanels/SpeedPanel/SpeedReadout/SpeedValue"), "0 m / s");
    EXPECT_TRUE(Body()->isKinematic);
    EXPECT_NEAR(diver->Height(), 0.9f * 7, 2) << "standing on the ground";
}

// Landed, the diver is close enough to see standing in the field under the folded canopy: at the
// camera's distance of the fall the figure stood about 15 px tall on the laptop screen.
TEST_F(SkyDive, AfterTheLandingTheCameraComesCloseToTheDiver) {
    Jump();
    ASSERT_TRUE(FallTo(1400));
    world.Step();
    Click(world, "Canvas/ParachuteButton");
    ASSERT_TRUE(world.RunUntil([&] { return diver->isGrounded; }, 200));
    world.RunFor(6);
    const engine::Rect figure = on_screen::Drawn(diver->gameObject());
    const float screen = static_cast<float>(engine::Screen::height());
    EXPECT_GT(figure.height, 0.15f * screen) << "the landed diver is a speck";
    EXPECT_LT(figure.height, 0.8f * screen) << "the diver fills the screen";
    // In sight, clear of the screen's edges.
    EXPECT_GT(figure.x, 0);
    EXPECT_GT(figure.y, 0);
    EXPECT_LT(figure.x + figure.width, static_cast<float>(engine::Screen::width()));
    EXPECT_LT(figure.y + figure.height, screen);
}

// The open Mass panel stands clear of the diver, falling free and hanging under the canopy lower on
// the screen: it lay over the diver under the canopy.
TEST_F(SkyDive, TheOpenMassPanelLeavesTheDiverInSight) {
    Jump();
    world.RunFor(0.5f);
    Click(world, "Canvas/SidePanels/MassButton");
    world.RunFor(1.5f);
    ASSERT_TRUE(Shown("Canvas/SidePanels/MassPanel"));
    auto look = [&](const char* when) {
        on_screen::AtBothSizes(
            [&] {
                SCOPED_TRACE(when);
                // The figure itself: the canopy's box, from its corners far out, takes in much of the screen.
                const engine::Rect panel = on_screen::Laid("Canvas/SidePanels/MassPanel"),
                                   figure = on_screen::Drawn("SkyDiver/Figure");
                EXPECT_FALSE(figure.Overlaps(panel))
                    << "the diver at " << figure.x << ", " << figure.y << " (" << figure.width << " x "
                    << figure.height << ") under the panel at " << panel.x << ", " << panel.y << " (" << panel.width
                    << " x " << panel.height << ")";
            },
            [&] { world.RunFor(0.1f); });
    };
    for (int k = 0; k < 200 && diver->Height() > 1450; ++k) {
        world.RunFor(0.5f);
        look("falling free");
    }
    ASSERT_TRUE(FallTo(1400));
    world.Step();
    Click(world, "Canvas/ParachuteButton");
    ASSERT_TRUE(world.RunUntil([&] { return diver->parachute->transform()->localScale.x > 0.99f; }, 10));
    for (int k = 0; k < 200 && diver->Height() > 100; ++k) {
        world.RunFor(1);
        look("under the canopy");
    }
}

TEST_F(SkyDive, TheParachuteButtonOpensItAndTheSlowerFallReadsOneBelow80m) {
    Jump();
    ASSERT_TRUE(FallTo(1400));
    world.Step();
    Click(world, "Canvas/ParachuteButton");
    EXPECT_TRUE(diver->openParachute);
    world.Step();
    EXPECT_FLOAT_EQ(diver->areaOfSurface, 25);
    ASSERT_TRUE(FallTo(70, 200));
    world.Step();
    EXPECT_FALSE(diver->isGrounded);
    EXPECT_FLOAT_EQ(diver->myVelocity, 1) << "below 80 m the readout shows 1 m/s while still falling";
    EXPECT_EQ(TextOf("Canvas/SidePanels/SpeedPanel/SpeedReadout/SpeedValue"), "1 m / s");
}

// J after the jump (or a second press in the frame) opens the door once: the diver jumps once, one
// stream of clouds, and the camera is not pulled back.
TEST_F(SkyDive, TheDoorOpensOnceHoweverOftenJIsPressed) {
    Click(world, "Canvas/MassChooser/Mass80");
    engine::HeadlessInput::TapKey(engine::KeyCode::J);
    engine::HeadlessInput::TapKey(engine::KeyCode::J);
    ASSERT_TRUE(world.RunUntil([&] { return diver->isJumped; }, 5));
    world.RunFor(2);
    engine::HeadlessInput::TapKey(engine::KeyCode::J);
    world.RunFor(8);  // 40 s of the fall: one cloud every 5 s, all of one stream
    size_t clones = GameObject::FindGameObjectsWithTag("Cloud").size();
    EXPECT_GE(clones, 8u);
    EXPECT_LE(clones, 11u);
    EXPECT_FALSE(Shown("Canvas/JumpButton"));
    EXPECT_FALSE(Shown("Canvas/MassChooser")) << "after the jump no mass choice to bring Jump back";
}

// The two first frames agree on the fall's pace whatever order the scene starts them in.
TEST(SkyDiveStart, TheFallRunsFiveTimesFasterWhicheverStartsFirst) {
    std::ifstream in(kScene);
    std::stringstream text;
    text << in.rdbuf();
    std::string json = text.str();
    // The panels manager's object moved to the front of the scene's objects, before the sky-diver's.
    size_t uim = json.find("\"name\":\"UIManager\"");
    ASSERT_NE(uim, std::string::npos);
    size_t start = json.rfind("{\"id\"", uim), end = start;
    for (int depth = 0; end < json.size(); ++end) {
        depth += json[end] == '{' ? 1 : json[end] == '}' ? -1 : 0;
        if (depth == 0) break;
    }
    std::string object = json.substr(start, end + 1 - start);
    std::string moved = json;
    moved.erase(start, end + 1 - start + (moved[end + 1] == ',' ? 1 : 0));
    const std::string head = "{\"objects\":[";
    ASSERT_EQ(moved.compare(0, head.size(), head), 0);
    moved.insert(head.size(), object + ",");
    // Beside the scene file, where its meshes and pictures are.
    const std::string copy = kScene.substr(0, kScene.rfind('/')) + "/TerminalVelocityPanelsFirst.json";
    {
        std::ofstream out(copy);
        out << moved;
    }
    for (const std::string& scene : {kScene, copy}) {
        SCOPED_TRACE(scene);
        engine::testkit::TestWorld world;
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(scene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        world.Step();
        EXPECT_FLOAT_EQ(engine::Time::timeScale, TV::SkyDivingPhysics::kFallTimeScale);
    }
    std::remove(copy.c_str());
}

TEST_F(SkyDive, TheAircraftFliesItsLoopAndComesBackAtTheSameHeight) {
    engine::Vector3 p = plane->transform()->position();
    p.x = plane->planeEndPositionX - 1;
    plane->transform()->SetPosition(p);
    Body()->isKinematic = true;
    plane->GetComponent<engine::Rigidbody>()->SetPosition(p);
    world.RunFor(0.2f);
    engine::Vector3 now = plane->transform()->position();
    EXPECT_LT(now.x, plane->planeStartPositionX + 500);
    EXPECT_NEAR(now.y, p.y, 0.5f);
    EXPECT_NEAR(now.z, p.z, 0.5f);
}

}  // namespace

namespace {

// The graph's sampler pass by pass, as the fall feeds it: each pass one sample of the speed (cut to
// a whole number), the arrows' columns, the labels and the scroll hint.
struct SkyDiveGraph : SkyDive {
    std::vector<GameObject*> Drawn(const std::string& name) {
        std::vector<GameObject*> out;
        for (engine::Transform* t : graph->graphContainer->children())
            if (t->gameObject()->name == name && !t->gameObject()->IsDestroyRequested()) out.push_back(t->gameObject());
        return out;
    }
    void Pass(float speed) {
        diver->myVelocity = speed;
        graph->SamplePass();
    }
    void Enlarged() {
        ui->graphEnlarged = true;
        engine::testkit::Any("Canvas/GraphView/GraphUI/GraphContent")->SetActive(true);
    }
};

TEST_F(SkyDiveGraph, ASpeedIsSampledWholeAndDrawnInProportion) {
    Enlarged();
    Pass(54.9f);
    ASSERT_EQ(graph->valueList.size(), 1u);
    EXPECT_EQ(graph->valueList[0], 54);
    auto dots = Drawn("circle");
    ASSERT_EQ(dots.size(), 1u);
    float h = graph->graphContainer->rect().height;
    auto* r = dynamic_cast<engine::RectTransform*>(dots[0]->transform());
    EXPECT_FLOAT_EQ(r->anchoredPosition.y, h * 0.54f);
    EXPECT_FLOAT_EQ(r->anchoredPosition.x, 0);
}

TEST_F(SkyDiveGraph, TheColumnLabelsRunInTensAndEveryOtherIsWritten) {
    graph->maxYValue = 500;
    graph->Awake();
    ASSERT_EQ(graph->yValueList.size(), 51u);
    EXPECT_EQ(graph->yValueList.front(), 0);
    EXPECT_EQ(graph->yValueList.back(), 500);
    Enlarged();
    Pass(10);
    std::vector<std::string> labels;
    for (auto* l : Drawn("LabelTemplateX(Clone)")) labels.push_back(TextOf(l));
    ASSERT_EQ(labels.size(), 51u);
    EXPECT_EQ(labels[0], "0");
    EXPECT_EQ(labels[1], "");
    EXPECT_EQ(labels[2], "20");
    EXPECT_EQ(labels[50], "500");
}

// Opening after the 12th sample: arrows at 0, 2, 5, 7 and the last two, the large ones at the last.
TEST_F(SkyDiveGraph, TheParachuteOpeningAddsArrowColumnsAtItsLastTwoSamples) {
    Enlarged();
    for (int i = 0; i < 11; ++i) Pass(30);
    diver->openParachute = true;
    Pass(20);
    std::vector<int> columns = graph->numbers;
    std::sort(columns.begin(), columns.end());
    EXPECT_EQ(columns, (std::vector<int>{0, 2, 5, 7, 10, 11}));
    EXPECT_EQ(graph->tempLastNumberInGraph, 11);
    EXPECT_EQ(Drawn("blueArrow").size(), 7u) << "six columns and the large one";
    EXPECT_EQ(Drawn("redArrow").size(), 7u);
    EXPECT_EQ(Drawn("dotConnection").size(), 11u);
    Pass(10);
    EXPECT_EQ(graph->numbers.size(), 6u) << "the columns are added once";
}

// The large pair at the opening stands inside the plot, over the column's own arrows: opened at the
// terminal velocity, its drag arrow ran out over the plot's top.
TEST_F(SkyDiveGraph, TheOpeningsLargeArrowsStayInsideThePlot) {
    Enlarged();
    for (int i = 0; i < 11; ++i) Pass(43);
    diver->openParachute = true;
    diver->airDragScaleArrow = {2, 2, 2};  // the canopy's drag: the longest arrow
    Pass(43);
    const float h = graph->graphContainer->rect().height;
    const float x = 11 * TV::TimeVelocityGraphTV::kColumnWidth;
    float highest = 0, ownTop = 0, bigBottom = 1e9f;
    for (const char* name : {"blueArrow", "redArrow"})
        for (GameObject* a : Drawn(name)) {
            auto* r = dynamic_cast<engine::RectTransform*>(a->transform());
            const float half = 40 * r->localScale.y;  // 80 high, turned about its middle
            highest = std::max(highest, r->anchoredPosition.y + half);
            if (r->anchoredPosition.x == x + 17) ownTop = std::max(ownTop, r->anchoredPosition.y + half);
            if (r->anchoredPosition.x == x + 10)
                bigBottom = std::min(bigBottom, r->anchoredPosition.y - half);
        }
    EXPECT_LE(highest, h + 0.01f) << "an arrow over the plot's top";
    EXPECT_GE(bigBottom, ownTop) << "the large pair over the column's own arrows";
}

// After the landing the passes go on until the scene reloads: nothing more is kept.
TEST_F(SkyDiveGraph, AfterTheLandingThePassesKeepNothingMore) {
    for (int i = 0; i < 5; ++i) Pass(7);
    diver->isGrounded = true;
    for (int i = 0; i < 50; ++i) Pass(0);
    EXPECT_EQ(graph->valueList.size(), 5u);
    EXPECT_EQ(graph->blueArrowScale.size(), 5u);
    EXPECT_EQ(graph->redArrowScale.size(), 5u);
}

// A dive longer than the labels reach: the labels run on, so every sample is drawn with its label.
TEST_F(SkyDiveGraph, SamplesBeyondTheLastLabelGetLabelsOfTheirOwn) {
    graph->maxYValue = 50;
    graph->Awake();
    Enlarged();
    for (int i = 0; i < 10; ++i) Pass(40);
    EXPECT_EQ(Drawn("circle").size(), 10u);
    ASSERT_EQ(graph->yValueList.size(), 10u);
    EXPECT_EQ(graph->yValueList.back(), 90);
}

// From the 40th sample (label 390) the graph asks to be scrolled; the student's scroll hides the ask
// for good.
TEST_F(SkyDiveGraph, TheScrollHintComesWithFortySamplesAndGoesWithTheScroll) {
    Enlarged();
    for (int i = 0; i < 39; ++i) Pass(40);
    EXPECT_FALSE(Shown("Canvas/GraphView/GraphUI/GraphContent/ScrollHint"));
    Pass(40);
    EXPECT_TRUE(Shown("Canvas/GraphView/GraphUI/GraphContent/ScrollHint"));
    EXPECT_FALSE(on_screen::Laid("Canvas/GraphView/GraphUI/GraphContent/ScrollHint")
                     .Overlaps(on_screen::Laid("Canvas/GraphView/GraphUI/GraphContent/GraphViewport")))
        << "the ask over the plot, where the parachute's arrows rise";
    EXPECT_TRUE(on_screen::DrawnOver("Canvas/GraphView/GraphUI/GraphContent/ScrollHint", "Canvas/GraphView/GraphStrip"))
        << "the ask hidden under the strip it stands on";
    graph->SwipeRight();
    EXPECT_TRUE(graph->isDragged);
    EXPECT_FALSE(Shown("Canvas/GraphView/GraphUI/GraphContent/ScrollHint"));
    Pass(40);
    EXPECT_FALSE(Shown("Canvas/GraphView/GraphUI/GraphContent/ScrollHint"));
}

// The panels: shut before the jump, sliding open and shut after it; the graph view with the scene
// small in its corner; pause and play at the dive's pace; the sound.
// The enlarged graph names its time axis on a line of its own under the plot, inside the graph's
// panel (it stood below the panel's edge, where nothing of it showed).
TEST_F(SkyDive, TheGraphNamesItsTimeAxisUnderThePlot) {
    Jump();
    world.RunFor(0.5f);
    Click(world, "Canvas/SidePanels/GraphButton");
    const std::string content = "Canvas/GraphView/GraphUI/GraphContent/";
    ASSERT_TRUE(Shown(content + "GraphXLabel"));
    const engine::Rect caption = on_screen::Laid(content + "GraphXLabel"),
                       plot = on_screen::Laid(content + "GraphViewport"),
                       panel = on_screen::Laid("Canvas/GraphView/GraphUI");
    EXPECT_LE(caption.y + caption.height, plot.y) << "under the plot";
    EXPECT_GE(caption.y, panel.y) << "inside the graph's panel";
}

TEST_F(SkyDive, ThePanelsOpenAfterTheJumpAndTheGraphViewSwaps) {
    ui->ForceSlider();
    world.RunFor(1.2f);
    EXPECT_FALSE(ui->forceSliderOpen) << "before the jump a side panel stays shut";
    EXPECT_FLOAT_EQ(ui->leftSlider->localScale.x, 0);
    ui->AudioMuteUnMute();
    ui->AudioMuteUnMute();
    EXPECT_FALSE(ui->skyDriverAudio->isPlaying()) << "sound on again before the jump: the diver is silent";
    Jump();
    struct Case {
        const char* button;
        engine::RectTransform* panel;
        bool alongX;
    } cases[] = {{"Canvas/SidePanels/ForceButton", ui->leftSlider.get(), true},
                 {"Canvas/SidePanels/AltitudeButton", ui->upSlider.get(), false},
                 {"Canvas/SidePanels/MassButton", ui->downSlider.get(), false},
                 {"Canvas/SidePanels/SpeedButton", ui->rightSlider.get(), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Click(world, c.button);
        world.RunFor(0.25f);  // 1.25 s of the dive
        EXPECT_NEAR(c.alongX ? c.panel->localScale.x : c.panel->localScale.y, 1, 1e-3f);
        Click(world, c.button);
        world.RunFor(0.25f);  // 1.25 s of the dive
        EXPECT_NEAR(c.alongX ? c.panel->localScale.x : c.panel->localScale.y, 0, 1e-3f);
    }
    ASSERT_TRUE(FallTo(1450));
    world.Step();
    ASSERT_TRUE(Shown("Canvas/ParachuteButton"));
    Click(world, "Canvas/SidePanels/GraphButton");
    EXPECT_TRUE(ui->graphEnlarged);
    EXPECT_FALSE(Shown("Canvas/ParachuteButton"));
    EXPECT_FALSE(Shown("Canvas/SidePanels"));
    EXPECT_TRUE(Shown("Canvas/GraphView/SmallCamTexture"));
    EXPECT_LT(engine::Camera::main()->rect.width, 0.5f) << "the scene goes on small in the corner";
    world.RunFor(0.5f);
    EXPECT_FALSE(Shown("Canvas/ParachuteButton")) << "no parachute button over the graph";
    Click(world, "Canvas/PlayPauseButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
    float h = diver->Height();
    world.RunFor(1);
    EXPECT_FLOAT_EQ(diver->Height(), h);
    Click(world, "Canvas/PlayPauseButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, TV::SkyDivingPhysics::kFallTimeScale) << "the dive goes on at its pace";
    Click(world, "Canvas/GraphView/GraphUI/GraphContent/GraphShrinkButton");
    EXPECT_FALSE(ui->graphEnlarged);
    EXPECT_FLOAT_EQ(engine::Camera::main()->rect.width, 1);
    EXPECT_TRUE(Shown("Canvas/SidePanels"));
    world.Step();
    EXPECT_TRUE(Shown("Canvas/ParachuteButton")) << "below 1500 m the fall's next step brings it back";
}

}  // namespace

namespace {

using Guide = TV::InstructionDoneScriptTerminalVelocity;

struct SkyDiveGuided : SkyDive {
    Guide* g = nullptr;
    // Guide me, as the student presses it: the reload into the guided mode, then its objective's Next.
    void Enter() {
        engine::testkit::Press("Canvas/InstructionButton");
        EXPECT_EQ(engine::Prefs::GetString("tv"), "1");
        world.Step();
        world.Step();
        Opened();
        g = Guide::instance.get();
        ASSERT_TRUE(Guide::IsOn());
        world.RunFor(0.3f);
        Click(world, "Canvas/ObjectivePanel/ObjectiveNext");
    }
    void Hinted(engine::GameObject* hint) { EXPECT_TRUE(hint && hint->activeSelf()) << (hint ? hint->name : "none"); }
};

// A first visit creates the key at "0" and starts normally; Guide me reloads into the mode once,
// every control locked; the hints lead one control at a time through the dive to the closing
// message; a control not reached yet stays locked; leaving reloads the scene normally.
TEST_F(SkyDiveGuided, TheGuidedModeLeadsOneControlAtATimeForOneLoad) {
    EXPECT_EQ(engine::Prefs::GetString("tv"), "0");
    EXPECT_FALSE(Guide::IsOn());
    Enter();
    EXPECT_EQ(engine::Prefs::GetString("tv"), "0") << "the mode lasts this load only";
    EXPECT_TRUE(Shown("Canvas/GuidedBanner"));
    EXPECT_FALSE(Shown("Canvas/InstructionButton"));
    for (auto& b : {ui->resetButton, ui->jumpButton, ui->playPauseButton, ui->showGraph, ui->altitudeButton})
        EXPECT_FALSE(b->interactable);
    EXPECT_FALSE(ui->massButtonsB[1]->interactable);
    ASSERT_TRUE(ui->massButtonsB[0]->interactable);
    Hinted(g->weightI.get());
    Click(world, "Canvas/MassChooser/Mass60");
    Hinted(g->jumpI.get());
    EXPECT_FALSE(ui->massButtonsB[0]->interactable);
    Click(world, "Canvas/JumpButton");
    ASSERT_TRUE(world.RunUntil([&] { return diver->isJumped; }, 5));
    struct Step {
        const char* press;
        engine::GameObject* hint;
        engine::GameObject* next;
    } steps[] = {{"Canvas/SidePanels/AltitudeButton", g->altitudeI.get(), g->speedI.get()},
                 {"Canvas/SidePanels/SpeedButton", g->speedI.get(), g->massI.get()},
                 {"Canvas/SidePanels/MassButton", g->massI.get(), g->forceI.get()},
                 {"Canvas/SidePanels/ForceButton", g->forceI.get(), g->graphI.get()},
                 {"Canvas/SidePanels/GraphButton", g->graphI.get(), g->pauseI.get()},
                 {"Canvas/PlayPauseButton", g->pauseI.get(), g->playI.get()},
                 {"Canvas/PlayPauseButton", g->playI.get(), g->graphEnlargeI.get()}};
    for (const Step& st : steps) {
        SCOPED_TRACE(st.press);
        Hinted(st.hint);
        Click(world, st.press);
        EXPECT_FALSE(st.hint->activeSelf());
        Hinted(st.next);
    }
    EXPECT_FALSE(ui->playPauseButton->interactable) << "its turn is over";
    Click(world, "Canvas/GraphView/GraphUI/GraphContent/GraphShrinkButton");
    EXPECT_FALSE(g->graphEnlargeI->activeSelf());
    ASSERT_TRUE(FallTo(1450));
    world.Step();
    Hinted(g->parachuteOpenI.get());
    EXPECT_FALSE(
        on_screen::Laid(g->parachuteOpenI.get()).Overlaps(on_screen::Laid("Canvas/SidePanels/MassPanel")))
        << "the hint over the open Mass panel's note";
    ASSERT_TRUE(ui->parachuteButton->interactable);
    Click(world, "Canvas/ParachuteButton");
    Hinted(g->graphI.get());
    Click(world, "Canvas/SidePanels/GraphButton");
    ASSERT_TRUE(world.RunUntil([&] { return g->scrollGraphI->activeSelf(); }, 60));
    EXPECT_FALSE(Shown("Canvas/GraphView/GraphUI/GraphContent/ScrollHint"))
        << "the graph's own scroll hint beside the guide's card, saying the same";
    EXPECT_FALSE(on_screen::Laid(g->scrollGraphI.get())
                     .Overlaps(on_screen::Laid("Canvas/GraphView/GraphUI/GraphContent/GraphViewport")))
        << "the guide's ask over the plot, where the parachute's arrows rise";
    graph->SwipeRight();
    EXPECT_FALSE(g->scrollGraphI->activeSelf());
    ASSERT_TRUE(world.RunUntil([&] { return g->instructionDoneMI->activeSelf(); }, 5));
    EXPECT_FALSE(on_screen::Laid(g->instructionDoneMI.get())
                     .Overlaps(on_screen::Laid("Canvas/GraphView/GraphUI/GraphContent/GraphViewport")))
        << "the closing message over the plot it sends the student to";
    Click(world, "Canvas/ExitGuideButton");
    world.Step();
    world.Step();
    Opened();
    EXPECT_FALSE(Guide::IsOn());
    EXPECT_TRUE(Shown("Canvas/InstructionButton"));
    EXPECT_TRUE(ui->resetButton->interactable);
}

// The J key opens the door once the 60 kg mass is chosen, the jump button aside; and a parachute
// that opened by itself while the student was still at the panels does not leave the chain waiting:
// back from the graph, it goes on to the graph's second look.
TEST_F(SkyDiveGuided, TheChainGoesOnWhenTheKeysOrTheFallGetAheadOfIt) {
    Enter();
    Click(world, "Canvas/MassChooser/Mass60");
    engine::HeadlessInput::TapKey(engine::KeyCode::J);
    ASSERT_TRUE(world.RunUntil([&] { return diver->isJumped; }, 5));
    Hinted(g->altitudeI.get());
    for (const char* b : {"Canvas/SidePanels/AltitudeButton", "Canvas/SidePanels/SpeedButton",
                          "Canvas/SidePanels/MassButton", "Canvas/SidePanels/ForceButton"})
        Click(world, b);
    ASSERT_TRUE(world.RunUntil([&] { return diver->openParachute; }, 60)) << "below 500 m it opens by itself";
    Click(world, "Canvas/SidePanels/GraphButton");
    Hinted(g->pauseI.get());
    Click(world, "Canvas/PlayPauseButton");
    Click(world, "Canvas/PlayPauseButton");
    Hinted(g->graphEnlargeI.get());
    Click(world, "Canvas/GraphView/GraphUI/GraphContent/GraphShrinkButton");
    Hinted(g->graphI.get());
    EXPECT_EQ(g->Stage(), 14) << "on to the graph's second look";
    EXPECT_TRUE(ui->showGraph->interactable);
}

}  // namespace
