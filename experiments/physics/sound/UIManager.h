#pragma once
// The activity and command manager: the activity buttons' looks, the per-activity UI, the list of
// activity groups that hear the text commands, the camera-control relays and the reset. It keeps
// the scene's first instance.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/sound/Frame.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace Sound {

class CamController;

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> SceneUIList;
    engine::Ref<engine::GameObject> CameraControls, ZoomControls;
    engine::Ref<engine::Slider> CameraZoomInOutSlider;
    std::vector<engine::Ref<engine::Button>> AcitivityButtons, subAcitivityButtons;
    engine::Ref<engine::GameObject> ResetButton, backButton;

    void Awake() override;
    void Start() override;

    void SetActivityButtonSelected(int index);
    void ShowSubActivityButtonSelected(int index);
    void ShowSubActivityButton(int index);
    void UpdateSubAcitityButtons(std::vector<engine::Ref<engine::Button>> buttons) {
        subAcitivityButtons = std::move(buttons);
    }
    bool IsCurrentSceneHasUI() const { return !subAcitivityButtons.empty(); }
    engine::Button* GetUIButtonAt(int index) const;
    void SetSceneUIActive(int index);
    void SetCameraUIActive(bool on);
    void HideCameraControls();
    void HideCameraDirectionControl();
    void ShowCameraDirectionControl();
    void ShowCameraControls();
    bool IsCameraControlActive() const;
    void ShowResetButton();
    void HideResetButton();
    engine::Slider* GetCameraZoomInOutSlider() const { return CameraZoomInOutSlider.get(); }
    void SliderValueCameraChanged();
    void CameraZoomIn();
    void CameraZoomOut();

    void RegisterSubscriber(IUISubscriber* subscriber);
    void RemoveSubscriber(IUISubscriber* subscriber);
    void BroadCastSubActivityEvent(const std::string& command);
    int SubscriberCount() const { return static_cast<int>(subscribers_.size()); }

    // The reset button: the whole scene again from its start.
    void Reset();
    // The lab's quit control: the app's way back.
    void CloseMe();
    void PlayPause() {}

  private:
    std::vector<engine::Ref<engine::Behaviour>> subscribers_;  // groups, in the order they registered
};

// The scene's camera rig, on the object named "CamObject"; none: null.
CamController* SceneRig();

}  // namespace Sound
