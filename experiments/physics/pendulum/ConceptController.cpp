/*
 * Runs the bench where a red and a blue pendulum are compared, and two more swing under the
 * gravity of chosen planets. Start connects the controls to the handlers below and sets the
 * opening state; Update then refreshes the readouts every frame, and the energy bars while their
 * chart is visible. ActiveBoth decides whether the blue pendulum counts in the readouts and the
 * table. Releases and drags of the red pendulum, followed by a reset, lead to Bench::Conclude, by
 * a stricter route in the tour than outside it.
 */
#include "experiments/physics/pendulum/ConceptController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace Pendulum {

namespace {
void Set(const engine::Ref<engine::Component>& t, const std::string& s) {
    if (t) kit::SetText(t.get(), s);
}
std::string Seconds(float s) {
    // Zero or less means there is no measurement to show; 1.987 reads "1.99 s".
    if (s <= 0) return "-";
    char b[32];
    std::snprintf(b, sizeof b, "%.2f s", static_cast<double>(s));
    return b;
}
}  // namespace

// The pendulums the scene really has, so callers need no null checks.
std::vector<PendulumController*> ConceptController::Strings() const {
    std::vector<PendulumController*> out;
    for (auto* p : {RedString.get(), BlueString.get(), Gravity1.get(), Gravity2.get()})
        if (p) out.push_back(p);
    return out;
}

void ConceptController::Start() {
    // Comes first because it clears the hints: run after the tour block below, it would take
    // DragHint down again.
    Bench::Start();
    ActiveBoth = false;
    if (selectMode) selectMode->onValueChanged.AddListener([this](int v) { ChangeMode(v); });
    if (SelectShape) SelectShape->onValueChanged.AddListener([this](int v) { ChangeShape(v); });
    if (SetCase1) SetCase1->onValueChanged.AddListener([this](int v) { ChangeCase1(v); });
    if (SetCase2) SetCase2->onValueChanged.AddListener([this](int v) { ChangeCase2(v); });
    if (SinglePendulumBtn) SinglePendulumBtn->onClick.AddListener([this] { Single(); });
    if (DoublePendulumBtn) DoublePendulumBtn->onClick.AddListener([this] { Double(); });
    if (BacktoNormal) BacktoNormal->onClick.AddListener([this] { BackToNormal(); });
    if (ResetBtn) ResetBtn->onClick.AddListener([this] { ResetAllPendulums(); });
    if (TimeSlider) TimeSlider->onValueChanged.AddListener([this](float v) { Changetime(v); });
    if (Ruler) Ruler->onValueChanged.AddListener([this](bool on) { ToggleRuler(on); });
    if (PeriodTress) PeriodTress->onValueChanged.AddListener([this](bool on) { TogglePeriodNum(on); });
    if (DragBothToggle) DragBothToggle->onValueChanged.AddListener([this](bool on) { DragBoth(on); });
    if (EnergyChartBtn) EnergyChartBtn->onClick.AddListener([this] { EnergyPanelToggle(); });
    kit::Show(EnergyChart, false);
    kit::ShowAll(BlueControls, false);
    for (auto* o : {BlueBall.get(), LengthPannel.get(), MassPanel.get(), FrictionPanel.get(), InfoPanel_Chart.get(),
                    FrictionInstruction.get(), Canvas2.get(), GravitySetup.get()})
        kit::Show(o, false);
    kit::Show(DisablePanel, true);
    kit::Show(NormalSetup, true);
    kit::Show(Canvas1, true);
    if (Scale && Ruler) kit::Show(Scale, Ruler->isOn());
    if (PeriodTress) TogglePeriodNum(PeriodTress->isOn());
    // value() falls back to the list's startValue, so this works whether or not the list's own
    // Start has run. Without lists, entries 0 and 3 give the two pendulums different cases.
    ChangeCase1(SetCase1 ? SetCase1->value() : 0);
    ChangeCase2(SetCase2 ? SetCase2->value() : 3);
    if (TimeSlider) Changetime(TimeSlider->value());
    // Locks come after the opening state is set, and set_interactable(false) also closes a list
    // that is open.
    if (TourOn()) {
        // The tour: drag the red pendulum, then reset; the other controls wait.
        for (engine::Selectable* s : std::vector<engine::Selectable*>{
                 SinglePendulumBtn.get(), DoublePendulumBtn.get(), TimeSlider.get(), Ruler.get(), PeriodTress.get(),
                 DragBothToggle.get(), ResetBtn.get(), EnergyChartBtn.get()})
            Lock(s, true);
        for (auto* c : {selectMode.get(), SelectShape.get()})
            if (c) c->set_interactable(false);
        Hint(DragHint);
    }
    UpdateTable();
}

void ConceptController::Update() {
    UpdateTable();
    if (EnergyChart && EnergyChart->activeInHierarchy()) CalculateEnergy();
    // Latched: a reset does not clear it, so one drag is enough for ResetAllPendulums to conclude
    // later.
    if (RedString && RedString->WasDragged()) Dragged = true;
    // The flag lets this run once. Without it every later frame would unlock the reset button and
    // raise its hint again.
    if (TourOn() && !releasedInTour_ && RedString && RedString->Releases() > 0) {
        releasedInTour_ = true;
        Lock(ResetBtn.get(), false);
        Hint(ResetHint);
    }
}

// Rewritten each frame, so changes of length or gravity show without listeners of their own. The
// blue row is blanked while one pendulum is in use.
void ConceptController::UpdateTable() {
    if (RedString) {
        Set(BoardtextRed, "T = " + PeriodText(RedString->length, RedString->gravity()) + " s");
        Set(MeasuredRed, "Measured: " + Seconds(RedString->MeasuredPeriod()));
    }
    if (BlueString && ActiveBoth) {
        Set(BoardTextBlue, "T = " + PeriodText(BlueString->length, BlueString->gravity()) + " s");
        Set(MeasuredBlue, "Measured: " + Seconds(BlueString->MeasuredPeriod()));
    } else {
        Set(BoardTextBlue, "-");
        Set(MeasuredBlue, "");
    }
    if (Gravity1) Set(BoardTP_1, "T = " + PeriodText(Gravity1->length, Gravity1->gravity()));
    if (Gravity2) Set(BoardTP_2, "T = " + PeriodText(Gravity2->length, Gravity2->gravity()));
    if (TimeSlider) {
        char b[32];
        std::snprintf(b, sizeof b, "x %.2f", static_cast<double>(TimeSlider->value()));
        Set(TimeText, b);
    }
}

// Hides the four panels, then shows the one for `value`. A value without a case, like the 5 from
// BackToNormal, just leaves them hidden.
void ConceptController::ChangeMode(int value) {
    for (auto* o : {LengthPannel.get(), MassPanel.get(), FrictionPanel.get(), InfoPanel_Chart.get()}) kit::Show(o, false);
    switch (value) {
        case 0: kit::Show(LengthPannel, true); break;
        case 1: kit::Show(MassPanel, true); break;
        case 2:
            kit::Show(FrictionPanel, true);
            kit::Show(FrictionInstruction, true);
            break;
        case 3:
            kit::Show(InfoPanel_Chart, true);
            SetTableValues();
            break;
        case 4:
            kit::Show(Canvas2, true);
            // Canvas1 has to be down before ResetAllPendulums runs, since that concludes the bench
            // outside the tour if Canvas1 is active and the red pendulum was dragged.
            kit::Show(Canvas1, false);
            kit::Show(BacktoNormal, true);
            kit::Show(GravitySetup, true);
            kit::Show(NormalSetup, false);
            ResetAllPendulums();
            break;
        default: break;
    }
    if (value != 2) kit::Show(FrictionInstruction, false);
}

void ConceptController::ChangeShape(int value) {
    if (value < 0 || value > 3) return;
    for (PendulumController* p : {RedString.get(), BlueString.get()}) {
        if (!p || !p->Bob) continue;
        engine::Transform* bob = p->Bob->transform();
        // The bob's first four children are its shapes, in the order of the list's options; value
        // 2 leaves child 2 on and 0, 1 and 3 off. Later children are not touched.
        for (int i = 0; i < bob->childCount() && i < 4; ++i) bob->GetChild(i)->gameObject()->SetActive(i == value);
    }
}

void ConceptController::ShowPlanet(int value, PendulumController* p, engine::Component* name,
                                   engine::Component* gravity, engine::Component* period) {
    // An index without a planet leaves the pendulum and its texts as they were.
    const Planet* planet = PlanetOf(value);
    if (!planet) return;
    if (p) {
        // Gravity is set before the swing restarts, so the new swing begins under it.
        p->SetGravity(planet->gravity);
        p->ResetSwing();
    }
    if (name) kit::SetText(name, planet->name);
    if (gravity) kit::SetText(gravity, "g = " + GravityText(planet->gravity) + " m/s\u00b2");
    // Without a pendulum the period is worked out for a length of 1.
    if (period) kit::SetText(period, "T = " + PeriodText(p ? p->length : 1, planet->gravity));
}

void ConceptController::ChangeCase1(int value) {
    ShowPlanet(value, Gravity1.get(), BoardName_1.get(), BoardGravity_1.get(), BoardTP_1.get());
}

void ConceptController::ChangeCase2(int value) {
    ShowPlanet(value, Gravity2.get(), BoardName_2.get(), BoardGravity_2.get(), BoardTP_2.get());
}

// Besides hiding the blue pendulum, this resets its swing, so it does not come back in mid-swing
// when Double shows it.
void ConceptController::Single() {
    ActiveBoth = false;
    kit::ShowAll(BlueControls, false);
    kit::Show(BlueBall, false);
    kit::Show(DisablePanel, true);
    if (BlueString) BlueString->ResetSwing();
}

void ConceptController::Double() {
    ActiveBoth = true;
    kit::ShowAll(BlueControls, true);
    kit::Show(BlueBall, true);
    kit::Show(DisablePanel, false);
}

void ConceptController::BackToNormal() {
    kit::Show(BacktoNormal, false);
    kit::Show(Canvas2, false);
    kit::Show(Canvas1, true);
    // Silent, because ChangeMode is called by hand on the next line; -1 puts the list's prompt
    // back.
    if (selectMode) selectMode->SetValueWithoutNotify(-1);
    ChangeMode(5);
    kit::Show(GravitySetup, false);
    kit::Show(NormalSetup, true);
    ResetAllPendulums();
}

void ConceptController::Changetime(float value) {
    // A time scale of nothing would stop the lab for good; the slider's low end slows it right down.
    engine::Time::timeScale = value > 0 ? value : 0.1f;
}

void ConceptController::ToggleRuler(bool on) { kit::Show(Scale, on); }

void ConceptController::TogglePeriodNum(bool on) {
    kit::Show(TrailRed, on);
    kit::Show(TrailBlue, on);
}

void ConceptController::DragBoth(bool on) {
    // The flag is worked out when the toggle changes and needs both pendulums in use at that
    // moment.
    if (RedString) RedString->DragBoth = on && ActiveBoth;
    if (BlueString) BlueString->DragBoth = on && ActiveBoth;
}

void ConceptController::ResetAllPendulums() {
    for (PendulumController* p : Strings()) p->ResetSwing();
    // Clears the energy baseline too, or the bars would count the reset as energy lost.
    released_ = Lost = 0;
    if (TourOn()) {
        // In the tour a reset counts after the red pendulum has been released and while the button
        // is unlocked. Locking it before Conclude keeps further presses out.
        if (releasedInTour_ && ResetBtn && ResetBtn->interactable) {
            Lock(ResetBtn.get(), true);
            Conclude();
        }
        return;
    }
    if (Dragged && Canvas1 && Canvas1->activeInHierarchy()) Conclude();
}

// A chart that is missing counts as hidden.
void ConceptController::EnergyPanelToggle() { kit::Show(EnergyChart, !(EnergyChart && EnergyChart->activeSelf())); }

void ConceptController::CalculateEnergy() {
    PendulumController* p = RedString.get();
    if (!p) return;
    const float m = (p->MassSlider ? p->MassSlider->value() : 1) * massPerStep;
    const Energy e = EnergyOf(m, p->gravity(), p->length, p->angle(), p->BobSpeed());
    KineticEnergy = e.kinetic;
    PotentialEnergy = e.potential;
    // While the bob is held the baseline follows the hand. The release count catches the letting
    // go itself, and also a release made while the chart was closed, in which case losses count
    // from the chart's opening.
    if (p->held()) {
        released_ = e.total();
    } else if (p->Releases() != releasesSeen_) {
        releasesSeen_ = p->Releases();
        released_ = e.total();
    }
    // Held at zero, so a total slightly above the baseline does not read as a negative loss.
    Lost = std::max(0.f, released_ - e.total());
    // One maximum for all four bars keeps their lengths comparable, and the small floor keeps the
    // range from collapsing to zero when there is no energy.
    const float top = std::max({released_, e.total(), 1e-3f});
    auto bar = [top](const engine::Ref<engine::Slider>& s, const engine::Ref<engine::Component>& t, float v) {
        if (s) {
            // The range goes in before the value, which may lie beyond the last frame's maximum.
            s->minValue = 0;
            s->maxValue = top;
            s->SetValueWithoutNotify(v);
        }
        if (t) {
            char b[32];
            std::snprintf(b, sizeof b, "%.3f J", static_cast<double>(v));
            kit::SetText(t.get(), b);
        }
    };
    bar(KineticEnergySlider, KineticText, KineticEnergy);
    bar(PotentialEnergySlider, PotentialText, PotentialEnergy);
    bar(TotalEnergySlider, TotalText, e.total());
    bar(EThermoSlider, ThermoText, Lost);
}

void ConceptController::OpenDropDown(const std::string& name) {
    // Matched by the list's object name in the scene, so renaming that object breaks the call.
    // Open still refuses a list that is locked or inactive.
    for (ChoiceList* c : {SelectShape.get(), selectMode.get()})
        if (c && c->gameObject()->name == name) c->Open();
}

// A snapshot taken as the chart panel opens, not refreshed each frame like UpdateTable. Missing
// sliders count as mass 1 and friction 0.
void ConceptController::SetTableValues() {
    auto cells = [](PendulumController* p, const engine::Ref<engine::Component>& l, const engine::Ref<engine::Component>& m,
                    const engine::Ref<engine::Component>& f) {
        if (!p) return;
        Set(l, LengthCell(p->length));
        Set(m, MassCell(p->MassSlider ? p->MassSlider->value() : 1));
        Set(f, FrictionCell(p->FrictionSlider ? p->FrictionSlider->value() : 0));
    };
    cells(RedString.get(), RedLength, RedMass, RedFriction);
    if (ActiveBoth)
        cells(BlueString.get(), BlueLength, BlueMass, BlueFriction);
    else
        for (auto* c : {BlueLength.get(), BlueMass.get(), BlueFriction.get()})
            if (c) kit::SetText(c, "-");
}

}  // namespace Pendulum
