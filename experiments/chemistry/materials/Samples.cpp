/*
 * Turns hovering and clicking on a sample into work on whichever bench is active, using flags in
 * MetalPropertiesTypes to pick the bench and sample_ to pick the objects on it. A click goes
 * through Click to one handler per bench; the malleability, ductility and circuit handlers reset
 * the bench, raise the sample's flag, hide its panel and set the piece moving, while the heat
 * handler adds rods without a reset. The same flags keep a chosen sample's panel from showing on
 * hover. While the tour is on, the handlers also switch its hints and open or close colliders.
 */
#include "experiments/chemistry/materials/Samples.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/materials/Conduction.h"
#include "experiments/chemistry/materials/Ductility.h"
#include "experiments/chemistry/materials/Frame.h"
#include "experiments/chemistry/materials/Tour.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace Materials {

using engine::GameObject;

namespace {
MetalPropertiesTypes* Types() { return MetalPropertiesTypes::instance.get(); }

// The ductility rod, its drawing's bool, its panel and its flag of each material but coal.
struct RodRow {
    // Pointers to members let one row serve any controller instance; they are bound with d->* at
    // the time of use.
    engine::Ref<GameObject> DuctilityController::*rod;
    const char* drawing;
    engine::Ref<GameObject> DuctilityController::*panel;
    bool DuctilityController::*flag;
};
// Indexed by the Sample value, so the rows must keep the enum's order from Gold (0) to Wood (4).
// Coal would be 5 and has no row, so callers must turn it away first.
const RodRow kRods[] = {
    {&DuctilityController::goldRod, "DGSet", &DuctilityController::goldDPanel, &DuctilityController::isDGold},
    {&DuctilityController::silverRod, "DSSet", &DuctilityController::silverDPanel, &DuctilityController::isDSilver},
    {&DuctilityController::ironRod, "DISet", &DuctilityController::ironDPanel, &DuctilityController::isDIron},
    {&DuctilityController::aluminiumRod, "DASet", &DuctilityController::aluminiumDpanel,
     &DuctilityController::isDAluminium},
    {&DuctilityController::woodRod, "DWSet", &DuctilityController::woodDPanel, &DuctilityController::isDWood},
};

void SetAnimatorBool(GameObject* go, const char* name, bool on) {
    if (!go) return;
    if (auto* a = go->GetComponent<engine::Animator>()) a->SetBool(name, on);
}
}  // namespace

// Each metal flattens half as fast as the one before it in the enum. Wood and coal take the
// default of 0, so ScaleChange leaves their size alone.
float MaterialSample::Increment(Sample s) {
    switch (s) {
        case Sample::Gold: return 0.0002f;
        case Sample::Silver: return 0.0001f;
        case Sample::Iron: return 0.00005f;
        case Sample::Aluminium: return 0.000025f;
        default: return 0;
    }
}

// For gold, three blows add 0.0002, 0.0004 and 0.0006, in all 0.0012 to the width and depth and
// the same off the height. Since the change builds on the current localScale, putting a block back
// needs both its scale and scaleC restored. Without a block the method returns before scaleC
// grows.
void MaterialSample::ScaleChange() {
    MalleabilityController* mc = MalleabilityController::instance.get();
    GameObject* block = mc ? mc->Block(sample_) : nullptr;
    if (!block) return;
    // The accumulator grows each blow, so the n-th blow widens and thins the block by n increments.
    scaleC += Increment(sample_);
    engine::Vector3 s = block->transform()->localScale;
    block->transform()->localScale = {s.x + scaleC, s.y - scaleC, s.z + scaleC};
}

// Shows a panel only for a sample not yet chosen on that bench. The bench flags are tested one by
// one rather than as alternatives.
void MaterialSample::OnMouseOver() {
    MetalPropertiesTypes* t = Types();
    MalleabilityController* mc = MalleabilityController::instance.get();
    // Coal is dealt with before the bench flags are read, which also keeps its value away from the
    // rod table below.
    if (sample_ == Sample::Coal) {
        if (mc) kit::Show(mc->coalMPanel, !mc->isMCoal);
        return;
    }
    if (!t) return;
    if (t->isMalleability && mc) kit::Show(mc->Panel(sample_), !mc->Flag(sample_));
    if (t->isDuctility)
        if (DuctilityController* d = DuctilityController::instance.get()) {
            const RodRow& r = kRods[static_cast<int>(sample_)];
            kit::Show(d->*r.panel, !(d->*r.flag));
        }
    if (t->isConductionOfElectricity)
        if (ConductionOfElectricity* e = ConductionOfElectricity::instance.get()) kit::Show(e->Panel(sample_), !e->Flag(sample_));
    if (t->isConductionOfHeat)
        if (ConductionOfHeat* h = ConductionOfHeat::instance.get()) kit::Show(h->Panel(sample_), !h->Flag(sample_));
}

// Hides without looking at the chosen flag, so a panel cannot stay up when the sample is clicked
// while hovered.
void MaterialSample::OnMouseExit() {
    MetalPropertiesTypes* t = Types();
    MalleabilityController* mc = MalleabilityController::instance.get();
    if (sample_ == Sample::Coal) {
        if (mc) kit::Show(mc->coalMPanel, false);
        return;
    }
    if (!t) return;
    if (t->isMalleability && mc) kit::Show(mc->Panel(sample_), false);
    if (t->isDuctility)
        if (DuctilityController* d = DuctilityController::instance.get())
            kit::Show(d->*kRods[static_cast<int>(sample_)].panel, false);
    if (t->isConductionOfElectricity)
        if (ConductionOfElectricity* e = ConductionOfElectricity::instance.get()) kit::Show(e->Panel(sample_), false);
    if (t->isConductionOfHeat)
        if (ConductionOfHeat* h = ConductionOfHeat::instance.get()) kit::Show(h->Panel(sample_), false);
}

void MaterialSample::OnMouseDown() { Click(); }

// The malleability handler comes before the coal check because that is the one bench coal belongs
// to; the check then protects the rod lookup in ClickDuctility.
void MaterialSample::Click() {
    MetalPropertiesTypes* t = Types();
    if (!t) return;
    if (t->isMalleability) ClickMalleability();
    if (sample_ == Sample::Coal) return;  // coal is only a malleability sample
    if (t->isDuctility) ClickDuctility();
    if (t->isConductionOfElectricity) ClickCircuit();
    if (t->isConductionOfHeat) ClickHeat();
}

namespace {
// Gold and silver ignore a second click on themselves; the others repeat the whole choice.
bool IgnoresRepeat(Sample s) { return s == Sample::Gold || s == Sample::Silver; }
}  // namespace

// A repeated click on chosen gold or silver ends here, while iron, aluminium, wood and coal go
// through the reset and the move again.
void MaterialSample::ClickMalleability() {
    MalleabilityController* mc = MalleabilityController::instance.get();
    if (!mc || (IgnoresRepeat(sample_) && mc->Flag(sample_))) return;
    // The reset precedes the new flag, so the choice made by this click is what remains standing.
    mc->ResetMetalPosition();
    mc->Flag(sample_) = true;
    kit::Show(mc->Panel(sample_), false);
    GameObject* block = mc->Block(sample_);
    GameObject* at = mc->SetPos(sample_);
    if (block && at) engine::DOMove(block->transform(), at->transform()->position(), 1);
    int i = static_cast<int>(sample_);
    // The question images follow the enum's order, and the size check allows for a shorter list.
    // Without a UI the tint falls back to white.
    if (UIManagerMaterials* ui = UIManagerMaterials::instance.get(); i < static_cast<int>(mc->metalQuetionImages.size()))
        Tint(mc->metalQuetionImages[i].get(), ui ? ui->clickColor : engine::Color::white());
    // The tour uses gold and coal alone on this bench. Gold's collider goes off so the block
    // cannot be picked again while the hammer hint is up.
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) {
        if (sample_ == Sample::Gold) {
            kit::Show(tour->goldClickI, false);
            SetCollider(block, false);
            kit::Show(tour->startHammerI, true);
        } else if (sample_ == Sample::Coal) {
            kit::Show(tour->coalClickI, false);
            kit::Show(tour->startHammerI, true);
        }
    }
    // Both steps are put forward whichever sample was clicked; nothing here chooses between them.
    kit::ReportStepAtGate(kChooseBlock);
    kit::ReportStepAtGate(kChooseCoal);
}

// Same pattern as the hammer bench, except that the piece is moved by its animator: the row
// supplies the rod and the name of its drawing bool.
void MaterialSample::ClickDuctility() {
    DuctilityController* d = DuctilityController::instance.get();
    if (!d) return;
    const RodRow& r = kRods[static_cast<int>(sample_)];
    if (IgnoresRepeat(sample_) && d->*r.flag) return;
    d->ResetRods();
    d->*r.flag = true;
    kit::Show(d->*r.panel, false);
    SetAnimatorBool((d->*r.rod).get(), r.drawing, true);
    // The tour draws gold alone. Its rod is locked and fast forward, switched off at the tour's
    // start, becomes available for the drawing.
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On(); tour && sample_ == Sample::Gold) {
        kit::Show(tour->goldRodI, false);
        SetCollider(d->goldRod.get(), false);
        kit::Show(tour->fasetForwardI, true);
        if (UIManagerMaterials* ui = UIManagerMaterials::instance.get(); ui && ui->fastForwardB)
            ui->fastForwardB->interactable = true;
    }
    kit::ReportStepAtGate(kChooseRod);
    kit::ReportStepAtGate(kAnotherRod);
}

// Moves the sample into the gap over one second, while the wire for that sample is set straight
// away without waiting for the move.
void MaterialSample::ClickCircuit() {
    ConductionOfElectricity* e = ConductionOfElectricity::instance.get();
    if (!e || (IgnoresRepeat(sample_) && e->Flag(sample_))) return;
    e->ResetCElectricity();
    e->Flag(sample_) = true;
    kit::Show(e->Panel(sample_), false);
    GameObject* piece = e->Sample_(sample_);
    GameObject* gap = e->GapPos(sample_);
    if (piece && gap) engine::DOMove(piece->transform(), gap->transform()->position(), 1);
    e->WireWith(e->Wire(sample_));
    if (InstructionDataScriptMaterials* tour = InstructionDataScriptMaterials::On()) {
        // The tour goes gold, wood, observe: the gold click opens the wood block, and the wood
        // click closes the gold one so the circuit stays as it is for the observation.
        if (sample_ == Sample::Gold) {
            kit::Show(tour->goldBlockI, false);
            SetCollider(e->woodCE.get(), true);
            kit::Show(tour->woodBlockI, true);
        } else if (sample_ == Sample::Wood) {
            kit::Show(tour->woodBlockI, false);
            SetCollider(e->goldCE.get(), false);
            kit::Show(tour->observeCElectricityI, true);
        }
    }
    kit::ReportStepAtGate(kPutSample);
}

// Nothing is reset, since the rods stand on this bench together. A repeated click therefore skips
// the flag, the animation and the report, but can still reach the tour's hints below.
void MaterialSample::ClickHeat() {
    ConductionOfHeat* h = ConductionOfHeat::instance.get();
    if (!h) return;
    bool setNow = !h->Flag(sample_);
    if (setNow) {
        h->Flag(sample_) = true;
        SetAnimatorBool(h->Rod(sample_), ConductionOfHeat::SetBool(sample_), true);
        kit::ReportStep(kSetCandle);
    }
    // The rest is the tour's chain of hints: silver, gold, wood, iron, aluminium. Each case hides
    // its own hint and, up to iron, shows the next rod's and opens its collider.
    if (!InstructionDataScriptMaterials::On()) return;
    switch (sample_) {
        case Sample::Gold:
            // Without this a second click on gold would bring the wood hint back after the tour
            // had moved past it.
            if (!setNow) return;
            kit::Show(h->goldInstImg, false);
            kit::Show(h->woodInstImg, true);
            SetCollider(h->woodObject.get(), true);
            return;
        case Sample::Silver:
            kit::Show(h->silverInstImg, false);
            SetCollider(h->goldObject.get(), true);
            kit::Show(h->goldInstImg, true);
            return;
        case Sample::Iron:
            kit::Show(h->ironInstImg, false);
            kit::Show(h->aluminiumInstImg, true);
            SetCollider(h->aluminiumObject.get(), true);
            return;
        case Sample::Aluminium:
            // Aluminium is the last rod, so its first click closes the candle hint and leads to
            // the burner; a later click must not show the burner hint again.
            if (!setNow) return;
            kit::Show(h->aluminiumInstImg, false);
            kit::Show(InstructionDataScriptMaterials::On()->setallCandlesI, false);
            kit::Show(InstructionDataScriptMaterials::On()->burnerOnI, true);
            return;
        case Sample::Wood:
            kit::Show(h->woodInstImg, false);
            kit::Show(h->ironInstImg, true);
            SetCollider(h->ironObject.get(), true);
            return;
        case Sample::Coal:
            return;
    }
}

// The heat bench's rods open one by one: silver, gold, wood, iron, aluminium.
void SilverController::EnableGoldColliderHeat() {
    // Opens the next rod without asking whether the tour is on, whereas ClickHeat returns before
    // its own collider changes when it is off.
    if (ConductionOfHeat* h = ConductionOfHeat::instance.get()) SetCollider(h->goldObject.get(), true);
}
void GoldControllerScript::EnableWoodCollider() {
    if (ConductionOfHeat* h = ConductionOfHeat::instance.get()) SetCollider(h->woodObject.get(), true);
}
void WoodController::EnableIronCollider() {
    if (ConductionOfHeat* h = ConductionOfHeat::instance.get()) SetCollider(h->ironObject.get(), true);
}
void IronController::EnableAluminiumCollider() {
    if (ConductionOfHeat* h = ConductionOfHeat::instance.get()) SetCollider(h->aluminiumObject.get(), true);
}

}  // namespace Materials
