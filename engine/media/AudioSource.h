#pragma once
// Plays an audio clip. The source keeps its playing state and time, advancing with real
// (unscaled) time × pitch, and stops at the clip's end unless it loops. Each frame the media
// service mixes what it plays into the scene's sound (see AudioOutput), the same headless and in a
// window: at its volume (none when muted, or while the listener's volume is 0), its pitch (faster
// and higher), and, with a spatial blend, fainter with its distance from the listener.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/media/AudioClip.h"

namespace engine {

class AudioSource : public Behaviour {
  public:
    AudioSource();
    ~AudioSource() override;

    // Plays the clip from the start (or from `time` when set while stopped); without a clip, nothing.
    void Play();
    void PlayDelayed(float delay);
    // Plays a clip over whatever the source plays, at volume × volumeScale; it does not change `clip`.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot, and rewinds.
    void Stop();

    // Playing the clip or a one-shot (also while paused by AudioListener::pause).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    // The name of the last clip started, by Play or PlayOneShot ("" when none).
    const std::string& lastPlayedClip() const { return lastPlayed_; }
    // What a listener hears of this source: 0 when muted.
    float audibleVolume() const;

    float time() const { return time_; }
    // Seeks within the clip (clamped to 0..length).
    void set_time(float t);
    int timeSamples() const;

    std::shared_ptr<AudioClip> clip() const { return clip_; }
    // A new clip stops the old one and rewinds.
    void set_clip(std::shared_ptr<AudioClip> c);

    float volume() const { return volume_; }
    void set_volume(float v);
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    int priority = 128;

    // Runs playback for dt real seconds (the media service calls it each frame).
    void Advance(float dt);
    // Adds the next `frames` stereo frames at `rate` of what the source plays (from its time now)
    // into `out`; the media service calls it just before Advance.
    void Mix(float* out, int frames, int rate) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float left;
        float scale;
    };
    // The listener's distance rolloff for this source, 1 without a spatial blend.
    float SpatialGain() const;
    // Mixes `clip` from `seconds` on, `frames` frames long, at `gain`.
    void MixClip(const AudioClip& clip, double seconds, bool loops, float gain, float* out, int frames,
                 int rate) const;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    float delayLeft_ = -1;  // waiting for a delayed start while >= 0
    std::vector<OneShot> oneShots_;
    std::string lastPlayed_;
};

}  // namespace engine
