#pragma once
// The orbit camera with a stored rest pose (a lab's CameraMouseControll): the kit's orbit-and-zoom
// camera on a rest-pose profile (a drag turns it round `target`, the yaw further per pixel the
// further it stands; the wheel moves the zoom slider by 2 and the slider's binding zooms), with the
// zoom buttons stepping the slider and a button that puts the camera back at the pose the scene
// stores for it. A drag that starts after something else moved the camera (a view's glide, the rest
// button) turns on from where the camera stands, at its distance from the target.
#include "engine/core/Math.h"
#include "experiments/kit/camera/OrbitZoomCamera.h"

namespace kit {

class RestPoseCamera : public OrbitZoomCamera {
  public:
    // The rest pose as the scene writes it: a world position and a rotation quaternion. A scene that
    // writes none rests the camera where it stood on its first frame.
    float RotationX = 0, RotationY = 0, RotationZ = 0, RotationWs = 1;
    float PositionX = 0, PostionY = 0, PositionZ = 0;
    // The rest button also puts the zoom slider back where the scene started it.
    bool restoresZoom = false;

    RestPoseCamera();
    void Start() override;
    void LateUpdate() override;
    // The zoom buttons: the slider by 2 (in narrows the view), within its range.
    void zoomin();
    void zoomOut();
    // Back at the rest pose; the next drag turns on from there, its pitch within the limits.
    void CameraRestPos();

    engine::Vector3 RestPosition() const { return {PositionX, PostionY, PositionZ}; }
    engine::Quaternion RestRotation() const;

  private:
    // Where the camera stood after its last frame: a press finding it elsewhere takes its new pose.
    engine::Vector3 shownPosition_;
    engine::Quaternion shownRotation_;
    float startZoom_ = 0;
    void TakePose();
};

}  // namespace kit
