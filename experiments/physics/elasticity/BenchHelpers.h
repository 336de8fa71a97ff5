#pragma once
// Small helpers of the elasticity benches' screens and scenes.
#include <any>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "experiments/kit/bench/MakeTransparent.h"
#include "experiments/kit/parts/IdleHint.h"
#include "experiments/kit/parts/ScreenLabel.h"
#include "experiments/kit/sky/SkySimulation.h"
#include "experiments/physics/elasticity/LabFrame.h"

namespace engine {
class Slider;
}

namespace Elasticity {

// Shows a slider's value times `factor` as the text on its object (the default number text).
class CurrentSliderValue : public Lab::Thin<CurrentSliderValue, engine::Behaviour, "CurrentSliderValue"> {
  public:
    engine::Ref<engine::Slider> slider;
    float factor = 1;
    void Update() override;
};

}  // namespace Elasticity

namespace engine {
class Animator;
class Light;
class LineRenderer;
class Material;
class Renderer;
class Texture2D;
class Canvas;
}  // namespace engine

namespace Elasticity {

// Scrubs an animation with a slider, and the site's time of day: the kit's.
class SliderControlledAnimation : public Lab::Thin<SliderControlledAnimation, kit::SliderControlledAnimation,
                                                   "SliderControlledAnimation"> {};
class SliderControlledSim
    : public Lab::Thin<SliderControlledSim, kit::SliderControlledSim, "SliderControlledSim"> {};

// Slows the sun-earth-moon animations to an eighth while the moon and the earth line up with the sun.
class SlowMotion : public Lab::Thin<SlowMotion, engine::Behaviour, "SlowMotion"> {
  public:
    engine::Ref<engine::Animator> Moon, Earth;
    engine::Ref<engine::GameObject> Sun;
    float MoonSpeed = 1, EarthSpeed = 1;
    void Start() override;
    void Update() override;
};

class LookAtObject : public Lab::Thin<LookAtObject, engine::Behaviour, "LookAtObject"> {
  public:
    engine::Ref<engine::Transform> LookAt;
    void LateUpdate() override;
};

// A two-point line from its object to `targetPoint`.
class RenderLine : public Lab::Thin<RenderLine, engine::Behaviour, "RenderLine"> {
  public:
    engine::Ref<engine::Transform> targetPoint;
    void Update() override;
};

// The free-mode hint after a quiet spell, and the instruction bubble's clamp: the kit's.
class ShowGuidedText : public Lab::Thin<ShowGuidedText, kit::ShowGuidedText, "ShowGuidedText"> {};
class ClampLocationOfInstructions
    : public Lab::Thin<ClampLocationOfInstructions, kit::ClampLocationOfInstructions,
                       "ClampLocationOfInstructions"> {};

// An object kept only in the tour; its button ends the tour's current experiment.
class ShowIfInstructionMode
    : public Lab::Thin<ShowIfInstructionMode, engine::Behaviour, "ShowIfInstructionMode"> {
  public:
    void Start() override;
    // Shown again outside the tour (a state that shows it), it hides at once as well.
    void OnEnable() override;
    void EndInstructionsAndShowReset();
};

// A pop-up that goes away at the next press anywhere ("GoOut" when it has an animator).
class DismissPopup : public Lab::Thin<DismissPopup, engine::Behaviour, "DismissPopup"> {
  public:
    void Update() override;
};

class EnableObjectOnClick : public Lab::Thin<EnableObjectOnClick, engine::Behaviour, "EnableObjectOnClick"> {
  public:
    engine::Ref<engine::GameObject> ObjectToEnable;
    void OnMouseDown() override;
};

class DisableObjectOnClick
    : public Lab::Thin<DisableObjectOnClick, engine::Behaviour, "DisableObjectOnClick"> {
  public:
    engine::Ref<engine::GameObject> ObjectToDisable;
    void OnMouseDown() override;
};

// A captioned marker on the screen over a 3D object (the kit's screen label); clicking it opens the
// object's inset (and closes the other objects'); while the object is out of view the marker points
// at it.
class LabeledObject : public Lab::Thin<LabeledObject, kit::ScreenLabel, "LabeledObject"> {
  public:
    engine::Ref<engine::GameObject> Inset;
    bool PointTarget = true;
    bool ShowDebugLines = false;

    void ShowInfo();

  protected:
    void IconMade(engine::GameObject* icon, engine::Button* button) override;
    void ShowInfoPopup(const std::any& inset) override;
    void WhileOutOfScreen(engine::Camera* cam) override;
    std::string IconName() const override { return "Marker " + SectorName; }
};

class MakeTransparent : public Lab::Thin<MakeTransparent, kit::MakeTransparent, "MakeTransparent"> {
  public:
    void Start() override;
    void Update() override;
    void OnMouseDown() override;
};

}  // namespace Elasticity
