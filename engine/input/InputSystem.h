#pragma once
// Takes part in the frame: at its start, the next batch of queued input becomes the frame's input.
#include "engine/core/World.h"

namespace engine {

class InputSystem : public EngineSystem {
  public:
    // A new world starts with no keys held and no events waiting.
    InputSystem();
    const char* Name() const override { return "input"; }
    void FrameStart() override;
};

}  // namespace engine
