#pragma once
// The city's earthquake: the three strengths (hypocentre and epicentre, the P and S waves, the
// shaking, the damaged buildings), the city camera's shake and the P-wave line.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/earthquake/LabFrame.h"

namespace engine {
class AudioSource;
class LineRenderer;
class Transform;
}  // namespace engine

namespace Earthquake {

enum class Strength { Light = 0, Moderate = 1, Strong = 2 };

class Earthquake : public Lab::Thin<Earthquake, engine::Behaviour, "Earthquake"> {
  public:
    float lightEshakeV = 0.01f, moderateEshakeV = 0.025f, strongEshakeV = 0.05f;
    float earthquakeDelay = 3, pwaveDelay = 1, sWaveDelay = 2;
    engine::Vector3 hypoCenterPos1, hypoCenterPos2, hypoCenterPos3;
    bool isLightE = false, isModerateE = false, isStrongE = false;
    engine::Ref<engine::GameObject> buildingBeforeE, buildingAfterELighter, buildingAfterEModerate,
        buildingAfterEStronger;
    engine::Ref<engine::GameObject> lightEbutton, moderateEbutton, strongerEbutton;
    engine::Ref<engine::GameObject> hypocentrePanel, epiCentrePanel;
    engine::Ref<engine::GameObject> pWaveContainer, sWAveContainer;
    std::vector<engine::Ref<engine::GameObject>> pWaveSprite, sWaveSprite;
    engine::Ref<engine::AudioSource> rumble;  // the ground's roar while the city shakes

    void Start() override;
    void LightEarthquake();
    void ModerateEarthquake();
    void StrongEarthquake();
    void BeforeEarthquake();
    void AfterEarthquake();
    void SpriteDisable();
    void EarthquakeDelay();
    void PwaveDisplay();
    void SWaveDisplay();
    void ParticleHypocenterOff();
    // The earthquake's pending displays and shaking called off (the reset).
    void CallOff();

  private:
    void SetOff(Strength s);
};

class CameraShake : public Lab::Thin<CameraShake, engine::Behaviour, "CameraShake"> {
  public:
    float power = 1;
    bool isShake = false;
    engine::Ref<engine::Transform> cityCamera;
    engine::Ref<engine::GameObject> camPos;
    float duration = 0.1f, initialDuration = 0, slowDownAmount = 1, counter = 0;

    void Start() override;
    void Update() override;
    void AfterEathquakeCall();
    // Stops shaking at once and puts the camera back at rest (the earthquake's reset).
    void StopShaking();

  private:
    engine::Vector3 startPosition;
    bool shaking_ = false;
};

class PWaveGenerator : public Lab::Thin<PWaveGenerator, engine::Behaviour, "PWaveGenerator"> {
  public:
    engine::Ref<engine::LineRenderer> lrPwave;
    std::vector<engine::Vector3> positions;
    float lineDrawSpeed = 1;
    float dist = 0, counter = 0;

    void Start() override;
    engine::Routine AnimatedMovement();
};

}  // namespace Earthquake
