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
class CameraController;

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
    // The magnetic tab's set for the activity shown: the power of a magnet's, or the tab's own.
    CameraController* MagneticSet() const;
    // The magnetic activity changed: a front view goes to the new activity's front.
    void FollowMagneticActivity();
    // The horseshoe has reached the pins: a front view closes in on them.
    void CloseInOnPins();
    // A tab opens where the camera stands: not a front view until Front is pressed.
    void TabOpened() { atFront_ = false; }

  private:
    void ShowCaption(const char* caption);
    bool atFront_ = false;  // the camera was sent to the active set's front
};

}  // namespace forces
