#pragma once
// The refraction bench's panel: the two settings (rarer to denser, denser to rarer), the measure
// mode with its protractor and scale, the target's poses, the labels, the reset and the way back;
// and the pictures shown while the pointer rests on a medium or setting button.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "experiments/physics/bending_of_light/LabFrame.h"

namespace engine {
class Button;
}

namespace BendingOfLight {

class UIManagerBendingOfLight
    : public Lab::Thin<UIManagerBendingOfLight, engine::Behaviour, "UIManagerBendingOfLight"> {
  public:
    engine::Ref<engine::GameObject> target;
    bool isProtractorEnabled = false, isScaleEnabled = false;
    float speed = 2;
    engine::Ref<engine::Component> incidentAngleText, refractedAngleText;
    engine::Ref<engine::Component> iAngleTextUp, rAngleTextDown, iAngleTextDown, rAngleTextUp;
    engine::Ref<engine::Button> glassB, waterB, hotWaterB, vegetableOilB, withoutMediumB;
    engine::Ref<engine::GameObject> mediumUIPanel, protractor, blockWidth, pAndsContainer;
    engine::Ref<engine::Button> measureB, measureExitB;
    engine::Ref<engine::GameObject> scale;
    engine::Ref<engine::Button> protractorB, scaleB, resetSceneButton;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::Button> laserInRarerB, laserInDensarB, instructionB;
    bool isLaserInRarer = true;
    bool isShowLableSelected = false, isHideLabelSelected = false;
    bool isMeasure = false;
    std::vector<engine::Ref<engine::GameObject>> targetPositions;
    int totalTarget = 7;
    int count = 1;
    engine::Color greyColor{0.6f, 0.6f, 0.6f, 1};
    engine::Ref<engine::GameObject> objectLabel, leserLabel, targetLabel;
    engine::Ref<engine::Button> setTargetButton;
    engine::Ref<engine::Button> showLabelB, hideLabelB;
    engine::Ref<engine::GameObject> measurePlane;

    void Awake() override;
    void Start() override;
    void MeasureToggle();
    void ChangeTargetPosition();
    void ProtractorToggle();
    void ScaleToggle();
    void SetTargetPositionLeft();
    void SetTargetPositionRight();
    void LaserInRarerM();
    void LaseInDensarM();
    void IncidentAngleShow();
    void ResestScene();
    void ShowLabel();
    void HideLabel();
    void Back();
    // The medium buttons: the chosen one orange, the others white.
    void ColourMediumButtons(engine::Button* chosen, engine::Button* alsoChosen = nullptr);

  private:
    void LeaveMeasureMode();
    // The protractor taken out: its own normal hidden, turned to its first preset.
    void ProtractorToStart();
    // The protractor's printing and turn buttons locked (the guided mode opens them in turn).
    void LockProtractorButtons();
    void ZeroAngles();
};

// A picture shown while the pointer rests on its button.
class InfoHover : public Lab::Thin<InfoHover, engine::Behaviour, "InfoHover">,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler {
  public:
    engine::Ref<engine::GameObject> info;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
    void OnDisable() override;
};
class GlassMouseHover : public Lab::Thin<GlassMouseHover, InfoHover, "GlassMouseHover"> {};
class WaterMouseHover : public Lab::Thin<WaterMouseHover, InfoHover, "WaterMouseHover"> {};
class VegetableOilMouseHover : public Lab::Thin<VegetableOilMouseHover, InfoHover, "VegetableOilMouseHover"> {};
class BoilingWaterMouseHover : public Lab::Thin<BoilingWaterMouseHover, InfoHover, "BoilingWaterMouseHover"> {};
class SingleMediumMouseHover : public Lab::Thin<SingleMediumMouseHover, InfoHover, "SingleMediumMouseHover"> {};
class RareToDensarMouseHover : public Lab::Thin<RareToDensarMouseHover, InfoHover, "RareToDensarMouseHover"> {};
class DenserToRarerMouseHover : public Lab::Thin<DenserToRarerMouseHover, InfoHover, "DenserToRarerMouseHover"> {};

}  // namespace BendingOfLight
