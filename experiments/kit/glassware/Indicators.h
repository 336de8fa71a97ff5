#pragma once
// The task bench's observations: indicator papers and crystals whose colour changes over a time,
// the gas or smoke given off, a smell sign, and the burner flame. Each (but the colour changer)
// is a task performer (kit::LabObject) whose operations a test's tasks call.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/taskbench/TaskChain.h"

namespace engine {
class Animator;
class Material;
class MeshRenderer;
class Text;
}  // namespace engine

namespace kit {

class MoveInCurvePath;

// A material's colour eased to a target over a time; a request while one runs is dropped.
class ColorChanger : public engine::Behaviour {
  public:
    engine::Color targetColor{0, 0, 1, 1};
    float timeDuration = 2;
    bool changingColor = false;
    engine::Color currentColor;
    engine::Color lerpingColor;
    engine::Coroutine changeColor_Coroutine;
    std::function<void()> colorChangedCallback;
    std::shared_ptr<engine::Material> changing;  // the material of the change under way

    // Hidden in the middle of a change (its routine stops with it): the change is cut short at
    // its target, so the changer is free again when it comes back.
    void OnDisable() override;
    void ChangeMeshColor(std::shared_ptr<engine::Material> material, engine::Color target, float duration = 2,
                         std::function<void()> done = {});
    engine::Routine LerpColorsOverTime(std::shared_ptr<engine::Material> material, engine::Color start,
                                       engine::Color end, float time);
};

// A litmus or starch-iodide paper: three colours (the first on enable and reset), carried to the
// gas by its animation, turned towards the smoke and back, carried home.
class LitmusPaper : public LabObject {
  public:
    engine::Ref<engine::GameObject> moveToStandPos;
    engine::Color firstColor{1, 0, 0, 1};
    engine::Color secondColor{0, 0, 1, 1};
    engine::Color thirdColor{0, 1, 0, 1};
    engine::Ref<engine::MeshRenderer> meshToChangeColorTo;
    engine::Ref<engine::Animator> animatorComp;
    engine::Ref<MoveInCurvePath> moveInCurvePath;
    engine::Ref<ColorChanger> colorChanger;

    void OnEnable() override;
    void Start() override;
    void SetFirstColor();
    void SetSecondColor();
    void SetSecondColorChlorine();
    void SetThirdColor();
    void SetThirdColorCHLORINE();
    void MoveToStand();
    void RotateTowardsSmoke();
    void RotateToStraight();
    void MoveBackToOriginalPos();
    void ResetToIntitialPosAndRotation();
    void ShowBlackboardToast();
    void ResetAnimatorState();
    void ResetObjectToInitial() override;
    // The carry animation's end (an animation event): the animator off where it left the paper,
    // the task done.
    void CarryEnded();

  private:
    void GetComponentsIfNull();
    void ChangeTo(engine::Color c, float seconds);
};

// Crystals whose colour changes (anhydrous copper sulphate turning blue with water).
class HydratedCopperSulphate : public LabObject {
  public:
    engine::Color firstColor{1, 0, 0, 1};
    engine::Color secondColor{0, 0, 1, 1};
    engine::Color thirdColor{0, 1, 0, 1};
    engine::Ref<engine::MeshRenderer> meshToChangeColorTo;
    engine::Ref<ColorChanger> colorChanger;
    void OnEnable() override;
    void Start() override;
    void SetFirstColor();
    void SetSecondColor();
    void SetThirdColor();

  private:
    void ChangeTo(engine::Color c, float seconds);
};

// The gas (or smoke) given off: shown, then done 5 s later; stopping is done 2 s later.
class SmokeEffect : public LabObject {
  public:
    engine::Ref<engine::GameObject> smokeParticles;
    void ExhaustSmoke();
    void StopSmoke();
    void ToggleSmokeParticles(bool on);
    void MakeTaskCompletedAfterSomeTime() { MakeTaskCompletedTrue(); }
    void OnDisable() override { CancelInvoke("MakeTaskCompletedAfterSomeTime"); }
    void ResetObjectToInitial() override;
};

// A sign that says what the student smells, for 5 s from when it is shown.
class SmellSignDisplayer : public LabObject {
  public:
    engine::Ref<engine::Text> smellText;
    void ShowSmellText(const std::string& text);
    void OnEnable() override;
    void DeactivateAfterFewSecs();
};

// The object itself is the smell cue.
class ShowSmell : public LabObject {
  public:
    void ActivateSmellObject();
    void DeactivateSmell();
    void ResetObjectToInitial() override;
};

// The burner's flame on and off.
class BunsenBurner : public LabObject {
  public:
    bool isLighting = false;
    bool allowLighting = true;
    bool allowOnClickLighting = false;
    engine::Ref<engine::GameObject> flame;
    void Start() override;
    void TurnOnBurner();
    void TurnOffBurner();
    void Toggle_AllowLighting(bool on) { allowLighting = on; }
    void ResetObjectToInitial() override;

  private:
    void FindFlame();
};

// "#RRGGBB" to a colour; `fallback` for a text that does not parse.
engine::Color HtmlColour(const std::string& text, engine::Color fallback);

}  // namespace kit
