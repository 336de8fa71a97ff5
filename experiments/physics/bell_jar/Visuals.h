#pragma once
// What the student sees of the sound: the metal ball that falls on the rod (its sound heard at once
// through the rod and later through the air, drawn as two rays), the molecules of each medium
// pushing each other back and forth, the bar spectrum of the bell with its loudness on the tablet,
// and the object that takes the camera to the wave.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/bell_jar/LabFrame.h"

namespace engine {
class Animator;
class ParticleSystem;
class Rigidbody;
class RectTransform;
class Image;
}  // namespace engine

namespace BellJar {

class BallController : public Lab::Thin<BallController, engine::Behaviour, "BallController"> {
  public:
    engine::Ref<engine::Animator> ballSupportAnim;
    engine::Ref<engine::GameObject> trailAnimationRed, trailAnimationGreen, ironRod;
    engine::Vector3 redRayPosStart{-0.4f, 0.07f, 0.2148f}, redRayPosEnd{-0.4f, 0.07f, -0.25f};
    engine::Vector3 greenRayPosStart{-0.05f, 0.8f, 0.2148f}, greenRayPosEnd{-0.05f, 0.8f, -0.25f};
    engine::Ref<engine::ParticleSystem> redRayHearPS, greenRayHearPS;

    void Start() override;
    void StartBallFalling();
    void StopBallFalling();
    void DestroyTrailRed(engine::GameObject* trail);
    void DestroyTrailGreen(engine::GameObject* trail);
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    // One strike of the ball on the rod: its sound, the tablet, the two rays.
    void Strike();

  private:
    void Ray(engine::GameObject* templ, engine::Vector3 from, engine::Vector3 to, float seconds, bool red);
};

// The start and stop buttons of the ball apparatus (pressed on the bench).
class StartButtonClick : public Lab::Thin<StartButtonClick, engine::Behaviour, "StartButtonClick"> {
  public:
    void OnMouseDown() override;
};
class StopButtonClick : public Lab::Thin<StopButtonClick, engine::Behaviour, "StopButtonClick"> {
  public:
    void OnMouseDown() override;
};

enum class MovementDirection { Forward = 0, Backward = 1 };

class SphereRandomMove : public Lab::Thin<SphereRandomMove, engine::Behaviour, "SphereRandomMove"> {
  public:
    engine::Ref<engine::Rigidbody> rb;
    float forwardSpeed = 6, backwardSpeed = -6, mySpeed = 0;
    MovementDirection direction = MovementDirection::Forward;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    // Turned back by another sphere or a pusher, taking `from`'s speeds.
    void Reverse(const SphereRandomMove& from);
};

class AtomPusher : public Lab::Thin<AtomPusher, engine::Behaviour, "AtomPusher"> {
  public:
    void OnTriggerEnter(engine::Collider* other) override;
};

class SpehereCollisionCheck : public Lab::Thin<SpehereCollisionCheck, engine::Behaviour, "SpehereCollisionCheck"> {
  public:
    engine::Ref<engine::GameObject> startPos;
    void OnTriggerEnter(engine::Collider* other) override;
};

class AirMoleculesMove : public Lab::Thin<AirMoleculesMove, engine::Behaviour, "AirMoleculesMove"> {
  public:
    float Speed = 2;
    std::vector<engine::Ref<engine::GameObject>> middlespheres;
    void FixedUpdate() override;
};

class VisualizerObjectsScript : public Lab::Thin<VisualizerObjectsScript, engine::Behaviour, "VisualizerObjectsScript"> {};

class AudioVisualizer2D : public Lab::Thin<AudioVisualizer2D, engine::Behaviour, "AudioVisualizer2D"> {
  public:
    std::vector<engine::Ref<VisualizerObjectsScript>> visualizerObject;
    int visualizerSamples = 64;
    float minHeight = 15, maxHeight = 425, barSensistivity = 0.5f;
    engine::Color audioBarColor{0.15f, 0.55f, 0.95f, 1};
    engine::Ref<engine::Component> soundValueIndb;
    float average = 0;
    float delayValue = 1;

    void Start() override;
    static float LinearToDecibel(float linear);
    // One update of the bars from spectrum values (at least as many as bars).
    void ShowSpectrum(const std::vector<float>& values);

  private:
    engine::Routine Bars();
};

class WaveShow : public Lab::Thin<WaveShow, engine::Behaviour, "WaveShow"> {
  public:
    bool isWaveShowing = false;
    void OnMouseDown() override;
};

}  // namespace BellJar
