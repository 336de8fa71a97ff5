#pragma once
// Sodium and water: the student clicks the sodium block onto its tile, cuts a small piece off with
// the knife, carries the piece over the filter paper and the cotton wool and lets it fall into the
// beaker of water, where it burns on the surface. While it burns the hydrogen test is open: the
// tube collects the gas and the candle's flame goes out with a pop. A two-page board explains it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/materials/Carried.h"
#include "experiments/chemistry/materials/LabFrame.h"

namespace engine {
class Animator;
class AudioSource;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace Materials {

// On the sodium block itself.
class ReactionWithWater : public Lab::Thin<ReactionWithWater, engine::Behaviour, "ReactionWithWater"> {
  public:
    engine::Ref<engine::GameObject> sodiumPanel, sodiumObject, sodiumSetPos, sodiumOriginalPos;
    engine::Ref<engine::GameObject> filterPaper, gasTestButton;
    engine::Ref<engine::Animator> testTubeAnim;
    engine::Ref<engine::GameObject> bulletOne, bulletTwo, nextButtonBullets;
    engine::Ref<engine::GameObject> knifeOutline, sodiumOutline, cottonOutline, filtePaperOutline;
    int bulletCount = 0;
    bool isSodiumSet = false;
    float hGasCount = 0;
    bool isFireStart = false;
    // The piece went into the water while still carried: the camera comes back at the release.
    bool cameraAfterRelease = false;

    // The burning lasts while the count, time scale / 100 a physics step, stays under this.
    static constexpr float kBurnUntil = 5;

    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void Update() override;
    void FixedUpdate() override;

    void GasTest();
    void NextBullets();
    void ResetReactionWater();
    // The burning has started on the water: the gas test opens.
    void FireStarted();

  private:
    engine::Routine ObserveInferenceLater(float seconds);
};

class KnifePickUpAndCut : public Lab::Thin<KnifePickUpAndCut, CarriedPart, "KnifePickUpAndCut"> {
  public:
    engine::Ref<engine::GameObject> sodiumPiece, sodiumCutPos, sodiumOriginalPos, knifeObject;
    engine::Vector3 knifeRot{0, 0, 40}, knifeRotOriginal;
    engine::Vector3 currentPos;
    float Zmin = -10, Zmax = 10;
    // Right of this world x the knife tilts to cut (the block lies beyond it).
    float tiltFromX = -0.11f;
    bool isSodiumCut = false;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

class SodiumPieceController : public Lab::Thin<SodiumPieceController, CarriedPart, "SodiumPieceController"> {
  public:
    engine::Ref<engine::GameObject> cotton, cottonPlate, cottonStartPos, cottonAnimated;
    engine::Ref<engine::Animator> cottonWrapAnim;
    bool isDrop = false, isFireStart = false, isCottonInst = false, isfilterP = false;
    // Once the piece has dropped past this local x, it may be carried down to `dropFloor` (into the
    // beaker); the reset puts the floor back at `restFloor`.
    float dropFromX = -0.5f, dropFloor = -0.6f, restFloor = -0.85f;

    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

// The hydrogen test's two moments, called by the tube's animation.
class H2TestController : public Lab::Thin<H2TestController, engine::Behaviour, "H2TestController"> {
  public:
    engine::Ref<engine::GameObject> candleFlame, h_TwoGass;
    engine::Ref<engine::AudioSource> popSound;
    void HGasCollect();
    void CandleFlame();
};

// The board's inference button: straight to its second page.
class EnableInference : public Lab::Thin<EnableInference, engine::Behaviour, "EnableInference"> {
  public:
    void EnableI();
};

}  // namespace Materials
