// The periscope on the light lab's own scene, headless at a fixed step: the design locks both
// buttons and shows its mirrors (or not) as the tube goes in; going under water unlocks 11 s later;
// the depth slider awaits the hatch only at its very top, once; the hatch opens the cabin, the
// lowered eyepiece the periscope's view 3.5 s later (the ship, or the dark tube without mirrors);
// the ray diagram then ends the run with the inference of the design, once.
#include "experiments/physics/light_tk604/Periscope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/light_tk604/LabFrame.h"
#include "tests/experiments/physics/light_tk604/LightLabScene.h"

namespace {

using namespace Light_TK604;
using engine::testkit::Shown;

const std::string kBench = "Main/Periscope/PeriscopeBench(Clone)/";
const std::string kControls = kBench + "PeriscopeCanvas/PeriscopeControls/";

struct PeriscopeBench : light_tk604_test::LightLabScene {
    Periscopecontroller* periscope = nullptr;
    ExperimentObject* run = nullptr;
    void SetUp() override {
        Load();
        Open("Path of Light", kPeriscope);
        periscope = Periscopecontroller::instance.get();
        ASSERT_NE(periscope, nullptr);
        run = periscope->GetComponentInParent<ExperimentObject>();
        ASSERT_NE(run, nullptr);
    }
    void Press(const std::string& button) { engine::testkit::Click(world, kControls + button); }
    bool Awaited(const std::string& part) {
        auto* c = engine::testkit::Any(kBench + part)->GetComponent<engine::Collider>();
        return c && c->enabled();
    }
    void Depth(float value) { engine::testkit::SetSlider(kControls + "DepthContainer/DepthSlider", value); }
    // Built, under water, at periscope depth.
    void UpToTheHatch(const std::string& design) {
        Press(design);
        world.RunFor(11.5f);
        Press("UnderwaterButton");
        Depth(periscope->DepthSlider->maxValue);
    }
};

TEST_F(PeriscopeBench, TheDesignLocksBothButtonsAndShowsItsMirrorsAndView) {
    struct Case {
        std::string press, other;
        bool mirrors;
    };
    for (const Case& c : {Case{"WithMirrorButton", "WithoutMirrorButton", true},
                          Case{"WithoutMirrorButton", "WithMirrorButton", false}}) {
        SCOPED_TRACE(c.press);
        Press(c.press);
        // The other design once one is chosen changes nothing.
        engine::testkit::Press(kControls + c.other);
        EXPECT_FALSE(periscope->WithMirrorBtn->interactable);
        EXPECT_FALSE(periscope->WithoutMirrorBtn->interactable);
        EXPECT_TRUE(Shown(kControls + c.press + "/" + c.press + "Mark"));
        EXPECT_FALSE(Shown(kControls + c.other + "/" + c.other + "Mark"));
        EXPECT_EQ(Shown(kBench + "Submarine/Pipe/Mirror"), c.mirrors);
        EXPECT_EQ(Shown(kBench + "Submarine/Pipe/Mirror1"), c.mirrors);
        // Under water only once the tube and its mirrors are in.
        world.RunFor(10.5f);
        EXPECT_FALSE(periscope->Underwater->interactable);
        engine::testkit::Press(kControls + "UnderwaterButton");  // a press however it comes takes nothing
        EXPECT_FALSE(periscope->DepthSlider->interactable);
        world.RunFor(1);
        EXPECT_TRUE(periscope->Underwater->interactable);
        engine::testkit::Click(world, "Canvas/ResetButton");
        world.RunFor(1);
        engine::testkit::Click(world, "Canvas/ObjectivePanel/ObjectiveNext");
        periscope = Periscopecontroller::instance.get();
        ASSERT_NE(periscope, nullptr);
    }
}

TEST_F(PeriscopeBench, OnlyTheSlidersVeryTopAwaitsTheHatchAndOnce) {
    Press("WithMirrorButton");
    world.RunFor(11.5f);
    Press("UnderwaterButton");
    EXPECT_FALSE(periscope->Underwater->interactable);
    EXPECT_TRUE(periscope->DepthSlider->interactable);
    const float top = periscope->DepthSlider->maxValue;
    Depth(top - 0.001f);
    world.Step();
    EXPECT_FLOAT_EQ(periscope->Submarine->transform()->localPosition.y, top - 0.001f);
    EXPECT_FALSE(Awaited("Submarine/Hatch"));
    EXPECT_EQ(periscope->count, 0);
    Depth(top);
    world.Step();
    EXPECT_TRUE(Awaited("Submarine/Hatch"));
    EXPECT_EQ(periscope->count, 1);
    // Down and up again: the same step, still the hatch.
    Depth(periscope->DepthSlider->minValue);
    Depth(top);
    world.Step();
    EXPECT_EQ(run->currentObjectIndex(), 0);
    EXPECT_FALSE(Awaited("Room/Eyepiece"));
}

TEST_F(PeriscopeBench, TheEyepieceShowsTheDesignsViewAndTheRayDiagramEndsTheRunOnce) {
    struct Case {
        std::string design;
        bool dark;
        std::string inference;
    };
    for (const Case& c : {Case{"WithMirrorButton", false, Periscopecontroller::kWithMirrors},
                          Case{"WithoutMirrorButton", true, Periscopecontroller::kWithoutMirrors}}) {
        SCOPED_TRACE(c.design);
        UpToTheHatch(c.design);
        engine::testkit::PressPart(world, kBench + "Submarine/Hatch");
        world.RunFor(2.5f);
        EXPECT_TRUE(Shown(kBench + "Room"));
        EXPECT_FALSE(Shown(kBench + "Sea"));
        EXPECT_FALSE(Shown(kBench + "Submarine"));
        EXPECT_TRUE(Awaited("Room/Eyepiece"));
        EXPECT_FALSE(periscope->RayDiagramBtn->interactable);
        engine::testkit::PressPart(world, kBench + "Room/Eyepiece");
        world.RunFor(3);
        EXPECT_FALSE(Shown(kBench + "PeriscopeCanvas/PeriscopeView"));
        world.RunFor(1.5f);
        EXPECT_TRUE(Shown(kBench + "PeriscopeCanvas/PeriscopeView"));
        EXPECT_EQ(Shown(kBench + "PeriscopeCanvas/PeriscopeView/DarkTube"), c.dark);
        EXPECT_FALSE(InferencePanelSetText::instance->IsUp());
        Press("RayDiagramButton");
        EXPECT_TRUE(Shown(kBench + "Sea"));
        EXPECT_TRUE(Shown(kBench + "MirrorRayDiagram/RayFromShip"));
        EXPECT_EQ(Shown(kBench + "MirrorRayDiagram/RayDownTube"), !c.dark);
        EXPECT_EQ(Shown(kBench + "MirrorRayDiagram/RayBlocked"), c.dark);
        world.RunFor(1.5f);
        EXPECT_TRUE(InferencePanelSetText::instance->IsUp());
        EXPECT_NE(engine::testkit::TextOf("InferenceCanvas/InferencePanel/Tray/Message").find(c.inference),
                  std::string::npos);
        EXPECT_EQ(periscope->count, 2);
        // A second press shows the diagram again and ends nothing more.
        Press("RayDiagramButton");
        EXPECT_EQ(periscope->count, 2);
        engine::testkit::Click(world, "Canvas/ResetButton");
        world.RunFor(1);
        engine::testkit::Click(world, "Canvas/ObjectivePanel/ObjectiveNext");
        periscope = Periscopecontroller::instance.get();
        ASSERT_NE(periscope, nullptr);
        run = periscope->GetComponentInParent<ExperimentObject>();
    }
}

// The panel of the periscope's controls fits what it shows as they come one by one: no empty place
// under its buttons waits for the depth slider (it stood a third of the panel high), nor under the
// slider for the ray diagram, which takes the slider's place.
TEST_F(PeriscopeBench, TheControlsPanelFitsWhatItShowsAtEachStage) {
    using RTU = engine::RectTransformUtility;
    const std::function<void()> designed = [&] { Press("WithMirrorButton"); };
    const std::function<void()> underWater = [&] {
        world.RunFor(11.5f);
        Press("UnderwaterButton");
    };
    const std::function<void()> atDepth = [&] { Depth(periscope->DepthSlider->maxValue); };
    const std::function<void()> inside = [&] {
        engine::testkit::PressPart(world, kBench + "Submarine/Hatch");
        world.RunFor(2.5f);
    };
    const std::function<void()> diagram = [&] {
        engine::testkit::PressPart(world, kBench + "Room/Eyepiece");
        world.RunFor(4.5f);
        Press("RayDiagramButton");
    };
    struct Stage {
        const char* name;
        const std::function<void()>* step;
        const char* lowest;  // the lowest control shown
    };
    const Stage stages[] = {{"as it opens", nullptr, "UnderwaterButton"},
                            {"designed", &designed, "UnderwaterButton"},
                            {"under water", &underWater, "DepthContainer"},
                            {"at periscope depth", &atDepth, "DepthContainer"},
                            {"inside the submarine", &inside, "RayDiagramButton"},
                            {"at the ray diagram", &diagram, "RayDiagramButton"}};
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        if (stage.step) (*stage.step)();
        world.Step();
        const engine::Rect panel =
            RTU::ScreenRect(engine::testkit::Any(kControls.substr(0, kControls.size() - 1))->transform());
        const engine::Rect lowest =
            RTU::ScreenRect(engine::testkit::Any(kControls + stage.lowest)->transform());
        ASSERT_TRUE(Shown(kControls + stage.lowest));
        // Screen y runs up: the panel's foot a little below the lowest control's, no more.
        EXPECT_LE(panel.y, lowest.y) << stage.lowest << " stands out of the panel";
        EXPECT_LT(lowest.y - panel.y, 30) << "an empty place under " << stage.lowest;
        for (const char* control : {"WithMirrorButton", "WithoutMirrorButton", "UnderwaterButton",
                                    "DepthContainer", "RayDiagramButton"}) {
            if (!Shown(kControls + control)) continue;
            const engine::Rect c = RTU::ScreenRect(engine::testkit::Any(kControls + control)->transform());
            EXPECT_GE(c.y, lowest.y - 0.5f) << control << " below " << stage.lowest;
        }
    }
}

// In the tour the eyepiece, the bench's last part, leaves the tour on the periscope: the ray diagram
// hands it on to the next experiment.
TEST_F(PeriscopeBench, InTheTourTheRayDiagramNotTheEyepieceLeadsOn) {
    InstructionDataScript::instance->isInstructionClick = true;
    engine::testkit::Click(world, "Canvas/ResetButton");  // the bench again, as the tour opens it
    world.RunFor(1);
    periscope = Periscopecontroller::instance.get();
    ASSERT_NE(periscope, nullptr);
    const std::string next = "Canvas/ResetButton/NextExperimentHint";
    UpToTheHatch("WithMirrorButton");
    engine::testkit::PressPart(world, kBench + "Submarine/Hatch");
    world.RunFor(2.5f);
    engine::testkit::PressPart(world, kBench + "Room/Eyepiece");
    world.RunFor(4.5f);
    EXPECT_FALSE(Shown(next));
    Press("RayDiagramButton");
    world.RunFor(1.5f);
    EXPECT_TRUE(Shown(next));
}

}  // namespace
