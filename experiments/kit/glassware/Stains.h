#pragma once
// Observations that appear rather than change colour alone: a filter paper dipped in a beaker and
// held in the gas (its colour, a stain that fades in, spots, a powder on it), the stain's fade, and
// a precipitate that grows and shrinks.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/taskbench/TaskChain.h"

namespace engine {
class Animator;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace kit {

class MoveInCurvePath;

// A sprite's alpha from 0 to 1 over about 2 s.
class ChangeSpriteAlphaGradually : public engine::Behaviour {
  public:
    bool isChanging = false;
    float alphaValue = 0;
    engine::Ref<engine::SpriteRenderer> spritRendComp;
    void Start() override { Find(); }
    void Update() override;
    void ChangeAlphaGradually();
    void ChangeAlphaToZero();

  private:
    void Find();
    void Write(float a);
};

class FilterPaper : public LabObject {
  public:
    engine::Ref<engine::GameObject> firstBeaker, secondBeaker, thirdBeaker, testTubeTopPosAtStand, targetBeaker;
    engine::Color firstColor{1, 1, 1, 1}, secondColor{0, 1, 0, 1}, thirdColor{0, 0, 0, 1};
    engine::Ref<engine::MeshRenderer> mainBiggerMesh;
    std::vector<engine::Ref<engine::MeshRenderer>> secondarySmallMesh;
    engine::Ref<engine::GameObject> color_irregularCircle;
    engine::Ref<engine::GameObject> powder;
    engine::Ref<MoveInCurvePath> moveInCurvePath;
    engine::Ref<engine::Animator> animatorComp;
    engine::Coroutine moveToFirstBeakerDipGoUpThenToStandThenComeBacks_Coroutine;

    void OnEnable() override { Invoke("DeactivateSmallMeshes", 0.5f); }
    void Start() override;
    // To the paper's own colour (`toMainMesh`), or the stain fades in (the colour is not read).
    void ChangeColorInTime(engine::Color c, bool toMainMesh = true, float seconds = 0.1f);
    void ChangeToFirstColor() { ChangeColorInTime(firstColor, true, 0.1f); }
    void ChangeToSecondColor() { ChangeColorInTime(secondColor, true, 0.1f); }
    void ChangeToThirdColor() { ChangeColorInTime(thirdColor, false, 0.1f); }
    void ChangeSmallMeshesThirdColor();
    void DeactivateSmallMeshes();
    void TogglePowder(bool on);
    void ChangePowderColor();
    void MoveToConicalFlask();
    void PerformMovementLoopFor_First_Beaker();
    void PerformMovementLoopFor_Second_Beaker();
    void PerformMovementLoopFor_Third_Beaker() { PerformMovementLoopFor_Second_Beaker(); }
    engine::Routine MoveAndComeBackLoop_Enum();
    void ResetObjectToInitial() override;
};

// A solid whose visible child grows to targetScale or shrinks to nothing over about 5 s.
class Precipitate : public LabObject {
  public:
    engine::Ref<engine::GameObject> childMesh;
    engine::Vector3 targetScale{0.8f, 0.2f, 0.8f};
    engine::Vector3 childMeshStartingScale{0, 0, 0};
    engine::Vector3 firstFramePos;  // where it stood on its first frame
    bool changeScale = false;
    bool isIncrement = false;
    engine::Coroutine moveToSecondBeakerThenDisappear_Coroutine;
    static constexpr float kChangeFor = 5;

    void OnEnable() override { DirectAppearDisapper(false); }
    void Start() override;
    void Update() override;
    void DirectAppearDisapper(bool appear);
    void AppearIt();
    void DisAppearIt();
    void MakeChangeScaleFalse();
    void MoveToSecondBeakerThenDisapper() {}
    engine::Routine MoveToSecondBeakerThenDisappear_Enum();
    void ResetObjectToInitial() override;

  private:
    void Begin(bool grow);
};

}  // namespace kit
