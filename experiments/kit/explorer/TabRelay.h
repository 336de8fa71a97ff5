#pragma once
// The explorer's tab relay (a module's UIManager): each tab button raises the global "iAmEvent"
// with its own object name, so the scene's activity switcher opens the activity of that name; on a
// web-browser build the back control is hidden (as the profile says); and a relay with video
// panels plays and pauses those of them that are showing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/explorer/ExplorerProfile.h"

namespace engine {
class Button;
}

namespace kit {

class MoviePanel;

// Adds to each button a listener that raises "iAmEvent" with that button's object name.
void RelayTabClicks(const std::vector<engine::Ref<engine::Button>>& buttons);

class TabRelay : public engine::Behaviour {
  public:
    ExplorerProfile settings;
    std::vector<engine::Ref<engine::Button>> tabularButtons;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<MoviePanel> firstVideo, secondVideo;

    void Awake() override;
    void Start() override;
    // The video panels that are showing start (or resume) and pause; hidden ones are left alone.
    void PlayVideo();
    void PauseVideo();
};

}  // namespace kit
