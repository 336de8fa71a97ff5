/*
 * Meters the mixed sound, hands it to a device, and chooses that device from a setting string.
 * Write updates the counters first and then calls the virtual Deliver, so the meter works alike
 * for the null device and for those that pass samples on. FromSetting falls back to the null
 * device, so its caller gets an object in every case.
 */
#include "engine/media/AudioOutput.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/media/AudioFileOutput.h"

namespace engine {

void AudioOutput::Write(const float* samples, int frames) {
    constexpr float kHeard = 0.001f;  // -60 dB
    for (int i = 0; i < frames; ++i) {
        float loudest = std::max(std::abs(samples[2 * i]), std::abs(samples[2 * i + 1]));
        // Counts a frame once, even when both channels are above the threshold.
        if (loudest > kHeard) ++sounding_;
        peak_ = std::max(peak_, loudest);
    }
    frames_ += frames;
    Deliver(samples, frames);
}

std::string AudioOutput::Setting() {
    const char* v = std::getenv("QUILLET_AUDIO_OUTPUT");
    return v ? v : "";
}

std::unique_ptr<AudioOutput> AudioOutput::FromSetting(
    const std::string& setting, bool windowed, const std::function<std::unique_ptr<AudioOutput>()>& device) {
    // Searching backwards from position 0 makes this a prefix test; the path is what follows the
    // five characters.
    if (setting.rfind("file:", 0) == 0) {
        std::string error;
        if (auto f = AudioFileOutput::Create(setting.substr(5), error)) return f;
        Log::Warning("audio output: " + error + "; the sound goes nowhere");
        return std::make_unique<AudioOutput>();
    }
    if (setting == "null" || (setting.empty() && !windowed)) return std::make_unique<AudioOutput>();
    if (setting == "device" || setting.empty()) {
        if (device)
            if (auto d = device()) return d;
        // An empty setting falls back without a warning, since nobody asked for a device by name.
        if (setting == "device") Log::Warning("audio output: no sound device here; the sound goes nowhere");
        return std::make_unique<AudioOutput>();
    }
    Log::Warning("audio output: unknown setting QUILLET_AUDIO_OUTPUT=\"" + setting +
                 "\" (null, file:PATH or device); the sound goes nowhere");
    return std::make_unique<AudioOutput>();
}

}  // namespace engine
