#pragma once
// Centrifugation: the milk and the muddy-water tubes loaded into the centrifuge, a speed chosen,
// the rotor spun while the timer counts; the contents settle into their separated layers, the
// tubes go back to their stand, and a click brings each close to the camera with its label.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/seperation/LabFrame.h"

namespace engine {
class Slider;
}

namespace Seperation {

struct CentrifugeRun {
    float speed;  // degrees per second
    float steps;  // physics steps
};

class CentrifugationController
    : public Lab::Thin<CentrifugationController, engine::Behaviour, "CentrifugationController"> {
  public:
    engine::Ref<engine::GameObject> centrifugeRotatingObject, handleObject, centrifugeButton;
    engine::Color onButtonMat{0.2f, 0.85f, 0.3f, 1}, offButtonMat{0.75f, 0.2f, 0.15f, 1};
    engine::Ref<engine::GameObject> milkTestTubeBeforeC, milkTestTubeAfterC, mudTestTubeBeforeC, mudTestTubeAfterC;
    engine::Ref<engine::GameObject> centrifugSpeedButton;
    engine::Ref<engine::Slider> centrifugeSpeedSlider;
    engine::Ref<engine::GameObject> centrifugeTimerValue;
    float centrifugSpeed = 0;
    float centrifugLowSpeed = 1000, centrifugeMediumSpeed = 1500, centrifugeHighSpeed = 2000;
    float centrifugeTime = 0, lowSpeedTime = 300, mediumSpeedTime = 250, highSpeedTime = 200;
    float count = 0;
    std::string minutes = "00", seconds = "00";
    bool isCentriguationsStarted = false, isCentrifugeDone = false, userSelectedSpeed = false;

    void FixedUpdate() override;
    // One physics step of the centrifuge (the tour's skip runs one at once).
    void Step(float dt);
    void OnMouseDown() override;
    void CentrifugeSpeed(int value);
    void LowCentrifugation();
    void MediumCentrifugation();
    void HighCentrifugation();
    void TestTubeClose();
    void ObserveMilkTubeCHelp();
    void ResetCentrifugation();
    void ResetCentrifugationF() {}

  private:
    void Choose(float speed, float steps);
    void ShowTimer();
    void ShowSeparated(bool separated);
};

// A tube that rides into the centrifuge's slot, back to its stand, and close to the camera.
class CentrifugeTube : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> solutionInfo;
    engine::Ref<engine::GameObject> slot, closeViewPos, afterLabel;
    engine::Ref<engine::GameObject> liquid;
    bool set = false;
    bool MoveToCDBool = false, MoveToTTBool = false, MoveToClose = false;

    void Awake() override;
    void OnMouseDown() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void SendBack();
    void ResetTube();
    virtual bool IsMilk() const = 0;
    CentrifugeTube* Other() const;

  protected:
    virtual void Loaded();
    virtual void BackOnStand();
    virtual void CloseUpEnded() {}

  private:
    engine::Ref<engine::Transform> stand_;
    engine::Vector3 restPosition_;
    engine::Routine Load();
    engine::Routine Return();
    engine::Routine Close();
};

class MilkTestTube : public Lab::Thin<MilkTestTube, CentrifugeTube, "MilkTestTube"> {
  public:
    bool IsMilk() const override { return true; }
    void MilkTestTubeSet() { Loaded(); }
    void ResetMilkTestTube() { BackOnStand(); }
    void MudTestTubeClose() { CloseUpEnded(); }

  protected:
    void CloseUpEnded() override;
};

class MudWaterTestTube : public Lab::Thin<MudWaterTestTube, CentrifugeTube, "MudWaterTestTube"> {
  public:
    bool IsMilk() const override { return false; }
    void SetMudTestTube() { Loaded(); }
    void ResetTestTube() { BackOnStand(); }
};

}  // namespace Seperation
