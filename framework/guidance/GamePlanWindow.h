#pragma once
// The game plan shown when guidance starts on entry to an experiment; closing it starts step 0.
#include "framework/guidance/GuidanceWindow.h"

namespace framework {

class ContextualHelpSystem;

class GamePlanWindow : public GuidanceWindow {
  public:
    engine::Ref<ContextualHelpSystem> userHelpSystem;
    const std::string appearClip = "GamePlanAppear";
    const std::string disappearClip = "GamePlanDisappear";

    void Start() override;
    void AppearGuidanceWindow();
    void DisappearGuidanceWidow();
    void OnClick_CloseGamePlanWindow();
};

}  // namespace framework
