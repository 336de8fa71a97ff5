/*
 * Drives sound and video once per update and owns the current audio output. AfterUpdate first
 * mixes a frame's worth of sound, then advances the sources and the video players. MixFrame sums
 * the active sources into one buffer, sends it through the reverb tail when zones exist, and
 * writes it to the output.
 */
#include "engine/media/MediaSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/LiveList.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"

namespace engine {

namespace {
std::unique_ptr<AudioOutput>& Current() {
    static std::unique_ptr<AudioOutput> output;
    return output;
}
}  // namespace

AudioOutput& MediaSystem::Output() {
    // Created on first use unless SetOutput came earlier; with windowed false, an empty setting
    // gives the null device.
    if (!Current()) Current() = AudioOutput::FromSetting(AudioOutput::Setting(), false, nullptr);
    return *Current();
}

void MediaSystem::SetOutput(std::unique_ptr<AudioOutput> output) { Current() = std::move(output); }

void MediaSystem::MixFrame(float dt) {
    // A long stall (a breakpoint, a slow load) is not made up for with seconds of sound at once.
    double want = carry_ + std::min(static_cast<double>(dt), 0.25) * AudioOutput::kRate;
    int frames = static_cast<int>(std::floor(want));
    // Carries the fraction over so that rounding loses no sound: 484.8 frames wanted gives 484 now
    // and 0.8 more next time. The cap above limits one call to about 12000 frames.
    carry_ = want - frames;
    if (frames <= 0) return;
    // Zeroed because sources add to the buffer rather than overwrite it.
    buffer_.assign(static_cast<size_t>(frames) * AudioOutput::kChannels, 0.f);
    if (!AudioListener::pause)
        for (auto& a : LiveList<AudioSource>::Snapshot())
            if (a && a->isActiveAndEnabled())
                World::Guard(a.get(), "AudioSource",
                             [&] { a->Mix(buffer_.data(), frames, AudioOutput::kRate); });
    // Runs even when wet stays 0, with no active listener or none in reach, so a tail already
    // ringing can fade out.
    if (!LiveList<AudioReverbZone>::Snapshot().empty()) {
        float decay = 1.5f, wet = 0;
        for (auto& l : LiveList<AudioListener>::Snapshot())
            if (l && l->isActiveAndEnabled()) {
                wet = AudioReverbZone::WeightAt(l->transform()->position(), &decay);
                break;
            }
        reverb_.Process(buffer_.data(), frames, AudioOutput::kRate, wet, decay);
    }
    Output().Write(buffer_.data(), frames);
}

void MediaSystem::AfterUpdate() {
    // Mixing comes before the Advance calls because Mix plays from the source's present time. Both
    // use unscaled time, so sound keeps its pace when game time is slowed.
    if (Time::unscaledDeltaTime > 0) MixFrame(Time::unscaledDeltaTime);
    for (auto& a : LiveList<AudioSource>::Snapshot())
        if (a && a->isActiveAndEnabled())
            World::Guard(a.get(), "AudioSource", [&] { a->Advance(Time::unscaledDeltaTime); });
    for (auto& v : LiveList<VideoPlayer>::Snapshot())
        if (v && v->isActiveAndEnabled())
            World::Guard(v.get(), "VideoPlayer",
                         [&] { v->Advance(Time::deltaTime, Time::unscaledDeltaTime); });
}

}  // namespace engine
