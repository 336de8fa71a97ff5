#pragma once
// The working torch: two cells and a bulb set into the holder, the switch, the cells turned until
// both face the same way (the bulb glows and the classroom darkens), the holder slid into the body
// (the glow becomes a beam) and the front part set on.
#include <string>

#include "engine/core/GameObject.h"
#include "experiments/physics/electric_ckt/LabFrame.h"

namespace engine {
class Animator;
class Light;
class Material;
class Text;
}  // namespace engine

namespace electricCkt {

class TorchController : public Lab::Thin<TorchController, engine::Behaviour, "TorchController"> {
  public:
    engine::Ref<engine::GameObject> battOneRotB, battTwoRotB;
    engine::Ref<engine::GameObject> torchSetupB;
    engine::Ref<engine::GameObject> switchInfoPanel;
    engine::Ref<engine::GameObject> torchFrontB;
    engine::Ref<engine::GameObject> battOneObject, battTwoObject, switchObject, bulbObject;
    engine::Ref<engine::GameObject> torchSetupObject;
    engine::Ref<engine::GameObject> reflectorOtherSide;
    engine::Ref<engine::GameObject> bulbGlowTorch;
    engine::Ref<engine::GameObject> batOriginalRot, batChangeRot;
    engine::Ref<engine::GameObject> switchPos, switchChangePos;
    engine::Ref<engine::GameObject> torchSetupChangePos, torchSetupOriginalPos;
    engine::Ref<engine::GameObject> switchPanelChangePos, switchPanelOriginalPos;
    engine::Ref<engine::GameObject> batOneResetPos, batTwoResetPos, bulbObjectResetPos;
    engine::Ref<engine::Light> torchLight;
    engine::Ref<engine::GameObject> spotLight;
    bool isBatOneRot = false, isBatTwoRot = false;
    bool isSwitchOn = false, isTorchSetupSet = false, isSetupMoveDone = false, isTrochFrontPart = false;
    float objectMoveSpeed = 0.5f;
    int objectSetCount = 0;
    engine::Ref<engine::GameObject> torchRefMat;  // the reflector, whose material's emission is switched
    engine::Ref<engine::Animator> torchPartAnim;
    bool isAllObjectSetCHelp = false, isBulbGLowCHelp = false;

    void Awake() override;
    void FixedUpdate() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseUpAsButton() override;

    void TorchSwitchInstructionClick();
    void BatteryOneRot();
    void BatteryTwoRot();
    void MoveSetupToTorch();
    void TorchSetupSet();
    void TorchSetipReset();
    void TorchFrontPartSet();
    void TorchFrontPartInstructionClick();
    void ObserveBulbGlowCHelp();
    void ObserveInferenceCHelp();
    void EnableClassRoomLight();
    void DisableClassRoomLight();
    void ResetTorch();

    bool Glowing() const { return glowing_; }
    // The two cells face the same way: both at 90 degrees about their x axis, or both at 270.
    static bool SameWay(float cellOneX, float cellTwoX);

  private:
    void TorchBulbGlows();
    void TorchBulbDoesntGlows();
    void ColourSwitch(bool on);
    void ReflectorEmission(bool on);
    void SetCaption(const engine::Ref<engine::GameObject>& holder, const std::string& text);
    bool glowing_ = false;
};

}  // namespace electricCkt
