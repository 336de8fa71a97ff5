#include "engine/media/VideoPlayer.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// A local path for an address without a scheme or with "file://"; nullopt for remote addresses.
std::optional<std::string> LocalPath(const std::string& url) {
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

void VideoPlayer::Unprepare() { prepared_ = preparing_ = false; }

void VideoPlayer::set_time(double t) {
    if (!prepared_) {
        pendingSeek_ = std::max(t, 0.0);
        return;
    }
    time_ = length_ > 0 ? std::clamp(t, 0.0, length_) : std::max(t, 0.0);
    ended_ = false;
}

long long VideoPlayer::frame() const {
    if (!prepared_) return -1;
    if (ended_) return frameCount();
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
    if (source == VideoSource::VideoClip) Stop();
}

void VideoPlayer::set_url(const std::string& u) {
    if (u == url_) return;
    url_ = u;
    if (source == VideoSource::Url) Stop();
}

bool VideoPlayer::Open() {
    auto fail = [&](const std::string& why) {
        Log::Warning("VideoPlayer on '" + (gameObject() ? gameObject()->name : std::string()) + "': " + why);
        errorReceived.Invoke(this, why);
        return false;
    };
    if (source == VideoSource::VideoClip) {
        if (!clip_) return fail("no video clip to play");
        length_ = clip_->length;
        rate_ = clip_->frameRate > 0 ? clip_->frameRate : 30;
        return true;
    }
    if (url_.empty()) return fail("no video address to play");
    rate_ = defaultUrlFrameRate;
    // A plain value and flag: g++ 12 takes an optional<double> here for one read uninitialised.
    double len = defaultUrlLength;
    bool known = false;
    if (lengthOfUrl)
        if (std::optional<double> l = lengthOfUrl(url_)) len = *l, known = true;
    if (auto local = LocalPath(url_)) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*local, ec))
            return fail("cannot open video file '" + *local + "'");
        if (!known) {
            std::ifstream in(*local + ".json", std::ios::binary);
            if (in) {
                std::stringstream ss;
                ss << in.rdbuf();
                std::string error;
                if (auto d = VideoClip::FromDescription(url_, ss.str(), error)) {
                    len = d->length;
                    known = true;
                    rate_ = d->frameRate;
                } else {
                    Log::Warning("video description '" + *local + ".json': " + error);
                }
            }
        }
    }
    length_ = std::max(len, 0.0);
    return true;
}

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
    if (length_ <= 0 || time_ < length_) return;
    if (isLooping) {
        time_ = std::fmod(time_, length_);
    } else {
        time_ = length_;
        playing_ = false;
        ended_ = true;
    }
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

void VideoPlayer::OnDisable() { Stop(); }

}  // namespace engine
