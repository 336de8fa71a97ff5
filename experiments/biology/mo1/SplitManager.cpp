#include "experiments/biology/mo1/SplitManager.h"

#include "engine/core/World.h"
#include "engine/platform/Application.h"

namespace MO1 {

void SplitManager::Awake() {
    if (splitInstance && splitInstance.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    splitInstance = this;
    Lab::Thin<SplitManager, engine::Behaviour, "SplitManager">::Awake();
    if (backButton && engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer)
        backButton->SetActive(false);
}

SplitModes SplitManager::Mode() { return splitInstance ? splitInstance->currentSplitMode : SplitModes::None; }

}  // namespace MO1
