/*
 * Steps the guided tour through its content hints and ties it to the browser's bridge. The tour
 * resets the scene through the bridge before it starts, locks the category buttons, and after the
 * orbit lesson enables the first one with its hint. From there the topics call Running and
 * ShowOnly to move it on.
 */
#include "experiments/biology/cons_plants_animals/InstructionDataScript.h"

#include "engine/ui/Button.h"
#include "experiments/biology/cons_plants_animals/ConservationUIStateBridge.h"
#include "experiments/kit/common/Children.h"

namespace ConsPlantsAnimals {

namespace {

using IDS = InstructionDataScript;
// Pointers to members, so one table serves the running instance. A new hint must be added here, or
// ShowOnly would leave it on screen beside the next one.
const IDS::Hint IDS::* const kHints[] = {
    &IDS::definitionClickI,   &IDS::roadIconClickI,        &IDS::fireIconClickI,      &IDS::resetIconClickI,
    &IDS::congratsMsg,        &IDS::consequencesClickI,    &IDS::consequencesHSClickI, &IDS::gaziAirCancelClickI,
    &IDS::remediesClickI,     &IDS::sanctuaryHSClickI,     &IDS::sanctuaryCancelClickI, &IDS::nationalHSClickI,
    &IDS::nationalCancelClickI, &IDS::floraHSClickI,       &IDS::floraCancelClickI,   &IDS::faunaHSClickI,
    &IDS::faunaCancelClickI,  &IDS::migrationClickI,       &IDS::animalHSClickI,      &IDS::animalCancelClickI,
    &IDS::birdHSClickI,       &IDS::birdCancelClickI,
};

}  // namespace

// Null also when the tour object exists but is switched off, so callers test the result before
// using it.
InstructionDataScript* InstructionDataScript::Running() {
    return instance && instance->isInstructionClick ? instance.get() : nullptr;
}

// Hiding comes first because the wanted hint is itself in the table.
void InstructionDataScript::ShowOnly(const Hint& hint) {
    for (auto h : kHints) kit::Show(this->*h, false);
    kit::Show(hint, true);
}

void InstructionDataScript::BeforeTourStarts() {
    if (auto* bridge = ConservationUIStateBridge::instance.get()) bridge->Reset();
}

void InstructionDataScript::LockTopicButtons() {
    if (auto* bridge = ConservationUIStateBridge::instance.get())
        for (auto* b : bridge->CategoryButtons())
            if (b) b->interactable = false;
}

// With definition_Causes_Split set the tour begins at the definition topic, otherwise at
// consequences. Hint and button follow the same flag, so they cannot point to different topics.
void InstructionDataScript::AfterOrbitLesson() {
    auto* bridge = ConservationUIStateBridge::instance.get();
    if (!bridge) return;
    if (auto* views = kit::ViewSwitch::Of(bus)) views->FrontView();
    bool split = bridge->definition_Causes_Split;
    ShowOnly(split ? definitionClickI : consequencesClickI);
    engine::Button* first = split ? bridge->definationBtn.get() : bridge->consequencesBtn.get();
    if (first) first->interactable = true;
}

}  // namespace ConsPlantsAnimals
