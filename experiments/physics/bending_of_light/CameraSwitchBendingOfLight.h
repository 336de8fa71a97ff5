#pragma once
// The refraction bench's views: the top view (orthographic, where the laser turns and the angles are
// read; zoomed by the wheel, a pinch, the zoom buttons or the slider, and panned while measuring) and
// the front, left and right views (perspective, with the orbit camera).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/bending_of_light/LabFrame.h"

namespace engine {
class Button;
class Camera;
class Slider;
}  // namespace engine

namespace BendingOfLight {

class CameraSwitchBendingOfLight
    : public Lab::Thin<CameraSwitchBendingOfLight, engine::Behaviour, "CameraSwitchBendingOfLight"> {
  public:
    engine::Ref<engine::GameObject> frontCamGO, topCamGO, leftCameGO, rightCameGO;
    engine::Vector3 frontCamPosition, topCamPostition, leftCamPosition, rightCamPosition;
    engine::Vector3 frontCamRotation, topCamRotation, leftCamRotation, rightCamRotation;
    engine::Vector3 touchStart;
    bool topviewSelected = false, frontViewSelected = false, sideViewSelected = false;
    engine::Ref<engine::GameObject> mainCam;
    float camRotationSpeed = 1;
    engine::Ref<engine::Component> CamView;
    engine::Ref<engine::GameObject> angleWorldUI;
    float camMinZoomValue = 0.5f, camStartValue = 1.25f, camMaxZoomValue = 3;
    engine::Ref<engine::GameObject> normalLine, arrow3d;
    engine::Ref<engine::Transform> topViewPosArrow, otherViewPosArrow;
    engine::Ref<engine::Button> frontButton, leftButton, rightButton, topButton;
    engine::Ref<engine::GameObject> camButtonC, useTopViewDragObject;
    float useTopViewM = 2.5f;
    engine::Ref<engine::GameObject> cameraZoomContainer;
    engine::Ref<engine::Slider> cameraZoomInOutSlider;
    engine::Ref<engine::Button> cameraZoomIn, cameraZoomOut;
    float cameraZoomInOutSliderValue = 0;
    float minZoomV = 20, maxZoomV = 70;
    float v = 1.25f;
    engine::Ref<engine::GameObject> cameraPanPos;
    engine::Ref<engine::Camera> cam;
    bool isTopVInst = false, isCHelpZoom = false;
    // The pan's box: x within these, y fixed, z within those.
    float panMinX = -1.5f, panMaxX = 1.5f, panY = 1, panMinZ = 0, panMaxZ = 2;

    void Start() override;
    void LateUpdate() override;
    void CameraTopView();
    void CameraFrontView();
    void CameraLeftView();
    void CameraRightView();
    void CameraZoomIn();
    void CameraZoomOut();
    void SliderValueCameraChanged(float newValue);
    void Zoom(float deltaMagnitudeDiff);
    void UseTopViewDragM();
    // The main camera's orthographic size and the slider, and the beam's widths with them.
    void SetTopZoom(float size);
    engine::Camera* MainCamera() const;
    void SetOrbit(bool on);

  private:
    bool panning_ = false;
    void MoveTo(engine::Vector3 pos, engine::Vector3 euler);
    void PerspectiveView(const char* caption, engine::Vector3 pos, engine::Vector3 rot, bool front);
    void FollowZoom(float size);
    engine::Vector3 PointerOnBench() const;
};

}  // namespace BendingOfLight
