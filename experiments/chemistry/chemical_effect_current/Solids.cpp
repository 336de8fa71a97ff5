/*
 * Runs the solids bench, where a pressed block travels into the tester's gap and the bulb shows
 * whether it conducts. A press first sends every block home and then moves the pressed one to the
 * gap; the tester's trigger, not the press, decides when it counts as being there. The trigger
 * finds the block's row by its tag and sets the lights, the bulb's emission and the result images
 * from it. Blocks and tester share the in-tester flags, which stop a tested block from being
 * pressed again. During the tour, a press also moves the hints along.
 */
#include "experiments/chemistry/chemical_effect_current/Solids.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/chemistry/chemical_effect_current/Frame.h"
#include "experiments/chemistry/chemical_effect_current/Tour.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace ChemicalEffectCurrent {

using engine::GameObject;

namespace {

// The rows must stand in the order of Block's values, because RowOf uses the value as an index.
// Iron's lights are the weakest of the conductors (0.75 and 1.5), silver's the strongest (1.25 and
// 2.5).
const BlockRow kRows[kBlocks] = {
    {Block::Copper, "copper", "CEffect_C", true, 1.f, 2.f},
    {Block::Silver, "silver", "CEffect_S", true, 1.25f, 2.5f},
    {Block::Iron, "iron", "CEffect_I", true, 0.75f, 1.5f},
    {Block::Glass, "glass", "CEffect_G", false, 0, 0},
    {Block::Wood, "wood", "CEffect_W", false, 0, 0},
    {Block::Rubber, "rubber", "CEffect_R", false, 0, 0},
};

int Index(Block b) { return static_cast<int>(b); }

// Gives null for an index outside the list, so a list filled only in part is not read past its
// end.
GameObject* At(const std::vector<engine::Ref<GameObject>>& list, int k) {
    return k >= 0 && k < static_cast<int>(list.size()) ? list[k].get() : nullptr;
}

std::shared_ptr<engine::Material> BulbMaterial() {
    UIManagerChemicalEffectCurrent* ui = UIManagerChemicalEffectCurrent::instance.get();
    return ui ? ui->bulbMat : nullptr;
}

}  // namespace

const BlockRow& RowOf(Block b) { return kRows[Index(b)]; }

// Null means the collider is not a block, and both trigger handlers then leave the flags alone.
const BlockRow* RowOfTag(const std::string& tag) {
    for (const BlockRow& r : kRows)
        if (tag == r.tag) return &r;
    return nullptr;
}

// ---- the tester in the gap ----

bool& ConductionOfElectricityC::InTester(Block b) {
    // The order must match Block's values. The caller gets a reference, so it can set the flag as
    // well as read it.
    bool* flags[] = {&isCopper, &isSilver, &isIron, &isGlass, &isWood, &isRubber};
    return *flags[Index(b)];
}

GameObject* ConductionOfElectricityC::BlockObject(Block b) const { return At(objectBlocks, Index(b)); }

GameObject* ConductionOfElectricityC::Panel(Block b) const {
    const engine::Ref<GameObject>* panels[] = {&copperPanel, &silverPanel, &ironPanel,
                                               &glassPanel,  &woodPanel,   &rubberPanel};
    return panels[Index(b)]->get();
}

// Wood has its own resting place in the gap if one is set; otherwise it uses the common one.
GameObject* ConductionOfElectricityC::TestPosition(Block b) const {
    return b == Block::Wood && woodSetPos ? woodSetPos.get() : objectSetPos.get();
}

void ConductionOfElectricityC::Glow(bool lit, float range, float intensity) {
    kit::Show(haloBulb, lit);
    kit::Show(bulbGlow, lit);
    // Range and intensity matter only when lit, so the zeros in the insulators' rows never reach a
    // light.
    if (!lit) return;
    if (haloBulb)
        if (auto* l = haloBulb->GetComponent<engine::Light>()) l->range = range;
    if (bulbGlow)
        if (auto* l = bulbGlow->GetComponent<engine::Light>()) l->intensity = intensity;
}

void ConductionOfElectricityC::OnTriggerEnter(engine::Collider* other) {
    const BlockRow* row = other ? RowOfTag(other->gameObject()->tag) : nullptr;
    if (!row) return;
    Glow(row->conducts, row->haloRange, row->glowIntensity);
    if (auto m = BulbMaterial()) row->conducts ? m->EnableKeyword("_EMISSION") : m->DisableKeyword("_EMISSION");
    InTester(row->block) = true;
    // The result image stays on after the block leaves: neither the exit nor the reset turns it
    // back.
    kit::Show(At(bulbGlowImages, Index(row->block)), true);
    kit::Show(At(testing, Index(row->block)), false);
}

void ConductionOfElectricityC::OnTriggerExit(engine::Collider* other) {
    if (auto m = BulbMaterial()) m->DisableKeyword("_EMISSION");
    const BlockRow* row = other ? RowOfTag(other->gameObject()->tag) : nullptr;
    if (!row) return;
    Glow(false, 0, 0);
    InTester(row->block) = false;
}

void ConductionOfElectricityC::ResetBlockPosition() {
    // Every block leaves the gap: the tester is empty from now on, also when the bench is hidden
    // before the block's way out of the gap is seen.
    for (int k = 0; k < kBlocks; ++k) InTester(static_cast<Block>(k)) = false;
    Glow(false, 0, 0);
    if (auto m = BulbMaterial()) m->DisableKeyword("_EMISSION");
    for (int k = 0; k < kBlocks; ++k) {
        GameObject* block = At(objectBlocks, k);
        GameObject* home = At(objectResetPos, k);
        if (!block || !home) continue;
        // Without this the old move would go on pulling the block towards the gap.
        engine::DOKill(block->transform());  // a block still on its way to the gap turns back
        engine::DOMove(block->transform(), home->transform()->position(), blockMoveSpeed);
    }
}

// ---- the blocks ----

void BlockControllerCEffect::OnMouseOver() {
    ConductionOfElectricityC* c = ConductionOfElectricityC::instance.get();
    if (c && !c->InTester(block_)) kit::Show(c->Panel(block_), true);
}

void BlockControllerCEffect::OnMouseExit() {
    if (ConductionOfElectricityC* c = ConductionOfElectricityC::instance.get()) kit::Show(c->Panel(block_), false);
}

void BlockControllerCEffect::OnMouseDown() {
    ConductionOfElectricityC* c = ConductionOfElectricityC::instance.get();
    // A block still on its way is not flagged yet, so pressing it again restarts its move.
    if (!c || c->InTester(block_)) return;
    // Must come before the move below, since it sends the pressed block home too.
    c->ResetBlockPosition();
    if (GameObject* at = c->TestPosition(block_)) {
        // Cancels the homeward move just started for this block, leaving the move to the gap as
        // the only one.
        engine::DOKill(transform());
        engine::DOMove(transform(), at->transform()->position(), c->blockMoveSpeed);
    }
    kit::Show(c->Panel(block_), false);
    // A block without a flag has no step to report; with one, the step is reported once and later
    // presses skip it.
    if (bool* flag = StepFlag(); flag && !*flag) {
        kit::ReportStep(*PressStep());
        *flag = true;
    }
    InstructionDataScriptCurrentEffects* tour = InstructionDataScriptCurrentEffects::On();
    if (!tour) return;
    // The tour's order: each block's hint shown by the bulb's observation before it; its press
    // locks the block tested before it.
    switch (block_) {
        case Block::Copper:
            kit::Show(tour->copperClickI, false);
            break;
        case Block::Silver:
            kit::Show(tour->silverClickI, false);
            SetClickable(c->BlockObject(Block::Copper), false);
            break;
        case Block::Iron:
            kit::Show(tour->ironClickI, false);
            SetClickable(c->BlockObject(Block::Silver), false);
            break;
        case Block::Glass:
            kit::Show(tour->glassClickI, false);
            SetClickable(c->BlockObject(Block::Iron), false);
            break;
        case Block::Wood:
            kit::Show(tour->woodClicKI, false);
            SetClickable(c->BlockObject(Block::Glass), false);
            break;
        case Block::Rubber:
            kit::Show(tour->rubberClickI, false);
            SetClickable(c->BlockObject(Block::Wood), false);
            kit::Show(tour->observeChartI, true);
            // Rubber is the last block, so it returns early and the chart hint appears instead of
            // the bulb hint.
            return;
    }
    kit::Show(tour->observeBulbBI, true);
}

}  // namespace ChemicalEffectCurrent
