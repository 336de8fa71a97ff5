#pragma once
// Marker components without behaviour: a 3D label, and an object of an instruction.
#include "engine/core/Behaviour.h"

namespace kit {

class Label : public engine::Behaviour {};
class InstructionObject : public engine::Behaviour {};

}  // namespace kit
