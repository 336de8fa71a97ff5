// The bands a bar display reads from a playing source: where a tone shows, how loud, and what a
// stopped or quiet source and a bad request read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/AudioSource.h"
#include "engine/media/AudioSpectrum.h"
#include "engine/testing/TestWorld.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::FFTWindow;

namespace {

constexpr float kPi = 3.14159265f;

// A source looping a sine of `amplitude` at the centre of band `band` of a 64-band spectrum.
AudioSource* Tone(int band, float amplitude) {
    const int rate = engine::AudioOutput::kRate;
    // 64 bands come from 128 samples, so the bands are rate / 128 apart. A tone at a band's centre
    // has a whole number of cycles in those 128 samples, which keeps it from leaking into its
    // neighbours under a rectangular window.
    const float hz = static_cast<float>(band) * static_cast<float>(rate) / 128.f;
    std::vector<float> s(static_cast<size_t>(rate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(2 * kPi * hz * static_cast<float>(i) / static_cast<float>(rate));
    auto* src = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    src->playOnAwake = false;
    // Looping keeps the tone sounding for as long as a test runs the world.
    src->loop = true;
    src->set_clip(AudioClip::FromSamples("tone", std::move(s), 1, rate));
    return src;
}

TEST(AudioSpectrum, AToneShowsInItsOwnBandAtHalfItsAmplitudeTimesTheVolume) {
    engine::testkit::TestWorld world;
    struct Case {
        // The spectrum of a real sine is split evenly between its positive and negative frequency,
        // and only the positive half is shown. Amplitude 0.8 at volume 0.5 therefore reads 0.8 *
        // 0.5 / 2 = 0.2.
        int band;
        float amplitude, volume;
    } cases[] = {{10, 0.8f, 1}, {10, 0.8f, 0.5f}, {3, 0.5f, 1}, {40, 1, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "band " << c.band << " volume " << c.volume);
        AudioSource* src = Tone(c.band, c.amplitude);
        src->set_volume(c.volume);
        src->Play();
        world.RunFor(0.1f);
        std::vector<float> bands(64);
        ASSERT_TRUE(engine::GetSpectrumData(*src, bands, 0, FFTWindow::Rectangular));
        EXPECT_NEAR(bands[static_cast<size_t>(c.band)], c.amplitude * c.volume / 2, 0.02f);
        for (size_t k = 0; k < bands.size(); ++k)
            if (static_cast<int>(k) != c.band) {
                EXPECT_LT(bands[k], 0.02f) << "band " << k;
            }
        engine::Destroy(src->gameObject());
        world.Step();
    }
}

TEST(AudioSpectrum, ASilentSourceReadsNothingAndABadRequestLeavesTheBandsAlone) {
    engine::testkit::TestWorld world;
    AudioSource* src = Tone(10, 0.8f);
    // The bands start at 7, a value no result here would have, so zeros prove that the call wrote
    // them. Silence is a valid answer: the call returns true and fills in zeros, whether the
    // source is stopped or its volume is 0.
    std::vector<float> bands(64, 7.f);
    ASSERT_TRUE(engine::GetSpectrumData(*src, bands, 0, FFTWindow::Hanning));
    EXPECT_EQ(*std::max_element(bands.begin(), bands.end()), 0.f) << "not playing";
    src->Play();
    src->set_volume(0);
    ASSERT_TRUE(engine::GetSpectrumData(*src, bands, 1, FFTWindow::Blackman));
    EXPECT_EQ(*std::max_element(bands.begin(), bands.end()), 0.f) << "volume 0";

    // These sizes break the rule in different ways: 0 and 32 are too small, 100 is not a power of
    // two, and 16384 is too large. A refused call returns false and must leave the caller's values
    // as they were.
    for (size_t size : {size_t{0}, size_t{32}, size_t{100}, size_t{16384}}) {
        std::vector<float> odd(size, 7.f);
        EXPECT_FALSE(engine::GetSpectrumData(*src, odd, 0, FFTWindow::Rectangular)) << size;
        EXPECT_TRUE(std::all_of(odd.begin(), odd.end(), [](float v) { return v == 7.f; }));
    }
    std::vector<float> good(64, 7.f);
    // The size is good here, so it is the third argument that is refused: 0 and 1 were accepted
    // above, 2 is not.
    EXPECT_FALSE(engine::GetSpectrumData(*src, good, 2, FFTWindow::Rectangular));
    EXPECT_EQ(good[0], 7.f);
    EXPECT_TRUE(world.log().Contains("power of two from 64 to 8192"));
}

}  // namespace
