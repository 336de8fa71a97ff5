#pragma once
// A sound: its samples, decoded from a sound file (WAV, FLAC, Ogg Vorbis or Opus, read with
// libsndfile), with its length and format. A JSON description ({"length": 2.5}) stands in for a
// sound no device has: a clip of that length with no samples, which plays as silence.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class AudioClip : public Asset {
  public:
    // A clip of `lengthSamples` sample frames at `frequency` per second.
    static std::shared_ptr<AudioClip> Create(const std::string& name, int lengthSamples, int channels,
                                             int frequency);
    // Reads the format of WAV bytes (or a JSON description); null with `error` set when they are neither.
    static std::shared_ptr<AudioClip> FromBytes(const std::string& name, const std::string& bytes,
                                                std::string& error);
    // A clip of the given samples (interleaved, -1..1).
    static std::shared_ptr<AudioClip> FromSamples(const std::string& name, std::vector<float> samples,
                                                  int channels, int frequency);

    // A sound file is outside input: longer or larger ones are refused.
    static constexpr std::size_t kMaxFileBytes = 64u << 20;
    static constexpr float kMaxSeconds = 10 * 60;
    static constexpr int kMaxChannels = 8;

    // The sample of `channel` at sample frame `frame` (0 outside the clip or without samples).
    float Sample(long long frame, int channel) const {
        if (!data || frame < 0 || frame >= samples) return 0.f;
        return (*data)[static_cast<std::size_t>(frame) * channels + std::min(channel, channels - 1)];
    }
    bool HasSamples() const { return data && !data->empty(); }

    float length = 0;  // seconds
    int samples = 0;   // sample frames
    int channels = 1;
    int frequency = 44100;
    // Interleaved samples, `samples` x `channels`; null for a described clip.
    std::shared_ptr<const std::vector<float>> data;
};

}  // namespace engine
