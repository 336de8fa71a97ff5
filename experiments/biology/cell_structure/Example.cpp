/*
 * Acts on both sides of entering an example. Before entry, and only while the tour's
 * isInstructionClick flag is set, it reports the example to the tour, locks its bottom-bar button
 * and moves the size topic's panels on for the three size examples. After entry it settles the
 * labels button and the title.
 */
#include "experiments/biology/cell_structure/Example.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "experiments/biology/cell_structure/CellStructureUIStateBridge.h"
#include "experiments/biology/cell_structure/InstructionDataScript.h"
#include "experiments/kit/common/Children.h"

namespace CellStructure {

namespace {

// The bottom-bar position of each example's own button, which the tour locks once it is entered.
const std::map<std::string, int> kOwnButton = {
    {"Unicellular Organisms", 0},
    {"Multicellular Organisms", 1},
    {"Spherical Red Blood Cell", 0},
    {"Spindle Shaped Muscle Cell", 1},
    {"Long Branched Nerve Cell", 2},
    {"Bacterial Cell", 0},
    {"Hen Egg", 1},
    {"Ostrich Egg", 2},
};

}  // namespace

void Example::BeforeEnter() {
    auto* tour = InstructionDataScript::instance.get();
    if (!tour || !tour->isInstructionClick) return;
    tour->ExampleChosen(exampleName);
    // Names must match the table letter for letter: "Hen Egg" gives 1, so ExampleButton(1) is
    // locked. A name without a row locks nothing.
    if (auto it = kOwnButton.find(exampleName); it != kOwnButton.end() && uiBridge)
        if (engine::Button* own = uiBridge->ExampleButton(it->second)) own->interactable = false;
    // The size examples also move the size topic's tour panels on (the one shown goes, also the first).
    static const std::map<std::string, std::string> kSizeExample = {
        {"Bacterial Cell", "OnEnter1 "}, {"Hen Egg", "OnEnter2 "}, {"Ostrich Egg", "OnEnter3 "}};
    if (auto it = kSizeExample.find(exampleName); it != kSizeExample.end()) {
        // sizeTopic is held as the general kit::Topic, but the panel count belongs to StepTopic.
        // An unset reference or another topic type therefore ends in the report below.
        if (auto* size = dynamic_cast<kit::StepTopic*>(sizeTopic.get())) {
            size->AdvanceInstruction();
            engine::Log::Info(it->second + exampleName + " " + std::to_string(size->instructionNo));
        } else {
            kit::ReportMissing("the size topic (sizeTopic) whose tour panels " + exampleName + " moves on",
                               this);
        }
    }
}

void Example::AfterEnter() {
    if (cellSphereTrans && uiBridge && uiBridge->showLblBtn)
        uiBridge->showLblBtn->gameObject()->SetActive(false);
    if (screenTitle) screenTitle->text = exampleName;
    kit::Show(titlePnl.get(), true);
}

}  // namespace CellStructure
