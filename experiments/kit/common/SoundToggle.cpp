/*
 * Flips a quiet flag on each button press and applies it to the active scene's audio sources in
 * Update, so a press takes effect at the next update. The picture is refreshed only at Start and
 * on a press.
 */
#include "experiments/kit/common/SoundToggle.h"

#include "engine/media/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace kit {

void SoundToggle::Start() {
    sound = true;
    ShowPicture();
    if (AudioButton) AudioButton->onClick.AddListener([this] { Sound(); });
}

void SoundToggle::ShowPicture() {
    if (!AudioButton) return;
    if (auto* img = AudioButton->GetComponent<engine::Image>()) img->sprite = sound ? SoundOn : SoundOff;
}

void SoundToggle::Sound() {
    sound = !sound;
    ShowPicture();
}

void SoundToggle::Update() {
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        for (engine::AudioSource* a : root->GetComponentsInChildren<engine::AudioSource>(true)) {
            // While quiet, only a source on the object named `exemptSource` stays on; an empty
            // name exempts none.
            const bool on = !sound || (!exemptSource.empty() && a->gameObject()->name == exemptSource);
            if (a->enabled() != on) a->set_enabled(on);
        }
}

}  // namespace kit
