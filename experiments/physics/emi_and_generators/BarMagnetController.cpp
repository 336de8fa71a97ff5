/*
 * Turns two toggles, size and polarity, into effects on the bench that is live. Each one flips its
 * flag, changes the magnet model and then branches on LiveBench() to copy the flag into that
 * bench's controller. On the rod and AC benches, switching a toggle on also reports a guidance
 * step and, in the tour, swaps the cards and locks; switching it off skips both.
 * ForceSmallAndNormal relies on that to reset through the same two methods. The coil bench takes
 * nothing from here.
 */
#include "experiments/physics/emi_and_generators/BarMagnetController.h"

#include "engine/anim/Animator.h"
#include "engine/tween/DOTween.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/emi_and_generators/Generators.h"
#include "experiments/physics/emi_and_generators/LabFrame.h"
#include "experiments/physics/emi_and_generators/RodBench.h"
#include "experiments/physics/emi_and_generators/Tour.h"

namespace emiAndgenerators {

void BarMagnetController::OnDestroy() {
    // Clears the pointer only if it is still this object's, so a replacement that has already
    // registered stays reachable.
    if (instance.get() == this) instance = nullptr;
}

void BarMagnetController::FluxEnableDisable() { isFluxDisable = !isFluxDisable; }

void BarMagnetController::ForceSmallAndNormal() {
    // Preset to true so that the toggle below lands on false: the small magnet is shown, and the
    // tour cards and reports of the large one are passed over. The polarity flag works the same
    // way.
    isMagnetSizeC = true;
    IncreaseBarMagnet();
    isMagnetRot = true;
    RoatateBarMagnet();
}

void BarMagnetController::IncreaseBarMagnet() {
    isMagnetSizeC = !isMagnetSizeC;
    const bool large = isMagnetSizeC;
    Caption(magnetSizeBText, large ? "Decrease Magnet Size" : "Increase Magnet Size");
    Show(smallMagnet, !large);
    Show(largeMagnet, large);
    // Fetched untested and dereferenced only where InTour() holds.
    auto* tour = InstructionDataScriptGenerator::instance.get();
    switch (LiveBench()) {
        case Bench::Coil:
            break;
        case Bench::Rod:
            if (auto* rod = WireAndMagnet::instance.get()) {
                rod->isMagnetSizeWire = large;
                // This break leaves the whole switch, so shrinking the magnet passes on the flag
                // and does nothing more.
                if (!large) break;
                kit::ReportStep(kRodMagnetSize);
                if (InTour()) {
                    Show(tour->increseMagnetWireI, false);
                    Lock(rod->magnetSizeWireB, false);
                    Lock(rod->magnetRotWireB, true);
                    Show(tour->swapPolarityI, true);
                }
            }
            break;
        case Bench::AC:
            if (auto* ac = ACGenerator::instance.get()) ac->isMagnetSize = large;
            if (auto* n = ACNeedleRoationData::instance.get()) n->needleRotSpeed = 4.5f;
            if (!large) break;
            if (InTour()) {
                if (auto* ac = ACGenerator::instance.get()) {
                    Lock(ac->increaseMagnetB, false);
                    Lock(ac->rotMagnetB, true);
                }
                Show(tour->increaseMagnetSizeACI, false);
                Show(tour->swapPolarityACI, true);
            }
            kit::ReportStep(kACMagnetSize);
            break;
        case Bench::DC:
            if (auto* dc = DCGenerator::instance.get()) dc->isMagnetSize = large;
            // The value is a time, so the large magnet's 1.5 against 3 makes for a quicker needle.
            if (auto* n = DCNeedleRotationData::instance.get()) n->needleRotSpeed = large ? 1.5f : 3.f;
            break;
    }
}

void BarMagnetController::RoatateBarMagnet() {
    isMagnetRot = !isMagnetRot;
    const bool reversed = isMagnetRot;
    // The two headings are half a turn apart. Setting the angle outright, not adding to it, keeps
    // repeated toggles from drifting.
    if (magnetP) magnetP->transform()->SetLocalEulerAngles({0, reversed ? 270.f : 90.f, 0});
    auto* tour = InstructionDataScriptGenerator::instance.get();
    switch (LiveBench()) {
        case Bench::Coil:
            break;
        case Bench::Rod:
            if (auto* rod = WireAndMagnet::instance.get()) {
                rod->isMagnetRotWire = reversed;
                Show(rod->fieldFiledC, reversed);
                Show(rod->fieldNoFiledC, !reversed);
                // Either way the hand is also given isRodDown, so its pose depends on the rod's
                // direction as well as on the polarity.
                if (!reversed) {
                    rod->SetHand("IsFieldChange", false);
                    rod->SetHand("IsFNChangeDown", rod->isRodDown);
                    break;
                }
                kit::ReportStep(kRodReverse);
                rod->SetHand("IsFieldChange", true);
                rod->SetHand("IsFDown", rod->isRodDown);
                if (InTour()) {
                    Lock(rod->magnetRotWireB, false);
                    Show(tour->swapPolarityI, false);
                    Show(tour->mediumSpeedWireI, true);
                    Lock(rod->mediumSpeedB, true);
                }
            }
            break;
        case Bench::AC:
            if (auto* ac = ACGenerator::instance.get()) {
                if (ac->rightHandAnim) ac->rightHandAnim->SetBool("IsFieldChange", reversed);
                // Stops the coil's running tween before the direction flag changes, as a tween
                // already under way would carry on towards its old target.
                if (ac->coilObject) engine::DOTween::Kill(ac->coilObject->transform());
                ac->isCoilClockWise = reversed;
                if (!reversed) break;
                if (InTour()) {
                    Lock(ac->rotMagnetB, false);
                    Show(tour->swapPolarityACI, false);
                    Lock(ac->roateAxel, true);
                    Show(tour->axelClickI, true);
                }
                kit::ReportStep(kACReverse);
            }
            break;
        case Bench::DC:
            if (auto* dc = DCGenerator::instance.get()) {
                dc->isCoilClockWise = reversed;
                if (dc->rightHandAnim) dc->rightHandAnim->SetBool("IsFieldChangeDc", reversed);
            }
            break;
    }
}

}  // namespace emiAndgenerators
