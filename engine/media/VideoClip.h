#pragma once
// A video file: its bytes (MP4 or WebM, decoded by the player) with the length, frame rate and
// size read from them. A clip can also be only a description, for a video no device has: a JSON
// file beside the file ("<file>.json": {"length": 12.5, "frameRate": 25}) or a record in the
// scene; such a clip keeps its clock and events but has no picture.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Asset.h"

namespace engine {

class VideoClip : public Asset {
  public:
    double length = 0;  // seconds; 0 when unknown (a video that never ends)
    double frameRate = 30;
    int width = 1920;
    int height = 1080;

    // The file itself, when the clip has one.
    std::shared_ptr<const std::string> data;
    // Why the clip's file could not be read ("" when it could, or when there is none); a player
    // given the clip reports it instead of playing.
    std::string error;

    long long frameCount() const;
    // Reads a video file; null with `error` set when it is not one the app plays.
    static std::shared_ptr<VideoClip> FromFile(const std::string& name, std::string bytes,
                                               std::string& error);
    // Reads a JSON description; null with `error` set when it is not one.
    static std::shared_ptr<VideoClip> FromDescription(const std::string& name, const std::string& json,
                                                      std::string& error);
};

}  // namespace engine
