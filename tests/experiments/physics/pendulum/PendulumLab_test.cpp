// The pendulum lab, headless, on its own scene, as a student uses it: the swing's physics and the
// tables the benches read; the concept bench's drag and release (the bob follows the pointer, swings
// with the period its length and gravity give, and stops at reset), its sliders, both pendulums
// dragged together and the gravity bench; the pendulum wave's cases; Newton's cradle handing on as
// many balls as were lifted, in air and in the vacuum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/pendulum/ConceptController.h"
#include "experiments/physics/pendulum/Cradle.h"
#include "experiments/physics/pendulum/PendulumController.h"
#include "experiments/physics/pendulum/Swing.h"
#include "experiments/physics/pendulum/SwingReadout.h"
#include "experiments/physics/pendulum/WaveController.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace Pendulum;
using engine::GameObject;
using engine::testkit::Any;

// Checks the pendulum code at two levels: its plain functions against worked numbers, and the
// whole lab driven by simulated mouse input. The lab tests share a fixture that loads the scene,
// passes the objective panel, opens a bench by its tab and then clicks, drags and lets time run.
// Scene objects are found by path, so the tests depend on the names in the scene and on the
// benches being spawned as clones. Results are read both from the controllers and from the texts
// on screen, which must agree. Time moves only when a helper steps the world, so waits are part of
// each test's logic.
const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/pendulum/scenes/Pendulum.json";

// ---- the physics and the tables ----

// The period measured on a swing stepped at the lab's physics step, from the first pass through the
// lowest point to the next one in the same direction.
float MeasuredPeriod(float length, float g, float amplitude) {
    // Callers pass a negative amplitude, so the bob starts on the left and its first pass through
    // the bottom is an upward crossing of zero.
    Swing s{amplitude, 0};
    float t = 0, first = -1;
    const float dt = 0.02f;
    // The limit is 2000 s of swing, so a bob that never returns ends the loop instead of hanging
    // the test.
    for (int i = 0; i < 100000; ++i) {
        const float before = s.angle;
        StepSwing(s, g, length, 0, dt);
        t += dt;
        // Only crossings from negative to positive count; taking both directions would give half
        // the period.
        if (before < 0 && s.angle >= 0) {
            // Places the crossing inside the step by linear interpolation, since a whole step of
            // 0.02 s would be a coarse error. From -1 to 3 degrees the fraction is 3 / 4, so the
            // crossing lies 0.015 s before t.
            const float at = t - dt * s.angle / (s.angle - before);
            if (first >= 0) return at - first;
            first = at;
        }
    }
    // Reached when two passes in the same direction were not found; a negative period fails the
    // callers' comparisons.
    return -1;
}

TEST(PendulumPhysics, ASmallSwingKeepsThePeriodItsLengthAndGravityGive) {
    struct Row {
        float length, g;
    };
    // The rows vary length at one gravity, then gravity at one length. For 1 m and 9.8 the formula
    // gives 2.007 s.
    for (const Row& r : std::vector<Row>{{1, 9.8f}, {0.5f, 9.8f}, {0.2f, 9.8f}, {1.3f, 9.8f}, {1, 1.64f}, {1, 25.58f}}) {
        const float want = 2 * 3.14159265f * std::sqrt(r.length / r.g);
        EXPECT_NEAR(Period(r.length, r.g), want, 1e-4f) << r.length << " " << r.g;
        // At 5 degrees the true period is only about 0.05% above the small-swing value, so the
        // 0.5% tolerance is mostly room for the stepping error.
        EXPECT_NEAR(MeasuredPeriod(r.length, r.g, -5), want, want * 0.005f) << r.length << " " << r.g;
    }
    // A wide swing takes longer than the small-swing formula (about 1.7% at 30 degrees).
    const float wide = MeasuredPeriod(1, 9.8f, -30);
    // The two bounds hold the excess between 1% and 3%: the lower one would catch a step that used
    // the angle in place of its sine.
    EXPECT_GT(wide, Period(1, 9.8f) * 1.01f);
    EXPECT_LT(wide, Period(1, 9.8f) * 1.03f);
}

TEST(PendulumPhysics, FrictionDampsTheSwingAndNothingMovesARestingBob) {
    for (float drag : {0.f, 0.75f, 1.5f}) {
        Swing s{20, 0};
        float peak = 0;
        for (int i = 0; i < 500; ++i) {  // 10 s; the last period's widest angle
            StepSwing(s, 9.8f, 1, drag, 0.02f);
            // Samples only from about 8 s to 10 s. That is close to a full period of 2.007 s, and
            // the absolute angle peaks twice in a period, so the window holds at least one peak.
            if (i > 400) peak = std::max(peak, std::fabs(s.angle));
        }
        // The widest angle falls as e^(-drag t / 2).
        EXPECT_LT(peak, 20 * std::exp(-drag * 8.f / 2) * 1.05f + 0.05f) << drag;
        // The peak falls somewhere in the window, so it lies between the envelope at 8 s (upper
        // bound) and at 10 s (lower bound). For a drag of 1.5 the envelope gives about 0.05 and
        // 0.011 degrees.
        EXPECT_GT(peak, 20 * std::exp(-drag * 10.f / 2) * 0.95f) << drag;
    }
    // A default Swing hangs straight down with no speed; even one huge step of 1 s must leave it
    // exactly there.
    Swing rest;
    StepSwing(rest, 9.8f, 1, 0, 1);
    EXPECT_EQ(rest.angle, 0);
    EXPECT_EQ(rest.speed, 0);
    // In space a swinging bob keeps turning at its speed.
    Swing space{10, 30};
    // Without gravity there is no pull back: 10 degrees plus 30 degrees a second for 1 s gives 40.
    StepSwing(space, 0, 1, 0, 1);
    EXPECT_NEAR(space.angle, 40, 1e-3f);
}

TEST(PendulumTables, PlanetsBoardsAndReadingTable) {
    struct Planet_ {
        int option;
        const char *name, *gravity, *period;
    };
    // The option number is the planet's place in the chooser, so the order matters to the gravity
    // bench. Space has zero gravity and therefore no finite period, which is written as NA.
    for (const Planet_& r : std::vector<Planet_>{{0, "Mars", "3.72", "3.258"},
                                                 {1, "Mercury", "3.59", "3.316"},
                                                 {2, "Moon", "1.64", "4.906"},
                                                 {3, "Jupiter", "25.58", "1.242"},
                                                 {4, "Space", "0", "NA"}}) {
        const Planet* p = PlanetOf(r.option);
        ASSERT_NE(p, nullptr) << r.option;
        EXPECT_EQ(p->name, r.name);
        EXPECT_EQ(GravityText(p->gravity), r.gravity);
        EXPECT_EQ(PeriodText(1, p->gravity), r.period);
    }
    // An option outside the table gives null on either side, so a caller has to check before
    // reading the planet.
    EXPECT_EQ(PlanetOf(5), nullptr);
    EXPECT_EQ(PlanetOf(-1), nullptr);
    EXPECT_EQ(PeriodText(1, 9.8f), "2.007");
    EXPECT_EQ(PeriodText(0.5f, 9.8f), "1.419");
    EXPECT_EQ(LengthCell(1.2f), "1.2 m");
    EXPECT_EQ(MassCell(3), "300 gm");
    struct Friction {
        float value;
        const char* cell;
        float drag;
    };
    // The last row pins how a value beyond the list is handled, and the two functions differ: for
    // 3 the cell reads High while the drag is 0.
    for (const Friction& f : std::vector<Friction>{{0, "Low", 0}, {1, "Medium", 0.75f}, {2, "High", 1.5f}, {3, "High", 0}}) {
        EXPECT_EQ(FrictionCell(f.value), f.cell) << f.value;
        EXPECT_FLOAT_EQ(DragOf(f.value), f.drag) << f.value;
    }
    // Each whole step on the slider adds a tenth to the bob's scale, so 3 gives 1.2.
    for (float v : {1.f, 2.f, 3.f, 4.f, 5.f}) EXPECT_FLOAT_EQ(BobScaleOf(v, 7), 1 + 0.1f * (v - 1)) << v;
    // Values outside 1 to 5, and those between whole steps, return the second argument unchanged;
    // the 7 is chosen because no real step gives it.
    for (float v : {0.f, 6.f, 2.5f}) EXPECT_FLOAT_EQ(BobScaleOf(v, 7), 7) << v;
}

// Potential energy is m g L (1 - cos angle), counted from the lowest point: 0.1 * 9.8 * 1 * (1 -
// 0.8660) = 0.1313 J. The speed here is in metres per second along the arc, so 0.5 kg at 2 m/s has
// 1 J, unlike the degrees per second a Swing holds.
TEST(PendulumTables, TheBobsEnergies) {
    struct Row {
        float m, g, length, angle, speed, kinetic, potential;
    };
    for (const Row& r : std::vector<Row>{{0.1f, 9.8f, 1, 30, 0, 0, 0.131296f},
                                         {0.1f, 9.8f, 1, -30, 0, 0, 0.131296f},
                                         {0.5f, 9.8f, 0.5f, 0, 2, 1, 0},
                                         {0.2f, 1.64f, 1, 90, 1, 0.1f, 0.328f},
                                         {0.1f, 0, 1, 60, 0, 0, 0}}) {
        const Energy e = EnergyOf(r.m, r.g, r.length, r.angle, r.speed);
        EXPECT_NEAR(e.kinetic, r.kinetic, 1e-5f) << r.angle;
        EXPECT_NEAR(e.potential, r.potential, 1e-5f) << r.angle;
        EXPECT_NEAR(e.total(), r.kinetic + r.potential, 1e-5f);
    }
}

TEST(PendulumTables, TheCradlesLiftsAndItsKnock) {
    struct Row {
        int k;
        std::vector<int> left, right;
    };
    // Balls are numbered from 0 at the left. Case 4 lifts 0, 1 and 2 on the left and 3 and 4 on
    // the right, so no ball is left hanging; the case numbers 0 and 6 lie outside the list and
    // lift nothing.
    for (const Row& r : std::vector<Row>{{1, {0}, {4}}, {2, {0, 1}, {4}}, {3, {0, 1, 2}, {4}}, {4, {0, 1, 2}, {3, 4}},
                                         {5, {0, 1}, {3, 4}}, {0, {}, {}}, {6, {}, {}}}) {
        std::vector<int> l, rr;
        // The sign of the lift angle tells the side: negative is left, and a lifted ball is
        // otherwise counted on the right.
        for (const CradleLift& c : CaseLifts(r.k, 30)) (c.angle < 0 ? l : rr).push_back(c.ball);
        EXPECT_EQ(l, r.left) << r.k;
        EXPECT_EQ(rr, r.right) << r.k;
    }
    // One to four balls can be lifted by the slider. Five would leave none to strike, and like 0
    // it gives an empty list.
    EXPECT_EQ(SliderLifts(3, 30).size(), 3u);
    EXPECT_TRUE(SliderLifts(0, 30).empty());
    EXPECT_TRUE(SliderLifts(5, 30).empty());
    // The knock swaps the speeds of balls closing on each other, and only then.
    Swing a{0, 50}, b{0, 0};
    // The left ball comes in at 50 towards one at rest; equal masses trade speeds, so the first
    // stops dead and the second leaves with all of it.
    EXPECT_TRUE(HandOver(a, b));
    EXPECT_EQ(a.speed, 0);
    EXPECT_EQ(b.speed, 50);
    Swing c{0, -10}, d{0, 20};
    // These two already move apart, the left one to the left. Swapping them would turn them back
    // towards each other, so balls still touching after a knock would keep trading speeds.
    EXPECT_FALSE(HandOver(c, d));
    EXPECT_EQ(c.speed, -10);
}

TEST(PendulumTables, TheSwingingAngleReadsEitherSide) {
    struct Row {
        float theta, angle;
    };
    // A turn counted from 0 to 360 is brought to a signed angle from the vertical: 330 becomes
    // -30, and a full turn too many (390) comes back to 30.
    for (const Row& r : std::vector<Row>{{30, 30}, {330, -30}, {90, 90}, {270, -90}, {0, 0}, {-20, -20}, {390, 30}})
        EXPECT_NEAR(PendulumBehaviour::CalculateAngle(r.theta), r.angle, 1e-4f) << r.theta;
    EXPECT_EQ(PendulumBehaviour::Caption(30), "30.0");
    RotateOnDrag turn;
    turn.y = true;
    // The pointer's two movements are added, 10 + 5 = 15, before the sensitivity is applied.
    EXPECT_EQ(turn.TurnFor({10, 5, 0}).y, 15 * turn._sensitivity);
    turn.invert = true;
    // Inverting does not negate the whole turn; it takes the vertical movement away instead of
    // adding it, 10 - 5 = 5.
    EXPECT_EQ(turn.TurnFor({10, 5, 0}).y, 5 * turn._sensitivity);
    turn.y = false;
    // With its axis switched off the same drag turns nothing.
    EXPECT_EQ(turn.TurnFor({10, 5, 0}), (engine::Vector3{0, 0, 0}));
}

// ---- the lab ----

struct PendulumLab : lab_test::LabScene {
    // The objective panel is passed here, so each test starts at the tab bar and opens the bench
    // it needs.
    void SetUp() override {
        LoadLab(kScene, 1.5f);
        Click("Canvas/ObjectivePanel/ObjectiveNext");
    }
    // The wait gives the bench time to be spawned and settled; paths below a bench find nothing
    // before that.
    void Open(const std::string& tab) {
        Click("Canvas/TabBar/" + tab);
        Run(1.5f);
    }
    // Goes through the UI driver, which reports a control it could not click, so a panel lying
    // over a button fails the test. A failed ASSERT ends this helper only, and the test carries on
    // after it.
    void ClickUI(const std::string& path) {
        GameObject* go = engine::testkit::Obj(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(engine::UiTestDriver::ClickUI(go, [this] { world.Step(); })) << path << " is covered";
        world.Step();
    }
    // The handle is dragged sideways over eight steps. A distance longer than the track simply
    // takes the slider to its end, which is how the tests reach the highest friction with 600.
    void DragSlider(const std::string& slider, float dx) {
        GameObject* handle = engine::testkit::Obj(slider + "/Handle Slide Area/Handle");
        ASSERT_NE(handle, nullptr) << slider;
        ASSERT_TRUE(engine::UiTestDriver::DragUI(handle, {dx, 0}, 8, [this] { world.Step(); })) << slider;
        Run(0.1f);
    }
    // A choice from a chooser's list, as the student makes it: the head opens the list.
    void Choose(const std::string& chooser, int option) {
        // The parts of a chooser carry its own name: a path ending in SelectMode with option 2
        // leads to SelectModeHead and then to SelectModeList/SelectModeOption2. For a path without
        // a slash rfind gives npos, and npos + 1 wraps to 0, so the whole string is the name.
        const std::string name = chooser.substr(chooser.rfind('/') + 1);
        ClickUI(chooser + "/" + name + "Head");
        ClickUI(chooser + "/" + name + "List/" + name + "Option" + std::to_string(option));
    }
    // The bob pressed where the student sees it and dragged to the screen point of `to` (world),
    // let go there unless the press is to last.
    void DragBob(PendulumController* p, engine::Vector3 to, bool letGo = true) {
        engine::Camera* cam = engine::Camera::main();
        // Both screen points are fixed before the press, so the camera must stand still during the
        // drag.
        const engine::Vector3 from = cam->WorldToScreenPoint(p->PivotForBob->transform()->position());
        const engine::Vector3 at = cam->WorldToScreenPoint(to);
        // The pointer is brought over the bob and a frame is run before the button goes down, so
        // the press begins on the bob and not where the mouse was last.
        engine::HeadlessInput::MoveMouse({from.x, from.y});
        world.Step();
        engine::HeadlessInput::PressMouse();
        world.Step();
        // Ten small moves, one a frame, let the bob follow as under a real hand; at i = 10 the
        // fraction is 1 and the pointer is exactly on the target.
        for (int i = 1; i <= 10; ++i) {
            const float t = static_cast<float>(i) / 10;
            engine::HeadlessInput::MoveMouse({from.x + (at.x - from.x) * t, from.y + (at.y - from.y) * t});
            world.Step();
        }
        if (letGo) LetGo();
    }
    // Also called by itself after a drag that kept the button down, so a test can look at the held
    // bob first.
    void LetGo() {
        engine::HeadlessInput::ReleaseMouse();
        world.Step();
        world.Step();
    }
    template <typename T>
    static T* Find(const std::string& path) {
        // Gives null both when the path finds nothing and when the object lacks the component,
        // without failing the test, so callers assert on the result where they need it.
        GameObject* go = Any(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Looks for a part of a text among those visible now, so a message that exists but is hidden
    // does not count.
    static bool HasText(const std::string& said) {
        for (const auto& t : engine::UiTestDriver::VisibleTexts())
            if (t.text.find(said) != std::string::npos) return true;
        return false;
    }
    // The three bench paths end in a slash so that a child's name can follow directly; the same
    // string also finds the bench's root with its controller.
    static std::string Concept() { return "Main/Concept/ConceptBench(Clone)/"; }
    static std::string Wave() { return "Main/Pendulum Wave/WaveBench(Clone)/"; }
    static std::string Cradle() { return "Main/Newton's Cradle/CradleBench(Clone)/"; }
};

// Where a bob of `p` hangs at `angle` degrees in the swing's plane.
engine::Vector3 BobAt(PendulumController* p, float angle) {
    engine::Transform* t = p->transform();
    const float a = angle * 3.14159265f / 180.f;
    // Angle 0 is straight below the pivot and a positive angle is to the right. For 1 m and 25
    // degrees the offset is (0.423, -0.906).
    engine::Vector3 local{p->length * std::sin(a), -p->length * std::cos(a), 0};
    // The offset is turned by the parent and not by p itself, so the target does not depend on how
    // far p has already swung. A pendulum without a parent uses world axes.
    return t->position() + (t->parent() ? t->parent()->TransformDirection(local) : local);
}

TEST_F(PendulumLab, TheRedBobFollowsTheDragAndSwingsWithThePeriodOnTheBoard) {
    Open("Concept");
    auto* red = Find<PendulumController>(Concept() + "NormalSetup/RedString");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(engine::testkit::TextOf(Concept() + "NormalSetup/PeriodBoard/BoardRed"), "T = 2.007 s");
    EXPECT_EQ(red->angle(), 0);
    DragBob(red, BobAt(red, 25), false);
    EXPECT_TRUE(red->held());
    // The drag passes through screen points and back, so the angle is only near 25; the later
    // checks on energy read the real angle for the same reason.
    EXPECT_NEAR(red->angle(), 25, 1.5f) << "the bob stays under the pointer";
    Run(0.5f);
    EXPECT_NEAR(red->angle(), 25, 1.5f) << "held still while pressed";
    LetGo();
    EXPECT_FALSE(red->held());
    EXPECT_GE(red->Releases(), 1);
    // Let go from 25 degrees it swings to the other side and back.
    float low = 0;
    // The condition also records the lowest angle on each frame. The bob starts on the positive
    // side, so the test on low is what keeps it waiting until the bob has been across and come
    // back.
    world.RunUntil([&] { low = std::min(low, red->angle()); return red->angle() > 0 && low < -20; }, 3);
    EXPECT_LT(low, -20);
    Run(5);
    // A swing of 25 degrees takes about 1.2% longer than the small-swing value, 2.03 s against
    // 2.007 s, which the tolerance of 0.06 s leaves room for.
    EXPECT_NEAR(red->MeasuredPeriod(), Period(1, 9.8f), 0.06f);
    EXPECT_TRUE(HasText("Angle: "));
    // Reset stops it, and the inference follows the first reset after a drag.
    ClickUI(Concept() + "ConceptScreen/ConceptControls/ResetPendulums");
    EXPECT_EQ(red->angle(), 0);
    Run(0.2f);
    // Checked again after some frames, since a reset that cleared the angle but kept the speed
    // would let the bob drift off.
    EXPECT_EQ(red->angle(), 0) << "at rest it stays at rest";
    EXPECT_EQ(engine::testkit::TextOf(Concept() + "NormalSetup/PeriodBoard/AngleRed"), "Angle: 0.0\u00b0")
        << "the board reads the stopped bob, not the last angle it swung through";
    Run(1.5f);
    EXPECT_TRUE(HasText("dependent only on the length of its string"));
}

TEST_F(PendulumLab, TheEnergyChartPassesEnergyBetweenItsBarsAndFrictionTakesSome) {
    Open("Concept");
    auto* red = Find<PendulumController>(Concept() + "NormalSetup/RedString");
    auto* bench = Find<ConceptController>(Concept());
    ASSERT_NE(bench, nullptr);
    ClickUI(Concept() + "ConceptScreen/ConceptControls/EnergyChartButton");
    EXPECT_TRUE(engine::testkit::Shown(Concept() + "ConceptScreen/EnergyChart"));
    DragBob(red, BobAt(red, 30), false);
    Run(0.1f);
    // Computed from the angle the drag really reached and not from 30, with the red bob's starting
    // mass of 0.1 kg and length of 1 m.
    const float start = EnergyOf(0.1f, 9.8f, 1, red->angle(), 0).potential;
    EXPECT_NEAR(bench->PotentialEnergy, start, 1e-4f);
    // The bob is still held here, so it has height but no speed.
    EXPECT_EQ(bench->KineticEnergy, 0);
    LetGo();
    // Through the lowest point the energy is all kinetic, and none is lost without friction.
    ASSERT_TRUE(world.RunUntil([&] { return red->angle() < 0; }, 2));
    // The wait ends on the first frame past the lowest point, not exactly on it, so a little
    // energy is already potential again; hence 5% of slack.
    EXPECT_NEAR(bench->KineticEnergy, start, start * 0.05f);
    EXPECT_LT(bench->PotentialEnergy, start * 0.05f);
    EXPECT_LT(bench->Lost, start * 0.02f);
    // Only the first four characters are compared, which leaves the unit after the number out of
    // it.
    EXPECT_EQ(engine::testkit::TextOf(Concept() + "ConceptScreen/EnergyChart/ThermoValue").substr(0, 4), "0.00");
    // With high friction most of it is lost within a few swings.
    ClickUI(Concept() + "ConceptScreen/ConceptControls/ResetPendulums");
    // The mode chooser's options are 0 length, 1 mass, 2 friction, 3 the reading table and 4 the
    // planets; the friction slider can be reached only after choosing 2.
    Choose(Concept() + "ConceptScreen/ConceptControls/SelectMode", 2);
    DragSlider(Concept() + "ConceptScreen/FrictionPanel/RedFrictionSliderRow/RedFrictionSlider", 600);
    DragBob(red, BobAt(red, 30));
    Run(3);
    // The angle falls as e^(-drag t / 2) and the energy with its square, so at a drag of 1.5 about
    // 1% is left after 3 s, well past the 80% asked for.
    EXPECT_GT(bench->Lost, start * 0.8f);
    // What is lost and what remains must add up to the starting energy, or the bars would disagree
    // with each other.
    EXPECT_NEAR(bench->Lost + bench->KineticEnergy + bench->PotentialEnergy, start, start * 0.05f);
}

TEST_F(PendulumLab, ADragPastTheSideStopsAtNinetyDegrees) {
    Open("Concept");
    auto* red = Find<PendulumController>(Concept() + "NormalSetup/RedString");
    ASSERT_NE(red, nullptr);
    // The target lies to the right of the pivot and above it, a direction of about 107 degrees
    // from straight down, so the limit has to act.
    DragBob(red, red->transform()->position() + engine::Vector3{1.0f, 0.3f, 0}, false);
    EXPECT_FLOAT_EQ(red->angle(), 90);
    LetGo();
}

TEST_F(PendulumLab, TheSlidersChangeLengthSizeAndFrictionButNotThePeriodByMass) {
    Open("Concept");
    auto* red = Find<PendulumController>(Concept() + "NormalSetup/RedString");
    ASSERT_NE(red, nullptr);
    Choose(Concept() + "ConceptScreen/ConceptControls/SelectMode", 0);
    auto* length = Find<engine::Slider>(Concept() + "ConceptScreen/LengthPanel/RedLengthSliderRow/RedLengthSlider");
    ASSERT_NE(length, nullptr);
    DragSlider(Concept() + "ConceptScreen/LengthPanel/RedLengthSliderRow/RedLengthSlider", -400);
    // The slider counts in tenths of a metre: at 7 the string is 0.7 m long.
    EXPECT_FLOAT_EQ(red->length, length->value() / 10);
    EXPECT_LT(red->length, 1);
    EXPECT_EQ(engine::testkit::TextOf(Concept() + "NormalSetup/PeriodBoard/BoardRed"),
              "T = " + PeriodText(red->length, 9.8f) + " s");
    // The bob hangs down the string's own axis, so its local height has to follow the length, or
    // the drawn string and the physics would part.
    EXPECT_NEAR(red->PivotForBob->transform()->localPosition.y, -red->length, 1e-5f) << "the bob at the string's end";

    Choose(Concept() + "ConceptScreen/ConceptControls/SelectMode", 1);
    DragSlider(Concept() + "ConceptScreen/MassPanel/RedMassSliderRow/RedMassSlider", 600);
    // The end of the mass slider is 5, which gives a scale of 1 + 0.1 * 4 = 1.4 here and 500 gm in
    // the table below.
    EXPECT_FLOAT_EQ(red->Bob->transform()->localScale.x, 1.4f);
    Choose(Concept() + "ConceptScreen/ConceptControls/SelectMode", 2);
    EXPECT_TRUE(engine::testkit::Shown(Concept() + "ConceptScreen/FrictionInstruction"));
    DragSlider(Concept() + "ConceptScreen/FrictionPanel/RedFrictionSliderRow/RedFrictionSlider", 600);
    EXPECT_FLOAT_EQ(red->drag, 1.5f);
    Choose(Concept() + "ConceptScreen/ConceptControls/SelectMode", 3);
    EXPECT_EQ(engine::testkit::TextOf(Concept() + "ConceptScreen/InfoPanel_Chart/RedMass"), "500 gm");
    EXPECT_EQ(engine::testkit::TextOf(Concept() + "ConceptScreen/InfoPanel_Chart/RedFriction"), "High");
    // The blue pendulum has not been hung in this test, so its cells hold a dash and not its
    // stored values.
    EXPECT_EQ(engine::testkit::TextOf(Concept() + "ConceptScreen/InfoPanel_Chart/BlueMass"), "-");
    EXPECT_FALSE(engine::testkit::Shown(Concept() + "ConceptScreen/FrictionPanel")) << "one panel at a time";
}

// Every heading and cell of the reading table lies inside its panel, the last column ("Friction")
// included, and so on the screen.
TEST_F(PendulumLab, TheReadingTableHoldsItsColumnsInsideItsPanel) {
    Open("Concept");
    Choose(Concept() + "ConceptScreen/ConceptControls/SelectMode", 3);
    const std::string table = Concept() + "ConceptScreen/InfoPanel_Chart";
    ASSERT_TRUE(engine::testkit::Shown(table));
    const engine::Rect panel = on_screen::Laid(table);
    // With the panel's right edge on the screen, a cell that stays inside the panel is on the
    // screen too. The half pixel allows for rounding in the layout.
    ASSERT_LE(panel.x + panel.width, engine::Screen::width() + 0.5f);
    std::vector<std::string> cells = {"TableTitle", "TableRedName", "TableBlueName"};
    // The names are put together from their parts: four headings, then RedLength to BlueFriction,
    // thirteen cells with the title and the two row names.
    for (int i = 0; i < 4; ++i) cells.push_back("TableHead" + std::to_string(i));
    for (const char* colour : {"Red", "Blue"})
        for (const char* what : {"Length", "Mass", "Friction"}) cells.push_back(std::string(colour) + what);
    for (const std::string& c : cells) {
        const engine::Rect r = on_screen::Laid(table + "/" + c);
        EXPECT_GE(r.x, panel.x - 0.5f) << c;
        EXPECT_LE(r.x + r.width, panel.x + panel.width + 0.5f) << c << " runs past the panel's right edge";
    }
}

// The orange mark of the chosen cradle case stands beside its button inside the controls' panel, at
// both screen sizes: it stood left of the panel, cut by the window's edge at 1366 x 768.
TEST_F(PendulumLab, TheChosenCasesMarkStandsInsideTheCradlesPanel) {
    Open("Newton's Cradle");
    Choose(Cradle() + "CradleScreen/CradleControls/SelectCaseMode", 1);
    const std::string cases = Cradle() + "CradleScreen/CradleControls/CaseButtonPanel/";
    on_screen::AtBothSizes(
        [&] {
            // Each case is chosen, measured and reset before the next, at either size. An ASSERT
            // that fails here leaves the lambda and not the test.
            for (int k = 1; k <= 5; ++k) {
                const std::string n = std::to_string(k);
                ClickUI(cases + "Case" + n);
                ASSERT_TRUE(engine::testkit::Shown(cases + "Case" + n + "/Case" + n + "Mark")) << k;
                const engine::Rect panel = on_screen::Laid(Cradle() + "CradleScreen/CradleControls");
                const engine::Rect mark = on_screen::Laid(cases + "Case" + n + "/Case" + n + "Mark");
                const engine::Rect button = on_screen::Laid(cases + "Case" + n);
                EXPECT_GE(mark.x, panel.x - 0.5f) << k << " at " << engine::Screen::width();
                // The mark has to fit in the gap between the panel's left edge and the button,
                // without lying over the button.
                EXPECT_LE(mark.x + mark.width, button.x + 0.5f) << k;
                ClickUI(Cradle() + "CradleScreen/CradleControls/ResetBalls");
            }
        },
        [&] { world.Step(); });
}

// The board speaks of the blue pendulum only while there is one.
TEST_F(PendulumLab, TheBoardNamesTheBluePendulumOnlyWhenItHangs) {
    Open("Concept");
    EXPECT_FALSE(HasText("Blue pendulum"));
    ClickUI(Concept() + "ConceptScreen/ConceptControls/DoublePendulum");
    Run(0.1f);
    EXPECT_TRUE(HasText("Blue pendulum"));
    // The blue string is 0.7 m long at the start: 2 pi sqrt(0.7 / 9.8) = 1.679 s.
    EXPECT_TRUE(HasText("T = 1.679 s"));
    ClickUI(Concept() + "ConceptScreen/ConceptControls/SinglePendulum");
    Run(0.1f);
    EXPECT_FALSE(HasText("Blue pendulum"));
}

TEST_F(PendulumLab, BothPendulumsDraggedTogetherAreLetGoTogether) {
    Open("Concept");
    auto* red = Find<PendulumController>(Concept() + "NormalSetup/RedString");
    ClickUI(Concept() + "ConceptScreen/ConceptControls/DoublePendulum");
    auto* blue = Find<PendulumController>(Concept() + "NormalSetup/BlueString");
    ASSERT_NE(blue, nullptr);
    EXPECT_NE(engine::testkit::TextOf(Concept() + "NormalSetup/PeriodBoard/BoardBlue"), "-");
    ClickUI(Concept() + "ConceptScreen/ConceptControls/DragBothToggle");
    DragBob(red, BobAt(red, -20), false);
    // Only the red bob is under the pointer; the toggle makes the blue one take its angle and
    // count as held too.
    EXPECT_NEAR(blue->angle(), red->angle(), 1e-4f);
    EXPECT_TRUE(blue->held());
    LetGo();
    EXPECT_FALSE(blue->held());
    // The shorter blue string swings faster: it comes back first.
    Run(3);
    EXPECT_LT(blue->MeasuredPeriod(), red->MeasuredPeriod());
    ClickUI(Concept() + "ConceptScreen/ConceptControls/SinglePendulum");
    EXPECT_FALSE(engine::testkit::Shown(Concept() + "NormalSetup/BlueString"));
    // Going back to one pendulum hides the blue string and also clears its line on the board,
    // which would otherwise show a period for nothing.
    EXPECT_EQ(engine::testkit::TextOf(Concept() + "NormalSetup/PeriodBoard/BoardBlue"), "-");
}

TEST_F(PendulumLab, OnThePlanetsEachPendulumSwingsWithItsGravity) {
    Open("Concept");
    Choose(Concept() + "ConceptScreen/ConceptControls/SelectMode", 4);
    Run(0.2f);
    EXPECT_TRUE(engine::testkit::Shown(Concept() + "GravitySetup"));
    // The two setups share the bench, so opening the planets must put the normal one away.
    EXPECT_FALSE(engine::testkit::Shown(Concept() + "NormalSetup"));
    Choose(Concept() + "GravityScreen/GravityControls/SetCase1", 2);
    auto* moon = Find<PendulumController>(Concept() + "GravitySetup/Gravity1");
    ASSERT_NE(moon, nullptr);
    EXPECT_FLOAT_EQ(moon->gravity(), 1.64f);
    EXPECT_EQ(engine::testkit::TextOf(Concept() + "GravitySetup/PlanetBoard1/BoardName_1"), "Moon");
    EXPECT_EQ(engine::testkit::TextOf(Concept() + "GravitySetup/PlanetBoard1/BoardTP_1"), "T = 4.906");
    DragBob(moon, BobAt(moon, 10));
    // Two full swings on the Moon take 9.8 s, so 12 s give the measurement enough to work with.
    Run(12);
    EXPECT_NEAR(moon->MeasuredPeriod(), 4.906f, 0.05f);
    Choose(Concept() + "GravityScreen/GravityControls/SetCase2", 4);
    // Option 4 is Space. The second pendulum changes by itself, and the first keeps the Moon.
    EXPECT_EQ(engine::testkit::TextOf(Concept() + "GravitySetup/PlanetBoard2/BoardTP_2"), "T = NA");
    ClickUI(Concept() + "GravityScreen/GravityControls/BackToNormal");
    EXPECT_TRUE(engine::testkit::Shown(Concept() + "NormalSetup"));
    EXPECT_FALSE(engine::testkit::Shown(Concept() + "ConceptScreen/LengthPanel")) << "no slider panel open";
}

TEST_F(PendulumLab, TheWavesPeriodsComeFromTheRowShownAndTheRowSwingsApart) {
    Open("Pendulum Wave");
    auto* wave = Find<WaveController>(Wave());
    ASSERT_NE(wave, nullptr);
    Choose(Wave() + "WaveScreen/WaveControls/SelectCase", 1);
    ClickUI(Wave() + "WaveScreen/WaveControls/TimePeriodButton");
    // The periods are 30 s divided by whole numbers of swings: 30 / 20 = 1.500 for the first and
    // 30 / 27 = 1.111 for the last. That is why the row comes back together after 30 s.
    EXPECT_EQ(engine::testkit::TextOf(Wave() + "WaveScreen/PeriodPanel/Period0"), "Pendulum 1:  1.500 s");
    EXPECT_EQ(engine::testkit::TextOf(Wave() + "WaveScreen/PeriodPanel/Period7"), "Pendulum 8:  1.111 s");
    DragSlider(Wave() + "WaveScreen/WaveControls/AngleSliderRow/AngleSlider", 100);
    const std::vector<PendulumController*> row = wave->CurrentCase();
    ASSERT_EQ(row.size(), 8u);
    const float start = row[0]->angle();
    EXPECT_GT(start, 0);
    // The slider lifts the whole row to one shared angle; starting apart, the bobs would not show
    // the wave.
    for (auto* p : row) EXPECT_FLOAT_EQ(p->angle(), start);
    ClickUI(Wave() + "WaveScreen/WaveControls/ReleaseRow");
    // Half the wave's 30 s: the first pendulum has done 10 swings, the last 13.5, so they are opposite.
    Run(15);
    EXPECT_GT(row[0]->angle() * row[7]->angle(), -1e9f);
    EXPECT_LT(row[0]->angle() * row[7]->angle(), 0) << "the ends swing on opposite sides";
    // The slider moved mid-swing holds the row at once at the new angle.
    DragSlider(Wave() + "WaveScreen/WaveControls/AngleSliderRow/AngleSlider", 60);
    for (auto* p : row) EXPECT_TRUE(p->held());
    // The same lengths stay in step.
    Choose(Wave() + "WaveScreen/WaveControls/SelectCase", 0);
    DragSlider(Wave() + "WaveScreen/WaveControls/AngleSliderRow/AngleSlider", 100);
    ClickUI(Wave() + "WaveScreen/WaveControls/ReleaseRow");
    // Seven seconds are over five swings, long enough for a small difference in length or starting
    // time to grow into a visible one.
    Run(7);
    const std::vector<PendulumController*> same = wave->CurrentCase();
    for (auto* p : same) EXPECT_NEAR(p->angle(), same[0]->angle(), 1e-3f);
    // The panel was opened under the other case and is still open; its eighth line went from 1.111
    // s to 1.346 s, so the texts follow the row shown.
    EXPECT_EQ(engine::testkit::TextOf(Wave() + "WaveScreen/PeriodPanel/Period7"), "Pendulum 8:  1.346 s");
}

// The period panel opens at the bottom right, below the view buttons and the zoom: each of them
// still takes a click while the periods show.
TEST_F(PendulumLab, ThePeriodPanelLeavesTheViewsAndTheZoomFree) {
    Open("Pendulum Wave");
    // The panel must be open before the loop, since the clicks below prove something only while it
    // could cover the controls.
    ClickUI(Wave() + "WaveScreen/WaveControls/TimePeriodButton");
    ASSERT_TRUE(engine::testkit::Shown(Wave() + "WaveScreen/PeriodPanel"));
    for (const char* control :
         {"Canvas/CamViewButtons/FrontViewButton", "Canvas/CamViewButtons/TopViewButton", "Canvas/ZoomIn",
          "Canvas/ZoomOut", "Canvas/CamSliderContainer/ZoomSlider/Handle Slide Area/Handle"})
        ClickUI(control);
}

TEST_F(PendulumLab, TheCradleSendsOutAsManyBallsAsCameIn) {
    Open("Newton's Cradle");
    auto* cradle = Find<CradleController>(Cradle());
    ASSERT_NE(cradle, nullptr);
    ASSERT_EQ(cradle->Arms.size(), 5u);
    auto* slider = Find<engine::Slider>(Cradle() + "CradleScreen/CradleControls/BallSliderPanel/BallSliderRow/BallSlider");
    ASSERT_NE(slider, nullptr);
    for (int n = 1; n <= 4; ++n) {
        slider->set_value(static_cast<float>(n));  // as the handle's drag sets it
        world.Step();
        EXPECT_EQ(cradle->Lifted(), n);
        ClickUI(Cradle() + "CradleScreen/CradleControls/ReleaseBalls");
        // Between the knock and the balls' return: the widest swing of each ball.
        std::vector<float> widest(5, 0);
        // The lifted balls start far out on the left. Without this wait their own starting angle
        // would be taken as the widest, and a ball that should stay would seem to have flown.
        Run(0.45f);
        for (int i = 0; i < 32; ++i) {  // half a second, frame by frame
            world.Step();
            // The absolute value is kept, so a ball thrown out to either side counts.
            for (size_t b = 0; b < 5; ++b) widest[b] = std::max(widest[b], std::fabs(cradle->Arms[b]->swing.angle));
        }
        for (int b = 0; b < 5; ++b) {
            // With n balls lifted on the left, the last n fly out on the right: for n = 2 those
            // are the indices 3 and 4. For n = 3 the middle ball comes in and also goes out.
            if (b >= 5 - n)
                EXPECT_GT(widest[b], 20) << n << " lifted: ball " << b + 1 << " flies out";
            else
                EXPECT_LT(widest[b], 4) << n << " lifted: ball " << b + 1 << " stays";
        }
        ClickUI(Cradle() + "CradleScreen/CradleControls/ResetBalls");
        EXPECT_EQ(cradle->Lifted(), 0);
    }
}

TEST_F(PendulumLab, TheCradleRunsDownInAirNotInTheVacuumWhereNoClickIsHeard) {
    Open("Newton's Cradle");
    auto* cradle = Find<CradleController>(Cradle());
    ASSERT_NE(cradle, nullptr);
    auto* slider = Find<engine::Slider>(Cradle() + "CradleScreen/CradleControls/BallSliderPanel/BallSliderRow/BallSlider");
    // Adds up the knock counters of all the balls. They run on from one release to the next, so
    // the checks compare with a count taken just before.
    auto clicks = [&] {
        int n = 0;
        for (auto& a : cradle->Arms) n += a->Bob->GetComponent<NewtonsBallCollider>()->clicks;
        return n;
    };
    // Nothing lifted: release does nothing.
    ClickUI(Cradle() + "CradleScreen/CradleControls/ReleaseBalls");
    EXPECT_FALSE(cradle->inMotion);
    // Air comes first, as the bench opens without the chamber; the vacuum is switched on for the
    // second pass and stays on until it is turned off below.
    for (bool vacuum : {false, true}) {
        if (vacuum) ClickUI(Cradle() + "CradleScreen/CradleControls/VacuumOn");
        EXPECT_EQ(engine::testkit::Shown(Cradle() + "VacuumChamber"), vacuum);
        slider->set_value(1);
        world.Step();
        const int before = clicks();
        ClickUI(Cradle() + "CradleScreen/CradleControls/ReleaseBalls");
        EXPECT_TRUE(cradle->inMotion);
        // Eight seconds let the air take its share, then the widest angle is gathered over 2 s, so
        // that a moment when all the balls hang low does not pass for damping.
        Run(8);
        float widest = 0;
        for (int i = 0; i < 100; ++i) {
            Run(0.02f);
            for (auto& a : cradle->Arms) widest = std::max(widest, std::fabs(a->swing.angle));
        }
        if (vacuum) {
            EXPECT_GT(widest, 25) << "nothing slows it in the vacuum";
            EXPECT_EQ(clicks(), before) << "no sound in the vacuum";
        } else {
            // The same 25 degrees divides both passes, so the air and the vacuum are told apart by
            // one measure.
            EXPECT_LT(widest, 25) << "the air slows it";
            EXPECT_GT(clicks(), before);
        }
        ClickUI(Cradle() + "CradleScreen/CradleControls/ResetBalls");
    }
    // In air the motion dies away and the cradle resets itself.
    ClickUI(Cradle() + "CradleScreen/CradleControls/VacuumOff");
    slider->set_value(2);
    world.Step();
    ClickUI(Cradle() + "CradleScreen/CradleControls/ReleaseBalls");
    // Nobody presses reset here: the cradle itself has to end the motion. RunUntil gives false if
    // that has not happened within 60 s.
    EXPECT_TRUE(world.RunUntil([&] { return !cradle->inMotion; }, 60));
    EXPECT_EQ(cradle->Lifted(), 0);
}

TEST_F(PendulumLab, InTheCradlesCasesBallsComeFromBothSides) {
    Open("Newton's Cradle");
    auto* cradle = Find<CradleController>(Cradle());
    Choose(Cradle() + "CradleScreen/CradleControls/SelectCaseMode", 1);
    EXPECT_TRUE(engine::testkit::Shown(Cradle() + "CradleScreen/CradleControls/CaseButtonPanel"));
    ClickUI(Cradle() + "CradleScreen/CradleControls/CaseButtonPanel/Case1");
    // The lift shows at once, before any release: negative on the left and positive on the right.
    EXPECT_LT(cradle->Arms[0]->swing.angle, -20);
    EXPECT_GT(cradle->Arms[4]->swing.angle, 20);
    EXPECT_TRUE(engine::testkit::Shown(Cradle() + "CradleScreen/CradleControls/CaseButtonPanel/Case1/Case1Mark"));
    ClickUI(Cradle() + "CradleScreen/CradleControls/ReleaseBalls");
    // After the middle knock each end ball goes back out on its own side.
    std::vector<float> low(5, 0), high(5, 0);
    Run(0.45f);
    for (int i = 0; i < 32; ++i) {  // half a second, frame by frame
        world.Step();
        for (size_t b = 0; b < 5; ++b) {
            // Lowest and highest are kept apart, unlike a plain widest angle, because the test is
            // about the side on which each ball goes out.
            low[b] = std::min(low[b], cradle->Arms[b]->swing.angle);
            high[b] = std::max(high[b], cradle->Arms[b]->swing.angle);
        }
    }
    EXPECT_LT(low[0], -20);
    EXPECT_GT(high[4], 20);
    // For the three inner balls the larger of the two sides must stay small: they pass the knock
    // on and hardly move.
    for (int b = 1; b < 4; ++b) EXPECT_LT(std::max(-low[b], high[b]), 4) << b;
    // A case button mid-swing changes nothing.
    auto* two = Find<engine::Button>(Cradle() + "CradleScreen/CradleControls/CaseButtonPanel/Case2");
    // The balls are still swinging at this point, and a new lift would pull them out of their
    // motion.
    EXPECT_FALSE(two->interactable);
}

}  // namespace

namespace {

// The tour's camera lesson turns and zooms the view over a still of the concept bench, not over an
// empty table, and with none of the bench's panels or prompts beside the lesson's hints; the concept
// bench then opens from its tab's hint as the tour offers it.
TEST_F(PendulumLab, TheTourTeachesTheCameraOverTheConceptBench) {
    Click("Canvas/TourButton");
    Run(1.2f);
    // The tour shows the objective panel again, although SetUp has already passed it once, and the
    // camera lesson starts only after it.
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    Run(0.2f);
    EXPECT_TRUE(HasText("Click the left view"));
    GameObject* still = Controller::instance->StillBench();
    ASSERT_NE(still, nullptr);
    // The lesson needs something to look at, so the still must have renderers and not just exist.
    EXPECT_FALSE(still->GetComponentsInChildren<engine::Renderer>(false).empty()) << "the stand and bob show";
    EXPECT_FALSE(HasText("Click the red bob, drag it"));
    EXPECT_FALSE(HasText("Drag a pendulum to either side")) << "the bench's start message waits too";
    EXPECT_EQ(Any("Main/Concept/ConceptBench(Clone)"), nullptr) << "the bench itself is not open";
    // A tab pressed in the middle of the lesson opens nothing.
    for (const char* tab : {"Concept", "Pendulum Wave", "Newton's Cradle"}) {
        auto* button = Find<engine::Button>(std::string("Canvas/TabBar/") + tab);
        ASSERT_NE(button, nullptr) << tab;
        EXPECT_FALSE(button->interactable) << tab << " takes a click in the camera lesson";
        // Pressed through the UI driver even though the button is dead, to show that a real click
        // on it has no effect.
        ClickUI(std::string("Canvas/TabBar/") + tab);
    }
    // As long as Open waits for a bench, so one opened by the clicks would be there by now.
    Run(1.5f);
    EXPECT_EQ(Any("Main/Pendulum Wave/WaveBench(Clone)"), nullptr);
    EXPECT_EQ(Any("Main/Newton's Cradle/CradleBench(Clone)"), nullptr);
    EXPECT_TRUE(HasText("Click the left view"));
    // From here the lesson is followed in its own order: left view, front view, zoom, orbit, and
    // then the hint on the Concept tab.
    Click("Canvas/CamViewButtons/LeftViewButton");
    Run(1.5f);
    Click("Canvas/CamViewButtons/FrontViewButton");
    Run(1.5f);
    Click("Canvas/camZoomClickI/ZoomHintButton");
    Click("Canvas/camOrbitClickI/OrbitHintButton");
    Run(0.5f);
    Click("Canvas/TabBar/Concept/TabHint/TabHintActions/TabHintStart");
    Run(1.5f);
    // The still must be gone once the real bench stands in its place, or two stands would be drawn
    // over each other.
    EXPECT_EQ(Controller::instance->StillBench(), nullptr);
    EXPECT_TRUE(HasText("Click the red bob, drag it"));
    EXPECT_TRUE(Any("Main/Concept/ConceptBench(Clone)")->activeInHierarchy());
    // The bench's start message slides in as it opens: the tour's hint stands clear of it and of the
    // bob it names, so both read and the bob takes the press.
    Run(1.5f);
    const std::string message = "Canvas/StartPanel/StartMessage", hint = Concept() + "ConceptScreen/DragHint";
    ASSERT_TRUE(engine::testkit::Shown(message));
    ASSERT_TRUE(engine::testkit::Shown(hint));
    const engine::Rect m = on_screen::Laid(message), h = on_screen::Laid(hint);
    // Two rectangles are apart when one ends before the other begins on at least one axis.
    // Touching edges count as apart: a message ending at x = 300 beside a hint starting at 300
    // passes.
    const bool apart =
        m.x + m.width <= h.x || h.x + h.width <= m.x || m.y + m.height <= h.y || h.y + h.height <= m.y;
    EXPECT_TRUE(apart) << "the tour's hint lies under the start message";
    auto* red = Find<PendulumController>(Concept() + "NormalSetup/RedString");
    ASSERT_NE(red, nullptr);
    const engine::Vector3 bob =
        engine::Camera::main()->WorldToScreenPoint(red->PivotForBob->transform()->position());
    // Tests the centre of the bob, the same point at which DragBob presses, so a hint lying there
    // would take the press.
    EXPECT_FALSE(h.Contains({bob.x, bob.y})) << "the hint covers the bob";
}

}  // namespace
