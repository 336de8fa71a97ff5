/*
 * Runs the action a gate's tables hold for the shown card: the freeing row after a wait once the
 * gate is enabled, the locking row at once when it is disabled. A card with no row runs nothing.
 */
#include "experiments/kit/gaslaw/CardGate.h"

#include "engine/ui/Button.h"
#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/holders/TabHolders.h"
#include "framework/instructions/InstructionsManager.h"

namespace kit::gaslaw {

std::string CardGate::CurrentCard() const {
    framework::InstructionsManager* m = instructionsManager ? instructionsManager.get() : SceneInstructions();
    if (!m || m->instructionCounter < 0 ||
        m->instructionCounter >= static_cast<int>(m->allInstructions.size()))
        return {};
    return m->allInstructions[m->instructionCounter].name;
}

void CardGate::LockTabs() {
    for (auto& tab : lockedTabs) Usable(tab.get(), false);
}

void CardGate::OnEnable() {
    // At once: the press that brought the card on may have lit them.
    LockTabs();
    StartCoroutine(Delayed());
}

engine::Routine CardGate::Delayed() {
    co_await engine::WaitForSeconds(CardWait(defaultWait));
    Rows rows = Freeing();
    if (auto it = rows.find(CurrentCard()); it != rows.end()) it->second();
    // Locked a second time because the row just run, or a press during the wait, may have lit a
    // tab.
    LockTabs();
}

void CardGate::OnDisable() {
    BeforeLocking();
    Rows rows = Locking();
    if (auto it = rows.find(CurrentCard()); it != rows.end()) it->second();
}

}  // namespace kit::gaslaw
