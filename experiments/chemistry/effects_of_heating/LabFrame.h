#pragma once
// The module's frame: the kit's tabbed-lab classes under the names this module's scenes use, on
// this module's bus. The UIManager adds the hint box and the inference box of the heating bench.
#include "engine/core/GameObject.h"
#include "experiments/chemistry/effects_of_heating/EventManager.h"
#include "experiments/kit/labframe/ActivityController.h"
#include "experiments/kit/labframe/ActivityInterface.h"
#include "experiments/kit/labframe/Model.h"
#include "experiments/kit/labframe/TabbedLabUI.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "experiments/kit/parts/Markers.h"
#include "experiments/kit/parts/ObserveTrigger.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace engine {
class Button;
}

namespace EffectsofHeating {

using ActivityInterface = kit::ActivityInterface;
using Model = kit::Model;
using Label = kit::Label;

// This module's differences from the kit's template.
kit::LabFrameSettings LabSettings();
// The module's groups and experiments ("Metallic Carbonates", "Oxides", "Nitrates"), as a tab tree
// text: this lab carries its tabs in code.
const char* BuiltInTabTree();

class UIManager : public kit::TabbedLabUI {
  public:
    static inline engine::Ref<UIManager> instance;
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

    UIManager() {
        settings = LabSettings();
        labConfigJson = BuiltInTabTree();
    }
    void Awake() override { instance = this; }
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

class Controller : public kit::ActivityController {
  public:
    static inline engine::Ref<Controller> instance;
    Controller() { settings = LabSettings(); }
    void Awake() override {
        instance = this;
        kit::ActivityController::Awake();
    }
};

class InstructionDataScript : public kit::GuidedTour {
  public:
    static inline engine::Ref<InstructionDataScript> instance;
    InstructionDataScript() { bus = EventManager::kChannel; }
    void Awake() override {
        instance = this;
        kit::GuidedTour::Awake();
    }
};

class InteractiveObjectTrigger : public kit::InteractiveObjectTrigger {
  public:
    InteractiveObjectTrigger() { bus = EventManager::kChannel; }
};

class ObserveTrigger : public kit::ObserveTrigger {
  public:
    ObserveTrigger() { bus = EventManager::kChannel; }
};

}  // namespace EffectsofHeating
