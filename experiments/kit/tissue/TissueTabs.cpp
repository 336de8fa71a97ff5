/*
 * Hides the back button in Awake on a WebGL build whose settings ask for it, then hands the tab
 * buttons to the relay in Start.
 */
#include "experiments/kit/tissue/TissueTabs.h"

#include "engine/platform/Application.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/explorer/TabRelay.h"

namespace kit {

void TissueTabs::Awake() {
    if (settings.hideBackOnWebBuild &&
        engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer)
        Show(backButton, false);
}

void TissueTabs::Start() { RelayTabClicks(tabularButtons); }

}  // namespace kit
