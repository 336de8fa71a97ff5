#pragma once
// Where the mixed sound of the scene goes: interleaved stereo samples at `rate`, a frame's worth
// at a time. This base class is the null device: it keeps only a meter of what it was given, so a
// test (or a look at a silent app) can tell whether anything sounded. The window's device and the
// file device pass the samples on.
//
// Which device the app uses is a setting: QUILLET_AUDIO_OUTPUT = "null", "file:PATH" (a WAV file)
// or "device" (the sound card, in a window). Without it: the sound card in a window, null headless.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AudioOutput {
  public:
    static constexpr int kChannels = 2;
    static constexpr int kRate = 48000;

    virtual ~AudioOutput() = default;
    virtual const char* Kind() const { return "null"; }

    // Takes `frames` stereo sample frames (2 x frames floats).
    void Write(const float* samples, int frames);

    long long framesWritten() const { return frames_; }
    // Sample frames louder than the threshold of hearing (about -60 dB), and the loudest sample.
    long long framesSounding() const { return sounding_; }
    float peak() const { return peak_; }

    // The device the setting names; `windowed` picks the default. Null (with a warning) for an
    // unknown setting or a file that cannot be written. `device` makes the sound card's output.
    static std::unique_ptr<AudioOutput> FromSetting(
        const std::string& setting, bool windowed,
        const std::function<std::unique_ptr<AudioOutput>()>& device);
    // QUILLET_AUDIO_OUTPUT, or "" when unset.
    static std::string Setting();

  protected:
    virtual void Deliver(const float* /*samples*/, int /*frames*/) {}

  private:
    long long frames_ = 0;
    long long sounding_ = 0;
    float peak_ = 0;
};

}  // namespace engine
