// The momentum bench: one run's values (elastic, inelastic, the second law's force over the
// collision time), the readouts' numbers whatever the device's locale, and the bench on its own
// scene, headless, with a fixed time step: the lesson's start panel and its video, the cars collide
// and the readings show the values before and after, the set-up controls lock for a run and come
// back with reset, drums, bumpers, slow motion, and the guided mode's chain.
#include <gtest/gtest.h>

#include <cmath>
#include <locale>
#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/momentum/CameraSwitchMotor.h"
#include "experiments/physics/momentum/CarControl.h"
#include "experiments/physics/momentum/CollisionMath.h"
#include "experiments/physics/momentum/InstructionDataScriptMomentum.h"
#include "experiments/physics/momentum/Physics_Handler.h"
#include "experiments/physics/momentum/SoundManager.h"
#include "experiments/physics/momentum/UIHandler.h"
#include "tests/experiments/OnScreen.h"

namespace {

// The small screen and the large one a layout is looked at on.
struct ScreenSize {
    int width, height;
};
constexpr ScreenSize kSmallAndLargeScreens[] = {{1366, 768}, {1920, 1080}};

using engine::testkit::Any;
using engine::testkit::Click;
using engine::testkit::TextOf;
using Momentum::PHYSICS_STATE;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/momentum/scenes/Momentum.json";

TEST(MomentumNumbers, ARunGivesTheVelocitiesMomentaEnergiesAndForceAfter) {
    struct Case {
        const char* what;
        PHYSICS_STATE mode;
        float m0, u0, m1, u1, time;
        float v0, v1, totalBefore, totalAfter, keBefore, keAfter, force;
    } cases[] = {
        {"elastic, equal masses: car 1 stops, car 2 goes on", PHYSICS_STATE::ELASTIC, 1000, 5, 1000, 0, 1, 0, 5, 5000,
         5000, 12500, 12500, 0},
        {"inelastic: both at 10000 / 2400", PHYSICS_STATE::INELASTIC, 1000, 10, 1400, 0, 1, 4.16667f, 4.16667f, 10000,
         10000, 50000, 20833.3f, -5833.33f},
        {"second law over 2.5 s: divided by 2", PHYSICS_STATE::NEWTONS_LAW2, 1000, 10, 1400, 0, 2.5f, 4.16667f,
         4.16667f, 10000, 10000, 50000, 20833.3f, -2916.67f},
        {"equal and opposite: both stop, no force", PHYSICS_STATE::NEWTONS_LAW2, 1000, 4, 2000, -2, 3, 0, 0, 0, 0,
         12000, 0, 0},
        {"elastic head-on, unequal", PHYSICS_STATE::ELASTIC, 1000, 6, 2000, -3, 1, -6, 3, 0, 0, 27000, 27000,
         -12000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float m[2] = {c.m0, c.m1}, u[2] = {c.u0, c.u1};
        Momentum::RunValues r = Momentum::CalculateRun(c.mode, m, u, c.time);
        EXPECT_NEAR(r.after[0].velocity, c.v0, 1e-3f);
        EXPECT_NEAR(r.after[1].velocity, c.v1, 1e-3f);
        EXPECT_FLOAT_EQ(r.beforeTotalMomentum, c.totalBefore);
        EXPECT_FLOAT_EQ(r.afterTotalMomentum, c.totalAfter);
        EXPECT_NEAR(r.beforeTotalKinetic, c.keBefore, 0.5f);
        EXPECT_NEAR(r.afterTotalKinetic, c.keAfter, 0.5f);
        EXPECT_NEAR(r.netForce, c.force, 0.5f);
    }
}

// The force divides by the collision time in whole seconds; a time under one second would divide
// by zero (an infinite force on the readout), so it counts as one second.
TEST(MomentumNumbers, ACollisionShorterThanASecondCountsAsOne) {
    const float m[2] = {1000, 1000}, u[2] = {10, 0};
    for (float t : {0.f, 0.5f, 0.99f, -2.f, NAN}) {
        SCOPED_TRACE(t);
        Momentum::RunValues r = Momentum::CalculateRun(PHYSICS_STATE::NEWTONS_LAW2, m, u, t);
        EXPECT_TRUE(std::isfinite(r.netForce));
        EXPECT_FLOAT_EQ(r.netForce, -5000);
    }
}

TEST(MomentumNumbers, RoundingAndSpinRates) {
    EXPECT_FLOAT_EQ(Momentum::RoundHalfAway(2.5f), 3);
    EXPECT_FLOAT_EQ(Momentum::RoundHalfAway(-2.5f), -3);
    EXPECT_FLOAT_EQ(Momentum::RoundHalfAway(2.4f), 2);
    struct Case {
        float v;
        int rpm;
    } cases[] = {{0.5f, 60}, {2, -60}, {-2, 60}, {0, 60}, {3, -60}, {10, -150}, {-10, 150}, {4.9f, -60}};
    for (const Case& c : cases) EXPECT_EQ(Momentum::SpinRate(c.v), c.rpm) << c.v;
}

// A device whose numbers group with "." and mark decimals with "," (the bench's own format stays).
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

TEST(MomentumNumbers, TheReadoutsReadTheSameOnEveryDevice) {
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    struct Case {
        float value;
        const char* reads;
    } cases[] = {{1200, "1,200"}, {4, "4"}, {4.1667f, "4.17"}, {-3, "-3"}, {12500, "12,500"},
                 {20833.334f, "20,833.33"}, {-5833.33f, "-5,833.33"}, {0, "0"}, {999, "999"}, {1000000, "1,000,000"},
                 // a total a hair off a whole number, as the sum of two energies lands: as whole as the other
                 {17499.998f, "17,500"}, {17500.002f, "17,500"}, {-6999.999f, "-7,000"}, {0.004f, "0"}};
    for (const Case& c : cases) EXPECT_EQ(Momentum::FormatReading(c.value), c.reads) << c.value;
    EXPECT_EQ(Momentum::FormatGrouped(-0.001, 2), "0.00") << "no minus on a zero";
    EXPECT_EQ(Momentum::FormatGrouped(INFINITY, 0), "-");
    std::locale::global(before);
}

struct MomentumBench : ::testing::Test {
    engine::testkit::TestWorld world;
    Momentum::UIHandler* ui = nullptr;
    Momentum::Physics_Handler* physics = nullptr;
    void Load() {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        world.Step();
        // The lab opens on the lesson's panel: Simulation reveals the bench, as the student does.
        if (engine::testkit::Obj("LessonCanvas/ComponentPanel/SimulationButton"))
            Click(world, "LessonCanvas/ComponentPanel/SimulationButton");
        if (engine::testkit::Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        ui = Momentum::UIHandler::instance.get();
        physics = Momentum::Physics_Handler::instance.get();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(physics, nullptr);
    }
    void SetUp() override {
        engine::Time::timeScale = 1;
        engine::Prefs::DeleteKey("momentum");
        Load();
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        engine::Prefs::DeleteKey("momentum");
    }
    Momentum::CarControl* Car(int i) { return physics->Car(i); }
    // Plays and waits for the collision (at most 10 s of the bench's time).
    void PlayToCollision() {
        Click(world, "Canvas/PlayPauseButton");
        ASSERT_TRUE(world.RunUntil([&] { return physics->m_bCarsCollided; }, 10)) << "the cars never met";
    }
    std::string Reading(const std::string& row, const char* when) {
        return TextOf(Any("Canvas/Readings/" + row + "Row/" + row.substr(row.rfind('/') + 1) + when));
    }
};

// The lesson's panel at the lab's opening: Video plays the clip with its progress bar (a press on
// the bar seeks), Back stops it; Assessment and Back; Simulation reveals the bench as it opened.
// The bench's own reloads (the guided mode in and out) open on the bench; only a new opening shows
// the panel.
TEST_F(MomentumBench, TheLessonPanelOpensTheLabAndTheBenchsReloadsOpenOnTheBench) {
    auto panelShown = [] { return Any("LessonCanvas/ComponentPanel")->activeInHierarchy(); };
    EXPECT_FALSE(panelShown()) << "the fixture's Simulation";
    EXPECT_FALSE(Any("LessonCanvas/VideoPanel")->activeInHierarchy());
    struct Reload {
        const char* press;
        bool guided;
        const char* what;
    } reloads[] = {{"Canvas/ResetButton", false, "Reset puts the cars back, on the bench"},
                   {"Canvas/InstructionButton", true, "the guided mode in front"},
                   {"Canvas/ExitGuideButton", false, "leaving the guided mode goes back to the bench"}};
    for (const Reload& re : reloads) {
        Click(world, re.press);
        world.Step();
        world.Step();
        EXPECT_EQ(Momentum::InstructionDataScriptMomentum::IsOn(), re.guided) << re.what;
        EXPECT_FALSE(panelShown()) << re.what;
    }
    Momentum::UIHandler::instance->ResetScene();
    world.Step();
    world.Step();
    EXPECT_FALSE(panelShown()) << "the bench's reload of its scene";

    // The lab opened anew: its panel, and no clip before Video.
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    ASSERT_TRUE(panelShown()) << "the lab's opening";
    EXPECT_EQ(TextOf("LessonCanvas/ComponentPanel/ComponentTitle"), "Momentum: two cars collide");
    auto* video = Any("LessonCanvas/VideoPanel/VideoPlayer")->GetComponent<engine::VideoPlayer>();
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->gameObject()->activeSelf());
    Click(world, "LessonCanvas/ComponentPanel/VideoButton");
    world.RunFor(1.2f);
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(video->isPlaying());
    // The bench's controls round the view are held under its backdrop until its Back.
    const auto hitOnPlay = [] {
        engine::Rect r = engine::RectTransformUtility::ScreenRect(Any("Canvas/PlayPauseButton")->transform());
        engine::GameObject* hit = engine::UiTestDriver::HitAt({r.x + r.width / 2, r.y + r.height / 2});
        return hit ? hit->name : std::string("nothing");
    };
    EXPECT_EQ(hitOnPlay(), "LessonBackdrop");
    EXPECT_EQ(TextOf("LessonCanvas/VideoPanel/CurrentTime"), "00 : 01");
    EXPECT_EQ(TextOf("LessonCanvas/VideoPanel/TotalTime"), "00 : 08");
    auto* fill = Any("LessonCanvas/VideoPanel/ProgressTrack/ProgressFill")->GetComponent<engine::Image>();
    EXPECT_NEAR(fill->fillAmount, 1.2f / 8, 0.02f) << "the bar follows the clip";
    // A press in the middle of the bar: the clip goes on from its fourth second.
    Click(world, "LessonCanvas/VideoPanel/ProgressTrack");
    world.Step();
    EXPECT_NEAR(video->time(), 4, 0.2);
    EXPECT_EQ(TextOf("LessonCanvas/VideoPanel/CurrentTime"), "00 : 04");
    Click(world, "LessonCanvas/VideoPanel/VideoBackButton");
    world.Step();
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(video->isPlaying());
    EXPECT_FALSE(video->gameObject()->activeSelf());
    Click(world, "LessonCanvas/ComponentPanel/AssessmentButton");
    EXPECT_TRUE(Any("LessonCanvas/AssessmentPanel")->activeInHierarchy());
    EXPECT_EQ(hitOnPlay(), "LessonBackdrop");
    EXPECT_EQ(TextOf("LessonCanvas/AssessmentPanel/AssessmentText"), "The assessment has opened in your browser");
    Click(world, "LessonCanvas/AssessmentPanel/AssessmentBackButton");
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(Any("LessonCanvas/AssessmentPanel")->activeInHierarchy());
    Click(world, "LessonCanvas/ComponentPanel/SimulationButton");
    EXPECT_FALSE(panelShown());
    EXPECT_NE(hitOnPlay(), "LessonBackdrop");
    EXPECT_EQ(TextOf("Canvas/Car0Panel/Car0MassValue"), "1,000 kg");
}

TEST_F(MomentumBench, TheCarsCollideAndTheReadingsShowMomentumKeptInEachMode) {
    struct Case {
        const char* mode;  // the button
        int car1VelocityPlus, car2MassPlus;
        const char* car1After;
        const char* car2After;
        const char* totalBefore;
        const char* totalAfter;
        bool crash;
    } cases[] = {{"Canvas/Modes/ModeElastic", 0, 0, "0", "5", "5,000", "5,000", false},
                 {"Canvas/Modes/ModeInelastic", 5, 2, "4.17", "4.17", "10,000", "10,000", true}};
    engine::AudioSource* effects = Momentum::SoundManager::instance->efxSource.get();
    ASSERT_NE(effects, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Click(world, c.mode);
        for (int k = 0; k < c.car1VelocityPlus; ++k) Click(world, "Canvas/Car0Panel/Car0VelocityRow/Car0VelocityPlus");
        for (int k = 0; k < c.car2MassPlus; ++k) Click(world, "Canvas/Car1Panel/Car1MassRow/Car1MassPlus");
        PlayToCollision();
        EXPECT_EQ(effects->lastPlayedClip() == "crash", c.crash) << effects->lastPlayedClip();
        world.RunFor(0.5f);
        EXPECT_EQ(Reading("Car0Velocity", "After"), c.car1After);
        EXPECT_EQ(Reading("Car1Velocity", "After"), c.car2After);
        EXPECT_EQ(Reading("TotalMomentum", "Before"), c.totalBefore);
        EXPECT_EQ(Reading("TotalMomentum", "After"), c.totalAfter);
        // The cars drive on at their after velocities.
        EXPECT_NEAR(Car(1)->m_rigidbody->velocity().x, std::stof(c.car2After), 0.05f);
        Click(world, "Canvas/ResetButton");
        world.Step();
        EXPECT_EQ(Reading("TotalMomentum", "Before"), "") << "reset clears the bars";
        EXPECT_NEAR(Car(0)->transform()->position().x, Car(0)->InitPos.x, 1e-3f) << "back where it stood";
    }
}

// The second law: the force panel and the collision time replace the energies; the two cars'
// common velocity goes from the faster car's to the shared one over the collision time.
TEST_F(MomentumBench, TheSecondLawChangesTheVelocityOverTheCollisionTime) {
    Click(world, "Canvas/Modes/ModeNewtonsLaw");
    EXPECT_TRUE(Any("Canvas/TimeGroup")->activeInHierarchy());
    EXPECT_FALSE(Any("Canvas/Readings/TotalKineticSection")->activeSelf());
    EXPECT_TRUE(Any("Canvas/Readings/NetForceSection")->activeSelf());
    Click(world, "Canvas/TimeGroup/TimeRow/TimePlus");
    EXPECT_EQ(TextOf("Canvas/TimeGroup/TimeValue"), "2 sec");
    PlayToCollision();
    // 1000 kg at 5 m/s into 1000 kg at rest: 2.5 m/s after; force (2500 - 5000) / 2 s.
    EXPECT_EQ(Reading("NetForceSection/NetForceGroup/NetForce", "After"), "1,250");
    world.RunFor(1.0f);
    const float midway = Car(0)->velocity;
    EXPECT_GT(midway, 2.5f);
    EXPECT_LT(midway, 5.f);
    world.RunFor(1.5f);
    EXPECT_FLOAT_EQ(Car(0)->velocity, 2.5f);
    EXPECT_EQ(Reading("Car1Velocity", "After"), "2.50");
}

// A car that runs into an end wall stops there; that is no collision of the two cars: the other
// car keeps its own velocity and the readings after stay empty (car 2, untouched, drove off after
// car 1 as soon as car 1 hit the wall behind it).
TEST_F(MomentumBench, AnEndWallStopsACarWithoutMovingTheOther) {
    struct Case {
        int car1VelocityMinus, car2VelocityPlus;
        float car2Velocity;  // before it reaches its own wall
    } cases[] = {{10, 0, 0.f}, {10, 3, 3.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.car2VelocityPlus);
        for (int k = 0; k < c.car1VelocityMinus; ++k)
            Click(world, "Canvas/Car0Panel/Car0VelocityRow/Car0VelocityMinus");
        for (int k = 0; k < c.car2VelocityPlus; ++k)
            Click(world, "Canvas/Car1Panel/Car1VelocityRow/Car1VelocityPlus");
        EXPECT_EQ(TextOf("Canvas/Car0Panel/Car0VelocityValue"), "-5 m/s");
        const float car2From = Car(1)->transform()->position().x;
        Click(world, "Canvas/PlayPauseButton");
        ASSERT_TRUE(world.RunUntil(
            [&] {
                return std::fabs(Car(0)->m_rigidbody->velocity().x) < 0.05f &&
                       Car(0)->transform()->position().x < Car(0)->InitPos.x - 1;
            },
            10))
            << "car 1 never reached its wall";
        world.RunFor(0.5f);
        EXPECT_FALSE(physics->m_bCarsCollided);
        EXPECT_NEAR(Car(1)->velocity, c.car2Velocity, 1e-3f) << "car 2 keeps its own velocity";
        if (c.car2Velocity == 0)
            EXPECT_NEAR(Car(1)->transform()->position().x, car2From, 0.05f);
        else
            EXPECT_GT(Car(1)->transform()->position().x, car2From + 1);
        EXPECT_EQ(Reading("Car0Velocity", "After"), "");
        EXPECT_EQ(Reading("Car1Velocity", "After"), "");
        EXPECT_EQ(Reading("TotalMomentum", "After"), "");
        Click(world, "Canvas/ResetButton");
        for (int k = 0; k < c.car1VelocityMinus; ++k)
            Click(world, "Canvas/Car0Panel/Car0VelocityRow/Car0VelocityPlus");
        for (int k = 0; k < c.car2VelocityPlus; ++k)
            Click(world, "Canvas/Car1Panel/Car1VelocityRow/Car1VelocityMinus");
    }
}

// Car 2 sent on ahead (10 m/s) stops at the far wall before car 1 (5 m/s) reaches it; car 1 then
// stops against it there, and the readings after stay empty: they were the run's collision of
// the two under way (car 1 at 10 m/s, car 2 at 5 m/s, both pressed into the wall).
TEST_F(MomentumBench, ACarCaughtUpWithAtItsWallStopsTheOtherWithNoReadingsAfter) {
    for (int k = 0; k < 10; ++k) Click(world, "Canvas/Car1Panel/Car1VelocityRow/Car1VelocityPlus");
    EXPECT_EQ(TextOf("Canvas/Car1Panel/Car1VelocityValue"), "10 m/s");
    Click(world, "Canvas/PlayPauseButton");
    world.RunFor(12);
    EXPECT_TRUE(Car(1)->AtWall());
    EXPECT_GT(Car(0)->transform()->position().x, Car(1)->InitPos.x) << "car 1 drove up to car 2";
    EXPECT_FALSE(physics->m_bCarsCollided);
    EXPECT_FLOAT_EQ(Car(0)->velocity, 0);
    EXPECT_FLOAT_EQ(Car(1)->velocity, 0);
    EXPECT_EQ(Reading("Car0Velocity", "After"), "");
    EXPECT_EQ(Reading("Car1Velocity", "After"), "");
    Click(world, "Canvas/ResetButton");
    EXPECT_FALSE(Car(1)->AtWall()) << "the reset puts it back at its start";
}

TEST_F(MomentumBench, ARunLocksTheSetUpAndResetFreesIt) {
    auto* massPlus = Any("Canvas/Car0Panel/Car0MassRow/Car0MassPlus")->GetComponent<engine::Button>();
    auto* inelastic = Any("Canvas/Modes/ModeInelastic")->GetComponent<engine::Button>();
    Click(world, "Canvas/PlayPauseButton");
    EXPECT_EQ(TextOf("Canvas/PlayPauseButton/PlayPauseButtonText"), "Pause");
    EXPECT_FALSE(massPlus->interactable);
    EXPECT_FALSE(inelastic->interactable);
    // A restless press on a locked control changes nothing.
    Click(world, "Canvas/Car0Panel/Car0MassRow/Car0MassPlus");
    EXPECT_EQ(TextOf("Canvas/Car0Panel/Car0MassValue"), "1,000 kg");
    Click(world, "Canvas/PlayPauseButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0) << "the second press pauses";
    Click(world, "Canvas/PlayPauseButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    Click(world, "Canvas/ResetButton");
    EXPECT_TRUE(massPlus->interactable);
    EXPECT_TRUE(inelastic->interactable);
    EXPECT_EQ(TextOf("Canvas/PlayPauseButton/PlayPauseButtonText"), "Play");
}

TEST_F(MomentumBench, MassShowsItsDrumsVelocityTurnsTheCarAndTimeGrowsTheBumpers) {
    Click(world, "Canvas/Car0Panel/Car0MassRow/Car0MassPlus");
    Click(world, "Canvas/Car0Panel/Car0MassRow/Car0MassPlus");
    EXPECT_EQ(TextOf("Canvas/Car0Panel/Car0MassValue"), "1,400 kg");
    int shown = 0;
    for (auto& d : ui->m_UICars[0].OilDrums) shown += d->activeSelf();
    EXPECT_EQ(shown, 2);
    for (int k = 0; k < 8; ++k) Click(world, "Canvas/Car1Panel/Car1VelocityRow/Car1VelocityMinus");
    EXPECT_EQ(TextOf("Canvas/Car1Panel/Car1VelocityValue"), "-8 m/s");
    EXPECT_NEAR(std::fabs(Car(1)->transform()->eulerAngles().y - 270), 0, 0.5f) << "faces the other way";
    Click(world, "Canvas/Modes/ModeNewtonsLaw");
    EXPECT_FLOAT_EQ(ui->m_UICars[0].Bumpers[0]->transform()->localScale.x, 1.13f);
    Click(world, "Canvas/TimeGroup/TimeRow/TimePlus");
    Click(world, "Canvas/TimeGroup/TimeRow/TimePlus");
    EXPECT_NEAR(ui->m_UICars[1].Bumpers[1]->transform()->localScale.x, 2.1f, 1e-4f);
}

TEST_F(MomentumBench, SlowMotionStopsAtAFifthAndResetRestoresTheSpeed) {
    auto notice = [] { return Any("Canvas/SpeedReduceMessage")->activeInHierarchy(); };
    for (int k = 0; k < 10; ++k) Click(world, "Canvas/SlowMotionButton");
    EXPECT_NEAR(engine::Time::timeScale, 0.2f, 1e-3f);
    world.RunFor(0.5f);
    EXPECT_TRUE(notice());
    Click(world, "Canvas/ResetButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    // Back at full speed the notice goes with the reset: it said "Slower" for the rest of its 4 s.
    world.Step();
    EXPECT_FALSE(notice());
    // A press after the reset shows it its full time again.
    Click(world, "Canvas/SlowMotionButton");
    world.RunFor(3.5f);
    EXPECT_TRUE(notice());
}

// The caption over the view buttons names the view as its button does.
TEST_F(MomentumBench, TheViewCaptionNamesTheViewItsButtonChose) {
    struct Case {
        const char* button;
        const char* caption;
    } cases[] = {{"Canvas/LeftViewButton", "Car 1 camera"},
                 {"Canvas/TopViewButton", "Top View"},
                 {"Canvas/RightViewButton", "Car 2 camera"},
                 {"Canvas/FrontViewButton", "Front View"}};
    for (const Case& c : cases) {
        Click(world, c.button);
        world.RunFor(0.5f);
        EXPECT_EQ(TextOf("Canvas/ViewCaption/ViewCaptionText"), c.caption) << c.button;
    }
}

TEST_F(MomentumBench, TheCarCamerasHideThePanelsAndTheOverviewFollowsTheCar) {
    Click(world, "Canvas/LeftViewButton");
    EXPECT_TRUE(Any("Car0/Car0Camera")->activeSelf());
    EXPECT_FALSE(Any("Canvas/Car0Panel")->activeSelf());
    Click(world, "Canvas/FrontViewButton");
    EXPECT_FALSE(Any("Car0/Car0Camera")->activeSelf());
    EXPECT_TRUE(Any("Canvas/Car0Panel")->activeSelf());
    PlayToCollision();
    world.RunFor(1);
    engine::GameObject* cam = Any("Main Camera");
    EXPECT_GT(cam->transform()->position().x, -1) << "the camera went along with car 1";
    const float travelled = Car(0)->transform()->position().x - Car(0)->InitPos.x;
    EXPECT_NEAR(Momentum::MouseMovement::instance->target->position().x, -2 + travelled, 0.05f)
        << "a drag turns the view round the followed car";
}

}  // namespace

namespace {

// The guided mode: Guide me reloads into it once (every control locked), and the hints lead one
// control at a time, by the student's own gestures, to the closing message; a control not yet
// reached stays locked, and a press out of order moves nothing. Its exit reloads normally.
TEST_F(MomentumBench, TheGuidedModeLeadsOneControlAtATimeForOneLoad) {
    using Guide = Momentum::InstructionDataScriptMomentum;
    EXPECT_EQ(engine::Prefs::GetString("momentum"), "0") << "a first visit creates the key";
    EXPECT_FALSE(Guide::IsOn());
    Click(world, "Canvas/InstructionButton");
    world.Step();
    world.Step();
    ASSERT_TRUE(Guide::IsOn());
    Guide* g = Guide::instance.get();
    ui = Momentum::UIHandler::instance.get();
    physics = Momentum::Physics_Handler::instance.get();
    EXPECT_EQ(engine::Prefs::GetString("momentum"), "0");
    EXPECT_TRUE(Any("Canvas/GuidedBanner")->activeSelf());
    auto usable = [](const char* path) { return Any(path)->GetComponent<engine::Selectable>()->interactable; };
    for (const char* c : {"Canvas/PlayPauseButton", "Canvas/ResetButton", "Canvas/Modes/ModeInelastic",
                          "Canvas/Car0Panel/Car0MassRow/Car0MassPlus", "Canvas/FrontViewButton", "Canvas/FollowCar1"})
        EXPECT_FALSE(usable(c)) << c;
    world.RunFor(1.2f);
    Click(world, "Canvas/ObjectivePanel/ObjectiveButton");
    ASSERT_TRUE(g->cameraLeftI->activeSelf());
    Click(world, "Canvas/FrontViewButton");  // out of order: still locked
    EXPECT_TRUE(g->cameraLeftI->activeSelf());
    Click(world, "Canvas/LeftViewButton");
    ASSERT_TRUE(g->cameraFrontI->activeSelf());
    Click(world, "Canvas/FrontViewButton");
    ASSERT_TRUE(g->zoomInOutI->activeSelf());
    engine::HeadlessInput::Scroll(1);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.Step();
    ASSERT_TRUE(g->cameraOrbitI->activeSelf());
    engine::HeadlessInput::Drag({700, 500}, {1200, 500}, 12);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.RunFor(0.3f);
    ASSERT_TRUE(g->upperUII->activeSelf()) << "the turn of the view moved the hints on";
    struct Step {
        const char* press;
        engine::GameObject* hint;
        engine::GameObject* next;
    } steps[] = {{"Canvas/ReadingsButton", g->upperUII.get(), g->massChangeI.get()},
                 {"Canvas/Car0Panel/Car0MassRow/Car0MassPlus", g->massChangeI.get(), g->velocityChangeI.get()},
                 {"Canvas/Car0Panel/Car0VelocityRow/Car0VelocityPlus", g->velocityChangeI.get(), g->playSceneI.get()},
                 {"Canvas/PlayPauseButton", g->playSceneI.get(), g->followRightCarI.get()},
                 {"Canvas/FollowCar1", g->followRightCarI.get(), g->slowMotionI.get()},
                 {"Canvas/SlowMotionButton", g->slowMotionI.get(), g->resetSceneI.get()},
                 {"Canvas/ResetButton", g->resetSceneI.get(), g->inelasticClickI.get()},
                 {"Canvas/Modes/ModeInelastic", g->inelasticClickI.get(), g->newtonLawClickI.get()},
                 {"Canvas/Modes/ModeNewtonsLaw", g->newtonLawClickI.get(), g->increaseTimeI.get()},
                 {"Canvas/TimeGroup/TimeRow/TimePlus", g->increaseTimeI.get(), g->instructionDoneMI.get()}};
    for (const Step& st : steps) {
        SCOPED_TRACE(st.press);
        ASSERT_TRUE(st.hint->activeSelf());
        // The readings stay open from their step on: no hint lies over their rows.
        if (st.hint != g->upperUII.get()) {
            ASSERT_TRUE(Any("Canvas/Readings")->activeInHierarchy());
            world.RunFor(1.2f);
            EXPECT_FALSE(on_screen::Laid(st.hint).Overlaps(on_screen::Laid("Canvas/Readings")))
                << st.hint->name << " over the open readings";
        }
        Click(world, st.press);
        EXPECT_FALSE(st.hint->activeSelf());
        EXPECT_TRUE(st.next->activeSelf());
        world.RunFor(0.2f);
    }
    EXPECT_EQ(TextOf("Canvas/Car0Panel/Car0MassValue"), "1,200 kg");
    EXPECT_FALSE(usable("Canvas/Car0Panel/Car0MassRow/Car0MassPlus")) << "reset left the guided locks";
    Click(world, "Canvas/ExitGuideButton");
    world.Step();
    world.Step();
    EXPECT_FALSE(Guide::IsOn());
    EXPECT_TRUE(Any("Canvas/InstructionButton")->activeSelf());
    EXPECT_TRUE(usable("Canvas/Car0Panel/Car0MassRow/Car0MassPlus"));
}

// In guided mode the top row reads title, banner, exit from left to right, with a gap either side of
// the banner at both screen sizes (it lay over the exit's left edge).
TEST_F(MomentumBench, TheGuidedBannerStandsClearOfTheTitleAndTheExit) {
    Click(world, "Canvas/InstructionButton");
    world.Step();
    world.Step();
    ASSERT_TRUE(Momentum::InstructionDataScriptMomentum::IsOn());
    for (const ScreenSize& size : kSmallAndLargeScreens) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        engine::Screen::SetResolution(size.width, size.height);
        world.Step();
        const engine::Rect title = on_screen::Laid("Canvas/TitleBar"), banner = on_screen::Laid("Canvas/GuidedBanner"),
                           exit = on_screen::Laid("Canvas/ExitGuideButton");
        ASSERT_TRUE(Any("Canvas/GuidedBanner")->activeInHierarchy());
        ASSERT_TRUE(Any("Canvas/ExitGuideButton")->activeInHierarchy());
        EXPECT_GE(banner.x - (title.x + title.width), 8) << "the banner against the title";
        EXPECT_GE(exit.x - (banner.x + banner.width), 8) << "the banner against the exit";
    }
    engine::Screen::SetResolution(1920, 1080);
}

}  // namespace

namespace {

// The open readings stand above the road and the cars on it, at rest and after the run the camera
// followed: the student reads them and watches the collision at once, without "Hide readings".
TEST_F(MomentumBench, TheOpenReadingsLeaveTheRoadAndTheCarsInSight) {
    Click(world, "Canvas/ReadingsButton");
    for (bool played : {false, true}) {
        if (played) {
            Click(world, "Canvas/PlayPauseButton");
            world.RunFor(4);
        } else {
            world.RunFor(1.5f);
        }
        const engine::Rect panel = engine::RectTransformUtility::ScreenRect(Any("Canvas/Readings")->transform());
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        const engine::Bounds road = Any("Road")->GetComponent<engine::Renderer>()->bounds();
        for (float x : {-6.f, -2.f, 2.f, 6.f}) {
            const engine::Vector3 far = cam->WorldToScreenPoint({cam->transform()->position().x + x, road.max().y,
                                                                road.max().z});
            EXPECT_GT(panel.y, far.y) << "the panel covers the road" << (played ? " after the run" : "");
        }
        for (int i = 0; i < 2; ++i) {
            ASSERT_LT(static_cast<size_t>(i), physics->Cars.size());
            float top = -1e9f, front = 1e9f;
            for (engine::Renderer* r : physics->Cars[static_cast<size_t>(i)]->gameObject()
                                           ->GetComponentsInChildren<engine::Renderer>()) {
                top = std::fmax(top, r->bounds().max().y);
                front = std::fmin(front, r->bounds().min().z);
            }
            const engine::Vector3 at = physics->Cars[static_cast<size_t>(i)]->transform()->position();
            const engine::Vector3 roof = cam->WorldToScreenPoint({at.x, top, front});
            EXPECT_GT(panel.y, roof.y) << "car " << i << (played ? " after the run" : "");
        }
    }
}

// In Newton's-law mode the collision time's panel stands under car 1's and over car 1 on the road,
// clear of its roof on the small screen and the large one.
TEST_F(MomentumBench, TheCollisionTimePanelClearsCarOnesRoof) {
    Click(world, "Canvas/Modes/ModeNewtonsLaw");
    world.RunFor(0.5f);
    ASSERT_TRUE(Any("Canvas/TimeGroup")->activeInHierarchy());
    for (const ScreenSize& size : kSmallAndLargeScreens) {
        SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
        engine::Screen::SetResolution(size.width, size.height);
        world.Step();
        const engine::Rect panel =
            engine::RectTransformUtility::ScreenRect(Any("Canvas/TimeGroup")->transform());
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        float top = -1e9f, front = 1e9f;
        for (engine::Renderer* r :
             physics->Cars[0]->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
            top = std::fmax(top, r->bounds().max().y);
            front = std::fmin(front, r->bounds().min().z);
        }
        const engine::Vector3 at = physics->Cars[0]->transform()->position();
        const engine::Vector3 roof = cam->WorldToScreenPoint({at.x, top, front});
        EXPECT_GT(panel.y, roof.y + 2) << "the panel on car 1's roof";
    }
    engine::Screen::SetResolution(1920, 1080);
}

// The guidance follows the student: readings opened before Play count once the delayed look sees
// them open, and a reset after the elastic steps moves the guidance on to the inelastic one.
TEST_F(MomentumBench, TheGuidanceSeesTheReadingsOpenAndMovesOnAfterReset) {
    Click(world, "Canvas/Car0Panel/Car0MassRow/Car0MassPlus");
    Click(world, "Canvas/Car0Panel/Car0VelocityRow/Car0VelocityPlus");
    ASSERT_TRUE(kit::AtStep(Momentum::kPlayStep));
    Click(world, "Canvas/ReadingsButton");
    ASSERT_TRUE(kit::AtStep(Momentum::kPlayStep)) << "the readings out of order move nothing";
    Click(world, "Canvas/PlayPauseButton");
    EXPECT_TRUE(kit::AtStep(Momentum::kReadingsStep));
    world.RunFor(3.5f);
    EXPECT_TRUE(kit::AtStep(Momentum::kFollowStep)) << "the open readings were seen";
    Click(world, "Canvas/ResetButton");
    EXPECT_TRUE(kit::AtStep(Momentum::kFollowStep));
    world.RunFor(1.2f);
    EXPECT_TRUE(kit::AtStep(Momentum::kInelasticStep));
}

}  // namespace

namespace {

// The second law's tail of the guidance: Play, the run watched (the readings opened, or the
// delayed look after Play), the force read with the readings open, whenever the student opens them.
TEST_F(MomentumBench, TheSecondLawsForceCountsReadOnlyWithTheReadingsOpen) {
    struct Case {
        const char* what;
        float openAt;      // seconds after Play the readings open; below 0: before Play; above 3.5: never
        bool readByLook;   // the look 3 s after Play finds the force read
    } cases[] = {{"opened before Play", -1, true},
                 {"opened during the run, before the look", 1, true},
                 {"opened after the look", 99, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load();
        auto done = [] { return kit::GuidanceCounter() == kit::StepIndex(Momentum::kNetForceStep) + 1; };
        Click(world, "Canvas/Modes/ModeNewtonsLaw");
        kit::JumpToStep(Momentum::kLawPlayStep);
        if (c.openAt < 0) {
            Click(world, "Canvas/ReadingsButton");
            EXPECT_TRUE(kit::AtStep(Momentum::kLawPlayStep)) << "the readings out of order move nothing";
        }
        Click(world, "Canvas/PlayPauseButton");
        EXPECT_TRUE(kit::AtStep(Momentum::kLawReadingsStep));
        float ran = 0;
        if (c.openAt >= 0 && c.openAt < 3) {
            world.RunFor(c.openAt);
            ran = c.openAt;
            Click(world, "Canvas/ReadingsButton");
            EXPECT_TRUE(kit::AtStep(Momentum::kNetForceStep)) << "the press did the readings' step";
        }
        world.RunFor(3.5f - ran);
        EXPECT_EQ(done(), c.readByLook);
        if (c.readByLook) continue;
        EXPECT_TRUE(kit::AtStep(Momentum::kNetForceStep)) << "the look saw the run watched";
        Click(world, "Canvas/ReadingsButton");
        EXPECT_TRUE(done()) << "the readings opened on the run's force";
    }
}

// Each mode button records where the guidance takes the mode up after a reset (no scene reload):
// the elastic and inelastic runs, the second law's collision time.
TEST_F(MomentumBench, EachModeSavesTheStepTheGuidanceResumesFromAfterAReset) {
    struct Case {
        const char* button;
        const Momentum::Lab::Step& step;
    } cases[] = {{"Canvas/Modes/ModeInelastic", Momentum::kInelasticStep},
                 {"Canvas/Modes/ModeNewtonsLaw", Momentum::kTimeStep},
                 {"Canvas/Modes/ModeElastic", Momentum::kPlayStep}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::Prefs::SetInt("ResetButtonIndex", -7);
        Click(world, c.button);
        ASSERT_GE(kit::StepIndex(c.step), 0);
        EXPECT_EQ(engine::Prefs::GetInt("ResetButtonIndex", -5), kit::StepIndex(c.step));
        EXPECT_EQ(engine::Prefs::GetInt("IsSceneReloadAfterResetPress", -5), 0);
        EXPECT_EQ(engine::Prefs::GetInt("ContinueWhereLeftFromSceneRestart", -5), -1);
    }
}

// The guidance's hint stands clear of the road: neither car is under it as it waits, nor where the
// two meet.
TEST_F(MomentumBench, TheHintLeavesBothCarsInSight) {
    const std::string box = "ContextualHelp/SideHint/SideHintBox";
    auto carsInSight = [&](const char* when) {
        ASSERT_TRUE(world.RunUntil([&] { return engine::testkit::Shown(box); }, 3)) << when;
        const engine::Rect hint = engine::RectTransformUtility::ScreenRect(Any(box)->transform());
        for (int i : {0, 1}) {
            const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(Car(i)->transform()->position());
            EXPECT_FALSE(hint.Contains(engine::Vector2{at.x, at.y})) << "car " << i + 1 << " " << when;
        }
    };
    carsInSight("at the start");
    PlayToCollision();
    carsInSight("as they meet");
}

}  // namespace

namespace {

// After the collision car 2 drives on to the far wall: in the overview, from the side or the top,
// both cars stay on the screen and clear of the controls round the road (the view buttons and the
// zoom down the right side, the follow buttons down the left), whichever car the view follows.
TEST_F(MomentumBench, BothCarsStayInSightClearOfTheControlsToTheEndOfTheRun) {
    const char* controls[] = {"Canvas/FrontViewButton", "Canvas/TopViewButton", "Canvas/LeftViewButton",
                              "Canvas/RightViewButton", "Canvas/ViewCaption",    "Canvas/ZoomSlider",
                              "Canvas/ZoomIn",          "Canvas/ZoomOut",        "Canvas/ZoomLabel",
                              "Canvas/FollowCar0",      "Canvas/FollowCar1",     "Canvas/Car0Panel",
                              "Canvas/Car1Panel"};
    struct Case {
        const char* view;
        const char* follow;
    } cases[] = {{"Canvas/FrontViewButton", "Canvas/FollowCar0"},
                 {"Canvas/FrontViewButton", "Canvas/FollowCar1"},
                 {"Canvas/TopViewButton", "Canvas/FollowCar0"}};
    for (const Case& c : cases) {
        Click(world, "Canvas/ResetButton");
        world.Step();
        world.Step();
        physics = Momentum::Physics_Handler::instance.get();
        Click(world, c.view);
        Click(world, c.follow);
        PlayToCollision();
        const std::string what = std::string(c.view) + ", " + c.follow;
        // From the collision to car 2 at the wall, a look every quarter of a second.
        for (int look = 0; look < 32; ++look) {
            world.RunFor(0.25f);
            engine::Camera* cam = engine::Camera::main();
            ASSERT_NE(cam, nullptr);
            for (int i = 0; i < 2; ++i) {
                engine::Rect car{1e9f, 1e9f, 0, 0};
                float x1 = -1e9f, y1 = -1e9f;
                for (engine::Renderer* r : Car(i)->gameObject()->GetComponentsInChildren<engine::Renderer>()) {
                    const engine::Bounds b = r->bounds();
                    for (int k = 0; k < 8; ++k) {
                        const engine::Vector3 p = cam->WorldToScreenPoint(
                            {k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y, k & 4 ? b.max().z : b.min().z});
                        car.x = std::fmin(car.x, p.x);
                        car.y = std::fmin(car.y, p.y);
                        x1 = std::fmax(x1, p.x);
                        y1 = std::fmax(y1, p.y);
                    }
                }
                const std::string at = what + ", car " + std::to_string(i + 1) + " at " +
                                       std::to_string(look * 0.25f + 0.25f) + " s after the collision";
                EXPECT_TRUE(car.x >= 0 && x1 <= cam->pixelWidth() && car.y >= 0 && y1 <= cam->pixelHeight())
                    << "off the screen: " << at;
                for (const char* control : controls) {
                    const engine::Rect r = engine::RectTransformUtility::ScreenRect(Any(control)->transform());
                    const bool overlaps = car.x < r.x + r.width && r.x < x1 && car.y < r.y + r.height && r.y < y1;
                    EXPECT_FALSE(overlaps) << "under " << control << ": " << at << " (the car from x " << car.x << " to "
                                            << x1 << ")";
                }
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
