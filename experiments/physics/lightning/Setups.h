/*
 * Declares the components of a three-setup lightning scene and the references that join them.
 * EnvironmentManager holds the selected setup type and a CloudsManager for each of the three
 * setups, and each CloudsManager refers back to it, so control can pass both ways. A CloudsManager
 * also reaches its clouds, one LighteningController for the strike objects and one
 * ChargeStreamController. That controller owns an ordered list of stream groups with their delays
 * and a coroutine handle, while each ChargeStream carries its own points, target and progress.
 */
#pragma once
// The three setups and the strike: the setup runner, the cloud groups, the lightning switcher and
// the charge streams of the cloud-to-ground setup.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/physics/lightning/LabFrame.h"

namespace engine {
// Forward declarations are enough because this header names these classes only through references,
// shared pointers and raw pointers. Code that calls into them must include their full headers.
class LineRenderer;
class Material;
class Transform;
}  // namespace engine

namespace Lightning {

class AudioManager;
class CameraMotion;
class Charge;
class ChargeStream;
class ChargeStreamController;
class Cloud;
class CloudsManager;
class LighteningController;

class EnvironmentManager : public Lab::Thin<EnvironmentManager, engine::Behaviour, "EnvironmentManager"> {
  public:
    // Starts as None, so no setup counts as selected until this field is assigned. It is public,
    // so a direct write changes what CloudSetupType() returns without any activation step running.
    CloudSetUpTypeEnum cloudSetupType = CloudSetUpTypeEnum::None;
    engine::Ref<CloudsManager> withinCloud_Manager, cloudToCloud_Manager, cloudToGround_Manager;
    engine::Ref<AudioManager> audioManager;
    engine::Ref<CameraMotion> camMotion;

    CloudSetUpTypeEnum CloudSetupType() const { return cloudSetupType; }

    void ActivateCloudSetupEnvironment(CloudSetUpTypeEnum type);
    void ShowHideLightning(bool trueShowFalseHide);
    void DisableChargesAfterLightening();
    void RegenerateLightning();
    void StartSlowMotionViewForC2Gcase();
    void TimeSetToNormal();
    void ResetCurrentLightningSetup();

  private:
    CloudsManager* Open() const;
};

class CloudsManager : public Lab::Thin<CloudsManager, engine::Behaviour, "CloudsManager"> {
  public:
    engine::Ref<EnvironmentManager> environmentManager;
    std::vector<engine::Ref<Cloud>> clouds;
    engine::Ref<LighteningController> lightningCont;
    engine::Ref<ChargeStreamController> chargeStreamController;
    engine::Ref<Charge> chargeTemplate;
    // Shared ownership: a material stays alive as long as any holder keeps it, so dropping these
    // pointers does not pull it away from others.
    std::shared_ptr<engine::Material> positiveChargeMaterial, negativeChargeMaterial;

    void Start() override;
    void OnMouseDown() override;

    void InitializeAllClouds();
    void StartCloudsProcess();
    void CheckForChargeStreamsAndStart();
    void ShowHideLightning(bool show);
    void ReEnableChargesForRegenerateLightning();
    void DisableChargesAfterLightning();
    void DisableRemainingChargesAfterSomeTime();
    void ShowHideSlowMotionLightning(bool show);
    void ResetToInitialState();

  private:
    bool SetupIs(CloudSetUpTypeEnum t) const;
};

class LighteningController
    : public Lab::Thin<LighteningController, engine::Behaviour, "LighteningController"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> lightningOjbects, slowMotionLightningObjects;

    void Start() override;
    void ShowLightning();
    void HideLightning();
    void ShowSlowMotionLightning();
    void HideSlowMotionLightning();
};

// The delay belongs to the group and not to a single stream, so streams that need different delays
// must go into different entries. A new entry has no delay.
struct StreamData {
    std::vector<engine::Ref<ChargeStream>> chargeStreams;
    float delayToStart = 0;
};

class ChargeStreamController
    : public Lab::Thin<ChargeStreamController, engine::Behaviour, "ChargeStreamController"> {
  public:
    std::vector<StreamData> stremsData;
    // Kept as a member so that the handle outlives the call that stores it and the other methods
    // can reach the same run.
    engine::Coroutine sequence;

    void Start() override;
    void StartChargeStreamsSequence();
    void EndAllChargeStream();
    void ShowAgainAllChargeStreams();

  private:
    engine::Routine Sequence();
};

// One animated stream: a line from its root to a tip that creeps toward the line's next point.
class ChargeStream : public Lab::Thin<ChargeStream, engine::Behaviour, "ChargeStream"> {
  public:
    engine::Ref<engine::Transform> startPoint, endPoint, movingPoint;
    float streamSpeed = 1;
    bool isMovingStream = false;
    std::vector<engine::Vector3> streamPoints;
    engine::Vector3 movingTargetPos;
    float offset = 0;
    int counter = 0;

    void Start() override;
    void Update() override;
    void StartChargeStream();
    void EndChargeStream();
    void ShowChargeStream();
    void ChangeTargetMovPosToNextPoint();
    void SetLineRendererPositions();

  private:
    engine::LineRenderer* Line();
    engine::Ref<engine::LineRenderer> line_;
    std::shared_ptr<engine::Material> material_;
    bool started_ = false;
};

// Keeps a stream's line between its two ends while switched on (the scene's authoring aid).
class ChargeStream_OnEditMode
    : public Lab::Thin<ChargeStream_OnEditMode, engine::Behaviour, "ChargeStream_OnEditMode"> {
  public:
    // Off by default. The setter only stores the flag, so writing the field directly has the same
    // effect.
    bool executeInEditMode = false;
    engine::Ref<engine::Transform> startPoint, endPoint;

    void set_ExecuteInEditMode(bool on) { executeInEditMode = on; }
    void Start() override;
    void Update() override;

  private:
    engine::Ref<engine::LineRenderer> line_;
};

}  // namespace Lightning
