/*
 * Decides which topic buttons can be pressed as the guided tour moves on. Each end handler locks
 * the topic just finished and unlocks the following one through the bridge, and the end of the
 * bacteria topics opens the virus branch when both are shown.
 */
#include "experiments/biology/mo1/InstructionDataScript.h"

#include "engine/ui/Button.h"
#include "experiments/biology/mo1/MO1UIStateBridge.h"
#include "experiments/biology/mo1/SplitManager.h"

namespace MO1 {

namespace {
// Null when the browser is not this module's bridge; callers check for that and then do nothing.
MO1UIStateBridge* Bridge(const engine::Ref<kit::TopicBrowser>& b) {
    return dynamic_cast<MO1UIStateBridge*>(b.get());
}
}  // namespace

bool InstructionDataScript::ShowsBothBranches() const { return SplitManager::Mode() == SplitModes::None; }

// The third number of the path picks the topic: after the bacteria concept, {0, 0, 1, 1} goes on
// while {0, 0, 0, 1} and {0, 0, 2, 1} go off.
void InstructionDataScript::SubTopicButtons(int branch, bool conceptOn, bool usefulOn, bool harmfulOn) {
    auto* bridge = Bridge(uiBridge);
    if (!bridge) return;
    bridge->SetInteractable({branch, 0, 0, 1}, conceptOn);
    bridge->SetInteractable({branch, 0, 1, 1}, usefulOn);
    bridge->SetInteractable({branch, 0, 2, 1}, harmfulOn);
}

void InstructionDataScript::OnBacteriaConceptEnd() { SubTopicButtons(0, false, true, false); }
void InstructionDataScript::OnBacteriaUsefulEnd() { SubTopicButtons(0, false, false, true); }

void InstructionDataScript::OnBHarmfulEnd() {
    SubTopicButtons(0, false, false, false);
    if (ShowsBothBranches())
        if (auto* bridge = Bridge(uiBridge)) bridge->SetInteractable({1, 1}, true);
}

void InstructionDataScript::OnVConceptEnd() {
    if (ShowsBothBranches()) SubTopicButtons(1, false, true, false);
}
void InstructionDataScript::OnVUsefulEnd() {
    if (ShowsBothBranches()) SubTopicButtons(1, false, false, true);
}
void InstructionDataScript::OnVHarmfulEnd() {
    if (ShowsBothBranches()) SubTopicButtons(1, false, false, false);
}

void InstructionDataScript::LockTopicButtons() {
    auto* bridge = Bridge(uiBridge);
    if (!bridge) return;
    bridge->SetInteractable({0, 1}, false);
    if (ShowsBothBranches()) bridge->SetInteractable({1, 1}, false);
}

// With both branches shown neither select panel opens here. Only {0, 1} is unlocked; {1, 1} stays
// locked until OnBHarmfulEnd().
void InstructionDataScript::AfterOrbitLesson() {
    SplitModes split = SplitManager::Mode();
    if (split == SplitModes::Virus && virusSelectI) virusSelectI->SetActive(true);
    if (split == SplitModes::Bacteria && bacteriaSelectI) bacteriaSelectI->SetActive(true);
    if (auto* bridge = Bridge(uiBridge)) bridge->SetInteractable({0, 1}, true);
}

}  // namespace MO1
