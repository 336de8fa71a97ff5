#pragma once
// What a slide or a tissue type tells the numbered instructions when the student clicks it on the
// bench: one click advances one instruction while the instructions show, none otherwise.
#include "engine/core/Behaviour.h"

namespace kit {

class BenchInstructionHook : public engine::Behaviour {
  public:
    virtual void ClickedOnBench() = 0;
};

}  // namespace kit
