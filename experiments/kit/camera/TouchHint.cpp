/*
 * Decides from the platform and one stored flag whether the touch hint is shown.
 */
#include "experiments/kit/camera/TouchHint.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/storage/Prefs.h"

namespace kit {

bool TouchBuild() {
    const engine::RuntimePlatform p = engine::Application::platform();
    return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
}

bool OfferTouchHint(engine::GameObject* hint) {
    if (!TouchBuild()) return false;
    if (engine::Prefs::GetInt("seenMobileInputInfo") != 0) return false;
    // Written before `hint` is looked at: on a touch build a null hint sets the flag too, and the
    // answer is false.
    engine::Prefs::SetInt("seenMobileInputInfo", 1);
    if (hint) hint->SetActive(true);
    return hint != nullptr;
}

}  // namespace kit
