/*
 * Cuts the insulation off the four wires and can put it back. A press starts the cutter's
 * animation and turns its collider off; the colour methods send off the pieces at insulatorindex,
 * first 0 and after ChangeIndex 1. CutterMovementDone closes the cut: it sets isInsuRemoved, which
 * lets Update free the tour's Next button, and hands the pieces over to the bench.
 * WireInsulatorReset gives them back to their wires.
 */
#include "experiments/physics/electric_ckt/WireCutterController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/electric_ckt/LabFrame.h"
#include "experiments/physics/electric_ckt/SelectElectricCktTypes.h"
#include "framework/instructions/InstructionDisplayer.h"
#include "framework/instructions/InstructionsManager.h"

namespace electricCkt {

namespace {
constexpr char kCutting[] = "IsCutterS";

void SetCutting(const engine::Ref<engine::Animator>& anim, bool on) {
    if (auto* a = anim.get()) a->SetBool(kCutting, on);
}
}  // namespace

void WireCutterController::Start() { SetCutting(cutterAnim, false); }

// The tour's cutter card waits for the cut: its Next stays locked until the insulation is off, so
// "Drag the red wire" never comes while the cutter still sweeps (or before it has been pressed).
void WireCutterController::Update() {
    framework::InstructionsManager* cards = kit::SceneTour();
    engine::Button* next =
        cards && cards->uIInstructionDisplayer ? cards->uIInstructionDisplayer->nextButton.get() : nullptr;
    if (!next) return;
    const bool hold = IsGuided() && !isInsuRemoved && kit::AtCard(kCutterCard, cards);
    // The button is written only when the answer changes: locked on reaching the cutter's card,
    // freed once after the cut. Written on every frame, it would override whatever else sets this
    // button.
    if (hold == heldNext_) return;
    heldNext_ = hold;
    next->interactable = !hold;
}

void WireCutterController::OnMouseEnter() { kit::Show(cutterPanel, true); }
void WireCutterController::OnMouseExit() { kit::Show(cutterPanel, false); }

void WireCutterController::OnMouseUpAsButton() {
    // CutterClickInstruction turns this collider off, so a second press during the sweep does not
    // start the cut again.
    if (auto* c = cutterBoxCol.get(); c && !c->enabled()) return;
    CutterClickInstruction();
}

void WireCutterController::CutterClickInstruction() {
    SetCutting(cutterAnim, true);
    if (auto* c = cutterBoxCol.get()) c->set_enabled(false);
    kit::Show(cutterPanel, false);
    // In the tour only the first wire, the red one, can be taken, as the next card asks for it.
    if (IsGuided())
        for (size_t i = 0; i < wires.size(); ++i) SetColliders(wires[i], i == 0);
}

// Each colour has its own list of pieces and a matching list of end poses, both read at
// insulatorindex. An index beyond either list moves nothing, and neither does a negative one,
// which becomes a huge number in the cast.
void WireCutterController::FlyOff(const Objects& pieces, const Objects& to) {
    const size_t k = static_cast<size_t>(insulatorindex);
    if (k >= pieces.size() || k >= to.size()) return;
    engine::GameObject* piece = pieces[k].get();
    engine::GameObject* pose = to[k].get();
    if (!piece || !pose) return;
    engine::DOMove(piece->transform(), pose->transform()->position(), insuRemoveSpeed);
    engine::DORotate(piece->transform(), pose->transform()->eulerAngles(), insuRemoveSpeed);
}

void WireCutterController::RedInsulator() { FlyOff(redInsuObject, redInsuChangePos); }
void WireCutterController::BlackInsulator() { FlyOff(blackInsuObject, blackInsuChangePos); }
void WireCutterController::GreenInsulator() { FlyOff(greenInsuObject, greenInsuChangePos); }
void WireCutterController::YellowInsulator() { FlyOff(yellowInsuObject, yellowInsuChangePos); }
void WireCutterController::ChangeIndex() { insulatorindex = 1; }

void WireCutterController::CutterMovementDone() {
    isInsuRemoved = true;
    SetCutting(cutterAnim, false);
    // Back to the first piece, ready for another cut.
    insulatorindex = 0;
    // The wires are bare only now: the hint and the tour's card ask for the red wire from here,
    // not while the cutter is still sweeping.
    kit::ReportStep(kCutInsulation);
    NextCardIfGuided();
    // The cut pieces stay where they fell when the wires are put in place.
    SelectElectricCktTypes* setups = SelectElectricCktTypes::instance.get();
    engine::GameObject* bench = setups ? setups->bulbCellObject.get() : nullptr;
    if (!bench) return;
    // The true keeps each piece's place in the world as its parent changes, so it does not jump.
    for (const Objects* pieces : {&redInsuObject, &blackInsuObject, &greenInsuObject, &yellowInsuObject})
        for (auto& p : *pieces)
            if (auto* go = p.get()) go->transform()->SetParent(bench->transform(), true);
}

void WireCutterController::WireInsulatorReset() {
    // The rows follow the order of wires and wiresResetPos: w = 0 is red, then black, green and
    // yellow, while k is the first or second piece. A new order in one list has to be made in all
    // of them.
    const Objects* pieces[] = {&redInsuObject, &blackInsuObject, &greenInsuObject, &yellowInsuObject};
    const Objects* rests[] = {&redInsuResetPos, &blackInsuResetPos, &greenInsuResetPos, &yellowInsuResetPos};
    for (size_t w = 0; w < 4; ++w) {
        engine::GameObject* wire = w < wires.size() ? wires[w].get() : nullptr;
        for (size_t k = 0; k < 2; ++k) {
            engine::GameObject* piece = k < pieces[w]->size() ? (*pieces[w])[k].get() : nullptr;
            engine::GameObject* rest = k < rests[w]->size() ? (*rests[w])[k].get() : nullptr;
            if (!piece) continue;
            // The wire has to be the parent again before the local pose is written, or the rest
            // position would be measured from the bench.
            if (wire) piece->transform()->SetParent(wire->transform(), true);
            // Ends a flight still under way, which would otherwise pull the piece off its wire
            // again.
            engine::DOKill(piece->transform());
            if (rest) {
                piece->transform()->localPosition = rest->transform()->localPosition;
                piece->transform()->localRotation = rest->transform()->localRotation;
            }
        }
    }
    for (size_t w = 0; w < wires.size() && w < wiresResetPos.size(); ++w) {
        engine::GameObject* wire = wires[w].get();
        engine::GameObject* rest = wiresResetPos[w].get();
        if (!wire || !rest) continue;
        engine::DOKill(wire->transform());
        // All wires can be taken again, including those the tour locked at the cut.
        SetColliders(wire, true);
        wire->transform()->localPosition = rest->transform()->localPosition;
        wire->transform()->localRotation = rest->transform()->localRotation;
    }
}

}  // namespace electricCkt
