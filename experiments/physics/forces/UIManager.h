#pragma once
// The bench controls: the four camera views with their caption, the zoom buttons and slider,
// play/pause, the reset of the open activity, the guidance's re-synchronisation, and quitting.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/physics/forces/LabFrame.h"

namespace engine {
class Button;
class Slider;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace forces {

class SceneHandler;
class PushPullDrawerHandler;
class ElectroMagnet;
class MagnetWithIronField;
class ElectrostaticHandler;
class WoolenClothHandler;
class ImpactOfForceHandler;

// The open activity, as `_activeScene` holds it (2 is never set; 3 is the impact of a force).
enum ActiveScene { kPushAndPull = 1, kImpact = 3, kMagnetic = 4, kElectrostatic = 5, kGravitation = 6, kTest = 7 };

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<SceneHandler> sceneHandler;
    engine::Ref<engine::Behaviour> instructionsController;
    engine::Ref<PushPullDrawerHandler> pushPullDrawerHandler;
    engine::Ref<ElectroMagnet> electroMagnet;
    engine::Ref<MagnetWithIronField> magnetWithIronField;
    engine::Ref<ElectrostaticHandler> electrostaticHandler;
    engine::Ref<WoolenClothHandler> woolenClothHandler;
    engine::Ref<ImpactOfForceHandler> impactOfForceHandler;
    engine::Ref<MouseMovement> mouseMovement;
    engine::Ref<engine::GameObject> _PlayPause;
    std::shared_ptr<engine::Sprite> _Play_Button, _Pause_Button;
    engine::Ref<engine::Button> _BtnPlayPause, _BtnReset;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Button> BtnPlus, BtnMinus;
    engine::Ref<engine::Button> _Front, _Left, _Right, _Top;
    engine::Ref<engine::Text> _CameraViewText;
    float camMoveSpeed = 5;
    int _activeScene = kPushAndPull;

    void Awake() override;
    // A view button (by object name): that view of the open activity, with its caption.
    void OnClick(engine::Button* button);
    void FrontCameraView();
    void OnCameraInOut(engine::Button* button);
    void OnSliderChangeValues();
    void PlayPause();
    void Reset();
    void ResetContextualForSpecificTabs();
    void ResetContextual();
    void SetSelectedButton(engine::Button* button, engine::Color color);
    void CloseMe();
    // The bench runs again: not paused, time at its pace, the pause picture.
    void Run();
    // The camera glides to a view marker's pose over camMoveSpeed seconds.
    void MoveCameraTo(engine::Transform* marker);

  private:
    void ShowCaption(const char* caption);
};

}  // namespace forces
