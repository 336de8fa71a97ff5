#pragma once
// The frame the four activities share: the scene controller (`MainController`: activity index,
// button looks, reload and way out), the activity switch (`AppManager`), the relays scene controls
// call (`UIEventHandler`), the first-load `Loader` and the colour helper. The activities are groups
// of one scene, shown by activating their roots; entering one also resets it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "experiments/physics/sound/LabFrame.h"

namespace engine {
class Sprite;
}

namespace Sound {

// An activity: takes the text commands of the controls.
class IActivity {
  public:
    virtual ~IActivity() = default;
    virtual void OnUIUpdate(const std::string& command) = 0;
};

// A receiver of the commands broadcast to every activity group.
class IUISubscriber {
  public:
    virtual ~IUISubscriber() = default;
    virtual void UpdateUI(const std::string& command) = 0;
};

class CustomSceneManager;

// Which activity is shown, by index.
enum ActivityIndex { kConcept = 0, kPlayground = 1, kPark = 2, kElephant = 3 };

class AppManager : public Lab::Thin<AppManager, engine::Behaviour, "AppManager"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> objects;      // activity roots, in activity order
    std::vector<engine::Ref<engine::GameObject>> uIForObjects;  // their UI roots, in the same order

    void Start() override;
    void EnableConceptAnimation();
    void EnablePlayground();
    void EnableParkScenario();
    void EnableElephentScenario();

  private:
    void Enter(int index, int button);
};

class UIEventHandler : public Lab::Thin<UIEventHandler, engine::Behaviour, "UIEventHandler"> {
  public:
    void Awake() override {}
    void Start() override;
    void SubActivityEvent(const std::string& command);
    void LoadScene(int index);
    void ShowSubAcitity(int index);
    void SetCameraViewTop();
    void SetCameraViewLeft();
    void SetCameraViewRight();
    void SetCameraViewFront();
    void SetCameraViewLeftIn(float rotateTime);
    void SetCameraViewFrontIn(float rotateTime);
    void ResetCameraForParkScene();
    void ResetCameraForElephentScene();
};

// On its first frame, loads the concept scene by name.
class Loader : public Lab::Thin<Loader, engine::Behaviour, "Loader"> {
  public:
    void Start() override;
};

// The first component of kind T in the scene (active objects only unless asked), or null.
template <class T>
T* FirstInScene(bool includeInactive = false) {
    T* found = nullptr;
    if (engine::World* world = engine::World::CurrentOrNull())
        world->ForEachObject(
            [&](engine::GameObject* go) {
                if (!found) found = go->GetComponent<T>();
            },
            includeInactive);
    return found;
}

struct GameUtils {
    static engine::Color ConvertColor(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }
};

}  // namespace Sound

// The module's scene controller; it keeps the scene's first instance.
class MainController : public Sound::Lab::Thin<MainController, engine::Behaviour, "MainController"> {
  public:
    std::shared_ptr<engine::Sprite> ActivityButtonDefaultSprite, ActivityButtonSelectedSprite;
    engine::Color SubActivityButtonDefaultColor = engine::Color::gray();
    engine::Color SubActivityButtonSelectedColor = engine::Color::black();
    std::vector<std::string> scenesNames;
    int sceneIndex = 0;
    engine::Ref<Sound::CustomSceneManager> CurrentScene;

    void Awake() override;
    void InitApp();
    void Reset() {}
    void LoadScene(int) {}
    Sound::CustomSceneManager* GetCurrentScene() const { return CurrentScene.get(); }
    // The app's way back: the lab never ends the app.
    void ExitApplication();
    void LoadDefaultScene();
    void ReloadScene();
    void SetSceneIndex(int index) { sceneIndex = index; }
    std::string GetSceneNameAt(int index) const;
    int GetCurrentSceneIndex() const;
};
