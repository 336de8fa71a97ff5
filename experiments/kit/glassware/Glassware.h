#pragma once
// The task bench's glassware that carries reagents from one vessel to another: test tubes carried
// to the stand, tipped, poured and brought back; beakers that pour; a liquid column that rises in
// the receiving vessel; a cork, a dropper, a conical flask that steams. Each is a task performer
// (kit::LabObject): an action that takes time clears its done flag when it starts and sets it when
// it ends, so the task chain waits for it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/taskbench/TaskChain.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace kit {

class MoveInCurvePath;

// A liquid column that rises by growing its own local height.
class FillingLiquidEffect : public LabObject {
  public:
    bool fillingLiquid = false;
    float fillingSpeed = 0.5f;
    float maxYScale = 1;
    float startingYScale = 0.01f;
    float scallingValue = 0;

    void OnEnable() override { MakeLiquidUnFilled(); }
    void Update() override;
    void StartFillingLiquid();
    void MakeLiquidUnFilled();
};

// A test tube: carried to the stand by its animation ("TestTube"), tipped over the receiving
// vessel, poured (its falling-liquid particles, the receiver's liquid rising), put upright and
// carried home by an arc.
class TestTube : public LabObject {
  public:
    engine::Ref<engine::GameObject> moveToStandPos;  // its place and tilt at the stand
    engine::Ref<FillingLiquidEffect> fillingLiqEffect;
    engine::Ref<engine::GameObject> dropletEffect;
    engine::Ref<engine::Animator> animatorComp;
    engine::Ref<engine::ParticleSystem> fallingParticle;
    engine::Ref<MoveInCurvePath> moveInCurvePath;
    engine::Coroutine moveToStandAndTakeBack_Coroutine;
    // The object whose pour also shows the blackboard toast (a module's setting; none: no toast).
    std::string blackboardToastTube;

    static constexpr float kBlackboardToastAfter = 19;

    void Start() override;
    void MoveToStand();
    void RotateToTestTube();
    void RotateToStraight();
    void MoveBackToOriginalPos();
    void ResetToIntitialPosAndRotation();
    void MoveToStandPos_RotateABit_PlaceThere();
    void MoveToStandFallLiquidAndComeBack();
    void ShowBlackboardToast();
    void StartFallingLiquid();
    void StopFallingLiquid();
    void ToggleDropletEffect(bool on);
    void StartOtherTestTubeLiquidFilling();
    void SetTaskBeenCompleted() {}
    void ResetObjectToInitial() override;
    engine::Routine MoveToStandAndTakeBack_Enum();
    engine::Routine MoveToStandRotateAndPlaceThere_Enum();
};

// A beaker that pours into a test tube on the stand.
class Beaker : public LabObject {
  public:
    engine::Ref<engine::GameObject> moveToStandPos;
    engine::Ref<engine::GameObject> rotateToTestTube;
    engine::Ref<engine::GameObject> straightAtStandOverTestTube;
    engine::Ref<FillingLiquidEffect> fillingLiqEffect;
    engine::Ref<engine::ParticleSystem> fallingParticle;
    engine::Ref<engine::GameObject> conicalFlaskLiquid;
    engine::Ref<MoveInCurvePath> moveInCurvePath;
    engine::Coroutine moveToStandAndTakeBack_Coroutine;
    engine::Ref<engine::Animator> animatorComp;

    void Start() override;
    void MoveToStand();
    void RotateToTestTube();
    void RotateToStraight();
    void MoveBackToOriginalPos();
    void StartFallingLiquid();
    void StopFallingLiquid();
    void FillConicalFlask();
    void StartOtherTestTubeLiquidFilling();
    void MoveToStandFallLiquidAndComeBack();
    void ResetObjectToInitial() override;
    engine::Routine MoveToStandAndTakeBack_Enum();
};

// The cork that closes a test tube (its two animations, or arcs to and from the tube's top).
class TubeCork : public LabObject {
  public:
    engine::Ref<engine::GameObject> tubeCorkAtTestTubeTop;
    engine::Ref<MoveInCurvePath> moveInCurvePath;
    engine::Ref<engine::Animator> anim;
    engine::Coroutine moveToTestTube_Coroutine;
    static constexpr char kToStand[] = "TubeCork_ToStand";
    static constexpr char kFromStand[] = "TubeCork_FromStandBack";

    void Start() override;
    void MoveToStand();
    void RotateToTestTube();
    void RotateToStraight();
    void MoveBackToOriginalPos();
    void ResetToIntitialPosAndRotation();
    void MoveToTestTube();
    void ComeBackFromTestTube();
    engine::Routine MoveToTestTube_Coroutine_Enum();
    engine::Routine ComeBackFromTestTube_Coroutine_Enum();
};

// A dropper: its animation ("Dropper") lets drops fall; done 5 s later.
class Dropper : public LabObject {
  public:
    engine::Ref<engine::Animator> anim;
    engine::Coroutine moveDropLiquid_Coroutine;
    void Start() override;
    void MovrAndDropWaterDrops();
    engine::Routine MoveDropLiquid_Enum();
};

// A conical flask that is carried by its animation and gives off steam.
class ConicalFlask : public LabObject {
  public:
    engine::Ref<engine::GameObject> steam;
    engine::Ref<engine::Animator> animatorComp;
    void MoveConicalFlask();
    void ActivateSteam();
    void ResetObjectToInitial() override;
};

// The apparatus turned to `to`, or carried by an arc to `to`, by its mover (found on it when `mover`
// is empty; logged when it has none); `done` runs when the motion ends. A `done` of none leaves the
// done flag alone; `flagged` clears it now and sets it when the motion ends.
void TurnTo(LabObject* self, engine::Ref<MoveInCurvePath>& mover, engine::Quaternion to, bool flagged);
void ArcTo(LabObject* self, engine::Ref<MoveInCurvePath>& mover, engine::Vector3 to, bool flagged);
// A timed routine of steps: each call, then its wait in scaled seconds.
struct TimedStep {
    std::function<void()> call;
    float wait;
};
engine::Routine RunTimedSteps(std::vector<TimedStep> steps);

// The animator on the object (logged when it has none).
engine::Animator* AnimatorOf(engine::GameObject* go, const engine::Object* asker);
// Plays a state from its start when the controller has it.
void PlayFromStart(engine::Animator* a, const std::string& state);
// Each named state the controller has rewound to its start, in order.
void RewindStates(engine::Animator* a, std::initializer_list<const char*> states);

}  // namespace kit
