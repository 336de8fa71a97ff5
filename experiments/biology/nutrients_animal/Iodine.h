#pragma once
// The iodine test, clicked step by step: the beaker of rice water, then the iodine bottle, then the
// test tube. The due step blinks; a click plays its animation ("con") and, after its wait, hands
// the blinking and the click on to the next step. The beaker also starts the dropper's level
// sequence; the iodine drives the dropper and the test tube; the test tube shows what it means and
// switches to the close-up camera.
#include "engine/core/GameObject.h"
#include "experiments/biology/nutrients_animal/LabFrame.h"

namespace NutrientsAnimal {

class TestTubeHighlight;
class LiquidLevelController;

class Highliter : public Lab::Thin<Highliter, BlinkingPart, "Highliter"> {
  public:
    engine::Ref<engine::Animator> DropperAnimator, TestTubeAnimator;
    engine::Ref<Highliter> Next, Current;
    engine::Ref<engine::Collider> NextColiider, CurrentCollider;
    engine::Ref<TestTubeHighlight> Nt;
    bool IsBeaker = false, IsIodine = false;
    int ColorDecider = 0;
    bool IfLast = false, IsFirst = false;
    engine::Ref<LiquidLevelController> Liquid;
    float TimeBetweenTwoAnimations = 1;
    bool normalRice = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnMouseEnter() override { Colour(kBlue); }
    void OnMouseExit() override { Colour(startcolor); }
    void OnMouseDown() override;
    void OnMouseUp() override;
    void ResetHighlighter();
    // The hand-over to the next step, `TimeBetweenTwoAnimations` after the click.
    engine::Routine Objects();
};

class TestTubeHighlight : public Lab::Thin<TestTubeHighlight, BlinkingPart, "TestTubeHighlight"> {
  public:
    engine::Ref<engine::GameObject> NextCam, CurrentCam;
    engine::Ref<Highliter> NextHighlight;
    engine::Ref<TestTubeHighlight> CurrentHighlight;
    engine::Ref<engine::Collider> NextCollider, CurrentCollider;
    engine::Ref<engine::GameObject> Discription;

    void Start() override;
    void OnMouseEnter() override { Colour(kRed); }
    void OnMouseExit() override;
    void OnMouseDown() override;
    void ResetHighlighter();

  protected:
    void BlinkCycleEnded() override;
};

// The dropper's level: at rest, filled, waiting, then (once the iodine step was clicked in time)
// dropping into the test tube. It runs on the component's first frame only.
class LiquidLevelController
    : public Lab::Thin<LiquidLevelController, engine::Behaviour, "LiquidLevelController"> {
  public:
    engine::Ref<engine::Animator> Dropper;
    engine::Ref<Highliter> Breaker, Iodine;
    float TimeBeforeLevelUp = 1, TimeBeforeLevelDown = 1, TimeBeforeLevelUpIodine = 1,
          TimeBeforeLevelDownIodine = 1;

    void Start() override;
    engine::Routine LevelUp();
};

}  // namespace NutrientsAnimal
