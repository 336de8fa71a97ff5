#pragma once
// The elephants: a person and two elephants walk over uneven ground towards a fire. A low call
// (a wave with no sound a person hears) turns the leading elephant away to safety; a high call (an
// audible call) leaves it walking on. Once both calls were tried the conclusion can be opened. When
// the scenario is entered again the camera rig glides to its place for it.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/sound/Frame.h"

namespace engine {
class AudioClip;
class Transform;
}

namespace Sound {

class CamController;
class CustomSceneManager;


// The ground's distance below `from` (within 256), on the ground's own surface (a mesh ground by
// its triangles, not its bounding box); false when nothing is there.
bool GroundBelow(engine::Vector3 from, float& distance, engine::Vector3& point);

// Keeps `body`, `front` and `back` at their first-frame clearances over the ground and pitches the
// body with the slope from its back point to its body point (a rise ahead tips its nose up when
// `noseUpWhenBackHigher` is false). `lowered` is how far below the body the body's ray starts.
// Nothing moves when a ray finds no ground.
void FollowGround(engine::Transform* body, engine::Transform* front, engine::Transform* back, const float clearance[3],
                  float lowered, bool backHigherPitchesDown, float yaw, float roll);
// The three clearances measured under the points; false when one has no ground under it.
bool MeasureClearances(engine::Transform* body, engine::Transform* front, engine::Transform* back, float out[3]);

class Movement : public Lab::Thin<Movement, engine::Behaviour, "Movement"> {
  public:
    bool humnoid = false;
    engine::Ref<engine::GameObject> obj, objFront, objBack, Target;
    bool move = false;
    float speed = 10;
    float rotationSpeed = 100;
    float arriveDistance = 0.3f;  // a walker this near its target stands there instead of circling it
    engine::Vector3 startPosition, startRotation;
    float startYoffset = 0, startYoffsetFront = 0, startYoffsetBack = 0;

    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Reset();

  private:
    engine::Quaternion Facing() const;
    bool recorded_ = false;
    bool measured_ = false;
};

class TerrainMovement : public Lab::Thin<TerrainMovement, engine::Behaviour, "TerrainMovement"> {
  public:
    engine::Ref<engine::GameObject> obj, objFront, objBack;
    float startYoffset = 0, startYoffsetFront = 0, startYoffsetBack = 0;
    engine::Vector3 startRotation;
    bool active = false;
    void Start() override;
    void FixedUpdate() override;

  private:
    bool measured_ = false;
};

class ElephantActivity : public Lab::Thin<ElephantActivity, engine::Behaviour, "ElephantActivity">,
                         public IActivity {
  public:
    engine::Ref<Movement> Elephant, Elephant2, Human;
    engine::Ref<engine::GameObject> TargetFire, TargetSafe;
    engine::Ref<engine::GameObject> Fire, LowWave, HighWave;
    std::shared_ptr<engine::AudioClip> sfx_Elephant;
    engine::Ref<engine::GameObject> StartButton, ResetButton, HighFreqButton, LowFreqButton;
    engine::Ref<engine::GameObject> FrequencyPanel, DistanceSprite, ConclusionButton, ConclusionPopup;
    engine::Ref<engine::GameObject> ElephantCanvas;
    engine::Ref<CamController> CameraObject;
    engine::Ref<engine::GameObject> CameraDefaultPosition;
    float AnimationSpeed = 1;
    engine::Ref<CustomSceneManager> SceneOwner;
    bool PlayCameraTransform = false;
    float startTime = 0;
    engine::Vector3 startPosition;
    float startDistance = 0;
    float StartDistanceToFire = 0;
    bool LowFrequencyVisited = false, HighFrequencyVisited = false;

    void Awake() override {}
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnUIUpdate(const std::string& command) override;
    void ResetElephantScene();
    void ShowConclusion();
    void HideConclusion();
    void ShowFire();
    void HideFire();
    void HideAllWaves();
    void StartActivity();
    void ResetActivity();
    void showLowWave();
    void showHighWave();
    void ShowConclusionButton();
    // The pending turn of the leading elephant to safety.
    void TurnToSafety();
    // The leading elephant's horizontal distance to the fire.
    float DistanceToFire() const;

  private:
    void SetUp(bool entering);
    void StartGlide();
    void SetButton(const engine::Ref<engine::GameObject>& o, bool interactable);
    CamController* Rig() const;
};

}  // namespace Sound
