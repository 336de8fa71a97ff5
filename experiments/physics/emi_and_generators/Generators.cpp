/*
 * Runs an AC and a DC generator bench from shared code, with the dc_ flag choosing the instances
 * and the few steps that differ. Fixed steps turn the coil, and the coil's sides, on entering the
 * trigger marks, record which side is current in isAB and swing or zero the needle. The next
 * display refresh turns isAB and the magnet's direction into captions and arrows. Bench and needle
 * find each other through their static instances, so either may be absent and callers check for
 * null.
 */
#include "experiments/physics/emi_and_generators/Generators.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/emi_and_generators/BarMagnetController.h"
#include "experiments/physics/emi_and_generators/LabFrame.h"
#include "experiments/physics/emi_and_generators/Screen.h"
#include "experiments/physics/emi_and_generators/Tour.h"

namespace emiAndgenerators {

using engine::GameObject;
using engine::Ref;

// A pure function of the three flags. With the magnet not reversed, AC side AB gives ABCD, coil
// arrow anticlockwise and galvanometer arrow clockwise; side DC flips all of these.
GeneratorDisplay GeneratorDisplayFor(bool dcBench, bool magnetReversed, bool sideAB) {
    if (!dcBench) {
        // AC: the path names the side; the arrows alternate with the side and swap with the magnet.
        const bool coilCw = sideAB == magnetReversed;
        return {sideAB ? "ABCD" : "DCBA", sideAB ? "AB" : "DC", coilCw, !coilCw};
    }
    // DC: the galvanometer arrow follows the magnet alone.
    const bool coilCw = sideAB != magnetReversed;
    // With the magnet not reversed, side AB gives DCBA with a clockwise coil arrow and side DC
    // gives ABCD with an anticlockwise one, while the galvanometer arrow stays clockwise for both.
    const char* current = (sideAB == magnetReversed) ? "ABCD" : "DCBA";
    return {current, sideAB ? "AB" : "DC", coilCw, !magnetReversed};
}

// ---- the bench ----

GeneratorNeedle* GeneratorBench::Needle() const {
    // Null until the matching needle has registered itself, so callers test the result.
    if (dc_) return DCNeedleRotationData::instance.get();
    return ACNeedleRoationData::instance.get();
}

void GeneratorBench::FixedUpdate() {
    if (isAxelRot && coilObject)
        coilObject->transform()->Rotate(engine::Vector3(0, 0, 1),
                                        coilRotSpeed * engine::Time::fixedDeltaTime);
    // The DC display is refreshed on every fixed step, even at rest, so a reversed magnet shows at
    // once; the AC display follows only while the axle turns.
    if (dc_ || isAxelRot) ShowDisplay();
}

// isCoilClockWise is passed as the magnet-reversed flag. Each pair of arrows is set from one value
// and its negation, so exactly one of the two is asked to show.
void GeneratorBench::ShowDisplay() {
    GeneratorNeedle* n = Needle();
    if (!n) return;
    const GeneratorDisplay d = GeneratorDisplayFor(dc_, isCoilClockWise, isAB);
    Caption(n->currentText, d.current);
    Caption(n->fieldText, d.side);
    Show(n->arrowClockWise, d.coilClockwise);
    Show(n->arrowAntiClockWise, !d.coilClockwise);
    Show(n->arrowClockWiseGal, d.galClockwise);
    Show(n->arrowAntiClockWiseGal, !d.galClockwise);
}

// The button and the turning caption are alternatives: one is shown exactly when the other is
// hidden.
void GeneratorBench::ShowAxleButton(bool on) {
    Show(roateAxel, on);
    Show(turningCaption, !on);
}

void GeneratorBench::RotateAxel() {
    isAxelRot = true;
    ShowAxleButton(false);
    // The mark's collider, the tour cards and the reported step below belong to the AC bench
    // alone.
    if (dc_) return;
    if (acHorizontalCol) acHorizontalCol->set_enabled(true);
    if (InTour()) {
        auto* t = InstructionDataScriptGenerator::instance.get();
        Lock(roateAxel, false);
        Show(t->axelClickI, false);
        Show(t->deflectionACI, true);
    }
    kit::ReportStep(kACTurn);
}

void GeneratorBench::ColorMode() {
    isColorMode = !isColorMode;
    Caption(colorModeText, isColorMode ? "Exit Colour" : "Colour");
    if (coilObject) {
        // The coil and its three parts: the normal silver and copper, or the two purples.
        const std::shared_ptr<engine::Material> mats[4] = {
            isColorMode ? purpleMat : silverMat, isColorMode ? lightPurpleMat : silverMat,
            isColorMode ? purpleMat : copperMat, isColorMode ? lightPurpleMat : copperMat};
        // A missing child, material or renderer is skipped, so that part keeps the look it had.
        auto paint = [](engine::Transform* t, const std::shared_ptr<engine::Material>& m) {
            if (!t || !m) return;
            if (auto* r = t->gameObject()->GetComponent<engine::Renderer>()) r->set_material(m);
        };
        paint(coilObject->transform(), mats[0]);
        for (int i = 0; i < 3; ++i) paint(coilObject->transform()->GetChild(i), mats[i + 1]);
    }
    if (!dc_) kit::ReportStep(kACColour);
}

// Undone by Reset, which parents the axle to the coil again. With no reset position set, the axle
// changes parent but gets no move.
void GeneratorBench::DetachAxle() {
    if (!coilAxelObject || !coilAxelParent) return;
    coilAxelObject->transform()->SetParent(coilAxelParent->transform(), true);
    if (!coilAxelObjectResetPos) return;
    engine::DOMove(coilAxelObject->transform(), coilAxelObjectResetPos->transform()->position(), 1);
    engine::DORotate(coilAxelObject->transform(), coilAxelObjectResetPos->transform()->eulerAngles(), 1);
}

void GeneratorBench::Reset() {
    if (dc_)
        ShowAxleButton(true);
    else if (acHorizontalCol)
        acHorizontalCol->set_enabled(false);
    if (auto* ui = UIManagerGenerator::instance.get()) {
        const Ref<GameObject>& magnet = dc_ ? ui->barMagnetDC : ui->barMagnetAC;
        if (magnet)
            if (auto* c = magnet->GetComponent<BarMagnetController>()) c->ForceSmallAndNormal();
    }
    // Cleared along with the coil's angle below; left set, the next fixed step would turn the coil
    // away from its start again.
    isAxelRot = false;
    if (dc_)
        Show(coilAxelObject, true);
    else
        ShowAxleButton(true);
    if (coilAxelObject && coilObject) {
        coilAxelObject->transform()->SetParent(coilObject->transform(), true);
        if (coilAxelObjectSetPos) {
            engine::DOMove(coilAxelObject->transform(), coilAxelObjectSetPos->transform()->position(), 1);
            engine::DORotate(coilAxelObject->transform(), coilAxelObjectSetPos->transform()->eulerAngles(),
                             1);
        }
    }
    if (coilObject && coilStart)
        coilObject->transform()->SetEulerAngles(coilStart->transform()->eulerAngles());
    if (GeneratorNeedle* n = Needle()) {
        n->NeedleZero();
        // NeedleZero hides the arrows and texts only on the DC bench, so the AC bench relies on
        // these lines.
        Show(n->arrowParent, false);
        Show(n->arrowParentGal, false);
        Show(n->motionArrowP, false);
        n->TextsOn(false);
    }
    // ColorMode toggles, so setting the flag first makes it land on false: the normal materials
    // and the caption "Colour", whatever the mode was before.
    isColorMode = true;
    ColorMode();
}

void ACGenerator::Awake() {
    Thin::Awake();
    // Off until RotateAxel enables it, so the coil's sides set off no swing before the axle is
    // turned.
    if (acHorizontalCol) acHorizontalCol->set_enabled(false);
}

void ACGenerator::OnDestroy() {
    // Only the registered object clears the pointer; destroying a duplicate leaves the live one in
    // place.
    if (instance.get() == this) instance = nullptr;
}

void DCGenerator::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// ---- the needle ----

GeneratorBench* GeneratorNeedle::Bench() const {
    if (dc_) return DCGenerator::instance.get();
    return ACGenerator::instance.get();
}

void GeneratorNeedle::TextsOn(bool on) {
    TextOn(currentText, on);
    TextOn(fieldText, on);
}

void GeneratorNeedle::NeedleClockWise() { Swing(true); }
void GeneratorNeedle::NeedleAntiClockWise() { Swing(false); }

// May run without a bench: the axle then stays put and the small magnet's value is used.
void GeneratorNeedle::Swing(bool clockwise) {
    GeneratorBench* bench = Bench();
    // The AC bench's anticlockwise swing and the DC bench's clockwise one set the axle apart.
    if (bench && clockwise == dc_) bench->DetachAxle();
    Show(arrowParent, true);
    Show(arrowParentGal, true);
    Show(motionArrowP, true);
    TextsOn(true);
    const bool large = bench && bench->isMagnetSize;
    const char* name = dc_ ? (clockwise ? "dcNeedleClockValue" : "dcNeedleAntiClockValue")
                           : (clockwise ? "acNeedleClockValue" : "acNeedleAntiClockValue");
    // Each table holds the small magnet's angle at 0 and the large magnet's at 1.
    needleRot.z = Element(clockwise ? clockValue : antiClockValue, large ? 1 : 0, name, needleRot.z);
    if (needleObject) engine::DOLocalRotate(needleObject->transform(), needleRot, needleRotSpeed);
}

void GeneratorNeedle::NeedleZero() {
    if (dc_) {
        Show(arrowParent, false);
        Show(motionArrowP, false);
        Show(arrowParentGal, false);
        TextsOn(false);
    }
    // 90 degrees is the needle's rest angle on both benches.
    needleRot.z = 90;
    if (needleObject) engine::DOLocalRotate(needleObject->transform(), needleRot, needleRotSpeed);
}

void ACNeedleRoationData::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void DCNeedleRotationData::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// ---- the sides at the marks ----

void CoilSideCrossing::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    const std::string& mark = other->gameObject()->name;
    if (mark == "CollisionCheck_ACHorizontal") {
        auto* ac = ACGenerator::instance.get();
        auto* n = ACNeedleRoationData::instance.get();
        if (!ac || !n) return;
        // Recorded before the swing; the display reads it on the next fixed step.
        ac->isAB = sideAB_;
        // Side AB swings one way, side DC the other; the reversed magnet swaps both.
        if (sideAB_ == ac->isCoilClockWise)
            n->NeedleClockWise();
        else
            n->NeedleAntiClockWise();
        return;
    }
    auto* dc = DCGenerator::instance.get();
    auto* n = DCNeedleRotationData::instance.get();
    if (!dc || !n) return;
    // The DC side changes at the vertical mark, where the needle also returns to rest, and not at
    // the horizontal one as on the AC bench.
    if (mark == "CollisionCheck_DCVertical") {
        if (sideAB_) {
            n->NeedleZero();
            dc->isAB = true;
        } else {
            dc->isAB = false;
            n->NeedleZero();
        }
    } else if (mark == "CollisionCheck_DCHorizontal") {
        // The side plays no part here: with the magnet not reversed, AB and DC both swing the
        // needle clockwise, so the deflection keeps one direction through the whole turn.
        if (dc->isCoilClockWise)
            n->NeedleAntiClockWise();
        else
            n->NeedleClockWise();
    }
}

}  // namespace emiAndgenerators
