#include "experiments/biology/mo3/InstructionDataScript.h"

#include "engine/ui/Button.h"
#include "experiments/biology/mo3/MO3UIStateBridge.h"
#include "experiments/kit/common/Children.h"

namespace MO3 {

namespace {

using IDS = InstructionDataScript;
const InstructionDataScript::Hint IDS::* const kHints[] = {
    &IDS::preservationMethodClickI,
    &IDS::chemicalMethodClickI,
    &IDS::sodiumMetabisulphateClickI,
    &IDS::SodiumBenzoateClickI,
    &IDS::commonSaltClickI,
    &IDS::saltContainerClickI,
    &IDS::fishTrayClickI,
    &IDS::fridgeTopDoorClickI,
    &IDS::sugarClickI,
    &IDS::strBowlClickI,
    &IDS::sugBowlClickI,
    &IDS::inductionONClickI,
    &IDS::spatulaClickI,
    &IDS::inductionOFFClickI,
    &IDS::panClickI,
    &IDS::observTimeClickI,
    &IDS::jarClickI,
    &IDS::resetClickI,
    &IDS::oilVinegarClickI,
    &IDS::oilBottleClickI,
    &IDS::observOilJarI,
    &IDS::vinegarBottleClickI,
    &IDS::observVinegarJarI,
    &IDS::reserOilVinegarI,
    &IDS::pasteurizationClickI,
    &IDS::milkJarClickI,
    &IDS::inductionPaOnI,
    &IDS::inductionPaOffI,
    &IDS::panPaClickI,
    &IDS::observTimerPaI,
    &IDS::jarPaClickI,
    &IDS::fridgeBDoorClickI,
    &IDS::resetPaClickI,
    &IDS::storagePackCLickI,
    &IDS::packageFoodClickI,
    &IDS::pfClickDragI,
    &IDS::vacuumFoodClickI,
    &IDS::vfClickDragI,
    &IDS::storedFoodClickI,
    &IDS::sfClickDragI,
    &IDS::nitrogenCycleClickI,
    &IDS::nitFixationClickI,
    &IDS::nitAssiClickI,
    &IDS::nitAmmonClickI,
    &IDS::nitrificationClickI,
    &IDS::denitrificationClickI,
    &IDS::congratsClickI,
};

}  // namespace

InstructionDataScript* InstructionDataScript::Running() {
    return instance && instance->isInstructionClick ? instance.get() : nullptr;
}

void InstructionDataScript::BeforeTourStarts() {
    if (auto* bridge = MO3UIStateBridge::instance.get()) bridge->Reset();
}

void InstructionDataScript::LockTopicButtons() {
    auto* bridge = MO3UIStateBridge::instance.get();
    if (!bridge) return;
    SimulationCount v = SplitManager::Variant();
    if (v == SimulationCount::Simulation2) return;
    for (auto* b : {bridge->preservationMethodBtn.get(), bridge->storagePackagingBtn.get()})
        if (b) b->interactable = false;
    if (v == SimulationCount::Original && bridge->nitrogenBtn) bridge->nitrogenBtn->interactable = false;
}

void InstructionDataScript::AfterOrbitLesson() {
    kit::Show(preservationMethodClickI, true);
    if (auto* views = kit::ViewSwitch::Of(bus)) views->FrontView();
    if (auto* bridge = MO3UIStateBridge::instance.get(); bridge && bridge->preservationMethodBtn)
        bridge->preservationMethodBtn->interactable = true;
}

}  // namespace MO3

namespace MO3 {

void InstructionDataScript::TakeDownHints() {
    for (auto h : kHints) kit::Show(this->*h, false);
}

void InstructionDataScript::ShowOnly(const Hint& hint) {
    TakeDownHints();
    kit::Show(hint, true);
}

}  // namespace MO3
