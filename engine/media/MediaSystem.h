#pragma once
// The headless media service: advances audio sources and video players each frame.
#include "engine/core/World.h"

namespace engine {

class MediaSystem : public EngineSystem {
  public:
    const char* Name() const override { return "media"; }
    void AfterUpdate() override;
};

}  // namespace engine
