#include "engine/media/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(const std::string& name, int lengthSamples, int channels,
                                             int frequency) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->samples = std::max(lengthSamples, 0);
    c->channels = std::max(channels, 1);
    c->frequency = std::max(frequency, 1);
    c->length = static_cast<float>(c->samples) / static_cast<float>(c->frequency);
    return c;
}

namespace {
uint32_t U32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1])
                                                                         << 8);
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::string& name, const std::string& bytes,
                                                std::string& error) {
    size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && bytes[first] == '{') {
        auto j = nlohmann::json::parse(bytes, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            error = "not a valid clip description";
            return nullptr;
        }
        auto c = std::make_shared<AudioClip>();
        c->name = name;
        c->frequency = std::max(j.value("frequency", 44100), 1);
        c->channels = std::max(j.value("channels", 1), 1);
        if (j.contains("samples") && j["samples"].is_number_integer()) {
            c->samples = std::max(j["samples"].get<int>(), 0);
            c->length = static_cast<float>(c->samples) / static_cast<float>(c->frequency);
        }
        if (j.contains("length") && j["length"].is_number()) {
            c->length = std::max(j["length"].get<float>(), 0.f);
            c->samples = static_cast<int>(c->length * static_cast<float>(c->frequency));
        }
        return c;
    }
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "not a WAV file";
        return nullptr;
    }
    int channels = 0, rate = 0, bits = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        std::string id = bytes.substr(at, 4);
        uint64_t size = U32(bytes, at + 4);
        size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > bytes.size()) break;
            channels = U16(bytes, body + 2);
            rate = static_cast<int>(U32(bytes, body + 4));
            bits = U16(bytes, body + 14);
        } else if (id == "data") {
            if (channels <= 0 || rate <= 0 || bits <= 0 || bits % 8 != 0) {
                error = "WAV data before a valid format chunk";
                return nullptr;
            }
            // A truncated file counts the bytes it really has.
            uint64_t have = std::min<uint64_t>(size, bytes.size() - body);
            uint64_t frame = static_cast<uint64_t>(channels) * static_cast<uint64_t>(bits / 8);
            auto c =
                Create(name, static_cast<int>(std::min<uint64_t>(have / frame, INT32_MAX)), channels, rate);
            return c;
        }
        at = body + static_cast<size_t>(size) + (size & 1);
        if (at < body) break;  // overflow
    }
    error = "WAV file without a data chunk";
    return nullptr;
}

}  // namespace engine
