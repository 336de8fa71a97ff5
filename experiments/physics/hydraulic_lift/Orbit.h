#pragma once
// Three scene pieces that act only through the engine's calls on the objects carrying them: a
// camera orbiting a fixed point by mouse or one finger that keeps turning for a while after the
// drag (inertia) and zooms by wheel or pinch with an eased distance; a body kept moving by random
// pushes at random intervals after a first spin; and a small picture shown while the pointer rests
// on its overlay element.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "experiments/physics/hydraulic_lift/LabFrame.h"

namespace engine {
class Rigidbody;
}

namespace HydraulicLift {

class OrbitZoomCam : public Lab::Thin<OrbitZoomCam, engine::Behaviour, "OrbitZoomCam"> {
  public:
    engine::Vector3 target{0, 500, 0};
    float distance = 15, newDist = 15, distanceMin = 10, distanceMax = 100;
    float xSpeed = 25, ySpeed = 12;
    float inertialOrbit = 0, dampenOrbit = 0, orbitFactor = 1;
    engine::Vector2 orbitVelocity;
    int firstFingerID = -1, pinchFingerID = -1;
    engine::Vector2 firstFingerXY, pinchFingerXY;
    float prevPinchDist = 0;
    float zoomDelta = 0;
    engine::Ref<engine::Transform> T;

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    // The orbit step (a, b) of this frame from the touches, or the pinch's zoom.
    engine::Vector2 Touches();
    void Turn(engine::Vector2 ab);
};

class RandomPulse : public Lab::Thin<RandomPulse, engine::Behaviour, "RandomPulse"> {
  public:
    engine::Ref<engine::Rigidbody> R;
    float spin = 0;  // radians per second about the world x axis, at the start

    void Awake() override;
    void Start() override;
    // One push of random strength (each component in [-50, 50)) for the next physics step.
    engine::Vector3 Push();

  private:
    engine::Routine Pulses();
};

class MiniCameraMouseHover : public Lab::Thin<MiniCameraMouseHover, engine::Behaviour, "MiniCameraMouseHover">,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler {
  public:
    engine::Ref<engine::GameObject> minicamImage;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
};

}  // namespace HydraulicLift
