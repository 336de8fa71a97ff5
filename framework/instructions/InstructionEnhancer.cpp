/*
 * Edits the manager's card list in place at the position held in Index. Both edits check the
 * manager first and the index second, before anything is changed. Inserting accepts one position
 * more than deleting: with three cards, insertion takes 0 to 3, where 3 appends, and deletion
 * takes 0 to 2.
 */
#include "framework/instructions/InstructionEnhancer.h"

#include "engine/core/Log.h"
#include "framework/instructions/InstructionsManager.h"

namespace framework {

// A field added to InstructionData must be added here as well, or inserted cards will carry its
// default.
void InstructionEnhancer::InstructionObjectCopy(InstructionData& A, const InstructionData& B) {
    // Member by member. The placement record, the button list and the event list are shared: A
    // and B afterwards use the same ones.
    A.name = B.name;
    A.instruction = B.instruction;
    A.instructionType = B.instructionType;
    A.displayerPosition = B.displayerPosition;
    A.uiData = B.uiData;
    A.handPosition = B.handPosition;
    A.handRotation = B.handRotation;
    A.largeInstPosition = B.largeInstPosition;
    A.waitDuration = B.waitDuration;
    A.goToNextInstruction_Button = B.goToNextInstruction_Button;
    A.onClickFromButtons = B.onClickFromButtons;
    A.onClickNextBtn_Events = B.onClickNextBtn_Events;
}

bool InstructionEnhancer::InsetEntry() {
    auto* m = targetScript.get();
    if (!m) {
        engine::Log::Error("InstructionEnhancer: no instructions manager to insert into");
        return false;
    }
    auto& list = m->allInstructions;
    if (Index < 0 || Index > static_cast<int>(list.size())) {
        engine::Log::Error("InstructionEnhancer: index " + std::to_string(Index) + " is out of range (0 to " +
                           std::to_string(list.size()) + ")");
        return false;
    }
    InstructionData card;
    // Later edits to the text or positions of newEntry do not reach the inserted card, but edits
    // to its placement record, buttons or events do. Two cards inserted from the same entry share
    // those as well.
    InstructionObjectCopy(card, newEntry);
    list.insert(list.begin() + Index, std::move(card));
    return true;
}

bool InstructionEnhancer::DeleteEntry() {
    auto* m = targetScript.get();
    if (!m) {
        engine::Log::Error("InstructionEnhancer: no instructions manager to delete from");
        return false;
    }
    auto& list = m->allInstructions;
    // With an empty list even index 0 fails, and the message gives the range as 0 to -1.
    if (Index < 0 || Index >= static_cast<int>(list.size())) {
        engine::Log::Error("InstructionEnhancer: index " + std::to_string(Index) + " is out of range (0 to " +
                           std::to_string(static_cast<int>(list.size()) - 1) + ")");
        return false;
    }
    // The cards after this one move down by one, so a second call with the same Index deletes the
    // card that followed.
    list.erase(list.begin() + Index);
    return true;
}

}  // namespace framework
