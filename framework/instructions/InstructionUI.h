#pragma once
// Marks a control of the scene as belonging to one instruction card: the manager lets it be used
// only while that card is current.
#include "engine/core/Behaviour.h"

namespace framework {

class InstructionUI : public engine::Behaviour {
  public:
    int instructionIndex = -1;
    int InstructionIndex() const { return instructionIndex; }
    void SetInstructionIndex(int v) { instructionIndex = v; }
};

// Markers of scene objects used by instruction cards; they hold nothing.
class InstructionObject : public engine::Behaviour {};
class InstructionPivot : public engine::Behaviour {};
class InstructionStep : public engine::Behaviour {};

}  // namespace framework
