/*
 * Switches both branch flags on the bridge together and shows or hides the bench as the topic is
 * entered or left.
 */
#include "experiments/biology/mo1/VirusTopic.h"

#include "engine/core/Log.h"
#include "experiments/biology/mo1/MO1UIStateBridge.h"

namespace MO1 {

void VirusTopic::onEnter() {
    engine::Log::Info("onEnter : " + gameObject()->name);
    // A bridge of another type gives null: the flags are skipped and the bench still opens.
    if (auto* b = dynamic_cast<MO1UIStateBridge*>(bridge.get())) {
        b->isBacteriaSelected = false;
        b->isVirusSelected = true;
    }
    setTopicInfo();
    if (stateObjects) stateObjects->SetActive(true);
}

void VirusTopic::onExit() {
    if (stateObjects) stateObjects->SetActive(false);
}

}  // namespace MO1
