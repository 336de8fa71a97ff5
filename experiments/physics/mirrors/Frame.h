#pragma once
// The mirrors lab's frame: several scene roots of one scene, one shown at a time (the lab bench,
// then the dressing table, the head light and the rear mirror). `MainController` switches the
// roots, each root's `CustomSceneManager` owns its sub-activities and camera, and `UIManager`
// owns the shared controls and hands the control commands ("show_lab_mirror_convex", "sc_pos2",
// "LAB_RAY_1") to every root manager. The scene-wide components keep the first instance.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "experiments/physics/mirrors/LabFrame.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace Mirrors {

class CamController;

// How long a component waits for the companions it needs before it gives up with a diagnostic
// (a scene that lacks one would otherwise be polled for ever).
inline constexpr float kCompanionWait = 10.f;

// What a root manager asks of its current activity.
class IActivity {
  public:
    virtual ~IActivity() = default;
    virtual void OnUIUpdate(const std::string& evt) = 0;
    virtual void Reset() = 0;
};

// What the command broadcast asks of a root manager.
class IUISubscriber {
  public:
    virtual ~IUISubscriber() = default;
    virtual void UpdateUI(const std::string& event) = 0;
};

// The first component of that type in the scene (active objects only unless asked), in scene order.
template <class T>
T* FirstOf(bool activeOnly = true) {
    T* found = nullptr;
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    world->ForEachObject(
        [&](engine::GameObject* go) {
            if (found) return;
            if (T* c = go->GetComponent<T>()) {
                if (!activeOnly || c->isActiveAndEnabled()) found = c;
            }
        },
        !activeOnly);
    return found;
}

// Whether the object that holds an activity (its sub-activity or root) is shown: activities ignore
// commands while it is not.
bool ParentShown(const engine::Component* activity);

// Colours every button's image of a group: `selected` for the one at `index`, `normal` for the
// others (an index outside the group leaves all of them `normal`).
void ColourGroup(const std::vector<engine::Ref<engine::Button>>& group, int index, engine::Color selected,
                 engine::Color normal);

class CustomSceneManager;

class MainController : public Lab::Thin<MainController, engine::Behaviour, "MainController"> {
  public:
    engine::Color ActivityButtonDefaultColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color ActivityButtonSelectedColor{0, 0, 0, 1};
    engine::Color SubActivityButtonDefaultColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color SubActivityButtonSelectedColor{0, 0, 0, 1};
    engine::Color SubActivityButtonDisabledColor{0, 0, 0, 1};
    std::vector<std::string> scenesNames;
    std::vector<engine::Ref<engine::GameObject>> scenesObject;
    int activityIndex = 0;
    bool UIReady = false;
    bool appReset = false;
    int sceneIndex = 0;
    engine::Ref<CustomSceneManager> CurrentScene;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Start() override;

    void LoadScene(int index);
    void Reset();
    void ReloadScene() { LoadScene(sceneIndex); }
    void ResetScene();
    // Leaving the lab: the app's way back (to the experiment list, or to the host app in the partner
    // build), never an end of the whole process.
    void ExitApplication();
    void SetSceneIndex(int index) { sceneIndex = index; }
    int GetCurrentSceneIndex() const { return sceneIndex; }
    std::string GetCurrentSceneObject() const { return GetSceneNameAt(sceneIndex); }
    std::string GetSceneNameAt(int index) const;
    CustomSceneManager* GetCurrentSceneManager() const { return CurrentScene.get(); }
    void InitApp();

  private:
    engine::Routine WaitForUI();
    int sceneLoadedListener_ = -1;
};

class CustomSceneManager : public Lab::Thin<CustomSceneManager, engine::Behaviour, "CustomSceneManager">,
                           public IUISubscriber {
  public:
    std::vector<engine::Ref<engine::Transform>> subActivity;
    int SceneUIIndex = 0;
    bool showPositionButtons = false;
    int subActivityIndex = 0;
    engine::Ref<engine::Behaviour> currentActivity;  // an IActivity
    bool hasCameraViewUI = false;
    float RenderSettingLightIntesity = 0.82f;
    engine::Ref<CamController> cam;
    std::vector<engine::Ref<engine::GameObject>> instructions;
    engine::Ref<engine::GameObject> InstrcuctionCanvas2D;
    int instructionIndex = 0;

    void OnEnable() override;
    // A root put away takes its cards with it: its card canvas is not below it, and stood on under
    // the next root's card in the instruction mode.
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    void ShowSubActivity(int index);
    void HideAllSubActivities();
    void ResetScene();
    void UpdateUI(const std::string& event) override;
    void LoadScene(int index);
    void BroadcastSubActivityEvents(const std::string& msg);
    void SetCurrentActivity(engine::Behaviour* activity) { currentActivity = activity; }
    IActivity* Activity() const { return dynamic_cast<IActivity*>(currentActivity.get()); }

    void ShowInstruction();
    void ShowNextInstruction();
    void HideInstruction();
    void CloseInstructionActivity();
    void HideAllInstructions() { CloseInstructionActivity(); }

  private:
    engine::Routine SetUp();
    engine::Coroutine setUp_;
    bool registered_ = false;
};

// What a daily-life root's buttons do that its hints ask for.
enum class ScenarioDeed { Place2, Convex, Concave };

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> SceneUIList;
    engine::Ref<engine::GameObject> CameraControls;
    std::vector<engine::Ref<engine::Button>> AcitivityButtons;
    std::vector<engine::Ref<engine::Button>> LabMirrorButtons;
    std::vector<engine::Ref<engine::Button>> ScenarioMirrorButtons;
    std::vector<engine::Ref<engine::Button>> ScenarioAcitivityButtons;
    std::vector<engine::Ref<engine::Button>> positionButtons;
    std::vector<engine::Ref<engine::Button>> RayButtons;
    engine::Ref<engine::Button> backButton;
    engine::Ref<engine::Slider> CameraZoomInOutSlider;
    engine::Ref<engine::GameObject> ZoomControls;
    std::vector<engine::Ref<engine::Behaviour>> subscribers;  // IUISubscribers, in registration order

    void Awake() override;

    void RegisterSubscriber(engine::Behaviour* sub);
    void RemoveSubscriber(engine::Behaviour* sub);
    void BroadCastSubActivityEvent(const std::string& event);

    void SetActivityButtonSelected(int index);
    void ShowLabButtonSelected(int index);
    void ShowMirrorButtonSelected(int index);
    void SelectScenarioAcitivityButtons(int index);
    void ShowSubActivityButtonSelected(int index) { SelectScenarioAcitivityButtons(index); }
    void UpdateActivityButtons();
    void ShowSubActivityButton(int index);
    void SetSceneUIActive(int index);
    void ShowCameraControls();
    void HideCameraControls();
    void SetCameraUIActive(bool flag);
    bool IsCameraControlActive() const;
    void ShowScenarioPositionButtons(bool isActive);
    void UpdateSubAcitityButtons(std::vector<engine::Ref<engine::Button>> list) {
        ScenarioAcitivityButtons = std::move(list);
    }
    engine::Button* GetUIButtonAt(int index) const;
    bool IsCurrentSceneHasUI() const { return !ScenarioAcitivityButtons.empty(); }
    engine::Slider* GetCameraZoomInOutSlider() const { return CameraZoomInOutSlider.get(); }
    const std::vector<engine::Ref<engine::Button>>& GetRayButtons() const { return RayButtons; }
    const std::vector<engine::Ref<engine::Button>>& GetLabMirrorButtons() const { return LabMirrorButtons; }
    const std::vector<engine::Ref<engine::Button>>& GetScenarioMirrorButtons() const {
        return ScenarioMirrorButtons;
    }
    const std::vector<engine::Ref<engine::Button>>& GetScenarioPositionButtons() const {
        return positionButtons;
    }
    void SliderValueCameraChanged();
    void CameraZoomIn();
    void CameraZoomOut();
    void SetEnable(bool flag);
    void CloseMe();
    void PlayPause() {}
    void Reset() {}
    void Convex_HideAppropriateContextualHelp();
    void Concave_HideAppropriateContextualHelp();
    void Pos2_HideAppropriateContextualHelp();
    // The root shown has changed: what was done in the last one no longer counts.
    void ForgetDeeds() { deedsDone_.clear(); }

  private:
    // The guidance moves on with what the student has done in the root shown, in any order.
    void Did(ScenarioDeed deed);
    std::vector<int> deedsDone_;
    CamController* SceneCam() const;
};

// The target of the scene's buttons.
class UIEventHandler : public Lab::Thin<UIEventHandler, engine::Behaviour, "UIEventHandler"> {
  public:
    void LoadScene(int index);
    void SubActivityEvent(const std::string& evt);
    void SetCameraViewTop();
    void SetCameraViewLeft();
    void SetCameraViewLeftIn(float time);
    void SetCameraViewRight();
    void SetCameraViewFront();
    void SetCameraViewFrontIn(float time);
    void ShowSubAcitity(int) {}

  private:
    CamController* ViewCam() const;
};

// The guidance step that asks for the deed in that root (none: -1).
int DeedStep(int root, ScenarioDeed deed);
// The root's step to show once `done` holds the steps done there: its first one not done, in its
// hints' order, or, with all done, where the guidance goes after the root (none: -1).
int NextDeedStep(int root, const std::vector<int>& done);

// The root's first guidance step, stored for a restart after a reset (none: -1).
int RootStartStep(int root);

// The app's way back from a lab, taken by the scene's back button of the app ("GoBack" of the
// component the app puts on it); false when the scene has none (the lab run on its own).
bool TakeTheWayBack();

}  // namespace Mirrors
