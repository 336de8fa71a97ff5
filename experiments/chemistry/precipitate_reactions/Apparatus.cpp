/*
 * Drives the precipitate bench: a move plays a named animation state, marks its task completed at
 * once and, where it has one, reports a guidance step. LabObject supplies the animation and step
 * helpers that the other classes build on. The pouring tube and the spatula act on the left tube
 * through tube_1, and that tube drives its Precipitate. Flags set by the first use decide what
 * later uses do, so ResetObjectToInitial has to clear them before a new run. Falling liquid and
 * powder have methods of their own, which the moves do not call.
 */
#include "experiments/chemistry/precipitate_reactions/Apparatus.h"

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace PrecipitateReactions {

// ---- LabObject --------------------------------------------------------------------------------------

void LabObject::ApparatusStart() {
    // This work is kept apart from Start so that an override such as TestTube_1::Start can run it
    // first and then add its own. An animator already assigned is kept, while the guidance record
    // is looked up afresh.
    BaseStart();
    if (!animatorComp) animatorComp = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
    callContextual = engine::Ref<CallContextual>(gameObject()->GetComponent<CallContextual>());
}

void LabObject::Start() { ApparatusStart(); }

void LabObject::PlayAnimation(const std::string& animClipName, float speed) {
    // The lookup is repeated here so that a call made before Start has run still finds the
    // animator.
    if (!animatorComp) animatorComp = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
    if (!animatorComp || !animatorComp->HasState(0, animClipName)) {
        // A missing state is reported and skipped. The callers still mark their task completed, so
        // a missing clip does not hold up the chain.
        kit::ReportMissing("the animation state \"" + animClipName + "\"", this);
        return;
    }
    animatorComp->set_enabled(true);
    animatorComp->speed = speed;
    animatorComp->Play(animClipName, 0, 0);
}

void LabObject::Hide_byCallContextual(const std::string& step) {
    if (callContextual && !step.empty()) kit::ReportStep(step);
}

// `used` is the caller's own flag and the two member pointers pick a name from the record. For the
// pouring tube, the first call finds false and reports onFirstTimeFill_Tube_3, the second finds
// true and reports onSecondTimeFill_Tube_3. The flag is set even without a record.
void LabObject::Hide_FirstOrLater(bool& used, std::string CallContextual::*first, std::string CallContextual::*later) {
    const bool again = used;
    used = true;
    if (callContextual) Hide_byCallContextual((*callContextual).*(again ? later : first));
}

// ---- Precipitate ------------------------------------------------------------------------------------

void Precipitate::Play_PrecipitateAppear() {
    PlayAnimation(kAppear, 1);
    MakeTaskCompletedTrue();
}

void Precipitate::Play_PrecipitateDisappear() {
    PlayAnimation(kDisappear, 1);
    MakeTaskCompletedTrue();
}

void Precipitate::AppearDarkPpt() {
    if (showDarkPpt) kit::Show(darkPpt, true);
}

void Precipitate::DisappearDarkPpt() { kit::Show(darkPpt, false); }

void Precipitate::ResetPrecipitate() {
    kit::Show(darkPpt, false);
    // The animator keeps speed 50 afterwards; the next PlayAnimation sets its own speed, so a
    // later appearance is not rushed.
    PlayAnimation(kDisappear, 50);
}

void Precipitate::ResetObjectToInitial() {
    kit::LabObject::ResetObjectToInitial();
    ResetPrecipitate();
}

// ---- TestTube_1 -------------------------------------------------------------------------------------

void TestTube_1::OnEnable() {
    // The setting is copied when the tube is enabled; a later change to the tube's flag reaches
    // the precipitate at the next enable.
    if (precipitate) precipitate->showDarkPpt = showDarkPpt;
}

void TestTube_1::Start() {
    ApparatusStart();
    if (precipitate) precipitate->gameObject()->SetActive(false);
}

void TestTube_1::MoveTestTube_ToLeftStand() {
    PlayAnimation("TestTube_1_To_LeftStand", 1);
    MakeTaskCompletedTrue();
    if (callContextual) Hide_byCallContextual(callContextual->onPutToStand_Tube_1);
}

void TestTube_1::MoveTestTube_BackToReck() {
    PlayAnimation("TestTube_1_LeftStand_To_LeftReck", 1);
    MakeTaskCompletedTrue();
}

void TestTube_1::Play_TestTubeShakingThenBackToStand() {
    PlayAnimation("Tube_1_Shaking", 1);
    MakeTaskCompletedTrue();
    // With both options on, shake one forms the precipitate, shake two dissolves it and shake
    // three changes nothing more. With the forming option off, even the first shake reports the
    // second-shake step.
    if (appearPrecipitate_OnFirstTimeShake && !precipitateAppeared) {
        StartMakingPrecipitate();
        precipitateAppeared = true;
        if (callContextual) Hide_byCallContextual(callContextual->onFirstShake_Tube_1);
        // Without this return the same shake would go on to the dissolving test, which
        // precipitateAppeared now satisfies.
        return;
    }
    if (disAppearPrecipitate_OnSecondTimeShake && precipitateAppeared && !precipitateDisappeared) {
        DissappearMadePrecipitate();
        precipitateDisappeared = true;
    }
    if (callContextual) Hide_byCallContextual(callContextual->onSecondShake_Tube_1);
}

void TestTube_1::StartMakingPrecipitate() {
    if (!precipitate) {
        kit::ReportMissing("the tube's precipitate", this);
        return;
    }
    // Start switched the precipitate's object off, so it is activated before its state is played.
    precipitate->gameObject()->SetActive(true);
    precipitate->Play_PrecipitateAppear();
}

void TestTube_1::DissappearMadePrecipitate() {
    if (precipitate) precipitate->Play_PrecipitateDisappear();
}

void TestTube_1::ShowFillingLiquid() {
    if (isAlreadyShownFilling) return;
    isAlreadyShownFilling = true;
    PlayAnimation("Tube_1_FillLiquid", 1);
}

void TestTube_1::ShowFallingPowder() {
    kit::Show(fallingPowder, true);
    // The method is called by name, so the string must follow any renaming.
    Invoke("DeactivateFallingPowder", 2);
}

void TestTube_1::DeactivateFallingPowder() { kit::Show(fallingPowder, false); }

void TestTube_1::ResetObjectToInitial() {
    kit::LabObject::ResetObjectToInitial();
    if (precipitate) precipitate->ResetPrecipitate();
    DeactivateFallingPowder();
    // Left true, precipitateAppeared would make the next run's first shake behave like a second
    // one, and isAlreadyShownFilling would keep the liquid from rising.
    isAlreadyShownFilling = precipitateAppeared = precipitateDisappeared = false;
}

// ---- TestTube_3 -------------------------------------------------------------------------------------

void TestTube_3::TestTube_Fill_Tube_1_AndThenBack() {
    PlayAnimation("TestTube_3_ToFill_LeftStand_TestTube_AndBackToStand", 1);
    MakeTaskCompletedTrue();
    Hide_FirstOrLater(filledFirstTime, &CallContextual::onFirstTimeFill_Tube_3, &CallContextual::onSecondTimeFill_Tube_3);
}

void TestTube_3::Activate_FallingLiquid() {
    // The stream's object is switched on before its particles are started;
    // Deactivate_FallingLiquid undoes this in reverse order.
    kit::Show(fallingLiquid, true);
    if (fallingLiquid)
        if (auto* p = fallingLiquid->GetComponent<engine::ParticleSystem>()) p->Play();
}

void TestTube_3::Deactivate_FallingLiquid() {
    if (fallingLiquid)
        if (auto* p = fallingLiquid->GetComponent<engine::ParticleSystem>()) p->Stop();
    kit::Show(fallingLiquid, false);
}

void TestTube_3::Show_Filling_Tube_1() {
    if (tube_1)
        tube_1->ShowFillingLiquid();
    else
        kit::ReportMissing("the tube it fills (tube_1)", this);
}

void TestTube_3::ResetObjectToInitial() {
    kit::LabObject::ResetObjectToInitial();
    Deactivate_FallingLiquid();
    filledFirstTime = false;
}

// ---- Spatula ----------------------------------------------------------------------------------------

void Spatula::Spatula_ToPlate_ToLeftStandTube_ToBack() {
    PlayAnimation("Spatula_ToPlate_ToLeftStandTube_ToBack", 1);
    MakeTaskCompletedTrue();
    HideContextualInNeed();
}

void Spatula::HideContextualInNeed() {
    Hide_FirstOrLater(contextualDelayApplied, &CallContextual::onFirstTubeDropping_Spatula,
                      &CallContextual::onSecondTubeDropping_Spatula);
}

void Spatula::Activate_Powder() { kit::Show(powder, true); }
void Spatula::Deactivate_Powder() { kit::Show(powder, false); }

void Spatula::Show_Tube_1_FallingPowder() {
    if (tube_1)
        tube_1->ShowFallingPowder();
    else
        kit::ReportMissing("the tube it drops into (tube_1)", this);
}

void Spatula::ResetObjectToInitial() {
    kit::LabObject::ResetObjectToInitial();
    Deactivate_Powder();
    // Clearing the flag makes the next drop report the first-drop step again.
    contextualDelayApplied = false;
}

// ---- StirringRod ------------------------------------------------------------------------------------

void StirringRod::StirringRod_ToLeftStandTube_ToBack() {
    PlayAnimation(kToLeft, 1);
    MakeTaskCompletedTrue();
    HideContextualInNeed();
}

void StirringRod::HideContextualInNeed() {
    // The choice depends on the rod's own flag, so stirring and the spatula's drops are counted
    // separately.
    Hide_FirstOrLater(contextualDelayApplied, &CallContextual::onFirstTimeStirr, &CallContextual::onSecondTimeStirr);
}

void StirringRod::ResetObjectToInitial() {
    kit::LabObject::ResetObjectToInitial();
    contextualDelayApplied = false;
}

}  // namespace PrecipitateReactions
