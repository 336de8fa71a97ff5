/*
 * Links the kit protractor's events to the laser and the tour. In the guided mode they form a
 * chain: switching the printing opens the turn button, reaching an accepted preset enables
 * dragging, and letting go brings up the camera hint.
 */
#include "experiments/physics/bending_of_light/ProtractorDrag.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/bending_of_light/InstructionDataScriptBendingOfLight.h"
#include "experiments/physics/bending_of_light/Laser.h"

namespace BendingOfLight {

namespace {
InstructionDataScriptBendingOfLight* Tour() { return InstructionDataScriptBendingOfLight::instance.get(); }
bool Guided() { return Tour() && Tour()->isInstructionClick; }
void Interactable(const engine::Ref<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}
}  // namespace

void ProtractorDrag::SetCollider(bool on) {
    if (auto* c = GetComponent<engine::Collider>()) c->set_enabled(on);
}

void ProtractorDrag::Pressed() {
    // Released has to clear this flag again, or the laser would go on treating the protractor as
    // held.
    if (auto* laser = LaserRotation::instance.get()) laser->isProtClick = true;
}

void ProtractorDrag::Dragged() {
    if (Guided()) ShowHint(Tour()->protractorMoveI, false);
}

void ProtractorDrag::Released() {
    if (auto* laser = LaserRotation::instance.get()) laser->isProtClick = false;
    // Reported before the guided test, so placing it counts outside the guided mode too.
    kit::ReportStep(kPlaceProtractor);
    // isCamPanInst makes this hand-over happen once; a later release stops here.
    if (!Guided() || Tour()->isCamPanInst) return;
    SetCollider(false);
    ShowHint(Tour()->protractorMoveI, false);
    ShowHint(Tour()->camPanningI, true);
    Tour()->isCamPanInst = true;
}

void ProtractorDrag::PlacedByGuide() {
    // Without a marker the protractor stays put, yet the step still completes.
    if (protractoMovePos) transform()->localPosition = protractoMovePos->transform()->localPosition;
    Released();
}

void ProtractorDrag::PresetTurned(int count) {
    // Presets 2 and 4 satisfy the step; at 1 or 3 the hint stays and the student turns on.
    if (!Guided() || !kit::Shown(Tour()->prortactorRotateI) || (count != 2 && count != 4)) return;
    Interactable(protRotB, false);
    ShowHint(Tour()->prortactorRotateI, false);
    SetCollider(true);
    ShowHint(Tour()->protractorMoveI, true);
}

void ProtractorDrag::ScaleSwitched(bool) {
    // Either printing will do: a student who switched it before the guided mode switches it back.
    if (!Guided() || !kit::Shown(Tour()->protractorNumberI)) return;
    ShowHint(Tour()->protractorNumberI, false);
    Interactable(protNumberB, false);
    Interactable(protRotB, true);
    ShowHint(Tour()->prortactorRotateI, true);
}

}  // namespace BendingOfLight
