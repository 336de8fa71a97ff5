#pragma once
// Orbit-and-zoom camera: the mouse (or one finger) orbits the target, the wheel or a pinch moves
// the zoom slider, and a button puts the camera back at its rest pose.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace engine {
class Rigidbody;
class Slider;
}  // namespace engine

namespace framework {

class CameraMouseControll : public engine::Behaviour {
  public:
    static inline engine::Ref<CameraMouseControll> instance;

    engine::Ref<engine::GameObject> target;
    float distance = 5;
    float xSpeed = 120;
    float ySpeed = 120;
    float yMinLimit = -20;
    float yMaxLimit = 80;
    float distanceMin = 0;
    float distanceMax = 15;
    engine::Ref<engine::Rigidbody> rigidbod;
    float x = 0;
    float y = 0;
    engine::Ref<engine::Slider> zoomslid;
    float RotationX = 0, RotationY = 0, RotationZ = 0, RotationWs = 1;
    float PositionX = 0, PostionY = 0, PositionZ = 0;
    engine::Vector3 position;
    engine::Quaternion rotation;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void zoomin();
    void zoomOut();
    void CameraRestPos();
    void Orbit(const engine::Touch& touch);
    void ZoomScroll();
    static float ClampAngle(float angle, float min, float max);

  private:
    void MoveZoom(float by);
};

}  // namespace framework
