/*
 * Leads the guided tour from one selection hint to the next and locks or frees the matching
 * buttons. Entering a topic or example swaps hints through two tables keyed by name; the end
 * handlers then show the hint for the next choice. Topic buttons are reached through Entry and
 * change only when the whole chapter runs, while example buttons go straight to the bridge in
 * every mode.
 */
#include "experiments/biology/cell_structure/InstructionDataScript.h"

#include <map>

#include "experiments/biology/cell_structure/CellStructureUIStateBridge.h"
#include "experiments/biology/cell_structure/SplitManager.h"
#include "experiments/kit/common/Children.h"

namespace CellStructure {

namespace {

using Hint = engine::Ref<engine::GameObject> InstructionDataScript::*;
// Hints are kept as pointers to members, so the constant tables need no tour object; this->* finds
// the real panel at the moment of the swap.
struct Move {
    Hint hide;
    Hint show;  // null: the topic's own panels take over
};

// Which hint goes and which comes as each topic and example is entered in the tour.
const std::map<std::string, Move> kTopicHints = {
    {"Cell Structure",
     {&InstructionDataScript::selectCellStrucutreI, &InstructionDataScript::selectPlantCellI}},
    {" Plant Cell ", {&InstructionDataScript::selectPlantCellI, nullptr}},
    {" Animal Cell ", {&InstructionDataScript::selectAnimalCellI, nullptr}},
    {"Number", {&InstructionDataScript::selectNumberI, &InstructionDataScript::selectUniI}},
    {"Shape", {&InstructionDataScript::selectShapeI, &InstructionDataScript::selectSRBCI}},
    {"Size", {&InstructionDataScript::selectSizeI, &InstructionDataScript::clickBacteriaI}},
};
// Each example here hands over to its own panels, so show is null throughout. "Hen Egg" and
// "Ostrich Egg" have no row, and entering them leaves these hints alone.
const std::map<std::string, Move> kExampleHints = {
    {"Unicellular Organisms", {&InstructionDataScript::selectUniI, nullptr}},
    {"Multicellular Organisms", {&InstructionDataScript::selectMultiI, nullptr}},
    {"Spherical Red Blood Cell", {&InstructionDataScript::selectSRBCI, nullptr}},
    {"Spindle Shaped Muscle Cell", {&InstructionDataScript::selectSSMCI, nullptr}},
    {"Long Branched Nerve Cell", {&InstructionDataScript::selectLBNCI, nullptr}},
    {"Bacterial Cell", {&InstructionDataScript::clickBacteriaI, nullptr}},
};

}  // namespace

// Prefers the reference typed for this module and falls back on the kit's uiBridge if that is of
// the right type. The result can be null, so callers test it.
CellStructureUIStateBridge* InstructionDataScript::Bridge() const {
    if (uiConnect) return uiConnect.get();
    return dynamic_cast<CellStructureUIStateBridge*>(uiBridge.get());
}

bool InstructionDataScript::ShowsBothBranches() const {
    return SplitManager::Mode() == SimulationCount::Original;
}

// Builds the path handed to SetInteractable: Entry(3, -1, on) gives {-3, 1}, the entry's own
// button, and Entry(2, 1, on) gives {-2, 0, 1, 1}, a sub-topic's button. Without a bridge, or in a
// split mode with wholeChapterOnly left at its default, it does nothing.
void InstructionDataScript::Entry(int fromEnd, int sub, bool on, bool wholeChapterOnly) {
    auto* bridge = Bridge();
    if (!bridge || (wholeChapterOnly && !ShowsBothBranches())) return;
    if (sub < 0)
        bridge->SetInteractable({-fromEnd, 1}, on);
    else
        bridge->SetInteractable({-fromEnd, 0, sub, 1}, on);
}

void InstructionDataScript::LockTopicButtons() {
    Entry(3, -1, false);
    Entry(2, -1, false);
    Entry(1, -1, false);
}

void InstructionDataScript::AfterOrbitLesson() {
    // The kit's orbit lesson ends on the cube hint; the selection hints take its place here.
    kit::Show(cubeClickI.get(), false);
    // Each mode starts at the hint of its own first choice: Shape begins at selectShapeI, the
    // whole chapter at selectCellStrucutreI. A mode without a row shows no hint.
    static const std::map<SimulationCount, Hint> kFirst = {
        {SimulationCount::CellStructure, &InstructionDataScript::selectPlantCellI},
        {SimulationCount::Original, &InstructionDataScript::selectCellStrucutreI},
        {SimulationCount::Number, &InstructionDataScript::selectNumberI},
        {SimulationCount::Shape, &InstructionDataScript::selectShapeI},
        {SimulationCount::Size, &InstructionDataScript::selectSizeI},
    };
    if (auto it = kFirst.find(SplitManager::Mode()); it != kFirst.end())
        kit::Show((this->*(it->second)).get(), true);
    // Undoes the first lock of LockTopicButtons; entry 2 stays locked until OnAnimalCellEnd.
    Entry(3, -1, true);
}

void InstructionDataScript::TopicChosen(const std::string& topicName) {
    // The match is exact, blanks included: " Plant Cell " is found, "Plant Cell" is not. An
    // unknown name leaves the hints as they are.
    auto it = kTopicHints.find(topicName);
    if (it == kTopicHints.end()) return;
    kit::Show((this->*(it->second.hide)).get(), false);
    if (it->second.show) kit::Show((this->*(it->second.show)).get(), true);
}

void InstructionDataScript::ExampleChosen(const std::string& exampleName) {
    auto it = kExampleHints.find(exampleName);
    if (it == kExampleHints.end()) return;
    kit::Show((this->*(it->second.hide)).get(), false);
    if (it->second.show) kit::Show((this->*(it->second.show)).get(), true);
}

// Hands over within entry 3: sub-topic 0 is done and locks, sub-topic 1 opens for the animal cell.
void InstructionDataScript::OnPlantCellEnd() {
    Entry(3, 0, false);
    Entry(3, 1, true);
    kit::Show(selectAnimalCellI.get(), true);
}

// Both cell sub-topics are locked before entry 2 is freed, so the tour can only go forward.
void InstructionDataScript::OnAnimalCellEnd() {
    Entry(3, 0, false);
    Entry(3, 1, false);
    Entry(2, -1, true);
    kit::Show(selectNumberI.get(), true);
}

void InstructionDataScript::OnUniCellularEnd() {
    if (auto* b = Bridge()) {
        b->SetExampleInteractable(0, false);
        b->SetExampleInteractable(1, true);
    }
    kit::Show(selectMultiI.get(), true);
}

// Positions 0 and 1 are this topic's two examples, both finished now. The next choice is sub-topic
// 1 of entry 2, the one selectShapeI points at.
void InstructionDataScript::OnMultiCellularEnd() {
    if (auto* b = Bridge()) {
        b->SetExampleInteractable(0, false);
        b->SetExampleInteractable(1, false);
    }
    Entry(2, 1, true);
    kit::Show(selectShapeI.get(), true);
}

void InstructionDataScript::OnSRBCEnd() { kit::Show(selectSSMCI.get(), true); }

// The same positions now mean the shape examples, as in Example.cpp's table: 0 red blood cell, 1
// muscle cell, 2 nerve cell.
void InstructionDataScript::OnSCMCEnd() {
    if (auto* b = Bridge()) {
        b->SetExampleInteractable(0, false);
        b->SetExampleInteractable(1, false);
        b->SetExampleInteractable(2, true);
    }
    kit::Show(selectLBNCI.get(), true);
}

void InstructionDataScript::OnLBNCEnd() {
    if (auto* b = Bridge()) b->SetExampleInteractable(2, false);
    kit::Show(selectSizeI.get(), true);
}

}  // namespace CellStructure
