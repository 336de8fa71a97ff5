#pragma once
// The Boyle's law J-tube's screen (a lab's Boyleslaw_UIController): the trapped air column's
// pressure and volume, the tube's radius, the level difference Δh by the arrows or typed, the
// readings, the reading table and the two graphs. Each change carries the last pressure and volume
// into the next, P1 V1 = P2 V2, so P x V keeps the value of the last radius change.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "experiments/kit/holders/Channel.h"
#include "experiments/kit/gaslaw/GasLawProfile.h"

namespace engine {
class Animator;
class Button;
class Component;
class InputField;
class Slider;
}  // namespace engine

namespace kit {
class PointGraph;
}

namespace kit::gaslaw {

// One reading: number, atmospheric pressure, Δh (cm), P, V, P x V, 1 / V.
using Reading = std::vector<double>;

class BoylesLawPanel : public engine::Behaviour, public PerChannel<BoylesLawPanel> {
  public:
    std::string bus;
    float HightofAirTrap = 20, One_ATM = 76, pi = 3.14f, width = 0.5f;
    float initial_VolumeOfAirColumn = 20, initalPressure = 76, Pressure = 76, Pressure_atm = 1, Volume = 20,
          ProductValue = 0;
    float deltah = 0;  // mm; Δh in cm is deltah / 10
    float inrement_decrementvalue = 10;
    float pre_deltah = 0.1f;  // so that the first reading is always stored
    float norm = 0, rightside_liq_norm = 0;
    // The open column's level at Δh = 0 (set at each radius change; the level follows Δh from it).
    float openColumnBase = 0;
    // The arrows and the typed Δh keep it within this many centimetres either way.
    float deltahLimit = 4;
    bool beakerClicked = false;
    int count = 0, toogleradiusvalue = 0;
    std::vector<Reading> tableEntries;
    std::vector<float> Volume_List, PressureFilter_List, inverse_Volume, Pressure_List;
    std::vector<engine::Ref<engine::GameObject>> alldefaultl;
    bool doonce = false, doonce_instruction = false, dooncePlotgraph = false, doonceTakereading = false,
         doonceTakereadingHighlet = false, doonceusersubmit = false, doonceFirstClick = false;
    engine::Ref<engine::Slider> WidthofCylinderSlider;
    engine::Ref<engine::InputField> userDeltah;
    engine::Ref<engine::Component> deltahtextvalue, takeradingcount, placeholder, x, y, plotLabel;
    std::vector<engine::Ref<engine::GameObject>> inputdeltah;
    engine::Ref<engine::Button> plotgraph_button, TableReading, FirstClick, pv_button;
    engine::Ref<engine::GameObject> Table, Graph, GraphBacki, TakereadingPopup;
    engine::Ref<engine::Animator> popup;
    std::vector<engine::Ref<engine::Component>> text;
    std::string text_y = "1/V (1/cm\u00b3)";
    engine::Ref<PointGraph> window_graph;

    void Awake() override { Publish(bus, this); }
    void Start() override;
    void Update() override;

    void WidthofcylinderMove(engine::Slider* s);
    void snapSlider(engine::Slider* s);
    void tooglrradiusClick(int option);
    void tooglrradiusClickInstruction(int option) { toogleradiusvalue = option; }
    void inital_VolumeofAirColumn_M(float radius) {
        initial_VolumeOfAirColumn = HightofAirTrap * pi * radius * radius;
    }
    void inital_opresssure_M() { initalPressure = deltah / 10 + One_ATM; }
    void CalculateVolume();
    void Compute();
    void mercuryfillUp();
    // One arrow step up (+1) or down (-1); false when Δh is already at its limit.
    bool Step(int sign);
    void user_deltaSubmit();
    void user_deltaSubmitInstruction();
    void Takereading();
    void TakereadingInstruction();
    void ShowTable();
    void plotgraph();
    void plotgraphinstruction();
    void PN_graph();
    void P_onebyV_graph();
    // The tour's demonstration: readings at Δh = 0, 1, ... (n of them) taken by the activity's own
    // steps, so the table shows what the law gives, not fixed numbers.
    void TakeDemonstrationReadings(int n);

  private:
    bool SubmitTyped(bool warn);
    void AfterLevelChange();
    bool StoreReading();
    engine::Routine DrawWhenReady(bool inverse);
};

// Δh in cm as the table and the read-outs show it: whole numbers plain, halves with one decimal.
std::string DeltahText(double cm);

}  // namespace kit::gaslaw
