#pragma once
// A video's seek bar: the slider follows the playing video frame by frame, and dragging it jumps
// the video to the frame under the handle when the pointer lets go.
#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {
class Slider;
class VideoPlayer;
}  // namespace engine

namespace framework {

class VideoTracking : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
  public:
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::Slider> videoTrack;
    bool slide = false;

    void Start() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace framework
