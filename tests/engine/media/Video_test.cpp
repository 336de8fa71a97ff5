/*
 * Checks a video player's events, clock and pictures, first with clips that hold only a length and
 * a frame rate, then with real files the ffmpeg tool encodes into the test world's data folder.
 * The helpers build a player with playOnAwake off and tie its events to a Heard owned by the test,
 * which then calls Play, Pause or a seek and steps the world by hand. Preparing, starting and
 * errors are looked for after a step, while a seek is read back at once. Some tests change static
 * settings (the time scale, the url length hook, the file limits) and put them back themselves.
 * The VideoDecode tests need ffmpeg on the path with its H.264 and VP9 encoders.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RawImage.h"

using engine::GameObject;
using engine::VideoClip;
using engine::VideoPlayer;
namespace fs = std::filesystem;

namespace {

// What one player has reported so far. The listeners hold a reference to it, so it must stay in
// place for as long as its player can raise an event.
struct Heard {
    int prepared = 0, started = 0, ended = 0, errors = 0;
    std::string lastError;
};

// Attaches counters and hands the same player back, so that a helper can end with it. It goes
// before Play or Prepare, or the early events would go uncounted.
VideoPlayer* Listen(VideoPlayer* p, Heard& heard) {
    p->prepareCompleted.AddListener([&heard](VideoPlayer*) { ++heard.prepared; });
    p->started.AddListener([&heard](VideoPlayer*) { ++heard.started; });
    p->loopPointReached.AddListener([&heard](VideoPlayer*) { ++heard.ended; });
    p->errorReceived.AddListener([&heard](VideoPlayer*, std::string e) {
        ++heard.errors;
        heard.lastError = e;
    });
    return p;
}

// A player whose clip has no file behind it, only numbers: the clock can be tested without
// decoding. At 25 frames a second a length of 4 gives 100 frames. Tests that replace the content
// pass a length of 0.
VideoPlayer* Player(double length, Heard& heard, const char* name = "Screen") {
    auto* p = GameObject::Create(name)->AddComponent<VideoPlayer>();
    p->playOnAwake = false;
    auto clip = std::make_shared<VideoClip>();
    clip->name = "germination";
    clip->length = length;
    clip->frameRate = 25;
    p->set_clip(clip);
    return Listen(p, heard);
}

// Real video files, made with the ffmpeg tool's test pattern, whose picture changes every frame.
// A test-pattern clip made by the ffmpeg tool; `args` are its output options.
fs::path MakeClip(const fs::path& folder, const std::string& file, const std::string& pattern,
                  const std::string& args) {
    fs::path out = folder / file;
    // The single quotes carry the pattern's colons and equals signs and the path through the shell
    // whole; a folder name with a single quote in it would break the command. -y overwrites
    // without asking, since a prompt would hang the test.
    std::string cmd = "ffmpeg -v error -y -f lavfi -i '" + pattern + "' " + args + " '" + out.string() + "'";
    // EXPECT and not ASSERT, because ASSERT can only return from a void function. After a failed
    // run the caller still gets the path, and the command is in the failure message.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return out;
}

// Ten frames a second keep the sums easy: frame n is due at n / 10 s, and the default 3 s make 30
// frames.
fs::path H264(const fs::path& folder, double seconds = 3) {
    return MakeClip(folder, "pattern.mp4", "testsrc=size=160x90:rate=10:duration=" + std::to_string(seconds),
                    "-c:v libx264 -pix_fmt yuv420p");
}

// Opened as binary so the bytes come through unchanged. A file that can't be opened gives an empty
// string, not an error.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The raw image sits on the same object as the player, where Picture looks for what is shown.
// Nothing is played yet: the caller decides when.
VideoPlayer* UrlPlayer(const std::string& url, Heard& heard) {
    auto* go = GameObject::Create("Screen");
    go->AddComponent<engine::RawImage>();
    auto* p = go->AddComponent<VideoPlayer>();
    p->playOnAwake = false;
    p->source = engine::VideoSource::Url;
    p->set_url(url);
    return Listen(p, heard);
}

// A copy of the pixels now shown, so that it can be compared with a later frame. Without a raw
// image or a texture it is empty, and two empty pictures compare equal; check the size before
// trusting a comparison.
std::vector<uint8_t> Picture(VideoPlayer* p) {
    auto* raw = p->gameObject()->GetComponent<engine::RawImage>();
    return raw && raw->texture ? raw->texture->rgba : std::vector<uint8_t>{};
}

}  // namespace

TEST(Video, PrepareCompletesOnTheNextFrameOnce) {
    engine::testkit::TestWorld world;
    Heard heard;
    auto* p = Player(4, heard);
    EXPECT_DOUBLE_EQ(p->length(), 4) << "a clip knows its length before preparing";
    EXPECT_EQ(p->frameCount(), 100);
    p->Prepare();
    // Prepare only asks for the work: the player is ready after the next step, not when the call
    // returns.
    EXPECT_FALSE(p->isPrepared());
    world.Step();
    EXPECT_TRUE(p->isPrepared());
    EXPECT_EQ(heard.prepared, 1);
    EXPECT_FALSE(p->isPlaying());
    p->Prepare();
    world.RunFor(1);
    EXPECT_EQ(heard.prepared, 1) << "preparing a prepared player does nothing";
    // A full second has run, yet the clock is at 0, since preparing does not play.
    EXPECT_EQ(p->time(), 0);
}

TEST(Video, EndEventFiresOnceAtTheLength) {
    engine::testkit::TestWorld world;
    Heard heard;
    auto* p = Player(2, heard);
    p->Play();
    world.Step();
    // One step prepares the video and sets it playing; the started event is looked for after the
    // second.
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(heard.prepared, 1);
    world.Step();
    EXPECT_EQ(heard.started, 1);
    // Two steps and 1.9 s stay just short of the 2 s length, and the 0.2 s that follow pass it, so
    // the end event is pinned between them.
    world.RunFor(1.9f);
    EXPECT_EQ(heard.ended, 0);
    EXPECT_LT(p->frame(), p->frameCount());
    world.RunFor(0.2f);
    EXPECT_EQ(heard.ended, 1);
    EXPECT_FALSE(p->isPlaying());
    // The clock stops exactly on the length and does not overshoot by part of a step. 2 s at 25 a
    // second make 50 frames, so frame() gives 50, one past the last index, 49.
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
    // A 1 s clip run for 3.55 s passes its end at 1, 2 and 3 s, hence three events, and is about
    // halfway through the fourth pass. The 0.05 of tolerance takes up the frames spent on
    // starting.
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
    // A single step of half a second moves the clock by all of it: a resumed player loses no frame
    // to preparing again.
    world.Step(0.5f);
    EXPECT_NEAR(p->time(), at + 0.5, 1e-6);
    EXPECT_EQ(heard.started, 1) << "resuming is not a new start";

    p->Stop();
    EXPECT_FALSE(p->isPlaying());
    EXPECT_FALSE(p->isPrepared());
    EXPECT_EQ(p->time(), 0);
    // Stopped, the player has no current frame, so the index is -1 and not 0, although the time
    // reads 0.
    EXPECT_EQ(p->frame(), -1);
    p->Play();
    world.RunFor(0.1f);
    // Stop let go of the prepared video, so this Play had to prepare anew and the event came a
    // second time.
    EXPECT_EQ(heard.prepared, 2);
}

TEST(Video, PausedBeforePreparedStaysOnTheFirstFrame) {
    engine::testkit::TestWorld world;
    Heard heard;
    auto* p = Player(5, heard);
    p->Play();
    // Pause comes before any step, so the player is not prepared yet. Preparing still completes,
    // but the clock stays at 0 and the started event waits for the second Play.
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
    // The seek comes before the video is prepared and must survive that: the first step still
    // finds the clock at 4.
    p->set_time(4);
    p->Play();
    world.Step();
    EXPECT_DOUBLE_EQ(p->time(), 4);
    // At 25 frames a second frame 200 is due at 200 / 25 = 8 s. The new time is read with no step
    // between.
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
    // Lets both players get past preparing and starting, so that the times noted next come from
    // running clocks.
    world.RunFor(0.1f);
    double r0 = real->time(), g0 = game->time();
    // The time scale is shared by everything in the process, so it goes back to 1 before the
    // checks.
    engine::Time::timeScale = 0;
    world.RunFor(1);
    engine::Time::timeScale = 1;
    // The player left in its default mode gains the whole second although game time stands still;
    // the one set to GameTime gains nothing.
    EXPECT_NEAR(real->time() - r0, 1, 0.02);
    EXPECT_DOUBLE_EQ(game->time(), g0);
}

TEST(Video, UrlVideosFromFilesWithTheirDescription) {
    engine::testkit::TestWorld world;
    Heard heard;
    auto* p = Player(0, heard);
    // From here the source decides: the empty clip given by the helper is not used.
    p->source = engine::VideoSource::Url;
    auto file = world.dataFolder() / "lens.mp4";
    std::ofstream(file) << "not really a video";
    // The description's name is the video's whole file name with .json added, lens.mp4.json. It
    // makes an undecodable file count as a video of 3 s at 30 frames a second, which is 90 frames.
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
    EXPECT_FALSE(p->isPrepared()) << "a file that is no video and has no description is an error";
    EXPECT_EQ(heard.errors, 1);
    EXPECT_NE(heard.lastError.find("other.mp4"), std::string::npos) << heard.lastError;

    // Stands in for asking a remote address how long its video is; nullopt means not known. The
    // hook is static and serves every player, so it is taken off again below.
    VideoPlayer::lengthOfUrl = [](const std::string& url) -> std::optional<double> {
        if (url.find("example.org") != std::string::npos) return 7.5;
        return std::nullopt;
    };
    p->set_url("https://media.example.org/v/eye.mp4");
    p->Play();
    world.Step();
    EXPECT_DOUBLE_EQ(p->length(), 7.5);
    VideoPlayer::lengthOfUrl = nullptr;
    // Still the one error from other.mp4: the remote address added none.
    EXPECT_EQ(heard.errors, 1);
}

TEST(Video, MissingContentIsReportedAndNothingPlays) {
    engine::testkit::TestWorld world;
    Heard heard;
    auto* p = Player(0, heard);
    p->set_clip(nullptr);
    p->Play();
    world.RunFor(0.5f);
    // Half a second of frames brings one error, not one per frame.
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
    // The end event is bound in the scene's text: ref 1 is the panel's id, and the call made is
    // SetActive(false). No Play call follows, so the video starts by itself on awake.
    auto r = world.LoadSceneText(R"({"objects": [
        {"id": 1, "name": "Panel"},
        {"id": 2, "name": "VideoPlayer", "components": [{"type": "VideoPlayer",
            "clip": {"name": "pollination", "length": 1.5},
            "loopPointReached": [{"target": {"ref": 1}, "method": "SetActive", "argument": false}]}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    auto* p = GameObject::Find("VideoPlayer")->GetComponent<VideoPlayer>();
    GameObject* panel = GameObject::Find("Panel");
    // The clip lasts 1.5 s, so the panel is still shown after the first second and hidden after
    // the next.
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

TEST(VideoDecode, FramesFollowThePlayersClock) {
    engine::testkit::TestWorld world;
    Heard heard;
    auto* p = UrlPlayer(H264(world.dataFolder()).string(), heard);
    p->Play();
    world.Step();
    ASSERT_TRUE(p->isPrepared()) << heard.lastError;
    EXPECT_NEAR(p->length(), 3, 0.01);
    EXPECT_DOUBLE_EQ(p->frameRate(), 10);
    EXPECT_EQ(p->frameCount(), 30);
    ASSERT_TRUE(p->texture());
    EXPECT_EQ(p->texture()->width, 160);
    EXPECT_EQ(p->texture()->height, 90);
    EXPECT_EQ(Picture(p).size(), 160u * 90 * 4) << "the raw image on the player's object shows the video";
    auto first = Picture(p);

    world.RunFor(0.52f);
    ASSERT_TRUE(p->frameTime());
    // A frame is due from its own time until the next one's. With the clock at 0.52 s, floor(5.2)
    // / 10 gives the frame of 0.5 s.
    EXPECT_NEAR(*p->frameTime(), std::floor(p->time() * 10) / 10, 1e-6)
        << "the frame shown is the one due now";
    auto half = Picture(p);
    EXPECT_NE(half, first);
    world.RunFor(0.5f);
    EXPECT_NE(Picture(p), half);

    p->Pause();
    auto paused = Picture(p);
    world.RunFor(0.5f);
    EXPECT_EQ(Picture(p), paused) << "a paused video holds its frame";

    // The player is still paused and no step follows, so the seek itself has to bring the new
    // picture.
    p->set_time(0);
    EXPECT_EQ(Picture(p), first) << "seeking back shows the first frame again";
    // 2.55 s lies between the frames of 2.5 and 2.6 s, and the earlier one is shown. It also
    // leaves 0.45 s to play, which double speed covers in 0.225 s, inside the 0.3 s run below.
    p->set_time(2.55);
    EXPECT_NEAR(*p->frameTime(), 2.5, 1e-6);

    p->playbackSpeed = 2;
    p->Play();
    world.RunFor(0.3f);
    EXPECT_EQ(heard.ended, 1) << "at double speed the last half second passes in a quarter";
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(heard.errors, 0) << heard.lastError;
}

TEST(VideoDecode, ClipsFromContentDrawIntoTheirTarget) {
    engine::testkit::TestWorld world;
    auto file = MakeClip(world.dataFolder(), "pattern.webm", "testsrc=size=128x72:rate=25:duration=1",
                         "-c:v libvpx-vp9 -b:v 200k");
    std::string error;
    // Takes the file's bytes, not its path; the first argument is only the clip's name.
    auto clip = engine::VideoClip::FromFile("pattern", Read(file), error);
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(clip->length, 1, 0.05);
    EXPECT_EQ(clip->width, 128);
    EXPECT_EQ(clip->height, 72);
    EXPECT_DOUBLE_EQ(clip->frameRate, 25);

    auto* go = GameObject::Create("Screen");
    auto* p = go->AddComponent<VideoPlayer>();
    p->playOnAwake = false;
    p->isLooping = true;
    // Half the video's width and height, so the frames must be scaled to fit and a resized target
    // would show in the size check.
    p->targetTexture = std::make_shared<engine::RenderTexture>(64, 36);
    p->set_clip(clip);
    p->Play();
    world.RunFor(0.2f);
    ASSERT_EQ(p->targetTexture->rgba.size(), 64u * 36 * 4) << "the render texture keeps its own size";
    auto before = p->targetTexture->rgba;
    world.RunFor(0.3f);
    EXPECT_NE(p->targetTexture->rgba, before);

    auto* cube = GameObject::Create("Board");
    auto* renderer = cube->AddComponent<engine::MeshRenderer>();
    renderer->set_material(std::make_shared<engine::Material>());
    // A second player on the same clip object, this time showing its picture through another
    // object's material.
    auto* q = GameObject::Create("Projector")->AddComponent<VideoPlayer>();
    q->renderMode = engine::VideoRenderMode::MaterialOverride;
    q->targetMaterialRenderer = renderer;
    q->set_clip(clip);
    world.RunFor(0.1f);
    EXPECT_EQ(renderer->material()->mainTexture(), q->texture());
    // With the earlier steps this makes about 2.1 s on a 1 s clip, well past the first end.
    world.RunFor(1.5f);
    EXPECT_TRUE(p->isPlaying()) << "a looping clip goes on past its end";
}

// Each bad file: one error event with a message saying why, nothing prepared, no crash.
TEST(VideoDecode, FilesTheAppDoesNotPlayAreRefused) {
    engine::testkit::TestWorld world;
    fs::path dir = world.dataFolder();
    auto good = H264(dir, 2);
    // The stream is a temporary that closes at the end of its statement, so the bytes are on disk
    // before the path is returned.
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    };
    std::string whole = Read(good);
    struct Case {
        std::string what;
        fs::path file;
        // Part of the message expected. An empty text is found in every message, so for those
        // cases only the error and the file's name count.
        std::string said;
    };
    std::vector<Case> cases = {
        {"empty", write("empty.mp4", ""), "empty"},
        {"not a video", write("text.mp4", "hello, this is not a video at all"), "not a video file"},
        {"cut short", write("cut.mp4", whole.substr(0, whole.size() / 3)), ""},
        {"header only", write("head.mp4", whole.substr(0, 64)), ""},
        {"other codec", MakeClip(dir, "mpeg4.mp4", "testsrc=size=160x90:rate=10:duration=1", "-c:v mpeg4"),
         "mpeg4"},
        {"other container",
         MakeClip(dir, "clip.avi", "testsrc=size=160x90:rate=10:duration=1", "-c:v libx264"),
         "not a video file"},
        {"too large a picture",
         MakeClip(dir, "wide.mp4", "testsrc=size=2000x64:rate=10:duration=1",
                  "-c:v libx264 -pix_fmt yuv420p"),
         "larger than"},
    };
    for (const Case& c : cases) {
        Heard heard;
        auto* p = UrlPlayer(c.file.string(), heard);
        p->Play();
        world.RunFor(0.5f);
        if (c.what == "cut short" && p->isPrepared()) {
            // The moov box survived the cut: what was kept plays, and the rest is a stated error.
            world.RunFor(2);
            EXPECT_LE(heard.errors, 1) << c.what;
        } else {
            EXPECT_EQ(heard.errors, 1) << c.what;
            EXPECT_FALSE(p->isPrepared()) << c.what;
            EXPECT_NE(heard.lastError.find(c.said), std::string::npos) << c.what << ": " << heard.lastError;
            EXPECT_NE(heard.lastError.find(c.file.filename().string()), std::string::npos) << heard.lastError;
        }
        // The player lives on in the world while this pass's Heard goes away, and the listeners
        // refer to it. Hiding the object stops the player first.
        p->gameObject()->SetActive(false);
    }

    // The limits are static, so they are saved here and restored before the checks. They stay
    // lowered through Play and the steps, so that the good 2 s file meets a limit of 1 s.
    auto limits = engine::VideoFile::limits;
    engine::VideoFile::limits.maxSeconds = 1;
    Heard heard;
    auto* p = UrlPlayer(good.string(), heard);
    p->Play();
    world.RunFor(0.2f);
    engine::VideoFile::limits = limits;
    EXPECT_EQ(heard.errors, 1);
    EXPECT_NE(heard.lastError.find("longer than"), std::string::npos) << heard.lastError;
}
