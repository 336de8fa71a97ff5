/*
 * Keeps the bacteria branch's bench visible while the branch is open and records on the bridge
 * which branch that is.
 */
#include "experiments/biology/mo1/BacteriaTopic.h"

#include "engine/core/Log.h"
#include "experiments/biology/mo1/MO1UIStateBridge.h"

namespace MO1 {

namespace {
void Show(BacteriaTopic& t, bool on) {
    if (t.stateObjects) t.stateObjects->SetActive(on);
    for (auto& o : t.otherObjs)
        if (o) o->SetActive(on);
}
}  // namespace

void BacteriaTopic::onEnter() {
    engine::Log::Info("onEnter : " + gameObject()->name);
    // WireTopicButton() reads these flags to choose between the bacteria and virus "next" buttons
    // of topics with the same name, so only one may be true.
    if (auto* b = dynamic_cast<MO1UIStateBridge*>(bridge.get())) {
        b->isBacteriaSelected = true;
        b->isVirusSelected = false;
    }
    Show(*this, true);
}

void BacteriaTopic::onExit() {
    engine::Log::Info("onExit " + gameObject()->name);
    Show(*this, false);
    // An open cell view goes with the branch.
    if (currentExample) currentExample->OnExit();
    // Cleared so that a second exit does not close the same view again.
    currentExample = nullptr;
}

void BacteriaTopic::resetState(bool) { Show(*this, true); }

}  // namespace MO1
