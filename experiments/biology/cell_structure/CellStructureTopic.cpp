/*
 * Switches a topic's main object and its companions through one helper, so entering, leaving and
 * resetting treat them alike; a reset ignores its argument.
 */
#include "experiments/biology/cell_structure/CellStructureTopic.h"

#include "engine/core/Log.h"
#include "experiments/kit/common/Children.h"

namespace CellStructure {

void CellStructureTopic::ShowSet(bool on) {
    kit::Show(stateObjects.get(), on);
    for (auto& o : otherObjs) kit::Show(o.get(), on);
}

void CellStructureTopic::onEnter() {
    engine::Log::Info("onEnter : " + gameObject()->name);
    SetTitle(topicName);
    ShowSet(true);
}

void CellStructureTopic::onExit() { ShowSet(false); }

void CellStructureTopic::resetState(bool) { ShowSet(true); }

}  // namespace CellStructure
