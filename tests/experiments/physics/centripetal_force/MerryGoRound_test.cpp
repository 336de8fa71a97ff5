// The merry-go-round: the centripetal force and the friction limit at each mass, speed and seat,
// the platform's turn, the fall and the thrown rider coming to rest, slow motion and pause, on the
// module's own scene, headless, with a fixed time step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/media/VideoPlayer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/centripetal_force/DummyForce.h"
#include "experiments/physics/centripetal_force/Force.h"
#include "experiments/physics/centripetal_force/InstructionDataScript.h"
#include "experiments/physics/centripetal_force/RideMath.h"
#include "experiments/physics/centripetal_force/UIManager.h"
#include "tests/experiments/OnScreen.h"

namespace {

using engine::GameObject;
using engine::testkit::Any;
using engine::testkit::Click;
using engine::testkit::Press;
using engine::testkit::TextOf;
namespace CF = CentripetalForce;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/centripetal_force/scenes/CentripetalForce.json";

TEST(MerryGoRoundNumbers, TheRiderFallsWhenVSquaredOverRExceedsMuGWhateverTheMass) {
    const float g = -9.81f;
    struct Case {
        float r, v;
        bool falls;
    } cases[] = {{2, 3.43f, false}, {2, 3.45f, true}, {3.5f, 4.53f, false}, {3.5f, 4.56f, true}, {2, 2.5f, false}};
    for (const Case& c : cases)
        for (float m : {30.f, 40.f, 50.f}) {
            SCOPED_TRACE(::testing::Message() << "r " << c.r << " v " << c.v << " m " << m);
            EXPECT_EQ(CF::RiderFalls(CF::CentripetalForceOf(m, c.v, c.r), CF::FrictionLimit(m, g)), c.falls);
        }
    EXPECT_FLOAT_EQ(CF::CentripetalForceOf(30, 2.5f, 2), 93.75f);
    EXPECT_NEAR(CF::FrictionLimit(30, g), 177.17f, 0.01f);
    EXPECT_FLOAT_EQ(CF::TurnDegrees(93.75f, 1), 281.25f);
    EXPECT_FLOAT_EQ(CF::CentripetalForceOf(30, 2.5f, 0), 0) << "no seat at the centre";
    EXPECT_FLOAT_EQ(CF::NormalizedMass(10, 10, 20), 30);
    EXPECT_FLOAT_EQ(CF::NormalizedMass(20, 10, 20), 50);
    EXPECT_FLOAT_EQ(CF::NormalizedMass(5, 5, 5), 30) << "an empty range";
}

// From any start speed the thrown rider's speed comes to 1 m/s or below within a few steps (the
// rounding update settled on 3.5 and 4 for ever), and no push is ever undefined or huge, even where
// a or m a is exactly 9.
TEST(MerryGoRoundNumbers, TheThrownRiderComesToRestAndItsPushesStayDefined) {
    for (float start = 1.5f; start <= 8.f; start += 0.05f) {
        float u = start;
        int steps = 0;
        while (u > 1 && steps < 100) {
            u = CF::NextDummySpeed(u);
            ++steps;
        }
        EXPECT_LE(u, 1) << "from " << start;
        EXPECT_LE(steps, 15) << "from " << start;
    }
    // a = u^2 / r = 9 at u = 3 with r = 1; m a = 9 at m = 1.
    struct Case {
        float u, r, m;
        float x, z;
    } cases[] = {{3, 1, 30, std::fabs(270.f / 261.f), 0}, {3, 1, 1, 0, 0}, {std::sqrt(18.f), 2, 1, 0, 0},
                 {2, 2, 30, std::fabs(60.f / 51.f), std::fabs(2.f / -7.f)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "u " << c.u << " r " << c.r << " m " << c.m);
        CF::DummyPush p = CF::DummyPushAt(c.u, c.r, c.m);
        EXPECT_NEAR(p.x, c.x, 1e-3f);
        EXPECT_NEAR(p.z, c.z, 1e-3f);
    }
    for (float u = 1.f; u <= 8.f; u += 0.01f)
        for (float r : {2.f, 3.5f})
            for (float m : {1.f, 30.f, 50.f}) {
                CF::DummyPush p = CF::DummyPushAt(u, r, m);
                EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
                EXPECT_LT(p.x, 1e5f);
                EXPECT_LT(p.z, 1e5f);
            }
}

struct MerryGoRound : ::testing::Test {
    engine::testkit::TestWorld world;
    CF::Force* force = nullptr;
    CF::UIManager* ui = nullptr;
    void Load() {
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        // The lab opens on its lesson panel: Simulation starts the ride (a reload), as the student does.
        Click(world, "LessonCanvas/ComponentPanel/SimulationButton");
        world.Step();
        world.Step();
        // The first visit's game plan closed, as the student closes it.
        if (engine::testkit::Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        force = CF::Force::instance.get();
        ui = CF::UIManager::instance.get();
        ASSERT_NE(force, nullptr);
        ASSERT_NE(ui, nullptr);
    }
    void SetUp() override {
        engine::Time::timeScale = 1;
        Load();
    }
    float Yaw() { return force->transform()->eulerAngles().y; }
    // The degrees turned over `seconds`, frame by frame (each frame's turn is below 180).
    float TurnOver(float seconds) {
        float total = 0, last = Yaw();
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            world.Step();
            float now = Yaw(), d = std::fmod(now - last + 540.f, 360.f) - 180.f;
            total += d;
            last = now;
        }
        return total;
    }
};

TEST_F(MerryGoRound, TheReadoutsShowTheForceNeededAndTheFrictionLimitAndThePlatformTurns) {
    world.Step();
    EXPECT_EQ(TextOf("Canvas/Forces/ForceValue"), "93.8 N");
    EXPECT_EQ(TextOf("Canvas/Forces/FrictionValue"), "177.2 N");
    EXPECT_EQ(TextOf("Canvas/Controls/MassValue"), "30.0 Kg");
    EXPECT_EQ(TextOf("Canvas/Controls/SpeedValue"), "2.5 m/s");
    EXPECT_NEAR(std::fabs(TurnOver(0.5f)), 281.25f * 0.5f, 3);
    // The mass slider at its two ends.
    engine::testkit::SetSlider("Canvas/Controls/MassSlider", ui->massSlider->maxValue);
    EXPECT_EQ(TextOf("Canvas/Controls/MassValue"), "50.0 Kg");
    engine::testkit::SetSlider("Canvas/Controls/MassSlider", ui->massSlider->minValue);
    EXPECT_EQ(TextOf("Canvas/Controls/MassValue"), "30.0 Kg");
}

TEST_F(MerryGoRound, ThePlusAndMinusButtonsChangeTheForceAndTheTurn) {
    struct Case {
        const char* button;
        int presses;
        const char* mass;
        const char* speed;
        float force;
    } cases[] = {{"Canvas/Controls/MassPlus", 2, "32.0 Kg", "2.5 m/s", 32 * 2.5f * 2.5f / 2},
                 {"Canvas/Controls/SpeedPlus", 5, "32.0 Kg", "3.0 m/s", 32 * 3.f * 3.f / 2},
                 {"Canvas/Controls/SpeedMinus", 10, "32.0 Kg", "2.0 m/s", 32 * 2.f * 2.f / 2},
                 {"Canvas/Controls/MassMinus", 2, "30.0 Kg", "2.0 m/s", 30 * 2.f * 2.f / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        for (int i = 0; i < c.presses; ++i) Press(c.button);
        world.Step();
        EXPECT_EQ(TextOf("Canvas/Controls/MassValue"), c.mass);
        EXPECT_EQ(TextOf("Canvas/Controls/SpeedValue"), c.speed);
        EXPECT_NEAR(force->centripetalForce, c.force, 0.05f);
        EXPECT_NEAR(std::fabs(TurnOver(0.25f)), 3 * c.force * 0.25f, 3);
    }
}

TEST_F(MerryGoRound, TheOuterSeatShowsItsRiderAndNeedsLessForce) {
    Click(world, "Canvas/Controls/Radius1");
    world.Step();
    EXPECT_FLOAT_EQ(force->radius, 3.5f);
    EXPECT_FALSE(Any("MerryGoRound/Riders/Rider0")->activeSelf());
    EXPECT_TRUE(Any("MerryGoRound/Riders/Rider1")->activeSelf());
    EXPECT_EQ(TextOf("Canvas/Forces/ForceValue"), engine::FormatFixed(30 * 2.5 * 2.5 / 3.5, 1) + " N");
    Click(world, "Canvas/Controls/Radius0");
    world.Step();
    EXPECT_FLOAT_EQ(force->radius, 2);
    EXPECT_TRUE(Any("MerryGoRound/Riders/Rider0")->activeSelf());
    EXPECT_FALSE(Any("MerryGoRound/Riders/Rider1")->activeSelf());
}

// Too fast for the seat: the rider is thrown off (the seated one hidden, the thrown one flying
// outward), the controls are locked, the platform stops a second later and the thrown rider comes
// to rest off the platform, lying on the ground; and so again once the student has put the rider
// back (the bench's own button, shown once the platform has stopped), without a reload: the rider
// sits on its seat again, turning with the platform, at the fastest speed the seat holds, and one
// press of + throws it again.
TEST_F(MerryGoRound, TooFastTheRiderIsThrownOffAndComesToRestOnTheGround) {
    GameObject* rider = nullptr;  // the seated one (found while it sits on the platform)
    for (int seat : {0, 1})
        for (int throwing : {1, 2}) {
            SCOPED_TRACE(seat);
            SCOPED_TRACE(throwing);
            const char* holding = seat == 0 ? "3.4 m/s" : "4.5 m/s";
            if (throwing == 1) {
                Load();
                rider = Any(seat == 0 ? "MerryGoRound/Riders/Rider0" : "MerryGoRound/Riders/Rider1");
                if (seat == 1) Click(world, "Canvas/Controls/Radius1");
                engine::testkit::SetSlider("Canvas/Controls/SpeedSlider", seat == 0 ? 3.4f : 4.5f);
            } else {
                Click(world, "Canvas/PutBackButton");
                world.Step();
                EXPECT_FALSE(Any("Canvas/PutBackButton")->activeSelf());
                EXPECT_FALSE(Any("Canvas/FellMessage")->activeSelf());
                EXPECT_FALSE(engine::testkit::AnyNamed("ThrownRider")->activeSelf());
                EXPECT_EQ(TextOf("Canvas/Controls/SpeedValue"), holding);
                EXPECT_TRUE(ui->velocityIncrement->interactable);
                EXPECT_TRUE(ui->playPauseButton->interactable);
                ASSERT_TRUE(rider->transform()->GetChild(0)->gameObject()->activeInHierarchy())
                    << "seated again";
                EXPECT_EQ(ui->characterObject->transform()->parent(), force->transform());
                engine::Vector3 at = rider->transform()->position(), hub = force->transform()->position();
                EXPECT_NEAR(std::hypot(at.x - hub.x, at.z - hub.z), seat == 0 ? 2 : 3.5f, 0.01f)
                    << "on its seat";
                float yaw = Yaw();
                world.RunFor(0.2f);
                EXPECT_NE(Yaw(), yaw) << "the platform turns again";
                engine::Vector3 local =
                    force->transform()->InverseTransformPoint(rider->transform()->position());
                EXPECT_NEAR(local.x, seat == 0 ? 2 : 3.5f, 0.01f) << "turning with it";
            }
            world.RunFor(0.5f);
            EXPECT_FALSE(force->falling) << "just below the limit the rider holds on";
            EXPECT_EQ(TextOf("Canvas/Controls/SpeedValue"), holding);
            Press("Canvas/Controls/SpeedPlus");
            world.Step();
            world.Step();
            ASSERT_TRUE(force->falling);
            GameObject* thrown = Any("ThrownRider");
            EXPECT_TRUE(thrown->activeSelf());
            EXPECT_TRUE(Any("Canvas/FellMessage")->activeSelf());
            for (auto* c : ui->SpeedAndMassControls()) EXPECT_FALSE(c->interactable);
            EXPECT_FALSE(ui->playPauseButton->interactable);
            world.RunFor(1.2f);
            EXPECT_TRUE(force->characterHadFallen);
            EXPECT_TRUE(Any("Canvas/PutBackButton")->activeSelf());
            float yaw = Yaw();
            world.RunFor(0.5f);
            EXPECT_FLOAT_EQ(Yaw(), yaw) << "the platform has stopped";
            auto* body = thrown->GetComponent<engine::Rigidbody>();
            ASSERT_TRUE(world.RunUntil([&] { return body->isKinematic; }, 4));
            world.RunFor(1);
            engine::Vector3 at = thrown->transform()->position();
            world.RunFor(1);
            EXPECT_EQ(thrown->transform()->position(), at) << "at rest";
            EXPECT_GT(std::hypot(at.x, at.z), 4.2f) << "off the platform";
            EXPECT_LT(std::hypot(at.x, at.z), 20) << "near it, in the playground";
            EXPECT_LT(std::fabs(at.y), 0.3f) << "on the ground";
            EXPECT_LT(std::fabs(thrown->transform()->up().y), 0.1f) << "lying, not standing";
            float head = Any("ThrownRider/ThrownRiderHead")->transform()->position().y;
            EXPECT_GT(head, 0.05f) << "its head on the grass, not in it";
            EXPECT_LT(head, 0.3f) << "its head on the grass";
        }
}

// The free guidance's card after the fall: its earlier steps ask for controls the fall has locked,
// so it asks for Reset, as the fall's notice does; Reset starts the ride and the guidance again, and
// putting the rider back (the controls free again) takes the card back to the step it was at.
TEST_F(MerryGoRound, AfterTheFallTheGuidanceAsksForResetNotALockedControl) {
    auto card = [] {
        engine::GameObject* box = engine::testkit::Obj("ContextualHelp/SideHint");
        return box && box->activeInHierarchy() ? TextOf("ContextualHelp/SideHint/SideHintBox/SideHintText")
                                               : std::string();
    };
    const struct {
        const char* press;
        const char* then;
    } cases[] = {
        {"Canvas/ResetButton",
         "Drag on the playground until you look down on the merry-go-round from above."},
        // The speed's + took the guidance past its step (to the seat) before the rider slid off.
        {"Canvas/PutBackButton", "Move the rider to the outer seat, 3.5 m from the centre."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        Load();
        world.RunFor(1.2f);
        ASSERT_EQ(card(), "Drag on the playground until you look down on the merry-go-round from above.");
        // A restless student only presses the speed's + until the rider slides off.
        for (int i = 0; i < 10 && !force->falling; ++i) {
            Press("Canvas/Controls/SpeedPlus");
            world.Step();
        }
        ASSERT_TRUE(force->falling);
        world.RunFor(1.5f);
        EXPECT_EQ(card(), "Press Reset to start again.");
        Click(world, c.press);
        world.RunFor(1.5f);
        ASSERT_NE(CF::Force::instance.get(), nullptr);
        EXPECT_FALSE(CF::Force::instance->falling) << "the ride turns again";
        EXPECT_EQ(card(), c.then);
    }
}

TEST_F(MerryGoRound, SlowMotionStopsAtAFifthAndPauseHoldsTheRide) {
    float expected = 1;
    for (int i = 0; i < 10; ++i) {
        Press("Canvas/SlowMotionButton");
        if (expected > 0.2f + 1e-4f) expected -= 0.1f;
        EXPECT_NEAR(engine::Time::timeScale, expected, 1e-4f);
    }
    EXPECT_NEAR(engine::Time::timeScale, 0.2f, 1e-3f);
    Press("Canvas/PlayPauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(TextOf("Canvas/PlayPauseButton"), "Play");
    float yaw = Yaw();
    world.RunFor(0.5f);
    EXPECT_EQ(Yaw(), yaw);
    Press("Canvas/SlowMotionButton");
    EXPECT_EQ(engine::Time::timeScale, 0) << "slow motion does not restart a paused ride";
    Press("Canvas/PlayPauseButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(TextOf("Canvas/PlayPauseButton"), "Pause");
}

// Slow motion's notice slides in under the top's title, formula line and guided banner, and out again:
// it once came to rest on the formula line, over its words.
TEST_F(MerryGoRound, SlowMotionsNoticeStandsClearOfTheTopsLinesAndGoesAgain) {
    Press("Canvas/FormulaButton");
    Any("Canvas/GuidedBanner")->SetActive(true);  // where guided mode shows it
    on_screen::AtBothSizes(
        [&] {
            Press("Canvas/SlowMotionButton");
            world.RunFor(1.5f);
            const engine::Rect notice = on_screen::Laid("Canvas/SpeedReduceMessage");
            EXPECT_GE(notice.y, 0.f);
            EXPECT_LE(notice.y + notice.height, float(engine::Screen::height()));
            for (const char* line : {"Canvas/TitleBar", "Canvas/FormulaAndValue", "Canvas/GuidedBanner"})
                EXPECT_FALSE(notice.Overlaps(on_screen::Laid(line))) << "over " << line;
            world.RunFor(4.5f);
            const engine::Rect gone = on_screen::Laid("Canvas/SpeedReduceMessage");
            EXPECT_FALSE(gone.Overlaps({0, 0, float(engine::Screen::width()), float(engine::Screen::height())}))
                << "still in sight";
        },
        [&] { world.Step(); });
}

// A second press while the notice is up keeps it its own 4 s: the first press's end does not slide
// it away under the second.
TEST_F(MerryGoRound, ASecondSlowMotionPressKeepsItsNoticeUp) {
    Press("Canvas/SlowMotionButton");
    world.RunFor(3);
    Press("Canvas/SlowMotionButton");
    world.RunFor(3.5f);
    const engine::Rect notice = on_screen::Laid("Canvas/SpeedReduceMessage");
    EXPECT_GE(notice.y, 0.f) << "slid away by the first press's end";
    EXPECT_LE(notice.y + notice.height, float(engine::Screen::height()));
    world.RunFor(5);
    EXPECT_FALSE(on_screen::Laid("Canvas/SpeedReduceMessage")
                     .Overlaps({0, 0, float(engine::Screen::width()), float(engine::Screen::height())}))
        << "still in sight after the second press's time";
}

// A drag down the screen turns the camera up until it looks from above: the arrows stand at the
// chosen seat and the panel naming them slides in; a drag back hides them and slides it out.
TEST_F(MerryGoRound, LookingFromAboveShowsTheArrowsAtTheSeatAndThePanelNamingThem) {
    auto drag = [&](engine::Vector2 from, engine::Vector2 to) {
        engine::HeadlessInput::Drag(from, to, 12);
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.RunFor(1.2f);
    };
    GameObject* cam = Any("Main Camera");
    GameObject* arrow = Any("MerryGoRound/CentripetalArrow");
    GameObject* panel = Any("Canvas/TopViewPicture");
    EXPECT_LT(cam->transform()->position().y, 13);
    EXPECT_FALSE(arrow->activeSelf());
    Click(world, "Canvas/Controls/Radius1");
    drag({960, 500}, {960, -400});
    EXPECT_GT(cam->transform()->position().y, 13);
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_TRUE(Any("MerryGoRound/VelocityArrow")->activeSelf());
    EXPECT_FLOAT_EQ(arrow->transform()->localPosition.x, 3.5f) << "at the outer seat";
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(engine::testkit::ShownTextOf("Canvas/TopViewPicture/TopViewTitle"), "Seen from above");
    drag({960, 200}, {960, 1000});
    EXPECT_LT(cam->transform()->position().y, 13);
    EXPECT_FALSE(arrow->activeSelf());
}

// The lesson panel at the lab's opening: the video plays its clip, Pause holds it, Play goes on and
// Back stops it, the assessment
// and Back; Simulation reloads the ride fresh and opens on it, and neither Reset's reload nor the
// guided mode's brings the panel back; the lab opened anew shows it again.
TEST_F(MerryGoRound, TheLessonPanelOpensTheLabAndItsOwnReloadsOpenOnTheRide) {
    auto panelShown = [] { return Any("LessonCanvas/ComponentPanel")->activeInHierarchy(); };
    EXPECT_FALSE(panelShown()) << "the fixture's Simulation";
    EXPECT_FALSE(Any("LessonCanvas/VideoPanel")->activeInHierarchy());
    Click(world, "Canvas/ResetButton");
    world.Step();
    world.Step();
    EXPECT_FALSE(panelShown()) << "Reset reloads onto the ride";
    Press("Canvas/InstructionButton");
    world.Step();
    world.Step();
    ASSERT_TRUE(CF::InstructionDataScript::IsOn());
    EXPECT_FALSE(panelShown()) << "the guided walk in front";
    Press("Canvas/ExitGuideButton");
    world.Step();
    world.Step();
    EXPECT_FALSE(panelShown()) << "leaving the guided walk goes back to the ride";

    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    ASSERT_TRUE(panelShown()) << "the lab's opening";
    Click(world, "LessonCanvas/ComponentPanel/VideoButton");
    world.RunFor(1.2f);
    EXPECT_FALSE(panelShown());
    auto* video = Any("LessonCanvas/VideoPanel/VideoPlayer")->GetComponent<engine::VideoPlayer>();
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->isPlaying());
    EXPECT_GT(video->time(), 0.9);
    EXPECT_EQ(TextOf("LessonCanvas/VideoPanel/CurrentTime"), "00 : 01");
    // The seek handle rides on the fill's end as the clip plays: both on screen, over the track.
    auto screenX = [&](const char* path) { return engine::RectTransformUtility::ScreenCenter(Any(path)->transform()).x; };
    const engine::Rect track =
        engine::RectTransformUtility::ScreenRect(Any("LessonCanvas/VideoPanel/ProgressTrack")->transform());
    auto fillEnd = [&] {
        auto* fill = Any("LessonCanvas/VideoPanel/ProgressTrack/ProgressFill")->GetComponent<engine::Image>();
        return track.x + fill->fillAmount * track.width;
    };
    const float handleAtPause = screenX("LessonCanvas/VideoPanel/ProgressTrack/SeekHandle");
    EXPECT_GT(handleAtPause, track.x) << "the handle has left the bar's start";
    EXPECT_NEAR(handleAtPause, fillEnd(), 2) << "and sits on the fill's end";
    Click(world, "LessonCanvas/VideoPanel/VideoPauseButton");
    const double held = video->time();
    world.RunFor(1);
    EXPECT_DOUBLE_EQ(video->time(), held) << "Pause holds the clip";
    Click(world, "LessonCanvas/VideoPanel/VideoPlayButton");
    world.RunFor(0.5f);
    EXPECT_GT(video->time(), held + 0.4) << "Play goes on from there";
    EXPECT_GT(screenX("LessonCanvas/VideoPanel/ProgressTrack/SeekHandle"), handleAtPause);
    EXPECT_NEAR(screenX("LessonCanvas/VideoPanel/ProgressTrack/SeekHandle"), fillEnd(), 2);
    // A press on the bar's middle seeks to the clip's middle, the handle with it.
    Click(world, "LessonCanvas/VideoPanel/ProgressTrack");
    world.Step();
    EXPECT_NEAR(video->time(), video->length() / 2, 0.5);
    EXPECT_NEAR(screenX("LessonCanvas/VideoPanel/ProgressTrack/SeekHandle"), track.x + track.width / 2, 8)
        << "within a frame's play of the middle";
    Click(world, "LessonCanvas/VideoPanel/VideoBackButton");
    world.Step();
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(video->isPlaying());
    Click(world, "LessonCanvas/ComponentPanel/AssessmentButton");
    EXPECT_TRUE(Any("LessonCanvas/AssessmentPanel")->activeInHierarchy());
    Click(world, "LessonCanvas/AssessmentPanel/AssessmentBackButton");
    EXPECT_TRUE(panelShown());
    // Simulation: the ride afresh (the mass the student set is gone), on the ride.
    ui = CF::UIManager::instance.get();
    ui->massSlider->set_value(ui->massSlider->maxValue);
    world.Step();
    ASSERT_NE(TextOf("Canvas/Controls/MassValue"), "30.0 Kg");
    Click(world, "LessonCanvas/ComponentPanel/SimulationButton");
    world.Step();
    world.Step();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(TextOf("Canvas/Controls/MassValue"), "30.0 Kg");
}

// The guided mode: a first visit creates the key at "0" and starts normally; Guide me reloads into
// the mode once (every control locked), and the hints lead one control at a time, by the student's
// own gestures, to the closing message; a control not yet reached stays locked. Its exit reloads
// the scene normally.
TEST_F(MerryGoRound, TheGuidedModeLeadsOneControlAtATimeForOneLoad) {
    using Guide = CF::InstructionDataScript;
    EXPECT_EQ(engine::Prefs::GetString(Guide::kKey), "0");
    EXPECT_FALSE(Guide::IsOn());
    Press("Canvas/InstructionButton");
    EXPECT_EQ(engine::Prefs::GetString(Guide::kKey), "1");
    world.Step();
    world.Step();
    Guide* g = Guide::instance.get();
    ui = CF::UIManager::instance.get();
    ASSERT_TRUE(Guide::IsOn());
    EXPECT_EQ(engine::Prefs::GetString(Guide::kKey), "0");
    EXPECT_TRUE(Any("Canvas/GuidedBanner")->activeSelf());
    for (auto* c : ui->SpeedAndMassControls()) EXPECT_FALSE(c->interactable);
    EXPECT_FALSE(ui->resetButton->interactable);
    EXPECT_FALSE(ui->playPauseButton->interactable);
    world.RunFor(1.2f);
    Click(world, "Canvas/ObjectivePanel/ObjectiveButton");
    EXPECT_TRUE(g->cameraZoomINOutI->activeSelf());
    engine::HeadlessInput::Scroll(1);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.Step();
    EXPECT_FALSE(g->cameraZoomINOutI->activeSelf());
    EXPECT_TRUE(g->cameraOrbitI->activeSelf());
    engine::HeadlessInput::Drag({960, 500}, {960, -400}, 12);
    while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
    world.RunFor(0.5f);
    EXPECT_FALSE(g->cameraOrbitI->activeSelf());
    ASSERT_TRUE(g->directionForceI->activeSelf());
    EXPECT_FALSE(ui->massIncrement->interactable) << "not yet";
    Click(world, "Canvas/DirectionHint/DirectionNext");
    struct Step {
        const char* press;
        engine::GameObject* hint;
        engine::GameObject* next;
    } steps[] = {{"Canvas/FormulaButton", g->toggleFormulaI.get(), g->increaseMassI.get()},
                 {"Canvas/Controls/MassPlus", g->increaseMassI.get(), g->decreaseMassI.get()},
                 {"Canvas/Controls/MassMinus", g->decreaseMassI.get(), g->increaseVelocityI.get()},
                 {"Canvas/Controls/SpeedPlus", g->increaseVelocityI.get(), g->decreaseVelocityI.get()},
                 {"Canvas/Controls/SpeedMinus", g->decreaseVelocityI.get(), g->changeRadiusI.get()},
                 {"Canvas/Controls/Radius1", g->changeRadiusI.get(), g->slowSpeedI.get()},
                 {"Canvas/SlowMotionButton", g->slowSpeedI.get(), g->pauseGameI.get()},
                 {"Canvas/PlayPauseButton", g->pauseGameI.get(), g->playGameI.get()},
                 {"Canvas/PlayPauseButton", g->playGameI.get(), g->instructionModeDoneMassege.get()}};
    for (const Step& st : steps) {
        SCOPED_TRACE(st.press);
        ASSERT_TRUE(st.hint->activeSelf());
        // Each hint stands clear of the control it names and of the lines along the top.
        const engine::Rect at = on_screen::Laid(st.hint);
        for (const char* other : {st.press, "Canvas/TitleBar", "Canvas/GuidedBanner", "Canvas/FormulaAndValue"})
            if (Any(other)->activeInHierarchy()) EXPECT_FALSE(at.Overlaps(on_screen::Laid(other))) << "over " << other;
        Click(world, st.press);
        EXPECT_FALSE(st.hint->activeSelf());
        EXPECT_TRUE(st.next->activeSelf());
    }
    EXPECT_FALSE(Guide::IsOn());
    EXPECT_FLOAT_EQ(CF::Force::instance->radius, 3.5f);
    Click(world, "Canvas/ExitGuideButton");
    world.Step();
    world.Step();
    EXPECT_FALSE(Guide::IsOn());
    EXPECT_TRUE(Any("Canvas/InstructionButton")->activeSelf());
    EXPECT_TRUE(CF::UIManager::instance->massIncrement->interactable);
}

}  // namespace

namespace {

// Zoomed right in or at the zoom the ride opens at, the student throws the rider: the view widens
// for the fall, so that the rider is in sight where it comes to rest in the playground, clear of the
// notice and the buttons, wherever on the turn it was thrown from (it once flew out of the narrow
// view and lay out of sight).
TEST_F(MerryGoRound, ZoomedInTheThrownRiderLiesInSight) {
    for (float zoom : {20.f, 45.f})
        for (float wait : {0.f, 0.4f, 0.8f, 1.2f, 1.6f, 2.0f}) {
            SCOPED_TRACE(zoom);
            SCOPED_TRACE(wait);
            Load();
            engine::testkit::SetSlider("Canvas/ZoomSlider", zoom);
            world.RunFor(0.2f);
            ASSERT_FLOAT_EQ(engine::Camera::main()->fieldOfView, zoom);
            engine::testkit::SetSlider("Canvas/Controls/SpeedSlider", 3.4f);
            world.RunFor(wait);
            Press("Canvas/Controls/SpeedPlus");
            world.Step();
            ASSERT_TRUE(force->falling);
            auto* body = Any("ThrownRider")->GetComponent<engine::Rigidbody>();
            ASSERT_TRUE(world.RunUntil([&] { return body->isKinematic; }, 4));
            world.RunFor(1.5f);
            const engine::Vector3 s =
                engine::Camera::main()->WorldToScreenPoint(Any("ThrownRider")->transform()->position());
            EXPECT_GT(s.z, 0) << "behind the camera";
            EXPECT_GT(s.x, 0);
            EXPECT_LT(s.x, static_cast<float>(engine::Screen::width()));
            EXPECT_GT(s.y, 0);
            EXPECT_LT(s.y, static_cast<float>(engine::Screen::height()));
            for (const char* over :
                 {"Canvas/PlayPauseButton", "Canvas/FellMessage", "Canvas/PutBackButton"}) {
                const engine::Rect r = engine::RectTransformUtility::ScreenRect(Any(over)->transform());
                EXPECT_FALSE(r.Contains({s.x, s.y})) << over << " covers the rider";
            }
            EXPECT_GT(s.y,
                      engine::RectTransformUtility::ScreenRect(Any("Canvas/PlayPauseButton")->transform()).y)
                << "down among the clock's buttons";
            EXPECT_EQ(Any("Canvas/ZoomSlider")->GetComponent<engine::Slider>()->value(),
                      engine::Camera::main()->fieldOfView)
                << "the zoom slider follows the view";
        }
}

}  // namespace
