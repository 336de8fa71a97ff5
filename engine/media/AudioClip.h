#pragma once
// A sound. Headless, a clip is its length and format; WAV files are read for those, and a JSON
// description ({"length": 2.5}) serves for other formats.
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

    float length = 0;  // seconds
    int samples = 0;   // sample frames
    int channels = 1;
    int frequency = 44100;
};

}  // namespace engine
