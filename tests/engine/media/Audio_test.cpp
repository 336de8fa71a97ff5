/*
 * Checks the playback state of audio sources (position, pausing, looping, one-shots, volume) and
 * the reading of clip data, without listening to any sound. Most tests make a source with a clip
 * of known length, let the world run for a set time, and compare the source's time and playing
 * state with simple arithmetic. The listener settings and the time scale are static and shared by
 * the whole process, so a test that changes them puts them back before it ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/testing/TestWorld.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

namespace {

AudioSource* Source(float clipLength, const char* name = "Speaker") {
    auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
    s->playOnAwake = false;
    // At 1000 samples a second, one sample is a millisecond: a length of 1.5 gives 1500 samples.
    // No sample data is passed, as these tests look only at timing.
    s->set_clip(AudioClip::Create("pop", static_cast<int>(clipLength * 1000), 1, 1000));
    return s;
}

// WAV numbers are little-endian, so the low byte goes first whatever the machine's own order:
// 44100 (0xAC44) is written by Put32 as 44 AC 00 00.
void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A silent PCM WAV file.
std::string Wav(int channels, int rate, int bits, int frames) {
    // The format fields are gathered apart from the file, in the order the format fixes: coding (1
    // is PCM), channels, rate, bytes per second, bytes per frame, bits per sample. Together they
    // take the 16 bytes announced before them.
    std::string fmt, out;
    Put16(fmt, 1);
    Put16(fmt, static_cast<uint16_t>(channels));
    Put32(fmt, static_cast<uint32_t>(rate));
    Put32(fmt, static_cast<uint32_t>(rate * channels * bits / 8));
    Put16(fmt, static_cast<uint16_t>(channels * bits / 8));
    Put16(fmt, static_cast<uint16_t>(bits));
    // A frame has one sample for each channel, so 22050 frames of 16-bit stereo take 22050 * 2 * 2
    // = 88200 bytes.
    uint32_t dataSize = static_cast<uint32_t>(frames * channels * bits / 8);
    out = "RIFF";
    Put32(out, 4 + 8 + 16 + 8 + dataSize);
    out += "WAVE";
    out += "LIST";  // a chunk the reader must skip
    Put32(out, 0);
    out += "fmt ";
    Put32(out, 16);
    out += fmt;
    out += "data";
    Put32(out, dataSize);
    out += std::string(dataSize, '\0');
    return out;
}

}  // namespace

TEST(Audio, SourceStopsAtTheEndOfItsClip) {
    engine::testkit::TestWorld world;
    auto* s = Source(1.5f);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->lastPlayedClip(), "pop");
    world.RunFor(1);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 1, 0.02f);
    // The total of 1.6 s passes the clip's end at 1.5 s. The source stops by itself and its time
    // goes back to 0 instead of staying at the end.
    world.RunFor(0.6f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
}

TEST(Audio, LoopingSourceWrapsAround) {
    engine::testkit::TestWorld world;
    auto* s = Source(1);
    s->loop = true;
    s->Play();
    world.RunFor(2.5f);
    EXPECT_TRUE(s->isPlaying());
    // After 2.5 s a clip of 1 s has wrapped twice, which leaves 0.5 s.
    EXPECT_NEAR(s->time(), 0.5f, 0.03f);
}

TEST(Audio, PitchPauseAndStop) {
    engine::testkit::TestWorld world;
    auto* s = Source(4);
    s->pitch = 2;
    s->Play();
    world.RunFor(1);
    // time() is the position in the clip, not the time elapsed, so one second at pitch 2 gives 2.
    // Pausing keeps that position and stopping resets it.
    EXPECT_NEAR(s->time(), 2, 0.05f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    world.RunFor(1);
    EXPECT_NEAR(s->time(), 2, 0.05f);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    s->set_time(3);
    s->Play();
    EXPECT_NEAR(s->time(), 3, 1e-4f) << "a time set while stopped is where playback starts";
    s->Play();
    EXPECT_EQ(s->time(), 0) << "Play while playing starts again";
}

TEST(Audio, SoundIgnoresTheGameTimeScale) {
    engine::testkit::TestWorld world;
    auto* s = Source(1);
    s->Play();
    // With the time scale at 0 the game's clock stands still, but playback goes on and reaches the
    // end of the 1 s clip.
    engine::Time::timeScale = 0;
    world.RunFor(1.2f);
    engine::Time::timeScale = 1;
    EXPECT_FALSE(s->isPlaying()) << "a paused game still plays its sounds to the end";
}

TEST(Audio, ListenerPauseHoldsEverySource) {
    engine::testkit::TestWorld world;
    auto* s = Source(1);
    s->Play();
    engine::AudioListener::pause = true;
    world.RunFor(2);
    engine::AudioListener::pause = false;
    // The pause held the source at 0 without stopping it, although twice the clip's length went
    // by.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    engine::AudioListener::volume = 0.5f;
    s->set_volume(0.8f);
    // The audible volume is the product of source and listener, 0.8 * 0.5 = 0.4, and mute
    // overrides it with 0.
    EXPECT_FLOAT_EQ(s->audibleVolume(), 0.4f);
    s->mute = true;
    EXPECT_EQ(s->audibleVolume(), 0);
    engine::AudioListener::volume = 1;
}

TEST(Audio, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    engine::testkit::TestWorld world;
    auto* s = Source(10);
    auto fork = AudioClip::Create("fork", 500, 1, 1000);
    s->PlayOneShot(fork);
    s->PlayOneShot(fork, 0.5f);
    // Play was never called for the source's own clip, so it counts as playing only because of the
    // one-shots. Both last 0.5 s and are over after 0.6 s.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->oneShotCount(), 2);
    EXPECT_EQ(s->clip()->name, "pop") << "a one-shot does not replace the clip";
    world.RunFor(0.6f);
    EXPECT_FALSE(s->isPlaying());
    // A null clip is logged and ignored; no one-shot is added.
    s->PlayOneShot(nullptr);
    EXPECT_TRUE(world.log().Contains("PlayOneShot was given no clip"));
    EXPECT_EQ(s->oneShotCount(), 0);
}

TEST(Audio, DisabledSourcesStopAndPlayOnAwakeRestarts) {
    engine::testkit::TestWorld world;
    auto r = world.LoadSceneText(R"({"objects": [{"id": 1, "name": "EnvironmentAudio", "components": [
        {"type": "AudioSource", "clip": {"name": "farm", "length": 3}, "loop": true, "volume": 0.7}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    auto* s = GameObject::Find("EnvironmentAudio")->GetComponent<AudioSource>();
    EXPECT_TRUE(s->isPlaying()) << "playOnAwake is on by default";
    EXPECT_FLOAT_EQ(s->volume(), 0.7f);
    world.RunFor(1);
    // Disabling stops the source instead of pausing it, so enabling it triggers playOnAwake again
    // and playback begins at 0, not at the 1 s already reached.
    s->set_enabled(false);
    EXPECT_FALSE(s->isPlaying());
    s->set_enabled(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
}

TEST(Audio, DelayedPlayStartsLater) {
    engine::testkit::TestWorld world;
    auto* s = Source(5);
    s->PlayDelayed(1);
    // The delay of 1 s is checked from both sides, at 0.5 s and at 1.1 s.
    world.RunFor(0.5f);
    EXPECT_FALSE(s->isPlaying());
    world.RunFor(0.6f);
    EXPECT_TRUE(s->isPlaying());
}

TEST(Audio, WavFilesGiveTheirLength) {
    struct Case {
        int channels, rate, bits, frames;
        float length;
    };
    // The length is frames divided by rate, whatever the number of channels: 22050 / 44100 = 0.5 s
    // for the stereo case.
    for (const Case& c :
         {Case{1, 8000, 16, 8000, 1.f}, Case{2, 44100, 16, 22050, 0.5f}, Case{1, 1000, 8, 250, 0.25f}}) {
        SCOPED_TRACE(c.rate);
        std::string error;
        auto clip = AudioClip::FromBytes("tone", Wav(c.channels, c.rate, c.bits, c.frames), error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->channels, c.channels);
        EXPECT_EQ(clip->frequency, c.rate);
        EXPECT_EQ(clip->samples, c.frames);
        EXPECT_FLOAT_EQ(clip->length, c.length);
    }
    std::string truncated = Wav(1, 1000, 16, 1000);
    // The data is 1000 frames of 2 bytes, and half of it is cut off while the header still
    // announces 2000 bytes. The 500 frames left give 0.5 s.
    truncated.resize(truncated.size() - 1000);
    std::string error;
    auto clip = AudioClip::FromBytes("cut", truncated, error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_FLOAT_EQ(clip->length, 0.5f) << "a cut-off file is as long as the samples it has";
}

TEST(Audio, BadClipFilesAreRefusedWithAReason) {
    // The three inputs are an unknown format, a WAV that ends right after the name of its format
    // chunk, and malformed JSON. The second is given its length of 16 because it contains zero
    // bytes, at which a plain C string would end.
    for (std::string bytes :
         {std::string("MP3?"), std::string("RIFF\x10\0\0\0WAVEfmt ", 16), std::string("{broken")}) {
        std::string error;
        EXPECT_EQ(AudioClip::FromBytes("x", bytes, error), nullptr);
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // A clip can also be described by JSON instead of sound data, and a length alone is enough.
    auto described = AudioClip::FromBytes("x", R"({"length": 2.5})", error);
    ASSERT_NE(described, nullptr);
    EXPECT_FLOAT_EQ(described->length, 2.5f);
}
