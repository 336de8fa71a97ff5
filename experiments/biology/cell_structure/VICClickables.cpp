#include "experiments/biology/cell_structure/VICClickables.h"

#include "engine/core/Log.h"
#include "experiments/biology/cell_structure/NumberTopic.h"
#include "experiments/biology/cell_structure/ShapeTopic.h"

namespace CellStructure {

namespace {

// The benches' clicks leave the guided panels to their topics, and name no group of the kit's.
kit::ClickableProfile VarietyClickables(bool resetRestoresLists) {
    kit::ClickableProfile p;
    p.acceptHidesPanel = false;
    p.resetRestoresLists = resetRestoresLists;
    return p;
}

}  // namespace

ClickableObjectVICNumber::ClickableObjectVICNumber() { profile = VarietyClickables(true); }

void ClickableObjectVICNumber::OnAcceptedClick() {
    if (objectName != "Beaker1" && objectName != "Beaker2") return;
    for (auto* o : {beaker1.get(), beaker2.get()})
        if (o) o->set_enabled(false);
}

void ClickableObjectVICNumber::AfterClick(bool) {
    if (objectName != "Ameba" && objectName != "Paramecium" && objectName != "Cell") return;
    if (auto* topic = dynamic_cast<NumberTopic*>(cellTopic.get()))
        topic->OpenOrganism(objectName);
    else
        engine::Log::Warning("ClickableObjectVICNumber " + gameObject()->name +
                             ": its numberTopic is no NumberTopic");
}

// Shape's clicks keep what they switched on through a reset: the bench's models stay as the click left them.
ClickableObjectVICShape::ClickableObjectVICShape() { profile = VarietyClickables(false); }

void ClickableObjectVICShape::AfterClick(bool) {
    auto* topic = dynamic_cast<ShapeTopic*>(cellTopic.get());
    if (!topic) {
        engine::Log::Warning("ClickableObjectVICShape " + gameObject()->name +
                             ": its shapeTopic is no ShapeTopic");
        return;
    }
    if (objectName == "MagnifyGlass")
        topic->MagnifyGlassClicked();
    else if (objectName == "Neuron" || objectName == "BloodCells")
        topic->CellClicked();
    else if (objectName == "MuscleCell")
        topic->MuscleCellClicked();
}

ClickableObjectSize::ClickableObjectSize() { profile = VarietyClickables(true); }

// The onion peel cell opens the plant cell topic's single-cell controls (labels, one back) only.
ClickableObjectVICSize::ClickableObjectVICSize() {
    profile = VarietyClickables(true);
    profile.groupNames = {"OnionPeelCell"};
    profile.groupOpensFullView = false;
}

}  // namespace CellStructure
