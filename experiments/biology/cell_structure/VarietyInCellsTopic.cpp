/*
 * Entering puts up the chapter's title and its objects and, in the guided tour, switches off one
 * top bar button found by child position; leaving hides the objects again.
 */
#include "experiments/biology/cell_structure/VarietyInCellsTopic.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "experiments/kit/browser/TopicBrowser.h"
#include "experiments/kit/common/Children.h"

namespace CellStructure {

void VarietyInCellsTopic::onEnter() {
    SetTitle(topicName);
    setTopicInfo();
    kit::Show(stateObjects.get(), true);
    kit::Show(titlePnl.get(), true);
    if (!Guided() || !bridge || !bridge->showcaseTop) return;
    engine::Transform* bar = bridge->showcaseTop->transform();
    // Children count from 0, so a bar of 5 entries gives index 3. With fewer than two entries the
    // index is negative, and the null it leads to ends in the report below instead of a bad child
    // access.
    int own = bar->childCount() - 2;
    engine::Transform* entry = own >= 0 ? bar->GetChild(own) : nullptr;
    engine::Transform* button = entry && entry->childCount() > 1 ? entry->GetChild(1) : nullptr;
    if (auto* b = button ? button->gameObject()->GetComponent<engine::Button>() : nullptr)
        b->interactable = false;
    else
        kit::ReportMissing("the top bar's second last entry's button (child 1)", this);
}

void VarietyInCellsTopic::onExit() { kit::Show(stateObjects.get(), false); }

}  // namespace CellStructure
