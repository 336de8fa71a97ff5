#include "experiments/kit/tissue/TissueTabs.h"

#include <string>

#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "framework/events/EventManager.h"

namespace kit {

void TissueTabs::Awake() {
    if (settings.hideBackOnWebBuild &&
        engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer)
        Show(backButton, false);
}

void TissueTabs::Start() {
    for (auto& ref : tabularButtons) {
        auto* button = ref.get();
        if (!button) continue;
        std::string name = button->gameObject()->name;
        button->onClick.AddListener([name] { framework::EventManager::TriggerEvent("iAmEvent", name); });
    }
}

}  // namespace kit
