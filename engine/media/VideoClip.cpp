/*
 * Builds video clips either from the bytes of a real file, which is opened once to read its
 * length, rate and size, or from a JSON description that has no picture data.
 */
#include "engine/media/VideoClip.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/media/VideoFile.h"

namespace engine {

// Rounds to the nearest frame: 12.5 s at 25 frames per second is 312.5, so 313. An unknown length
// gives 0.
long long VideoClip::frameCount() const {
    if (length <= 0 || frameRate <= 0) return 0;
    return static_cast<long long>(std::llround(length * frameRate));
}

std::shared_ptr<VideoClip> VideoClip::FromFile(const std::string& name, std::string bytes,
                                               std::string& error) {
    // Shared, so the opened file and the clip use one copy of the bytes.
    auto data = std::make_shared<const std::string>(std::move(bytes));
    auto file = VideoFile::OpenBytes(data, error);
    if (!file) return nullptr;
    auto c = std::make_shared<VideoClip>();
    c->name = name;
    c->data = std::move(data);
    c->length = file->length();
    c->frameRate = file->frameRate();
    c->width = file->width();
    c->height = file->height();
    return c;
}

std::shared_ptr<VideoClip> VideoClip::FromDescription(const std::string& name, const std::string& json,
                                                      std::string& error) {
    // With exceptions turned off, bad JSON comes back as a discarded value.
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a valid video description";
        return nullptr;
    }
    auto c = std::make_shared<VideoClip>();
    c->name = name;
    auto num = [&](const char* key, double fallback) {
        return j.contains(key) && j[key].is_number() ? j[key].get<double>() : fallback;
    };
    c->length = std::max(num("length", 0), 0.0);
    c->frameRate = num("frameRate", 30);
    if (c->frameRate <= 0) c->frameRate = 30;
    // A frame count matters only without a length: 250 frames at 25 give 10 s. The rate must be
    // settled first.
    if (j.contains("frameCount") && j["frameCount"].is_number_integer() && !j.contains("length"))
        c->length = static_cast<double>(j["frameCount"].get<long long>()) / c->frameRate;
    c->width = static_cast<int>(num("width", 1920));
    c->height = static_cast<int>(num("height", 1080));
    return c;
}

}  // namespace engine
