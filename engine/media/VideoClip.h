#pragma once
// A video file. Headless, a clip is its length and frame rate: read from a JSON description
// beside the file ("<file>.json": {"length": 12.5, "frameRate": 25}) or given in the scene.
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

    long long frameCount() const;
    // Reads a JSON description; null with `error` set when it is not one.
    static std::shared_ptr<VideoClip> FromDescription(const std::string& name, const std::string& json,
                                                      std::string& error);
};

}  // namespace engine
