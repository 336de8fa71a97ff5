#pragma once
// The sky-diver's fall, every physics step: the weight and the air drag (the body's damping grows
// with its speed until the two balance at the terminal velocity), the readouts of speed, terminal
// velocity and height, the force arrows, the parachute (by its button, the P key, or by itself
// below 500 m), the clouds streaming past, the camera's moves round the diver and the landing.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/terminal_velocity/LabFrame.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Rigidbody;
}  // namespace engine

namespace TerminalVelocity {

class SkyDivingPhysics : public Lab::Thin<SkyDivingPhysics, engine::Behaviour, "SkyDivingPhysics"> {
  public:
    // The fall runs five times faster than real time, from the first frame on.
    static constexpr float kFallTimeScale = 5;
    static constexpr float kParachuteAltitude = 1500;      // the parachute may be opened below this
    static constexpr float kAutoParachuteAltitude = 500;   // and opens by itself below this
    static constexpr float kSlowReadoutAltitude = 80;      // the speed readout shows 1 m/s below this

    engine::Ref<engine::GameObject> cloudPrefab, skyDiver, parachute;
    float airDensity = 1.2f, areaOfSurface = 0.7f, dragCoefficient = 1;
    float offset = 18;
    float playerDrag = 0, myVelocity = 0, velocity1 = 0;
    engine::Vector3 weightScaleArrow{0, 0, 0}, airDragScaleArrow{0, 0, 0};
    bool openParachute = false, called = false, isJumped = false, isGrounded = false, playerSelectedMass = false;
    std::shared_ptr<engine::AudioClip> parachuteOpening, parachuteOpenedAir, fallingSound;
    engine::Color buttonColor{3 / 255.f, 70 / 255.f, 0, 1};  // "#034600"
    engine::Coroutine GraphCoroutine;
    engine::Ref<engine::GameObject> cloud;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnTriggerEnter(engine::Collider* other) override;

    void ChangeMassTo60();
    void ChangeMassTo70();
    void ChangeMassTo80();
    // Called by the aircraft once its door has opened.
    void PlayerJumped();
    // The parachute button, the P key and the automatic opening below 500 m.
    void PlayerOpenedParachute();

    // Delayed calls and tween completions, by name.
    void ChangeCameraAngle();
    void InstantiateClouds();
    void WaitToOpen();
    void CloseParachute();
    void ChangeCameraAngleToSeeGround();
    // Landed: the camera comes down the same line of sight to a third of the ground view's distance,
    // so the diver standing in the field is seen (at the fall's distance the figure was a speck).
    void CloseUpOnLanding();
    void ParachuteEffect();
    void BackToOriginalPosition();
    void ForwardMovementAnimation();
    void OpenedParachuteAnimation();

    // The terminal velocity for the current mass, air and canopy (m/s).
    float TerminalVelocityNow() const;
    // The diver's height above the ground (m).
    float Height() const;

  private:
    engine::Animator* playerAnimator = nullptr;
    engine::Rigidbody* rb = nullptr;
    engine::AudioSource* audioSource = nullptr;

    void ChooseMass(int kg, int button);
    void ChangeShaderTilling(float tiling);
    void StopClouds();
    void MoveCamera(engine::Vector3 pos, engine::Vector3 euler, float time);
    engine::Routine LoopOpenedAirLater();
};

}  // namespace TerminalVelocity
