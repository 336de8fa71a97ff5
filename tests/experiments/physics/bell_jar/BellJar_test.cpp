// The bell-jar bench on its own scene, headless with a fixed step, by the student's gestures: the
// pump's readouts and the bell's volume as the air goes, the guidance step of the pump, the media's
// tablet and volumes, the ball's two rays, slow motion and pause, the guidance after a reset, and the
// spectrum on the tablet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/bell_jar/Bench.h"
#include "experiments/physics/bell_jar/Camera.h"
#include "experiments/physics/bell_jar/Media.h"
#include "experiments/physics/bell_jar/Visuals.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace BellJar;
using engine::testkit::Any;
using engine::testkit::TextOf;

const std::string kScene = std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/bell_jar/scenes/BellJar.json";

class BellJarBench : public ::testing::Test {
  protected:
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        // The bell's sounds come from the app's resources, as in the app.
        engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        // The lab opens on its start panel: the student takes the simulation.
        Click("LessonCanvas/ComponentPanel/SimulationButton");
        if (engine::testkit::Obj("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan"))
            Click("ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
        world.RunFor(1.5f);  // the simulation's front view glides in
    }
    void TearDown() override {
        engine::Time::timeScale = 1;
        engine::Resources::SetFolder("");
    }
    void Click(const std::string& path) { engine::testkit::Click(world, path); }
    void PressPart(const std::string& path) { engine::testkit::PressPart(world, path); }
    void Settle() {
        while (engine::HeadlessInput::PendingFrames() > 0) world.Step();
        world.RunFor(0.2f);
    }
    // The student rings the bell from its panel and closes the panel.
    void RingBell() {
        PressPart("MusicSystem");
        Click("Canvas/BellPanel/PlayBellButton");
        Click("Canvas/BellPanel/CloseBellPanel");
    }
    // The student drags the jar's knob straight down onto the plate.
    void CloseJar() {
        engine::Camera* cam = engine::Camera::main();
        engine::Vector3 knob = Any("AirApparatus/BellJarDome/DomeKnob")->transform()->position();
        engine::Vector3 at = cam->WorldToScreenPoint(knob);
        engine::HeadlessInput::Drag({at.x, at.y}, {at.x, at.y - 500}, 20);
        Settle();
    }
    static float Volume() { return SoundSystemManenger::instance->aSource->volume(); }
    static int Counter() { return framework::ContextualHelpSystem::instance->indexCounter; }
    static float NeedleZ() {
        return Any("AirApparatus/PressureNeedle")->transform()->eulerAngles().z;
    }
};

// The sound's wave is a small ring in its medium that spreads while the bell rings, never a glass
// ball a metre across standing over the whole bench.
TEST_F(BellJarBench, TheWaveRingsRestSmallAndSpreadOnlyWithinTheJar) {
    for (const char* ring : {"AirWaveRing", "WaterWaveRing", "SolidWaveRing"}) {
        engine::GameObject* o = engine::testkit::AnyNamed(ring);
        ASSERT_NE(o, nullptr) << ring;
        EXPECT_LE(o->transform()->lossyScale().x, 0.051f) << ring;
    }
    RingBell();
    float widest = 0;
    for (int i = 0; i < 90; ++i) {
        world.Step();
        widest = std::max(widest, Any("AirApparatus/AirWaveRing")->transform()->lossyScale().x);
    }
    EXPECT_GT(widest, 0.1f) << "the ring spreads while the bell rings";
    EXPECT_LE(widest, 0.351f);
}

TEST_F(BellJarBench, ThePumpEmptiesOnlyAShutJarAndTheBellFadesWithTheAir) {
    RingBell();
    ASSERT_FLOAT_EQ(Volume(), 0.5f);
    engine::testkit::SetSlider("Canvas/AirRemovePanel/AirSlider", 10);
    EXPECT_EQ(TextOf("Canvas/AirRemovePanel/AirPercentage"), "100 %") << "the jar is open";
    EXPECT_FLOAT_EQ(Volume(), 0.5f);
    EXPECT_FALSE(Any("Canvas/AirRemovePanel/AirSlider")->GetComponent<engine::Slider>()->interactable);

    CloseJar();
    ASSERT_TRUE(ObjectsCollisionCheck::instance->isBellJarClosed);
    ASSERT_TRUE(ObjectsCollisionCheck::instance->isSoundSystemInBellJar);
    struct Case {
        float slider;
        const char* percent;
        const char* loudness;
        float volume, needle;
    } cases[] = {{25, "100 %", "100", 0.25f, 53.8125f}, {13, "52 %", "52", 0.13f, 93.2625f},
                 {0, "0 %", "0", 0, 136}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        engine::testkit::SetSlider("Canvas/AirRemovePanel/AirSlider", c.slider);
        EXPECT_EQ(TextOf("Canvas/AirRemovePanel/AirPercentage"), c.percent);
        EXPECT_EQ(TextOf("Canvas/AirRemovePanel/SoundVolume"), c.loudness);
        EXPECT_NEAR(Volume(), c.volume, 1e-5f);
        EXPECT_NEAR(NeedleZ(), c.needle, 0.01f);
        // The wave round the bell fades with the air: none spreads in the emptied jar.
        auto* ring = Any("AirApparatus/AirWaveRing")->GetComponent<engine::Renderer>();
        EXPECT_NEAR(ring->material()->GetColor("_Color").a, 0.15f * c.slider / 25, 1e-4f);
        EXPECT_EQ(ring->enabled(), c.slider > 0);
    }
    EXPECT_EQ(TextOf("Canvas/AirRemovePanel/VolumeInLinear"), "Volume : 0.00");
    // The silence is read as silence: the one sound level in sight, the tablet's, falls, and the pump's
    // panel holds no level of its own standing still (the tablet's halves at each one-second update).
    world.RunFor(10.2f);
    EXPECT_LT(std::stof(TextOf("Tablet/TabletScreen/LoudnessDb")), 5.f)
        << TextOf("Tablet/TabletScreen/LoudnessDb");
    for (const engine::Text* t : Any("Canvas/AirRemovePanel")->GetComponentsInChildren<engine::Text>())
        EXPECT_EQ(t->text.find(" db"), std::string::npos) << t->gameObject()->name << ": " << t->text;

    // A medium change opens the jar: the pump is locked and reads full air again.
    Click("Canvas/MediumButtons/WaterButton");
    Click("Canvas/MediumButtons/AirButton");
    world.RunFor(0.3f);
    EXPECT_FALSE(ObjectsCollisionCheck::instance->isBellJarClosed);
    Click("Canvas/AirRemovePanel/RemoveAirButton");
    EXPECT_EQ(TextOf("Canvas/AirRemovePanel/AirPercentage"), "100 %");
}

// Air chosen again while in air (or the start panel's simulation, which the fixture takes) leaves
// the bell on its plate in the jar: it once counted the bell out of the jar, so the pump emptied the
// jar and the bell rang on as loud.
TEST_F(BellJarBench, AirChosenAgainLeavesTheBellInTheJarForThePump) {
    Click("Canvas/MediumButtons/AirButton");
    world.RunFor(0.5f);
    RingBell();
    world.RunFor(0.3f);
    CloseJar();
    ASSERT_TRUE(ObjectsCollisionCheck::instance->isBellJarClosed);
    for (int k = 0; k < 5; ++k) Click("Canvas/AirRemovePanel/RemoveAirButton");
    EXPECT_EQ(TextOf("Canvas/AirRemovePanel/AirPercentage"), "0 %");
    EXPECT_FLOAT_EQ(Volume(), 0) << "the bell is silent with the air gone";
}

TEST_F(BellJarBench, TheGuidanceMovesOnAtTheFirstPressThatTakesTheAirBelowAFifth) {
    RingBell();
    world.RunFor(0.3f);
    ASSERT_TRUE(kit::AtStep(kCloseDome));
    CloseJar();
    ASSERT_TRUE(kit::AtStep(kPumpAirOut));
    Click("Canvas/AirRemovePanel/RemoveAirButton");  // 20: not below 20
    EXPECT_TRUE(kit::AtStep(kPumpAirOut));
    Click("Canvas/AirRemovePanel/RemoveAirButton");  // 15
    EXPECT_TRUE(kit::AtStep(kBellInWater));
    Click("Canvas/AirRemovePanel/AddAirButton");
    Click("Canvas/AirRemovePanel/RemoveAirButton");
    EXPECT_TRUE(kit::AtStep(kBellInWater)) << "reported once";
}

TEST_F(BellJarBench, WaterCarriesTheBellOnlyOnceRaisedAndLouderUnderIt) {
    Click("Canvas/MediumButtons/WaterButton");
    world.RunFor(0.3f);
    EXPECT_EQ(TextOf("Tablet/TabletScreen/MediumName"), "Air") << "the water is still down";
    EXPECT_EQ(TextOf("Tablet/TabletScreen/SoundSpeed"), "343 m/s");
    RingBell();
    EXPECT_FLOAT_EQ(Volume(), 0.5f);
    auto* under = Any("Canvas/WaterButtons/UnderWaterButton")->GetComponent<engine::Button>();
    EXPECT_FALSE(under->interactable) << "no going under while the water is down";
    SoundMediumSwitch::instance->GoUnderWater();
    EXPECT_FLOAT_EQ(Volume(), 0.5f);

    Click("Canvas/WaterButtons/WaterLevelPanel/RaiseWaterButton");
    world.RunFor(1.2f);
    EXPECT_EQ(TextOf("Tablet/TabletScreen/MediumName"), "Water");
    EXPECT_EQ(TextOf("Tablet/TabletScreen/SoundSpeed"), "1480 m/s");
    Click("Canvas/WaterButtons/UnderWaterButton");
    world.RunFor(0.8f);
    EXPECT_FLOAT_EQ(Volume(), 0.7f);
    auto* volume = Any("Main Camera")->GetComponent<engine::PostProcessVolume>();
    EXPECT_EQ(volume->activeProfile(), ChangePostProcessing::instance->fx);
    EXPECT_FALSE(MouseMovement::instance->enabled()) << "the camera stays under the water";
    // Under the water is in the tank, before the bell (it used to be under the table, among its legs).
    world.RunFor(1);
    engine::Camera* cam = engine::Camera::main();
    const engine::Vector3 eye = cam->transform()->position();
    engine::GameObject* tank = engine::testkit::AnyNamed("TankFloor");
    ASSERT_NE(tank, nullptr);
    const engine::Vector3 floor = tank->transform()->position(), size = tank->transform()->lossyScale();
    EXPECT_LT(std::abs(eye.x - floor.x), size.x / 2) << eye.x;
    EXPECT_LT(std::abs(eye.z - floor.z), size.z / 2) << eye.z;
    EXPECT_GT(eye.y, floor.y) << "above the tank's floor";
    EXPECT_LT(eye.y, floor.y + 0.26f) << "below the water's surface";
    const engine::Vector3 bell = cam->WorldToScreenPoint(Any("MusicSystem")->transform()->position());
    EXPECT_GT(bell.z, cam->nearClipPlane) << "the bell in front of the camera, not clipped";
    EXPECT_GT(bell.x, 0);
    EXPECT_LT(bell.x, engine::Screen::width());
    EXPECT_GT(bell.y, 0);
    EXPECT_LT(bell.y, engine::Screen::height());

    // Lowering the water brings the camera out first.
    Click("Canvas/WaterButtons/WaterLevelPanel/LowerWaterButton");
    world.RunFor(1.2f);
    EXPECT_FLOAT_EQ(Volume(), 0.5f);
    EXPECT_EQ(volume->activeProfile(), ChangePostProcessing::instance->normal);
    EXPECT_EQ(TextOf("Tablet/TabletScreen/MediumName"), "Air");
    EXPECT_TRUE(MouseMovement::instance->enabled());
}

// The lab opens on its start panel (its video, the simulation, the assessment); the video plays in
// its view and Back returns to the panel; Simulation shows the bench. Leaving the tour reloads the
// bench itself, not the panel again.
TEST_F(BellJarBench, TheLabOpensOnItsStartPanelAndLeavesTheTourOntoTheBench) {
    const std::string panel = "LessonCanvas/ComponentPanel";
    ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
    world.Step();
    EXPECT_TRUE(engine::testkit::Shown(panel));
    for (const char* b : {"VideoButton", "SimulationButton", "AssessmentButton"})
        EXPECT_TRUE(engine::testkit::Shown(panel + "/" + b)) << b;
    Click(panel + "/VideoButton");
    world.RunFor(1);
    EXPECT_TRUE(engine::testkit::Shown("LessonCanvas/VideoPanel"));
    auto* clip = Any("LessonCanvas/VideoPanel/VideoPlayer")->GetComponent<engine::VideoPlayer>();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_GT(clip->time(), 0.5);
    Click("LessonCanvas/VideoPanel/VideoBackButton");
    world.Step();
    EXPECT_TRUE(engine::testkit::Shown(panel));
    Click(panel + "/SimulationButton");
    world.Step();
    EXPECT_FALSE(engine::testkit::Shown(panel));
    EXPECT_EQ(TextOf("Tablet/TabletScreen/MediumName"), "Air");

    Click("Canvas/TourButton");
    world.RunFor(1);
    Click("Canvas/ExitTourButton");
    world.RunFor(0.5f);
    EXPECT_FALSE(InstructionDataScriptBellJar::On()) << "the tour left";
    EXPECT_FALSE(engine::testkit::Shown(panel)) << "the reload opens on the bench";
}

// The water's hints go as the student does what they ask, however slowly: on a timer "Raise the
// water round the bell." stood over the raised water, and "Go under water and listen." came while
// the water was still down. Water raised before the bell rang has that step done already.
TEST_F(BellJarBench, TheWaterHintsGoAsTheStudentDoesWhatTheyAsk) {
    const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    const std::string raise = "Canvas/WaterButtons/WaterLevelPanel/RaiseWaterButton";
    struct Case {
        const char* name;
        bool raiseFirst;
    } cases[] = {{"rung, then raised", false}, {"raised, then rung", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(world.LoadSceneFile(kScene).ok);
        world.Step();
        Click("LessonCanvas/ComponentPanel/SimulationButton");
        kit::JumpToStep(kBellInWater);
        world.RunFor(1);
        Click("Canvas/MediumButtons/WaterButton");
        world.RunFor(0.5f);
        if (c.raiseFirst) {
            Click(raise);
            world.RunFor(1.2f);
        }
        RingBell();
        world.RunFor(1);
        if (!c.raiseFirst) {
            ASSERT_TRUE(kit::AtStep(kRaiseWater));
            EXPECT_EQ(engine::testkit::ShownTextOf(hint), "Raise the water round the bell.");
            world.RunFor(10);
            EXPECT_TRUE(kit::AtStep(kRaiseWater)) << "the hint waits for the water";
            Click(raise);
            world.RunFor(1.2f);
        }
        ASSERT_TRUE(kit::AtStep(kGoUnderWater));
        EXPECT_EQ(engine::testkit::ShownTextOf(hint), "Go under water and listen.");
        world.RunFor(10);
        EXPECT_TRUE(kit::AtStep(kGoUnderWater)) << "the hint waits for the dive";
        Click("Canvas/WaterButtons/UnderWaterButton");
        world.RunFor(1);
        EXPECT_TRUE(kit::AtStep(kDropBall));
    }
}

TEST_F(BellJarBench, TheBallsSoundIsHeardThroughTheRodBeforeTheAirAndStopsAsAir) {
    Click("Canvas/MediumButtons/SolidButton");
    world.RunFor(1.6f);
    PressPart("SolidApparatus/StartBallButton");
    auto* red = Any("SolidApparatus/IronRod/RodEarBurst")->GetComponent<engine::ParticleSystem>();
    auto* green = Any("SolidApparatus/IronRod/AirEarBurst")->GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(world.RunUntil([] { return TextOf("Tablet/TabletScreen/MediumName") == "Solid"; }, 3));
    EXPECT_EQ(TextOf("Tablet/TabletScreen/SoundSpeed"), "5120 m/s");
    EXPECT_FALSE(red->isPlaying());
    world.RunFor(0.15f);
    EXPECT_TRUE(red->isPlaying()) << "0.1 s through the rod";
    EXPECT_FALSE(green->isPlaying());
    world.RunFor(0.3f);
    EXPECT_TRUE(green->isPlaying()) << "0.4 s through the air";
    // Each burst is a puff of small sparks at the rod's end, not metre-wide particles over the bench.
    for (engine::ParticleSystem* burst : {red, green}) {
        const engine::Vector3 at = burst->transform()->position();
        for (const auto& p : burst->DrawnParticles()) {
            EXPECT_LE(p.size, 0.05f);
            EXPECT_LT((p.position - at).magnitude(), 0.2f);
        }
    }
    EXPECT_GT(green->particleCount(), 0);

    PressPart("SolidApparatus/StopBallButton");
    EXPECT_EQ(TextOf("Tablet/TabletScreen/MediumName"), "Air");
    EXPECT_EQ(TextOf("Tablet/TabletScreen/SoundSpeed"), "343 m/s");
    EXPECT_FLOAT_EQ(Volume(), 0.f);
}

TEST_F(BellJarBench, SlowMotionStopsAtAQuarterAndAPauseResumesAtFullSpeed) {
    Click("Canvas/MediumButtons/SolidButton");
    world.RunFor(1.6f);
    const float steps[] = {0.75f, 0.5f, 0.25f, 0.25f};
    for (float s : steps) {
        Click("Canvas/PauseAndPlay/SlowButton");
        EXPECT_FLOAT_EQ(engine::Time::timeScale, s);
    }
    Click("Canvas/PauseAndPlay/PausePlayButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.f);
    EXPECT_EQ(engine::testkit::ShownTextOf("Canvas/PauseAndPlay/PausePlayButton/PlayFace"), "Play");
    Click("Canvas/PauseAndPlay/PausePlayButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
    // Reset while paused in the solid leaves the bench running.
    Click("Canvas/PauseAndPlay/PausePlayButton");
    Click("Canvas/ResetButton");
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_FALSE(UIManegerBellJar::instance->isPauseGame);
}

TEST_F(BellJarBench, AResetPutsTheGuidanceAtItsMediumsFirstStepASecondLater) {
    struct Case {
        int counter, after;
    } cases[] = {{1, 0}, {2, 0}, {4, 3}, {5, 3}, {6, 6}, {7, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        framework::ContextualHelpSystem::instance->indexCounter = c.counter;
        Click("Canvas/ResetButton");
        world.RunFor(0.5f);
        EXPECT_EQ(Counter(), c.counter) << "not before the second has passed";
        world.RunFor(0.7f);
        EXPECT_EQ(Counter(), c.after);
    }
}

TEST_F(BellJarBench, TheSpectrumRisesWithTheBellFallsWithoutItAndComesBackWithTheAir) {
    auto* band = dynamic_cast<engine::RectTransform*>(Any("Tablet/TabletScreen/Spectrum/Band10")->transform());
    ASSERT_NE(band, nullptr);
    world.RunFor(1.2f);
    EXPECT_FLOAT_EQ(band->sizeDelta.y, 4.f) << "silent: every bar at its lowest";
    RingBell();
    auto* src = SoundSystemManenger::instance->aSource.get();
    ASSERT_TRUE(src->isPlaying());
    ASSERT_TRUE(src->clip() && src->clip()->HasSamples()) << "the bell's clip";
    world.RunFor(3.1f);
    float rung = 0;
    for (int k = 0; k < 32; ++k)
        rung = std::max(rung, dynamic_cast<engine::RectTransform*>(
                                  Any("Tablet/TabletScreen/Spectrum/Band" + std::to_string(k))->transform())
                                  ->sizeDelta.y);
    EXPECT_GT(rung, 20.f) << "the bell's bands rise";
    EXPECT_NE(TextOf("Tablet/TabletScreen/LoudnessDb"), "0.00 db");

    Click("Canvas/MediumButtons/WaterButton");
    Click("Canvas/MediumButtons/AirButton");  // the bell stopped by the change
    world.RunFor(4.2f);
    EXPECT_LT(band->sizeDelta.y, 6.f) << "back in air the bars move again, down to silence";
}

// The tablet's spectrum and loudness read what sounds in the medium shown, not the last air value:
// the bell rung in the water raises the bars, and once it is stopped they fall again.
TEST_F(BellJarBench, TheSpectrumFollowsTheBellInTheWaterToo) {
    auto highest = [] {
        float h = 0;
        for (int k = 0; k < 32; ++k)
            h = std::max(h, dynamic_cast<engine::RectTransform*>(
                                Any("Tablet/TabletScreen/Spectrum/Band" + std::to_string(k))->transform())
                                ->sizeDelta.y);
        return h;
    };
    Click("Canvas/MediumButtons/WaterButton");
    world.RunFor(2.2f);
    const std::string silent = TextOf("Tablet/TabletScreen/LoudnessDb");
    EXPECT_LT(highest(), 6.f) << "nothing rings yet";
    RingBell();
    Click("Canvas/WaterButtons/WaterLevelPanel/RaiseWaterButton");
    world.RunFor(3.1f);
    ASSERT_TRUE(SoundSystemManenger::instance->aSource->isPlaying());
    EXPECT_GT(highest(), 20.f) << "the bell's bands rise in the water";
    EXPECT_NE(TextOf("Tablet/TabletScreen/LoudnessDb"), silent);
    Click("Canvas/MediumButtons/SolidButton");  // the bell stops; nothing strikes yet
    world.RunFor(6.2f);
    EXPECT_LT(highest(), 6.f) << "with the bell stopped the bars fall in the solid too";
}

}  // namespace

namespace {

// The tablet stands at the bench's right in each medium: the whole of it (its "Solid" bar at its
// right end included) on the screen and clear of the view buttons and the zoom down the right side.
TEST_F(BellJarBench, TheTabletStandsClearOfTheViewButtonsInEachMedium) {
    for (const char* medium : {"WaterButton", "SolidButton", "AirButton"}) {
        Click(std::string("Canvas/MediumButtons/") + medium);
        world.RunFor(1.6f);
        engine::Camera* cam = engine::Camera::main();
        ASSERT_NE(cam, nullptr);
        const engine::Bounds b = Any("Tablet/TabletBody")->GetComponent<engine::Renderer>()->bounds();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (int k = 0; k < 8; ++k) {
            const engine::Vector3 p = cam->WorldToScreenPoint(
                {k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y, k & 4 ? b.max().z : b.min().z});
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        EXPECT_TRUE(x0 >= 0 && x1 <= cam->pixelWidth() && y0 >= 0 && y1 <= cam->pixelHeight())
            << "the tablet off the screen in " << medium;
        for (const char* control : {"Canvas/CamViewButtons", "Canvas/ZoomIn", "Canvas/ZoomOut",
                                    "Canvas/CamSliderContainer"}) {
            const engine::Rect r = engine::RectTransformUtility::ScreenRect(Any(control)->transform());
            EXPECT_FALSE(x0 < r.x + r.width && r.x < x1 && y0 < r.y + r.height && r.y < y1)
                << "the tablet (x " << x0 << " to " << x1 << ") touches " << control << " (from x " << r.x << ") in "
                << medium;
        }
    }
}

// The tour opens on its objective, read with the jar it is about in sight beside it: the card, once
// slid down, stands clear of the jar and its plate, and of the view buttons, at the laptop's size too.
TEST_F(BellJarBench, TheTourObjectiveLeavesTheJarInSight) {
    Click("Canvas/TourButton");
    on_screen::AtBothSizes(
        [&] {
            ASSERT_TRUE(engine::testkit::Shown("Canvas/ObjectivePanel"));
            const engine::Rect card = on_screen::Laid("Canvas/ObjectivePanel");
            for (const char* part : {"AirApparatus/BellJarDome", "AirApparatus/VacuumPlate"})
                EXPECT_FALSE(card.Overlaps(on_screen::Drawn(part))) << "the objective over " << part;
            EXPECT_FALSE(card.Overlaps(on_screen::Laid("Canvas/CamViewButtons")));
            const engine::Rect screen{0, 0, float(engine::Screen::width()), float(engine::Screen::height())};
            EXPECT_TRUE(card.x >= 0 && card.y >= 0 && card.x + card.width <= screen.width &&
                        card.y + card.height <= screen.height)
                << "the objective off the screen";
        },
        [&] { world.RunFor(1.5f); });
}

}  // namespace
