#include "experiments/biology/mo1/SplitManager.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace MO1 {

void SplitManager::Awake() {
    // The first one keeps the thin class's instance; Thin::Awake would hand it to this one.
    if (instance && instance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    Thin::Awake();
    if (backButton && engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer)
        backButton->SetActive(false);
}

SplitModes SplitManager::Mode() { return instance ? instance->currentSplitMode : SplitModes::None; }

}  // namespace MO1
