// The autoplay cycles and the budding slide, on a small board headless at a fixed step: each cycle
// shows its strip a stage at a time at its own pace (the mother's last stage at 14.5 s, the birds'
// at 11 s), starts over on a second press, and its exit stops it; the in vitro board's reset shows
// its strip 2.18 s later. The slide plays on a click on a collider, shows its eye 2 s later, opens
// the stage view under its spotlights and goes back only while it is open.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/HeadlessInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "experiments/biology/reproduction_module/Asexual.h"
#include "experiments/biology/reproduction_module/Cycles.h"

namespace {

namespace R = Reproduction_Module;
using engine::testkit::Any;
using engine::testkit::Shown;

// A board: the mother's strip under two cycles (1 and 3) and the bird strip under cycle 2.
std::string Board() {
    std::string objects, mother, birds;
    int id = 1;
    auto add = [&](const std::string& name, std::string& fields, const std::string& field) {
        objects += "{'id':" + std::to_string(id) + ",'name':'" + name + "'},";
        fields += "'" + field + "':{'ref':" + std::to_string(id++) + "},";
    };
    for (int k = 1; k <= 5; ++k) add("Lady" + std::to_string(k), mother, "ladyImage" + std::to_string(k));
    for (int k = 1; k <= 8; ++k) {
        add("Child" + std::to_string(k), mother, "childImage" + std::to_string(k));
        add("Child" + std::to_string(k) + "Bg", mother, "childImage" + std::to_string(k) + "bg");
    }
    for (int k = 1; k <= 5; ++k) add("Weeks" + std::to_string(k), mother, "weeksText" + std::to_string(k));
    add("Baby", mother, "baby");
    add("BabyBg", mother, "babyBg");
    for (int k = 1; k <= 5; ++k) {
        add("Bird" + std::to_string(k), birds, "bird" + std::to_string(k));
        add("Bird" + std::to_string(k) + "Bg", birds, "bird" + std::to_string(k) + "bg");
    }
    add("Chicken", birds, "baby");
    add("ChickenBg", birds, "babyBg");
    mother.pop_back();
    birds.pop_back();
    objects += "{'name':'Cycle1','components':[{'type':'Reproduction_Module.AutoplayCycle1'," + mother + "}]},";
    objects += "{'name':'Cycle3','components':[{'type':'Reproduction_Module.AutoplayCycle3'," + mother + "}]},";
    objects += "{'name':'Cycle2','components':[{'type':'Reproduction_Module.AutoplayCycle2'," + birds + "}]}";
    return "{'objects':[" + objects + "]}";
}

struct Cycles : ::testing::Test {
    engine::testkit::TestWorld world;
    void SetUp() override {
        auto r = world.LoadSceneText(Board(), "Board");
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
};

TEST_F(Cycles, EachCycleShowsItsStagesAtItsOwnPace) {
    struct Case {
        const char* cycle;
        const char* first;  // shown at 1 s
        const char* last;   // shown last
        float lastAt;       // seconds after the press
    } cases[] = {{"Cycle1", "Lady1", "Baby", 14.5f}, {"Cycle2", "Bird1", "Chicken", 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycle);
        if (std::string(c.cycle) == "Cycle1")
            Any(c.cycle)->GetComponent<R::AutoplayCycle1>()->PlayCycle1();
        else
            Any(c.cycle)->GetComponent<R::AutoplayCycle2>()->PlayCycle2();
        world.Step();
        EXPECT_FALSE(Shown(c.first)) << "the strip hidden first";
        world.RunFor(1);
        EXPECT_TRUE(Shown(c.first));
        world.RunFor(c.lastAt - 1 - 0.1f);
        EXPECT_FALSE(Shown(c.last));
        world.RunFor(0.2f);
        EXPECT_TRUE(Shown(c.last));
    }
}

TEST_F(Cycles, ASecondPressStartsOverAndExitStops) {
    auto* cycle = Any("Cycle1")->GetComponent<R::AutoplayCycle1>();
    cycle->PlayCycle1();
    world.RunFor(8);
    cycle->PlayCycle1();
    world.RunFor(8);
    EXPECT_FALSE(Shown("Baby")) << "no first show running on to the baby";
    cycle->ExitAutoplay();
    world.RunFor(10);
    EXPECT_FALSE(Shown("Baby"));
    EXPECT_FALSE(Shown("Lady1"));
}

TEST_F(Cycles, TheInVitroBoardShowsItsStripOnlyAfterItsDelay) {
    struct Case {
        const char* cycle;
        float delay;
    } cases[] = {{"Cycle1", 0}, {"Cycle3", 2.18f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycle);
        auto* cycle = Any(c.cycle)->GetComponent<R::MotherCycle>();
        cycle->ResetAutoplay();
        cycle->ResetImageState();
        world.RunFor(c.delay > 0 ? c.delay - 0.1f : 0.02f);
        EXPECT_EQ(Shown("Child8"), c.delay == 0);
        world.RunFor(0.2f);
        EXPECT_TRUE(Shown("Child8"));
    }
}

// The slide: its set-up with a collider to click, the stage view's parts, the tabs, two lights.
const char* kSlide = R"({'objects':[
  {'name':'Main Camera','tag':'MainCamera','transform':{'position':[0,0,-3]},'components':[{'type':'Camera'}]},
  {'id':1,'name':'Active','children':[
    {'id':2,'name':'Microscope','active':false,'children':[
      {'name':'Slide','components':[{'type':'BoxCollider','size':[1,1,0.1]}]}]}]},
  {'id':3,'name':'Eye','active':false},{'id':4,'name':'OtherEye'},{'id':5,'name':'Label','active':false},
  {'id':6,'name':'LabelsButton','active':false},{'id':7,'name':'Tabs'},
  {'id':8,'name':'Stages','active':false},{'id':9,'name':'Texts','active':false},
  {'id':10,'name':'Models','active':false},{'id':11,'name':'StageTitle','active':false},
  {'id':12,'name':'Spot1','components':[{'type':'Light','enabled':false}]},
  {'id':13,'name':'Spot2','components':[{'type':'Light','enabled':false}]},
  {'name':'SlideBudding','components':[{'type':'Reproduction_Module.SlideBudding','active':{'ref':1},
     'microScopeSetup':{'ref':2},'eye':{'ref':3},'eyeRegeneration':{'ref':4},'label':{'ref':5},
     'labelsBtn':{'ref':6},'parentAndChildTabsAndLab':[{'ref':7}],'slider':{'ref':8},'description':{'ref':9},
     'model':{'ref':10},'title':{'ref':11},
     'spotlight':[{'ref':12,'component':'Light'},{'ref':13,'component':'Light'}]}]}]})";

struct Slide : ::testing::Test {
    engine::testkit::TestWorld world;
    R::slide::Budding* S() { return Any("SlideBudding")->GetComponent<R::slide::Budding>(); }
    void SetUp() override {
        auto r = world.LoadSceneText(kSlide, "Slide");
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
    }
    void ClickAt(engine::Vector2 p) {
        engine::HeadlessInput::Click(p);
        for (int i = 0; i < 3; ++i) world.Step();
    }
    engine::Vector2 SlideOnScreen() {
        auto s = engine::Camera::main()->WorldToScreenPoint({0, 0, 0});
        return {s.x, s.y};
    }
};

TEST_F(Slide, AClickOnTheSlidePlaysItAndTheEyeOpensTheStages) {
    ClickAt(SlideOnScreen());
    world.RunFor(2.5f);
    EXPECT_FALSE(Shown("Eye")) << "the slide answers only once it is placed";
    S()->OnClickBudding();
    EXPECT_TRUE(Shown("Active/Microscope"));
    ClickAt({3, 3});  // beside the slide: no collider there
    world.RunFor(2.5f);
    EXPECT_FALSE(Shown("Eye"));
    ClickAt(SlideOnScreen());
    world.RunFor(1.8f);
    EXPECT_FALSE(Shown("Eye"));
    world.RunFor(0.4f);
    EXPECT_TRUE(Shown("Eye"));
    EXPECT_FALSE(Shown("OtherEye"));
    S()->OnClickEye();
    for (const char* o : {"Stages", "Texts", "Models", "StageTitle"}) EXPECT_TRUE(Shown(o)) << o;
    EXPECT_FALSE(Shown("Tabs"));
    EXPECT_TRUE(Any("Spot1")->GetComponent<engine::Light>()->enabled());
    S()->GoBack();
    EXPECT_FALSE(Shown("Stages"));
    EXPECT_TRUE(Shown("Tabs"));
    EXPECT_FALSE(Any("Spot2")->GetComponent<engine::Light>()->enabled());
    // Closed, a second back changes nothing.
    Any("Tabs")->SetActive(false);
    S()->GoBack();
    EXPECT_FALSE(Shown("Tabs"));
}

}  // namespace
