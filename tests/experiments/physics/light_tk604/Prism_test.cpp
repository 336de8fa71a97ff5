// The prism on the light lab's own scene, headless at a fixed step: the torch shows the single
// prism's spectrum, and makes the second prism the awaited step 4 s after it is first switched on;
// the placed second prism brings the recombined white light 2 s later, and the torch then shows
// the light through both prisms; the run ends with the inference.
#include "experiments/physics/light_tk604/Prism.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "experiments/physics/light_tk604/LabFrame.h"
#include "tests/experiments/physics/light_tk604/LightLabScene.h"

namespace {

using namespace Light_TK604;

const std::string kBench = "Main/Prism/PrismBench(Clone)/";

struct PrismBench : light_tk604_test::LightLabScene {
    PrismController* prism = nullptr;
    ExperimentObject* run = nullptr;
    void SetUp() override {
        Load();
        Open(kPrism);
        prism = PrismController::instance.get();
        ASSERT_NE(prism, nullptr);
        run = prism->GetComponentInParent<ExperimentObject>();
        ASSERT_NE(run, nullptr);
    }
    void Torch(bool on) {
        engine::testkit::Click(world, kBench + (on ? "PrismCanvas/TorchOnButton" : "PrismCanvas/TorchOffButton"));
    }
    struct Lights {
        bool beam, spectrum, between, white;
        bool operator==(const Lights&) const = default;
    };
    Lights Shown() {
        using engine::testkit::Shown;
        return {Shown(kBench + "TorchLight"), Shown(kBench + "SpectrumLight"), Shown(kBench + "BetweenPrismsLight"),
                Shown(kBench + "RecombinedLight")};
    }
    bool SecondPrismAwaited() {
        auto* c = engine::testkit::Any(kBench + "SecondPrism")->GetComponent<engine::Collider>();
        return c && c->enabled();
    }
};

TEST_F(PrismBench, TheTorchShowsTheSpectrumAndReadiesTheSecondPrismOnce) {
    EXPECT_EQ(Shown(), (Lights{false, false, false, false}));
    EXPECT_FALSE(SecondPrismAwaited());
    Torch(true);
    EXPECT_EQ(Shown(), (Lights{true, true, false, false}));
    EXPECT_FALSE(prism->TorchToggle->interactable);
    EXPECT_EQ(run->currentObjectIndex(), 1);
    // Off and on again before the second prism: the single prism's spectrum again, no second step.
    Torch(false);
    EXPECT_EQ(Shown(), (Lights{false, false, false, false}));
    Torch(true);
    EXPECT_EQ(Shown(), (Lights{true, true, false, false}));
    EXPECT_EQ(run->currentObjectIndex(), 1);
    world.RunFor(3);
    EXPECT_FALSE(SecondPrismAwaited());
    world.RunFor(1.5f);
    EXPECT_TRUE(SecondPrismAwaited());
}

TEST_F(PrismBench, TheSecondPrismRecombinesTheColoursAndEndsTheRun) {
    Torch(true);
    world.RunFor(4.5f);
    engine::testkit::PressPart(world, kBench + "SecondPrism");
    world.RunFor(1);
    EXPECT_EQ(Shown(), (Lights{true, true, false, false}));
    world.RunFor(1.5f);
    EXPECT_EQ(Shown(), (Lights{true, false, true, true}));
    world.RunFor(2);
    EXPECT_EQ(run->currentObjectIndex(), 2);
    world.RunFor(1.5f);
    EXPECT_TRUE(InferencePanelSetText::instance->IsUp());
    // After the second prism the torch shows the light through both.
    Torch(false);
    Torch(true);
    EXPECT_EQ(Shown(), (Lights{true, false, true, true}));
}

// In the tour the torch's hint is read beside "Torch on", wholly on the screen: it is not drawn under
// "Torch off" just above it, nor cut at the window's edge, on a laptop's screen or a wide one.
TEST_F(PrismBench, TheTourTorchHintStandsClearOfTheOtherTorchButton) {
    InstructionDataScript::instance->isInstructionClick = true;
    engine::testkit::Click(world, "Canvas/ResetButton");  // the bench again, as the tour opens it
    world.RunFor(1);
    using engine::RectTransformUtility;
    for (auto [w, h] : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        engine::Screen::SetResolution(w, h);
        world.Step();
        auto* hint = engine::testkit::Obj(kBench + "PrismCanvas/TorchOnButton/TorchOnHint");
        ASSERT_NE(hint, nullptr) << "the tour shows the torch's hint";
        const engine::Rect at = RectTransformUtility::ScreenRect(hint->transform());
        for (const char* other : {"TorchOffButton", "TorchOnButton"})
            EXPECT_FALSE(at.Overlaps(RectTransformUtility::ScreenRect(
                engine::testkit::Obj(kBench + "PrismCanvas/" + other)->transform())))
                << "under " << other;
        EXPECT_GE(at.x, 0);
        EXPECT_LE(at.x + at.width, static_cast<float>(w));
    }
    engine::Screen::SetResolution(1920, 1080);
}

}  // namespace
