#pragma once
// Simple distillation: one of two mixtures (acetone in water, salt in water) poured into the
// distillation flask, the thermometer set in its neck, the condenser filled, the burner lit at a
// level; the reading climbs once a second to the mixture's boiling point, vapour rises, drops of
// distillate fall into the collecting flask and, with salt water, the salt crystallises in two
// stages until the flask is nearly dry.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/seperation/LabFrame.h"

namespace engine {
class Button;
class Slider;
class RectTransform;
}  // namespace engine

namespace Seperation {

// The reading and the mercury column's step per tick at a burner level (0 low, 1 medium, 2 high).
struct BurnerLevel {
    float flameSize;
    float degreesPerTick;
    float mercuryStep;
};
// The level for a slider value, or nothing for a value outside 0..2.
std::optional<BurnerLevel> BurnerLevelFor(int value);
// The thermometer's text: while rising with a space before the degree sign.
std::string ReadingText(float celsius, bool rising);

class BurnerController : public Lab::Thin<BurnerController, engine::Behaviour, "BurnerController"> {
  public:
    bool isBurnerButtonClick = false, isBurnerOn = false, isSimpleDistillationStart = false,
         isWaterInClick = false, isWaterColledted = false;
    engine::Ref<engine::RectTransform> seperationFinishMessage;
    engine::Ref<engine::Button> waterInButton;
    engine::Ref<engine::GameObject> burnerButtonObject;
    engine::Color onButtonMat{0.9f, 0.2f, 0.15f, 1}, offButtonMat{0.3f, 0.3f, 0.32f, 1};
    engine::Ref<engine::GameObject> burnerFlame;
    engine::Ref<engine::Slider> burnerLevelSlider;
    engine::Ref<engine::GameObject> burnerLevelContainer;
    engine::Ref<engine::GameObject> smokePsContainer_one, smokePsContainer_two, waterPsContainer, particleBubblePS,
        saltCollected_One, saltCollected_Two;
    engine::Ref<engine::GameObject> condenserWaterFill;
    float condenserWaterFillValue = 0.7f;
    float solutionCollectedValue = 0.5f;
    float acetoneBoilingTemp = 50, waterBoilingTemp = 100;
    float acetoneFlask = 0.687f, saltFlask = 0.687f;
    float acetoneFlaskCollect = 0.5f, saltFlaskAddCollect = 0.5f;
    float bubbleSize = 0.2f;
    float flameSize = 0.2f;
    // The distillation flask's level a run distils from, the same for every run.
    float distilFrom = 0.687f;
    // Ticks the distillate has dripped this run.
    int drips = 0;

    void Awake() override;
    void OnMouseDown() override;
    void WaterInClick();
    void BurnerFlameLevel(int value);
    void ObserveBoardTemCHelp();
    void ObserveFlaskCHelp();
    void EnableSmokeParticleSS();
    void EnableWaterDrop();
    void StopWaterFillCondenser();
    void StopSeperationProcess();
    void ResetSimpleDistillation();
    // The mixture boils: the reading fixed, the slider at low and locked, the vapour started.
    void StartBoiling();

  private:
    engine::Routine FillCondenser();
    engine::Routine Collect();
    void SetFlame(float size);
};

class ThermometerController : public Lab::Thin<ThermometerController, engine::Behaviour, "ThermometerController"> {
  public:
    engine::Ref<engine::GameObject> thermometerInfo, thermometerText, thermometerMercuryObejct, bubbleParticleSystem;
    // The thermometer's place in the flask's neck (its local position when set).
    engine::Vector3 placedPosition, restPosition;
    bool setThermometer = false;
    bool isThermometerPlace = false, isTempIncrease = false, isTempVaryStart = false;
    float thermometerStatingTemp = 22;
    float tempretureIncreaseFactor = 1;
    float mercuryLevel = -0.171f, mercuryIncrease = 0.0022f;
    float mercuryLevelIncreaseLow = 0.0022f, mercuryLevelIncreaseMedium = 0.0033f, mercuryLevelIncreaseHigh = 0.0066f;

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void StartRising();
    void ShowReading(bool rising);
    void ShowMercury();
    void ResetThermometer();

  private:
    engine::Routine Rise();
    engine::Routine CoolByOne();
};

// A mixture's test tube: pressed, it pours into the distillation flask (tipped over the funnel,
// the flask filling a hundredth each 0.1 s, set upright again), then the thermometer may be set.
class MixtureTube : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> solutionInfo;
    engine::Ref<engine::GameObject> flaskObject, collectObject, captionText, structure;
    engine::Ref<engine::GameObject> tubeLiquid, flaskLiquid, collectLiquid;
    engine::Vector3 pourPosition, pourEuler;
    float solutionAddFlaskStart = 1, testTubeFillStartValue = 0.5f, testTubeFillEmptyValue = 1;
    bool added = false, filling = false;
    // The tube's pour is under way (its animation's bool).
    bool pouring = false;

    void Awake() override;
    void Start() override;
    void OnMouseDown() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void ShowLevel();
    void StopFlaskFilling();
    void ActivateThermometer();
    void ResetTube();
    virtual bool IsAcetone() const = 0;
    MixtureTube* Other() const;

  protected:
    virtual void AfterPourStarted() {}
    virtual void AfterThermometerAllowed() {}

  private:
    engine::Vector3 restPosition_, restEuler_;
    engine::Routine Pour();
    engine::Routine FillFlask();
};

class AcetoneSolutionTestTube
    : public Lab::Thin<AcetoneSolutionTestTube, MixtureTube, "AcetoneSolutionTestTube"> {
  public:
    engine::Ref<engine::GameObject> acetone3dStructure, acetoneCloseViewPos;
    bool IsAcetone() const override { return true; }
    void ShowAcetoneLevel() { ShowLevel(); }
    void EnableAcetone3dStructure();

  protected:
    void AfterPourStarted() override;
    void AfterThermometerAllowed() override;
};

class SaltWaterTestTube : public Lab::Thin<SaltWaterTestTube, MixtureTube, "SaltWaterTestTube"> {
  public:
    bool IsAcetone() const override { return false; }
    void ShowSaltLevel() { ShowLevel(); }
};

class FlaskController : public Lab::Thin<FlaskController, engine::Behaviour, "FlaskController"> {};
class SimpleDistillationController
    : public Lab::Thin<SimpleDistillationController, engine::Behaviour, "SimpleDistillationController"> {};

}  // namespace Seperation
