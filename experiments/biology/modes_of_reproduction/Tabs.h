#pragma once
// The tab bar's groups of child buttons (shown under their parent tab) and the lock the guided tour
// puts on the activities' controls when it starts.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/biology/modes_of_reproduction/LabFrame.h"

namespace engine {
class BoxCollider;
class Button;
class Slider;
}  // namespace engine

namespace Modes_Of_Reproduction {

class ChildScript : public Lab::Thin<ChildScript, engine::Behaviour, "ChildScript"> {
  public:
    std::vector<engine::Ref<engine::Button>> childButtons;

    void Awake() override;
    void ToggleChildren(bool value);
};

class InstructionScript : public Lab::Thin<InstructionScript, engine::Behaviour, "InstructionScript"> {
  public:
    std::vector<engine::Ref<engine::BoxCollider>> objects;
    std::vector<engine::Ref<engine::Button>> setBtnDisactive;
    std::vector<engine::Ref<engine::Slider>> sliders;

    // Nothing frees them again: leaving the tour reloads the scene.
    void OnClickStartInstructions();
};

}  // namespace Modes_Of_Reproduction
