#pragma once
// A button that plays the scene's video, unless it is already playing.
#include "engine/media/VideoPlayer.h"
#include "experiments/biology/mo1/LabFrame.h"

namespace MO1 {

class PlayVideo : public Lab::Thin<PlayVideo, engine::Behaviour, "PlayVideo"> {
  public:
    engine::Ref<engine::VideoPlayer> videoPlayer;
    void OnPlayVideo() {
        if (videoPlayer && !videoPlayer->isPlaying()) videoPlayer->Play();
    }
};

}  // namespace MO1
