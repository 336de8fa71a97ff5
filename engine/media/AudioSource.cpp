#include "engine/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Log.h"
#include "engine/media/AudioListener.h"

namespace engine {

AudioSource::AudioSource() { LiveList<AudioSource>::Add(this); }
AudioSource::~AudioSource() { LiveList<AudioSource>::Remove(this); }

void AudioSource::Play() {
    delayLeft_ = -1;
    if (!clip_) return;
    if (playing_ || paused_) time_ = 0;
    playing_ = true;
    paused_ = false;
    lastPlayed_ = clip_->name;
}

void AudioSource::PlayDelayed(float delay) {
    if (!clip_) return;
    if (delay <= 0) return Play();
    Stop();
    delayLeft_ = delay;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float /*volumeScale*/) {
    if (!oneShot) {
        Log::Warning("AudioSource on '" + (gameObject() ? gameObject()->name : std::string()) +
                     "': PlayOneShot was given no clip");
        return;
    }
    lastPlayed_ = oneShot->name;
    oneShots_.push_back({oneShot, oneShot->length});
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
        if (delayLeft_ < 0) Play();
        return;
    }
    if (!playing_ || !clip_) return;
    time_ += dt * std::abs(pitch);
    const float len = clip_->length;
    if (time_ < len) return;
    if (loop && len > 0) {
        time_ = std::fmod(time_, len);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
