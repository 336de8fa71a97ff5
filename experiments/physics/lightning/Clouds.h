/*
 * Declares the parts that build up a cloud's charge and the state they share. A Cloud refers to
 * its own charges, to a holder of edge charges and to one motion profile, and passes the profile
 * and the two sign materials down to both kinds of charge. Cloud decides when a stage happens;
 * Charge carries it out by switching two renderers and moving itself. InitializeClouds must
 * precede a build-up, which walks an array that is empty until then.
 */
#pragma once
// A cloud's charge build-up: the charges made in a box inside each cloud (ice, then charge, then
// positive charges rising and negative ones sinking), the motion ranges the clouds share, the fixed
// charges along a cloud's edges, the cloud mesh's bobbing and fade, and its blinking outline.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/highlight/BlinkOutline.h"
#include "experiments/physics/lightning/LabFrame.h"

namespace engine {
class Material;
class Renderer;
class Transform;
}  // namespace engine

namespace Lightning {

class CloudsManager;
class Charge;
class ChargesOnCloudEdges;
class FadeMaterialsAlpha;
class Outline;

// The motion ranges every cloud's charges draw from (one holder the clouds share).
class ChargeMoveDataProfile
    : public Lab::Thin<ChargeMoveDataProfile, engine::Behaviour, "ChargeMoveDataProfile"> {
  public:
    // In each pair the minimum must not exceed the maximum, because the two become the bounds of a
    // random range. Lengths are shares of the way to a charge's random target, not distances.
    float min_VibrationSpeed = 0.007f, max_VibrationSpeed = 0.01f;
    float min_VibrationLength = 0.001f, max_VibrationLength = 0.01f;
    // Heights above and below the cloud's centre at which the separated charges come to rest.
    float min_MoveUpOffset = 2, max_MoveUpOffset = 2.5f;
    float min_MoveDownOffset = 2, max_MoveDownOffset = 2.5f;
};

class Cloud : public Lab::Thin<Cloud, engine::Behaviour, "Cloud"> {
  public:
    static constexpr const char* iceGenerationTextValue =
        "Ice particles are generated in Clouds which become a medium of charge generation.";
    static constexpr const char* chargeGenerationTextValue =
        "Due to vibration and friction among ice particles, positive and negative charges are formed.";
    static constexpr const char* potentialGenerationTextValue =
        "Potential difference is created due to increasing charge amount. Due to replusion, +ve and -ve "
        "charges "
        "are separated to either ends of the cloud.";

    // Read when the charges are made; a later change leaves the existing pool as it is. It also
    // sets how long the build-up lasts, since each of the three passes spends
    // chargeStateChangeDelay per charge.
    int chargesAmount = 400;
    engine::Ref<engine::Transform> cloudMesh;
    engine::Ref<ChargesOnCloudEdges> chargesOnCloudEdges;
    // Its position and localScale give the box the charges are made in, and its position is also
    // the centre they separate from.
    engine::Ref<engine::Transform> cloudRangeCube;
    engine::Ref<ChargeMoveDataProfile> chargeProfile;
    float chargeStateChangeDelay = 1.f / 60;  // a charge a frame at 60 frames a second
    // Starting the potential slider sets it back to zero, so when several clouds build up
    // together, each one with this flag restarts the fill. The flag also decides whether this
    // cloud asks for the charge streams.
    bool canStartPotentialProcess = true;
    bool isChargeSeparationSliderFillAllowed = false;
    // A cloud without this goes through the same stages but writes nothing on the side panel.
    bool isSideInstructionAllowed = false;

    engine::Ref<CloudsManager> cloudsManager;
    // Copied once per charge. The copies are switched active after they are made, so the template
    // itself may stay inactive.
    engine::Ref<Charge> chargeTemplate;
    std::shared_ptr<engine::Material> positiveChargeMaterial, negativeChargeMaterial;
    engine::Ref<Outline> blinkOutline;
    engine::Ref<FadeMaterialsAlpha> fadeMatAlpha;
    // One slot per charge, null where a copy could not be made.
    std::vector<engine::Ref<Charge>> allCharges_Array;
    // The same charges as in allCharges_Array, sorted by sign as they are sent to their ends.
    std::vector<engine::Ref<Charge>> positiveCharges, negativeCharges;
    bool isGeneratingIceAndCharge = false;
    bool isChargePooled = false;
    // Kept so that a reset can stop a build-up in the middle of a pass.
    engine::Coroutine buildUp;
    // startPos is the cloud's own position, although what VibrateCloud moves is cloudMesh.
    engine::Vector3 startPos, targetPos;
    float vibrationSpeed = 0, vibrationLength = 0;
    bool isVibrating = true;

    void Start() override;
    void InitializeClouds(CloudsManager* cloudManager, Charge* chargeTemplate,
                          std::shared_ptr<engine::Material> positiveMat,
                          std::shared_ptr<engine::Material> negativeMat);
    void StartBlinking();
    void OnMouseDown_ViaCloudManager();
    void StartIceThenChargeGenerationProcess();
    void EnableAllChargesForRegenerateLightning();
    void DisableChargesAfterLightning();
    void DisablePositiveCharges();
    void DisableNegativeCharges();
    void ResetCloudsToInitialState();
    void AddChargesToPositiveOrNegativesList(Charge* chargeToAdd, bool isPositive);
    void VibrateCloud();

  private:
    void FindMeshParts();
    void MakeCharges();
    engine::Routine ConvertAllFromIceToCharges_Enum();
    void ShowStage(const char* text) const;
};

// One charge with two faces, childMesh for its sign and iceCube for its ice. isVibrating and
// isMovingToEitherEnds decide what Update does with it, and arriving at an end turns the second
// back into the first.
class Charge : public Lab::Thin<Charge, engine::Behaviour, "Charge"> {
  public:
    ChargeTypeEnum chargeType = ChargeTypeEnum::Positive;
    engine::Ref<engine::Transform> iceChargeParent;
    engine::Ref<engine::Renderer> childMesh, iceCube;
    bool isVibrating = false;
    engine::Vector3 startPos, targetPos;
    float vibrationSpeed = 0, vibrationLength = 0;
    bool isMovingToEitherEnds = false;
    engine::Vector3 targetPosEitherEnd;
    // Units a second, drawn anew between 0.1 and 0.5 for each trip, so charges sent together drift
    // apart.
    float moveToEndSpeed = 0;
    engine::Ref<CloudsManager> cloudManager;
    engine::Ref<ChargeMoveDataProfile> chargeProfile;
    std::shared_ptr<engine::Material> positiveChargeMaterial, negativeChargeMaterial;

    ChargeTypeEnum ChargeType() const { return chargeType; }

    void Update() override;
    void InitializeCharge(CloudsManager* manager, ChargeMoveDataProfile* profile, bool isRandom,
                          std::shared_ptr<engine::Material> postiveMat,
                          std::shared_ptr<engine::Material> negativeMat);
    void ApplyChargeMaterial(bool isRandmPositiveNegative);
    void DisableChargeAndIce();
    void GenerateIceCubes();
    void ConvertFromIceToCharge();
    void EnableCharges();
    void MoveToEitherEnds(engine::Vector3 cloudRangePos, Cloud* parentCloud);
    void ResetChargeToInitialState();
    // What a student sees of it: the sign, the ice cube.
    bool SignShown() const;
    bool IceShown() const;
};

// Works on charges already placed beneath its own object instead of copying a template, and brings
// them on one at a time.
class ChargesOnCloudEdges : public Lab::Thin<ChargesOnCloudEdges, engine::Behaviour, "ChargesOnCloudEdges"> {
  public:
    std::vector<engine::Ref<Charge>> edgeCharges;
    // Index of the next charge to change. Both Convert calls advance it, so the caller sets it to
    // zero before each pass.
    int counter = 0;

    int Counter() const { return counter; }
    void set_Counter(int c) { counter = c; }

    void Start() override;
    void InitializeEdgeCharges(CloudsManager* manager, ChargeMoveDataProfile* profile,
                               std::shared_ptr<engine::Material> postiveMat,
                               std::shared_ptr<engine::Material> negativeMat);
    void ConvertToIceNextCharge();
    void ConvertToChargeNextCharge();
    void DisableAllChargeAndIce();
    void EnableAllCharges();
    void MakeChargesDeactiveOnStart();

  private:
    void Collect();
    bool collected_ = false;
};

// Start multiplies amplitude by a random factor between -1 and 1, so meshes with the same settings
// bob by different amounts, some of them downwards first.
class CloudMeshVibrator : public Lab::Thin<CloudMeshVibrator, engine::Behaviour, "CloudMeshVibrator"> {
  public:
    float amplitude = 0.2f;
    float speed = 10;

    void Start() override;
    void Update() override;
};

class FadeMaterialsAlpha : public Lab::Thin<FadeMaterialsAlpha, engine::Behaviour, "FadeMaterialsAlpha"> {
  public:
    // The alpha to reach and the change in alpha per second; FadeMaterial overwrites both.
    float fadeAmount = 0.5f;
    float fadeSpeed = 0.5f;
    bool trueFadeOutFalseFadeIn = true;
    bool isFading = false;
    float currentAlpha = 1;

    void Update() override;
    void FadeMaterial(bool fadeOut, float amount, float speed);

  private:
    // colour_ is the colour found when the fade began; its red, green and blue are written back
    // unchanged with each new alpha.
    std::shared_ptr<engine::Material> material_;
    engine::Color colour_;
};

// The cloud mesh's outline: the kit's blinking outline, kept steady once the cloud is clicked.
class Outline : public Lab::Thin<Outline, kit::BlinkOutline, "Outline"> {
  public:
    Outline() { drawnWhenSteady = true; }
};

}  // namespace Lightning
