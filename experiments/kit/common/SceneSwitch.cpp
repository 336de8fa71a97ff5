/*
 * Opens a scene by name for a button's call, and registers the switch so that scene data can set
 * its name and call it. OpenScene goes through Open, so the empty-name check covers both.
 */
#include "experiments/kit/common/SceneSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneManager.h"

namespace kit {

void SceneSwitch::Open(const std::string& scene) {
    if (scene.empty()) {
        engine::Log::Warning("SceneSwitch " + gameObject()->name + ": no scene to open is set");
        return;
    }
    // Comes after the empty-name check, so a refused call leaves the time scale alone.
    if (normalPace) engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(scene);
}

}  // namespace kit

QUILLET_REGISTER(KitSceneSwitch) {
    engine::Class<kit::SceneSwitch, engine::Behaviour>("kit.SceneSwitch")
        .Field("sceneName", &kit::SceneSwitch::sceneName)
        .Method("Open", &kit::SceneSwitch::Open)
        .Method("OpenScene", &kit::SceneSwitch::OpenScene);
}
