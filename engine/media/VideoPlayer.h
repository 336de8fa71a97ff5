#pragma once
// Plays a video clip or a video file/address. The player keeps its prepared and playing state,
// time and frame, advancing with time, and raises its events: `prepareCompleted` after Prepare
// (on the next frame), `started` when playback begins, `loopPointReached` each time the end is
// reached (once per pass), `errorReceived` when the content cannot be opened or played.
//
// A clip or local file that is a real video (MP4 or WebM, see VideoFile) is decoded: each frame,
// the picture at the player's time goes into `texture()` and on to the player's target, the same
// headless and in a window: the target texture (or, with none, the raw image on the player's own
// object) in RenderTexture mode, the target renderer's material texture in MaterialOverride mode.
// A clip that is only a description (or a local file with one beside it, "<file>.json") has a
// clock but no picture. For a remote address, the length comes from `lengthOfUrl` when set, else
// from `defaultUrlLength`.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/media/VideoClip.h"
#include "engine/media/VideoFile.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class VideoSource { VideoClip, Url };
enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride, APIOnly };
enum class VideoTimeUpdateMode { DSPTime, GameTime, UnscaledGameTime };

class VideoPlayer : public Behaviour {
  public:
    VideoPlayer();
    ~VideoPlayer() override;

    // For tests and the headless app: the length of the video at an address (nullopt: unknown).
    static inline std::function<std::optional<double>(const std::string& url)> lengthOfUrl;
    static inline double defaultUrlLength = 10;
    static inline double defaultUrlFrameRate = 30;
    // Shows a picture on an object's own screen (its raw image); set by the UI layer. False when
    // the object has none.
    static inline std::function<bool(GameObject& object, const std::shared_ptr<Texture2D>& picture)>
        showOnObject;

    void Prepare();
    // Prepares first when needed; resumes when paused; restarts after the end.
    void Play();
    void Pause();
    // Stops, rewinds and lets go of the prepared content.
    void Stop();
    // The length of the video in seconds once known (0 before prepared, or when unknown).
    double length() const;

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_ && prepared_; }
    bool isPaused() const { return paused_; }
    double time() const { return time_; }
    // Seeks (clamped to the video); before preparing, the seek applies once prepared.
    void set_time(double t);
    long long frame() const;
    void set_frame(long long f);
    long long frameCount() const;
    double frameRate() const;
    // The picture at the player's time while a decoded video is prepared; null otherwise.
    std::shared_ptr<Texture2D> texture() const { return file_ ? texture_ : nullptr; }
    // The start time of the frame in texture(); nullopt before one is decoded.
    std::optional<double> frameTime() const { return file_ ? file_->shownFrameTime() : std::nullopt; }

    std::shared_ptr<VideoClip> clip() const { return clip_; }
    void set_clip(std::shared_ptr<VideoClip> c);
    const std::string& url() const { return url_; }
    void set_url(const std::string& u);

    VideoSource source = VideoSource::VideoClip;
    bool playOnAwake = true;
    bool isLooping = false;
    bool waitForFirstFrame = true;
    bool skipOnDrop = true;
    float playbackSpeed = 1;
    VideoRenderMode renderMode = VideoRenderMode::RenderTexture;
    VideoTimeUpdateMode timeUpdateMode = VideoTimeUpdateMode::DSPTime;
    std::shared_ptr<RenderTexture> targetTexture;
    Ref<Renderer> targetMaterialRenderer;
    std::string targetMaterialProperty = "_MainTex";
    float targetCameraAlpha = 1;

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> started;
    Event<VideoPlayer*> loopPointReached;
    Event<VideoPlayer*, std::string> errorReceived;

    // Runs the player for dt seconds (the media service calls it each frame).
    void Advance(float scaledDt, float unscaledDt);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Unprepare();
    // Opens the content; false (with the error raised) when it cannot.
    bool Open();
    // Fails preparing with a message: logged once and raised as errorReceived.
    bool Fail(const std::string& why);
    // Decodes the picture at the player's time and hands it to the target.
    void ShowFrame();
    void DrawIntoTarget();

    std::shared_ptr<VideoClip> clip_;
    std::string url_;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool startPending_ = false;
    bool ended_ = false;
    double length_ = 0;
    double rate_ = 30;
    double time_ = 0;
    std::optional<double> pendingSeek_;
    std::unique_ptr<VideoFile> file_;
    std::shared_ptr<Texture2D> texture_ = std::make_shared<Texture2D>();
    bool frameFailed_ = false;  // a frame could not be decoded: said once
};

}  // namespace engine
