/*
 * Ties the browser's buttons to the guided tour by name. As a topic or example button is made, a
 * table lookup finds the tour's matching Next button and the two are linked, while a flag records
 * that the bar has gained a new button. Once the bar is finished, that flag and the hint now on
 * screen decide which buttons to lock. The tour is a shared instance that may be absent, and the
 * buttons then stay as they were made.
 */
#include "experiments/biology/cell_structure/CellStructureUIStateBridge.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "experiments/biology/cell_structure/InstructionDataScript.h"
#include "experiments/biology/cell_structure/SplitManager.h"
#include "experiments/kit/browser/Topic.h"

namespace CellStructure {

namespace {

using NextButton = engine::Ref<engine::Button> InstructionDataScript::*;
// Holds a pointer to a member, not a button, so the constant tables need no tour object when they
// are built; the button is read from the current tour at each use.
struct Mirror {
    NextButton next;
    const char* log;
};

// The tour's Next button that stands for each topic button, and for each example button.
const std::map<std::string, Mirror> kTopicNext = {
    {"Cell Structure", {&InstructionDataScript::nextCellStructureSelect, "Added For Cell Structure."}},
    {" Plant Cell ", {&InstructionDataScript::nextPlantCellSelect, "Added For Plant Cell."}},
    {" Animal Cell ", {&InstructionDataScript::nextAnimalCellSelect, "Added For Animal Cell."}},
    {"Variety In Cell", {&InstructionDataScript::nextVarietyCellSelect, "Added For Variety In Cell."}},
    {"Number", {&InstructionDataScript::nextNumberSelect, "Added For Number."}},
    {"Shape", {&InstructionDataScript::nextShapeSelect, "Added For Shape."}},
    {"Size", {&InstructionDataScript::nextSizeSelect, "Added For Size."}},
};
const std::map<std::string, Mirror> kExampleNext = {
    {"Unicellular Organisms", {&InstructionDataScript::nextUniSelect, "Added For Unicellular."}},
    {"Multicellular Organisms", {&InstructionDataScript::nextMultiSelect, "Added For Multicellular."}},
    {"Spherical Red Blood Cell", {&InstructionDataScript::nextSRBCSelect, "Added For SRBC."}},
    {"Spindle Shaped Muscle Cell", {&InstructionDataScript::nextSSMCSelect, "Added For SSMC."}},
    {"Long Branched Nerve Cell", {&InstructionDataScript::nextLBNCSelect, "Added For LBNC."}},
    {"Bacterial Cell", {&InstructionDataScript::nextSizeBacteriaSelect, "Added For example Bacterial Cell."}},
    {"Hen Egg", {&InstructionDataScript::nextHenSelect, "Added For example Hen Egg."}},
    {"Ostrich Egg", {&InstructionDataScript::nextOstrichSelect, "Added For example Ostrich Egg."}},
};

// A hint counts only if its parents are active too, so one left on inside a hidden panel is
// ignored.
bool Shown(const engine::Ref<engine::GameObject>& hint) { return hint && hint->activeInHierarchy(); }
bool Tour(InstructionDataScript* t) { return t && t->isInstructionClick; }
bool WholeChapter() { return SplitManager::Mode() == SimulationCount::Original; }

}  // namespace

void CellStructureUIStateBridge::SetExampleInteractable(int index, bool on) {
    if (engine::Button* b = ExampleButton(index)) b->interactable = on;
}

void CellStructureUIStateBridge::WireTopicButton(kit::Topic* topic, kit::ButtonComponentBase* component,
                                                 engine::Button* button) {
    // Set before the lookup, so a button with no entry in the table still counts as new.
    madeTopButtons_ = true;
    engine::Log::Info("Topic Name " + topic->topicName);
    auto* tour = InstructionDataScript::instance.get();
    // The match is exact, spaces included: the plant and animal keys carry one space at each end,
    // and a name without them finds no entry.
    auto it = kTopicNext.find(topic->topicName);
    // Needs a tour object but not a running tour, whereas WireExampleButton also requires the tour
    // to be switched on.
    if (!tour || it == kTopicNext.end()) return;
    MirrorTopicButton((tour->*(it->second.next)).get(), component, topic, button);
    engine::Log::Info(it->second.log);
}

void CellStructureUIStateBridge::WireExampleButton(kit::BrowserExample* example, engine::Button* button) {
    madeExampleButtons_ = true;
    auto* tour = InstructionDataScript::instance.get();
    auto it = kExampleNext.find(example->exampleName);
    if (!Tour(tour) || it == kExampleNext.end()) return;
    MirrorExampleButton((tour->*(it->second.next)).get(), example, button);
    engine::Log::Info(it->second.log);
}

void CellStructureUIStateBridge::AfterTopButtons() {
    // Copied and cleared before any return, so each pass starts fresh. A pass that made no new
    // buttons leaves the existing locks alone.
    bool made = madeTopButtons_;
    madeTopButtons_ = false;
    auto* tour = InstructionDataScript::instance.get();
    if (!made || !Tour(tour)) return;
    // The first hint found showing decides, so the order of these tests matters if several are
    // active at once.
    if (Shown(tour->selectPlantCellI)) {
        SetInteractable({-3, 1}, false);
        SetInteractable({-3, 0, 1, 1}, false);
    } else if (Shown(tour->selectNumberI)) {
        SetInteractable({-2, 0, 1, 1}, false);
        SetInteractable({-2, 0, 2, 1}, false);
    } else if (Shown(tour->selectShapeI) || Shown(tour->selectSizeI)) {
        // Shape and size share one rule: example 0 is freed and examples 1 and 2 are locked,
        // leaving one way forward.
        SetExampleInteractable(0, true);
        SetExampleInteractable(1, false);
        SetExampleInteractable(2, false);
    }
}

// Works like AfterTopButtons with its own flag, so finishing one bar does not use up the other's
// news.
void CellStructureUIStateBridge::AfterExampleButtons() {
    bool made = madeExampleButtons_;
    madeExampleButtons_ = false;
    auto* tour = InstructionDataScript::instance.get();
    if (!made || !Tour(tour)) return;
    if (Shown(tour->selectUniI)) {
        engine::Log::Info("Added For Unicellular.");
        SetExampleInteractable(1, false);
        // The topic button is locked only when the split mode is Original; the example locks apply
        // in every mode.
        if (WholeChapter()) SetInteractable({-2, 0, 0, 1}, false);
    } else if (Shown(tour->selectMultiI)) {
        engine::Log::Info("Added For Multicellular.");
        // The reverse of the unicellular case: position 0 is locked and position 1, locked by the
        // earlier hint, is freed.
        SetExampleInteractable(0, false);
        SetExampleInteractable(1, true);
    } else if (Shown(tour->selectSRBCI)) {
        engine::Log::Info("Added For SRBC");
        if (WholeChapter()) SetInteractable({-2, 0, 1, 1}, false);
        SetExampleInteractable(0, true);
        SetExampleInteractable(1, false);
        SetExampleInteractable(2, false);
    } else if (Shown(tour->clickBacteriaI)) {
        engine::Log::Info("Added For Size");
        if (WholeChapter()) SetInteractable({-1, 0, 1, 1}, false);
        SetExampleInteractable(0, true);
        SetExampleInteractable(1, false);
        SetExampleInteractable(2, false);
    }
}

void CellStructureUIStateBridge::OnTopicChosen(kit::Topic* topic) {
    auto* tour = InstructionDataScript::instance.get();
    // A null topic, or a press outside a running tour, is dropped and moves no hint.
    if (Tour(tour) && topic) tour->TopicChosen(topic->topicName);
}

}  // namespace CellStructure
