#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/VideoPlayer.h"
#include "engine/testing/TestWorld.h"

using engine::GameObject;
using engine::VideoClip;
using engine::VideoPlayer;

namespace {

struct Heard {
    int prepared = 0, started = 0, ended = 0, errors = 0;
    std::string lastError;
};

VideoPlayer* Player(double length, Heard& heard, const char* name = "Screen") {
    auto* p = GameObject::Create(name)->AddComponent<VideoPlayer>();
    p->playOnAwake = false;
    auto clip = std::make_shared<VideoClip>();
    clip->name = "germination";
    clip->length = length;
    clip->frameRate = 25;
    p->set_clip(clip);
    p->prepareCompleted.AddListener([&heard](VideoPlayer*) { ++heard.prepared; });
    p->started.AddListener([&heard](VideoPlayer*) { ++heard.started; });
    p->loopPointReached.AddListener([&heard](VideoPlayer*) { ++heard.ended; });
    p->errorReceived.AddListener([&heard](VideoPlayer*, std::string e) {
        ++heard.errors;
        heard.lastError = e;
    });
    return p;
}

}  // namespace

TEST(Video, PrepareCompletesOnTheNextFrameOnce) {
    engine::testkit::TestWorld world;
    Heard heard;
    auto* p = Player(4, heard);
    EXPECT_DOUBLE_EQ(p->length(), 4) << "a clip knows its length before preparing";
    EXPECT_EQ(p->frameCount(), 100);
    p->Prepare();
    EXPECT_FALSE(p->isPrepared());
    world.Step();
    EXPECT_TRUE(p->isPrepared());
    EXPECT_EQ(heard.prepared, 1);
    EXPECT_FALSE(p->isPlaying());
    p->Prepare();
    world.RunFor(1);
    EXPECT_EQ(heard.prepared, 1) << "preparing a prepared player does nothing";
    EXPECT_EQ(p->time(), 0);
}

TEST(Video, EndEventFiresOnceAtTheLength) {
    engine::testkit::TestWorld world;
    Heard heard;
    auto* p = Player(2, heard);
    p->Play();
    world.Step();
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(heard.prepared, 1);
    world.Step();
    EXPECT_EQ(heard.started, 1);
    world.RunFor(1.9f);
    EXPECT_EQ(heard.ended, 0);
    EXPECT_LT(p->frame(), p->frameCount());
    world.RunFor(0.2f);
    EXPECT_EQ(heard.ended, 1);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_DOUBLE_EQ(p->time(), 2);
    EXPECT_EQ(p->frame(), p->frameCount()) << "a finished video reports its last frame index as the count";
    world.RunFor(3);
    EXPECT_EQ(heard.ended, 1);

    p->Play();  // after the end: from the start again
    world.Step();
    EXPECT_TRUE(p->isPlaying());
    EXPECT_LT(p->time(), 0.1);
}

TEST(Video, LoopingVideoRestartsAndReportsEachPass) {
    engine::testkit::TestWorld world;
    Heard heard;
    auto* p = Player(1, heard);
    p->isLooping = true;
    p->Play();
    world.RunFor(3.55f);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(heard.ended, 3);
    EXPECT_NEAR(p->time(), 0.5, 0.05);
}

TEST(Video, PauseHoldsAndStopRewindsAndUnprepares) {
    engine::testkit::TestWorld world;
    Heard heard;
    auto* p = Player(10, heard);
    p->Play();
    world.RunFor(2);
    p->Pause();
    EXPECT_TRUE(p->isPaused());
    EXPECT_FALSE(p->isPlaying());
    double at = p->time();
    world.RunFor(1);
    EXPECT_DOUBLE_EQ(p->time(), at);
    p->Play();
    world.Step(0.5f);
    EXPECT_NEAR(p->time(), at + 0.5, 1e-6);
    EXPECT_EQ(heard.started, 1) << "resuming is not a new start";

    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isPrepared());
    EXPECT_EQ(p->time(), 0);
    EXPECT_EQ(p->frame(), -1);
    p->Play();
    world.RunFor(0.1f);
    EXPECT_EQ(heard.prepared, 2);
}

TEST(Video, PausedBeforePreparedStaysOnTheFirstFrame) {
    engine::testkit::TestWorld world;
    Heard heard;
    auto* p = Player(5, heard);
    p->Play();
    p->Pause();
    world.RunFor(1);
    EXPECT_TRUE(p->isPrepared());
    EXPECT_EQ(p->time(), 0);
    EXPECT_EQ(heard.started, 0);
    p->Play();
    world.RunFor(1);
    EXPECT_EQ(heard.started, 1);
    EXPECT_GT(p->time(), 0.5);
}

TEST(Video, SeekBeforeAndWhilePlaying) {
    engine::testkit::TestWorld world;
    Heard heard;
    auto* p = Player(10, heard);
    p->set_time(4);
    p->Play();
    world.Step();
    EXPECT_DOUBLE_EQ(p->time(), 4);
    p->set_frame(200);
    EXPECT_DOUBLE_EQ(p->time(), 8);
    p->set_time(99);
    EXPECT_DOUBLE_EQ(p->time(), 10) << "clamped to the length";
}

TEST(Video, TimeModes) {
    engine::testkit::TestWorld world;
    Heard a, b;
    auto* real = Player(10, a, "Real");
    auto* game = Player(10, b, "Game");
    game->timeUpdateMode = engine::VideoTimeUpdateMode::GameTime;
    real->Play();
    game->Play();
    world.RunFor(0.1f);
    double r0 = real->time(), g0 = game->time();
    engine::Time::timeScale = 0;
    world.RunFor(1);
    engine::Time::timeScale = 1;
    EXPECT_NEAR(real->time() - r0, 1, 0.02);
    EXPECT_DOUBLE_EQ(game->time(), g0);
}

TEST(Video, UrlVideosFromFilesWithTheirDescription) {
    engine::testkit::TestWorld world;
    Heard heard;
    auto* p = Player(0, heard);
    p->source = engine::VideoSource::Url;
    auto file = world.dataFolder() / "lens.mp4";
    std::ofstream(file) << "not really a video";
    std::ofstream(file.string() + ".json") << R"({"length": 3, "frameRate": 30})";
    p->set_url(file.string());
    p->Play();
    world.Step();
    EXPECT_TRUE(p->isPrepared());
    EXPECT_DOUBLE_EQ(p->length(), 3);
    EXPECT_EQ(p->frameCount(), 90);

    auto other = world.dataFolder() / "other.mp4";
    std::ofstream(other) << "x";
    p->set_url("file://" + other.string());
    EXPECT_FALSE(p->isPrepared()) << "a new address lets go of the old video";
    p->Play();
    world.Step();
    EXPECT_DOUBLE_EQ(p->length(), VideoPlayer::defaultUrlLength);

    VideoPlayer::lengthOfUrl = [](const std::string& url) -> std::optional<double> {
        if (url.find("example.org") != std::string::npos) return 7.5;
        return std::nullopt;
    };
    p->set_url("https://media.example.org/v/eye.mp4");
    p->Play();
    world.Step();
    EXPECT_DOUBLE_EQ(p->length(), 7.5);
    VideoPlayer::lengthOfUrl = nullptr;
    EXPECT_EQ(heard.errors, 0);
}

TEST(Video, MissingContentIsReportedAndNothingPlays) {
    engine::testkit::TestWorld world;
    Heard heard;
    auto* p = Player(0, heard);
    p->set_clip(nullptr);
    p->Play();
    world.RunFor(0.5f);
    EXPECT_EQ(heard.errors, 1);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isPrepared());

    p->source = engine::VideoSource::Url;
    p->set_url((world.dataFolder() / "absent.mp4").string());
    p->Play();
    world.RunFor(0.5f);
    EXPECT_EQ(heard.errors, 2);
    EXPECT_NE(heard.lastError.find("absent.mp4"), std::string::npos);
    EXPECT_EQ(heard.prepared, 0);
    EXPECT_TRUE(world.log().Contains("cannot open video file"));
}

TEST(Video, SceneBoundEndEventAndPlayOnAwake) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({"objects": [
        {"id": 1, "name": "Panel"},
        {"id": 2, "name": "VideoPlayer", "components": [{"type": "VideoPlayer",
            "clip": {"name": "pollination", "length": 1.5},
            "loopPointReached": [{"target": {"ref": 1}, "method": "SetActive", "argument": false}]}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    auto* p = GameObject::Find("VideoPlayer")->GetComponent<VideoPlayer>();
    GameObject* panel = GameObject::Find("Panel");
    world.RunFor(1);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_TRUE(panel->activeSelf());
    world.RunFor(1);
    EXPECT_FALSE(panel->activeSelf());

    // Hiding the player stops it; showing it again plays from the start.
    p->gameObject()->SetActive(false);
    EXPECT_FALSE(p->isPrepared());
    p->gameObject()->SetActive(true);
    world.RunFor(0.2f);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_LT(p->time(), 0.2);
}
