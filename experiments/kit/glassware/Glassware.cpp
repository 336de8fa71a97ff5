/*
 * Runs the bench's pouring, corking, dropping and steaming actions as timed routines. An action
 * either plays an animator state or hands a turn or arc to the object's MoveInCurvePath, and the
 * longer ones string such motions together with fixed waits. HasTaskBeenCompleted is the shared
 * signal: a routine sets it once its waits are over, whereas a flagged TurnTo or ArcTo leaves that
 * to the mover's callback. Carry animations and mover arcs drive the same object, so the animator
 * is switched off before a vessel is sent home.
 */
#include "experiments/kit/glassware/Glassware.h"

#include "engine/core/ComponentQueries.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/taskbench/MoveInCurvePath.h"
#include "framework/guidance/ContextualHelpSystem.h"

namespace kit {

// A null object is reported too, under the name "(none)". The result can still be null, so callers
// have to test it.
engine::Animator* AnimatorOf(engine::GameObject* go, const engine::Object* asker) {
    auto* a = go ? go->GetComponent<engine::Animator>() : nullptr;
    if (!a) ReportMissing("an Animator on " + (go ? go->name : std::string("(none)")), asker);
    return a;
}

// Does nothing for a null animator or an unknown state, which lets callers pass what they have
// without checking.
void PlayFromStart(engine::Animator* a, const std::string& state) {
    if (a && a->HasState(0, state)) a->Play(state, 0, 0);
}

void RewindStates(engine::Animator* a, std::initializer_list<const char*> states) {
    for (const char* s : states) PlayFromStart(a, s);
}

namespace {
// Keeps what it finds in the caller's ref, so the lookup is repeated only while that ref is empty.
MoveInCurvePath* Mover(engine::Ref<MoveInCurvePath>& ref, LabObject* self) {
    if (!ref) ref = engine::Ref<MoveInCurvePath>(self->gameObject()->GetComponent<MoveInCurvePath>());
    if (!ref) ReportMissing("a MoveInCurvePath on the apparatus", self);
    return ref.get();
}
// A missing target gives the identity rotation, so a turn towards it ends unrotated instead of
// failing.
engine::Quaternion RotationOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->transform()->rotation() : engine::Quaternion::identity();
}
}  // namespace

void TurnTo(LabObject* self, engine::Ref<MoveInCurvePath>& mover, engine::Quaternion to, bool flagged) {
    MoveInCurvePath* m = Mover(mover, self);
    // Tested before the flag is cleared: without a mover no callback would run, and the task would
    // be left waiting.
    if (!m) return;
    if (flagged) self->HasTaskBeenCompleted = false;
    // An unflagged turn passes an empty callback, because the routine around it decides when the
    // whole task is done.
    m->RotateToTargetRotation(self->transform()->rotation(), to, flagged ? [self] { self->MakeTaskCompletedTrue(); }
                                                                         : MoveInCurvePath::Done{}, 20);
}

// Handles the mover and the done flag as TurnTo does, but moves the position and leaves the
// rotation to a separate call.
void ArcTo(LabObject* self, engine::Ref<MoveInCurvePath>& mover, engine::Vector3 to, bool flagged) {
    MoveInCurvePath* m = Mover(mover, self);
    if (!m) return;
    if (flagged) self->HasTaskBeenCompleted = false;
    m->MoveToTargetPosition(self->transform()->position(), to,
                            flagged ? [self] { self->MakeTaskCompletedTrue(); } : MoveInCurvePath::Done{}, false, 2, 6);
}

// The steps are taken by value so that the routine owns them across its waits; a reference to the
// caller's vector could dangle after the first one. A wait of 0 or less runs the next call without
// a pause. Nothing checks that a motion has ended, so a step's wait has to be long enough to cover
// it.
engine::Routine RunTimedSteps(std::vector<TimedStep> steps) {
    for (const TimedStep& s : steps) {
        if (s.call) s.call();
        if (s.wait > 0) co_await engine::WaitForSeconds(s.wait);
    }
}

namespace {
void Particles(engine::ParticleSystem* p, bool on) {
    if (!p) return;
    if (on) {
        // The object may have been hidden by a reset, so it is shown before the particles play.
        // Stopping leaves it shown.
        Show(p->gameObject(), true);
        p->Play();
    } else {
        p->Stop();
    }
}
}  // namespace

// ---- FillingLiquidEffect ------------------------------------------------------------------------

void FillingLiquidEffect::StartFillingLiquid() {
    // Resets the counter but not the height itself, which Update changes. A column already at
    // maxYScale therefore needs MakeLiquidUnFilled before it can rise again.
    scallingValue = startingYScale;
    fillingLiquid = true;
}

void FillingLiquidEffect::MakeLiquidUnFilled() {
    engine::Transform* t = transform();
    // Only the height changes; the column keeps its width and depth.
    t->localScale = {t->localScale.x, startingYScale, t->localScale.z};
    fillingLiquid = false;
}

void FillingLiquidEffect::Update() {
    if (!fillingLiquid) return;
    engine::Transform* t = transform();
    // The test reads the height reached so far, so the last step may end slightly above maxYScale.
    // With the default values the rise from 0.01 to 1 at 0.5 per second takes about 2 s, which
    // fits the 3 s that the pouring routines allow for it.
    if (t->localScale.y < maxYScale) {
        scallingValue += engine::Time::deltaTime * fillingSpeed;
        t->localScale = {t->localScale.x, scallingValue, t->localScale.z};
    } else {
        fillingLiquid = false;
    }
}

// ---- TestTube -----------------------------------------------------------------------------------

void TestTube::Start() {
    BaseStart();
    // References that were set beforehand are kept; the lookups fill in the empty ones.
    if (!animatorComp) animatorComp = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
    if (!fallingParticle)
        fallingParticle = engine::Ref<engine::ParticleSystem>(gameObject()->GetComponentInChildren<engine::ParticleSystem>(true));
    // Called for its side effect: it fills the ref early and logs a missing mover at the start
    // instead of at the first motion.
    Mover(moveInCurvePath, this);
}

void TestTube::MoveToStand() {
    HasTaskBeenCompleted = false;
    if (!animatorComp) {
        ReportMissing("the test tube's carry animation (an Animator)", this);
        return;
    }
    // MoveBackToOriginalPos and the reset switch the animator off, so it has to be enabled again
    // before the state plays.
    animatorComp->set_enabled(true);
    PlayFromStart(animatorComp.get(), "TestTube");
}

// Unflagged, like the other motions of the tube: a flagged turn would mark the task done in the
// middle of the pour.
void TestTube::RotateToTestTube() { TurnTo(this, moveInCurvePath, RotationOf(moveToStandPos), false); }
void TestTube::RotateToStraight() { TurnTo(this, moveInCurvePath, startingRotation, false); }

void TestTube::MoveBackToOriginalPos() {
    // The carry animation holds the tube at the stand while it is on.
    if (animatorComp) animatorComp->set_enabled(false);
    ArcTo(this, moveInCurvePath, startingPos, false);
}

// Jumps home at once, without the mover and without touching the done flag.
void TestTube::ResetToIntitialPosAndRotation() {
    transform()->SetPosition(startingPos);
    transform()->SetRotation(startingRotation);
}

void TestTube::MoveToStandPos_RotateABit_PlaceThere() {
    moveToStandAndTakeBack_Coroutine = StartCoroutine(MoveToStandRotateAndPlaceThere_Enum());
}

void TestTube::MoveToStandFallLiquidAndComeBack() {
    moveToStandAndTakeBack_Coroutine = StartCoroutine(MoveToStandAndTakeBack_Enum());
    // The pour's steps add up to 15 s, so a toast after 19 s comes about 4 s after the tube is
    // back. Invoke takes the method by name, so the string has to match ShowBlackboardToast.
    if (!blackboardToastTube.empty() && gameObject()->name == blackboardToastTube)
        Invoke("ShowBlackboardToast", kBlackboardToastAfter);
}

void TestTube::ShowBlackboardToast() {
    if (auto& help = framework::ContextualHelpSystem::instance)
        help->ShowToastMessage(1, "Read the equation given on the blackboard.  Can you use this information to try "
                                  "and identify the gas being emitted?\u200B",
                               5);
}

void TestTube::StartFallingLiquid() { Particles(fallingParticle.get(), true); }
void TestTube::StopFallingLiquid() { Particles(fallingParticle.get(), false); }
void TestTube::ToggleDropletEffect(bool on) { Show(dropletEffect, on); }

void TestTube::StartOtherTestTubeLiquidFilling() {
    if (fillingLiqEffect) fillingLiqEffect->StartFillingLiquid();
}

void TestTube::ResetObjectToInitial() {
    // The carry animation would hold the tube at the stand, so it goes off before BaseReset.
    if (animatorComp) animatorComp->set_enabled(false);
    BaseReset();
    if (fallingParticle) {
        fallingParticle->Stop();
        // Unlike StopFallingLiquid, the reset also hides the particle object; Particles shows it
        // again at the next pour.
        Show(fallingParticle->gameObject(), false);
    }
    Show(dropletEffect, false);
    if (fillingLiqEffect) fillingLiqEffect->MakeLiquidUnFilled();
}

engine::Routine TestTube::MoveToStandAndTakeBack_Enum() {
    co_await engine::WaitForEndOfFrame{};
    HasTaskBeenCompleted = false;
    // Counted from the first step, the tube tips at 2 s, pours from 4 s to 9 s with the receiver
    // rising from 6 s, turns upright at 11 s, heads home at 13 s and is done at 15 s.
    std::vector<TimedStep> steps;
    steps.push_back({[this] { MoveToStand(); }, 2});
    steps.push_back({[this] { RotateToTestTube(); }, 2});
    steps.push_back({[this] { StartFallingLiquid(); }, 2});
    steps.push_back({[this] { StartOtherTestTubeLiquidFilling(); }, 3});
    steps.push_back({[this] { StopFallingLiquid(); }, 2});
    steps.push_back({[this] { RotateToStraight(); }, 2});
    steps.push_back({[this] { MoveBackToOriginalPos(); }, 2});
    co_await RunTimedSteps(std::move(steps));
    HasTaskBeenCompleted = true;
    moveToStandAndTakeBack_Coroutine = {};
}

// The first two steps of the pour, without liquid or return: the animator stays on, the tube stays
// tilted at the stand, and the task is done after 4 s.
engine::Routine TestTube::MoveToStandRotateAndPlaceThere_Enum() {
    co_await engine::WaitForEndOfFrame{};
    HasTaskBeenCompleted = false;
    MoveToStand();
    co_await engine::WaitForSeconds(2);
    RotateToTestTube();
    co_await engine::WaitForSeconds(2);
    HasTaskBeenCompleted = true;
    moveToStandAndTakeBack_Coroutine = {};
}

// ---- Beaker -------------------------------------------------------------------------------------

void Beaker::Start() {
    if (!animatorComp) animatorComp = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
    BaseStart();
    moveInCurvePath = engine::Ref<MoveInCurvePath>(gameObject()->GetComponent<MoveInCurvePath>());
}

void Beaker::MoveToStand() {
    // Chooses no state, unlike the test tube's version: the animator goes on with the state its
    // controller is in, which is why the reset rewinds the states by name.
    if (animatorComp)
        animatorComp->set_enabled(true);
    else
        ReportMissing("the beaker's carry animation (an Animator)", this);
    HasTaskBeenCompleted = true;
}

void Beaker::RotateToTestTube() { TurnTo(this, moveInCurvePath, RotationOf(rotateToTestTube), false); }
void Beaker::RotateToStraight() { TurnTo(this, moveInCurvePath, RotationOf(straightAtStandOverTestTube), false); }

void Beaker::MoveBackToOriginalPos() {
    if (animatorComp) animatorComp->set_enabled(false);
    ArcTo(this, moveInCurvePath, startingPos, false);
}

void Beaker::StartFallingLiquid() { Particles(fallingParticle.get(), true); }
// Also hides the particle object, which the test tube does only in its reset.
void Beaker::StopFallingLiquid() {
    if (!fallingParticle) return;
    fallingParticle->Stop();
    Show(fallingParticle->gameObject(), false);
}
// Appears at once; there is no gradual rise as with fillingLiqEffect.
void Beaker::FillConicalFlask() { Show(conicalFlaskLiquid, true); }
void Beaker::StartOtherTestTubeLiquidFilling() {
    if (fillingLiqEffect) fillingLiqEffect->StartFillingLiquid();
}

void Beaker::MoveToStandFallLiquidAndComeBack() {
    moveToStandAndTakeBack_Coroutine = StartCoroutine(MoveToStandAndTakeBack_Enum());
}

void Beaker::ResetObjectToInitial() {
    if (animatorComp) animatorComp->set_enabled(false);
    BaseReset();
    // PlayFromStart skips states the controller lacks, so one list serves beakers with different
    // carry animations.
    RewindStates(animatorComp.get(), {"BeakerSulphur", "BeakerAmmonia", "BeakerWater"});
    StopFallingLiquid();
    if (fillingLiqEffect) fillingLiqEffect->MakeLiquidUnFilled();
    Show(conicalFlaskLiquid, false);
}

engine::Routine Beaker::MoveToStandAndTakeBack_Enum() {
    co_await engine::WaitForEndOfFrame{};
    HasTaskBeenCompleted = false;
    // The stream runs from 3.5 s to 7.5 s and the receiver begins to rise at 8.5 s, after the
    // stream has stopped. The steps last 15.5 s with a rising liquid and 12.5 s without one.
    std::vector<TimedStep> steps;
    steps.push_back({[this] { MoveToStand(); }, 1.5f});
    steps.push_back({[this] { RotateToTestTube(); }, 2});
    steps.push_back({[this] { StartFallingLiquid(); }, 4});
    steps.push_back({[this] { StopFallingLiquid(); }, 1});
    // Without a rising liquid in the receiver the pour goes straight on to putting the beaker upright.
    if (fillingLiqEffect) steps.push_back({[this] { StartOtherTestTubeLiquidFilling(); }, 3});
    steps.push_back({[this] { RotateToStraight(); }, 2});
    steps.push_back({[this] { MoveBackToOriginalPos(); }, 2});
    co_await RunTimedSteps(std::move(steps));
    HasTaskBeenCompleted = true;
    moveToStandAndTakeBack_Coroutine = {};
}

// ---- TubeCork -----------------------------------------------------------------------------------

void TubeCork::Start() {
    BaseStart();
    moveInCurvePath = engine::Ref<MoveInCurvePath>(gameObject()->GetComponent<MoveInCurvePath>());
    anim = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
}

void TubeCork::MoveToStand() {
    // Without a target at the tube's top the arc leads to the cork's own starting position. The
    // cork's four mover motions are flagged, since each can serve as a task by itself.
    ArcTo(this, moveInCurvePath, tubeCorkAtTestTubeTop ? tubeCorkAtTestTubeTop->transform()->position() : startingPos,
          true);
}
void TubeCork::RotateToTestTube() { TurnTo(this, moveInCurvePath, RotationOf(tubeCorkAtTestTubeTop), true); }
void TubeCork::RotateToStraight() { TurnTo(this, moveInCurvePath, startingRotation, true); }
void TubeCork::MoveBackToOriginalPos() { ArcTo(this, moveInCurvePath, startingPos, true); }

void TubeCork::ResetToIntitialPosAndRotation() {
    transform()->SetPosition(startingPos);
    transform()->SetRotation(startingRotation);
}

// Reaches the tube by animation instead of by the mover, so this path does not use
// tubeCorkAtTestTubeTop.
void TubeCork::MoveToTestTube() { moveToTestTube_Coroutine = StartCoroutine(MoveToTestTube_Coroutine_Enum()); }

void TubeCork::ComeBackFromTestTube() {
    StartCoroutine(ComeBackFromTestTube_Coroutine_Enum());
    engine::Log::Info("ComeBackFromTestTube");
}

engine::Routine TubeCork::MoveToTestTube_Coroutine_Enum() {
    // Cleared before the first wait, so the cork already counts as busy while the routine waits
    // for the frame to end.
    HasTaskBeenCompleted = false;
    co_await engine::WaitForEndOfFrame{};
    if (anim) anim->set_enabled(true);
    PlayFromStart(anim.get(), kToStand);
    co_await engine::WaitForSeconds(3);
    engine::Log::Info("Animation play 1");
    // Set after the fixed 3 s even if there was no animator or state to play, so a chain waiting
    // on the cork still moves on.
    HasTaskBeenCompleted = true;
    moveToTestTube_Coroutine = {};
}

// Mirrors MoveToTestTube_Coroutine_Enum with the other state; ComeBackFromTestTube keeps no
// handle, so there is none to clear.
engine::Routine TubeCork::ComeBackFromTestTube_Coroutine_Enum() {
    HasTaskBeenCompleted = false;
    co_await engine::WaitForEndOfFrame{};
    if (anim) anim->set_enabled(true);
    PlayFromStart(anim.get(), kFromStand);
    co_await engine::WaitForSeconds(3);
    engine::Log::Info("Animation play 2");
    HasTaskBeenCompleted = true;
}

// ---- Dropper, ConicalFlask ----------------------------------------------------------------------

void Dropper::Start() {
    BaseStart();
    anim = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
}

void Dropper::MovrAndDropWaterDrops() { moveDropLiquid_Coroutine = StartCoroutine(MoveDropLiquid_Enum()); }

engine::Routine Dropper::MoveDropLiquid_Enum() {
    HasTaskBeenCompleted = false;
    co_await engine::WaitForEndOfFrame{};
    if (anim) anim->set_enabled(true);
    PlayFromStart(anim.get(), "Dropper");
    // The task's length is this wait, not the clip's own end, so a longer "Dropper" clip needs a
    // longer wait.
    co_await engine::WaitForSeconds(5);
    HasTaskBeenCompleted = true;
    moveDropLiquid_Coroutine = {};
}

void ConicalFlask::MoveConicalFlask() {
    HasTaskBeenCompleted = false;
    // This class looks its animator up on first use. Here a missing one is logged, while the reset
    // looks for it silently.
    if (!animatorComp) animatorComp = engine::Ref<engine::Animator>(AnimatorOf(gameObject(), this));
    if (animatorComp) animatorComp->set_enabled(true);
}

void ConicalFlask::ActivateSteam() {
    HasTaskBeenCompleted = false;
    Show(steam, true);
    PlayParticles(steam.get(), true);
    // Set in the same call, so the task does not wait for the steam to play.
    HasTaskBeenCompleted = true;
}

void ConicalFlask::ResetObjectToInitial() {
    if (!animatorComp) animatorComp = engine::Ref<engine::Animator>(gameObject()->GetComponent<engine::Animator>());
    if (animatorComp) animatorComp->set_enabled(false);
    // MoveConicalFlask only enables the animator, so the state is rewound here for the next carry
    // to begin at its start.
    PlayFromStart(animatorComp.get(), "ConicalFlask");
    BaseReset();
    Show(steam, false);
}

}  // namespace kit
