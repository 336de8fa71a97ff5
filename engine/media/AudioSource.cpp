/*
 * Keeps the playback state of a source and mixes its clip and one-shots into a stereo buffer.
 * Play, Pause, Stop and the setters change the state, Advance moves it forward in time, and Mix
 * reads it without changing it. Mix therefore has to run before Advance for the same stretch of
 * time, or that stretch is skipped. A delayed start waits in delayLeft_ until Advance calls Play.
 */
#include "engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioListener.h"

namespace engine {

AudioSource::AudioSource() { LiveList<AudioSource>::Add(this); }
AudioSource::~AudioSource() { LiveList<AudioSource>::Remove(this); }

void AudioSource::Play() {
    delayLeft_ = -1;
    if (!clip_) return;
    // Restarts a clip that is playing or paused; a stopped one keeps time_, so a position set
    // beforehand is respected.
    if (playing_ || paused_) time_ = 0;
    playing_ = true;
    paused_ = false;
    lastPlayed_ = clip_->name;
}

void AudioSource::PlayDelayed(float delay) {
    if (!clip_) return;
    if (delay <= 0) return Play();
    // Must come before delayLeft_ is set, because Stop resets it to -1. It also drops the running
    // one-shots.
    Stop();
    delayLeft_ = delay;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("AudioSource on '" + (gameObject() ? gameObject()->name : std::string()) +
                     "': PlayOneShot was given no clip");
        return;
    }
    lastPlayed_ = oneShot->name;
    oneShots_.push_back({oneShot, oneShot->length, std::max(volumeScale, 0.f)});
}

void AudioSource::Pause() {
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    if (paused_) {
        paused_ = false;
        playing_ = true;
    }
}

void AudioSource::Stop() {
    playing_ = paused_ = false;
    delayLeft_ = -1;
    time_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const { return playing_ || !oneShots_.empty(); }

float AudioSource::audibleVolume() const {
    return mute ? 0.f : volume_ * std::clamp(AudioListener::volume, 0.f, 1.f);
}

void AudioSource::set_time(float t) {
    float len = clip_ ? clip_->length : 0.f;
    time_ = std::clamp(t, 0.f, len);
}

int AudioSource::timeSamples() const {
    return clip_ ? static_cast<int>(time_ * static_cast<float>(clip_->frequency)) : 0;
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> c) {
    // Setting the same clip again does not interrupt playback.
    if (c == clip_) return;
    playing_ = paused_ = false;
    time_ = 0;
    clip_ = std::move(c);
}

void AudioSource::set_volume(float v) { volume_ = std::clamp(v, 0.f, 1.f); }

void AudioSource::Advance(float dt) {
    if (AudioListener::pause || dt <= 0) return;
    for (auto& s : oneShots_) s.left -= dt * std::abs(pitch);
    std::erase_if(oneShots_, [](const OneShot& s) { return s.left <= 0; });
    if (delayLeft_ >= 0) {
        delayLeft_ -= dt;
        // Play sets delayLeft_ back to -1, which ends the wait. The clip starts at its position on
        // the next call, without the time by which the delay was overrun.
        if (delayLeft_ < 0) Play();
        return;
    }
    if (!playing_ || !clip_) return;
    // The absolute value means a negative pitch runs forward at the same speed.
    time_ += dt * std::abs(pitch);
    const float len = clip_->length;
    if (time_ < len) return;
    if (loop && len > 0) {
        // Keeps the overshoot so that loops stay in time: at 1.9 of a 2 second clip, a step of
        // 0.25 lands on 0.15.
        time_ = std::fmod(time_, len);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

float AudioSource::SpatialGain() const {
    float blend = std::clamp(spatialBlend, 0.f, 1.f);
    if (blend <= 0) return 1;
    AudioListener* ears = nullptr;
    for (auto& l : LiveList<AudioListener>::Snapshot())
        if (l && l->isActiveAndEnabled()) {
            ears = l.get();
            break;
        }
    if (!ears) return 1;
    float d = (transform()->position() - ears->transform()->position()).magnitude();
    // Inverse-distance rolloff: full volume within minDistance, held beyond maxDistance.
    float near = std::max(minDistance, 0.001f);
    // With near = 1 a source 4 units away gets 1 / 4 = 0.25; at a blend of 0.5 the result is 0.5 +
    // 0.5 x 0.25 = 0.625.
    float rolloff = near / std::clamp(d, near, std::max(maxDistance, near));
    return 1 - blend + blend * rolloff;
}

void AudioSource::MixClip(const AudioClip& c, double seconds, bool loops, float gain, float* out, int frames,
                          int rate) const {
    if (!c.HasSamples() || gain <= 0 || c.samples <= 0) return;
    // Clip frames to move per output frame: a 44100 Hz clip mixed at 48000 Hz with pitch 1 steps
    // 0.91875, and the fraction is filled in by linear interpolation.
    const double step = std::abs(pitch) * c.frequency / rate;
    double at = seconds * c.frequency;
    for (int i = 0; i < frames; ++i, at += step) {
        if (at >= c.samples) {
            if (!loops) return;
            at = std::fmod(at, static_cast<double>(c.samples));
        }
        long long k = static_cast<long long>(at);
        float f = static_cast<float>(at - static_cast<double>(k));
        // The last frame blends into frame 0 when looping, which avoids a jump at the seam, and
        // into itself otherwise.
        long long next = k + 1 < c.samples ? k + 1 : (loops ? 0 : k);
        for (int ch = 0; ch < 2; ++ch) {
            // Sample limits the channel to the last one, so a mono clip sounds on both sides.
            float a = c.Sample(k, ch), b = c.Sample(next, ch);
            out[2 * i + ch] += gain * (a + (b - a) * f);
        }
    }
}

void AudioSource::Mix(float* out, int frames, int rate) const {
    if (AudioListener::pause || paused_) return;
    float gain = audibleVolume() * SpatialGain();
    if (gain <= 0) return;
    if (playing_ && clip_) MixClip(*clip_, time_, loop, gain, out, frames, rate);
    // One-shots store the time left, so the position is length minus left. They do not loop,
    // whatever the source's loop flag says.
    for (const OneShot& s : oneShots_)
        MixClip(*s.clip, s.clip->length - s.left, false, gain * s.scale, out, frames, rate);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
