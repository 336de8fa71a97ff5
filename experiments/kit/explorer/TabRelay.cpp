/*
 * Links tab buttons to the global event that opens activities, and passes play and pause on to the
 * video panels. Awake settles the back control by platform, and Start attaches the click
 * listeners.
 */
#include "experiments/kit/explorer/TabRelay.h"

#include <string>

#include "engine/media/VideoPlayer.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/explorer/MoviePanel.h"
#include "framework/events/EventManager.h"

namespace kit {

void RelayTabClicks(const std::vector<engine::Ref<engine::Button>>& buttons) {
    for (const auto& ref : buttons) {
        auto* button = ref.get();
        if (!button) continue;
        // The name is copied when the listener is added, so renaming the object later doesn't
        // change what its click raises.
        std::string name = button->gameObject()->name;
        button->onClick.AddListener([name] { framework::EventManager::TriggerEvent("iAmEvent", name); });
    }
}

void TabRelay::Awake() {
    if (settings.hideBackOnWebBuild && engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer)
        Show(backButton, false);
}

// Each call adds listeners without removing old ones, so a second call would raise the event twice
// per click.
void TabRelay::Start() { RelayTabClicks(tabularButtons); }

// Gives null for an unset or hidden panel, so the callers skip it.
static engine::VideoPlayer* ShowingPlayer(MoviePanel* panel) {
    if (!panel || !panel->gameObject()->activeInHierarchy()) return nullptr;
    return panel->MoviePlayer();
}

void TabRelay::PlayVideo() {
    for (MoviePanel* panel : {firstVideo.get(), secondVideo.get()})
        if (auto* p = ShowingPlayer(panel)) p->Play();
}

void TabRelay::PauseVideo() {
    for (MoviePanel* panel : {firstVideo.get(), secondVideo.get()})
        if (auto* p = ShowingPlayer(panel)) p->Pause();
}

}  // namespace kit
