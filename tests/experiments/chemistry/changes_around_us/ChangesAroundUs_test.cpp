// The changes-around-us bench, headless at a fixed step: what the student clicks and sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/HeadlessInput.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/changes_around_us/AnswerProvider.h"
#include "experiments/chemistry/changes_around_us/ExperimentObject.h"
#include "experiments/chemistry/changes_around_us/ReversibleQuizController.h"
#include "experiments/chemistry/changes_around_us/ShowGuidedText.h"
#include "experiments/chemistry/changes_around_us/Thermameter.h"
#include "experiments/chemistry/changes_around_us/ThermameterObject.h"
#include "experiments/chemistry/changes_around_us/TrainController.h"
#include "experiments/chemistry/changes_around_us/WeightExpController.h"
#include "experiments/kit/common/TextField.h"

namespace {

using ChangesAroundUs::EventManager;
using engine::GameObject;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/changes_around_us/scenes/ChangesAroundUs.json";

using engine::testkit::Obj;
using engine::testkit::Shown;
using engine::testkit::ShownTextOf;
using engine::testkit::TextOf;

struct Bench : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        engine::Time::timeScale = 1;
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void TearDown() override { engine::Time::timeScale = 1; }
    void Open(const std::string& experiment) {
        EventManager::TriggerEvent("triggerExperiment", experiment);
        world.Step();
    }
    // The student clicks a part whose step is awaited (its collider is on).
    void ClickPart(const std::string& name) {
        GameObject* go = Obj(name);
        ASSERT_NE(go, nullptr) << name;
        auto* c = go->GetComponent<engine::CapsuleCollider>();
        ASSERT_TRUE(c && c->enabled()) << name << " is not awaited";
        go->GetComponent<kit::InteractiveObjectTrigger>()->OnMouseDown();
        world.Step();
    }
    bool Awaited(const std::string& name) {
        GameObject* go = Obj(name);
        auto* c = go ? go->GetComponent<engine::CapsuleCollider>() : nullptr;
        return c && c->enabled();
    }
    int Reading(const std::string& thermometer) {
        return Obj(thermometer)->GetComponent<ChangesAroundUs::Thermameter>()->Temp_limit_Min;
    }
    void Answer(const std::string& button) {
        world.Step();  // the window that just opened has had its first frame
        Obj(button)->GetComponent<engine::Button>()->onClick.Invoke();
        world.Step();
    }
    // Evaporation after the pour: the dish onto the stand, its question answered, the burner lit.
    void DishOnTheStandAndTheBurnerLit() {
        ASSERT_TRUE(world.RunUntil([&] { return Awaited("China_dish"); }, 5));
        ClickPart("China_dish");
        ASSERT_TRUE(world.RunUntil([&] { return Shown("ReversableQuiz"); }, 5));
        Answer("Reversible");
        ASSERT_TRUE(world.RunUntil([&] { return Awaited("Burner"); }, 5));
        ClickPart("Burner");
    }
};

// The pizza bench's strainer rests in the bowl's mouth, not in the air over it.
TEST_F(Bench, ThePizzaBenchsStrainerRestsOnTheBowl) {
    Open("Making pizza base");
    world.RunFor(0.5f);
    GameObject* strainer = Obj("Stianer_2");
    GameObject* bowl = Obj("bowl");
    ASSERT_TRUE(strainer && bowl && strainer->activeInHierarchy());
    const engine::Bounds s = strainer->GetComponent<engine::Renderer>()->bounds();
    const engine::Bounds b = bowl->GetComponent<engine::Renderer>()->bounds();
    EXPECT_LE(s.min().y, b.max().y + 0.01f) << "it stands on the bowl's rim or in its mouth";
    EXPECT_GE(s.min().y, b.max().y - 0.05f) << "not sunk into the bowl";
    EXPECT_LE(s.size().x, b.size().x) << "narrower than the bowl's mouth";
    EXPECT_NEAR(s.center.x, b.center.x, 0.01f);
    EXPECT_NEAR(s.center.z, b.center.z, 0.01f);
}

// Once shaken, the strainer is set down on the table beside the bowl: it does not hang in the air
// while the bowl is carried off.
TEST_F(Bench, TheShakenStrainerIsSetDownOnTheTable) {
    Open("Making pizza base");
    for (const char* part : {"Wheat_Powder", "BeakerPizza", "Stianer_2"}) {
        ASSERT_TRUE(world.RunUntil([&] { return Awaited(part); }, 5)) << part;
        ClickPart(part);
    }
    ASSERT_TRUE(world.RunUntil([&] { return Awaited("bowl"); }, 5));
    world.RunFor(0.5f);
    const engine::Bounds s = Obj("Stianer_2")->GetComponent<engine::Renderer>()->bounds();
    const engine::Bounds b = Obj("bowl")->GetComponent<engine::Renderer>()->bounds();
    EXPECT_NEAR(s.min().y, b.min().y, 0.01f) << "on the table the bowl stands on";
    EXPECT_GT(std::abs(s.center.z - b.center.z), (s.size().z + b.size().z) / 2)
        << "beside the bowl, not in it";
}

TEST_F(Bench, EvaporationRunsFromTheFirstClickToItsInference) {
    Open("Evaporation & Condensation");
    ASSERT_TRUE(Awaited("Beaker4"));
    ClickPart("Beaker4");
    ASSERT_TRUE(world.RunUntil([&] { return Awaited("China_dish"); }, 5));

    // A dynamic step: the reversible question follows the animation.
    ClickPart("China_dish");
    ASSERT_TRUE(world.RunUntil([&] { return Shown("ReversableQuiz"); }, 5));
    Answer("Reversible");
    EXPECT_TRUE(Shown("RevRight"));
    ASSERT_TRUE(world.RunUntil([&] { return !Shown("ReversableQuiz"); }, 2));
    ASSERT_TRUE(world.RunUntil([&] { return Awaited("Burner"); }, 2));

    // The burner lights, the beaker boils and the thermometer counts up to its 100 degrees.
    ClickPart("Burner");
    EXPECT_TRUE(Shown("Flame"));
    world.RunFor(7);
    EXPECT_TRUE(Shown("Bubbles"));
    EXPECT_GT(Reading("thermameter"), 25);
    ASSERT_TRUE(world.RunUntil([&] { return Reading("thermameter") == 100; }, 12));
    EXPECT_EQ(ShownTextOf("ThermoReading"), "100\u00B0C");
    // The burner's follow-up replaces the question.
    ASSERT_TRUE(world.RunUntil([&] { return Awaited("ThermoPart"); }, 12));
    EXPECT_FALSE(Shown("ReversableQuiz"));

    // Taking the thermometer out resets it to 100 and counts down to 25, a degree a frame.
    ClickPart("ThermoPart");
    ASSERT_TRUE(world.RunUntil([&] { return Reading("thermameter") == 25; }, 4));
    // The panel shows only with the inference.
    ASSERT_TRUE(world.RunUntil([] { return Shown("InferencePanel"); }, 30));
    auto* panel = Obj("InferencePanel")->GetComponent<ChangesAroundUs::InferencePanelSetText>();
    ASSERT_TRUE(world.RunUntil([&] { return panel->UP; }, 6));
    EXPECT_EQ(ShownTextOf("Message"), "Water evaporates on heating and condenses on cooling.");
    ASSERT_TRUE(world.RunUntil([&] { return Shown("ResetHint"); }, 12));
}

// A thing the student can see: shown, drawn and not shrunk to nothing (a flat disc is seen from above).
bool Seen(const std::string& name) {
    GameObject* go = Obj(name);
    auto* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
    if (!r || !r->enabled()) return false;
    const engine::Bounds b = r->bounds();
    return b.size().x > 1e-3f && b.size().z > 1e-3f;
}
engine::Bounds BoxOf(const std::string& name) { return Obj(name)->GetComponent<engine::Renderer>()->bounds(); }
// Seen from above, `inner`'s middle lies within `outer`.
bool Over(const engine::Bounds& inner, const engine::Bounds& outer) {
    return inner.center.x > outer.min().x && inner.center.x < outer.max().x && inner.center.z > outer.min().z &&
           inner.center.z < outer.max().z;
}

// The evaporation happens where the student looks: the beaker's water goes into the china dish, boils
// there over the flame, its vapour rises from the dish and gathers in drops on the cold plate over
// it, while the water in the dish shrinks away.
TEST_F(Bench, EvaporationBoilsTheDishsWaterOverTheFlameAndItsVapourGathersOnTheColdPlate) {
    Open("Evaporation & Condensation");
    EXPECT_FALSE(Seen("DishWater")) << "the dish is empty before the pour";
    ClickPart("Beaker4");
    world.RunFor(1.2f);
    ASSERT_TRUE(Seen("DishWater")) << "the beaker's water is in the dish";
    EXPECT_TRUE(Over(BoxOf("DishWater"), BoxOf("China_dish")));
    EXPECT_GE(BoxOf("DishWater").max().y, BoxOf("China_dish").max().y) << "its surface shows in the dish";

    ASSERT_NO_FATAL_FAILURE(DishOnTheStandAndTheBurnerLit());
    ASSERT_TRUE(world.RunUntil([&] { return Seen("Flame"); }, 2));
    EXPECT_TRUE(Over(BoxOf("Flame"), BoxOf("China_dish"))) << "the dish stands over the flame";
    EXPECT_TRUE(Seen("DishWater")) << "the water went with the dish";
    const float fullWater = BoxOf("DishWater").size().x;

    ASSERT_TRUE(world.RunUntil([&] { return Shown("Bubbles"); }, 10));
    // The cold plate's drops, none of them there before the vapour comes.
    std::vector<std::string> drops;
    engine::Transform* cold = Obj("Beaker_2")->transform();
    for (int i = 0; i < cold->childCount(); ++i) {
        const std::string& name = cold->GetChild(i)->gameObject()->name;
        if (name.rfind("Drop", 0) == 0) drops.push_back(name);
    }
    ASSERT_GE(drops.size(), 3u);
    for (const auto& drop : drops) EXPECT_FALSE(Seen(drop)) << drop;
    // Over one loop of the boiling: bubbles at the dish's water, vapour rising well above the dish.
    bool bubbled = false;
    float vapourTop = 0;
    const engine::Bounds dish = BoxOf("China_dish");
    for (int frame = 0; frame < 120; ++frame) {
        world.Step();
        if (Seen("Bubble1")) {
            bubbled = true;
            EXPECT_TRUE(Over(BoxOf("Bubble1"), dish));
            EXPECT_NEAR(BoxOf("Bubble1").center.y, BoxOf("DishWater").max().y, 0.03f) << "at the water's surface";
        }
        if (Seen("Vapour0")) {
            EXPECT_TRUE(Over(BoxOf("Vapour0"), dish));
            vapourTop = std::max(vapourTop, BoxOf("Vapour0").max().y);
        }
    }
    EXPECT_TRUE(bubbled) << "the water in the dish bubbles";
    EXPECT_GT(vapourTop, dish.max().y + 0.2f) << "vapour rises from the dish";
    EXPECT_LE(vapourTop, BoxOf("ColdPlate").min().y + 0.05f) << "up to the cold plate";

    // The drops gather under the plate, over the dish, and stay; the dish's water has shrunk.
    ASSERT_TRUE(world.RunUntil([&] { return std::all_of(drops.begin(), drops.end(), Seen); }, 30));
    world.RunFor(3);
    const engine::Bounds plate = BoxOf("ColdPlate");
    EXPECT_TRUE(Over(plate, dish)) << "the plate is held over the dish";
    for (const auto& drop : drops) {
        const engine::Bounds d = BoxOf(drop);
        EXPECT_TRUE(Over(d, plate)) << drop;
        EXPECT_NEAR(d.max().y, plate.min().y, 0.01f) << drop << " hangs under the plate";
    }
    EXPECT_LT(BoxOf("DishWater").size().x, 0.8f * fullWater) << "the water evaporates away";
    world.RunFor(5);
    EXPECT_TRUE(std::all_of(drops.begin(), drops.end(), Seen)) << "the drops stay";
}

// Every visible text with a degree reading in it.
std::vector<std::string> ShownReadings() {
    std::vector<std::string> out;
    for (auto& t : engine::UiTestDriver::VisibleTexts())
        if (t.text.find("\u00B0C") != std::string::npos) out.push_back(t.path + ": " + t.text);
    return out;
}

TEST_F(Bench, ABenchLeftHalfWayTakesItsReadingWithIt) {
    Open("Evaporation & Condensation");
    EXPECT_EQ(ShownTextOf("ThermoReading"), "25\u00B0C");
    ClickPart("Beaker4");
    ASSERT_NO_FATAL_FAILURE(DishOnTheStandAndTheBurnerLit());
    ASSERT_TRUE(world.RunUntil([&] { return ShownTextOf("ThermoReading") == "100\u00B0C"; }, 20));

    // Left before the thermometer is put back: the next benches show only their own readings.
    Open("Making pizza base");
    world.RunFor(1);
    EXPECT_TRUE(ShownReadings().empty()) << ShownReadings().front();
    Open("Melting & Freezing");
    world.RunFor(1);
    EXPECT_EQ(ShownReadings(),
              (std::vector<std::string>{
                  "Controller/Melting & "
                  "Freezing/MeltingBench(Clone)/thermameter/IceReadingDisplay/IceReading: 0\u00B0C",
                  "Controller/Melting & Freezing/MeltingBench(Clone)/thermameter "
                  "(1)/WaterReadingDisplay/WaterReading: 0\u00B0C"}));
    // Coming back starts the evaporation bench's thermometer afresh.
    Open("Evaporation & Condensation");
    world.RunFor(1);
    EXPECT_EQ(ShownReadings(),
              (std::vector<std::string>{"Controller/Evaporation & "
                                        "Condensation/EvaporationBench(Clone)/Stand/thermameter/"
                                        "ThermoReadingDisplay/ThermoReading: 25\u00B0C"}));
}

TEST_F(Bench, AWrongAnswerTurnsRedAndIsClearedForAnotherTry) {
    Open("Evaporation & Condensation");
    ClickPart("Beaker4");
    ASSERT_TRUE(world.RunUntil([&] { return Awaited("China_dish"); }, 5));
    ClickPart("China_dish");
    ASSERT_TRUE(world.RunUntil([&] { return Shown("ReversableQuiz"); }, 5));
    Answer("Irreversible");
    EXPECT_TRUE(Shown("IrrWrong"));
    auto* irr = Obj("Irreversible")->GetComponent<engine::Button>();
    EXPECT_EQ(irr->colors.disabledColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(irr->interactable);
    world.RunFor(3.2f);
    EXPECT_FALSE(Shown("IrrWrong"));
    EXPECT_TRUE(irr->interactable);
    EXPECT_EQ(irr->colors.disabledColor, engine::Color::white());
    Answer("Reversible");
    auto* rev = Obj("Reversible")->GetComponent<engine::Button>();
    EXPECT_EQ(rev->colors.disabledColor, (engine::Color{0, 1, 0, 1}));
}

// ---- thermometers ----

struct Count {
    bool add;
    int reading, target;
    float speed, delay;
    int expected;
    float within;
};

class Thermometers : public Bench, public ::testing::WithParamInterface<Count> {};

TEST_P(Thermometers, CountToTheirTargets) {
    Open("Evaporation & Condensation");
    const Count& c = GetParam();
    ChangesAroundUs::ThermameterObject m;
    m.name = "thermameter";
    m.start = true;
    m.add = c.add;
    m.tempMin = c.reading;
    m.tempMax = c.target;
    m.speed = c.speed;
    m.delay = c.delay;
    EventManager::TriggerEvent("StartThermameter", m);
    world.RunFor(c.delay + c.within);
    EXPECT_EQ(Reading("thermameter"), c.expected);
    world.RunFor(2);
    EXPECT_EQ(Reading("thermameter"), c.expected) << "counts past its target";
}

INSTANTIATE_TEST_SUITE_P(Table, Thermometers,
                         ::testing::Values(Count{true, 20, 25, 0.1f, 1, 25, 0.65f},  // up, 0.1 s a degree
                                           Count{false, 100, 25, 0, 1, 25,
                                                 80 / 60.f},                        // down, a degree a frame
                                           Count{true, 30, 25, 0.1f, 0, 30, 0.5f},  // target already met
                                           Count{false, 20, 25, 0, 0, 20, 0.5f}));

TEST_F(Bench, ANewThermometerMessageReplacesTheRunningCount) {
    Open("Evaporation & Condensation");
    ChangesAroundUs::ThermameterObject m;
    m.name = "thermameter";
    m.add = true;
    m.tempMin = 20;
    m.tempMax = 100;
    m.speed = 0.5f;
    EventManager::TriggerEvent("StartThermameter", m);
    m.tempMin = 0;
    EventManager::TriggerEvent("StartThermameter", m);
    world.RunFor(5.2f);
    EXPECT_EQ(Reading("thermameter"), 30);  // ten degrees in five seconds, not twenty

    m.name = "no such thermometer";
    m.tempMin = 90;
    EventManager::TriggerEvent("StartThermameter", m);
    world.Step();
    EXPECT_LT(Reading("thermameter"), 90);
}

// ---- guided text ----

TEST_F(Bench, GuidedTextComesBackAfterInactivity) {
    Open("Evaporation & Condensation");
    auto* guided = ChangesAroundUs::ShowGuidedText::instance.get();
    ASSERT_NE(guided, nullptr);
    EXPECT_EQ(guided->guidedText, "Click the beaker to pour water into the china dish.");
    ASSERT_TRUE(world.RunUntil([] { return Shown("GuidedBubble"); }, 2.5f));
    EXPECT_EQ(ShownTextOf("GuidedBubbleText"), "Click the beaker to pour water into the china dish.");

    // The same hint is not shown twice; a new one waits for a click to reset the count.
    Obj("GuidedBubble")->SetActive(false);
    world.RunFor(3);
    EXPECT_FALSE(Shown("GuidedBubble"));
    guided->guidedText = "Now the burner.";
    world.RunFor(3);
    EXPECT_FALSE(Shown("GuidedBubble"));
    guided->cancelGuidedText = true;
    ASSERT_TRUE(world.RunUntil([] { return Shown("GuidedBubble"); }, 2.5f));
    EXPECT_EQ(ShownTextOf("GuidedBubbleText"), "Now the burner.");
}

// Outside the tour every step the student can be at has its hint: after the first step the bubble
// offers the awaited step's own text, a while after the step comes without a click.
TEST_F(Bench, EveryAwaitedStepHasItsHintOutsideTheTour) {
    struct Case {
        const char* experiment;
        std::vector<const char*> before;  // the parts clicked to reach the step
        const char* awaited;
        const char* hint;
    } cases[] = {
        {"Filtering sand", {"Spoon"}, "Splinter", "Click the splinter to stir"},
        {"Evaporation & Condensation",
         {"Beaker4"},
         "China_dish",
         "Click the china dish to put it on the stand"},
        {"Making pizza base", {"Wheat_Powder"}, "BeakerPizza", "Click the beaker to pour water"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.experiment);
        Open(c.experiment);
        for (const char* part : c.before) {
            ASSERT_TRUE(world.RunUntil([&] { return Awaited(part); }, 10)) << part;
            ClickPart(part);
        }
        // The step before takes its time; then a second without a click brings the hint.
        EXPECT_TRUE(world.RunUntil(
            [&] { return Shown("GuidedBubble") && ShownTextOf("GuidedBubbleText") == c.hint; }, 15))
            << ShownTextOf("GuidedBubbleText");
        EXPECT_TRUE(Awaited(c.awaited));
    }
}

// The hint is the bench's opening hint: the student's next click puts it away, so it does not
// stand over the later steps telling the student to do the first one again.
TEST_F(Bench, TheHintGoesAwayAtTheNextClick) {
    Open("Evaporation & Condensation");
    ASSERT_TRUE(world.RunUntil([] { return Shown("GuidedBubble"); }, 2.5f));
    engine::HeadlessInput::Click({5, 5});
    for (int i = 0; i < 3; ++i) world.Step();
    EXPECT_FALSE(Shown("GuidedBubble"));
    world.RunFor(5);
    EXPECT_FALSE(Shown("GuidedBubble")) << "a hint already shown comes back";
}

TEST(ClampLocation, KeepsBubblesOnTheScreen) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(
        R"({'objects': [{'id': 1, 'name': 'B', 'transform': {'position': [1200, 450, 3]},
            'components': [{'type': 'ChangesAroundUs.ClampLocationOfInstructions'}]},
           {'id': 2, 'name': 'C', 'transform': {'position': [100, -50, 0]},
            'components': [{'type': 'ChangesAroundUs.ClampLocationOfInstructions'}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    world.Step();
    EXPECT_EQ(GameObject::Find("B")->transform()->position(), (engine::Vector3{1000, 400, 3}));
    EXPECT_EQ(GameObject::Find("C")->transform()->position(), (engine::Vector3{300, -50, 0}));
}

// ---- rail tracks ----

struct Gap {
    float slider;
    const char* status;
    const char* run;
};

class RailGap : public Bench, public ::testing::WithParamInterface<Gap> {};

TEST_P(RailGap, StatusAndRunFollowTheGap) {
    Open(ChangesAroundUs::kRailTracks);
    Obj("GapSlider")->GetComponent<engine::Slider>()->set_value(GetParam().slider);
    world.Step();
    EXPECT_EQ(ShownTextOf("TrackStatus"), GetParam().status);
    Obj("TrainButton")->GetComponent<engine::Button>()->onClick.Invoke();
    world.Step();
    auto* anim = Obj("RailBench(Clone)")->GetComponent<engine::Animator>();
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).IsName(GetParam().run), true) << GetParam().run;
    EXPECT_FALSE(Obj("TrainButton")->GetComponent<engine::Button>()->interactable);
}

INSTANTIATE_TEST_SUITE_P(Table, RailGap,
                         ::testing::Values(Gap{0, "No Gap", "train"}, Gap{3, "Sufficient gap", "train"},
                                           Gap{5, "Sufficient gap", "train"},
                                           Gap{5.5f, "Sufficient gap", "train"},
                                           Gap{6, "Too much gap", "Crash1"}, Gap{-2, "No Gap", "train"}));

TEST_F(Bench, SeasonsChangeTheFixedGap) {
    Open(ChangesAroundUs::kRailTracks);
    auto* slider = Obj("GapSlider")->GetComponent<engine::Slider>();
    auto* train = Obj("RailBench(Clone)")->GetComponent<ChangesAroundUs::TrainController>();
    auto season = [&] { Obj("SeasonButton")->GetComponent<engine::Button>()->onClick.Invoke(); };
    season();  // before the first run only the dials turn
    season();
    season();
    season();
    EXPECT_EQ(train->currentSeason, 1);
    slider->set_value(1);
    world.Step();
    Obj("TrainButton")->GetComponent<engine::Button>()->onClick.Invoke();
    world.RunFor(9.5f);
    ASSERT_TRUE(Obj("SeasonButton")->GetComponent<engine::Button>()->interactable);
    int expected[4] = {-1, 1, 3, 1};
    const char* status[4] = {"Track bend", "Sufficient gap", "Sufficient gap", "Sufficient gap"};
    for (int i = 0; i < 4; ++i) {
        season();
        world.Step();
        EXPECT_EQ(train->fixedGap, expected[i]) << i;
        EXPECT_EQ(ShownTextOf("TrackStatus"), status[i]) << i;
    }
    EXPECT_FALSE(slider->interactable);
}

// What the student sees of the track: the rail's joint opening with the gap, the connectors going
// with it, the gap's card once the train has run, the dials turning with the seasons and the track
// buckling when summer closes the gap.
TEST_F(Bench, TheTrackShowsTheGapTheSeasonsAndTheBend) {
    Open(ChangesAroundUs::kRailTracks);
    const std::string bench = "Controller/Expansion & Contraction: Rail Tracks/RailBench(Clone)/";
    auto at = [&](const std::string& part) {
        GameObject* go = Obj(bench + part);
        EXPECT_NE(go, nullptr) << part;
        return go ? go->transform() : nullptr;
    };
    auto x = [&](const std::string& part) { auto* t = at(part); return t ? t->position().x : NAN; };
    auto angle = [&](const std::string& dial) { auto* t = at(dial); return t ? t->eulerAngles().z : NAN; };
    float rail = x("SpaceTrack/Rail1/Rail1Near"), plate = x("SpaceTrack/Connectors/ConnectorNear");
    float season = angle("SeasonDial"), temperature = angle("TemperatureDial");
    engine::testkit::SetSlider("UICanvas/GapSlider", 5);
    world.Step();
    EXPECT_NEAR(x("SpaceTrack/Rail1/Rail1Near") - rail, 0.2f, 1e-3f) << "the joint opens with the gap";
    EXPECT_NEAR(x("SpaceTrack/Connectors/ConnectorNear") - plate, 0.05f, 1e-3f) << "the connectors go with it";
    engine::testkit::SetSlider("UICanvas/GapSlider", 1);
    world.Step();
    EXPECT_FALSE(Shown(bench + "GapTextDisplay")) << "the gap's card waits for the first run";
    engine::testkit::Click(world, "UICanvas/TrainButton");
    EXPECT_TRUE(Shown(bench + "GapTextDisplay"));
    EXPECT_EQ(ShownTextOf(bench + "GapTextDisplay/GapText"), "Gap");
    ASSERT_TRUE(world.RunUntil([] { return Obj("TrainButton")->GetComponent<engine::Button>()->interactable; }, 10));

    // One season on, the rails expand: the gap of 1 is gone and the track buckles.
    engine::testkit::Click(world, "UICanvas/SeasonButton");
    EXPECT_EQ(ShownTextOf("TrackStatus"), "Track bend");
    EXPECT_NEAR(std::remainder(angle("SeasonDial") - season + 90.f, 360.f), 0.f, 0.5f) << "a quarter turn";
    EXPECT_NEAR(std::remainder(angle("TemperatureDial") - temperature + 79.f, 360.f), 0.f, 0.5f);
    for (const char* part : {"BentTrack", "BendTrack"}) EXPECT_TRUE(Shown(bench + part)) << part;
    for (const char* part : {"SpaceTrack", "NormalTrack"}) EXPECT_FALSE(Shown(bench + part)) << part;

    // Two seasons on it is winter: the gap is 3 and the track lies straight again.
    engine::testkit::Click(world, "UICanvas/SeasonButton");
    engine::testkit::Click(world, "UICanvas/SeasonButton");
    EXPECT_EQ(ShownTextOf("TrackStatus"), "Sufficient gap");
    EXPECT_NEAR(std::remainder(angle("TemperatureDial") - temperature - 50.f, 360.f), 0.f, 0.5f);
    for (const char* part : {"SpaceTrack", "NormalTrack"}) EXPECT_TRUE(Shown(bench + part)) << part;
    for (const char* part : {"BentTrack", "BendTrack"}) EXPECT_FALSE(Shown(bench + part)) << part;
}

// The dials as the student reads them: each needle points at the name of the season, and of its
// temperature, round its dial, season by season (before the first run they only turn).
TEST_F(Bench, TheDialsPointAtTheSeasonAndItsTemperature) {
    Open(ChangesAroundUs::kRailTracks);
    const std::string bench = "Controller/Expansion & Contraction: Rail Tracks/RailBench(Clone)/";
    // The mark the dial's needle points at: the one nearest to it in angle round the dial's centre.
    auto read = [&](const std::string& dial, std::vector<std::string> marks) {
        GameObject *face = Obj(bench + dial), *needle = Obj(bench + dial + "/" + dial + "Needle");
        if (!face || !needle) return std::string("<no dial ") + dial + ">";
        engine::Vector3 centre = face->transform()->position(), tip = needle->transform()->position() - centre;
        std::string best = "<no mark>";
        float nearest = 180;
        for (const std::string& m : marks) {
            GameObject* mark = Obj(bench + dial + m);
            if (!mark || TextOf(mark) != m) continue;
            engine::Vector3 at = mark->transform()->position() - centre;
            float apart = std::abs(std::remainder(std::atan2(at.x, at.y) - std::atan2(tip.x, tip.y), 2 * M_PI));
            if (apart * 180 / M_PI < nearest) nearest = apart * 180 / M_PI, best = m;
        }
        return nearest < 12 || best == "<no mark>" ? best : "<between marks>";
    };
    const char* seasons[5][2] = {
        {"Spring", "Mild"}, {"Summer", "Hot"}, {"Autumn", "Mild"}, {"Winter", "Cold"}, {"Spring", "Mild"}};
    for (int i = 0; i < 5; ++i) {
        if (i > 0) engine::testkit::Click(world, "UICanvas/SeasonButton");
        EXPECT_EQ(read("SeasonDial", {"Spring", "Summer", "Autumn", "Winter"}), seasons[i][0]) << i;
        EXPECT_EQ(read("TemperatureDial", {"Cold", "Mild", "Hot"}), seasons[i][1]) << i;
    }
}

// The student drags the gap slider's handle to the right: the gap widens, the fill and the handle go
// with it and the camera stays where it is.
TEST_F(Bench, DraggingTheGapSliderWidensTheGapAndLeavesTheCamera) {
    Open(ChangesAroundUs::kRailTracks);
    GameObject* slider = Obj("UICanvas/GapSlider");
    ASSERT_NE(slider, nullptr);
    auto* handle = Obj("UICanvas/GapSlider/Handle Slide Area/Handle");
    auto* fill = Obj("UICanvas/GapSlider/Fill Area/Fill");
    ASSERT_TRUE(handle && fill) << "the slider shows a handle and a fill";
    auto right = [](GameObject* go) { return dynamic_cast<engine::RectTransform*>(go->transform())->anchorMax.x; };
    float handleAt = right(handle);
    engine::Transform* cam = engine::testkit::AnyNamed("Main Camera")->transform();
    engine::Vector3 camAt = cam->position();
    ASSERT_TRUE(engine::UiTestDriver::DragUI(slider, {60, 0}, 5, [&] { world.Step(); }));
    EXPECT_GT(slider->GetComponent<engine::Slider>()->value(), 1);
    EXPECT_EQ(ShownTextOf("TrackStatus"), "Sufficient gap");
    EXPECT_GT(right(handle), handleAt + 0.05f) << "the handle follows the drag";
    EXPECT_GT(right(fill), 0.55f) << "the fill reaches past the middle";
    EXPECT_LT((cam->position() - camAt).magnitude(), 1e-4f) << "the drag turns no camera";
}

// The train comes off the rails where the track fails it, in a cloud of dust that clears for the next
// run: it lies on the track or the table, neither in the air nor in the table.
struct Crash {
    const char* name;
    float gap;      // the slider's gap at the first run
    int seasons;    // season changes after that run, before the crash
    const char* dust, *otherDust;
    float dustAt;   // seconds into the run
};

class Derailment : public Bench, public ::testing::WithParamInterface<Crash> {};

TEST_P(Derailment, TheTrainComesOffOntoTheBenchInItsDust) {
    const Crash& c = GetParam();
    Open(ChangesAroundUs::kRailTracks);
    const std::string bench = "Controller/Expansion & Contraction: Rail Tracks/RailBench(Clone)/";
    auto trainButton = [] { return Obj("TrainButton")->GetComponent<engine::Button>(); };
    engine::testkit::SetSlider("UICanvas/GapSlider", c.gap);
    world.Step();
    for (int i = 0; i < c.seasons; ++i) {
        if (i == 0) {
            engine::testkit::Click(world, "UICanvas/TrainButton");
            ASSERT_TRUE(world.RunUntil([&] { return trainButton()->interactable; }, 10));
        }
        engine::testkit::Click(world, "UICanvas/SeasonButton");
    }
    engine::testkit::Click(world, "UICanvas/TrainButton");
    world.RunFor(c.dustAt - 0.3f);
    EXPECT_FALSE(Shown(bench + c.dust));
    world.RunFor(0.5f);
    EXPECT_TRUE(Shown(bench + c.dust));
    EXPECT_FALSE(Shown(bench + c.otherDust));

    // The train's body as it lies there: its lowest corner on the rails' bed or the table.
    world.RunFor(1.5f);
    const engine::Transform* body = Obj(bench + "TrainSet/TrainBody")->transform();
    const engine::Transform* table = engine::testkit::AnyNamed("Table")->transform();
    float tableTop = table->TransformPoint({0, 0.5f, 0}).y, lowest = INFINITY;
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) lowest = std::min(lowest, body->TransformPoint({x, y, z}).y);
    EXPECT_GT(lowest, tableTop - 0.01f) << "not into the table";
    EXPECT_LT(lowest, tableTop + 0.15f) << "not in the air";

    ASSERT_TRUE(world.RunUntil([&] { return trainButton()->interactable; }, 12));
    EXPECT_FALSE(Shown(bench + c.dust));
}

INSTANTIATE_TEST_SUITE_P(Table, Derailment,
                         ::testing::Values(Crash{"TooWideAGap", 8, 0, "DustCloud2", "DustCloud1", 3.5f},
                                           Crash{"TheBend", 1, 1, "DustCloud1", "DustCloud2", 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bench, PausedTrainDoesNotRun) {
    Open(ChangesAroundUs::kRailTracks);
    engine::Time::timeScale = 0;
    Obj("TrainButton")->GetComponent<engine::Button>()->onClick.Invoke();
    world.Step();
    EXPECT_TRUE(Obj("TrainButton")->GetComponent<engine::Button>()->interactable);
}

// ---- weighing ----

TEST_F(Bench, WeighingDecidesReversibleOrIrreversibleStretching) {
    Open("Weighing objects");
    auto* w = Obj("WeighingBench(Clone)")->GetComponent<ChangesAroundUs::WeightExpController>();
    auto clickable = [&](const std::string& n) {
        auto* c = Obj(n)->GetComponent<engine::CapsuleCollider>();
        return c->enabled();
    };
    auto click = [&](const std::string& n) {
        Obj(n)->GetComponent<ChangesAroundUs::InteractiveObjectTriggerWeighingObject>()->OnMouseDown();
        world.Step();
    };
    struct Step {
        const char* weight;
        const char* answer;   // the quiz's expected answer afterwards ("" = no quiz)
        const char* nowOpen;  // weights open 6.5 s later
        const char* nowLocked;
    };
    const Step course[] = {
        {"Rubber_100G", "", "Rubber_100G", "Rubber_200G"},
        {"Rubber_100G", "Reversible", "Rubber_500G", "Rubber_100G"},
        {"Rubber_200G", "Irreversible", "Spring_100G", "Rubber_500G"},
        {"Spring_100G", "", "Spring_100G", "Spring_500G"},
        {"Spring_100G", "Reversible", "Spring_200G", "Spring_100G"},
        {"Spring_200G", "", "Spring_200G", "Spring_500G"},
        {"Spring_200G", "Reversible", "Spring_500G", "Spring_100G"},
        {"Spring_500G", "", "Spring_500G", "Spring_200G"},
        {"Spring_500G", "Irreversible", "", "Spring_500G"},
    };
    for (const Step& s : course) {
        SCOPED_TRACE(s.weight);
        ASSERT_TRUE(clickable(s.weight));
        w->correctAnswer.clear();
        click(s.weight);
        EXPECT_TRUE(Shown("PanelToBlockClick"));
        world.RunFor(6.5f);
        EXPECT_EQ(w->correctAnswer, s.answer);
        if (*s.answer) {
            ASSERT_TRUE(Shown("ReversableQuiz"));
            // The last weight put back ends the weighing, but its inference would give the answer away.
            EXPECT_FALSE(Shown("InferencePanel")) << "the inference beside its question";
            Answer(s.answer);
            ASSERT_TRUE(world.RunUntil([] { return !Shown("ReversableQuiz"); }, 2));
            EXPECT_FALSE(Shown("PanelToBlockClick"));
        }
        if (*s.nowOpen) {
            EXPECT_TRUE(clickable(s.nowOpen));
        }
        EXPECT_FALSE(clickable(s.nowLocked));
    }
    EXPECT_TRUE(w->isRubberExpOver);
    EXPECT_TRUE(w->isSpringExpOver);
    ASSERT_TRUE(world.RunUntil([] { return Shown("ResetHint"); }, 12));
}

// A quick student answers while the window is still setting itself up: the answer is judged on
// this weighing, not on whatever the window expected before.
TEST_F(Bench, AnAnswerAsTheWeighingQuestionOpensIsJudgedOnTheWeighing) {
    Open("Weighing objects");
    auto click = [&](const std::string& n) {
        Obj(n)->GetComponent<ChangesAroundUs::InteractiveObjectTriggerWeighingObject>()->OnMouseDown();
        world.Step();
    };
    click("Rubber_100G");
    world.RunFor(6.5f);
    click("Rubber_100G");  // taken off again: "Reversible"
    ASSERT_TRUE(world.RunUntil([] { return Shown("ReversableQuiz"); }, 6));
    world.Step();
    Obj("Reversible")->GetComponent<engine::Button>()->onClick.Invoke();
    world.Step();
    EXPECT_TRUE(Shown("RevRight"));
    EXPECT_FALSE(Shown("RevWrong"));
}

TEST_F(Bench, SpringStepWaitsForTheWeighingToEnd) {
    Open("Weighing objects");
    auto* eo = Obj("Weighing objects")->GetComponent<ChangesAroundUs::ExperimentObject>();
    ClickPart("SpringPart");
    world.RunFor(2.5f);  // the follow-up comes after the part's animation
    EXPECT_FALSE(eo->isExpOver);
    world.RunFor(15);
    EXPECT_FALSE(Shown("ResetHint"));
    Obj("Stand")->GetComponent<ChangesAroundUs::AnswerProvider>()->currentCorrectAnswer = "Irreversible";
    ASSERT_TRUE(world.RunUntil([] { return Shown("ResetHint"); }, 14));
    EXPECT_TRUE(eo->isExpOver);
}

}  // namespace
