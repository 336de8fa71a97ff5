// The mirrors-and-lenses mission on the light lab's own scene, headless at a fixed step: each strip
// read through its two devices in turn (the view shown 2 s after the choice, for 3 s), the burn
// unlocked 5 s after the magnifying one, then each device held at the five heights: the diverging
// one goes back after a full trial, the converging one burns the strip at its focus; the run ends
// with the inference.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextMesh.h"
#include "experiments/physics/light_tk604/LabFrame.h"
#include "experiments/physics/light_tk604/MirrorsLenses.h"
#include "tests/experiments/physics/light_tk604/LightLabScene.h"

namespace {

using namespace Light_TK604;
using engine::testkit::Shown;
using Device = LenseController::Device;
using Phase = LenseController::Phase;

const std::string kBench = "Main/Mirrors & Lenses/MirrorsLensesBench(Clone)/";
const std::string kUi = kBench + "MissionCanvas/";

struct Mission : light_tk604_test::LightLabScene {
    LenseController* mission = nullptr;
    void SetUp() override {
        Load();
        Open(kMirrorsLenses);
        mission = LenseController::instance.get();
        ASSERT_NE(mission, nullptr);
    }
    bool Usable(const std::string& button) {
        auto* b = engine::testkit::Any(kUi + button)->GetComponent<engine::Button>();
        return b && b->interactable;
    }
    // The device's button, from its panel, as the student chooses it.
    void Choose(Device d) {
        const bool lens = d == Device::ConcaveLens || d == Device::ConvexLens;
        engine::testkit::Click(world, kUi + (lens ? "MissionControls/LensButton" : "MissionControls/MirrorButton"));
        static const char* names[] = {"LensChoice/ConcaveLensButton", "LensChoice/ConvexLensButton",
                                      "MirrorChoice/ConvexMirrorButton", "MirrorChoice/ConcaveMirrorButton"};
        engine::testkit::Click(world, kUi + names[static_cast<int>(d)]);
    }
    void Height(int k) {
        engine::testkit::SetSlider(kUi + "HeightControls/HeightSlider", static_cast<float>(k));
        world.Step();
    }
    float DeviceY(Device d) { return mission->DeviceObject(d)->transform()->localPosition.y; }
    // The strip's two devices read, the burn pressed.
    void Read(Device smaller, Device larger, const char* view) {
        Choose(smaller);
        world.RunFor(2.5f);
        EXPECT_TRUE(Shown(kUi + "DeviceView/" + view));
        world.RunFor(3);
        EXPECT_FALSE(Shown(kUi + "DeviceView"));
        Choose(larger);
        world.RunFor(4.5f);
        EXPECT_FALSE(Usable("MissionControls/BurnButton"));
        world.RunFor(1);
        ASSERT_TRUE(Usable("MissionControls/BurnButton"));
        engine::testkit::Click(world, kUi + "MissionControls/BurnButton");
    }
    // A full trial of the heights with a device that never burns.
    void Trial(Device d) {
        Choose(d);
        world.RunFor(2.5f);
        ASSERT_TRUE(Shown(kBench + "Holder"));
        for (int k : {2, 3, 4, 5, 4, 5}) Height(k);
        EXPECT_FALSE(Shown(kBench + "Holder"));
    }
    void Burn(Device d, const std::string& strip) {
        Choose(d);
        world.RunFor(2.5f);
        for (int k : {2, 3, 4}) Height(k);
        EXPECT_TRUE(Shown(kBench + "SunFocus"));
        world.RunFor(3.2f);
        EXPECT_TRUE(Shown(kBench + "Smoke"));
        EXPECT_FALSE(mission->HeightSlider->interactable);
        world.RunFor(3);
        EXPECT_TRUE(Shown(kBench + strip + "/Burnt"));
        world.RunFor(4.2f);
        EXPECT_FALSE(Shown(kBench + strip));
        EXPECT_FALSE(Shown(kBench + "Holder"));
    }
};

TEST_F(Mission, EachStripIsReadThenBurntOnlyByTheConvergingDeviceAndTheRunEndsWithTheInference) {
    EXPECT_TRUE(Shown(kBench + "Shutters"));
    EXPECT_FALSE(Shown(kBench + "Sunrays"));
    Read(Device::ConcaveLens, Device::ConvexLens, "ConcaveLensView");
    EXPECT_FALSE(Shown(kBench + "Shutters"));
    EXPECT_TRUE(Shown(kBench + "Sunrays"));
    EXPECT_EQ(mission->phase, Phase::BurnWithLenses);
    Trial(Device::ConcaveLens);
    EXPECT_TRUE(Shown(kBench + "Paper1/Fresh"));
    Burn(Device::ConvexLens, "Paper1");
    EXPECT_EQ(mission->phase, Phase::ReadWithMirrors);
    EXPECT_FALSE(Usable("MissionControls/LensButton"));
    EXPECT_TRUE(Usable("MissionControls/MirrorButton"));

    Read(Device::ConvexMirror, Device::ConcaveMirror, "ConvexMirrorView");
    Trial(Device::ConvexMirror);
    EXPECT_TRUE(Shown(kBench + "Paper2/Fresh"));
    Burn(Device::ConcaveMirror, "Paper2");
    EXPECT_EQ(mission->phase, Phase::Done);
    ASSERT_TRUE(world.RunUntil(
        [] { return engine::testkit::ShownTextOf("InferenceCanvas/InferencePanel/Tray/Message").find("converge") !=
                    std::string::npos; },
        6));
}

TEST_F(Mission, TheHeightsOfADeviceInTheHolder) {
    Read(Device::ConcaveLens, Device::ConvexLens, "ConcaveLensView");
    // The concave lens: at the fifth height too soon it stays; the sixth change there sends it back.
    Choose(Device::ConcaveLens);
    world.RunFor(2.5f);
    const float rest = 0.006f;
    struct Case {
        int height;
        bool held;
    } concave[] = {{5, true}, {3, true}, {4, true}, {5, true}, {4, true}, {5, false}};
    for (const Case& c : concave) {
        Height(c.height);
        EXPECT_EQ(Shown(kBench + "Holder"), c.held) << c.height;
        if (c.held) {
            EXPECT_NEAR(DeviceY(Device::ConcaveLens), 0.06f + 0.04f * (c.height - 1), 1e-4) << c.height;
        }
    }
    EXPECT_NEAR(DeviceY(Device::ConcaveLens), rest, 1e-4);

    // The convex lens: leaving its focus within 3 s stops the burning, at any other height.
    Choose(Device::ConvexLens);
    world.RunFor(2.5f);
    for (int away : {5, 3}) {
        Height(4);
        world.RunFor(2.5f);
        Height(away);
        EXPECT_FALSE(Shown(kBench + "SunFocus")) << away;
        world.RunFor(8);
        EXPECT_FALSE(Shown(kBench + "Smoke")) << away;
        EXPECT_TRUE(Shown(kBench + "Paper1/Fresh")) << away;
        EXPECT_TRUE(mission->HeightSlider->interactable) << away;
        EXPECT_TRUE(Shown(kBench + "Holder")) << away;
    }
}

TEST_F(Mission, TheDevicesComeInTheirOrderAndOneAtATime) {
    // Before the first strip is read: the mirrors, the convex lens and the burn refuse the press.
    EXPECT_FALSE(Usable("MissionControls/MirrorButton"));
    EXPECT_FALSE(Usable("MissionControls/BurnButton"));
    EXPECT_FALSE(Usable("LensChoice/ConvexLensButton"));
    mission->ConvexMirrorCliked();  // a device of the other strip does nothing
    EXPECT_NEAR(DeviceY(Device::ConvexMirror), 0.006f, 1e-4);
    Choose(Device::ConcaveLens);
    EXPECT_FALSE(Usable("LensChoice/ConcaveLensButton"));
    EXPECT_TRUE(Usable("LensChoice/ConvexLensButton"));
    // A second device while the first is still over the strip waits its turn.
    mission->ConvexLenseCliked();
    EXPECT_NEAR(DeviceY(Device::ConvexLens), 0.006f, 1e-4);
    world.RunFor(5.5f);
    EXPECT_NEAR(DeviceY(Device::ConcaveLens), 0.006f, 1e-4);
    // A second Burn does nothing more: the phase moves on once.
    Choose(Device::ConvexLens);
    world.RunFor(5.5f);
    engine::testkit::Click(world, kUi + "MissionControls/BurnButton");
    mission->BurnCode();
    EXPECT_EQ(mission->phase, Phase::BurnWithLenses);
}

TEST_F(Mission, TheRayDiagramOpensOnTheDeviceInUseAndItsButtonsSwitchIt) {
    struct Case {
        Device device;
        const char* diagram;
    } cases[] = {{Device::ConcaveLens, "ConcaveLensDiagram"}, {Device::ConvexLens, "ConvexLensDiagram"}};
    for (const Case& c : cases) {
        Choose(c.device);
        world.RunFor(5.5f);
        engine::testkit::Click(world, kUi + "MissionControls/RayDiagramButton");
        EXPECT_TRUE(Shown(kUi + "RayDiagramPanel/" + c.diagram)) << c.diagram;
        engine::testkit::Click(world, kUi + "RayDiagramPanel/CloseDiagram");
        EXPECT_FALSE(Shown(kUi + "RayDiagramPanel"));
    }
    engine::testkit::Click(world, kUi + "MissionControls/RayDiagramButton");
    const char* all[] = {"ConcaveLensDiagram", "ConvexLensDiagram", "ConcaveMirrorDiagram", "ConvexMirrorDiagram"};
    for (int k = 0; k < 4; ++k) {
        engine::testkit::Click(world, kUi + "RayDiagramPanel/Diagram" + std::to_string(k));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(kUi + "RayDiagramPanel/" + all[i]), i == k) << k << " " << i;
    }
    // A press on the bench, away from every screen control, puts the diagram away.
    engine::testkit::PressPart(world, kBench + "ConcaveMirror");
    EXPECT_FALSE(Shown(kUi + "RayDiagramPanel"));
}

// In the tour each control the student uses next shows its hint: the lens, the second lens once the
// first has been looked through, the burn, then the lens again for the heights.
TEST_F(Mission, TheTourHintsAtEachControlInTurn) {
    InstructionDataScript::instance->isInstructionClick = true;
    engine::testkit::Click(world, "Canvas/ResetButton");  // the bench again, as the tour opens it
    world.RunFor(1);
    mission = LenseController::instance.get();
    ASSERT_NE(mission, nullptr);
    const std::string lensHint = kUi + "MissionControls/LensButton/LensButtonHint";
    const std::string burnHint = kUi + "MissionControls/BurnButton/BurnButtonHint";
    struct Step {
        std::function<void()> gesture;
        bool lens, burn;
    } steps[] = {
        {[] {}, true, false},
        {[&] { Choose(Device::ConcaveLens); world.RunFor(2.5f); }, false, false},
        {[&] { world.RunFor(3); }, true, false},
        {[&] { Choose(Device::ConvexLens); world.RunFor(5.5f); }, false, true},
        {[&] { engine::testkit::Click(world, kUi + "MissionControls/BurnButton"); }, true, false},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].gesture();
        EXPECT_EQ(Shown(lensHint), steps[i].lens) << i;
        EXPECT_EQ(Shown(burnHint), steps[i].burn) << i;
    }
}

// Each device's name lies on the table before it, clear of its handle's end: a letter the handle
// cuts into is left out whole ("Conc ve lens").
TEST_F(Mission, EachDevicesNameLiesClearOfItsHandle) {
    for (const char* device : {"ConcaveLens", "ConvexLens", "ConvexMirror", "ConcaveMirror"}) {
        auto* handle = engine::testkit::Any(kBench + device + "/" + device + "Handle")->GetComponent<engine::Renderer>();
        auto* name = engine::testkit::Any(kBench + device + "Label")->GetComponent<engine::TextMesh>();
        ASSERT_TRUE(handle && name) << device;
        // The words lie flat, their first line towards the device; a line is characterSize x
        // fontSize / 10 high, a quarter more with its spacing.
        int lines = 1;
        for (char c : name->text) lines += c == '\n';
        const float half = lines * 1.25f * name->characterSize * name->fontSize / 10 / 2;
        EXPECT_LT(name->transform()->position().z + half, handle->bounds().min().z) << device;
    }
}

}  // namespace
