#pragma once
// The bulb and cell: the dots on the four bare wire ends and the cell's terminals, the joins they
// make (each plays its wire's joining and lights an arrow of the current's path), the bulb that
// glows once one join closes each side, the reset of the wires and of the whole setup.
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/electric_ckt/LabFrame.h"

namespace engine {
class Animator;
class Light;
}  // namespace engine

namespace electricCkt {

class BulbAndBattery : public Lab::Thin<BulbAndBattery, engine::Behaviour, "BulbAndBattery"> {
  public:
    engine::Ref<engine::GameObject> redDotB, blackDotB, greenDotB, yellowDotB;
    engine::Ref<engine::GameObject> batteryPositiveB, batteryNegativeB;
    engine::Ref<engine::GameObject> resetWireB;
    engine::Ref<engine::GameObject> redSphere, yellowSphere, greenSphere, blackSphere;
    engine::Ref<engine::GameObject> bulbGlassGlow;
    engine::Ref<engine::GameObject> cktArrowP;
    std::vector<engine::Ref<engine::GameObject>> cktArrows;  // one per kind of join, in the table's order
    engine::Ref<engine::GameObject> cutterObj, cutterResetPos;
    int wireCount = 0;
    bool isRedW = false, isGreenW = false, isYellowW = false, isBlackW = false;
    bool isBatteryNeg = false, isBatteryPos = false;
    int positiveCount = 0, negativeCount = 0;
    // A cell lead's free end laid on a terminal: both its ends on the cell, a short that lights nothing.
    int shortCount = 0;
    engine::Ref<engine::Animator> blackWAnim, redWAnim, yellowAnim, blueAnim;
    engine::Ref<engine::Light> bulbLight;
    int wireConnectCount = 0;
    bool isBulbCHelp = false, isBulbGlowCHelp = false;

    void Awake() override;
    void FixedUpdate() override;

    void RedDotClick();
    void BlackDotClick();
    void GreenDotClick();
    void YellowDotClick();
    void BatteryPositiveClick();
    void BatteryNegativeClick();

    void WireConnectedtoAnotherWire();
    void BulbGlows();
    void BulbNotGlows();
    void DisableAllDotB();
    void EnableAllDotB();
    void DisableAllSpheres();
    // "Reset wires": the joins undone, and the hint back at joining the ends.
    void ResetWires();
    void ResetBulbBattery();
    void WireInsulatorResetDelay();
    void CktCompleteInstruction();
    void BulbCHelp();
    void InferanceCHelp();

    bool Glowing() const { return glowing_; }

  private:
    // Takes every join apart: the glow, the arrows and the inference off, each end free again.
    void UndoJoins();
    // The six dots in the order red, black, green, yellow, positive, negative.
    std::vector<engine::GameObject*> Dots() const;
    void Join(const engine::Ref<engine::Animator>& wire, const char* parameter, int arrow);
    bool glowing_ = false;
};

}  // namespace electricCkt
