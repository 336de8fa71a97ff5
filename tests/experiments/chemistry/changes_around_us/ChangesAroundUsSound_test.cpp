// The rail-track bench's train as a student hears it: its sound goes to the file output device,
// which is read back; the lab's sound button silences it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Time.h"
#include "engine/media/AudioFileOutput.h"
#include "engine/media/AudioListener.h"
#include "engine/media/MediaSystem.h"
#include "engine/testing/Probes.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/changes_around_us/LabFrame.h"

namespace {

using engine::testkit::Obj;

const std::string kScene =
    std::string(QUILLET_CONTENT_DIR) + "/experiments/chemistry/changes_around_us/scenes/ChangesAroundUs.json";

struct TrainSound : ::testing::Test {
    engine::testkit::TestWorld world;
    std::string file;
    void SetUp() override {
        engine::Time::timeScale = 1;
        engine::AudioListener::volume = 1;
        // The app's own folder, where the content build puts the labs' sounds.
        engine::Resources::SetFolder(std::string(QUILLET_CONTENT_DIR) + "/resources");
        file = (world.dataFolder() / "heard.wav").string();
        std::string error;
        auto out = engine::AudioFileOutput::Create(file, error);
        ASSERT_TRUE(out) << error;
        engine::MediaSystem::SetOutput(std::move(out));
        auto r = world.LoadSceneFile(kScene);
        ASSERT_TRUE(r.ok) << r.error;
        world.Step();
        ChangesAroundUs::EventManager::TriggerEvent("triggerExperiment",
                                                    std::string(ChangesAroundUs::kRailTracks));
        world.Step();
    }
    void TearDown() override {
        engine::MediaSystem::SetOutput(nullptr);
        engine::Resources::SetFolder("");
        engine::AudioListener::volume = 1;
    }
    // The seconds of sound written since sample frame `from`, and the frames written.
    std::pair<float, long long> Heard(long long from) const { return engine::testkit::SecondsHeard(file, from); }
    void RunTheTrain() {
        Obj("TrainButton")->GetComponent<engine::Button>()->onClick.Invoke();
        world.RunFor(3);
    }
};

TEST_F(TrainSound, TheTrainSoundsUnmutedAndIsSilentMuted) {
    auto [before, start] = Heard(0);
    EXPECT_EQ(before, 0) << "the bench is quiet until the train runs";
    RunTheTrain();
    auto [running, end] = Heard(start);
    EXPECT_GT(running, 1.5f) << "the train and its wheels on the rail joints sound while it runs";

    world.RunFor(8);  // the run ends
    auto [after, quiet] = Heard(end);
    (void)after;
    engine::testkit::Click(world, "UICanvas/SoundButton");  // mute
    ASSERT_EQ(engine::AudioListener::volume, 0);
    RunTheTrain();
    auto [muted, total] = Heard(quiet);
    EXPECT_GT(total, quiet) << "the file went on with the frames";
    EXPECT_EQ(muted, 0) << "a muted lab is silent";
}

}  // namespace
