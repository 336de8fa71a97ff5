#pragma once
// The module's frame: the kit's tabbed-lab classes under the names this module's scenes use, on
// this module's bus. The UIManager adds the hint box and the inference box of the heating bench.
#include "engine/core/GameObject.h"
#include "experiments/kit/frame/LabKit.h"

namespace engine {
class Button;
}

namespace EffectsofHeating {

// The module's own bus: its events never reach the framework's bus or another module's.
inline constexpr char kModule[] = "EffectsofHeating";

// Guided mode (the tour) is on.
bool TourOn();

// This module's differences from the kit's template.
kit::LabFrameSettings Settings();
using Lab = kit::Module<kModule, Settings>;
class EventManager : public Lab::Thin<EventManager, Lab::Bus, "EventManager"> {};
// The module's groups and experiments ("Metallic Carbonates", "Oxides", "Nitrates"), as a tab tree
// text: this lab carries its tabs in code.
const char* BuiltInTabTree();

class UIManager : public Lab::Thin<UIManager, kit::TabbedLabUI, "UIManager"> {
  public:
    // True from the moment the inference box is shown until the reset hint's routine takes over:
    // closing the box then leads to the reset hint.
    static inline bool showing = false;

    // Anchored positions of the two boxes.
    static constexpr engine::Vector2 kHintOut{496, -495.1f}, kHintIn{-490, -495.1f};
    static constexpr engine::Vector2 kInferenceShown{0, 200}, kInferenceHidden{0, -270};

    engine::Ref<engine::GameObject> customMessageBox;  // the hint box
    engine::Ref<engine::GameObject> inferenceText;     // the inference box
    engine::Ref<engine::Button> inferenceCloseButton;  // the inference box's close button
    engine::Ref<engine::GameObject> objectiveAtStart;  // the objective panel, grown in on the first frame

    UIManager() { labConfigJson = BuiltInTabTree(); }
    void Start() override;

    // The objective panel grows to full size in 1 s, and shrinks away in 1 s.
    void ScaleUpObjectiveAtStart();
    void ScaleDownObjective();

    // The inference box's close button: raises "closeInferenceText" with the button, then hides
    // the box.
    void CloseInferenceText();
    // Moves the inference box back out of view.
    void HideInferenceText();
};

class Controller : public Lab::Thin<Controller, kit::ActivityController, "Controller"> {};
class InstructionDataScript
    : public Lab::Thin<InstructionDataScript, kit::GuidedTour, "InstructionDataScript"> {};
class InteractiveObjectTrigger
    : public Lab::Thin<InteractiveObjectTrigger, kit::InteractiveObjectTrigger, "InteractiveObjectTrigger"> {
};
class ObserveTrigger : public Lab::Thin<ObserveTrigger, kit::ObserveTrigger, "ObserveTrigger"> {};
class Label : public Lab::Thin<Label, kit::Label, "Label"> {};

}  // namespace EffectsofHeating
