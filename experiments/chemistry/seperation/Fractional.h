#pragma once
// Fractional distillation of crude oil: the tower and the furnace each turn see-through on a
// click, the seven layers' temperatures are typed in and marked (or skipped), the furnace lit;
// vapour rises after 3 s, the seven fractions collect from 10 s until the process stops.
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/seperation/LabFrame.h"

namespace engine {
class Button;
class InputField;
class RectTransform;
}  // namespace engine

namespace Seperation {

// The temperature of each layer, hottest at the foot (input 0) to coolest at the top (input 6).
inline constexpr std::array<const char*, 7> kLayerTemperatures{"350", "300", "260", "180", "120", "70", "20"};
// An answer is right when it is the key's number: "350", " 350 " and "350.0" alike; an empty
// entry or one that is not a number is wrong.
bool SameAnswer(const std::string& typed, const char* key);

// Makes every renderer under `go` see-through (or opaque again).
void SetSeeThrough(engine::GameObject* go, bool seeThrough);

class FractionalDistillation : public Lab::Thin<FractionalDistillation, engine::Behaviour, "FractionalDistillation"> {
  public:
    engine::Ref<engine::GameObject> fractionTowerObject;
    std::vector<engine::Ref<engine::GameObject>> towerDiskObjects;
    bool isTowerTransperant = false;
    std::vector<engine::Ref<engine::InputField>> tempTexts;
    std::vector<engine::Ref<engine::GameObject>> enterImages;
    engine::Ref<engine::Button> submitButton, skipButton;
    engine::Ref<engine::GameObject> enterValueContianer, gasesTempValue;
    std::vector<engine::Ref<engine::Button>> towerLayerZoomButton;
    bool isSubmitPressed = false, isResetPresed = false;
    engine::Ref<engine::GameObject> smokePSContainer_One, smokePSContainer_Two, oilsContainer, oilCollectionMessage;
    std::vector<engine::Ref<engine::GameObject>> oilCollected;
    float petrolCollect = 0;
    engine::Color valueEnterColor{1, 1, 1, 1}, answerRightColor{0.55f, 0.95f, 0.5f, 1},
        wrongAnswerColor{1, 0.45f, 0.4f, 1};

    void OnMouseDown() override;
    void SubmitTempValues();
    void SkipEnterValue();
    void DisableOilCollectionMessage();
    void StartLiquidFill();
    void ResetFractionalDistillation();
    // Locks or unlocks the seven inputs.
    void LockInputs(bool locked);

  private:
    engine::Routine LiquidFill();
    void AfterSubmitOrSkip();
};

class Furnance : public Lab::Thin<Furnance, engine::Behaviour, "Furnance"> {
  public:
    engine::Ref<engine::GameObject> furnanceObject;
    bool isFurnanceTransparent = false;
    void OnMouseDown() override;
};

class FurnanceButtonOnOff : public Lab::Thin<FurnanceButtonOnOff, engine::Behaviour, "FurnanceButtonOnOff"> {
  public:
    engine::Ref<engine::GameObject> furnanceOnMessege;
    engine::Ref<engine::RectTransform> fractionalDistillationDoneM;
    engine::Ref<engine::GameObject> burnerButttonObject, furnanceFlame;
    engine::Color burnerOnMat{0.9f, 0.2f, 0.15f, 1}, burnerOffMat{0.3f, 0.3f, 0.32f, 1};
    bool isFractionPreocessStart = false;

    void OnMouseDown() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void EnableSmoke();
    void FractionallDistillationStaart();
    void ObserveTowerCHelp();
    void StopFractionalProcess();
    void SetSwitch(bool on);
};

}  // namespace Seperation
