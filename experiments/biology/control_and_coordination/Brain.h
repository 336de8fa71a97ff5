#pragma once
// The brain models: a click on the brain in the body opens the structure of the brain, where the
// halves fade by a click, parts fade away, parts glow under the pointer, labels are switched and a
// brain with coloured lobes can be shown.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/biology/control_and_coordination/LabFrame.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Material;
class Text;
}  // namespace engine

namespace ControlAndCoordination {

class LabelsToggleScriptForBrain;

class BrainTransition : public Lab::Thin<BrainTransition, engine::Behaviour, "BrainTransition"> {
  public:
    engine::Ref<engine::GameObject> brainWithBody, brainLobesIncluded, bioLabSimulastion, BioLab, BrainLable;
    engine::Ref<engine::Button> crossButtonStructureOfBrain, ToggleLabelButton;
    engine::Ref<LabelsToggleScriptForBrain> Script;
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Text> SubheadingText;
    void OnMouseDown() override;
};

// A half of the brain that fades out and back by alternate clicks.
class BrainAnimationLeft : public Lab::Thin<BrainAnimationLeft, engine::Behaviour, "BrainAnimationLeft"> {
  public:
    engine::Ref<engine::Animator> anim;
    int clickCount = 1;
    void Start() override { clickCount = 1; }
    void OnMouseDown() override;
    void ReturnAnimation();
};

class BrainAnimationRight : public Lab::Thin<BrainAnimationRight, engine::Behaviour, "BrainAnimationRight"> {
  public:
    engine::Ref<engine::Animator> anim;
    int ClickCount = 1;
    void Start() override { ClickCount = 1; }
    void OnMouseDown() override;
    void ReturnAnimation();
};

// A part that fades away over FadeTime seconds by a click and comes back by the next.
class BrainColorToggle : public Lab::Thin<BrainColorToggle, engine::Behaviour, "BrainColorToggle"> {
  public:
    float FadeTime = 1;
    std::vector<std::shared_ptr<engine::Material>> materials;
    bool visible = true;
    float ticker = 0;
    engine::Color tempColor{1, 1, 1, 1};
    void Start() override;
    void Update() override;
    void OnMouseDown() override;

  private:
    std::vector<engine::Color> colours_;  // each material's own colour, taken with it
};

// Switches "_EMISSION" on shared materials of its renderer while the pointer is over it. The
// materials are shared with every object drawn with them: whatever it switched on is switched off
// again when it is disabled or its scene ends, so no glow outlives the hover or the scene.
class EmissionHover : public Lab::Thin<EmissionHover, engine::Behaviour, "EmissionHover"> {
  public:
    void OnMouseOver() override;
    void OnMouseExit() override;
    void OnDisable() override { SwitchOffLit(); }
    void OnDestroy() override { SwitchOffLit(); }

  protected:
    // The shared materials lit while hovered, and those put out on leaving.
    virtual std::vector<int> LitSlots(size_t count) const = 0;
    virtual std::vector<int> OutSlots(size_t count) const = 0;

  private:
    std::vector<std::shared_ptr<engine::Material>> lit_;
    void SwitchOffLit();
};

class Emission_For_Brain : public Lab::Thin<Emission_For_Brain, EmissionHover, "Emission_For_Brain"> {
  protected:
    std::vector<int> LitSlots(size_t count) const override;
    std::vector<int> OutSlots(size_t count) const override { return LitSlots(count); }
};

class Emission_On_Hover : public Lab::Thin<Emission_On_Hover, EmissionHover, "Emission_On_Hover"> {
  protected:
    std::vector<int> LitSlots(size_t count) const override;
    std::vector<int> OutSlots(size_t count) const override;
};

class LabelsToggleScriptForBrain
    : public Lab::Thin<LabelsToggleScriptForBrain, engine::Behaviour, "LabelsToggleScriptForBrain"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> LabelsTOSetOff;
    bool IsLabelOn = false;
    engine::Ref<engine::GameObject> ColourfulBrain, ColorfulBrainLabel;
    engine::Ref<MouseMovement> mouseMovementscript;
    void ToogleLabelOff();
    void SetOffAllLabels();
    void ColorfulBrainOn();
    void FrontCalledForBrain();
    void LeftRightView();
    void CamCanMoveTrue();
};

}  // namespace ControlAndCoordination
