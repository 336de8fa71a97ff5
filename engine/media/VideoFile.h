#pragma once
// Reads and decodes a video file with FFmpeg's libraries. A video file is outside input (a content
// bundle, a download), so it is opened only when its container and codec are ones we play, and
// only within size, picture and length limits; anything else is refused with a message.
//
// All reading goes through the file's own bytes (in memory or one local file): FFmpeg is never
// given a protocol or a path, so a file cannot make it open another file or an address.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Texture.h"

namespace engine {

class VideoFile {
  public:
    struct Limits {
        std::uint64_t maxBytes = 256ull << 20;
        int maxWidth = 1920;
        int maxHeight = 1920;
        long long maxPixels = 1920ll * 1080;
        double maxSeconds = 60 * 60;
    };
    static Limits limits;  // for every file opened from now on

    // Opens video bytes; null with `error` set when they are not a video we play.
    static std::unique_ptr<VideoFile> OpenBytes(std::shared_ptr<const std::string> bytes, std::string& error);
    // Opens a local file; null with `error` set when it cannot be read or is not a video we play.
    static std::unique_ptr<VideoFile> OpenPath(const std::string& path, std::string& error);
    ~VideoFile();

    double length() const { return length_; }
    double frameRate() const { return frameRate_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& codec() const { return codec_; }

    // The picture shown at `seconds` (the last frame that starts at or before it), as RGBA in
    // `into` (resized to the video's size). False when no frame could be decoded there; the
    // reason is in lastError().
    bool FrameAt(double seconds, Texture2D& into);
    // The start time of the frame FrameAt last gave; nullopt before the first.
    std::optional<double> shownFrameTime() const;
    const std::string& lastError() const { return lastError_; }

    struct State;

  private:
    VideoFile();
    static std::unique_ptr<VideoFile> Open(std::unique_ptr<State> state, std::string& error);

    std::unique_ptr<State> s_;
    double length_ = 0;
    double frameRate_ = 30;
    int width_ = 0, height_ = 0;
    std::string codec_;
    std::string lastError_;
};

}  // namespace engine
