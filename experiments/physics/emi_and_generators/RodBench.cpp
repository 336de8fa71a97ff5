/*
 * Runs the rod bench: the buttons choose a travel time or a new target, a linear tween carries the
 * rod there, and trigger contact swings the needle. An up or down press flips the state flag,
 * moves the shared target marker, prepares the needle's angle and locks the buttons until
 * RodMovementDone runs at the end of the tween. The angle has to be prepared before the rod enters
 * the trigger, because entry just plays the stored vector. During the tour the same handlers hide
 * the finished hint and free the next control.
 */
#include "experiments/physics/emi_and_generators/RodBench.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/emi_and_generators/BarMagnetController.h"
#include "experiments/physics/emi_and_generators/LabFrame.h"
#include "experiments/physics/emi_and_generators/Screen.h"
#include "experiments/physics/emi_and_generators/Tour.h"

namespace emiAndgenerators {

using engine::GameObject;
using engine::Ref;

namespace {
InstructionDataScriptGenerator* TourScript() { return InstructionDataScriptGenerator::instance.get(); }
}  // namespace

// The shared pointer is cleared only if it still refers to this object, so destroying a duplicate
// leaves the registered one in place.
void WireAndMagnet::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void WireAndMagnet::Start() {
    // This counts as a press: it also adds one to wireLowCHelp when the screen manager exists.
    LowRodSpeed();
    Show(backB, true);
    Show(downB, true);
    Show(fieldFiledC, false);
    Show(fieldNoFiledC, true);
}

void WireAndMagnet::SetHand(const char* parameter, bool value) {
    if (rightHandWireAnim) rightHandWireAnim->SetBool(parameter, value);
}

// Callers pass 0, 1 or 2. Any other number would take the high speed's value and tint while
// leaving all three flags false.
void WireAndMagnet::ChooseSpeed(int speed) {
    isLowRod = speed == 0;
    isMediumRod = speed == 1;
    isHighRod = speed == 2;
    for (auto* b : {&lowSpeedB, &mediumSpeedB, &highSpeedB}) Tint(*b, UnClickColor());
    // The value is used as the tween's duration, so smaller is faster: with the defaults low takes
    // 5 and high takes 1.
    rodMoveSpeed = speed == 0 ? lowRodSpeed : speed == 1 ? mediumRodSpeed : highRodSpeed;
    Tint(speed == 0 ? lowSpeedB : speed == 1 ? mediumSpeedB : highSpeedB, ClickColor());
}

void WireAndMagnet::LowRodSpeed() {
    ChooseSpeed(0);
    // The step is reported when the counter reaches exactly 2. ResetScene zeroes it, so two calls
    // are needed after a reset, and further calls go past 2 without reporting again.
    if (auto* ui = UIManagerGenerator::instance.get())
        if (++ui->wireLowCHelp == 2) kit::ReportStep(kRodSpeed);
}

void WireAndMagnet::MediumRodSpeed() {
    ChooseSpeed(1);
    // In the tour, picking medium speed is what frees the up button, which
    // DisableButtonsInteractibility had locked with the others.
    if (InTour()) {
        Show(TourScript()->mediumSpeedWireI, false);
        Show(TourScript()->arrowUpI, true);
        Show(upB, true);
        Lock(upB, true);
    }
    kit::ReportStepAtGate(kRodSpeed);
}

void WireAndMagnet::HighRodSpeed() {
    ChooseSpeed(2);
    kit::ReportStepAtGate(kRodSpeed);
}

// Callers must set rodMovePos before calling, as its world position is taken here as the end
// point. RodMovementDone is found by name, so the string must follow a rename.
void WireAndMagnet::MoveRod() {
    if (!rodObject || !rodMovePos) return;
    engine::DOMove(rodObject->transform(), rodMovePos->transform()->position(), rodMoveSpeed)
        .SetEase(engine::Ease::Linear)
        .OnComplete(this, "RodMovementDone");
}

void WireAndMagnet::UpDownRod() {
    // Flipped first, so everything below, and RodMovementDone later, reads the state the rod is
    // heading for rather than the one it leaves.
    isRodDown = !isRodDown;
    if (auto* hands = CamRotTriggCheck::instance.get()) Show(hands->handWire, true);
    auto* ui = UIManagerGenerator::instance.get();
    Show(handLabel, ui && ui->isLabelEnable);
    auto* needle = RodNeedleRotation::instance.get();
    Ref<GameObject> hint;
    if (isRodDown) {
        Show(downB, false);
        // Only y changes, so the rod keeps its back or front position on the way down.
        if (rodMovePos) rodMovePos->transform()->localPosition.y = -0.75f;
        MoveRod();
        // With the magnet reversed, the same downward move turns the needle the other way. This
        // path returns early, so it reports no step and leaves the tour hints alone.
        if (isMagnetRotWire) {
            SetHand("IsFDown", true);
            if (needle) needle->RodNeedleAntiClockWise();
            DisableButtonsInteractibility();
            return;
        }
        kit::ReportStep(kRodDown);
        SetHand("IsFNChangeDown", true);
        if (needle) needle->RodNeedleClockWise();
        if (InTour()) hint = TourScript()->arrowDownI;
    } else {
        kit::ReportStep(kRodUp);
        Show(upB, false);
        if (rodMovePos) rodMovePos->transform()->localPosition.y = -0.55f;
        MoveRod();
        // Mirror of the lowering: up turns the needle clockwise with the magnet reversed and
        // anticlockwise otherwise. Both cases go on to the shared hint and lock code below.
        if (isMagnetRotWire) {
            SetHand("IsFDown", false);
            if (needle) needle->RodNeedleClockWise();
            if (InTour()) hint = TourScript()->arrowUpI;
        } else {
            SetHand("IsFNChangeDown", false);
            if (needle) needle->RodNeedleAntiClockWise();
            if (InTour()) hint = TourScript()->arrowBackI;
        }
    }
    if (InTour()) {
        Show(hint, false);
        Show(TourScript()->deflectionCoilI, true);
    }
    // Another press during the move would flip the flag again and start a competing tween, so the
    // buttons stay locked until the move completes.
    DisableButtonsInteractibility();
}

void WireAndMagnet::FrontBackRod() {
    isRodBack = !isRodBack;
    if (auto* hands = CamRotTriggCheck::instance.get()) Show(hands->handWire, false);
    Show(handLabel, false);
    // A back or front move prepares no needle angle, so the captions left by the last vertical
    // move are taken down.
    if (auto* needle = RodNeedleRotation::instance.get()) needle->TextsOn(false);
    if (isRodBack) {
        Show(backB, false);
        if (rodMovePos) rodMovePos->transform()->localPosition.z = 0.25f;
        MoveRod();
        if (InTour()) {
            Show(TourScript()->arrowBackI, false);
            Show(TourScript()->deflectionCoilI, true);
        }
        kit::ReportStep(kRodBack);
    } else {
        Show(frontB, false);
        if (rodMovePos) rodMovePos->transform()->localPosition.z = 0.015f;
        MoveRod();
    }
    DisableButtonsInteractibility();
}

// Lock's second argument is the enabled state: false blocks the button, true frees it.
void WireAndMagnet::DisableButtonsInteractibility() {
    for (auto* b : {&upB, &downB, &frontB, &backB, &lowSpeedB, &mediumSpeedB, &highSpeedB, &magnetRotWireB,
                    &magnetSizeWireB})
        Lock(*b, false);
}

void WireAndMagnet::EnableButtonsInteractibility() {
    // Shows just the button for the opposite move of each pair. It does not hide the partner; the
    // press that moved the rod, or the reset, has done that.
    Show(isRodDown ? upB : downB, true);
    Show(isRodBack ? frontB : backB, true);
    for (auto* b : {&upB, &downB, &frontB, &backB, &lowSpeedB, &mediumSpeedB, &highSpeedB, &magnetRotWireB,
                    &magnetSizeWireB})
        Lock(*b, true);
}

void WireAndMagnet::RodMovementDone() {
    if (!InTour()) {
        EnableButtonsInteractibility();
        return;
    }
    auto* t = TourScript();
    // The rod's position tells which tour step has ended: raised leads to the generators, lowered
    // and back to the magnet size, lowered and still in front to the back button.
    if (!isRodDown) {
        Lock(magnetSizeWireB, false);
        Show(t->deflectionCoilI, false);
        Show(t->increseMagnetWireI, false);
        Show(t->clickGeneratorI, true);
        if (auto* sel = InductionAndGeneratorSelection::instance.get()) Lock(sel->generatorB, true);
        return;
    }
    Show(t->deflectionCoilI, false);
    if (isRodBack) {
        // Back already: the walk goes on to the magnet (the back button is hidden, so no hint
        // points at it any more).
        Lock(magnetSizeWireB, true);
        Show(t->increseMagnetWireI, true);
        return;
    }
    Lock(backB, true);
    Show(t->arrowBackI, true);
}

void WireAndMagnet::ResetWireMagnet() {
    // The position flags must be cleared before EnableButtonsInteractibility below, which reads
    // them to choose the buttons to show.
    isRodDown = false;
    isLowRod = true;
    isMediumRod = isHighRod = isRodBack = false;
    rodMoveSpeed = 5;
    if (auto* ui = UIManagerGenerator::instance.get(); ui && ui->barMagnetWire)
        if (auto* magnet = ui->barMagnetWire->GetComponent<BarMagnetController>())
            magnet->ForceSmallAndNormal();
    if (rodObject) {
        // A tween still running would overwrite the start position set on the next line.
        engine::DOTween::Kill(rodObject->transform());
        if (rodStartPos) rodObject->transform()->SetPosition(rodStartPos->transform()->position());
    }
    // The marker returns as well, because later moves change one of its coordinates and rely on
    // the others being right.
    if (rodMovePos && rodStartPos) rodMovePos->transform()->SetPosition(rodStartPos->transform()->position());
    EnableButtonsInteractibility();
    Tint(lowSpeedB, ClickColor());
    Tint(mediumSpeedB, UnClickColor());
    Tint(highSpeedB, UnClickColor());
    Show(downB, true);
    Show(backB, true);
    Show(upB, false);
    Show(frontB, false);
    Lock(downB, true);
    Lock(backB, true);
    // The general unlock above also freed the up and front buttons, which have no move to make
    // from the start position.
    Lock(upB, false);
    Lock(frontB, false);
    if (auto* needle = RodNeedleRotation::instance.get()) {
        Show(needle->arrowPRod, false);
        Show(needle->arrowRodGalP, false);
    }
    SetHand("IsFieldChange", false);
    SetHand("IsFNChangeDown", false);
}

// ---- the needle ----

void RodNeedleRotation::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void RodNeedleRotation::TextsOn(bool on) {
    TextOn(rodCurrentText, on);
    TextOn(rodMotionText, on);
}

void RodNeedleRotation::RodNeedleClockWise() { Prepare(true); }
void RodNeedleRotation::RodNeedleAntiClockWise() { Prepare(false); }

// Sets arrows, captions and the target angle without turning the needle; RodCollisionCheck does
// that on contact. For the motion caption, lowering with a reversed magnet arrives as clockwise
// false and reversed true, which differ, so it reads Down.
void RodNeedleRotation::Prepare(bool clockwise) {
    auto* rod = WireAndMagnet::instance.get();
    const bool reversed = rod && rod->isMagnetRotWire;
    Show(arrowClockRod, clockwise);
    Show(arrowAntiClockRod, !clockwise);
    Show(arrowClockWiseRodGal, clockwise);
    Show(arrowAntiClockWiseRodGal, !clockwise);
    Caption(rodCurrentText, clockwise ? "AB" : "BA");
    // The motion text names the motion: clockwise is down with the normal magnet, up with it reversed.
    Caption(rodMotionText, (clockwise != reversed) ? "Down" : "Up");
    TextsOn(true);
    if (!rod) return;
    // Each branch sets the table together with its name, which is handed to Element. With no speed
    // flag set, the table stays null and the previous angle is kept.
    const std::vector<float>* table = nullptr;
    const char* name = "";
    if (rod->isLowRod)
        table = clockwise ? &needleRodClockRotValues_Low : &needleRodAntiClockRotValues_Low,
        name = clockwise ? "needleRodClockRotValues_Low" : "needleRodAntiClockRotValues_Low";
    else if (rod->isMediumRod)
        table = clockwise ? &needleRodClockRotValues_Medium : &needleRodAntiClockRotValues_Medium,
        name = clockwise ? "needleRodClockRotValues_Medium" : "needleRodAntiClockRotValues_Medium";
    else if (rod->isHighRod)
        table = clockwise ? &needleRodClockRotValues_High : &needleRodAntiClockRotValues_High,
        name = clockwise ? "needleRodClockRotValues_High" : "needleRodAntiClockRotValues_High";
    // Each table is read at index 0 or, when isMagnetSizeWire is set, at index 1.
    if (table)
        needleRotRodVector.z = Element(*table, rod->isMagnetSizeWire ? 1 : 0, name, needleRotRodVector.z);
}

void RodCollisionCheck::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void RodCollisionCheck::OnTriggerEnter(engine::Collider* other) {
    // Other colliders are ignored by object name, so renaming that object in the scene would stop
    // the needle from reacting.
    if (!other || other->gameObject()->name != "ColliderRodMagnet") return;
    auto* n = RodNeedleRotation::instance.get();
    auto* rod = WireAndMagnet::instance.get();
    if (!n) return;
    Show(n->arrowPRod, true);
    Show(n->arrowRodGalP, true);
    n->TextsOn(true);
    // The swing takes half the rod's travel time: 2.5 for a value of 5, 0.5 for a value of 1.
    if (n->rodNeedleObject)
        engine::DOLocalRotate(n->rodNeedleObject->transform(), n->needleRotRodVector,
                              (rod ? rod->rodMoveSpeed : 5) * 0.5f);
}

void RodCollisionCheck::OnTriggerExit(engine::Collider* other) {
    if (!other || other->gameObject()->name != "ColliderRodMagnet") return;
    auto* n = RodNeedleRotation::instance.get();
    auto* rod = WireAndMagnet::instance.get();
    if (!n) return;
    // The stored target itself goes back to 90, the rest angle, so a later entry without a new
    // Prepare call leaves the needle at rest.
    n->needleRotRodVector.z = 90;
    Show(n->arrowPRod, false);
    Show(n->arrowRodGalP, false);
    n->TextsOn(false);
    if (n->rodNeedleObject)
        engine::DOLocalRotate(n->rodNeedleObject->transform(), n->needleRotRodVector,
                              (rod ? rod->rodMoveSpeed : 5) * 0.5f);
}

}  // namespace emiAndgenerators
