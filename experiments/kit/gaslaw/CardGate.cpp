#include "experiments/kit/gaslaw/CardGate.h"

#include "experiments/kit/gaslaw/GasLawLinks.h"
#include "experiments/kit/holders/TabHolders.h"
#include "framework/instructions/InstructionsManager.h"

namespace kit::gaslaw {

int CardGate::Counter() const {
    framework::InstructionsManager* m = instructionsManager ? instructionsManager.get() : SceneInstructions();
    return m ? m->instructionCounter : -1;
}

void CardGate::OnEnable() { StartCoroutine(Delayed()); }

engine::Routine CardGate::Delayed() {
    co_await engine::WaitForSeconds(CardWait(defaultWait));
    Rows rows = Freeing();
    if (auto it = rows.find(Counter()); it != rows.end()) it->second();
}

void CardGate::OnDisable() {
    BeforeLocking();
    Rows rows = Locking();
    if (auto it = rows.find(Counter()); it != rows.end()) it->second();
}

}  // namespace kit::gaslaw
