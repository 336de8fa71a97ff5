// Reflection of sound, headless, on its own scene at a fixed step: the numbers the benches show; the
// echo (mountains put up and moved back by their sliders, the shout timed, each echo heard once when
// the stopwatch passes its time there and back, none from a wooded mountain); the hall (the walls'
// material and the width setting the reverberation zone's reach and the meter); the sonar (objects
// found once their echo has come back, their readings); the frame's clock and the guidance's restart;
// the guided tour from its first hint to its last.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/media/AudioReverbZone.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/testing/Probes.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/reflection_of_sound/Camera.h"
#include "experiments/physics/reflection_of_sound/Echo.h"
#include "experiments/physics/reflection_of_sound/Formulas.h"
#include "experiments/physics/reflection_of_sound/Frame.h"
#include "experiments/physics/reflection_of_sound/Hall.h"
#include "experiments/physics/reflection_of_sound/Sonar.h"
#include "experiments/physics/reflection_of_sound/Tour.h"
#include "tests/experiments/LabScene.h"
#include "tests/experiments/OnScreen.h"

namespace {

using namespace ReflectionOfSound;
using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::TextOf;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/physics/reflection_of_sound/scenes/ReflectionOfSound.json";

// ---- the numbers ----

TEST(ReflectionOfSoundNumbers, EchoTimesAndTheirReadings) {
    struct Case {
        float metres, seconds;
        const char* stopwatch;
    };
    for (Case c : {Case{100, 0.588f, "00 : 588"}, Case{175, 1.029f, "01 : 029"}, Case{200, 1.176f, "01 : 176"},
                   Case{350, 2.059f, "02 : 059"}, Case{1.7f, 0.01f, "00 : 010"}}) {
        float t = ReturnSeconds(c.metres, 340);
        EXPECT_NEAR(t, c.seconds, 0.0006f) << c.metres;
        EXPECT_EQ(StopwatchText(t), c.stopwatch) << c.metres;
    }
    // A thousandth is never written short ("1 : 05" would read as a twentieth too many).
    EXPECT_EQ(StopwatchText(1.005f), "01 : 005");
    EXPECT_EQ(StopwatchText(0.9999f), "01 : 000");
    EXPECT_EQ(ReturnSeconds(100, 0), 0) << "no speed, nothing comes back";
    EXPECT_EQ(DistanceLabel(1, 100), "Mountain 1       100.0 m");
    EXPECT_EQ(TravelLabel(2, ReturnSeconds(175, 340)), "Mountain 2    01 : 029");
    EXPECT_EQ(TwoDecimals(ReturnSeconds(1050, 1500), "s"), "1.40 s");
}

TEST(ReflectionOfSoundNumbers, TheHallsWidthReachAndNeedle) {
    for (auto [step, text] : std::vector<std::pair<int, const char*>>{{0, "5.00 m"}, {1, "6.11 m"}, {2, "7.22 m"},
                                                                      {10, "16.11 m"}})
        EXPECT_EQ(HallSizeText(5, step), text) << step;
    struct Case {
        float value;
        int step;
        float reach, needle;
    };
    // The meter reads 165 - reach degrees, held between 30 and 300.
    for (Case c : {Case{200, 0, 200, 30}, Case{100, 0, 100, 65}, Case{50, 0, 50, 115}, Case{200, 10, 50, 115},
                   Case{100, 10, 0, 165}, Case{50, 4, 0, 165}}) {
        EXPECT_EQ(HallReach(c.value, c.step), c.reach) << c.value << " " << c.step;
        EXPECT_NEAR(NeedleAngle(c.reach, 135, -135, 30, 300), c.needle, 1e-3f) << c.reach;
    }
}

// ---- the bench ----

struct ReflectionLab : lab_test::LabScene {
    void SetUp() override { LoadLab(kScene, 0.5f); }

    // Drags a slider's handle, as a student does, until it reads `value`.
    void DragSlider(const std::string& path, float value) {
        auto* go = Obj(path);
        ASSERT_NE(go, nullptr) << path;
        auto* s = go->GetComponent<engine::Slider>();
        ASSERT_NE(s, nullptr) << path;
        for (int i = 0; i < 12 && s->value() != value; ++i) {
            float span = s->maxValue - s->minValue;
            float width = go->GetComponent<engine::RectTransform>()->rect().width;
            // From the slider's centre, where the press puts the handle first.
            float mid = (s->minValue + s->maxValue) / 2;
            // A little past the value's place, so a whole-number slider does not stop on a boundary.
            float dx = (value - mid) / span * width * 1.15f;
            engine::UiTestDriver::DragUI(go, {dx, 0}, 5, [&] { world.Step(); });
        }
        ASSERT_EQ(s->value(), value) << path;
    }
};

TEST_F(ReflectionLab, AMountainEchoesOnceWhenTheSoundHasBeenThereAndBack) {
    DragSlider("Canvas/EchoUI/EchoPanel/MountainsSlider", 1);
    Run(1.5f);
    EXPECT_EQ(TextOf("Canvas/EchoUI/EchoPanel/MountainRow1/Distance1"), "Mountain 1       100.0 m");
    EXPECT_TRUE(Shown("EchoSet/Mountain1"));
    EXPECT_FALSE(Shown("EchoSet/Mountain2"));
    Press("EchoSet/Boy");
    Run(0.45f);  // the shout starts half a second after the press
    auto* shout = CharacterYelling::instance.get();
    ASSERT_TRUE(shout->isBoyYell);
    EXPECT_EQ(TextOf("Canvas/EchoUI/EchoPanel/MountainRow1/Travel1"), "Mountain 1    00 : 588");
    // Step by step: no echo before 0.588 s of the stopwatch, one at it, and only one after.
    float heardAt = -1;
    for (int i = 0; i < 100 && shout->timerCount < 1.5f; ++i) {
        world.Step();
        if (heardAt < 0 && shout->echoesHeard > 0) heardAt = shout->timerCount;
    }
    EXPECT_NEAR(heardAt, 0.588f, 0.03f);
    EXPECT_EQ(shout->echoesHeard, 1) << "one echo, not one per step of a sixth of a second";
    EXPECT_EQ(shout->echoAudio->lastPlayedClip(), "echo_shout") << "the echo is the shout heard again";
    // The stopwatch stopped at the echo and still shows its time while the shout dies away.
    Run(3);
    EXPECT_TRUE(shout->isBoyYell);
    EXPECT_EQ(TextOf("Canvas/EchoUI/EchoPanel/Stopwatch"), StopwatchText(heardAt));
}

TEST_F(ReflectionLab, MountainsFurtherBackEchoLaterAndWoodedOnesNotAtAll) {
    DragSlider("Canvas/EchoUI/EchoPanel/MountainsSlider", 3);
    DragSlider("Canvas/EchoUI/EchoPanel/MountainRow1/DistanceSlider1", 2);
    Run(1.5f);
    // The beam measured the mountain where it now stands, and the shout's time follows it.
    EXPECT_EQ(TextOf("Canvas/EchoUI/EchoPanel/MountainRow1/Distance1"), "Mountain 1       200.0 m");
    EXPECT_EQ(TextOf("Canvas/EchoUI/EchoPanel/MountainRow2/Distance2"), "Mountain 2       175.0 m");
    EXPECT_EQ(TextOf("Canvas/EchoUI/EchoPanel/MountainRow3/Distance3"), "Mountain 3       200.0 m");
    Click("Canvas/EchoUI/EchoPanel/MountainRow2/TreeButton2");
    EXPECT_EQ(TextOf("Canvas/EchoUI/EchoPanel/MountainRow2/TreeButton2"), "Remove Trees");
    EXPECT_TRUE(Shown("EchoSet/Terrain2/Trees2"));
    Press("EchoSet/Boy");
    Run(3);
    EXPECT_EQ(TextOf("Canvas/EchoUI/EchoPanel/MountainRow1/Travel1"), "Mountain 1    01 : 176");
    EXPECT_EQ(TextOf("Canvas/EchoUI/EchoPanel/MountainRow2/Travel2"), "Mountain 2    01 : 029");
    EXPECT_EQ(CharacterYelling::instance->echoesHeard, 2) << "mountains 1 and 3; the trees soak up mountain 2's";
    // Stopped at the last echo, 1.176 s.
    EXPECT_EQ(TextOf("Canvas/EchoUI/EchoPanel/Stopwatch").substr(0, 4), "01 :");

    // Two mountains: the third's labels stay plain after a shout.
    DragSlider("Canvas/EchoUI/EchoPanel/MountainsSlider", 2);
    Press("EchoSet/Boy");
    Run(2);
    EXPECT_EQ(TextOf("Canvas/EchoUI/EchoPanel/MountainRow3/Travel3"), "Mountain 3");
    EXPECT_FALSE(Shown("EchoSet/Mountain3"));
}

TEST_F(ReflectionLab, AShoutBeforeTheBeamHasReachedItsMountainStillTimesItsEcho) {
    DragSlider("Canvas/EchoUI/EchoPanel/MountainsSlider", 1);
    Press("EchoSet/Boy");  // at once, while the beam is still growing
    Run(2);
    EXPECT_EQ(TextOf("Canvas/EchoUI/EchoPanel/MountainRow1/Travel1"), "Mountain 1    00 : 588");
    EXPECT_EQ(CharacterYelling::instance->echoesHeard, 1);
}

TEST_F(ReflectionLab, TheHallsWallsAndWidthSetTheReverberation) {
    Click("Canvas/ReverberationButton");
    Run(1.2f);
    EXPECT_TRUE(Shown("HallSet"));
    EXPECT_FALSE(Shown("EchoSet"));
    auto* zone = Obj("HallSet/ReverbZone")->GetComponent<engine::AudioReverbZone>();
    struct Case {
        const char* button;
        float width, reach, decay;
        const char* words;
    };
    for (Case c : {Case{"Steel", 0, 200, 2.6f, "Walls: steel"}, Case{"Concrete", 0, 100, 1.5f, "Walls: concrete"},
                   Case{"Fabric", 0, 50, 0.35f, "Walls: fabric curtains"}, Case{"Concrete", 4, 40, 1.5f, "concrete"},
                   Case{"Steel", 10, 50, 2.6f, "steel"}, Case{"Concrete", 10, 0, 1.5f, "concrete"}}) {
        SCOPED_TRACE(c.button + std::string(" ") + std::to_string(c.width));
        DragSlider("Canvas/HallUI/HallPanel/HallSizeSlider", c.width);
        Click(std::string("Canvas/HallUI/HallPanel/") + c.button + "Button");
        EXPECT_EQ(zone->maxDistance, c.reach);
        EXPECT_NEAR(zone->decayTime, c.decay, 1e-5f);
        EXPECT_NE(TextOf("Canvas/HallUI/HallPanel/MaterialText").find(c.words), std::string::npos);
        EXPECT_NEAR(HallSizeChange::instance->needleRotValue, NeedleAngle(c.reach, 135, -135, 30, 300), 1e-3f);
        EXPECT_EQ(Shown("HallSet/WallRightHolder/CurtainsRight"), std::string(c.button) == "Fabric");
    }
    // The walls stand where the width says: 9 m from the middle at 0, one more per step.
    EXPECT_NEAR(Obj("HallSet/WallLeftHolder")->transform()->localPosition.x, 19, 1e-4f);
    EXPECT_EQ(TextOf("Canvas/HallUI/HallPanel/HallSize"), "16.11 m");
    // A shout: the singer's voice plays.
    Press("HallSet/Singer");
    Run(0.6f);
    EXPECT_EQ(ReverberationCharacterYelling::instance->characterYellAudio->lastPlayedClip(), "echo_shout");
    EXPECT_TRUE(Shown("HallSet/Singer/SingerHello"));
    // Reset: steel walls and the narrowest hall.
    Click("Canvas/ResetButton");
    EXPECT_EQ(zone->maxDistance, 200);
    EXPECT_EQ(TextOf("Canvas/HallUI/HallPanel/HallSize"), "5.00 m");
}

TEST_F(ReflectionLab, TheSonarFindsEachObjectOnceItsEchoHasComeBack) {
    Click("Canvas/SonarButton");
    Run(1.2f);
    Click("Canvas/CameraButtons/RightViewButton");
    Run(3);
    ASSERT_TRUE(Shown("Canvas/SonarUI/SeaBedObjectsPanel"));
    Click("Canvas/SonarUI/SeaBedObjectsPanel/SeaBedPullButton");
    Click("Canvas/SonarUI/SeaBedObjectsPanel/SeaBedChooser/Object0Button");  // the wreck, sonar off
    EXPECT_TRUE(Shown("SeaSet/BoatWreck"));
    Run(2);
    EXPECT_EQ(TextOf("Canvas/SonarUI/SonarPanel/Reading0/ReadingDistance0"), "Distance : ...") << "no sonar yet";
    Press("SeaSet/Ship");
    auto* ship = ShipController::instance.get();
    ASSERT_TRUE(ship->isUltraSoundSend);
    const float depth = ship->DepthOf(kWreck);
    const float due = ReturnSeconds(depth, 1500);
    EXPECT_GT(due, 1.0f);
    Run(due - 0.2f);
    EXPECT_FALSE(ship->detected[kWreck]) << "found only once the ping is back";
    Run(0.4f);
    EXPECT_TRUE(ship->detected[kWreck]);
    EXPECT_TRUE(Shown("SeaSet/BoatWreck/FoundWreck"));
    EXPECT_EQ(TextOf("Canvas/SonarUI/SonarPanel/Reading0/ReadingDistance0"), "Distance : " + TwoDecimals(depth, "m"));
    EXPECT_EQ(TextOf("Canvas/SonarUI/SonarPanel/Reading0/ReadingTime0"), "Echo time : " + TwoDecimals(due, "s"));
    // The submarine moved by the keys' axis: its reading follows it each second.
    Click("Canvas/SonarUI/SeaBedObjectsPanel/SeaBedChooser/Object1Button");
    Run(3);
    ASSERT_TRUE(ship->detected[kSubmarine]);
    std::string before = TextOf("Canvas/SonarUI/SonarPanel/Reading1/ReadingDistance1");
    Obj("SeaSet/Submarine")->transform()->localPosition.y -= 2;  // dived 200 m
    Run(1.2f);
    EXPECT_NE(TextOf("Canvas/SonarUI/SonarPanel/Reading1/ReadingDistance1"), before);
    EXPECT_EQ(TextOf("Canvas/SonarUI/SonarPanel/Reading1/ReadingDistance1"),
              "Distance : " + TwoDecimals(ship->DepthOf(kSubmarine), "m"));
    // Removing an object forgets it; the reset clears the sea bed and stops the sonar.
    Click("Canvas/SonarUI/SeaBedObjectsPanel/SeaBedChooser/Object0Button");
    EXPECT_FALSE(ship->detected[kWreck]);
    EXPECT_FALSE(Shown("SeaSet/BoatWreck"));
    Click("Canvas/ResetButton");
    EXPECT_FALSE(ship->isUltraSoundSend);
    EXPECT_FALSE(Shown("SeaSet/Submarine"));
    EXPECT_EQ(TextOf("Canvas/SonarUI/SonarPanel/Reading1/ReadingDistance1"), "Distance : ...");
}

// The sonar's formula, pressed for with every object on the sea bed, leaves each of them in sight.
// The three mountains at their nearest, from the front at both screen sizes: the echo's panel at
// the left and the view buttons at the right leave each of them whole in sight (the panel once hid
// half of the first). A mountain is seen as its cone: its base's rim up to its peak.
TEST_F(ReflectionLab, TheEchosPanelLeavesTheNearestMountainsInSight) {
    DragSlider("Canvas/EchoUI/EchoPanel/MountainsSlider", 3);
    Run(1.5f);
    engine::Camera* cam = engine::Camera::main();
    on_screen::AtBothSizes(
        [&] {
            const engine::Rect panel = on_screen::Laid("Canvas/EchoUI/EchoPanel"),
                               views = on_screen::Laid("Canvas/CameraButtons");
            for (int n = 1; n <= 3; ++n) {
                const std::string mountain = "EchoSet/Mountain" + std::to_string(n);
                SCOPED_TRACE(mountain);
                ASSERT_TRUE(Shown(mountain));
                const engine::Transform* rock =
                    engine::testkit::Obj(mountain + "/Mountain" + std::to_string(n) + "Rock")->transform();
                float left = 1e9f, right = -1e9f;
                for (int a = 0; a < 360; a += 5) {
                    const float r = static_cast<float>(a) * 3.14159265f / 180.f;
                    const float x =
                        cam->WorldToScreenPoint(rock->TransformPoint({std::cos(r), 0, std::sin(r)})).x;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
                EXPECT_GT(left, panel.x + panel.width) << "the echo's panel covers it";
                EXPECT_LT(right, views.x) << "the view buttons cover it";
            }
        },
        [&] { Run(0.1f); });
}

TEST_F(ReflectionLab, TheSonarsFormulaLeavesTheSeaBedsObjectsInSight) {
    Click("Canvas/SonarButton");
    Run(1.2f);
    Click("Canvas/CameraButtons/RightViewButton");
    Run(3);
    Click("Canvas/SonarUI/SeaBedObjectsPanel/SeaBedPullButton");
    for (int k = 0; k < 4; ++k) Click("Canvas/SonarUI/SeaBedObjectsPanel/SeaBedChooser/Object" + std::to_string(k) + "Button");
    Click("Canvas/SonarUI/SonarPanel/FormulaButton");
    Run(0.5f);
    ASSERT_TRUE(Shown("Canvas/SonarUI/FormulaPanel"));
    const engine::Rect formula = on_screen::Laid("Canvas/SonarUI/FormulaPanel");
    for (const char* thing : {"SeaSet/BoatWreck", "SeaSet/Submarine", "SeaSet/Shark", "SeaSet/UnderseaMountains"}) {
        ASSERT_TRUE(Shown(thing));
        EXPECT_FALSE(formula.Overlaps(on_screen::Drawn(thing))) << "the formula covers " << thing;
    }
}

// The zoom in each activity: its caption and slider in a row of their own, clear of the view buttons
// and the view's caption, and the slider's knob inside its panel and the window at either end.
TEST_F(ReflectionLab, TheZoomHasARowOfItsOwnAndItsKnobStaysInSight) {
    const std::string zoom = "Canvas/ZoomPanel", slider = zoom + "/ZoomSlider";
    for (const char* activity : {"Canvas/EchoButton", "Canvas/ReverberationButton", "Canvas/SonarButton"}) {
        SCOPED_TRACE(activity);
        Click(activity);
        Run(3.5f);
        ASSERT_TRUE(Shown(slider));
        const engine::Rect row = on_screen::Laid(zoom);
        for (const char* other : {"CameraButtons/FrontViewButton", "CameraButtons/LeftViewButton",
                                  "CameraButtons/RightViewButton", "CameraButtons/TopViewButton", "CameraViewCaption"}) {
            const engine::Rect r = on_screen::Laid(std::string("Canvas/") + other);
            EXPECT_FALSE(row.Overlaps({r.x, r.y - 6, r.width, r.height + 12})) << "the zoom against " << other;
        }
        auto* s = Obj(slider)->GetComponent<engine::Slider>();
        for (float end : {s->minValue, s->maxValue}) {
            DragSlider(slider, end);
            const engine::Rect knob = on_screen::Laid(slider + "/Handle Slide Area/Handle");
            EXPECT_TRUE(row.Contains({knob.x, knob.y}) && row.Contains({knob.x + knob.width, knob.y + knob.height}))
                << "the knob at " << end << " leaves its panel";
            EXPECT_LE(knob.x + knob.width, static_cast<float>(engine::Screen::width()));
        }
    }
}

// Each activity offers its own views: a view it has nothing for is greyed (locked) and keeps its
// name, so no button reads "X"; the bench opens as the echo does.
TEST_F(ReflectionLab, EachActivityOffersItsViewsAndGreysTheOthersUnderTheirNames) {
    struct View {
        const char* caption;
        bool usable;
    };
    struct Case {
        const char* activity;  // "" for the bench as it opens
        View left, right, top;
    } cases[] = {{"", {"Left", false}, {"Right", false}, {"Top", true}},
                 {"Canvas/ReverberationButton", {"Left", false}, {"Right", false}, {"Top", false}},
                 {"Canvas/SonarButton", {"Left", false}, {"Under water", true}, {"Top", true}},
                 {"Canvas/EchoButton", {"Left", false}, {"Right", false}, {"Top", true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.activity ? c.activity : "the opening");
        if (*c.activity) Click(c.activity);
        Run(1.5f);
        const std::pair<const char*, View> rows[] = {{"Left", c.left}, {"Right", c.right}, {"Top", c.top}};
        for (const auto& [view, want] : rows) {
            const std::string button = std::string("Canvas/CameraButtons/") + view + "ViewButton";
            EXPECT_EQ(TextOf(button), want.caption) << button;
            EXPECT_EQ(Obj(button)->GetComponent<engine::Button>()->interactable, want.usable) << button;
        }
        EXPECT_EQ(TextOf("Canvas/CameraButtons/FrontViewButton"), "Front");
    }
}

TEST_F(ReflectionLab, TheUnderWaterLookComesAfterItsDelayOrAtOnceAfterASonarReset) {
    Click("Canvas/SonarButton");
    Run(1.2f);
    Click("Canvas/CameraButtons/RightViewButton");
    Run(1);
    EXPECT_EQ(TextOf("Canvas/CameraViewCaption"), "Objects under water");
    EXPECT_FALSE(Shown("Canvas/SonarUI/SeaBedObjectsPanel")) << "the look and the panel come after 2.25 s";
    Run(1.5f);
    EXPECT_TRUE(Shown("Canvas/SonarUI/SeaBedObjectsPanel"));
    // The front view in the meantime keeps its own look: a late under-water look would cover it.
    Click("Canvas/CameraButtons/FrontViewButton");
    Click("Canvas/CameraButtons/RightViewButton");
    Click("Canvas/CameraButtons/FrontViewButton");
    Run(3);
    EXPECT_FALSE(Shown("Canvas/SonarUI/SeaBedObjectsPanel"));
    Click("Canvas/ResetButton");
    Click("Canvas/CameraButtons/RightViewButton");
    EXPECT_TRUE(Shown("Canvas/SonarUI/SeaBedObjectsPanel")) << "after a sonar reset the look comes at once";
}

TEST_F(ReflectionLab, TheClockSlowsInQuartersPausesAndResumesAtFullSpeed) {
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Click("Canvas/SlowButton");
        seen.push_back(engine::Time::timeScale);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.25f}));
    Click("Canvas/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_EQ(TextOf("Canvas/PauseButton"), "Play");
    Click("Canvas/PauseButton");
    EXPECT_EQ(engine::Time::timeScale, 1);
    Click("Canvas/FastButton");
    EXPECT_EQ(engine::Time::timeScale, 3);
    Click("Canvas/PauseButton");
    Click("Canvas/ResetButton");
    EXPECT_EQ(engine::Time::timeScale, 1) << "a reset while paused runs the bench again";
    EXPECT_EQ(TextOf("Canvas/PauseButton"), "Pause");
}

TEST_F(ReflectionLab, TheShoutMovesTheGuidanceOnlyAtItsOwnSteps) {
    ASSERT_EQ(kit::GuidanceCounter(), kit::StepIndex(kShoutFirst));
    Press("EchoSet/Boy");
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(kAddMountains)) << "the first shout, then no more";
    Run(1);
    EXPECT_FALSE(CharacterYelling::instance->character->GetComponent<engine::Collider>()->enabled())
        << "the boy takes no press in the shout's first two seconds";
    Run(1.6f);
    Press("EchoSet/Boy");
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(kAddMountains)) << "a shout out of turn moves nothing";
    Run(2.6f);
    DragSlider("Canvas/EchoUI/EchoPanel/MountainsSlider", 1);
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(kShoutAtMountains));
    Press("EchoSet/Boy");
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(kMoveMountain));
    // The top view's shout: its own step, and ten seconds later the one after it.
    Click("Canvas/CameraButtons/TopViewButton");
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(kShoutInTopView));
    Run(2.6f);  // the last shout's two seconds
    Press("EchoSet/TopViewPressRing");
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(kWatchRays));
    Run(10.5f);
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(kWatchRays) + 1);
}

TEST_F(ReflectionLab, AResetRestartsTheGuidanceAtTheLiveActivitysFirstStep) {
    // In the echo's steps: back to its first.
    DragSlider("Canvas/EchoUI/EchoPanel/MountainsSlider", 1);
    Run(0.2f);
    ASSERT_GT(kit::GuidanceCounter(), kit::StepIndex(kShoutFirst));
    Click("Canvas/ResetButton");
    Run(1.2f);
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(kShoutFirst));
}

// Another activity chosen while the guidance is still in the echo's steps takes it to that activity's
// first step: the sonar once went on asking to "Press Top to look down on the ground", which its own
// top view never answered, and the hall asked for the boy's shout.
TEST_F(ReflectionLab, ChoosingAnActivityBringsTheGuidanceToItsFirstStep) {
    struct Case {
        const char* button;
        std::string first;
    } cases[] = {{"Canvas/SonarButton", "Choose Sonar, then press Under water to look below the sea."},
                 {"Canvas/ReverberationButton", "Choose Reverberation, then Concrete or Fabric walls."},
                 {"Canvas/EchoButton", "Click the boy to make him shout."}};
    auto seen = [](const std::string& words) {
        for (const auto& t : engine::UiTestDriver::VisibleTexts())
            if (t.text.find(words) != std::string::npos) return true;
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Click("Canvas/EchoButton");
        Run(1.2f);
        DragSlider("Canvas/EchoUI/EchoPanel/MountainsSlider", 1);
        DragSlider("Canvas/EchoUI/EchoPanel/MountainRow1/DistanceSlider1", 2);
        Run(0.2f);
        ASSERT_EQ(kit::GuidanceCounter(), kit::StepIndex(kAddTrees)) << "part-way through the echo";
        Click(c.button);
        Run(1.2f);
        EXPECT_TRUE(seen(c.first)) << "the guidance asks for the activity shown";
        EXPECT_FALSE(seen("Press Top to look down on the ground."));
    }
    // In the sonar the guidance goes on from its first step as the student takes it.
    Click("Canvas/SonarButton");
    Run(1.2f);
    Click("Canvas/CameraButtons/RightViewButton");
    EXPECT_EQ(kit::GuidanceCounter(), kit::StepIndex(kSeaBedPanel));
}

// Through the echo's part of the tour each hint leaves the boy in sight (seen from the top, the ring he
// is clicked by) and the speed buttons free.
TEST_F(ReflectionLab, TheEchosTourHintsLeaveTheBoyAndHisRingInSight) {
    auto clear = [&](const char* hint, const char* part) {
        ASSERT_TRUE(Shown(std::string("Canvas/") + hint));
        const engine::Rect box = on_screen::Laid(std::string("Canvas/") + hint);
        EXPECT_FALSE(box.Overlaps(on_screen::Drawn(part))) << hint << " covers " << part;
        for (const char* b : {"ResetButton", "PauseButton", "SlowButton", "FastButton", "SpeedText"})
            EXPECT_FALSE(box.Overlaps(on_screen::Laid(std::string("Canvas/") + b)))
                << hint << " covers " << b;
    };
    Click("Canvas/TourButton");
    Run(1.2f);
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    clear("CamZoomInOutHint", "EchoSet/Boy");
    Click("Canvas/CamZoomInOutHint/CamZoomInOutHintButton");
    clear("CamOrbitHint", "EchoSet/Boy");
    Click("Canvas/CamOrbitHint/CamOrbitHintButton");
    Run(1.2f);
    clear("AddMountainsHint", "EchoSet/Boy");
    Click("Canvas/AddMountainsHint/AddMountainsHintButton");
    clear("MouseHoverMHint", "EchoSet/Boy");
    Click("Canvas/MouseHoverMHint/MouseHoverMHintButton");
    clear("AddRemoveTreeHint", "EchoSet/Boy");
    Click("Canvas/EchoUI/EchoPanel/MountainRow1/TreeButton1");
    clear("RemoveTreesHint", "EchoSet/Boy");
    Click("Canvas/EchoUI/EchoPanel/MountainRow1/TreeButton1");
    clear("MountainsDistanceHint", "EchoSet/Boy");
    DragSlider("Canvas/EchoUI/EchoPanel/MountainRow1/DistanceSlider1", 2);
    clear("TopViewHint", "EchoSet/Boy");
    Click("Canvas/CameraButtons/TopViewButton");
    Run(1.2f);
    Click("Canvas/SlowButton");
    clear("ClickCharacterHint", "EchoSet/TopViewPressRing");
}

// With the pointer resting on the boy, the hint to click him stands clear of him (seen from the top,
// of the ring he is clicked by), zoomed out or half-way in: under the middle of the screen it once
// covered him, and low down it covered the ring zoomed in.
TEST_F(ReflectionLab, TheShoutHintLeavesTheBoyItIsAboutInSight) {
    DragSlider("Canvas/EchoUI/EchoPanel/MountainsSlider", 1);
    Run(1.5f);
    struct Case {
        const char* viewButton;  // empty: the front view the echo opens on
        const char* hint;
        const char* part;
    } cases[] = {
        {"", "Canvas/EchoUI/ShoutHintFront", "EchoSet/Boy"},
        {"Canvas/CameraButtons/TopViewButton", "Canvas/EchoUI/ShoutHintTop", "EchoSet/TopViewPressRing"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        if (*c.viewButton) {
            Click(c.viewButton);
            Run(1.5f);
        }
        auto* zoom = Obj("Canvas/ZoomPanel/ZoomSlider")->GetComponent<engine::Slider>();
        // From the front the boy stays in sight zoomed right in; from the top the ring goes out of
        // sight zoomed further in than half-way.
        const float narrowest = *c.viewButton ? (zoom->minValue + zoom->maxValue) / 2 : zoom->minValue;
        for (float z : {narrowest, (zoom->minValue + zoom->maxValue) / 2, zoom->maxValue}) {
            SCOPED_TRACE(z);
            zoom->set_value(z);
            Run(1.5f);
            on_screen::AtBothSizes(
                [&] {
                    const engine::Rect at = on_screen::Drawn(c.part);
                    engine::HeadlessInput::MoveMouse({at.x + at.width / 2, at.y + at.height / 2});
                    Run(0.2f);
                    ASSERT_TRUE(Shown(c.hint)) << "the pointer rests on the boy";
                    EXPECT_FALSE(on_screen::Laid(c.hint).Overlaps(on_screen::Drawn(c.part)))
                        << c.hint << " covers " << c.part;
                    engine::HeadlessInput::MoveMouse({1, 1});
                    Run(0.2f);
                },
                [&] { Run(0.2f); });
        }
    }
}

// The boy who shouts stays whole in sight in the echo's front view at every zoom down to the
// slider's narrowest, above the clock's buttons along the bottom: zoomed in he once went out at the
// bottom of the window.
TEST_F(ReflectionLab, TheBoyStaysInSightAtEveryZoom) {
    auto* zoom = Obj("Canvas/ZoomPanel/ZoomSlider")->GetComponent<engine::Slider>();
    // The slider's two ends dragged to, and the steps between them as its knob passes them.
    for (float z : {zoom->maxValue, 60.f, 40.f, 30.f, zoom->minValue}) {
        SCOPED_TRACE(z);
        if (z == zoom->maxValue || z == zoom->minValue)
            DragSlider("Canvas/ZoomPanel/ZoomSlider", z);
        else
            zoom->set_value(z);
        Run(0.5f);
        ASSERT_FLOAT_EQ(engine::Camera::main()->fieldOfView, z);
        on_screen::AtBothSizes(
            [&] {
                const engine::Rect boy = on_screen::Drawn("EchoSet/Boy");
                const float w = static_cast<float>(engine::Screen::width()),
                            h = static_cast<float>(engine::Screen::height());
                EXPECT_GE(boy.x, 0);
                EXPECT_LE(boy.x + boy.width, w);
                EXPECT_LE(boy.y + boy.height, h) << "his head is cut at the top";
                const engine::Rect bar = on_screen::Laid("Canvas/SpeedText");
                EXPECT_GE(boy.y, bar.y + bar.height)
                    << "his feet go under the clock's buttons or out at the bottom";
            },
            [&] { Run(0.1f); });
    }
}

TEST_F(ReflectionLab, TheGuidedTourLeadsThroughAllThreeActivities) {
    using T = InstructionReflectionOfSoundData;
    auto hint = [](const char* name) { return std::string("Canvas/") + name; };
    Click("Canvas/TourButton");
    auto* tour = T::instance.get();
    ASSERT_TRUE(tour->isInstructionClick);
    Run(1.2f);
    EXPECT_FALSE(Obj("Canvas/ResetButton")->GetComponent<engine::Button>()->interactable);
    Click("Canvas/ObjectivePanel/ObjectiveNext");
    ASSERT_TRUE(Shown(hint("CamZoomInOutHint")));
    // A bench control out of turn moves nothing.
    Click("Canvas/ReverberationButton");
    EXPECT_TRUE(SoundReflectionTypes::instance->isEcho);
    Click(hint("CamZoomInOutHint/CamZoomInOutHintButton"));
    Click(hint("CamOrbitHint/CamOrbitHintButton"));
    Run(1.2f);
    Click(hint("AddMountainsHint/AddMountainsHintButton"));
    EXPECT_TRUE(Shown("EchoSet/Mountain1"));
    Click(hint("MouseHoverMHint/MouseHoverMHintButton"));
    Click("Canvas/EchoUI/EchoPanel/MountainRow1/TreeButton1");
    Click("Canvas/EchoUI/EchoPanel/MountainRow1/TreeButton1");
    ASSERT_TRUE(Shown(hint("MountainsDistanceHint")));
    DragSlider("Canvas/EchoUI/EchoPanel/MountainRow1/DistanceSlider1", 2);
    ASSERT_TRUE(Shown(hint("TopViewHint")));
    EXPECT_FALSE(Obj("Canvas/EchoUI/EchoPanel/MountainRow1/DistanceSlider1")->GetComponent<engine::Slider>()->interactable)
        << "the mountain has moved: its slider waits for the next step";
    Click("Canvas/CameraButtons/TopViewButton");
    Run(1.2f);
    Click("Canvas/SlowButton");
    ASSERT_TRUE(Shown(hint("ClickCharacterHint")));
    Press("EchoSet/TopViewPressRing");
    ASSERT_TRUE(Shown(hint("ObserveSoundWavesHint")));
    Run(4);
    Click(hint("ObserveSoundWavesHint/ObserveSoundWavesHintButton"));
    Click("Canvas/ResetButton");
    ASSERT_TRUE(Shown(hint("ReverberationHint")));
    Run(1.2f);
    Click("Canvas/ReverberationButton");
    Run(1.2f);
    ASSERT_TRUE(Shown(hint("HallSizeHint")));
    Click(hint("HallSizeHint/HallSizeHintButton"));
    EXPECT_EQ(TextOf("Canvas/HallUI/HallPanel/HallSize"), "7.22 m");
    Press("HallSet/Singer");
    Run(0.6f);
    Click(hint("ObserveHearSoundHint/ObserveHearSoundHintButton"));
    Click("Canvas/HallUI/HallPanel/FabricButton");
    Click("Canvas/ResetButton");
    Run(1.2f);
    ASSERT_TRUE(Shown(hint("SonarClickHint")));
    Click("Canvas/SonarButton");
    Run(1.2f);
    Click(hint("SeaHiverMHint/SeaHiverMHintButton"));
    Click("Canvas/CameraButtons/RightViewButton");
    Run(3);
    ASSERT_TRUE(Shown(hint("ClickShipHint")));
    Press("SeaSet/Ship");
    Click("Canvas/SonarUI/SeaBedObjectsPanel/SeaBedPullButton");
    // The shark is not the tour's: its button stays locked.
    Click("Canvas/SonarUI/SeaBedObjectsPanel/SeaBedChooser/Object2Button");
    EXPECT_FALSE(Shown("SeaSet/Shark"));
    Click("Canvas/SonarUI/SeaBedObjectsPanel/SeaBedChooser/Object0Button");
    Click("Canvas/SonarUI/SeaBedObjectsPanel/SeaBedChooser/Object1Button");
    Click("Canvas/SonarUI/SeaBedObjectsPanel/SeaBedPullButton");
    Run(3);
    Click(hint("ObserveSonarHint/ObserveSonarHintButton"));
    Click("Canvas/ResetButton");
    EXPECT_TRUE(Shown(hint("ExitInstructionHint")));
    EXPECT_FALSE(tour->isInstructionClick) << "the last reset ends the tour";
    Run(1);
    EXPECT_FALSE(Shown("Canvas/SonarUI/SeaBedMessage")) << "no note to place objects under the closing card";
    EXPECT_TRUE(Obj("Canvas/EchoButton")->GetComponent<engine::Button>()->interactable);
}

// The note to place objects and click the ship stays until both are done, goes once the sonar has
// found an object, and comes back with the empty sea bed after Reset: it once stood on for good,
// over the submarine in the front view.
TEST_F(ReflectionLab, TheSonarsNoteGoesOnceDoneAndComesBackOnReset) {
    const std::string note = "Canvas/SonarUI/SeaBedMessage";
    Click("Canvas/SonarButton");
    Run(1.5f);
    EXPECT_TRUE(Shown(note));
    Click("Canvas/CameraButtons/RightViewButton");
    Run(3);
    Click("Canvas/SonarUI/SeaBedObjectsPanel/SeaBedPullButton");
    Click("Canvas/SonarUI/SeaBedObjectsPanel/SeaBedChooser/Object0Button");
    Run(2);
    EXPECT_TRUE(Shown(note)) << "an object placed, the ship not yet clicked";
    Press("SeaSet/Ship");
    Run(0.5f);
    EXPECT_TRUE(Shown(note)) << "the sonar on, its echo not yet back";
    Run(2);
    ASSERT_TRUE(ShipController::instance->detected[kWreck]);
    EXPECT_FALSE(Shown(note));
    Click("Canvas/ResetButton");
    Run(1.5f);
    EXPECT_TRUE(Shown(note)) << "the sea bed is empty again";
}

// Steered by the arrow keys as far as it goes each way, the submarine stays whole in sight in each of
// the sonar's views, and clear of the screen's panels and of its own steering hint: it once went out
// of the window and under the readings' panel on the left, and steered high it went under the hint.
TEST_F(ReflectionLab, TheSteeredSubmarineStaysInSightAndClearOfThePanels) {
    Click("Canvas/SonarButton");
    Run(1.5f);
    Click("Canvas/CameraButtons/RightViewButton");
    Run(6);
    Click("Canvas/SonarUI/SeaBedObjectsPanel/SeaBedPullButton");
    Click("Canvas/SonarUI/SeaBedObjectsPanel/SeaBedChooser/Object1Button");
    Run(1.2f);
    ASSERT_TRUE(Shown("SeaSet/Submarine"));
    const char* panels[] = {"Canvas/SonarUI/SonarPanel", "Canvas/CameraButtons", "Canvas/ZoomPanel",
                            "Canvas/CameraViewCaption", "Canvas/EchoButton", "Canvas/ReverberationButton",
                            "Canvas/SonarButton", "Canvas/ResetButton", "Canvas/PauseButton", "Canvas/SlowButton",
                            "Canvas/FastButton", "Canvas/SpeedText", "Canvas/TourButton",
                            "Canvas/SonarUI/SeaBedObjectsPanel/SeaBedPullButton",
                            "Canvas/SonarUI/SeaBedObjectsPanel/SeaBedChooser", "Canvas/SonarUI/SeaBedMessage",
                            "Canvas/SonarUI/SonarOnNote"};
    const std::string steer = "Canvas/SonarUI/SteerHint";
    int hintsSeen = 0;
    using engine::KeyCode;
    struct Corner {
        const char* name;
        KeyCode across, upDown;
    } corners[] = {{"left and down", KeyCode::LeftArrow, KeyCode::DownArrow},
                   {"right and down", KeyCode::RightArrow, KeyCode::DownArrow},
                   {"right and up", KeyCode::RightArrow, KeyCode::UpArrow},
                   {"left and up", KeyCode::LeftArrow, KeyCode::UpArrow}};
    for (const Corner& c : corners) {
        SCOPED_TRACE(c.name);
        engine::HeadlessInput::PressKey(c.across);
        engine::HeadlessInput::PressKey(c.upDown);
        Run(30);  // past either end of the sea
        engine::HeadlessInput::ReleaseKey(c.across);
        engine::HeadlessInput::ReleaseKey(c.upDown);
        Run(0.2f);
        for (const char* view : {"Canvas/CameraButtons/RightViewButton", "Canvas/CameraButtons/TopViewButton",
                                 "Canvas/CameraButtons/FrontViewButton"}) {
            SCOPED_TRACE(view);
            Click(view);
            Run(6);
            on_screen::AtBothSizes(
                [&] {
                    const engine::Rect sub = on_screen::Drawn("SeaSet/Submarine");
                    const float w = static_cast<float>(engine::Screen::width()),
                                h = static_cast<float>(engine::Screen::height());
                    EXPECT_TRUE(sub.x >= 0 && sub.y >= 0 && sub.x + sub.width <= w && sub.y + sub.height <= h)
                        << "out of the window: " << sub.x << ", " << sub.y << " to " << sub.x + sub.width << ", "
                        << sub.y + sub.height;
                    for (const char* panel : panels)
                        if (Shown(panel)) {
                            const engine::Rect r = on_screen::Laid(panel);
                            EXPECT_FALSE(r.Overlaps(sub)) << "under " << panel << " (" << r.x << ", " << r.y
                                                          << " to " << r.x + r.width << ", " << r.y + r.height
                                                          << "); the submarine " << sub.x << ", " << sub.y
                                                          << " to " << sub.x + sub.width << ", "
                                                          << sub.y + sub.height;
                        }
                    // With the pointer resting on it (where the sea does not take the pointer first),
                    // its steering hint leaves it in sight.
                    engine::HeadlessInput::MoveMouse({sub.x + sub.width / 2, sub.y + sub.height / 2});
                    Run(0.2f);
                    if (Shown(steer)) {
                        ++hintsSeen;
                        EXPECT_FALSE(on_screen::Laid(steer).Overlaps(sub)) << "the steering hint covers it";
                    }
                    engine::HeadlessInput::MoveMouse({1, 1});
                    Run(0.2f);
                },
                [&] { Run(0.1f); });
        }
    }
    EXPECT_GT(hintsSeen, 0) << "the steering hint never showed";
}

}  // namespace
