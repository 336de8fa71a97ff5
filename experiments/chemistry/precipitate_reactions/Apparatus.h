#pragma once
// The precipitate bench's apparatus: every one a task performer that plays a named animation state
// of its own and reports its guidance steps itself, by the names its `CallContextual` holds.
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/chemistry/precipitate_reactions/LabFrame.h"

namespace engine {
class Animator;
}

namespace PrecipitateReactions {

// The guidance steps an apparatus reports, by their names in the scene; an empty name reports none.
class CallContextual : public Lab::Thin<CallContextual, engine::Behaviour, "CallContextual"> {
  public:
    std::string onPutToStand_Tube_1, onFirstShake_Tube_1, onSecondShake_Tube_1;
    std::string onPutToStand_Tube_2, onFirstShake_Tube_2, onSecondShake_Tube_2;
    std::string onFirstTimeFill_Tube_3, onSecondTimeFill_Tube_3, onFirstTimeFill_Tube_4, onSecondTimeFill_Tube_4;
    std::string onFirstTubeDropping_Spatula, onSecondTubeDropping_Spatula;
    std::string onFirstTimeStirr, onSecondTimeStirr;
};

// The base of the bench's apparatus: the kit's task performer with its animation and its guidance
// record. Each move marks the apparatus done as soon as its animation starts, so the next click
// is open as soon as the chain reaches it.
class LabObject : public Lab::Thin<LabObject, kit::LabObject, "LabObject"> {
  public:
    engine::Ref<engine::Animator> animatorComp;
    engine::Ref<CallContextual> callContextual;

    void Start() override;
    // The animator's speed set and the state played from its start.
    void PlayAnimation(const std::string& animClipName, float speed);
    // The step, when the apparatus has a guidance record and the name is not empty.
    void Hide_byCallContextual(const std::string& step);
    // The record's `first` step on the first use after a reset (`used` still false), its `later`
    // step on every use after.
    void Hide_FirstOrLater(bool& used, std::string CallContextual::*first, std::string CallContextual::*later);

  protected:
    void ApparatusStart();
};

// The solid that forms in a tube, grown and dissolved by its two animation states.
class Precipitate : public Lab::Thin<Precipitate, LabObject, "Precipitate"> {
  public:
    engine::Ref<engine::GameObject> darkPpt;
    bool showDarkPpt = false;
    static constexpr const char* kAppear = "Precipitate_Appear";
    static constexpr const char* kDisappear = "Precipitate_Disappear";

    void Play_PrecipitateAppear();
    void Play_PrecipitateDisappear();
    void AppearDarkPpt();
    void DisappearDarkPpt();
    // Gone almost at once: the dissolving played fifty times as fast.
    void ResetPrecipitate();
    void ResetObjectToInitial() override;
};

// The left tube: carried from the rack to the left stand, filled, shaken (its precipitate forms on
// the first shake and, for a salt whose precipitate dissolves in excess, goes on the second), back.
class TestTube_1 : public Lab::Thin<TestTube_1, LabObject, "TestTube_1"> {
  public:
    engine::Ref<Precipitate> precipitate;
    bool appearPrecipitate_OnFirstTimeShake = true;
    bool disAppearPrecipitate_OnSecondTimeShake = false;
    bool showDarkPpt = false;
    engine::Ref<engine::GameObject> fallingPowder;
    bool isAlreadyShownFilling = false;
    bool precipitateAppeared = false;
    bool precipitateDisappeared = false;

    void OnEnable() override;
    void Start() override;
    void MoveTestTube_ToLeftStand();
    void MoveTestTube_BackToReck();
    void Play_TestTubeShakingThenBackToStand();
    void StartMakingPrecipitate();
    void DissappearMadePrecipitate();
    // The first call after a reset only: the liquid rises in the tube.
    void ShowFillingLiquid();
    void ShowFallingPowder();
    void DeactivateFallingPowder();
    void ResetObjectToInitial() override;
};

// The pouring tube that fills the left tube: over it, tipped, its stream falling, back to its rack.
class TestTube_3 : public Lab::Thin<TestTube_3, LabObject, "TestTube_3"> {
  public:
    engine::Ref<TestTube_1> tube_1;
    engine::Ref<engine::GameObject> fallingLiquid;
    bool filledFirstTime = false;

    void TestTube_Fill_Tube_1_AndThenBack();
    void Activate_FallingLiquid();
    void Deactivate_FallingLiquid();
    void Show_Filling_Tube_1();
    void ResetObjectToInitial() override;
};

// The spatula: to the plate of powder, over the tube in a stand, its powder dropped in, back.
class Spatula : public Lab::Thin<Spatula, LabObject, "Spatula"> {
  public:
    engine::Ref<engine::GameObject> powder;
    engine::Ref<TestTube_1> tube_1;
    bool contextualDelayApplied = false;

    void Spatula_ToPlate_ToLeftStandTube_ToBack();
    // The first drop after a reset reports one step, every later drop the other.
    void HideContextualInNeed();
    void Activate_Powder();
    void Deactivate_Powder();
    void Show_Tube_1_FallingPowder();
    void ResetObjectToInitial() override;
};

// The stirring rod: dipped into the tube in the stand, stirred, back to its place.
class StirringRod : public Lab::Thin<StirringRod, LabObject, "StirringRod"> {
  public:
    bool contextualDelayApplied = false;
    static constexpr const char* kToLeft = "StirringRod_To_LeftStand_TestTube_Then_Back";

    void StirringRod_ToLeftStandTube_ToBack();
    // The first stirring after a reset reports one step, every later one the other.
    void HideContextualInNeed();
    void ResetObjectToInitial() override;
};

}  // namespace PrecipitateReactions
