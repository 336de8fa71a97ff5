/*
 * Builds sound clips from bare numbers, from decoded samples, or from the bytes of a file.
 * FromBytes looks at the first non-blank character: an opening brace leads to the JSON branch,
 * which fills in length and format and leaves data null, and anything else goes to libsndfile
 * through Reader's callbacks. Decoded floats pass to FromSamples, which takes the format fields
 * from Create and then attaches the vector as shared, constant data. A refused input returns null
 * with error filled in.
 */
#include "engine/media/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>

namespace engine {

// Attaches no samples, so the clip is silent until data is set. The lower limits keep the length
// finite: a frequency of 0 becomes 1 before it is used as a divisor.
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

// libsndfile reads the clip's bytes from memory.
struct Reader {
    // Held by reference, so the string must outlive the reader.
    const std::string& bytes;
    sf_count_t at = 0;

    static sf_count_t Length(void* self) {
        return static_cast<sf_count_t>(static_cast<Reader*>(self)->bytes.size());
    }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        auto* r = static_cast<Reader*>(self);
        sf_count_t size = static_cast<sf_count_t>(r->bytes.size());
        sf_count_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? r->at + offset : size + offset;
        // Landing exactly on the end is allowed, and a refused seek leaves the position unchanged.
        // Together with the clamp in Read this keeps at within 0..size.
        if (to < 0 || to > size) return -1;
        return r->at = to;
    }
    static sf_count_t Read(void* ptr, sf_count_t count, void* self) {
        auto* r = static_cast<Reader*>(self);
        // Near the end fewer bytes are handed over than asked for: with 10 bytes, at = 8 and count
        // = 4, n is 2.
        sf_count_t n = std::clamp<sf_count_t>(count, 0, static_cast<sf_count_t>(r->bytes.size()) - r->at);
        std::memcpy(ptr, r->bytes.data() + r->at, static_cast<std::size_t>(n));
        r->at += n;
        return n;
    }
    static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t Tell(void* self) { return static_cast<Reader*>(self)->at; }
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(const std::string& name, std::vector<float> samples,
                                                  int channels, int frequency) {
    channels = std::max(channels, 1);
    auto c = Create(name, static_cast<int>(samples.size() / static_cast<std::size_t>(channels)), channels,
                    frequency);
    // Drops a trailing part of a frame: 7 floats in 2 channels make 3 frames, so 6 floats stay.
    // AudioClip::Sample relies on the vector holding samples x channels values.
    samples.resize(static_cast<std::size_t>(c->samples) * channels);
    c->data = std::make_shared<const std::vector<float>>(std::move(samples));
    return c;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::string& name, const std::string& bytes,
                                                std::string& error) {
    size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && bytes[first] == '{') {
        // With exceptions turned off, malformed text comes back as a discarded value instead of a
        // throw.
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
        // Comes after the sample count, so length wins when both are given: 2.5 seconds at 44100
        // Hz sets samples to 110250.
        if (j.contains("length") && j["length"].is_number()) {
            c->length = std::max(j["length"].get<float>(), 0.f);
            c->samples = static_cast<int>(c->length * static_cast<float>(c->frequency));
        }
        return c;
    }
    if (bytes.size() > kMaxFileBytes) {
        error = "the sound file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
        return nullptr;
    }
    Reader reader{bytes};
    SF_VIRTUAL_IO io{Reader::Length, Reader::Seek, Reader::Read, Reader::Write, Reader::Tell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &reader);
    if (!file) {
        error = std::string("not a sound file the app plays (WAV, FLAC, Ogg): ") + sf_strerror(nullptr);
        return nullptr;
    }
    // Closes the file on every return below. Declared after reader, it is destroyed first, so
    // reader still exists while libsndfile closes.
    struct Closer {
        SNDFILE* f;
        ~Closer() { sf_close(f); }
    } closer{file};
    // Has to come first: the rate is a divisor in the next check, and the channel count sizes the
    // buffer.
    if (info.channels < 1 || info.channels > kMaxChannels || info.samplerate < 1 ||
        info.samplerate > 384000) {
        error = "the sound file has " + std::to_string(info.channels) + " channels at " +
                std::to_string(info.samplerate) + " Hz";
        return nullptr;
    }
    if (info.frames < 0 || static_cast<double>(info.frames) / info.samplerate > kMaxSeconds) {
        error = "the sound is longer than " + std::to_string(static_cast<int>(kMaxSeconds / 60)) + " minutes";
        return nullptr;
    }
    std::vector<float> samples(static_cast<std::size_t>(info.frames) * info.channels);
    // A cut-off file gives the frames it really has.
    sf_count_t got = samples.empty() ? 0 : sf_readf_float(file, samples.data(), info.frames);
    samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0)) * info.channels);
    return FromSamples(name, std::move(samples), info.channels, info.samplerate);
}

}  // namespace engine
