#pragma once
// The mirror bench's frame: its name for the scenes, and its camera rig: the kit's pan-and-views
// camera, which also keeps the side it looks from and turns for the parallax view, and the timed
// moves of the camera to the poses the experiment names.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/kit/camera/PanViewCamera.h"
#include "experiments/kit/frame/ModuleFrame.h"
#include "experiments/physics/focal_length_of_mirrors/MirrorTypes.h"

namespace engine {
class Slider;
class Transform;
}  // namespace engine

namespace FocalLengthOfMirrors {

inline constexpr char kModule[] = "FocalLengthOfMirrors";
using Lab = kit::Module<kModule>;

class CameraController : public Lab::Thin<CameraController, kit::PanViewCamera, "CameraController"> {
  public:
    CameraRotationView camRotationView = CameraRotationView::None;
    engine::Ref<engine::Component> cameraViewText;
    float devValueMultiplier = 1;  // degrees of yaw per unit of the eye slider
    // The mouse may turn the camera up and down (off where the eye looks along the bench).
    bool allowedVerticalPan = true;
    CameraController();
    void AloowOrNotVerticalPanning(bool allowed) { allowedVerticalPan = allowed; }
    // The zoom slider's change: the main camera's field of view takes its value.
    void ValueSliderCheck(float v);
    void Start() override;
    void SetCameraRotationView(int view);
    // Turns the main camera about its own vertical by the eye slider's value (parallax).
    void RotateCameraViewByEyeSlider(float value, bool isInvertedDeviation);

  protected:
    // A view puts the bench sliders back in the middle (the view's pose is their new middle).
    void BeforeView() override;

  private:
    float baseYaw_ = 0;
    bool hasBaseYaw_ = false;
};

// Timed moves of the main camera to poses: the normal pose and the rough stage's close-up.
class CameraMotion : public Lab::Thin<CameraMotion, engine::Behaviour, "CameraMotion"> {
  public:
    engine::Ref<engine::GameObject> normalPosRot, roughFocal_ZoomInTransform, roughFocal_ZoomOutTransform;
    float moveInDuration = 2;
    // The sliders that slide the camera along the bench, one per experiment (shown with its needle
    // stage). A value is cm of the bench from where the camera stood when the slider was last put
    // in the middle (0) by a view or a timed move, so the middle never moves the camera off a pose.
    engine::Ref<engine::Slider> concave_CameraPosSlider, convex_CameraPosSlider;
    bool isMovingBySlider = false;
    float sliderTargetXValue = 0, tempXvalue = 0;
    void Button_SetCameraToNormalPosRot();
    void Button_SetRoughFocal_Concave_ZoomIn();
    void Button_SetRoughFocal_Concave_ZoomOut();
    void SetCameraMotionToTransform(engine::GameObject* target, float seconds);
    void ResetSlidersToTheMiddle();
    void OnSliderValueChange_SetCameraPosition(float value);
    void Update() override;

  private:
    std::optional<float> slideOrigin_;  // the camera's x at the slider's middle, noted at its first move
};

// The slider the student moves the eye with: it turns the camera and moves the needle view. Its
// reset button takes a double click (two within 1 s): the eye back to the middle.
class EyeSlider : public Lab::Thin<EyeSlider, engine::Behaviour, "EyeSlider"> {
  public:
    bool isInvertDeviationValue = false;
    float deviation = 0;
    engine::Ref<engine::Slider> sliderComp;
    int resetClickCount = 0;
    void OnSliderValueChanged(float value);
    void Button_ResetRotation();
    void ResetClicked() { resetClickCount = 0; }
    void InvertDeviationValue(bool invert) { isInvertDeviationValue = invert; }
};

// Which of two sets of zoom buttons shows, by the zoom slider: zoomed in past the threshold (the
// slider's minimum x 1.8), the zoom-out set; otherwise the zoom-in set.
class ToggleZoomInOutButtons
    : public Lab::Thin<ToggleZoomInOutButtons, engine::Behaviour, "ToggleZoomInOutButtons"> {
  public:
    engine::Ref<engine::Slider> mainZoomInOutSlider;
    std::vector<engine::Ref<engine::GameObject>> zoomInButtons, zoomOutButtons;
    int sliderValue = 0;
    // The field of view the views and timed moves come back to (the bench's own framing).
    float defaultFieldOfView = 60;
    void Start() override;
    void ShowHideZoomInOROut(bool trueZoomOutFalseZoomIn);
    void SetZoomInOutSliderValueToDefault();
    void OnSliderValueChanged(float value);
    void OnDestroy() override;

  private:
    int listener_ = -1;
};

}  // namespace FocalLengthOfMirrors
