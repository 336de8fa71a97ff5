/*
 * Plays a video clip or address as a clock that picks the picture to show. Play, Pause, Stop and
 * the setters mostly change flags; Advance, called once per frame, does the opening, moves the
 * time and raises the events. Open leaves a VideoFile when there is a picture to decode, or just a
 * length and rate when there is not, and then the clock and events run alone. ShowFrame fetches
 * the picture for the current time and DrawIntoTarget hands it to the chosen target.
 */
#include "engine/media/VideoPlayer.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// A local path for an address without a scheme or with "file://"; nullopt for remote addresses.
std::optional<std::string> LocalPath(const std::string& url) {
    // Drops the seven characters of the prefix, so an absolute path keeps its leading slash.
    if (url.rfind("file://", 0) == 0) return url.substr(7);
    if (url.find("://") == std::string::npos) return url;
    return std::nullopt;
}
}  // namespace

VideoPlayer::VideoPlayer() { LiveList<VideoPlayer>::Add(this); }
VideoPlayer::~VideoPlayer() { LiveList<VideoPlayer>::Remove(this); }

void VideoPlayer::Prepare() {
    if (!prepared_) preparing_ = true;
}

// Starts over from 0 after the end, and resumes in place after Pause. A fresh start sets
// startPending_, so started is raised from Advance and not from inside this call.
void VideoPlayer::Play() {
    if (ended_) {
        time_ = 0;
        ended_ = false;
    }
    if (paused_) {
        paused_ = false;
        playing_ = true;
        return;
    }
    if (playing_) return;
    playing_ = true;
    startPending_ = true;
    Prepare();
}

// Prepares as well, so a player paused before it was opened still gets its first picture.
void VideoPlayer::Pause() {
    if (!prepared_) Prepare();
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::Stop() {
    playing_ = paused_ = startPending_ = ended_ = false;
    time_ = 0;
    pendingSeek_.reset();
    Unprepare();
}

void VideoPlayer::Unprepare() {
    prepared_ = preparing_ = false;
    file_.reset();
    frameFailed_ = false;
}

// Before preparation the length is not known, so the time is kept and Advance applies it after
// opening: 20 s in a 12 s video becomes 12. Afterwards the picture changes at once, even while
// paused.
void VideoPlayer::set_time(double t) {
    if (!prepared_) {
        pendingSeek_ = std::max(t, 0.0);
        return;
    }
    time_ = length_ > 0 ? std::clamp(t, 0.0, length_) : std::max(t, 0.0);
    ended_ = false;
    ShowFrame();
}

long long VideoPlayer::frame() const {
    if (!prepared_) return -1;
    if (ended_) return frameCount();
    // The small addition guards against rounding: 0.29 s at a rate of 100 multiplies to
    // 28.999999999999996, which would floor to 28. After the end, frame() gives frameCount(), one
    // past the last index.
    return static_cast<long long>(std::floor(time_ * rate_ + 1e-9));
}

void VideoPlayer::set_frame(long long f) { set_time(static_cast<double>(std::max(f, 0LL)) / frameRate()); }

long long VideoPlayer::frameCount() const {
    if (prepared_) return length_ > 0 ? static_cast<long long>(std::llround(length_ * rate_)) : 0;
    if (source == VideoSource::VideoClip && clip_) return clip_->frameCount();
    return 0;
}

double VideoPlayer::frameRate() const {
    if (prepared_) return rate_;
    if (source == VideoSource::VideoClip && clip_) return clip_->frameRate;
    return defaultUrlFrameRate;
}

void VideoPlayer::set_clip(std::shared_ptr<VideoClip> c) {
    if (c == clip_) return;
    clip_ = std::move(c);
    // A new clip needs a new Play; when the address is the source in use, playback goes on
    // untouched.
    if (source == VideoSource::VideoClip) Stop();
}

void VideoPlayer::set_url(const std::string& u) {
    if (u == url_) return;
    url_ = u;
    if (source == VideoSource::Url) Stop();
}

// Returns false so that Open can report and leave in one statement.
bool VideoPlayer::Fail(const std::string& why) {
    Log::Warning("VideoPlayer on '" + (gameObject() ? gameObject()->name : std::string()) + "': " + why);
    errorReceived.Invoke(this, why);
    return false;
}

// Sets length_ and rate_, and file_ only when there are pictures to decode. Remote addresses are
// not fetched here: they run on the length from lengthOfUrl or the default.
bool VideoPlayer::Open() {
    file_.reset();
    std::string error;
    if (source == VideoSource::VideoClip) {
        if (!clip_) return Fail("no video clip to play");
        if (!clip_->error.empty()) return Fail(clip_->error);
        if (clip_->data) {
            file_ = VideoFile::OpenBytes(clip_->data, error);
            if (!file_) return Fail("video clip '" + clip_->name + "': " + error);
            length_ = file_->length();
            rate_ = file_->frameRate();
            return true;
        }
        length_ = clip_->length;
        rate_ = clip_->frameRate > 0 ? clip_->frameRate : 30;
        return true;
    }
    if (url_.empty()) return Fail("no video address to play");
    rate_ = defaultUrlFrameRate;
    // A plain value and flag: g++ 12 takes an optional<double> here for one read uninitialised.
    double len = defaultUrlLength;
    bool known = false;
    if (lengthOfUrl)
        if (std::optional<double> l = lengthOfUrl(url_)) len = *l, known = true;
    if (auto local = LocalPath(url_)) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*local, ec))
            return Fail("cannot open video file '" + *local + "'");
        file_ = VideoFile::OpenPath(*local, error);
        if (file_) {
            length_ = file_->length();
            rate_ = file_->frameRate();
            return true;
        }
        // A description beside the file stands in for a video this device cannot play.
        std::ifstream in(*local + ".json", std::ios::binary);
        // A local file that cannot be decoded still plays as a clock if lengthOfUrl knew its
        // length or a description exists; the description's length wins.
        if (!in && !known) return Fail(error);
        if (in) {
            std::stringstream ss;
            ss << in.rdbuf();
            std::string descError;
            auto d = VideoClip::FromDescription(url_, ss.str(), descError);
            if (!d) return Fail(error + "; its description '" + *local + ".json': " + descError);
            len = d->length;
            rate_ = d->frameRate;
        }
    }
    length_ = std::max(len, 0.0);
    return true;
}

void VideoPlayer::ShowFrame() {
    if (!file_ || !prepared_) return;
    if (!file_->FrameAt(time_, *texture_)) {
        // Reported once per preparation, as Unprepare resets the flag; otherwise each frame would
        // raise the error again.
        if (!frameFailed_)
            Fail("cannot show the video at " + std::to_string(time_) + " s: " + file_->lastError());
        frameFailed_ = true;
        return;
    }
    DrawIntoTarget();
}

void VideoPlayer::DrawIntoTarget() {
    if (renderMode == VideoRenderMode::RenderTexture) {
        if (targetTexture) {
            // The target keeps its own size: the picture is scaled to it.
            RenderTexture& t = *targetTexture;
            if (t.width <= 0 || t.height <= 0 || texture_->IsEmpty()) return;
            t.rgba.resize(static_cast<size_t>(t.width) * t.height * 4);
            for (int y = 0; y < t.height; ++y) {
                // Nearest-pixel scaling: from 1080 rows to 540, row 10 reads row 20. The product
                // is a long long to avoid overflow.
                int sy = static_cast<int>(static_cast<long long>(y) * texture_->height / t.height);
                for (int x = 0; x < t.width; ++x) {
                    int sx = static_cast<int>(static_cast<long long>(x) * texture_->width / t.width);
                    const uint8_t* from =
                        &texture_->rgba[(static_cast<size_t>(sy) * texture_->width + sx) * 4];
                    std::copy(from, from + 4, &t.rgba[(static_cast<size_t>(y) * t.width + x) * 4]);
                }
            }
            return;
        }
        if (gameObject() && showOnObject) showOnObject(*gameObject(), texture_);
        return;
    }
    if (renderMode == VideoRenderMode::MaterialOverride) {
        Renderer* r = targetMaterialRenderer.get();
        if (!r && gameObject()) r = gameObject()->GetComponent<Renderer>();
        if (r)
            if (auto m = r->material()) m->SetTexture(targetMaterialProperty, texture_);
    }
}

// Takes one step per call: after Play on an unprepared player, the first call opens it and shows
// the first frame, the second raises started, and the third begins to move the time.
void VideoPlayer::Advance(float scaledDt, float unscaledDt) {
    if (preparing_) {
        preparing_ = false;
        if (!Open()) {
            playing_ = paused_ = startPending_ = false;
            return;
        }
        prepared_ = true;
        time_ = 0;
        if (pendingSeek_) {
            time_ = length_ > 0 ? std::min(*pendingSeek_, length_) : *pendingSeek_;
            pendingSeek_.reset();
        }
        ShowFrame();  // the first frame is ready when preparing completes
        prepareCompleted.Invoke(this);
        return;  // the listener may have changed anything; playback starts next frame
    }
    if (!prepared_ || !playing_ || paused_) return;
    if (startPending_) {
        startPending_ = false;
        started.Invoke(this);
        return;
    }
    float dt = timeUpdateMode == VideoTimeUpdateMode::GameTime ? scaledDt : unscaledDt;
    if (dt <= 0) return;
    time_ += static_cast<double>(dt) * playbackSpeed;
    // A length of 0 has no end, so time simply runs on.
    if (length_ <= 0 || time_ < length_) return ShowFrame();
    if (isLooping) {
        // Keeps the overshoot: 10.3 s in a 10 s video continues at 0.3.
        time_ = std::fmod(time_, length_);
    } else {
        time_ = length_;
        playing_ = false;
        ended_ = true;
    }
    ShowFrame();
    // Raised for a loop and for the final end alike, and last, so a listener that calls Play or
    // Stop finds the state settled.
    loopPointReached.Invoke(this);
}

double VideoPlayer::length() const {
    if (prepared_) return length_;
    if (source == VideoSource::VideoClip && clip_) return clip_->length;
    return 0;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

// Also rewinds and closes the file, so a player enabled again starts from the beginning.
void VideoPlayer::OnDisable() { Stop(); }

}  // namespace engine
