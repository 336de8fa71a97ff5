#pragma once
// The potato osmometer on the transport-in-plants bench: five lab objects clicked in a fixed order
// (knife, water beaker, potato, sugar solution, pin), each playing its own clip; then the fast
// clock, the liquid rising in the potato and the conclusion (TransportationActivity, Timer and the
// lab objects).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/biology/transportation/LabFrame.h"

namespace engine {
class Animator;
class Component;
}  // namespace engine

namespace TransportationInAnimalsAndPlants {

// The step the bench waits for. The last two are never set: after the pin the bench runs on its own.
enum class NextAnimationIs {
    None = 0,
    KnifeCuttingPotato = 1,
    WaterFillingToPetridish = 2,
    PotatoMoveToPetridish = 3,
    SugarSolutionFilling = 4,
    PinSticking = 5,
    TimerRunningFast = 6,
    WaterLevelIncreasing = 7,
};

// The fast clock: "mm:ss" at ten times real time, standing still once it shows 03:00. Each start
// runs a routine of its own, so a clock started twice runs twice as fast.
class Timer : public Lab::Thin<Timer, engine::Behaviour, "Timer"> {
  public:
    float timeToDisplay = 0;
    bool runTimer = false;
    engine::Ref<engine::Component> timerText;

    void OnEnable() override;
    void StartTimer();
    void PauseTimer();
    void ResumeTimer();
    void ResetAndRunTimer();
    void ResetTimer();
    void IncrementTimer(float minutesToIncrement);
    void IncrementTimerBy180Minutes();
    // The clock's reading as it would show now.
    static std::string Reading(float seconds);

  private:
    engine::Routine Run();
    engine::Component* Display();
    engine::Coroutine running_;
    engine::Component* foundText_ = nullptr;
};

class Knife;
class WaterBeaker;
class Potato;
class SugarSolution;
class Pin;

class TransportationActivity
    : public Lab::Thin<TransportationActivity, engine::Behaviour, "TransportationActivity"> {
  public:
    NextAnimationIs nextAnimation = NextAnimationIs::KnifeCuttingPotato;
    engine::Ref<Knife> knife;
    engine::Ref<Potato> potato;
    engine::Ref<SugarSolution> sugarSolution;
    engine::Ref<WaterBeaker> water;
    engine::Ref<Pin> pin;
    engine::Ref<Timer> timer;
    engine::Ref<engine::GameObject> conclusion;
    // The bench's how-to, which the conclusion puts away (it would stand on under it) and the reset
    // brings back.
    engine::Ref<engine::GameObject> benchPrompt;

    NextAnimationIs NextAnimation() const { return nextAnimation; }
    void SetNextAnimation(NextAnimationIs next) { nextAnimation = next; }

    void Start() override;
    void ResetTransportationActivitiy();
    void ActivateConclusion();
    void Activate_Knife_Collider();
    void Activate_Water_Collider();
    void Activate_Sugar_Collider();
    void Activate_Potato_Collider();
    void Activate_Pin_Collider();
    void DeactivateAllObjectsColliders();
    void ToggleColliderOfGameobject(engine::GameObject* object, bool on);
    void PlayAnimationOfTransform(engine::GameObject* object, const std::string& stateName);

  private:
    void OnlyCollider(engine::Component* labObject);
};

// What the five lab objects share: the step each waits for, the clip it plays, the guidance step
// it reports, and the way back to where it stood.
class TransportationLabObject
    : public Lab::Thin<TransportationLabObject, engine::Behaviour, "TransportationLabObject"> {
  public:
    engine::Vector3 startingPos;
    engine::Quaternion startingRot;
    bool animPlayed = false;
    engine::Ref<engine::Animator> animComp;
    engine::Ref<TransportationActivity> transportationActivity;

    void Awake() override;
    void Start() override;
    void OnMouseDown() override { Clicked(); }
    // The click step: plays this object's clip while the bench waits for it, and reports it.
    void Clicked();
    // The clip's end: the bench waits for the next object.
    void SetAnimationPlayed();
    // Back to the untouched bench: the clip's first frame, the starting place.
    void ResetLabObject();

  protected:
    virtual NextAnimationIs ActsWhen() const = 0;
    virtual NextAnimationIs Then() const = 0;
    virtual const Lab::Step& Reports() const = 0;
    virtual const std::string& Clip() const = 0;
    virtual void ResetOwn() {}
    void PlayOwnClip();

  private:
    bool clipAsked_ = false;
};

class Knife : public Lab::Thin<Knife, TransportationLabObject, "Knife"> {
  public:
    engine::Ref<engine::GameObject> potatoCuttingPart, potatoHoleCloser;
    std::string cutAndHolePotatoClip = "Knife";

    void KnifeClicked() { Clicked(); }
    void ResetKnife() { ResetLabObject(); }
    void TriggerEvent_DeactivatePotatoCuttingPart();
    void TriggerEvent_DeactivatePotatoHoleCloser();

  protected:
    NextAnimationIs ActsWhen() const override { return NextAnimationIs::KnifeCuttingPotato; }
    NextAnimationIs Then() const override { return NextAnimationIs::WaterFillingToPetridish; }
    const Lab::Step& Reports() const override { return kCutPotato; }
    const std::string& Clip() const override { return cutAndHolePotatoClip; }
    void ResetOwn() override;
};

class WaterBeaker : public Lab::Thin<WaterBeaker, TransportationLabObject, "WaterBeaker"> {
  public:
    engine::Ref<engine::GameObject> petridishLiquid, fallingLiquid;
    std::string fallingWater_AnimClip = "WaterFallingToPetridish";

    void WaterBeakerClicked() { Clicked(); }
    void ResetWaterBeaker() { ResetLabObject(); }
    void Trigger_FillLiquidToPetridish();
    void Trigger_PetridishLiquidActive();
    void DeactivateFallingLiquid();

  protected:
    NextAnimationIs ActsWhen() const override { return NextAnimationIs::WaterFillingToPetridish; }
    NextAnimationIs Then() const override { return NextAnimationIs::PotatoMoveToPetridish; }
    const Lab::Step& Reports() const override { return kPourWater; }
    const std::string& Clip() const override { return fallingWater_AnimClip; }
    void ResetOwn() override;
};

class Potato : public Lab::Thin<Potato, TransportationLabObject, "Potato"> {
  public:
    engine::Ref<engine::GameObject> potatoLiquid, timer2hrs, potato2part;
    engine::Ref<Timer> timer;
    std::string movePotatoToPetridish = "PotatoToPetridish";
    std::string potatoLiquidFilling_initial = "PotatoLiquid";
    std::string fillLiquidToBitMore = "FillLiquidMore";

    void Start() override;
    void PotatoClicked() { Clicked(); }
    void ResetPotato() { ResetLabObject(); }
    // The sugar solution in the hollow: the liquid shown and its first level played.
    void ShowLiquidAndFill();
    void HideSecondPart();
    // After the pin: the clock, the liquid rising, the conclusion.
    void Play_FillLiquidToBitMore();

  protected:
    NextAnimationIs ActsWhen() const override { return NextAnimationIs::PotatoMoveToPetridish; }
    NextAnimationIs Then() const override { return NextAnimationIs::SugarSolutionFilling; }
    const Lab::Step& Reports() const override { return kPotatoInDish; }
    const std::string& Clip() const override { return movePotatoToPetridish; }
    void ResetOwn() override;

  private:
    engine::Routine LastSteps();
    void PlayState(const std::string& state);
};

class SugarSolution : public Lab::Thin<SugarSolution, TransportationLabObject, "SugarSolution"> {
  public:
    engine::Ref<Potato> potato;
    engine::Ref<engine::GameObject> fallingLiquid;
    std::string fallingSugarSolution_AnimClip = "SugarSolnFillingToPotato";

    void SugarSolutionClicked() { Clicked(); }
    void ResetPin() { ResetLabObject(); }
    void FillPotatoLiquid();
    void DeactivateFallingLiquid();

  protected:
    NextAnimationIs ActsWhen() const override { return NextAnimationIs::SugarSolutionFilling; }
    NextAnimationIs Then() const override { return NextAnimationIs::PinSticking; }
    const Lab::Step& Reports() const override { return kPourSugar; }
    const std::string& Clip() const override { return fallingSugarSolution_AnimClip; }
    void ResetOwn() override;
};

class Pin : public Lab::Thin<Pin, TransportationLabObject, "Pin"> {
  public:
    engine::Ref<Potato> potato;
    std::string stickToPotatoAtWaterLevel_AnimClip = "PinStickingToPotato";

    void PinClicked() { Clicked(); }
    void ResetPin() { ResetLabObject(); }
    void Trigger_StartFillingPotatoMore();

  protected:
    NextAnimationIs ActsWhen() const override { return NextAnimationIs::PinSticking; }
    NextAnimationIs Then() const override { return NextAnimationIs::None; }
    const Lab::Step& Reports() const override { return kMarkLevel; }
    const std::string& Clip() const override { return stickToPotatoAtWaterLevel_AnimClip; }
};

}  // namespace TransportationInAnimalsAndPlants
