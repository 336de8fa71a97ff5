#pragma once
// The module's reset (the bench back to the mode's start) and its close control.
#include "engine/core/GameObject.h"
#include "experiments/chemistry/flame_test/LabFrame.h"

namespace engine {
class Button;
}

namespace FlameTest {

class UIManager : public Lab::Thin<UIManager, engine::Behaviour, "UIManager"> {
  public:
    engine::Ref<engine::Button> backButton;

    void Awake() override;
    // The lab's own close control takes the app's way back (the original quit the application).
    void CloseMe();
    void Reset();
    void ResetContextualHelp();
};

}  // namespace FlameTest
