#pragma once
// The V-I activity's panel: it solves the circuit every frame from its sliders (supply, rheostat,
// the wire's material, length and diameter), drives the readouts, the wire models and the rheostat
// contact, keeps the table of five readings of current and potential difference with its check and
// hints, plots the V-I graph once the table passes, and holds the answers its three questions
// expect (resistance, resistivity, resistance per unit length).
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "experiments/physics/current_electricity/LabFrame.h"

namespace engine {
class Button;
class InputField;
class Slider;
}  // namespace engine

namespace CurrentElectricity {

class Tab_Instruction;
class Window_Graph;

class VI_CurveUI : public Lab::Thin<VI_CurveUI, engine::Behaviour, "VI_CurveUI"> {
  public:
    static constexpr int kRows = 5;
    using ButtonRef = engine::Ref<engine::Button>;
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Component>;

    ButtonRef CalculateBtn, TakeReadingBtn, PlotGraphBtn, CirCutDiagramBtn, VoltageBtn, TempratureBtn,
        ResistanceWireBtn, MaterialBtn, LengthBtn, DiameterBtn, SubmitReadingButton, RehostatButton;
    TextRef Materialtext, LengthText, DiameterText, ResVal, CurrentVal, VoltageVal;
    ObjectRef VoltageSliderHolder, TempratureSliderHolder, ResistanceWirePanel, WirelengthHolder,
        WireDiameterHolder, WireMaterialPanel, ResistancePerUnitLengthPanel;
    std::vector<ObjectRef> AllPanels;
    std::vector<ButtonRef> MaterialsBtn;
    engine::Ref<engine::Slider> LengthSlider, DiameterSlider, RehostatSlider, VoltageSlider;
    ObjectRef ReadingPanel, CalculatePanel, DiagramPanel, Graph, ResistancePanel, ResistivityPanel,
        RehostatSliderPanel;
    ObjectRef ResistorHead;
    ButtonRef SlopeBtn, ResistivityBtn, ResistancePerUnitLengthBtn, clearReading;
    engine::Ref<Window_Graph> GraphObj;
    std::vector<float> x, y, CorrectX, Correcty;
    std::array<float, kRows> Tempx{}, Tempy{};
    std::vector<engine::Ref<engine::InputField>> X, Y;
    std::vector<ButtonRef> Hints, Submits;
    std::vector<TextRef> DisplayV, DisplayI;
    ObjectRef ResistanceWire100, ResistanceWire200;
    float VoltageValue = 0, CurrentValue = 0, ResistaceinWire = 0;
    float Length = 0, Radius = 0, Area = 0;
    float ResistanceAns = 0, ResistivityAns = 0, ResistancePerULAns = 0;

    void Start() override;
    void Update() override;

    void ChangeLength();
    void ChangeDiameter();
    void changeHead();
    void ChangeMaterial(const std::string& name, engine::Button* button);
    void SubmitReading(engine::Button* button);
    void SubmitReadings();
    void HintCorrectValues(engine::Button* button);
    void ClearReadingAndReset();

    void ToggleVoltageSlider();
    void ToggleTemperatureSlider();
    void ToggleResistancewirePanel();
    void ChangeRehostat();
    void ToggleWireLengthSlider();
    void ToggleWireDiameterSlider();
    void ToggleMaterialPanel();
    void ToggleReadingPanel();
    void ToggleCalculatePanel();
    void ToggleDiagram();
    void ToggleGraph();
    void EnableSlopeResistancePanel();
    void EnableResistivityPanel();
    void EnableResistancePerUnitPanel();

    // Every row passes (each entry agrees with what the meters read when it was recorded); a
    // failing row turns red and offers its hint.
    bool CheckValues();

  private:
    void Bind(const ButtonRef& b, void (VI_CurveUI::*handler)(), void (Tab_Instruction::*guided)() = nullptr);
    void ToggleObjectGlobal(const ObjectRef& panel);
    void ToggleObjectWirePanel(const ObjectRef& panel);
    void ToggleObjectCalculatePanel(const ObjectRef& panel);
    int RowOf(const std::vector<ButtonRef>& buttons, const engine::Button* b) const;
    void Solve();
    void TakeBench();
    std::string shownMaterial_;
    bool benchTaken_ = false;
};

}  // namespace CurrentElectricity
