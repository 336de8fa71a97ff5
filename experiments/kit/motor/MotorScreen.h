#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/kit/motor/MotorProfile.h"

namespace engine {
class Sprite;
class Material;
class Mesh;
class RectTransform;
}  // namespace engine

namespace kit {

// The screen: option buttons, container, pause and reset (a module's UIManagerMotor).
class MotorScreen : public engine::Behaviour {
  public:
    MotorProfile settings;
    engine::Ref<engine::GameObject> pauseB, resumeB, resetSceneButton, slowMotionB, backButton;
    engine::Ref<engine::GameObject> lessVoltBButton, moreVoltBButton, smallCoilButton, largeCoilButton;
    engine::Ref<engine::GameObject> barMagnetButton, horshoeMagnetButton, batteryRotateButton,
        containerDownButton;
    engine::Ref<engine::GameObject> motionCurrentFieldName, battery1, smallCoil, largeCoil, barMagnet,
        horshoeMagnet;
    engine::Ref<engine::GameObject> showMagneticFlux, hideMagneticFlux;
    engine::Ref<engine::RectTransform> container;
    engine::Color greyColor{0.6f, 0.6f, 0.6f, 1}, blackColor{0.1f, 0.1f, 0.1f, 1};
    engine::Vector3 batteryPosChanged, batteryRot{0, -90, 0}, batteryStartPos, batteryStartRotation;
    bool nineVoltB = false, twelveVoltB = false, isBatteryRotated = false, isVisible = false;
    bool isSmallCoilS = false, isLargeCoilS = false, isBarMagnet = false, isHorshoeMagnet = false;
    bool isMFluxEnabled = false;
    // The battery's look: the 9 V battery's mesh and material, the 12 V battery's material (given to
    // battery1's first child).
    std::shared_ptr<engine::Mesh> bMesh1, bMesh2;
    // The magnet-turning buttons' icon (their child "MagnetIcon"): the horseshoe or the bar magnets,
    // whichever kind is in use.
    std::shared_ptr<engine::Sprite> hMagnetRotImage, bMagnetRotImage;
    std::shared_ptr<engine::Material> bMeshTex1, bMeshTex2;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SmallCoilSelected();
    void LargeCoilSelected();
    void NineVoltBatterySelected();
    void TwelveVoltBatterySelected();
    void BarMagnetSelected();
    void HorshoeMagnetSelected();
    void WhichMagnetSelected();
    void ShowMagneticFlux();
    void HideMagneticFlux();
    // Turns the battery round on its seat (reversed, or back).
    void SwapBatteryPolarity();
    // The battery back where it lay at the start, the current not reversed.
    void BatteryToStart();
    void ToggleContainer();
    // A pick from the container made: closes it when the profile asks and the tour is not on.
    void ContainerPicked();
    void InstructionEnableDelay();
    void PauseGame();
    void ResumeGame();
    void SlowSpeed();
    void ResetScene();
    void InvokeReset();
    // The panel, labels and arrows a reset and a battery change hide.
    void HideAllArrows();

  private:
    void MagnetIcons(const std::shared_ptr<engine::Sprite>& icon);
};

}  // namespace kit
