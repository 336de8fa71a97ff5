#pragma once
// An authoring helper that inserts or deletes cards in a manager's list.
#include "engine/core/Behaviour.h"
#include "framework/instructions/InstructionData.h"

namespace framework {

class InstructionsManager;

class InstructionEnhancer : public engine::Behaviour {
  public:
    engine::Ref<InstructionsManager> targetScript;
    InstructionData newEntry;
    int Index = 0;
    InstructionData backup;

    // Both return false (with a diagnostic) and leave the list as it was when Index is out of range.
    bool InsetEntry();
    bool DeleteEntry();
    static void InstructionObjectCopy(InstructionData& A, const InstructionData& B);
};

}  // namespace framework
