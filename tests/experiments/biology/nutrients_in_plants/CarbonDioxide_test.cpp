// The carbon dioxide experiment and the screens round it, on the lab's own scene as a student uses
// it: the menu, the eleven clicks, the eight-hours clock, the burning, reset and the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Bounds.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"
#include "experiments/biology/nutrients_in_plants/Camera.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/highlight/ImagePulse.h"
#include "tests/experiments/OnScreen.h"
#include "tests/experiments/biology/nutrients_in_plants/NutrientsInPlantsLab.h"

namespace {

using namespace nutrients_in_plants_test;
using engine::Color;

std::string TimerShown() { return kit::GetText(PlantsLab::Clock().timerText.get()); }

engine::Color PetriColour() { return PlantsLab::CO2().petriLiquid->sharedMaterial()->color(); }

void ExpectColour(Color c, int r, int g, int b, int a) {
    EXPECT_NEAR(c.r * 255, r, 1.5);
    EXPECT_NEAR(c.g * 255, g, 1.5);
    EXPECT_NEAR(c.b * 255, b, 1.5);
    EXPECT_NEAR(c.a * 255, a, 1.5);
}

// --- the clock and the flashing --------------------------------------------------------------

TEST(PlantsClock, ShowsHoursMinutesAndWholeSecondsOfTheTicks) {
    struct Case {
        int ticks;
        const char* shown;
    };
    const Case cases[] = {
        {1, "00:00:57"}, {2, "00:01:54"}, {3, "00:02:51"}, {63, "00:59:52"}, {505, "08:00:00"}};
    for (const Case& c : cases) {
        float v = 0;
        for (int i = 0; i < c.ticks; ++i) v += TimmerCoutDown::kTick;
        EXPECT_EQ(ClockText(v), c.shown) << c.ticks << " ticks";
    }
}

TEST(PlantsFlash, BlueSwingsBetweenItsBoundsAndTurnsWithoutAStep) {
    int green = 235, blue = 255;
    bool in = true;
    std::vector<int> blues;
    for (int i = 0; i < 20; ++i) {
        kit::StepPulseChannels(green, blue, in, kGreenStep);
        blues.push_back(blue);
    }
    // Down by 25 to 30, one step past it as it turns, up to 205, a step with no change, down again.
    const std::vector<int> want = {230, 205, 180, 155, 130, 105, 80,  55,  30,  55,
                                   80,  105, 130, 155, 180, 205, 205, 180, 155, 130};
    EXPECT_EQ(blues, want);
    EXPECT_EQ(green, 235 - 20 * 9 + 20 * 7 - 20 * 3) << "green follows blue in steps of 20";
}

TEST(PlantsFlash, ChannelsOutsideAByteWrapAroundInTheShownColour) {
    struct Case {
        int green;
        float shown;
    };
    for (const Case& c : {Case{-20, 236}, Case{275, 19}, Case{255, 255}, Case{0, 0}})
        EXPECT_NEAR(FlashColour(255, c.green, 30).g * 255, c.shown, 0.01) << c.green;
    EXPECT_NEAR(FlashColour(255, 0, 30).a * 255, 200, 0.01);
}

TEST_F(PlantsLab, AnItemSwitchedOffTakesBackTheColoursItHadWhateverTintItReached) {
    OpenCO2();
    auto* pot = HighlightScript::First(engine::testkit::Any(kSetup + "Pot1"));
    const Color clay = pot->materials[0]->color();
    pot->set_enabled(true);
    Run(0.45f);
    const Color tinted = pot->renderer->materials()[0]->color();
    EXPECT_GT(std::abs(tinted.b - clay.b), 0.05f) << "it flashed";
    pot->set_enabled(false);
    ExpectColour(pot->renderer->materials()[0]->color(), clay.r * 255, clay.g * 255, clay.b * 255,
                 clay.a * 255);
}

// --- the screens ------------------------------------------------------------------------------

TEST_F(PlantsLab, TheCarbonDioxideButtonOpensItsBenchWithItsGuidanceAndTheKOHFlashing) {
    EXPECT_FALSE(Shown("UICanvas/CO2Button")) << "the choices wait under the autotrophic button";
    OpenCO2();
    EXPECT_TRUE(Shown("Lab/CO2Setup"));
    EXPECT_TRUE(Shown("UICanvas/GuidancePanel2"));
    EXPECT_TRUE(Screens().isGuidance);
    EXPECT_EQ(Screens().currentScreen, ButtonsScript::GameState::CO2_SetupScreen);
    EXPECT_TRUE(Flashing(kSetup + "KOH"));
    EXPECT_FALSE(Flashing(kSetup + "Pot1"));
    EXPECT_EQ(CO2().animSeqNum, 1);
    EXPECT_TRUE(Screens().mouseMovement->isDragging) << "the drag pan works on the bench";
    EXPECT_FALSE(Screens().mouseMovement->canCamMove);
}

TEST_F(PlantsLab, OpeningAScreenPutsTheZoomBackAndTheCameraInFront) {
    OpenCO2();
    engine::testkit::SetSlider("UICanvas/ZoomPanel/ZoomSlider", 90);
    Click("UICanvas/SaprotrophicButton");
    EXPECT_FLOAT_EQ(Screens().slider->value(), 50);
    EXPECT_FALSE(Screens().mouseMovement->canCamMove);
    EXPECT_TRUE(Shown("UICanvas/SaprotrophicScreen"));
    EXPECT_FALSE(Shown("Lab/CO2Setup")) << "another screen hides the bench set-up";
    EXPECT_TRUE(Shown("UICanvas/GuidancePanel5"));
    EXPECT_FALSE(Shown("UICanvas/GuidancePanel2"));
}

TEST_F(PlantsLab, BackFromTheSetUpShowsTheBenchAndHidesItself) {
    OpenCO2();
    Click("UICanvas/PreviousScreenButton");
    EXPECT_FALSE(Shown("Lab/CO2Setup"));
    EXPECT_TRUE(Shown("Lab"));
    EXPECT_TRUE(Shown("UICanvas/Heading"));
    EXPECT_FALSE(Shown("UICanvas/PreviousScreenButton")) << "back hides itself";
}

TEST_F(PlantsLab, BackFromTheLeafViewLandsOnTheSetUpAndAgainOnTheBench) {
    WalkTo(11);
    Press(kSetup + "Leaves1");
    ASSERT_EQ(Screens().currentScreen, ButtonsScript::GameState::CO2_LeafScreen);
    EXPECT_TRUE(Shown("CO2Leaf"));
    EXPECT_FALSE(Shown("Lab"));
    EXPECT_TRUE(Screens().mouseMovement->canCamMove) << "the student may orbit round the leaves";
    EXPECT_TRUE(Shown("UICanvas/CameraButtons"));
    Click("UICanvas/PreviousScreenButton");
    EXPECT_TRUE(Shown("Lab/CO2Setup"));
    EXPECT_TRUE(Shown("UICanvas/GuidancePanel2"));
    EXPECT_EQ(CO2().animSeqNum, 1) << "the set-up opens afresh";
    EXPECT_FALSE(Shown("UICanvas/PreviousScreenButton"));
    // The scene's screen button brings the button back; the next press goes to the bench.
    Click("UICanvas/AutotrophicButton");
    Click("UICanvas/CO2Button");
    Click("UICanvas/PreviousScreenButton");
    EXPECT_FALSE(Shown("Lab/CO2Setup"));
    EXPECT_TRUE(Shown("UICanvas/Heading"));
}

// The labels button says what every screen shows: labels shown on the leaves' close-up are shown on
// the bench it goes back to, and labels hidden on the bench are hidden on the next close-up.
TEST_F(PlantsLab, TheLabelsButtonReadsWhatEachScreenShows) {
    const std::string button = "UICanvas/LabelButton";
    const std::string bench = "Lab/CO2Setup/CO2Labels/BellJarPointer/BellJarPointerShown";
    const std::string leaves = "CO2Leaf/MidribPointer/MidribPointerShown";
    WalkTo(11);
    Press(kSetup + "Leaves1");
    Click("UICanvas/LabelButton");
    EXPECT_EQ(engine::testkit::TextOf(button), "Hide Labels");
    EXPECT_TRUE(Shown(leaves));
    Click("UICanvas/PreviousScreenButton");
    ASSERT_TRUE(Shown("Lab/CO2Setup"));
    EXPECT_EQ(engine::testkit::TextOf(button), "Hide Labels");
    EXPECT_TRUE(Shown(bench)) << "the bench's labels under Hide Labels";
    Click("UICanvas/LabelButton");
    EXPECT_EQ(engine::testkit::TextOf(button), "Show Labels");
    EXPECT_FALSE(Shown(bench));
    WalkTo(11);
    Press(kSetup + "Leaves1");
    ASSERT_TRUE(Shown("CO2Leaf"));
    EXPECT_EQ(engine::testkit::TextOf(button), "Show Labels");
    EXPECT_FALSE(Shown(leaves)) << "the close-up's labels under Show Labels";
}

// The bench's labels at 1366 x 768, the dish on the bench and then on the gauze (its label rides
// with it): no label's words over another's (their middles a line and more apart, or side by side).
TEST_F(PlantsLab, TheBenchsLabelsKeepClearOfEachOtherAsTheDishMoves) {
    const on_screen::LaptopScreen resolution;
    auto words = [](const std::string& pointer) {
        const std::string path =
            "Lab/CO2Setup/CO2Labels/" + pointer + "/" + pointer + "Shown/" + pointer + "Text";
        return engine::Camera::main()->WorldToScreenPoint(Obj(path)->transform()->position());
    };
    const char* pointers[] = {"BellJarPointer", "TripodPointer", "PetriPointer"};
    Run(0.1f);
    for (int step : {1, 6}) {  // the bench as it opens; the dish on the gauze, the burner next
        SCOPED_TRACE(step);
        LoadLab(kScene, 0.3f);
        WalkTo(step);
        Click("UICanvas/LabelButton");
        Run(0.5f);
        for (int a = 0; a < 3; ++a)
            for (int b = a + 1; b < 3; ++b) {
                ASSERT_TRUE(Shown("Lab/CO2Setup/CO2Labels/" + std::string(pointers[a]) + "/" + pointers[a] +
                                  "Shown"));
                const engine::Vector3 p = words(pointers[a]), q = words(pointers[b]);
                EXPECT_TRUE(std::abs(p.y - q.y) > 30 || std::abs(p.x - q.x) > 150)
                    << pointers[a] << " at " << p.x << ", " << p.y << " and " << pointers[b] << " at " << q.x
                    << ", " << q.y;
            }
    }
}

// The iodine dropper's name stands above it on the bench at 1366 x 768, its letters clear of the
// dropper's glass and bulb: it was written across them.
TEST_F(PlantsLab, TheDroppersNameStandsClearOfTheDropper) {
    const on_screen::LaptopScreen resolution;
    Run(0.1f);
    OpenCO2();
    Run(0.5f);
    auto* name = engine::testkit::Any("Lab/CO2Setup/Dropper/DropperLabel")->GetComponent<engine::TextMesh>();
    ASSERT_NE(name, nullptr);
    const engine::Rect words = on_screen::WordOnScreen(*name).box;
    for (const char* part : {"Lab/CO2Setup/Dropper/DropperGlass", "Lab/CO2Setup/Dropper/DropperBulb"})
        EXPECT_FALSE(words.Overlaps(on_screen::Drawn(engine::testkit::Any(part)))) << "Iodine over " << part;
}

// The jar taken off the second plant is set aside where the student sees it stand by itself: set
// down behind the first plant, it looked from the front as if it now covered that one.
TEST_F(PlantsLab, TheJarTakenAwayStandsClearOfBothPlants) {
    const on_screen::LaptopScreen resolution;
    // The screen's columns a round object's outline takes: its sides, top and bottom, at its middle's depth.
    struct Span {
        float left, right;
    };
    auto columns = [](const std::string& path) {
        const engine::Bounds b = Obj(path)->GetComponent<engine::Renderer>()->bounds();
        Span s{1e9f, -1e9f};
        for (int k = 0; k < 4; ++k) {
            const engine::Vector3 corner{k & 1 ? b.max().x : b.min().x, k & 2 ? b.max().y : b.min().y,
                                         b.center.z};
            const float x = engine::Camera::main()->WorldToScreenPoint(corner).x;
            s.left = std::min(s.left, x), s.right = std::max(s.right, x);
        }
        return s;
    };
    LoadLab(kScene, 0.3f);  // laid out at that size
    WalkTo(3);
    const Span jar = columns(kSetup + "BellJar/BellJarGlass");
    for (const char* pot : {"Pot1", "Pot2"}) {
        const Span p = columns(kSetup + std::string(pot) + "/" + pot + "Body");
        EXPECT_TRUE(jar.right < p.left || jar.left > p.right)
            << "the jar (" << jar.left << " to " << jar.right << ") over " << pot << " (" << p.left << " to "
            << p.right << ")";
    }
}

// The bell jar lifted over its plant (the KOH going in, then the jar coming off) stays inside the
// window's top at every frame of its clips, on the laptop's screen and the suite's.
TEST_F(PlantsLab, TheLiftedJarStaysInsideTheWindow) {
    for (bool laptop : {true, false}) {
        SCOPED_TRACE(laptop ? "1366 x 768" : "1920 x 1080");
        std::optional<on_screen::LaptopScreen> small;
        if (laptop) small.emplace();
        LoadLab(kScene, 0.3f);
        struct Clip {
            int step;
            float seconds;
        };
        for (const Clip& clip : {Clip{1, 1.6f}, Clip{2, 2.0f}}) {
            SCOPED_TRACE(clip.step);
            WalkTo(clip.step);
            Press(kSetup + "KOH");
            float highest = 1e9f;
            for (float t = 0; t < clip.seconds; t += 0.05f) {
                Run(0.05f);
                const engine::Rect jar = on_screen::Drawn(kSetup + "BellJar");
                highest = std::min(highest, float(engine::Screen::height()) - (jar.y + jar.height));
            }
            EXPECT_GT(highest, 0) << "the jar rose past the window's top";
            LoadLab(kScene, 0.3f);
        }
    }
}

TEST_F(PlantsLab, BackSetsTheTimeScaleBackToOne) {
    OpenCO2();
    engine::Time::timeScale = 0;
    Click("UICanvas/PreviousScreenButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
}

// --- the eleven clicks ------------------------------------------------------------------------

TEST_F(PlantsLab, AClickOnAnythingButTheStepsObjectDoesNothing) {
    OpenCO2();
    for (const char* wrong : {"Pot1", "Pot2", "PetriDish", "Burner", "Water"}) {
        Press(kSetup + wrong);
        EXPECT_EQ(CO2().animSeqNum, 1) << wrong;
        EXPECT_EQ(SeqNum(), 0) << wrong;
        EXPECT_FALSE(Shown("UICanvas/CO2LabelPanel")) << wrong;
    }
    Press(kSetup + "KOH");
    EXPECT_EQ(SeqNum(), 1);
    EXPECT_TRUE(Shown("UICanvas/CO2LabelPanel/CO2Text0"));
    EXPECT_FALSE(Shown("UICanvas/CO2LabelPanel/CO2Text1"));
}

TEST_F(PlantsLab, EightHoursOnTheClockLeadOn3Point5SecondsLaterWithTheKOHFlashingAgain) {
    OpenCO2();
    Press(kSetup + "KOH");
    EXPECT_EQ(TimerShown(), "00:00:00");
    Run(2.0f);
    EXPECT_TRUE(CO2().isStartTimer) << "the clock starts 2 s after the click";
    Run(0.2f);
    EXPECT_NE(TimerShown(), "00:00:00");
    // 506 frames from the start to the end of the clock.
    for (int i = 0; i < 520 && CO2().isStartTimer; ++i) world.Step();
    EXPECT_EQ(TimerShown(), "08:00:00");
    EXPECT_EQ(Clock()._elapsedSeconds, kEightHours);
    EXPECT_EQ(CO2().animSeqNum, 1);
    Run(3.3f);
    EXPECT_EQ(CO2().animSeqNum, 1);
    Run(0.4f);
    EXPECT_EQ(CO2().animSeqNum, 2);
    EXPECT_TRUE(Flashing(kSetup + "KOH"));
    Run(2);
    EXPECT_EQ(TimerShown(), "08:00:00") << "the clock never shows more";
}

TEST_F(PlantsLab, TheWindowWithTheClockSlidesInWhileTheHoursPassAndOutAtTheSecondClick) {
    auto x = [] { return Screens().window->localPosition.x; };
    OpenCO2();
    EXPECT_FLOAT_EQ(x(), -4);
    Press(kSetup + "KOH");
    Run(3.2f);
    EXPECT_FLOAT_EQ(x(), -4);
    Run(1.5f);
    EXPECT_NEAR(x(), -7, 1e-3);
    Run(10.5f);
    Press(kSetup + "KOH");
    Run(1.2f);
    EXPECT_NEAR(x(), -4, 1e-3);
}

TEST_F(PlantsLab, EachStepFlashesWhatTheNextClickAsksFor) {
    struct Case {
        int step;
        const char* flashing;  // the item flashing as the step waits for its click
        int seqNum;            // the clip the previous click played
    };
    const Case cases[] = {{3, "Pot1", 2},    {4, "Pot2", 3},  {5, "PetriDish", 4}, {6, "Burner", 5},
                          {7, "Alcohol", 6}, {9, "Water", 7}, {10, "Dropper", 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        WalkTo(c.step);
        EXPECT_TRUE(Flashing(kSetup + c.flashing));
        EXPECT_EQ(SeqNum(), c.seqNum);
        for (const char* other :
             {"KOH", "Pot1", "Pot2", "PetriDish", "Burner", "Alcohol", "Water", "Dropper"})
            if (std::string(other) != c.flashing) {
                EXPECT_FALSE(Flashing(kSetup + other)) << other;
            }
        Click("UICanvas/ResetButton");
        Run(0.2f);
    }
}

TEST_F(PlantsLab, TheLeafOfEachPlantFlashesBesideItsPot) {
    WalkTo(3);
    EXPECT_TRUE(Flashing(kSetup + "Leaves1"));
    EXPECT_FALSE(Flashing(kSetup + "Leaves2"));
    Press(kSetup + "Pot1");
    Run(4);
    EXPECT_TRUE(Flashing(kSetup + "Pot2"));
    EXPECT_TRUE(Flashing(kSetup + "Leaves2"));
}

TEST_F(PlantsLab, TheBurningPalesTheLeavesAndTurnsTheLiquidGreenOrangeThenPurple) {
    WalkTo(8);
    EXPECT_TRUE(CO2().burnerSwitch->GetComponent<HighlightScript>()->enabled())
        << "the burner's switch flashes";
    ExpectColour(PetriColour(), 120, 120, 120, 52);
    auto leaf = [] {
        return PlantsLab::CO2()
            .sceneItems[CO2_obj_Click::Leaves2]
            ->GetComponent<engine::MeshRenderer>()
            ->sharedMaterial()
            ->color();
    };
    const Color green = leaf();
    Press(kSetup + "Burner");
    EXPECT_TRUE(CO2().burnerFlame->isPlaying()) << "the flame lights at once";
    EXPECT_FALSE(CO2().steam->isPlaying());
    Run(1.8f);
    ExpectColour(PetriColour(), 120, 120, 120, 52);
    Run(1.2f);  // 3 s: the liquid green, the leaves paling, the steam rising
    ExpectColour(PetriColour(), 69, 204, 0, 52);
    EXPECT_TRUE(CO2().steam->isPlaying());
    EXPECT_NE(leaf().g, green.g);
    Run(2);  // 5 s
    ExpectColour(PetriColour(), 204, 131, 0, 52);
    ExpectColour(leaf(), 139, 140, 114, 255);
    Run(2);  // 7 s
    ExpectColour(PetriColour(), 192, 0, 204, 52);
    EXPECT_EQ(CO2().animSeqNum, 8);
    Run(3.2f);  // past 10 s
    EXPECT_FALSE(CO2().burnerFlame->isPlaying());
    EXPECT_FALSE(CO2().steam->isPlaying());
    EXPECT_EQ(CO2().animSeqNum, 9);
    EXPECT_TRUE(Flashing(kSetup + "Water"));
}

// Reset straight after the KOH's click: its caption (the KOH in the jar, eight hours of sunlight)
// goes with the step, and the clock the click was about to start stays at nought.
TEST_F(PlantsLab, ResetJustAfterTheKOHTakesItsCaptionAndItsClockAway) {
    OpenCO2();
    Press(kSetup + "KOH");
    ExpectResetUndoesTheClockStep("UICanvas/CO2LabelPanel", [] { return CO2().isStartTimer; });
    Press(kSetup + "KOH");
    EXPECT_TRUE(Shown("UICanvas/CO2LabelPanel/CO2Text0")) << "the step can be taken again";
}

TEST_F(PlantsLab, ResetMidStepGoesBackToTheFirstClick) {
    WalkTo(6);
    Press(kSetup + "Burner");
    Click("UICanvas/ResetButton");
    Run(0.1f);
    EXPECT_EQ(CO2().animSeqNum, 1);
    EXPECT_EQ(SeqNum(), 0);
    EXPECT_TRUE(Flashing(kSetup + "KOH"));
    EXPECT_FALSE(Flashing(kSetup + "Burner"));
    EXPECT_EQ(TimerShown(), "00:00:00");
    EXPECT_FALSE(CO2().isStartTimer);
    ExpectColour(PetriColour(), 120, 120, 120, 52);
    EXPECT_FALSE(Screens().mouseMovement->canCamMove) << "the bench's reset leaves orbit off";
    Run(2);
    EXPECT_EQ(CO2().animSeqNum, 1) << "the burner's clip, cut short, leads nowhere";
    Press(kSetup + "KOH");
    EXPECT_EQ(SeqNum(), 1) << "the experiment starts again";
}

TEST_F(PlantsLab, LeavingTheSetUpPutsEveryPartBackWhereItStood) {
    auto place = [](const char* p) { return engine::testkit::Any(kSetup + p)->transform()->position(); };
    const auto jar = place("BellJar"), leaf = place("Leaves1"), dish = place("PetriDish");
    WalkTo(7);
    EXPECT_GT((place("PetriDish") - dish).magnitude(), 0.2f) << "the dish went onto the tripod";
    Click("UICanvas/PreviousScreenButton");
    Click("UICanvas/AutotrophicButton");
    Click("UICanvas/CO2Button");
    EXPECT_LT((place("BellJar") - jar).magnitude(), 1e-3f);
    EXPECT_LT((place("Leaves1") - leaf).magnitude(), 1e-3f);
    EXPECT_LT((place("PetriDish") - dish).magnitude(), 1e-3f);
}

TEST_F(PlantsLab, TheLastClickOpensTheLeafViewWithNothingFlashing) {
    WalkTo(10);
    Press(kSetup + "Dropper");
    EXPECT_TRUE(Shown("UICanvas/CO2LabelPanel/CO2Text2"));
    Run(4);
    EXPECT_TRUE(Flashing(kSetup + "Leaves1"));
    EXPECT_TRUE(Flashing(kSetup + "Leaves2"));
    Press(kSetup + "Leaves2");
    EXPECT_TRUE(Shown("UICanvas/CO2LeafPanel"));
    EXPECT_FALSE(Shown("UICanvas/CO2LabelPanel"));
    EXPECT_FALSE(Flashing(kSetup + "Leaves1"));
    EXPECT_FALSE(Screens().isGuidance);
}

// --- the drag pan -----------------------------------------------------------------------------

TEST_F(PlantsLab, DraggingTheBenchSlidesTheCameraWithinItsBox) {
    OpenCO2();
    Click("UICanvas/GuidancePanel2/GuidanceClose2");
    Run(1.2f);  // the camera's glide to the front view
    auto* cam = Screens().mouseMovement->transform();
    const auto start = cam->position();
    // A long drag each way: the camera stops at the box's edge.
    const engine::Vector2 from{960, 760};  // the wall behind the bench
    float xs[2], ys[2];
    const engine::Vector2 drags[] = {{4000, 0}, {-8000, 0}};
    for (int i = 0; i < 2; ++i) {
        engine::HeadlessInput::Drag(from, from + drags[i], 20);
        Run(0.6f);
        xs[i] = cam->position().x;
    }
    EXPECT_TRUE((xs[0] == CamMove::kMaxX && xs[1] == CamMove::kMinX) ||
                (xs[0] == CamMove::kMinX && xs[1] == CamMove::kMaxX))
        << xs[0] << ", " << xs[1];
    const engine::Vector2 up[] = {{0, 4000}, {0, -8000}};
    for (int i = 0; i < 2; ++i) {
        engine::HeadlessInput::Drag(from, from + up[i], 20);
        Run(0.6f);
        ys[i] = cam->position().y;
    }
    EXPECT_TRUE((ys[0] == CamMove::kMaxY && ys[1] == CamMove::kMinY) ||
                (ys[0] == CamMove::kMinY && ys[1] == CamMove::kMaxY))
        << ys[0] << ", " << ys[1];
    EXPECT_FLOAT_EQ(cam->position().z, start.z) << "the pan keeps the camera's depth";
    EXPECT_EQ(CO2().animSeqNum, 1) << "a drag is no click on the bench";
}

// While the eight hours pass, the caption that speaks of them and the clock on the shelf are both in
// sight at 1366 x 768: the caption covers neither the clock nor the bench's buttons.
TEST_F(PlantsLab, TheHoursCaptionLeavesTheClockItSpeaksOfInSight) {
    const on_screen::LaptopScreen resolution;
    struct Case {
        const char* experiment;
        const char* guidance;
        std::vector<std::string> presses;
        const char* caption;
        float hours;  // from the last press to a time the clock is in and the caption still up
    };
    const Case cases[] = {
        {"CO2Button", "GuidancePanel2/GuidanceClose2", {kSetup + "KOH"}, "UICanvas/CO2LabelPanel", 5},
        {"ChlorophyllButton",
         "GuidancePanel3/GuidanceClose3",
         {"Lab/ChlorophyllSetup/ClPetriDish", "Lab/ChlorophyllSetup/ClBeaker"},
         "UICanvas/ClLabelPanel",
         3.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experiment);
        LoadLab(kScene, 0.3f);
        Click("UICanvas/AutotrophicButton");
        Click(std::string("UICanvas/") + c.experiment);
        Click(std::string("UICanvas/") + c.guidance);
        for (const std::string& part : c.presses) {
            if (&part != &c.presses.front()) Run(2);  // the step's clip
            Press(part);
        }
        Run(c.hours);
        ASSERT_TRUE(Shown(c.caption));
        ASSERT_NE(TimerShown(), "00:00:00");
        const engine::Rect caption = on_screen::Laid(c.caption);
        const engine::Rect clock = on_screen::Drawn("Lab/ClockRail/Window");
        const engine::Rect screen{0, 0, 1366, 768};
        const engine::Vector2 middle{clock.x + clock.width / 2, clock.y + clock.height / 2};
        EXPECT_TRUE(screen.Contains(middle)) << "the clock on the screen";
        EXPECT_FALSE(caption.Overlaps(clock)) << "the caption over the clock";
        for (const char* control : {"UICanvas/DemonstrationButton", "UICanvas/ResetButton"})
            EXPECT_FALSE(caption.Overlaps(on_screen::Laid(control))) << control;
    }
}

}  // namespace
