#pragma once
// The seasons frame: the buttons panel (focus on the Sun and the Earth, the orbit slider, reload),
// the top camera's pan and zoom, and the small helpers of the scene (the close camera following the
// Earth, the pole labels facing the camera, the axis marker keeping its tilt).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/seasons/LabFrame.h"

namespace engine {
class AudioListener;
class Camera;
class Slider;
}  // namespace engine

namespace Seasons {

class PlanetRotation;

class ButtonClick : public Lab::Thin<ButtonClick, engine::Behaviour, "ButtonClick"> {
  public:
    engine::Ref<engine::GameObject> remainingPlanets, focusButton, earthButtonsPanel, equinoxAndSolisticPanel;
    // The Earth's name, sized for the whole solar system: hidden with the other planets' on the focus.
    engine::Ref<engine::GameObject> earthName;
    engine::Ref<engine::GameObject> eStopsRevolvingButton, eStopsRotatignButton, checkSeasonB, resetButton, backButton;
    engine::Ref<PlanetRotation> input;
    engine::Ref<engine::Slider> sliderValue;
    bool isSunEarthFocus = false;
    // The focused view's orthographic size: the scene sets it so that the Earth's whole path stands
    // clear of the buttons, the hint and the slider round it.
    float focusSize = 1.8f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FocusSunAndEarth();
    void Refresh();
    void ChangeEarthRotationSpeed();

  private:
    bool writing_ = false;  // the slider being set from the orbit, not moved by the student
};

// The top camera opens at size 8 on the planets; its wheel step and the tour's sizes are kept in
// proportion: the zoom's lesson is done below 7, the pan's sets 7.5 for the focus, its button 7.
inline constexpr float kWheelStep = 1.5f, kTourZoomedIn = 7, kTourAfterPan = 7.5f, kTourZoomButton = 7;

class CameraHandler : public Lab::Thin<CameraHandler, engine::Behaviour, "CameraHandler"> {
  public:
    engine::Vector3 touchStart;
    float zoomOutMin = 2, zoomOutMax = 100, zoomOutMinCam2 = 1;
    engine::Ref<engine::Camera> cameraTwo;
    engine::Ref<engine::AudioListener> cameraOneAudioLis, cameraTwoAudioLis;
    bool isScrolling = false;
    engine::Ref<PlanetRotation> earthorbitSpeed;
    float stopearth = 0;
    engine::Vector3 defaultCameraPosition;
    engine::Ref<engine::GameObject> mobileControlMessage;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Zoom(float increment);
    void swichToEarthFocusCamera();
    void AdjustEarthRevolution(float neworbitspeed);

  private:
    bool grabbed_ = false;  // the press began on the view, not on the screen's controls
};

class CameraFollow : public Lab::Thin<CameraFollow, engine::Behaviour, "CameraFollow"> {
  public:
    engine::Ref<engine::Transform> earth;
    engine::Vector3 offset;
    void LateUpdate() override;
};

// A name that keeps to the outer side of its moving holder as seen from the top camera: away from the
// Sun, just clear of the body, so that it never lands on the names of the planets inside the path.
class OuterName : public Lab::Thin<OuterName, engine::Behaviour, "OuterName"> {
  public:
    engine::Ref<engine::Transform> centre;
    float bodyRadius = 0.15f, gap = 0.1f;
    float halfWide = 0.5f, halfHigh = 0.2f;  // the words' half size on the view
    void LateUpdate() override;
};

class CameraFacingBillboard : public Lab::Thin<CameraFacingBillboard, engine::Behaviour, "CameraFacingBillboard"> {
  public:
    engine::Ref<engine::Camera> m_Camera;
    engine::Vector3 offset;
    void LateUpdate() override;
};

class NSFixRotation : public Lab::Thin<NSFixRotation, engine::Behaviour, "NSFixRotation"> {
  public:
    engine::Quaternion rotation;
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace Seasons
