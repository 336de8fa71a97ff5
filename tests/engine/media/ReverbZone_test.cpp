// A reverberation zone as a listener hears it: how much of it by the listener's distance, and a
// short click ringing on after its end inside the zone's reach, not outside it, longer with a longer
// decay, and not at all once code has shrunk the reach to nothing.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioFileOutput.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioReverbZone.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaSystem.h"
#include "engine/testing/TestWorld.h"

using engine::AudioReverbZone;
using engine::GameObject;
namespace fs = std::filesystem;

namespace {

// The loudest sample heard in [from, to) seconds of what the scene wrote.
float PeakBetween(const fs::path& file, float from, float to) {
    SF_INFO info{};
    SNDFILE* f = sf_open(file.string().c_str(), SFM_READ, &info);
    if (!f) return -1;
    std::vector<float> all(static_cast<size_t>(info.frames) * info.channels);
    sf_readf_float(f, all.data(), info.frames);
    sf_close(f);
    float p = 0;
    for (sf_count_t i = static_cast<sf_count_t>(from * info.samplerate);
         i < std::min(info.frames, static_cast<sf_count_t>(to * info.samplerate)); ++i)
        p = std::max(p, std::abs(all[static_cast<size_t>(i * info.channels)]));
    return p;
}

// A 50 ms click played at once, and how loud the scene still is from `after` to `after` + 0.1 s
// past the click's end.
float RingAfterClick(float listenerDistance, float reach, float decay, float after) {
    engine::testkit::TestWorld world;
    fs::path file = world.dataFolder() / "heard.wav";
    std::string error;
    engine::MediaSystem::SetOutput(engine::AudioFileOutput::Create(file.string(), error));
    auto* ears = GameObject::Create("Ears");
    ears->AddComponent<engine::AudioListener>();
    ears->transform()->SetPosition({listenerDistance, 0, 0});
    auto* zone = GameObject::Create("Hall")->AddComponent<AudioReverbZone>();
    zone->minDistance = 2;
    zone->maxDistance = reach;
    zone->decayTime = decay;
    std::vector<float> click(2400);
    for (size_t i = 0; i < click.size(); ++i) click[i] = 0.8f * std::sin(0.2f * static_cast<float>(i));
    auto* s = GameObject::Create("Voice")->AddComponent<engine::AudioSource>();
    s->playOnAwake = false;
    s->set_clip(engine::AudioClip::FromSamples("click", std::move(click), 1, 48000));
    s->Play();
    world.RunFor(3);
    engine::MediaSystem::SetOutput(nullptr);
    return PeakBetween(file, 0.05f + after, 0.15f + after);
}

}  // namespace

TEST(ReverbZone, ItsWeightFallsFromFullInsideToNoneAtItsReach) {
    engine::testkit::TestWorld world;
    auto* zone = GameObject::Create("Hall")->AddComponent<AudioReverbZone>();
    zone->minDistance = 10;
    zone->maxDistance = 30;
    struct Case {
        float distance, weight;
    };
    for (Case c : {Case{0, 1}, Case{10, 1}, Case{20, 0.5f}, Case{30, 0}, Case{45, 0}}) {
        EXPECT_NEAR(zone->Weight({c.distance, 0, 0}), c.weight, 1e-5f) << c.distance;
        EXPECT_NEAR(AudioReverbZone::WeightAt({0, 0, c.distance}), c.weight, 1e-5f) << c.distance;
    }
    // Code shrinks the reach: below the inner distance the whole zone is its inner part; at 0 or
    // less it is heard nowhere, not everywhere.
    zone->maxDistance = 5;
    EXPECT_EQ(zone->Weight({4, 0, 0}), 1);
    EXPECT_EQ(zone->Weight({6, 0, 0}), 0);
    for (float reach : {0.f, -50.f}) {
        zone->maxDistance = reach;
        EXPECT_EQ(zone->Weight({0, 0, 0}), 0) << reach;
    }
    zone->maxDistance = 30;
    zone->set_enabled(false);
    EXPECT_EQ(AudioReverbZone::WeightAt({0, 0, 0}), 0) << "a zone switched off rings nowhere";
}

TEST(ReverbZone, AClickRingsOnInsideTheReachAndLongerWithALongerDecay) {
    const float inside = RingAfterClick(1, 20, 1.5f, 0.2f);
    EXPECT_GT(inside, 0.01f) << "0.2 s after the click the hall still rings";
    EXPECT_EQ(RingAfterClick(25, 20, 1.5f, 0.2f), 0) << "beyond the reach the click is dry";
    EXPECT_EQ(RingAfterClick(1, 0, 1.5f, 0.2f), 0) << "a reach set to nothing rings nowhere";
    EXPECT_GT(RingAfterClick(1, 20, 3, 0.6f), RingAfterClick(1, 20, 0.5f, 0.6f) * 4)
        << "the longer decay still rings when the short one has died away";
    EXPECT_LT(RingAfterClick(1, 20, 0.5f, 2), 0.001f) << "the ringing dies away";
}
