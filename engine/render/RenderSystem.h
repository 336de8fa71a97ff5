#pragma once
// The headless render service: advances particle systems and trails with game time, redraws
// changed formula texts, and puts scene-wide lighting back to defaults when the active scene goes.
#include "engine/core/World.h"

namespace engine {

class RenderSystem : public EngineSystem {
  public:
    const char* Name() const override { return "render"; }
    void AfterUpdate() override;
    void AfterLateUpdate() override;
    void SceneUnloading(Scene& scene) override;
};

}  // namespace engine
