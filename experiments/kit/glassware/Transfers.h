#pragma once
// The rest of the task bench's apparatus that carries or stirs: the stirring rod (animated paths
// via the beakers, a dip into a beaker and into the tube, the way home), the stirrer that dissolves
// a solid a step at a time, the pipette, the spatula, and the liquid and powder whose look changes.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/taskbench/TaskChain.h"

namespace engine {
class Animator;
class Material;
class MeshRenderer;
}  // namespace engine

namespace kit {

class MoveInCurvePath;
class FillingLiquidEffect;
class FilterPaper;

class StirringRod : public LabObject {
  public:
    engine::Ref<engine::GameObject> atTestTubeTop, atTestTubeInside, thirdBeakerTopPos;
    engine::Ref<engine::GameObject> firstBeaker, secondBeaker, thirdBeaker, testTubeTopPosAtStand, targetBeaker;
    engine::Ref<MoveInCurvePath> moveInCurvePath;
    engine::Ref<engine::Animator> anim;
    engine::Coroutine moveToFirstBeakerDipGoUpThenToStandThenComeBacks_Coroutine;
    int beakerNum = 0;  // the animated path: 1, 2, 3 via that beaker; 4 the way home (no state)

    void Start() override;
    void MoveToTransformPos(engine::GameObject* beaker);
    void MoveToFirstBeaker() { MoveToTransformPos(firstBeaker.get()); }
    void MoveToSecondBeaker() { MoveToTransformPos(secondBeaker.get()); }
    void MoveToThirdBeaker() { MoveToTransformPos(thirdBeaker.get()); }
    // These two go to the test-tube points their fields hold.
    void MoveToFirstBeakerTopPos() { MoveToTransformPos(atTestTubeTop.get()); }
    void MoveToSecondBeakerTopPos() { MoveToTransformPos(atTestTubeInside.get()); }
    void MoveToThirdBeakerTopPos() { MoveToTransformPos(thirdBeakerTopPos.get()); }
    void MoveToTestTubeTopPosAtStand() { MoveToTransformPos(testTubeTopPosAtStand.get()); }
    void MoveToStand() { MoveToTransformPos(firstBeaker.get()); }
    void RotateToTestTube();
    void RotateToStraight();
    void MoveBackToOriginalPos();
    void ResetToIntitialPosAndRotation();
    void PerformMovementLoopFor_First_Beaker() { StartPath(1); }
    void PerformMovementLoopFor_Second_Beaker() { StartPath(2); }
    void PerformMovementLoopFor_Third_Beaker() { StartPath(3); }
    void TakeBackToOriginalPosAfterGettingOutFromTestTube() { StartPath(4); }
    engine::Routine DoMovementUsingAnimation_Enum();
    engine::Routine MoveToTargetBeakerThenTestTubeInside_Enum();
    engine::Routine TakeBackToOriginalPos_Enum();

    static constexpr const char* kPaths[3] = {"StirringRod_Via_1st_Beaker", "StirringRod_Via_2nd_Beaker",
                                              "StirringRod_Via_3rd_Beaker"};

  private:
    void StartPath(int n);
    void Flat(engine::Vector3 to);
};

// Stirs with its animation; each call of DissolvePrecipitate (its animation's events) shrinks the
// solid by 0.32 on each axis.
class Stirrer : public LabObject {
  public:
    engine::Ref<engine::Animator> animatorComp;
    engine::Ref<engine::GameObject> precipitate;
    static constexpr float kDissolveStep = 0.32f;
    void MoveStirrer();
    void DissolvePrecipitate();
    void ResetObjectToInitial() override;
};

class Pipette : public LabObject {
  public:
    engine::Ref<engine::Animator> pipetteAnim;
    engine::Ref<FillingLiquidEffect> fillingLiqEffect;
    std::vector<engine::Ref<engine::GameObject>> pipetteLiquid;
    engine::Ref<engine::GameObject> droppingEffectObject;
    // Clears the flag; the pipette's animation sets it again (MakeTaskCompletedTrue as its event).
    void MovePipette();
    void StartOtherTestTubeLiquidFilling();
    void ResetObjectToInitial() override;
};

class Spatula : public LabObject {
  public:
    engine::Ref<engine::GameObject> precipitate, precipitateChildMesh, precipitateInNH4;
    engine::Ref<FilterPaper> filterPaper;
    engine::Ref<engine::Animator> anim;
    engine::Coroutine moveAndTakePrecipitate_Coroutine;
    void Start() override;
    void TakePrecipitate();
    void DropPrecipitate();
    void MoveForWaterVapour();
    void MovePickPrecepitate();
    void ActivateFilterPaperPowder();
    engine::Routine MoveAndTakePrecipitate_Enum();
    void ResetObjectToInitial() override;
};

// A liquid's colour on its shader's "_Tint" and "_TopColor".
class Liquid : public engine::Behaviour {
  public:
    engine::Color liquidColor{1, 1, 1, 1};
    engine::Ref<engine::MeshRenderer> liquidMeshRend;
    void Start() override;
    void SetLiquidColor();
};

// A powder whose material is swapped; never a click performer (it looks up no task list).
class Powder : public LabObject {
  public:
    std::shared_ptr<engine::Material> originalMat, changeColorMat;
    void Start() override {}
    void ChangePowderColor();
    void ResetObjectToInitial() override;
};

}  // namespace kit
