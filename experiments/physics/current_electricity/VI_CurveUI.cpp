/*
 * Runs a voltage-current experiment on a wire: the sliders and the material label feed Solve,
 * called each frame by Update, which leaves the results for the labels, the readings table and the
 * answer panels. SubmitReading records a row, with current in x and voltage in y, beside the true
 * values of that moment; SubmitReadings has CheckValues judge the rows, HintCorrectValues can swap
 * in true ones, and ToggleGraph plots them. The four lists are matched by row index, so rows must
 * be filled in order. Bind sends presses to Tab_Instruction instead of the normal handlers in the
 * guided tour.
 */
#include "experiments/physics/current_electricity/VI_CurveUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/current_electricity/CircuitMath.h"
#include "experiments/physics/current_electricity/Paint.h"
#include "experiments/physics/current_electricity/Panels.h"
#include "experiments/physics/current_electricity/Tab_Instruction.h"
#include "experiments/physics/current_electricity/Window_Graph.h"
#include "framework/instructions/InstructionsManager.h"

namespace CurrentElectricity {

using engine::Color;

namespace {
float Value(const engine::Ref<engine::Slider>& s) { return s ? s->value() : 0.f; }
void Write(const VI_CurveUI::TextRef& t, const std::string& s) {
    if (t) kit::SetText(t.get(), s);
}
void SetFieldColour(engine::InputField* f, Color c) {
    if (f && f->image()) f->image()->color = c;
}
// Alpha is left out of the comparison. A missing field or image gives false, which callers cannot
// tell from another colour.
bool IsColour(const engine::InputField* f, Color c) {
    if (!f || !f->image()) return false;
    Color k = f->image()->color;
    return k.r == c.r && k.g == c.g && k.b == c.b;
}
void ShowButton(const VI_CurveUI::ButtonRef& b, bool on) {
    if (b) kit::Show(b->gameObject(), on);
}
void Lock(engine::InputField* f, bool open) {
    if (f) f->interactable = open;
}
}  // namespace

// The tab is looked up at the press, not at binding, so the same listener serves both modes. In
// instruction mode the guided step replaces the handler, and no panel opens; a button bound
// without a guided step runs its handler in both modes.
void VI_CurveUI::Bind(const ButtonRef& b, void (VI_CurveUI::*handler)(), void (Tab_Instruction::*guided)()) {
    if (!b) return;
    b->onClick.AddListener([this, handler, guided] {
        Tab_Instruction* tab = Tab_Instruction::instance.get();
        if (guided && tab && tab->isInstruction) {
            (tab->*guided)();
            // The chain's voltage step moves the cards on itself.
            if (guided != &Tab_Instruction::VoltageButtonClick)
                if (auto* cards = kit::SceneTour()) cards->ShowNextInstruction();
            return;
        }
        (this->*handler)();
    });
}

// Latches once the rheostat's head is active in the scene, and stays set if the head is hidden
// later. Update uses the change from false to true to apply the sliders to the bench again.
void VI_CurveUI::TakeBench() {
    if (benchTaken_) return;
    benchTaken_ = ResistorHead && ResistorHead->activeInHierarchy();
}

void VI_CurveUI::Start() {
    TakeBench();
    // Hint and submit buttons are wired up to kRows; a shorter list or an empty slot is passed
    // over, so a scene with fewer rows still starts.
    for (int i = 0; i < kRows; ++i) {
        if (i < static_cast<int>(Hints.size()) && Hints[i]) {
            engine::Button* b = Hints[i].get();
            b->onClick.AddListener([this, b] { HintCorrectValues(b); });
        }
        if (i < static_cast<int>(Submits.size()) && Submits[i]) {
            engine::Button* b = Submits[i].get();
            b->onClick.AddListener([this, b] { SubmitReading(b); });
        }
    }
    for (auto& m : MaterialsBtn) {
        if (!m) continue;
        engine::Button* b = m.get();
        b->onClick.AddListener([this, b] { ChangeMaterial(b->gameObject()->name, b); });
    }
    Bind(ResistancePerUnitLengthBtn, &VI_CurveUI::EnableResistancePerUnitPanel);
    Bind(clearReading, &VI_CurveUI::ClearReadingAndReset);
    Bind(VoltageBtn, &VI_CurveUI::ToggleVoltageSlider, &Tab_Instruction::VoltageButtonClick);
    Bind(TempratureBtn, &VI_CurveUI::ToggleTemperatureSlider, &Tab_Instruction::TempraturebuttonClick);
    Bind(ResistanceWireBtn, &VI_CurveUI::ToggleResistancewirePanel, &Tab_Instruction::ResistanceWireClick);
    Bind(RehostatButton, &VI_CurveUI::ChangeRehostat, &Tab_Instruction::RehostatButtonClick);
    Bind(LengthBtn, &VI_CurveUI::ToggleWireLengthSlider);
    Bind(DiameterBtn, &VI_CurveUI::ToggleWireDiameterSlider);
    Bind(MaterialBtn, &VI_CurveUI::ToggleMaterialPanel);
    Bind(TakeReadingBtn, &VI_CurveUI::ToggleReadingPanel, &Tab_Instruction::takeReadingBtnClick);
    Bind(CalculateBtn, &VI_CurveUI::ToggleCalculatePanel, &Tab_Instruction::CalculateButtonClick);
    Bind(CirCutDiagramBtn, &VI_CurveUI::ToggleDiagram, &Tab_Instruction::DiagramClick);
    Bind(PlotGraphBtn, &VI_CurveUI::ToggleGraph);
    Bind(SlopeBtn, &VI_CurveUI::EnableSlopeResistancePanel);
    Bind(ResistivityBtn, &VI_CurveUI::EnableResistivityPanel);
    Bind(SubmitReadingButton, &VI_CurveUI::SubmitReadings);
    // The value handed to the listener is ignored, as the handlers read the sliders themselves and
    // can thus be called without an event too. VoltageSlider needs no listener: Solve reads it
    // each frame.
    if (LengthSlider) LengthSlider->onValueChanged.AddListener([this](float) { ChangeLength(); });
    if (RehostatSlider) RehostatSlider->onValueChanged.AddListener([this](float) { changeHead(); });
    if (DiameterSlider) DiameterSlider->onValueChanged.AddListener([this](float) { ChangeDiameter(); });
    if (PlotGraphBtn) PlotGraphBtn->interactable = false;
    kit::ShowAll(AllPanels, false);
    // Brings the labels, wire models and rheostat head in line with the sliders' starting values,
    // before any slider has moved.
    ChangeLength();
    ChangeDiameter();
    changeHead();
}

// Takes the chosen material from the label's text, which ChangeMaterial writes, so that text must
// stay a name Resistivity knows and not be decorated or translated on its own.
void VI_CurveUI::Solve() {
    std::string material = Materialtext ? kit::GetText(Materialtext.get()) : std::string();
    WireCircuit c = SolveWire(material, Value(LengthSlider), Value(DiameterSlider), Value(RehostatSlider),
                              Value(VoltageSlider));
    if (Resistivity(material) && material != shownMaterial_) {
        // The wire models take the material's look once, when it changes.
        for (auto* w : {ResistanceWire100.get(), ResistanceWire200.get()})
            if (w)
                if (auto* a = w->GetComponent<engine::Animator>()) a->Play(material);
        shownMaterial_ = material;
    }
    Length = c.length;
    Radius = c.radius;
    Area = c.area;
    ResistaceinWire = c.R;
    CurrentValue = c.I;
    VoltageValue = c.V;
    // Worked back from voltage and current as the student would do it: 2 V and 0.5 A give 4 ohm,
    // and over a length of 2 that is 2 per unit length. With no current or no length the answer is
    // 0 instead of a division by zero.
    ResistanceAns = CurrentValue != 0 ? VoltageValue / CurrentValue : 0.f;
    ResistancePerULAns = Length != 0 ? ResistanceAns / Length : 0.f;
    ResistivityAns = c.ResistivityFromR();
}

// Solving each frame keeps the Ans fields in step with the sliders, so an answer panel that reads
// them gets the circuit as it stands.
void VI_CurveUI::Update() {
    if (!benchTaken_) {
        TakeBench();
        // The bench came into view after Start, so the slider settings are applied to it once
        // more.
        if (benchTaken_) {
            ChangeLength();
            ChangeDiameter();
            changeHead();
        }
    }
    Solve();
    Write(ResVal, "Wire's resistance: " + Reading(ResistaceinWire, "ohm"));
    Write(CurrentVal, "Current: " + Reading(CurrentValue, "A"));
    Write(VoltageVal, "Voltage: " + Reading(VoltageValue, "V"));
}

// The slider is in metres: 1 shows "100 cm" and the shorter model. The comparison is exact, so any
// value other than 1 shows the 200 model.
void VI_CurveUI::ChangeLength() {
    TakeBench();
    float l = Value(LengthSlider);
    Write(LengthText, General(l * 100.f) + " cm");
    kit::Show(ResistanceWire100, l == 1.f);
    kit::Show(ResistanceWire200, l != 1.f);
}

void VI_CurveUI::ChangeDiameter() {
    TakeBench();
    float d = Value(DiameterSlider);
    Write(DiameterText, General(d * 0.5f) + " mm");
    // The wire's thickness follows the diameter: its strands' cross-section, a thicker wire for a
    // larger one.
    for (auto* w : {ResistanceWire100.get(), ResistanceWire200.get()})
        if (w)
            for (engine::Transform* strand : w->transform()->children()) {
                engine::Vector3 s = strand->localScale;
                // Only x and z are scaled, leaving the strand's length alone. A slider value of 2
                // reads as 1 mm and gives 0.006 + 0.008 = 0.014; the 0.006 keeps a strand visible
                // at the lowest setting.
                float t = 0.006f + d * 0.004f;
                strand->localScale = engine::Vector3(t, s.y, t);
            }
}

void VI_CurveUI::changeHead() {
    TakeBench();
    if (!ResistorHead) return;
    engine::Vector3 p = ResistorHead->transform()->localPosition;
    // The head slides towards negative x as the rheostat value grows: 0 puts it at 0.208 and 5 at
    // 0.006. Only x is replaced, so the height and depth set in the scene remain.
    p.x = Value(RehostatSlider) * -0.0404f + 0.208f;
    ResistorHead->transform()->localPosition = p;
}

// The marks of all material buttons go off before the chosen one goes on, so one at most is
// marked. The mark is the button's child at index 1, which ties this to the order of the children.
// Writing the label is what changes the circuit, at the next Solve.
void VI_CurveUI::ChangeMaterial(const std::string& name, engine::Button* button) {
    for (auto& m : MaterialsBtn)
        if (m)
            if (engine::GameObject* mark = kit::ChildIfAny(m->gameObject(), 1)) mark->SetActive(false);
    if (button)
        if (engine::GameObject* mark = kit::Child(button->gameObject(), 1, this)) mark->SetActive(true);
    Write(Materialtext, name);
}

// Rows are matched by object name, and the first match wins, so the buttons of one list need
// different names. The result is -1 for a null button, no match, or a match beyond kRows.
int VI_CurveUI::RowOf(const std::vector<ButtonRef>& buttons, const engine::Button* b) const {
    if (!b) return -1;
    for (int i = 0; i < static_cast<int>(buttons.size()) && i < kRows; ++i)
        if (buttons[i] && buttons[i]->gameObject()->name == b->gameObject()->name) return i;
    return -1;
}

// Closes a row once both of its fields parse, then opens the next one, or the button for the whole
// table after the last. All checks come before the first change, so a refused press leaves the row
// as it was.
void VI_CurveUI::SubmitReading(engine::Button* button) {
    int i = RowOf(Submits, button);
    if (i < 0 || i >= static_cast<int>(X.size()) || i >= static_cast<int>(Y.size()) || !X[i] || !Y[i]) return;
    // Only a row of two numbers is recorded; an empty field or one that is not a number keeps the
    // row open.
    auto xi = engine::ParseFloat(X[i]->text()), yi = engine::ParseFloat(Y[i]->text());
    if (!xi || !yi) return;
    Lock(X[i].get(), false);
    Lock(Y[i].get(), false);
    ShowButton(Submits[i], false);
    if (i + 1 < kRows) {
        if (i + 1 < static_cast<int>(Submits.size())) ShowButton(Submits[i + 1], true);
        if (i + 1 < static_cast<int>(X.size())) Lock(X[i + 1].get(), true);
        if (i + 1 < static_cast<int>(Y.size())) Lock(Y[i + 1].get(), true);
    } else {
        ShowButton(SubmitReadingButton, true);
    }
    // Appending puts the values at index i only while rows are submitted in turn, which showing
    // one submit button at a time brings about. The true values are stored now because the sliders
    // may be moved before the table is checked.
    x.push_back(*xi);
    y.push_back(*yi);
    CorrectX.push_back(CurrentValue);
    Correcty.push_back(VoltageValue);
}

// Goes through all kRows rows without stopping at the first failure, so one check marks each wrong
// row red and shows its hint button. A row that was not recorded fails as well, so a partly filled
// table cannot pass.
bool VI_CurveUI::CheckValues() {
    bool all = true;
    for (int i = 0; i < kRows; ++i) {
        bool pass = i < static_cast<int>(x.size()) && i < static_cast<int>(CorrectX.size()) &&
                    ReadingMatches(x[i], CorrectX[i]) && ReadingMatches(y[i], Correcty[i]);
        if (pass) continue;
        all = false;
        if (i < static_cast<int>(X.size())) SetFieldColour(X[i].get(), Color::red());
        if (i < static_cast<int>(Y.size())) SetFieldColour(Y[i].get(), Color::red());
        if (i < static_cast<int>(Hints.size())) ShowButton(Hints[i], true);
    }
    return all;
}

void VI_CurveUI::SubmitReadings() {
    // On failure the recorded values are kept, since the hints and the next check still need them.
    if (!CheckValues()) {
        if (PlotGraphBtn) PlotGraphBtn->interactable = false;
        return;
    }
    kit::Show(ReadingPanel, false);
    if (PlotGraphBtn) PlotGraphBtn->interactable = true;
    // The lists are rebuilt from the fields' text, so the plotted numbers are the ones shown in
    // the table. This has to follow CheckValues, which reads the old contents.
    x.clear();
    y.clear();
    for (int i = 0; i < kRows && i < static_cast<int>(X.size()) && i < static_cast<int>(Y.size()); ++i) {
        x.push_back(engine::ParseFloat(X[i]->text()).value_or(0.f));
        y.push_back(engine::ParseFloat(Y[i]->text()).value_or(0.f));
        if (i < static_cast<int>(DisplayV.size())) Write(DisplayV[i], Y[i]->text());
        if (i < static_cast<int>(DisplayI.size())) Write(DisplayI[i], X[i]->text());
    }
    kit::ReportStep(kTablePassed);
}

// Switches a row between the student's reading and the true one. The correction is written to x
// and y as well as to the fields, so a row left on its hint passes the next CheckValues.
void VI_CurveUI::HintCorrectValues(engine::Button* button) {
    int i = RowOf(Hints, button);
    // A row with no recorded reading has nothing to hint.
    if (i < 0 || i >= static_cast<int>(x.size()) || i >= static_cast<int>(CorrectX.size()) ||
        i >= static_cast<int>(X.size()) || i >= static_cast<int>(Y.size()))
        return;
    // The X field's colour serves as the switch's state: red means the student's values are
    // showing, so they are saved in Tempx and Tempy before being replaced. Otherwise the saved
    // ones come back and the row turns red again, so changing these colours would break the
    // switch.
    if (IsColour(X[i].get(), Color::red())) {
        Tempx[i] = x[i];
        Tempy[i] = y[i];
        x[i] = CorrectX[i];
        y[i] = Correcty[i];
        X[i]->set_text(General(x[i]));
        Y[i]->set_text(General(y[i]));
        SetFieldColour(X[i].get(), Color::green());
        SetFieldColour(Y[i].get(), Color::green());
    } else {
        x[i] = Tempx[i];
        y[i] = Tempy[i];
        X[i]->set_text(General(x[i]));
        Y[i]->set_text(General(y[i]));
        SetFieldColour(X[i].get(), Color::red());
        SetFieldColour(Y[i].get(), Color::red());
    }
}

// Empties the student's and the true lists together, because a leftover in one would shift its
// rows against the other. Then the fields are blanked and locked, and the first row alone is
// opened, the state from which SubmitReading works down the table.
void VI_CurveUI::ClearReadingAndReset() {
    x.clear();
    y.clear();
    CorrectX.clear();
    Correcty.clear();
    for (auto& s : Submits) ShowButton(s, false);
    ShowButton(SubmitReadingButton, false);
    for (auto* fields : {&X, &Y})
        for (auto& f : *fields)
            if (f) {
                SetFieldColour(f.get(), Color::white());
                f->interactable = false;
                f->set_text("");
            }
    if (!X.empty() && X[0]) X[0]->interactable = true;
    if (!Y.empty() && Y[0]) Y[0]->interactable = true;
    if (!Submits.empty()) ShowButton(Submits[0], true);
    // The graph stays shut until a new table has passed.
    if (PlotGraphBtn) PlotGraphBtn->interactable = false;
}

void VI_CurveUI::ToggleObjectGlobal(const ObjectRef& panel) { ToggleAmong(panel, AllPanels); }

// At most one of the three wire panels is open at a time. An open panel is just closed; otherwise
// all three are hidden first, and only then is the wanted one shown.
void VI_CurveUI::ToggleObjectWirePanel(const ObjectRef& panel) {
    if (!panel) return;
    if (panel->activeSelf()) {
        panel->SetActive(false);
        return;
    }
    kit::Show(WireMaterialPanel, false);
    kit::Show(WirelengthHolder, false);
    kit::Show(WireDiameterHolder, false);
    panel->SetActive(true);
}

// Works like the wire panels' toggle for the three answer panels, but CalculatePanel is also
// hidden on each call, whether the answer panel opened, closed or is missing.
void VI_CurveUI::ToggleObjectCalculatePanel(const ObjectRef& panel) {
    if (panel) {
        if (panel->activeSelf()) {
            panel->SetActive(false);
        } else {
            kit::Show(ResistancePanel, false);
            kit::Show(ResistivityPanel, false);
            kit::Show(ResistancePerUnitLengthPanel, false);
            panel->SetActive(true);
        }
    }
    kit::Show(CalculatePanel, false);
}

void VI_CurveUI::ToggleVoltageSlider() { ToggleObjectGlobal(VoltageSliderHolder); }
void VI_CurveUI::ToggleTemperatureSlider() { ToggleObjectGlobal(TempratureSliderHolder); }
void VI_CurveUI::ToggleResistancewirePanel() { ToggleObjectGlobal(ResistanceWirePanel); }
void VI_CurveUI::ChangeRehostat() { ToggleObjectGlobal(RehostatSliderPanel); }
void VI_CurveUI::ToggleWireLengthSlider() { ToggleObjectWirePanel(WirelengthHolder); }
void VI_CurveUI::ToggleWireDiameterSlider() { ToggleObjectWirePanel(WireDiameterHolder); }
void VI_CurveUI::ToggleMaterialPanel() { ToggleObjectWirePanel(WireMaterialPanel); }
void VI_CurveUI::ToggleReadingPanel() { ToggleObjectGlobal(ReadingPanel); }
void VI_CurveUI::ToggleCalculatePanel() { ToggleObjectGlobal(CalculatePanel); }
void VI_CurveUI::ToggleDiagram() { ToggleObjectGlobal(DiagramPanel); }
void VI_CurveUI::EnableSlopeResistancePanel() { ToggleObjectCalculatePanel(ResistancePanel); }
void VI_CurveUI::EnableResistivityPanel() { ToggleObjectCalculatePanel(ResistivityPanel); }
void VI_CurveUI::EnableResistancePerUnitPanel() { ToggleObjectCalculatePanel(ResistancePerUnitLengthPanel); }

void VI_CurveUI::ToggleGraph() {
    ToggleObjectGlobal(Graph);
    if (!GraphObj) return;
    // The old plot is cleared before the new one is drawn. Voltage (y) is passed first and current
    // (x) second, the reverse of the order in the readings table's lists.
    GraphObj->graphClear();
    GraphObj->Plot(kit::PointGraph::Variant::FromZero, y, x, true);
    kit::ReportStep(kGraphPlotted);
}

}  // namespace CurrentElectricity
