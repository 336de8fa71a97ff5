#pragma once
// The conduction tester's frame: the two media (solids, liquids) chosen by their buttons, each choice
// resetting the medium being left; the reset button, the guidance's restart 1 s after it; the
// indicators' glowing materials; the four fixed views.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/chemical_effect_current/LabFrame.h"
#include "experiments/kit/camera/CameraViews.h"

namespace engine {
class Button;
class Material;
class RectTransform;
}  // namespace engine

namespace ChemicalEffectCurrent {

// Makes a button or a slider (any selectable on the object) interactable or not.
void SetInteractable(engine::GameObject* go, bool on);
void SetInteractable(engine::Button* b, bool on);
// Switches the collider of an object on or off (its clickability).
void SetClickable(engine::GameObject* go, bool on);

class UIManagerChemicalEffectCurrent
    : public Lab::Thin<UIManagerChemicalEffectCurrent, engine::Behaviour, "UIManagerChemicalEffectCurrent"> {
  public:
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::GameObject> backButton;
    std::shared_ptr<engine::Material> bulbMat, ledMat;
    engine::Color clickColor{0.55f, 0.85f, 0.55f, 1}, unClickColor{1, 1, 1, 1};

    void Awake() override;
    void Start() override;
    // Resets the medium shown (run by each medium choice, the tour's start and the reset button).
    void RestScene();
    static void ResetBooleansToShowContextualHelps();
    void ResetByResetButton();
    void ShowContextualAfterReset();
    void ResetSceneLoad();
};

class SelectMedium : public Lab::Thin<SelectMedium, engine::Behaviour, "SelectMedium"> {
  public:
    engine::Ref<engine::GameObject> solidButton, liquidButton, infoButton, solidObject, liquidObject;
    engine::Ref<engine::RectTransform> comparePanel;
    float sliderSolidCPos = 0;
    bool isSolidM = false;

    void Start() override;
    void SolidObjectSelected();
    void LiquidObjectSelected();
    void CommonSelection();

  private:
    // The solids' step the guidance left when the liquids were opened before it was done: back on
    // the solids, the hint is that step's again (empty: the solids were done, or not left).
    const Lab::Step* solidsStepLeft_ = nullptr;
};

// The four views, each captioned; nothing else (the tour's camera lesson here is zoom and orbit).
class CameraSwitchChemicalEffect
    : public Lab::Thin<CameraSwitchChemicalEffect, kit::CameraViews, "CameraSwitchChemicalEffect"> {
  public:
    CameraSwitchChemicalEffect() { tourHooks = false; }
};

}  // namespace ChemicalEffectCurrent
