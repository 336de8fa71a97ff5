// What the scene sounds like: sources mixed into the file output device and read back.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioFileOutput.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaSystem.h"
#include "engine/testing/TestWorld.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::MediaSystem;
namespace fs = std::filesystem;

namespace {

constexpr float kPi = 3.14159265f;

// Makes a mono sine with a peak of 0.8, the level the expected peaks below are worked out from. A
// tone of 0.4 s at the default rate has 19200 samples.
std::shared_ptr<AudioClip> Tone(float seconds, float hz = 440, int rate = 48000) {
    std::vector<float> s(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < s.size(); ++i) s[i] = 0.8f * std::sin(2 * kPi * hz * static_cast<float>(i) / rate);
    return AudioClip::FromSamples("tone", std::move(s), 1, rate);
}

// The scene's sound while the fixture lives: written to a WAV file, read back by Heard().
struct Recording {
    // Must be declared after the world whose folder it writes to: locals are destroyed in reverse
    // order, so the output is taken away while that world still exists.
    fs::path file;
    explicit Recording(const fs::path& folder) : file(folder / "heard.wav") {
        std::string error;
        auto out = engine::AudioFileOutput::Create(file.string(), error);
        // EXPECT is used because gtest's ASSERT macros return from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(out) << error;
        MediaSystem::SetOutput(std::move(out));
    }
    // The output is set on MediaSystem as a whole, so it has to be cleared here or later tests
    // would go on mixing into this file.
    ~Recording() { MediaSystem::SetOutput(nullptr); }

    // Left-channel samples written so far.
    std::vector<float> Heard() const {
        // The file is read while the output device is still installed, so a test can listen
        // without ending the recording. A file that cannot be opened gives no samples.
        SF_INFO info{};
        SNDFILE* f = sf_open(file.string().c_str(), SFM_READ, &info);
        if (!f) return {};
        // libsndfile counts in frames, one sample for each channel, so the buffer needs frames
        // times channels. The samples are interleaved, and stepping by the channel count picks out
        // the left one.
        std::vector<float> all(static_cast<size_t>(info.frames) * info.channels);
        sf_readf_float(f, all.data(), info.frames);
        sf_close(f);
        std::vector<float> left;
        for (size_t i = 0; i < all.size(); i += static_cast<size_t>(info.channels)) left.push_back(all[i]);
        return left;
    }
};

// Looks at samples in the half-open range [from, to), with the end cut to the recording's length.
// An empty range gives 0.
float Peak(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(s[i]));
    return p;
}

// Seconds of the recording that sound (above -60 dB).
float SoundingSeconds(const std::vector<float>& s) {
    // Samples near a zero crossing fall below the threshold and are not counted. At a peak of 0.8
    // that is about 0.1% of the tone, and at 0.04 about 1.6%, or 0.006 s of 0.4 s, well inside the
    // tolerances used below.
    size_t n = 0;
    for (float v : s) n += std::abs(v) > 0.001f;
    return static_cast<float>(n) / 48000.f;
}

AudioSource* Speaker(std::shared_ptr<AudioClip> clip, const char* name = "Speaker") {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    // With this off, the source sounds only when a test starts it, so the moment of Play is known.
    s->playOnAwake = false;
    s->set_clip(std::move(clip));
    return s;
}

}  // namespace

TEST(AudioMix, ASourceSoundsForItsClipAndThenIsSilent) {
    engine::testkit::TestWorld world;
    Recording rec(world.dataFolder());
    auto* s = Speaker(Tone(0.5f));
    // A quarter second of silence comes first, so the tone lies from 0.25 s to 0.75 s in a
    // recording of 1.25 s. The silence checks keep 0.05 s away from both edges: they look before
    // sample 9600 (0.2 s) and from sample 38400 (0.8 s).
    world.RunFor(0.25f);
    s->Play();
    world.RunFor(1);
    auto heard = rec.Heard();
    EXPECT_NEAR(static_cast<float>(heard.size()) / 48000.f, 1.25f, 0.02f)
        << "the file holds every frame's sound";
    EXPECT_EQ(Peak(heard, 0, 48000 / 5), 0) << "silent before Play";
    EXPECT_NEAR(Peak(heard), 0.8f, 0.01f);
    // A sine is near zero at some samples: count the time between the first and last sound.
    EXPECT_NEAR(SoundingSeconds(heard), 0.5f, 0.02f);
    EXPECT_EQ(Peak(heard, 48000 * 3 / 4 + 2400), 0) << "silent after the clip's end";
}

TEST(AudioMix, VolumeMutePitchLoopAndOneShots) {
    struct Case {
        const char* what;
        std::function<void(AudioSource*)> set;
        float peak, seconds;  // of the 1 s heard, for a clip of 0.4 s at 0.8
    };
    // The expected values follow from the clip: double pitch plays 0.4 s in 0.2 s, a loop fills
    // the whole second, and at 20 units from the listener the peak is 0.8 / 20 = 0.04.
    std::vector<Case> cases = {
        {"as it is", [](AudioSource*) {}, 0.8f, 0.4f},
        {"half volume", [](AudioSource* s) { s->set_volume(0.5f); }, 0.4f, 0.4f},
        {"muted", [](AudioSource* s) { s->mute = true; }, 0, 0},
        {"listener silent", [](AudioSource*) { engine::AudioListener::volume = 0; }, 0, 0},
        {"twice the pitch", [](AudioSource* s) { s->pitch = 2; }, 0.8f, 0.2f},
        {"looping", [](AudioSource* s) { s->loop = true; }, 0.8f, 1},
        {"far from the listener",
         [](AudioSource* s) {
             s->spatialBlend = 1;
             s->transform()->SetPosition({20, 0, 0});
         },
         0.04f, 0.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case has its own world and recording, so no sound of one case is heard in the
        // next.
        engine::testkit::TestWorld world;
        GameObject::Create("Ears")->AddComponent<engine::AudioListener>();
        Recording rec(world.dataFolder());
        auto* s = Speaker(Tone(0.4f));
        c.set(s);
        s->Play();
        world.RunFor(1);
        auto heard = rec.Heard();
        EXPECT_NEAR(Peak(heard), c.peak, 0.01f);
        EXPECT_NEAR(SoundingSeconds(heard), c.seconds, 0.03f);
        // The listener's volume is static and outlives the world. Left at 0 by the "listener
        // silent" case, it would silence all the cases after it.
        engine::AudioListener::volume = 1;
    }

    engine::testkit::TestWorld world;
    Recording rec(world.dataFolder());
    // One-shots bring their own clip, so the source itself needs none.
    auto* s = Speaker(nullptr);
    // The first shot sounds from 0 to 0.2 s and the second from 0.1 to 0.3 s, 0.3 s in all. Each
    // alone peaks at 0.8 * 0.5 = 0.4, so a peak above 0.45 can only come from adding them. The
    // overlap is samples 4800 to 9600, and the check skips its first 100.
    s->PlayOneShot(Tone(0.2f), 0.5f);
    world.RunFor(0.1f);
    s->PlayOneShot(Tone(0.2f, 660), 0.5f);
    world.RunFor(0.5f);
    auto heard = rec.Heard();
    EXPECT_NEAR(SoundingSeconds(heard), 0.3f, 0.02f) << "one-shots sound over each other";
    EXPECT_GT(Peak(heard, 4800 + 100, 9600), 0.45f) << "the two add up where they overlap";
    EXPECT_LE(Peak(heard, 0, 4800), 0.41f);
}

TEST(AudioMix, SoundFilesDecode) {
    engine::testkit::TestWorld world;
    struct Case {
        const char* file;
        int format;
    };
    for (const Case& c : {Case{"bell.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
                          Case{"bell.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
                          Case{"bell.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS}}) {
        SCOPED_TRACE(c.file);
        fs::path path = world.dataFolder() / c.file;
        SF_INFO info{};
        info.samplerate = 22050;
        info.channels = 2;
        info.format = c.format;
        SNDFILE* f = sf_open(path.string().c_str(), SFM_WRITE, &info);
        ASSERT_TRUE(f) << sf_strerror(nullptr);
        std::vector<float> s(22050 * 2);
        // i / 2 is the frame number, so both channels get the same value. Frame 100 is therefore
        // 0.5 * sin(10) in channel 1 as well, which is compared below with room for the loss in
        // Vorbis and 16-bit rounding.
        for (size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(static_cast<float>(i / 2) * 0.1f);
        sf_writef_float(f, s.data(), 22050);
        // Closing completes the header and writes out what the encoder still holds, so it must
        // happen before the bytes are read back.
        sf_close(f);
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string error;
        // The name has no extension, so the format has to be told from the bytes alone.
        auto clip = AudioClip::FromBytes("bell", bytes.str(), error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels, 2);
        EXPECT_EQ(clip->frequency, 22050);
        EXPECT_NEAR(clip->length, 1, 0.01f);
        ASSERT_TRUE(clip->HasSamples());
        EXPECT_NEAR(clip->Sample(100, 1), 0.5f * std::sin(10.f), 0.02f);
    }
}

// QUILLET_AUDIO_OUTPUT picks the device: a file, nothing, or the sound card (in a window); a
// setting it does not know, or a file it cannot write, leaves the sound going nowhere, said once.
TEST(AudioMix, TheOutputSettingPicksTheDevice) {
    engine::testkit::TestWorld world;
    std::string file = (world.dataFolder() / "out.wav").string();
    struct Case {
        std::string setting;
        bool windowed, hasDevice;
        const char* kind;
        const char* warning;  // "" when none
    };
    // An empty setting means the sound card in a window and nothing otherwise, and a missing card
    // is then accepted without a word. Asking for "device" by name and not getting it is warned
    // about. In every case the result is a usable output and never null.
    const Case cases[] = {
        {"", false, true, "null", ""},
        {"", true, true, "device", ""},
        {"", true, false, "null", ""},
        {"null", true, true, "null", ""},
        {"device", true, false, "null", "no sound device"},
        {"file:" + file, false, false, "file", ""},
        {"file:" + (world.dataFolder() / "no" / "such" / "out.wav").string(), false, false, "null",
         "cannot write"},
        {"speakers", true, true, "null", "unknown setting"},
    };
    // Stands in for the sound card, so the test does not depend on the machine it runs on.
    struct Device : engine::AudioOutput {
        const char* Kind() const override { return "device"; }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting + (c.windowed ? " (window)" : " (headless)"));
        // The log is cleared for each case; otherwise an earlier warning would satisfy or spoil
        // the checks of a later one.
        world.log().Clear();
        auto out = engine::AudioOutput::FromSetting(c.setting, c.windowed,
                                                    [&]() -> std::unique_ptr<engine::AudioOutput> {
                                                        if (!c.hasDevice) return nullptr;
                                                        return std::make_unique<Device>();
                                                    });
        ASSERT_TRUE(out);
        EXPECT_STREQ(out->Kind(), c.kind);
        if (*c.warning)
            EXPECT_TRUE(world.log().Contains(c.warning));
        else
            EXPECT_FALSE(world.log().Contains("audio output"));
    }
    // Choosing a file creates it at once, even though nothing was mixed into it.
    EXPECT_TRUE(fs::exists(file));
}
