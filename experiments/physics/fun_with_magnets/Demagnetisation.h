#pragma once
// Destroying magnets: by heating (the magnet's pins drop off over a candle, and come back only once
// the cooled magnet is rubbed with another), by beating (a hammer machine strikes it thirty times,
// the pins dropping in two halves) and by alternating current (a coil fed from a regulator; switched
// off, the magnet lets its pins fall).
#include <vector>

#include "engine/routines/Routine.h"
#include "experiments/physics/fun_with_magnets/Frame.h"

namespace engine {
class Renderer;
}

namespace funWithMagnets {

// A material's colour: green while a switch is on, red while it is off.
void PaintOnOff(engine::Renderer* renderer, bool on);

class HeatingMagnetController
    : public Lab::Thin<HeatingMagnetController, engine::Behaviour, "HeatingMagnetController"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> pins, pinsPos, fallenPos, newPinPos;
    engine::Ref<engine::GameObject> pinsParent, pinOrgParent, resetPopUp, inference;
    // Where the magnet goes: over the pins, into the candle's flame, into the water, to be rubbed.
    engine::Ref<engine::GameObject> pinsSpot, candleSpot, waterSpot, rubSpot, fallenSpot;
    engine::Ref<engine::GameObject> rubbingMagnet;
    // What the magnet is carried in once it leaves the table (over the candle it hung in the air).
    engine::Ref<engine::GameObject> tongs;
    bool isPinAttracted = false, isMagnetPlaced = false, isMagnetInWater = false, isRubMagnet = false,
         isMagnetRubbed = false;
    bool falling = false;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnClickOnMagnet();
    void AttractPins();
    void RunTimer();
    void TurnOnWaterToPinPopUp();
    void WaterToPinPopUp();
    void RubMagnet();
    void AfterMagnetRubbed();
    void AttractRubbedMagnetPins();
    void SetPinOriginalParent();
    void TurnOnCollider();
    void TurnOffCollider();
    void TurnOnMoveToCandlePopUp() {}
    void TurnOnMoveToWaterPopUp() {}
    void ResetPopUp();
    void ResetHeatingMagnetController();

  private:
    engine::Routine Go(int stage);
    engine::Routine FallPins();
    Poses start_;
};

class HammerController : public Lab::Thin<HammerController, engine::Behaviour, "HammerController"> {
  public:
    int hitCount = 0;
    float moveSpeed = 0.6f;  // metres a second
    float stroke = 0.06f;    // how far the head drops onto the magnet
    bool isMagnetBeaten = false;
    engine::Ref<engine::GameObject> beatenMagnet, machine;

    void Start() override;
    void HammerDown();
    void HammerUp();
    void MovePinsAndDecreaseMagnet();
    void ChangeMagnetScaleAndPosition();
    void ResetHammerController();

  private:
    engine::Routine Beat();
    engine::Vector3 startPos;
    bool running_ = false;
};

class BeatingMagnetController
    : public Lab::Thin<BeatingMagnetController, engine::Behaviour, "BeatingMagnetController"> {
  public:
    std::vector<engine::Ref<engine::GameObject>> pins, pinsPos;
    bool isPinAttracted = false;
    engine::Ref<engine::GameObject> magnetPopUP, resetPopUp, inference, pinsParent;
    engine::Ref<engine::GameObject> pinsSpot, machineSpot, machineSwitch;
    engine::Ref<HammerController> hammer;

    void Start() override;
    void OnMouseDown() override;
    void OnClickBarMagnet();
    void AttractPins();
    void TurnOnCollider();
    void TurnMachineOnPopUp();
    void ResetPopUp();
    void TurnOnOffBoxCollider(bool val);
    void ChangePinsParent();
    void ResetBeatingMagnetController();

  private:
    engine::Routine Go(int stage);
    Poses start_;
};

class MachineController : public Lab::Thin<MachineController, engine::Behaviour, "MachineController"> {
  public:
    engine::Ref<engine::GameObject> popUp;
    bool isMachineOn = false;
    std::vector<engine::Ref<engine::GameObject>> fallenPinPos;
    engine::Ref<engine::Renderer> lamp;
    engine::Ref<HammerController> hammer;
    engine::Ref<BeatingMagnetController> beatenMagnet;

    void OnMouseDown() override;
    void TurnOnMachine();
    void ResetMachineController();
};

class ACRegulatorController
    : public Lab::Thin<ACRegulatorController, engine::Behaviour, "ACRegulatorController"> {
  public:
    engine::Ref<engine::GameObject> clickHerePopUp, resetPopUp, turnACRegulatorOff, greenImageGameObject;
    std::vector<engine::Ref<engine::GameObject>> pins, fallenPinPos;
    engine::Ref<engine::Renderer> lamp;
    bool isAcRegulatorOn = false;
    engine::Ref<engine::GameObject> arrows, inference;

    void Start() override;
    void OnMouseDown() override;
    void TurnOnOffACRegulator();
    void TurnOffRegulator();
    void TurnOnOffCollider(bool val);
    void ResetACRegulatorController();

  private:
    engine::Routine ShowCurrentPass();
    engine::Routine FallPins();
    Poses start_;
};

class DemagnetisationManager : public Lab::Thin<DemagnetisationManager, Panel, "DemagnetisationManager"> {
  public:
    engine::Ref<engine::Button> byHeatingTab, byBeatingTab, byElectricityTab;
    engine::Ref<engine::GameObject> demagnetisationSubTabs, byHeating, byBeating, byElectricity;

    void Shown() override;
    void Hidden() override;
    void Enter() override { onClickDemagnetisation(); }
    void onClickDemagnetisation();
    void onClickByHeating();
    void onClickByBeating();
    void onClickByElectricity();
    void Restart() override { Hidden(); }
    bool LocksResetWhenGuided() const override { return false; }

  private:
    void Choose(engine::GameObject* panel, engine::Button* button);
};

class HeatingManager : public Lab::Thin<HeatingManager, Panel, "HeatingManager"> {
  public:
    engine::Ref<HeatingMagnetController> heatingMagnet;
    engine::Ref<engine::GameObject> advanceSubTabs;
    void Shown() override;
    void Hidden() override;
    void Enter() override;
    void GuidedAfterRestart() override;
};

class BeatingManager : public Lab::Thin<BeatingManager, Panel, "BeatingManager"> {
  public:
    engine::Ref<engine::GameObject> table;
    engine::Ref<BeatingMagnetController> beatingMagnet;
    engine::Ref<MachineController> machine;
    engine::Ref<HammerController> hammer;
    void Shown() override;
    void Hidden() override;
    void Enter() override;
    void GuidedAfterRestart() override;
};

class ElectricityManager : public Lab::Thin<ElectricityManager, Panel, "ElectricityManager"> {
  public:
    engine::Ref<ACRegulatorController> acRegulator;
    void Shown() override;
    void Hidden() override;
    void Enter() override;
    bool LocksResetWhenGuided() const override { return false; }
};

}  // namespace funWithMagnets
