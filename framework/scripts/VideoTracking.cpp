#include "framework/scripts/VideoTracking.h"

#include "engine/core/ComponentQueries.h"
#include "engine/core/GameObject.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Slider.h"

namespace framework {

void VideoTracking::Start() { videoTrack = GetComponent<engine::Slider>(); }

void VideoTracking::OnPointerDown(engine::PointerEventData&) { slide = true; }

void VideoTracking::OnPointerUp(engine::PointerEventData&) {
    auto* video = videoPlayer.get();
    auto* track = videoTrack.get();
    // Without a known frame count every release would rewind the video to its start.
    if (video && track && video->frameCount() > 0) {
        auto frame = static_cast<long long>(static_cast<double>(track->value()) * video->frameCount());
        video->set_frame(frame);
    }
    slide = false;
}

void VideoTracking::Update() {
    auto* video = videoPlayer.get();
    auto* track = videoTrack.get();
    if (slide || !video || !track || !video->isPlaying()) return;
    // A video whose length is not known yet has no frames to divide by.
    long long count = video->frameCount();
    if (count <= 0) return;
    track->set_value(static_cast<float>(static_cast<double>(video->frame()) / static_cast<double>(count)));
}

}  // namespace framework
