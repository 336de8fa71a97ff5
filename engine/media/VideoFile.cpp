/*
 * Opens a video through FFmpeg and gives the picture for a time as RGBA. OpenBytes and OpenPath
 * fill a Source and share Open, which checks the container, codec and limits before it sets up a
 * decoder. FFmpeg pulls data through Source::Read and Source::Seek, State::Next turns packets into
 * frames, and FrameAt keeps one frame to show and one decoded ahead of it. Decoding runs forward,
 * so times that rise in small steps are cheap, while going back costs a seek.
 */
#include "engine/media/VideoFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace engine {

namespace {

// The containers and codecs the app plays (FFmpeg's names).
constexpr const char* kContainers = "mov,mp4,m4a,3gp,3g2,mj2,matroska,webm";
// Open looks the stream's codec up here, and the name on the right goes into messages and codec().
// kDecoders restricts FFmpeg's own probing, so the two lists need to change together.
const std::map<AVCodecID, const char*> kCodecs = {
    {AV_CODEC_ID_H264, "H.264"}, {AV_CODEC_ID_VP8, "VP8"}, {AV_CODEC_ID_VP9, "VP9"}};
constexpr const char* kDecoders = "h264,vp8,vp9";

// Frames decoded in one FrameAt at most: a damaged file that never yields the asked-for frame
// costs a bounded amount of work per frame shown.
constexpr int kMaxFramesPerCall = 900;
// Further ahead than this, a seek is cheaper than decoding up to the frame.
constexpr double kSeekAhead = 2.0;

std::string AvError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

void QuietFfmpeg() {
    // The initialiser of a static local runs once, even when several threads open files. The log
    // level holds for the whole process.
    static bool done = [] {
        av_log_set_level(AV_LOG_QUIET);  // failures are reported by us, once, with the file's name
        return true;
    }();
    (void)done;
}

// The bytes FFmpeg reads: a buffer in memory or one open local file.
struct Source {
    // OpenBytes sets bytes and OpenPath sets file; size() falls back to bytes when file is null,
    // so one of them must be set before FFmpeg asks for data.
    std::shared_ptr<const std::string> bytes;
    std::size_t at = 0;
    std::FILE* file = nullptr;
    std::int64_t fileSize = 0;

    ~Source() {
        if (file) std::fclose(file);
    }
    std::int64_t size() const { return file ? fileSize : static_cast<std::int64_t>(bytes->size()); }

    // With 100 bytes left and n = 32768 this gives 100, and the next call gives AVERROR_EOF, the
    // value by which FFmpeg knows the end.
    static int Read(void* opaque, std::uint8_t* buf, int n) {
        auto* s = static_cast<Source*>(opaque);
        if (s->file) {
            std::size_t got = std::fread(buf, 1, static_cast<std::size_t>(n), s->file);
            return got == 0 ? AVERROR_EOF : static_cast<int>(got);
        }
        // Cannot wrap below zero: Seek keeps the position within the size, and a read advances it
        // by no more than what is left.
        std::size_t left = s->bytes->size() - s->at;
        std::size_t got = std::min<std::size_t>(left, static_cast<std::size_t>(n));
        if (got == 0) return AVERROR_EOF;
        std::memcpy(buf, s->bytes->data() + s->at, got);
        s->at += got;
        return static_cast<int>(got);
    }

    // Gives the new position, or -1 for a target outside 0..size. The end itself is allowed: in
    // 1000 bytes, offset 0 from SEEK_END gives 1000, and the next Read reports the end.
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto* s = static_cast<Source*>(opaque);
        // AVSEEK_FORCE is a flag that can be combined with whence; left in, it would spoil the
        // comparisons below.
        whence &= ~AVSEEK_FORCE;
        // A question about the size, not a move, so the position stays as it is.
        if (whence == AVSEEK_SIZE) return s->size();
        std::int64_t base = 0;
        if (whence == SEEK_CUR)
            base = s->file ? static_cast<std::int64_t>(ftello(s->file)) : static_cast<std::int64_t>(s->at);
        else if (whence == SEEK_END)
            base = s->size();
        else if (whence != SEEK_SET)
            return -1;
        std::int64_t to = base + offset;
        if (to < 0 || to > s->size()) return -1;
        if (s->file) return fseeko(s->file, to, SEEK_SET) == 0 ? to : -1;
        s->at = static_cast<std::size_t>(to);
        return to;
    }
};

// A file may name others (an mp4's data references, a playlist's parts): never followed.
int RefuseOtherFiles(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

}  // namespace

// Holds what one open video needs. Open fills it step by step and may give up at any point; the
// release calls in the destructor accept null, so a half-filled State is fine. It must stay at one
// heap address, because the I/O context keeps a pointer to source.
struct VideoFile::State {
    Source source;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* decoded = nullptr;  // scratch for the decoder
    AVFrame* shown = nullptr;    // the frame FrameAt gives
    AVFrame* ahead = nullptr;    // decoded, but later than the time asked for
    SwsContext* scale = nullptr;
    std::uint8_t* scratch = nullptr;  // the scaler's output
    std::size_t scratchSize = 0;
    int stream = -1;
    AVRational timeBase{1, 1};
    std::int64_t startPts = 0;
    // flushing means the packets have run out and the decoder is giving up the frames it still
    // holds; drained means none are left.
    bool haveShown = false, haveAhead = false, drained = false, flushing = false;
    // Starts of the frames in seconds. lastTime belongs to the frame Next decoded last, and is -1
    // when there is none since opening or seeking.
    double shownTime = 0, aheadTime = 0, lastTime = -1;
    double frameStep = 1.0 / 30;
    bool converted = false;  // `shown` is what the texture holds

    ~State() {
        sws_freeContext(scale);
        av_freep(&scratch);
        av_frame_free(&decoded);
        av_frame_free(&shown);
        av_frame_free(&ahead);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        // Closed before the I/O context it reads through. With AVFMT_FLAG_CUSTOM_IO this leaves io
        // for us to free.
        avformat_close_input(&format);
        // FFmpeg may have replaced the buffer Open allocated, so the context's current pointer is
        // the one to free.
        if (io) av_freep(&io->buffer);
        avio_context_free(&io);
    }

    // Seconds from the start of the stream: with a time base of 1/15360 and startPts 512, pts 1024
    // gives 512 / 15360 = 0.033. A frame without a timestamp is placed one frameStep after the
    // last one, or at 0 if it is the first.
    double TimeOf(const AVFrame* f) {
        std::int64_t pts = f->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE) pts = f->pts;
        if (pts == AV_NOPTS_VALUE) return lastTime < 0 ? 0 : lastTime + frameStep;
        return static_cast<double>(pts - startPts) * av_q2d(timeBase);
    }

    // The next decoded frame into `decoded`; false at the end of the video or on a decoder error.
    bool Next() {
        // Bounds the work when packets yield no frames: after 3600 rounds the call gives false but
        // leaves drained unset, so a later call can go on.
        for (int guard = 0; guard < 4 * kMaxFramesPerCall; ++guard) {
            int r = avcodec_receive_frame(codec, decoded);
            if (r == 0) {
                lastTime = TimeOf(decoded);
                return true;
            }
            if (r == AVERROR_EOF) return drained = true, false;
            if (r != AVERROR(EAGAIN)) return false;
            if (flushing) return drained = true, false;
            r = av_read_frame(format, packet);
            if (r < 0) {
                // Any read error counts as the end of the file. The null packet starts draining,
                // so frames held back for reordering still come out.
                flushing = true;
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index == stream)
                avcodec_send_packet(codec, packet);  // a bad packet is skipped
            // Packets of other streams, such as sound, arrive here too; each one's data is
            // released before the packet is reused.
            av_packet_unref(packet);
        }
        return false;
    }

    // Aims for a keyframe at or before the time, where decoding can begin; FrameAt then decodes
    // forward to the wanted frame. With a time base of 1/1000, 3 s becomes startPts + 3000.
    void SeekTo(double seconds) {
        std::int64_t ts = startPts + static_cast<std::int64_t>(seconds / av_q2d(timeBase));
        av_seek_frame(format, stream, ts, AVSEEK_FLAG_BACKWARD);
        // Drops frames from the old position, and lets a decoder that was draining accept packets
        // again.
        avcodec_flush_buffers(codec);
        haveShown = haveAhead = drained = flushing = converted = false;
        lastTime = -1;
    }
};

VideoFile::Limits VideoFile::limits;

VideoFile::VideoFile() = default;
VideoFile::~VideoFile() = default;

std::unique_ptr<VideoFile> VideoFile::OpenBytes(std::shared_ptr<const std::string> bytes,
                                                std::string& error) {
    if (!bytes || bytes->empty()) {
        error = "the video file is empty";
        return nullptr;
    }
    if (bytes->size() > limits.maxBytes) {
        error = "the video file is larger than " + std::to_string(limits.maxBytes >> 20) + " MB";
        return nullptr;
    }
    auto s = std::make_unique<State>();
    s->source.bytes = std::move(bytes);
    return Open(std::move(s), error);
}

// The file stays open and is read as frames are needed, not loaded whole. The messages made here
// name the path themselves; one from Open gets it put in front.
std::unique_ptr<VideoFile> VideoFile::OpenPath(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "cannot open video file '" + path + "'";
        return nullptr;
    }
    auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0) {
        error = "the video file '" + path + "' is empty";
        return nullptr;
    }
    if (size > limits.maxBytes) {
        error =
            "the video file '" + path + "' is larger than " + std::to_string(limits.maxBytes >> 20) + " MB";
        return nullptr;
    }
    auto s = std::make_unique<State>();
    s->source.file = std::fopen(path.c_str(), "rb");
    s->source.fileSize = static_cast<std::int64_t>(size);
    if (!s->source.file) {
        error = "cannot open video file '" + path + "'";
        return nullptr;
    }
    auto v = Open(std::move(s), error);
    if (!v) error = "video file '" + path + "': " + error;
    return v;
}

std::unique_ptr<VideoFile> VideoFile::Open(std::unique_ptr<State> s, std::string& error) {
    QuietFfmpeg();
    constexpr int kBuffer = 32 * 1024;
    // Must come from av_malloc, since FFmpeg may free or replace it. Until the I/O context exists
    // nothing else owns it, hence the av_free on failure.
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBuffer));
    s->io = avio_alloc_context(buffer, kBuffer, 0, &s->source, Source::Read, nullptr, Source::Seek);
    if (!s->io) {
        av_free(buffer);
        error = "out of memory";
        return nullptr;
    }
    s->format = avformat_alloc_context();
    s->format->pb = s->io;
    s->format->flags |= AVFMT_FLAG_CUSTOM_IO;
    s->format->io_open = RefuseOtherFiles;
    // Copied with av_strdup because the format context frees these strings along with itself.
    s->format->format_whitelist = av_strdup(kContainers);
    s->format->codec_whitelist = av_strdup(kDecoders);
    s->format->protocol_whitelist = av_strdup("");
    if (int r = avformat_open_input(&s->format, nullptr, nullptr, nullptr); r < 0) {
        // avformat_open_input frees the context on failure.
        error = "not a video file the app plays (MP4 or WebM): " + AvError(r);
        return nullptr;
    }
    if (int r = avformat_find_stream_info(s->format, nullptr); r < 0) {
        error = "the video file is damaged: " + AvError(r);
        return nullptr;
    }
    s->stream = av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (s->stream < 0) {
        error = "the file holds no video";
        return nullptr;
    }
    AVStream* st = s->format->streams[s->stream];
    auto codec = kCodecs.find(st->codecpar->codec_id);
    if (codec == kCodecs.end()) {
        error = std::string("the video is coded as ") + avcodec_get_name(st->codecpar->codec_id) +
                "; the app plays H.264, VP8 and VP9";
        return nullptr;
    }
    int w = st->codecpar->width, h = st->codecpar->height;
    if (w <= 0 || h <= 0) {
        error = "the video has no picture size";
        return nullptr;
    }
    // With the default limits a side may reach 1920, but the area is capped at 1920 * 1080 =
    // 2,073,600 pixels: 1080 x 1920 passes and 1920 x 1920 does not. The product is a long long so
    // that it cannot overflow.
    if (w > limits.maxWidth || h > limits.maxHeight || static_cast<long long>(w) * h > limits.maxPixels) {
        error = "the video is " + std::to_string(w) + " x " + std::to_string(h) + ", larger than " +
                std::to_string(limits.maxWidth) + " x " + std::to_string(limits.maxPixels / limits.maxWidth);
        return nullptr;
    }
    s->timeBase = st->time_base;
    if (s->timeBase.num <= 0 || s->timeBase.den <= 0) {
        error = "the video has no time base";
        return nullptr;
    }
    // The stream's own duration comes first; the container's, counted in units of 1 / AV_TIME_BASE
    // seconds, stands in when the stream has none.
    double length = 0;
    if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
        length = static_cast<double>(st->duration) * av_q2d(st->time_base);
    else if (s->format->duration != AV_NOPTS_VALUE && s->format->duration > 0)
        length = static_cast<double>(s->format->duration) / AV_TIME_BASE;
    // Written as a negation so that NaN is refused too. FrameAt clamps to the length, so a video
    // needs one.
    if (!(length > 0) || !std::isfinite(length)) {
        error = "the video's length is unknown";
        return nullptr;
    }
    if (length > limits.maxSeconds) {
        error = "the video is longer than " + std::to_string(static_cast<int>(limits.maxSeconds / 60)) +
                " minutes";
        return nullptr;
    }
    AVRational rate = av_guess_frame_rate(s->format, st, nullptr);
    double fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 30;
    // A guess outside this range, say 1000, is replaced by 30, making frameStep 1/30 s.
    if (!(fps >= 1 && fps <= 240)) fps = 30;
    s->startPts = st->start_time != AV_NOPTS_VALUE ? st->start_time : 0;
    s->frameStep = 1 / fps;

    const AVCodec* decoder = avcodec_find_decoder(st->codecpar->codec_id);
    s->codec = decoder ? avcodec_alloc_context3(decoder) : nullptr;
    if (!s->codec || avcodec_parameters_to_context(s->codec, st->codecpar) < 0) {
        error = std::string("no decoder for ") + codec->second;
        return nullptr;
    }
    s->codec->thread_count = 1;  // one thread: frames come out in the same order and time every run
    if (int r = avcodec_open2(s->codec, decoder, nullptr); r < 0) {
        error = std::string("cannot decode the ") + codec->second + " video: " + AvError(r);
        return nullptr;
    }
    s->packet = av_packet_alloc();
    s->decoded = av_frame_alloc();
    s->shown = av_frame_alloc();
    s->ahead = av_frame_alloc();
    if (!s->packet || !s->decoded || !s->shown || !s->ahead) {
        error = "out of memory";
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<VideoFile> v(new VideoFile());
    v->s_ = std::move(s);
    v->length_ = length;
    v->frameRate_ = fps;
    v->width_ = w;
    v->height_ = h;
    v->codec_ = codec->second;
    return v;
}

std::optional<double> VideoFile::shownFrameTime() const {
    // Empty again after a seek that led to no frame, since SeekTo clears haveShown.
    if (!s_->haveShown) return std::nullopt;
    return s_->shownTime;
}

// Moves decoded frames from ahead to shown until the one ahead starts too late. With frames at 0,
// 0.04 and 0.08 and 0.05 asked for, 0 and then 0.04 become shown, and 0.08 stops the loop but is
// kept. A later call for 0.08 takes it without decoding it again.
bool VideoFile::FrameAt(double seconds, Texture2D& into) {
    State& s = *s_;
    seconds = std::clamp(seconds, 0.0, length_);
    // Absorbs rounding, so a time a hair below a frame's start still gets that frame.
    constexpr double kEps = 1e-6;
    // With the frame at 5.0 shown, 4.0 and 8.0 cause a seek, while 6.5 is reached by decoding on.
    if (s.haveShown && (seconds + kEps < s.shownTime || seconds > s.shownTime + kSeekAhead))
        s.SeekTo(seconds);
    if (!s.haveShown && s.lastTime < 0 && seconds > kSeekAhead) s.SeekTo(seconds);
    for (int n = 0; n < kMaxFramesPerCall; ++n) {
        if (s.haveAhead) {
            // Without a shown frame even a late one is accepted, so a video whose first picture
            // starts at 0.1 has something to show at 0.
            if (s.aheadTime > seconds + kEps && s.haveShown) break;
            av_frame_unref(s.shown);
            av_frame_move_ref(s.shown, s.ahead);
            s.shownTime = s.aheadTime;
            s.haveShown = true;
            s.haveAhead = false;
            s.converted = false;
            continue;
        }
        // Past the last frame nothing new arrives, and the frame already shown stays.
        if (s.drained || !s.Next()) break;
        av_frame_unref(s.ahead);
        av_frame_move_ref(s.ahead, s.decoded);
        s.aheadTime = s.lastTime;
        s.haveAhead = true;
    }
    if (!s.haveShown) {
        lastError_ = "no picture could be decoded";
        return false;
    }
    // Skips the conversion when the frame has not changed. Only the size is compared, so the
    // caller must pass the same texture each time.
    if (s.converted && into.width == s.shown->width && into.height == s.shown->height) return true;
    AVFrame* f = s.shown;
    if (f->width <= 0 || f->height <= 0 || f->width > limits.maxWidth || f->height > limits.maxHeight) {
        lastError_ = "a frame of the video has a size other than the video's";
        return false;
    }
    // Reuses the scaler while size and pixel format stay the same; otherwise the old one is freed
    // and a new one returned, so the result must replace s.scale.
    s.scale =
        sws_getCachedContext(s.scale, f->width, f->height, static_cast<AVPixelFormat>(f->format), f->width,
                             f->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.scale) {
        lastError_ = "cannot convert the video's pictures";
        return false;
    }
    // Converted into a buffer of FFmpeg's own, with rows aligned and padded as its scaler needs
    // (its fast paths write past the end of a row), then copied row by row.
    const int rowBytes = f->width * 4;
    // A width of 1080 has 4320 bytes a row, rounded up to a stride of 4352. One spare row is
    // allocated below for writes past the last one.
    const int stride = FFALIGN(rowBytes, 64);
    if (static_cast<std::size_t>(stride) * (f->height + 1) > s.scratchSize) {
        av_freep(&s.scratch);
        s.scratchSize = static_cast<std::size_t>(stride) * (f->height + 1);
        s.scratch = static_cast<std::uint8_t*>(av_mallocz(s.scratchSize));
        if (!s.scratch) {
            s.scratchSize = 0;
            lastError_ = "out of memory";
            return false;
        }
    }
    std::uint8_t* dst[4] = {s.scratch, nullptr, nullptr, nullptr};
    int dstStride[4] = {stride, 0, 0, 0};
    sws_scale(s.scale, f->data, f->linesize, 0, f->height, dst, dstStride);
    into.width = f->width;
    into.height = f->height;
    into.rgba.resize(static_cast<std::size_t>(rowBytes) * f->height);
    for (int y = 0; y < f->height; ++y)
        std::memcpy(into.rgba.data() + static_cast<std::size_t>(y) * rowBytes,
                    s.scratch + static_cast<std::size_t>(y) * stride, static_cast<std::size_t>(rowBytes));
    for (std::size_t i = 3; i < into.rgba.size(); i += 4) into.rgba[i] = 255;
    // Set last, so a call that failed earlier converts again next time.
    s.converted = true;
    return true;
}

}  // namespace engine
