// The ice cubes clink as they drop into the beaker: half a second after Add ice, the cubes chosen
// (and only those) sound, heard through the sound output as a student would hear them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/AudioFileOutput.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaSystem.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"

namespace {

const std::string kScene = std::string(QUILLET_CONTENT_DIR) +
                           "/experiments/physics/specific_and_latent_heat/scenes/SpecificAndLatentHeat.json";

TEST(SpecificAndLatentHeatSound, TheChosenIceCubesClinkAsTheyDropIn) {
    // The time scale and listener volume are static, so a value left by an earlier test in the
    // same process would carry over into this one.
    engine::Time::timeScale = 1;
    engine::AudioListener::volume = 1;
    engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
    engine::testkit::TestWorld world;
    const std::string file = (world.dataFolder() / "heard.wav").string();
    std::string error;
    auto out = engine::AudioFileOutput::Create(file, error);
    ASSERT_TRUE(out) << error;
    // The output is in place before the scene loads. Restore is declared after world, so it is
    // destroyed first: the output is detached while world still exists, even when a failed ASSERT
    // returns early.
    engine::MediaSystem::SetOutput(std::move(out));
    struct Restore {
        ~Restore() {
            engine::MediaSystem::SetOutput(nullptr);
            engine::Resources::SetFolder("");
        }
    } restore;
    auto r = world.LoadSceneFile(kScene);
    ASSERT_TRUE(r.ok) << r.error;
    world.RunFor(1.5f);
    engine::testkit::Click(world, "ContextualHelp/GamePlan/GamePlanBox/CloseGamePlan");
    engine::testkit::PressPart(world, "IceBeaker");
    ASSERT_TRUE(world.RunUntil([] { return engine::testkit::Shown("Canvas/IcePanel"); }, 3));
    engine::testkit::SetSlider("Canvas/IcePanel/IceCountSlider", 3);
    world.Step();
    // The second value marks where this reading ended; passing it back at the end counts only what
    // is heard after Add ice.
    auto [quiet, start] = engine::testkit::SecondsHeard(file, 0);
    EXPECT_EQ(quiet, 0) << "the bench is silent before the ice goes in";
    engine::testkit::Click(world, "Canvas/IcePanel/AddIce");
    world.RunFor(0.3f);
    auto cubeSounds = [] {
        int playing = 0;
        // All four names are checked though three cubes are chosen, so a fourth one sounding would
        // give 4 and fail. A cube that isn't found adds nothing.
        for (int k = 0; k < 4; ++k)
            if (auto* cube = engine::testkit::Any("IceCube" + std::to_string(k)))
                playing += cube->GetComponent<engine::AudioSource>()->isPlaying();
        return playing;
    };
    EXPECT_EQ(cubeSounds(), 0) << "the cubes clink as they land, half a second after Add ice";
    // This brings the time since Add ice to 0.3 + 0.3 = 0.6 s, just past the half-second drop.
    world.RunFor(0.3f);
    EXPECT_EQ(cubeSounds(), 3);
    world.RunFor(0.5f);
    EXPECT_GT(engine::testkit::SecondsHeard(file, start).first, 0.05f) << "the clinks are heard";
}

}  // namespace
