// The airplane experiment on the lab's own scene, headless at a fixed step: the hangar's wing area
// and its question, the runway's take-off by the student's wing (the settled boundaries 5 m2 and
// 150 m2 off included) with the speedometer, and the sky's minimum speed with the drop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/Probes.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/physics/surface_tension_viscocity/Airplane.h"
#include "experiments/physics/surface_tension_viscocity/LabFrame.h"
#include "tests/experiments/physics/surface_tension_viscocity/LabScene.h"

namespace {

using engine::GameObject;
using namespace Surface_Tension_Viscocity;
namespace tk = engine::testkit;
using State = DesignofAirplaneController::State;

const std::string kBench = "Main/Designing an airplane/AirplaneExperiment(Clone)/AirplaneBench/";
const std::string kHangar = kBench + "Hanger/HangarCanvas/";
const std::string kRunway = kBench + "Runway/";
const std::string kSky = kBench + "Skye/SkyCanvas/";

struct AirplaneLab : lab_scene::LabScene {
    HangerController* Open() {
        OpenTab(kAirplane);
        return HangerController::instance.get();
    }
    // The hangar at 250 km/h, 10 %, 1.2 kg/m3 and 30 degrees: 1210 m2 needed.
    void SetHangar() {
        tk::SetSlider(kHangar + "HangarPanel/SpeedPanel/SpeedSlider", 250);
        tk::SetSlider(kHangar + "HangarPanel/DifferencePanel/DifferenceSlider", 10);
        tk::SetSlider(kHangar + "HangarPanel/AnglePanel/AngleSlider", 30);
        HangerController::instance->slidercontroller->range = 1.2f;
        world.Step();
        world.Step();
    }
    void ToRunway(float typed) {
        HangerController::instance->wingareaUserinput = typed;
        tk::Press(kHangar + "HangarPanel/TakeOffButton");
        world.RunFor(0.5f);
    }
    std::string RunState() {
        return kit::StateName(tk::Any(kRunway + "RunwayPlaneHolder")->GetComponent<engine::Animator>());
    }
    float Needle() {
        return tk::Any(kRunway + "RunwayPlaneHolder/RunwayCarriage/RunwaySpeedometer/RunwaySpeedometerNeedle")
            ->transform()
            ->localEulerAngles()
            .z;
    }
};

TEST_F(AirplaneLab, TheHangarWorksOutTheWingAndJudgesTheAnswerWithinFive) {
    HangerController* h = Open();
    ASSERT_NE(h, nullptr);
    SetHangar();
    EXPECT_FLOAT_EQ(h->wingArea, 1210);
    EXPECT_FLOAT_EQ(h->mg, 700000);
    EXPECT_EQ(tk::TextOf(kHangar + "HangarPanel/ResultDensity"), "1.2 kg/m<sup>3</sup>");
    tk::Press(kHangar + "HangarPanel/WingQuestionButton");
    world.Step();
    struct Case {
        const char* typed;
        bool right;
        float blend;
        float span;  // the wing's span, as a share of the middle one's
    };
    // Exactly 5 off is wrong, 4.9 off right; the wing's shape follows the answer: smaller than 5 off
    // shrinks it, larger widens it, within (or exactly) 5 off it is the middle one. The student sees
    // the wing's span change.
    engine::GameObject* wings = tk::Any(kBench + "Hanger/HangarPlane/HangarPlaneWings");
    ASSERT_NE(wings, nullptr);
    const float middleSpan = wings->transform()->localScale.x;
    const Case cases[] = {{"1200", false, 100, 0.75f}, {"1205", false, 50, 1}, {"1220", false, 0, 1.25f},
                          {"1205.1", true, 50, 1}};
    for (const Case& c : cases) {
        tk::Type(world, kHangar + "WingQuestion/WingAnswer", c.typed);
        tk::Press(kHangar + "WingQuestion/WingSubmit");
        world.Step();
        EXPECT_EQ(tk::Shown(kHangar + "WingQuestion/WingRight"), c.right) << c.typed;
        EXPECT_FLOAT_EQ(wings->GetComponent<engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(0), c.blend) << c.typed;
        EXPECT_NEAR(wings->transform()->localScale.x, middleSpan * c.span, 1e-3f) << c.typed;
    }
    EXPECT_TRUE(DesignofAirplaneController::instance->ansercorrect);
    // On the runway the hangar's sliders no longer change the hangar.
    ToRunway(1205.1f);
    tk::SetSlider(kHangar + "HangarPanel/SpeedPanel/SpeedSlider", 300);
    world.Step();
    EXPECT_FLOAT_EQ(h->Speed, 250);
}

TEST_F(AirplaneLab, TheTakeOffFollowsTheStudentsWingWithTheBoundariesSettled) {
    Open();
    SetHangar();
    struct Case {
        float typed;
        const char* state;
        int box;
    };
    // 5 m2 or more too large lifts early, 5 or more too small does not lift; within 5 the first run lifts.
    const Case cases[] = {{1217, "Plane_Up+er", 1}, {1215, "Plane_Up+er", 1}, {1205, "Plane", 0}, {1200, "Plane", 0},
                          {1212, "Plane_Up", 2}};
    for (const Case& c : cases) {
        ToRunway(c.typed);
        tk::Press(kRunway + "RunwayCanvas/RunwayPanel/StartRun");
        world.RunFor(0.2f);
        EXPECT_EQ(RunState(), c.state) << c.typed;
        world.RunFor(6.5f);
        EXPECT_TRUE(tk::Shown(kRunway + "RunwayCanvas/RunwayPanel/RunResult" + std::to_string(c.box))) << c.typed;
        tk::Press(kRunway + "RunwayCanvas/RunwayPanel/RunResult0/BackToHangar0");
        world.RunFor(0.3f);
    }
}

// The runway's hint as the student meets it: "watch the speedometer" while the plane runs, "tune the
// wing" only once the plane has lifted off with the student's wing and the box offers the tuning; a
// wing that did not lift it leaves no hint to tune it (its box sends the student back to the hangar).
TEST_F(AirplaneLab, TheRunwaysHintToTuneTheWingComesWithTheLiftOff) {
    const std::string hint = "ContextualHelp/SideHint/SideHintBox/SideHintText";
    struct Case {
        const char* typed;
        bool lifts;
    } cases[] = {{"1200", false}, {"1212", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Open();
        world.RunFor(0.5f);
        for (const char* b : {"AngleButton", "SpeedButton", "DifferenceButton"}) {
            tk::Press(kHangar + "HangarPanel/" + b);
            world.RunFor(0.3f);
        }
        SetHangar();
        tk::Press(kHangar + "HangarPanel/WingQuestionButton");
        world.Step();
        tk::Type(world, kHangar + "WingQuestion/WingAnswer", "1210");
        tk::Press(kHangar + "WingQuestion/WingSubmit");
        world.Step();
        tk::Press(kHangar + "WingQuestion/WingClose");
        HangerController::instance->wingareaUserinput = std::stof(c.typed);
        tk::Press(kHangar + "HangarPanel/TakeOffButton");
        world.RunFor(0.5f);
        auto says = [&](const char* words) { return tk::ShownTextOf(hint).find(words) != std::string::npos; };
        tk::Press(kRunway + "RunwayCanvas/RunwayPanel/StartRun");
        world.RunFor(1);
        EXPECT_FALSE(says("Tune the wing")) << "while the plane still runs";
        world.RunFor(6);
        EXPECT_EQ(tk::Shown(kRunway + "RunwayCanvas/RunwayPanel/RunResult2"), c.lifts);
        world.RunFor(6);  // the guidance's quiet seconds before a hint
        EXPECT_EQ(says("Tune the wing"), c.lifts) << tk::ShownTextOf(hint);
        tk::Press("Canvas/ResetButton");
        world.RunFor(1.5f);
    }
}

// What the runway's camera shows: the plane standing, running and lifting off over the runway
// strip, the runway under it in view all the way, and the speedometer on its post on the ground.
TEST_F(AirplaneLab, TheRunwaysCameraSeesThePlaneTakeOffAlongTheRunway) {
    Open();
    SetHangar();
    struct Case {
        float typed;
        float climbs;  // at least this high over the runway at the run's end
    };
    const Case cases[] = {{1200, 0}, {1210, 5}, {1217, 5}};  // does not lift, lifts, lifts early
    for (const Case& c : cases) {
        ToRunway(c.typed);
        GameObject* strip = tk::Any(kRunway + "RunwayStrip");
        GameObject* plane = tk::Any(kRunway + "RunwayPlaneHolder/RunwayPlane");
        GameObject* post =
            tk::Any(kRunway + "RunwayPlaneHolder/RunwayCarriage/RunwaySpeedometer/RunwaySpeedometerPost");
        auto* cam = DesignofAirplaneController::instance->Activecamera.get();
        ASSERT_TRUE(strip && plane && post && cam) << c.typed;
        auto* camera = cam->GetComponent<engine::Camera>();
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 s = strip->transform()->position();
        const engine::Vector3 size = strip->transform()->lossyScale();
        const float top = s.y + size.y / 2, halfWidth = size.x / 2;
        auto inView = [camera](engine::Vector3 p) {
            const engine::Vector3 v = camera->WorldToViewportPoint(p);
            return v.z > 0 && v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
        };
        tk::Press(kRunway + "RunwayCanvas/RunwayPanel/StartRun");
        for (int i = 0; i <= 14; ++i) {
            const engine::Vector3 p = plane->transform()->position();
            EXPECT_LT(std::abs(p.x - s.x), halfWidth - 4.5f) << c.typed << " at " << i;  // the wings too
            EXPECT_GE(p.y, top - 1e-3f) << c.typed << " at " << i;
            EXPECT_TRUE(inView(p)) << c.typed << " at " << i;
            EXPECT_TRUE(inView({p.x, top, p.z})) << c.typed << " the runway under the plane, at " << i;
            const engine::Vector3 foot =
                post->transform()->position() - engine::Vector3{0, post->transform()->lossyScale().y, 0};
            EXPECT_NEAR(foot.y, top, 1e-3f) << c.typed << " the speedometer's post, at " << i;
            world.RunFor(0.5f);
        }
        EXPECT_GE(plane->transform()->position().y - top, c.climbs - 1e-3f) << c.typed;
        tk::Press(kRunway + "RunwayCanvas/RunwayPanel/RunResult0/BackToHangar0");
        world.RunFor(0.3f);
    }
}

TEST_F(AirplaneLab, ANewTakeOffEndsTheSpeedometerOfTheRunBefore) {
    Open();
    SetHangar();
    ToRunway(1217);  // too large: lifts early
    tk::Press(kRunway + "RunwayCanvas/RunwayPanel/StartRun");
    world.RunFor(1);
    // Mid-run the student takes off again with a wing too small: only that run's result shows.
    HangerController::instance->wingareaUserinput = 1200;
    world.Step();
    tk::Press(kRunway + "RunwayCanvas/RunwayPanel/StartRun");
    world.RunFor(7);
    EXPECT_TRUE(tk::Shown(kRunway + "RunwayCanvas/RunwayPanel/RunResult0"));
    EXPECT_FALSE(tk::Shown(kRunway + "RunwayCanvas/RunwayPanel/RunResult1"));
    EXPECT_FLOAT_EQ(Needle(), 0);
}

TEST_F(AirplaneLab, TheFinalTryTunesTheWingAndGivesTheSkyItsSpeed) {
    Open();
    SetHangar();
    ToRunway(1210);
    tk::Press(kRunway + "RunwayCanvas/RunwayPanel/StartRun");
    world.RunFor(7);
    tk::Press(kRunway + "RunwayCanvas/RunwayPanel/RunResult2/TuneWing");
    world.Step();
    auto* slider = tk::Obj(kRunway + "RunwayCanvas/RunwayPanel/WingTuning/WingSlider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->minValue, 968);
    EXPECT_FLOAT_EQ(slider->maxValue, 1452);
    struct Case {
        float area;
        const char* state;
    };
    // 150 m2 off or more lifts late (too small) or early (too large).
    for (const Case& c : {Case{1300, "Plane_Up"}, Case{1360, "Plane_Up+er"}, Case{1060, "Plane_Up+late"},
                          Case{1400, "Plane_Up+er"}, Case{1000, "Plane_Up+late"}, Case{1200, "Plane_Up"}}) {
        tk::SetSlider(kRunway + "RunwayCanvas/RunwayPanel/WingTuning/WingSlider", c.area);
        world.Step();
        tk::Press(kRunway + "RunwayCanvas/RunwayPanel/StartRun");
        world.RunFor(0.2f);
        EXPECT_EQ(RunState(), c.state) << c.area;
        world.RunFor(6.5f);
    }
    // The last try at 1200 m2: 270 km/h on the needle and for the sky.
    EXPECT_FLOAT_EQ(RunwayController::instance->speedinkph, 270);
    EXPECT_FLOAT_EQ(Needle(), 270);
    EXPECT_FLOAT_EQ(DesignofAirplaneController::instance->lastspeedkmphl, 270);
    EXPECT_TRUE(tk::Shown(kRunway + "RunwayCanvas/RunwayPanel/FlyAtAltitude"));
}

// The sky's clouds turn slowly about the vertical, so the plane is seen to fly.
TEST_F(AirplaneLab, TheSkysCloudsTurnAboutThePlane) {
    Open();
    SetHangar();
    DesignofAirplaneController::instance->statee = State::Skye;
    world.RunFor(0.3f);
    GameObject* clouds = tk::Any(kBench + "Skye/SkyClouds");
    ASSERT_NE(clouds, nullptr);
    const float before = clouds->transform()->eulerAngles().y;
    world.RunFor(2);
    EXPECT_NEAR(std::fmod(clouds->transform()->eulerAngles().y - before + 360.f, 360.f), 20, 0.5f);
    EXPECT_NEAR(clouds->transform()->eulerAngles().x, 0, 0.01f);
}

TEST_F(AirplaneLab, TheSkyJudgesTheLeastSpeedAndDropsAPlaneTooSlow) {
    Open();
    SetHangar();
    DesignofAirplaneController::instance->statee = State::Skye;
    world.RunFor(0.3f);
    SkyController* sky = SkyController::instance.get();
    ASSERT_NE(sky, nullptr);
    sky->DrawAltitude(2);  // 6000 m
    world.Step();
    EXPECT_FLOAT_EQ(sky->Densityofair, 0.65f);
    EXPECT_FLOAT_EQ(sky->speedkmph, 340);
    EXPECT_EQ(tk::TextOf(kSky + "SkyPanel/Altitude"), "h = 6000");
    tk::Press(kSky + "SkyPanel/SpeedQuestionButton");
    world.Step();
    struct Case {
        const char* typed;
        bool right, drops;
    };
    const Case cases[] = {{"338", true, false}, {"342", true, false}, {"343", false, false}, {"337", false, false},
                          {"336", false, true}};
    auto* field = tk::Obj(kSky + "SkyQuestion/SpeedAnswer")->GetComponent<engine::InputField>();
    for (const Case& c : cases) {
        tk::Press(kSky + "SkyPanel/SpeedQuestionButton");
        field->interactable = true;
        field->set_text(c.typed);
        world.Step();
        tk::Press(kSky + "SkyQuestion/SkySubmit");
        world.Step();
        EXPECT_EQ(tk::Shown(kSky + "SkyQuestion/SkyRight"), c.right) << c.typed;
        world.RunFor(3);
        const std::string state = kit::StateName(tk::Any(kBench + "Skye/SkyPlaneHolder")->GetComponent<engine::Animator>());
        EXPECT_EQ(state == "plane_Drop", c.drops) << c.typed;
        tk::Press(kSky + "SkyPanel/FlyAgain");
        sky->DrawAltitude(2);
        world.Step();
    }
    // A typed 340 reads 94 m/s; an empty field 0 m/s.
    tk::Press(kSky + "SkyPanel/SpeedQuestionButton");
    field->set_text("340");
    world.Step();
    EXPECT_EQ(tk::TextOf(kSky + "SkyQuestion/SpeedInMetres"), "94 m/s");
    field->set_text("");
    world.Step();
    EXPECT_EQ(tk::TextOf(kSky + "SkyQuestion/SpeedInMetres"), "0 m/s");
}

}  // namespace
