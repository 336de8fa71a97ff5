#include "experiments/physics/emi_and_generators/CoilBench.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/emi_and_generators/LabFrame.h"
#include "experiments/physics/emi_and_generators/Screen.h"
#include "experiments/physics/emi_and_generators/Tour.h"

namespace emiAndgenerators {

using engine::GameObject;
using engine::Ref;

namespace {

InstructionDataScriptGenerator* TourScript() { return InstructionDataScriptGenerator::instance.get(); }

// What each speed sets: the needle's hold before it returns, and the delays of the guidance
// reports of a magnet move (approach: needle, cylinder; withdrawal: needle).
struct SpeedRow {
    float setBack, needleAfter, cylinderAfter, awayAfter;
};
constexpr SpeedRow kSpeeds[3] = {{4.5f, 2.5f, 6, 3}, {1.5f, 1.5f, 3, 1.5f}, {0.5f, 1, 2, 1}};

template <class T>
void Release(T* self) {
    if (T::instance.get() == self) T::instance = nullptr;
}

}  // namespace

size_t CoilTableElement(bool largeMagnet, bool moreTurns) {
    return (largeMagnet ? 2 : 0) + (moreTurns ? 1 : 0);
}

bool CoilDeflectionClockwise(bool approach, bool magnetReversed) { return approach != magnetReversed; }

// ---- the moves ----

void MovementControllerMCkt::OnDestroy() { Release(this); }

void MovementControllerMCkt::LowClick() { Move(0); }
void MovementControllerMCkt::MediumSpeed() { Move(1); }
void MovementControllerMCkt::HighSpeed() { Move(2); }

void MovementControllerMCkt::Move(int speed) {
    DisableButton();
    if (InTour()) {
        auto* t = TourScript();
        Show(speed == 0 ? t->lowSpeedCoilI : speed == 1 ? t->mediumSpeedCktI : t->highSpeedCoilI, false);
        Show(t->deflectionCoilI, true);
    }
    objectMoveSpeed = speed == 0 ? lowSpeed : speed == 1 ? mediumSpeed : highSpeed;
    if (auto* check = MagnetCktCollisionCheck::instance.get()) check->setBackSpeed = kSpeeds[speed].setBack;
    auto* coil = CoilInduction::instance.get();
    const bool reversed = coil && coil->isMagnetRot;
    auto prepare = [&](bool approach) {
        if (auto* data = NeedleRotationData::instance.get())
            data->Prepare(speed, CoilDeflectionClockwise(approach, reversed));
    };
    auto move = [&](const Ref<GameObject>& what, const Ref<GameObject>& to, const char* done, bool linear) {
        if (!what || !to) return;
        engine::Tween t = engine::DOMove(what->transform(), to->transform()->position(), objectMoveSpeed);
        if (linear) t.SetEase(engine::Ease::Linear);
        t.OnComplete(this, done);
    };
    if (isMagnetLock) {
        // The coil moves. At high speed only its approach reports the step.
        if (speed < 2 || !isObjectTowards) kit::ReportStep(kCoilMoves);
        if (static_cast<size_t>(speed) < cktSpeedB.size()) Tint(cktSpeedB[speed], ClickColor());
        if (isObjectTowards) {
            // The one move the bench runs with the tweening's own easing.
            move(cktObject, startPosCkt, "ObjectMovedAway", speed != 2);
            prepare(false);
        } else {
            move(cktObject, changePosCkt, "ObjectMovedTowards", true);
            prepare(true);
        }
        return;
    }
    if (static_cast<size_t>(speed) < magnetSpeedB.size()) Tint(magnetSpeedB[speed], ClickColor());
    if (isObjectTowards) {
        kit::ReportStep(kMagnetAway);
        Invoke("ObserveNeedleAwayCHelp", kSpeeds[speed].awayAfter);
        move(magnetObject, startPosMagnet, "ObjectMovedAway", true);
        prepare(false);
    } else {
        kit::ReportStep(kMagnetTowards);
        Invoke("ObserveNeedleCHelp", kSpeeds[speed].needleAfter);
        Invoke("ObserveCylinderCHelp", kSpeeds[speed].cylinderAfter);
        move(magnetObject, changePosMagnet, "ObjectMovedTowards", true);
        prepare(true);
    }
}

void MovementControllerMCkt::SpeedButtons(bool interactable) {
    for (auto* list : {&cktSpeedB, &magnetSpeedB})
        for (auto& b : *list) Lock(b, interactable);
}

void MovementControllerMCkt::DisableButton() {
    Lock(magnetLockButton, false);
    Lock(cktLockButton, false);
    if (auto* c = CoilInduction::instance.get()) {
        Lock(c->increaseTurnB, false);
        Lock(c->increaseMSizeB, false);
        Lock(c->magnetRotB, false);
    }
    for (auto* list : {&cktSpeedB, &magnetSpeedB})
        for (auto& b : *list) {
            Tint(b, UnClickColor());
            Lock(b, false);
        }
    if (auto* d = NeedleRotationData::instance.get())
        for (auto* a : {&d->arrowSmallClockWise, &d->arrowSmallAntiClockWise, &d->arrowLargeClockWise,
                        &d->arrowLargeAntiClockWise, &d->southNorthAntiClocwise, &d->southNorthClockwise})
            Show(*a, false);
}

void MovementControllerMCkt::ObjectMovedTowards() {
    isObjectTowards = true;
    if (!InTour()) {
        SpeedButtons(true);
        return;
    }
    auto* t = TourScript();
    Show(t->deflectionCoilI, false);
    if (isMagnetLock) {
        // The coil came to the held magnet: the card asking for the fast magnet would stand beside
        // the card for the rod bench, naming a button the held magnet does not show.
        if (auto* sel = InductionAndGeneratorSelection::instance.get()) Lock(sel->wireB, true);
        Show(t->clickWireI, true);
        return;
    }
    if (magnetSpeedB.size() > 2) Lock(magnetSpeedB[2], true);
    Show(t->highSpeedCoilI, true);
}

void MovementControllerMCkt::ObjectMovedAway() {
    isObjectTowards = false;
    if (InTour()) {
        // The tour's step is the arrival it waits for; a reset putting the objects back is not it.
        auto* t = TourScript();
        if (!InstructionDataScriptGenerator::Showing(t->deflectionCoilI)) return;
        Lock(cktLockButton, true);
        Show(t->cktCoilUnlockI, true);
        Show(t->deflectionCoilI, false);
        return;
    }
    Lock(magnetLockButton, true);
    Lock(cktLockButton, true);
    if (auto* c = CoilInduction::instance.get()) {
        Lock(c->increaseTurnB, true);
        Lock(c->increaseMSizeB, true);
        Lock(c->magnetRotB, true);
    }
    SpeedButtons(true);
}

void MovementControllerMCkt::MovementLock() {
    isMagnetLock = !isMagnetLock;
    auto face = [](const Ref<GameObject>& icon, bool locked) {
        if (!icon) return;
        if (auto* l = icon->transform()->Find("Locked")) l->gameObject()->SetActive(locked);
        if (auto* u = icon->transform()->Find("Unlocked")) u->gameObject()->SetActive(!locked);
    };
    face(magnetLock, isMagnetLock);
    face(cktLock, !isMagnetLock);
    Show(sliderCkt, isMagnetLock);
    Show(sliderMagnet, !isMagnetLock);
    Caption(cktText, isMagnetLock ? "Movement Unlock" : "Movement Lock");
    Caption(magnetText, isMagnetLock ? "Movement Lock" : "Movement Unlock");
    if (isMagnetLock && InTour()) {
        auto* t = TourScript();
        Lock(cktLockButton, false);
        Show(t->cktCoilUnlockI, false);
        Show(t->rotateMagnetI, true);
        if (auto* c = CoilInduction::instance.get()) Lock(c->magnetRotB, true);
    }
    kit::ReportStep(kMovementLock);
}

void MovementControllerMCkt::ObserveNeedleCHelp() {
    if (!kit::AtStep(kNeedleTowards)) return;
    auto* cyl = SolenoidCoil::instance.get();
    kit::ReportStep(cyl && cyl->isCylinderInsert ? kNeedleTowards : kNeedleCylinder);
}

void MovementControllerMCkt::ObserveCylinderCHelp() { kit::ReportStepAtGate(kNeedleCylinder); }
void MovementControllerMCkt::ObserveNeedleAwayCHelp() { kit::ReportStepAtGate(kNeedleAway); }
void MovementControllerMCkt::MagnetSliderValueChange(int v) { magnetSliderValue = static_cast<float>(v); }
void MovementControllerMCkt::CktSliderValueChange(int v) { cktSliderValue = static_cast<float>(v); }

// ---- the needle ----

void MagnetCktCollisionCheck::OnDestroy() { Release(this); }

void MagnetCktCollisionCheck::OnTriggerEnter(engine::Collider* other) {
    if (other && other->gameObject()->name == "TowardsCollisionCheck") Deflect();
}

void MagnetCktCollisionCheck::OnTriggerExit(engine::Collider* other) {
    if (other && other->gameObject()->name == "AwayCollisionCheck ") Deflect();
}

namespace {
void ShowCoilArrows(bool on) {
    auto* d = NeedleRotationData::instance.get();
    if (!d) return;
    Show(d->arrowSmallP, on);
    Show(d->arrowLargeP, on);
    Show(d->southNorthP, on);
}
float SwingTime() {
    auto* m = MovementControllerMCkt::instance.get();
    return (m ? m->objectMoveSpeed : 10) * 0.5f;
}
}  // namespace

void MagnetCktCollisionCheck::Deflect() {
    if (galvenometerNeedle)
        engine::DOLocalRotate(galvenometerNeedle->transform(), needleRotVector, SwingTime());
    Invoke("SetBackNeedleRot", setBackSpeed);
    ShowCoilArrows(true);
    if (auto* cyl = SolenoidCoil::instance.get()) RendererOn(cyl->cylinderS, false);
}

void MagnetCktCollisionCheck::SetBackNeedleRot() {
    needleRotVector.z = 90;
    if (galvenometerNeedle)
        engine::DOLocalRotate(galvenometerNeedle->transform(), needleRotVector, SwingTime());
    ShowCoilArrows(false);
    if (auto* cyl = SolenoidCoil::instance.get()) RendererOn(cyl->cylinderS, true);
}

void NeedleRotationData::OnDestroy() { Release(this); }

void NeedleRotationData::ClockWiseRotationLow() { Prepare(0, true); }
void NeedleRotationData::AntiCLockWiseRotationLow() { Prepare(0, false); }
void NeedleRotationData::ClockWiseRotationMedium() { Prepare(1, true); }
void NeedleRotationData::AntiCLockWiseRotationMedium() { Prepare(1, false); }
void NeedleRotationData::ClockWiseRotationHigh() { Prepare(2, true); }
void NeedleRotationData::AntiCLockWiseRotationHigh() { Prepare(2, false); }

void NeedleRotationData::Prepare(int speed, bool clockwise) {
    static const char* const kNames[3][2] = {
        {"needleAntiClockRotValues_Low", "needleClockRotValues_Low"},
        {"needleAntiClockRotValues_Medium", "needleClockRotValues_Medium"},
        {"needleAntiClockRotValues_High", "needleClockRotValues_High"}};
    const std::vector<float>* tables[3][2] = {
        {&needleAntiClockRotValues_Low, &needleClockRotValues_Low},
        {&needleAntiClockRotValues_Medium, &needleClockRotValues_Medium},
        {&needleAntiClockRotValues_High, &needleClockRotValues_High}};
    if (speed < 0 || speed > 2) return;
    Show(clockwise ? southNorthClockwise : southNorthAntiClocwise, true);
    auto* coil = CoilInduction::instance.get();
    const bool large = coil && coil->isLargeBar, more = coil && coil->isMoreTurns;
    if (auto* check = MagnetCktCollisionCheck::instance.get())
        check->needleRotVector.z = Element(*tables[speed][clockwise], CoilTableElement(large, more),
                                           kNames[speed][clockwise], check->needleRotVector.z);
    if (more)
        Show(clockwise ? arrowLargeClockWise : arrowLargeAntiClockWise, true);
    else
        Show(clockwise ? arrowSmallClockWise : arrowSmallAntiClockWise, true);
}

// ---- the options ----

void CoilInduction::OnDestroy() { Release(this); }

void CoilInduction::TurnsNumber() {
    isMoreTurns = !isMoreTurns;
    Show(lessTurns, !isMoreTurns);
    Show(moreTurns, isMoreTurns);
    Caption(turnsBText, isMoreTurns ? "Decrease Turns" : "Increase Turns");
    if (isMoreTurns && InTour()) {
        auto* t = TourScript();
        Show(t->increaseTurnsI, false);
        Lock(increaseTurnB, false);
        Show(t->hideFluxI, true);
        if (auto* ui = UIManagerGenerator::instance.get()) Lock(ui->fluxShowHideB, true);
    }
    kit::ReportStep(kTurns);
}

void CoilInduction::BarMagnetSize() {
    isLargeBar = !isLargeBar;
    if (auto* ui = UIManagerGenerator::instance.get()) {
        ui->isFluxHide = true;
        ui->FluxHideShow();
    }
    Show(smallBarM, !isLargeBar);
    Show(largeBarM, isLargeBar);
    Show(smallFluxLines, !isLargeBar);
    Show(largeFluxLines, isLargeBar);
    Caption(barSizeBText, isLargeBar ? "Decrease Magnet Size" : "Increase Magnet Size");
    if (isLargeBar && InTour()) {
        auto* t = TourScript();
        Show(t->increaseMagnetCoilI, false);
        Lock(increaseMSizeB, false);
        Show(t->increaseTurnsI, true);
        Lock(increaseTurnB, true);
    }
    kit::ReportStep(kMagnetSize);
}

void CoilInduction::MagnetRotation() {
    isMagnetRot = !isMagnetRot;
    if (magnetsParent)
        engine::DORotate(magnetsParent->transform(), isMagnetRot ? _magnetChangeRot : _magnetsOriginalRot, 1);
    if (isMagnetRot && InTour()) {
        auto* t = TourScript();
        Show(t->rotateMagnetI, false);
        Lock(magnetRotB, false);
        Show(t->increaseMagnetCoilI, true);
        Lock(increaseMSizeB, true);
    }
    kit::ReportStep(kTurnMagnet);
}

void CoilInduction::ResetCoil() {
    isMoreTurns = true;
    TurnsNumber();
    isLargeBar = true;
    BarMagnetSize();
    isMagnetRot = true;
    MagnetRotation();
    auto* m = MovementControllerMCkt::instance.get();
    if (m) {
        m->isMagnetLock = true;
        m->MovementLock();
        m->isObjectTowards = false;
        for (auto* o : {&m->magnetObject, &m->cktObject})
            if (*o) engine::DOTween::Kill((*o)->transform());
        if (m->magnetObject && m->startPosMagnet)
            m->magnetObject->transform()->SetPosition(m->startPosMagnet->transform()->position());
        if (m->cktObject && m->startPosCkt)
            m->cktObject->transform()->SetPosition(m->startPosCkt->transform()->position());
        m->ObjectMovedAway();
    }
    if (auto* cyl = SolenoidCoil::instance.get()) {
        cyl->isCylinderInsert = true;
        cyl->InsertCylinderS();
    }
    if (auto* d = NeedleRotationData::instance.get()) {
        Show(d->arrowLargeP, false);
        Show(d->arrowSmallP, false);
    }
}

void SolenoidCoil::OnDestroy() { Release(this); }

void SolenoidCoil::InsertCylinderS() {
    isCylinderInsert = !isCylinderInsert;
    if (insertCylM)
        if (auto* caption = kit::FindTextComponent(insertCylM.get()))
            kit::SetText(caption, isCylinderInsert ? "Remove Cylinder" : "Insert Cylinder");
    Show(cylinderS, isCylinderInsert);
    if (!isCylinderInsert) return;
    if (InTour()) {
        auto* t = TourScript();
        Show(t->insertClyI, false);
        Lock(insertCylM, false);
        Show(t->lowSpeedCoilI, true);
        if (auto* m = MovementControllerMCkt::instance.get(); m && !m->magnetSpeedB.empty())
            Lock(m->magnetSpeedB[0], true);
    }
    kit::ReportStep(kInsertCylinder);
}

}  // namespace emiAndgenerators
