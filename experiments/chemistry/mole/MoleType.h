#pragma once
// The activity switch of the mole bench: the three tabs (mole by mass, by volume, by balance), each
// showing its own table, and the three activities' resets. The bench opens on mole by mass.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "experiments/chemistry/mole/LabFrame.h"

namespace Mole {

class UIManagerMole;
class CameraSwitchMole;
class BeakerController;
class DigitalScaleController;
class Substance;
class DropDownHandler;
class Select_Temperature;
class CalculateVolume;
class GasCylinder;
class ReleaseGas;

class MoleType : public Lab::Thin<MoleType, engine::Behaviour, "MoleType"> {
  public:
    engine::Ref<UIManagerMole> uIManagerMole;
    engine::Ref<engine::GameObject> table1, table2, table3, moleByVolume_Canvas;
    // The mass and balance activities' screens, each shown with its tab (so the mass bench's zero
    // button is never on the other benches).
    engine::Ref<engine::GameObject> moleByMass_Canvas, moleByBalance_Canvas;
    engine::Ref<engine::GameObject> moleByMass_Button, moleByVolume_Button, moleByBalance_Button;
    engine::Color buttonUnClickColor{1, 1, 1, 1}, buttonClickColor{0.4f, 0.8f, 0.4f, 1};
    engine::Ref<engine::GameObject> formulaImage;
    bool massButtonClicked = false, volumeButtonClicked = false, balanceButtonClicked = false;
    engine::Ref<CameraSwitchMole> cameraSwitchMole;
    engine::Ref<BeakerController> beakerController;
    engine::Ref<DigitalScaleController> digitalScaleController;
    engine::Ref<Substance> uraniumController, cobaltController, saltController, sodiumBi_Controller,
        oxygenController, waterController, ethanolController, ammoniaController;
    engine::Ref<Select_Temperature> select_Temperature;
    engine::Ref<CalculateVolume> calculateVolume;
    engine::Ref<GasCylinder> co2GasController, so2GasController, NH3GasController;
    engine::Ref<ReleaseGas> releaseGas;
    engine::Ref<DropDownHandler> dropDownHandler;

    void Start() override;
    void TaskOnClickButton1();
    void TaskOnClickButton2();
    void TaskOnClickButton3();
    void ResetMoleByMass();
    void ResetMoleByVolume();
    void ResetMoleByBalance();

    // The substances in the order the mass bench's reset takes them.
    std::vector<Substance*> Substances() const;

  private:
    void ShowTables(bool mass, bool volume, bool balance);
};

}  // namespace Mole
