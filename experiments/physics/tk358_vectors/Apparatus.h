#pragma once
// The force board: a string over a left and a right pulley with a weight hanger at each end and one
// at the knot, each hanger carrying its stack of slotted masses, and the unknown mass waiting on the
// bench. Each tab is one arrangement with its own apparatus and manager: the unknown mass at the knot
// (MiddleMassManager) or on the right string (RightMassManager). Positions are local positions; the
// holders move only for slider values that are whole numbers from 0 to N - 1 (N load steps).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/physics/tk358_vectors/LabFrame.h"

namespace engine {
class LineRenderer;
class AnimatorController;
}  // namespace engine

namespace TK358_Vectors {

class MiddleMassManager;
class RightMassManager;

// The main camera's field of view (and the zoom slider's value) as a tab opens or is reset.
inline constexpr float kTabFieldOfView = 60;

// The number of load steps, N (the scene's yOffsets), and whether v is one of them.
int LoadSteps();
bool IsLoadStep(float v);

// Where a knot pulled by loads p toward `left`, q toward `right` (the points its strings leave the
// pulleys) and r straight down comes to rest: the strings then make the angles the loads' triangle
// gives. False (and `knot` left) when the loads cannot balance with both strings rising to their
// pulleys. Only x and y are worked out (the board's plane); z is kept.
bool BalancedKnot(engine::Vector3 left, engine::Vector3 right, float p, float q, float r, engine::Vector3& knot);

// The current unknown mass and what both tabs share.
class VectorLabManager : public Lab::Thin<VectorLabManager, engine::Behaviour, "VectorLabManager"> {
  public:
    engine::Ref<MiddleMassManager> unknownMassMiddle;
    engine::Ref<RightMassManager> unknownMassRight;
    std::vector<engine::Ref<engine::GameObject>> activeObjects;
    float mass = 0;
    bool canBeClicked = true;

    void Start() override;
    void GenerateRandomMass(const std::vector<float>& masses);
    // A walk that must know the masses drawn seeds the draw (a student has no gesture for it).
    void SeedDraws(int s);
    void SpaceEmpty(bool empty) { canBeClicked = empty; }
    void EnableActiveObjects();
    void DisableChildObjects();
    // A lowered load lifts holder A and drops B by 0.1 (B kept at 0.9 or above, A at 3 or below); a
    // raised one moves them back; equal loads put both at 1.8.
    void MoveWeightHolder(engine::GameObject* a, engine::GameObject* b, float v, float previous, float other);
    void AdjustWeigthWhenEqual(engine::GameObject* a, engine::GameObject* b, float v, float other);
    // Shows pieces 0 to v of the stack; a value that is no load step hides the whole stack.
    void AddRemoveWeights(const std::vector<engine::Ref<engine::GameObject>>& pieces, float v);

  private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
    bool seeded_ = false;
};

// What both tabs' apparatus hold: the unknown mass on the bench, the three holders (the knot and
// the two ends), the candidate masses, the hanging animations, and the poses a reset puts back.
class TabApparatus : public Lab::Thin<TabApparatus, engine::Behaviour, "TabApparatus"> {
  public:
    engine::Ref<engine::GameObject> unknownMassObject;
    std::vector<float> mass;
    std::shared_ptr<engine::AnimatorController> leftObjectController, rightObjectController;
    engine::Ref<engine::GameObject> leftWeightHolder, rightWeightHolder, middleWeightHolder;
    // The points where the two strings leave their pulleys for the knot (siblings of the knot).
    engine::Ref<engine::GameObject> leftPulley, rightPulley;
    float previousLeftSliderValue = 0;
    engine::Vector3 middleWeightPosAtStart, leftWeightPosAtStart, rightWeightPosAtStart, unknownMassPosAtStart;

    void GetPositionsAtStart();
    void ResetToInitialPos();
    // Once the unknown mass hangs, the knot rests where the tab's three loads balance (the load steps
    // above only move it toward there); loads that cannot balance leave it where it last rested.
    void RestKnot();
    bool MassHung() const { return massHung_; }
    void SetMassHung(bool hung);

  protected:
    // The tab's loads as (left string, right string, at the knot), and whether its balanced-load
    // rows allow them.
    virtual bool Loads(float& p, float& q, float& r) const { return (p = q = r = 0, false); }

    // The unknown mass's hanging copy (none without a mass).
    engine::GameObject* HangingCopy() const;
    // A reset's first step: the mass back on the bench, its copy hidden, clickable again (a reset
    // during the hanging animation hides the copy before its end event could free it).
    void MassBackOnBench();
    // Opening the tab: this apparatus shown, the other hidden, the copy given its animation.
    void Open(bool middle, const std::shared_ptr<engine::AnimatorController>& hanging);

  private:
    bool massHung_ = false, rested_ = false;
    engine::Vector3 restedAt_;
};

class MiddleMassManager : public Lab::Thin<MiddleMassManager, TabApparatus, "MiddleMassManager"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> leftWeights, rightsWeights;
    std::vector<float> middleOffsetY;
    float previousRightSliderValue = 0;

    void ActivateObejectsForMiddle();
    void ResetUnknownMiddleMass();
    void MoveMiddleWeightToLeft(float v);
    void MoveMiddleWeightToRight(float v);
    void SetMiddleWeightInCenter(float v);
    void MoveMiddleWeightDown();

  protected:
    bool Loads(float& p, float& q, float& r) const override;
};

class RightMassManager : public Lab::Thin<RightMassManager, TabApparatus, "RightMassManager"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> leftWeights, middleWeights;
    std::vector<float> middleLeftOffsetX, middleOffsetY, OffsetY;
    float previousMiddleSliderValue = 0;

    void ActivateObjectsForRight();
    void ResetUnknownRightMass();
    void MoveMiddleWeightToLeft(float v);
    void MoveWeightHolder(engine::GameObject* a, engine::GameObject* b, float v);
    void MoveMiddleWeight(float v);

  protected:
    bool Loads(float& p, float& q, float& r) const override;
};

// The unknown mass on the bench: a click hangs its copy on the string.
class VectorObjectManager : public Lab::Thin<VectorObjectManager, engine::Behaviour, "VectorObjectManager"> {
  public:
    engine::Ref<engine::GameObject> childObject;
    engine::Ref<engine::Animator> animator_;

    void Start() override;
    void OnMouseDown() override;
    void OnClickUnknownMass();
    void ShowNextInstruction();

  private:
    bool IsMiddleTabs() const;
};
// The unknown masses by their metal (one on each mass; they add nothing).
class Aluminium : public Lab::Thin<Aluminium, VectorObjectManager, "Aluminium"> {};
class Copper : public Lab::Thin<Copper, VectorObjectManager, "Copper"> {};
class Gold : public Lab::Thin<Gold, VectorObjectManager, "Gold"> {};
class Iron : public Lab::Thin<Iron, VectorObjectManager, "Iron"> {};
class Silver : public Lab::Thin<Silver, VectorObjectManager, "Silver"> {};
class Titanium : public Lab::Thin<Titanium, VectorObjectManager, "Titanium"> {};
class Wood : public Lab::Thin<Wood, VectorObjectManager, "Wood"> {};

// The events of the hanging animations, called by name from their clips.
class AnimationEventManager
    : public Lab::Thin<AnimationEventManager, engine::Behaviour, "AnimationEventManager"> {
  public:
    void MakeOtherObjectsNonClickable();
    void MiddleSpaceNotAvailable();
    void MakeSecondObjectNonClickable();
    void RightSpaceNotAvailable();
};

// The strings from the knot toward the pulleys and the parallelogram they span, drawn every frame.
class ParalleloGram : public Lab::Thin<ParalleloGram, engine::Behaviour, "ParalleloGram"> {
  public:
    std::vector<engine::Ref<engine::LineRenderer>> lines_1_to_5;
    engine::Ref<engine::GameObject> leftPulley, middleWeight, rightPulley;
    float leftLength = 1, rightLength = 1;
    engine::Vector3 line1Dir, line1tipPos, line2Dir, line2tipPos, line4tipPos, middleLineTop;

    void Start() override { Draw(); }
    void Update() override { Draw(); }
    void Draw();
};

// A line through points of the scene (a string over its pulleys), followed every frame.
class Rope : public Lab::Thin<Rope, engine::Behaviour, "Rope"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> ropePoints;
    bool updateInEditMode = true;
    engine::Ref<engine::LineRenderer> lineRend;
    std::vector<engine::Vector3> ropePositions;

    void Start() override;
    void Update() override;
};

}  // namespace TK358_Vectors
