/*
 * Runs an elevator exercise in which the student works out the motor power for a trip between two
 * floors. Each frame Update reads three sliders, and Recompute turns them into mass, force, cruise
 * speed and expected power. Submit judges the typed answer, locks the inputs and starts a chain of
 * coroutines that raise the cabin through acceleration, steady travel and braking while the
 * plotters draw in step. The formulas count a floor as 4 m and rely on phases that match From and
 * To. The remaining methods switch graph panels and advance the tour.
 */
#include "experiments/physics/work_energy/ESBController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "experiments/physics/work_energy/ESBGraphs.h"
#include "experiments/physics/work_energy/FactorController.h"
#include "experiments/physics/work_energy/InstructionControllerLift.h"
#include "experiments/physics/work_energy/LabFrame.h"
#include "experiments/physics/work_energy/LabHelpers.h"
#include "experiments/physics/work_energy/LabRandom.h"

namespace Work_Power_And_Energy {

using engine::Log;
using engine::Round;
using engine::ShortestFloat;

namespace {
std::string Txt(float v) { return ShortestFloat(v); }

void LabelAt(const std::vector<engine::Ref<engine::Component>>& labels, size_t i, const std::string& text) {
    if (i < labels.size()) SetLabel(labels[i].get(), text);
}

// Sizes are set on the parent of the graph object, not on the graph itself. Null when there is no
// parent or the parent is a plain Transform.
engine::RectTransform* PanelOf(engine::GameObject* graph) {
    if (!graph || !graph->transform()->parent()) return nullptr;
    return dynamic_cast<engine::RectTransform*>(graph->transform()->parent());
}

void SetPanelSize(engine::GameObject* graph, engine::Vector2 size) {
    if (auto* panel = PanelOf(graph)) panel->sizeDelta = size;
}

void SetImageColour(engine::Image* img, engine::Color c) {
    if (img) img->color = c;
}

void ShowChildren(engine::GameObject* graph, int first, int last, bool on) {
    if (!graph) return;
    for (int i = first; i <= last && i < graph->transform()->childCount(); ++i)
        graph->transform()->GetChild(i)->gameObject()->SetActive(on);
}

// The tour's advance for one of the elevator's hooks.
void TourAdvance(int hideCard) {
    auto* t = InstructionControllerLift::instance.get();
    if (!t) return;
    t->AllbutonandSlideroff();
    t->Countplus();
    t->Eventoccurs();
    t->InstructionoffNO(hideCard);
}

engine::GameObject* Extra(int i) {
    auto* t = InstructionControllerLift::instance.get();
    if (!t || i < 0 || i >= static_cast<int>(t->extraGameob.size())) return nullptr;
    return t->extraGameob[i].get();
}
}  // namespace

// Each row gives the floors where acceleration, steady travel and braking end, then the length of
// each phase in floors. For 10 to 70 these are 30, 50, 70 and 20, 20, 20, from 30 - 10, 50 - 30
// and 70 - 50. A new row must keep these differences, because the work formulas subtract a1 and b1
// from the end floors.
std::optional<LiftPhases> ESBController::PhasesFor(int f, int t) {
    struct Row {
        int from, to;
        LiftPhases p;
    };
    static const Row rows[] = {
        {10, 70, {30, 50, 70, 20, 20, 20}},   {20, 80, {35, 65, 80, 15, 30, 15}},
        {40, 100, {50, 85, 100, 10, 35, 15}}, {20, 50, {25, 45, 50, 5, 20, 5}},
        {0, 60, {10, 40, 60, 10, 30, 20}},    {30, 100, {45, 90, 100, 15, 45, 10}},
        {50, 90, {60, 80, 90, 10, 20, 10}},   {65, 95, {70, 85, 95, 5, 15, 10}},
    };
    for (const Row& r : rows)
        if (r.from == f && r.to == t) return r.p;
    return std::nullopt;
}

// Splits at the first comma and takes whole numbers only: "10,70" gives 10 and 70, while "10.5,70"
// is refused. The outputs are written after both halves pass, so a refused text leaves them
// unchanged.
bool ESBController::ReadTrip(const std::string& text, int& fromFloor, int& toFloor) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    auto a = engine::ParseFloat(text.substr(0, comma));
    auto b = engine::ParseFloat(text.substr(comma + 1));
    if (!a || !b || *a != std::floor(*a) || *b != std::floor(*b)) return false;
    fromFloor = static_cast<int>(*a);
    toFloor = static_cast<int>(*b);
    return true;
}

// The text is compared with the form Txt writes before it is parsed. There is no tolerance: with
// 179550 expected, 179551 is TooHigh and 179549 TooLow.
LiftVerdict ESBController::Judge(const std::string& text, float expected) {
    if (text.empty()) return LiftVerdict::Empty;
    if (text == Txt(expected)) return LiftVerdict::Right;
    auto x = engine::ParseFloat(text);
    if (!x) return LiftVerdict::NotANumber;
    // The expected power written another way ("179550.0") is the right power, not too low.
    if (*x == expected) return LiftVerdict::Right;
    return *x > expected ? LiftVerdict::TooHigh : LiftVerdict::TooLow;
}

float ESBController::SliderValue(int i) const {
    if (i < 0 || i >= static_cast<int>(sliders.size()) || !sliders[i]) return 0;
    auto* s = sliders[i]->GetComponent<engine::Slider>();
    return s ? s->value() : 0;
}

engine::GameObject* ESBController::Floor(float f) const {
    int i = static_cast<int>(f);
    if (i < 0 || i >= static_cast<int>(LocationsOfFloors.size())) return nullptr;
    return LocationsOfFloors[i].get();
}

float ESBController::FloorHeight(float f) const {
    engine::GameObject* m = Floor(f);
    return m ? m->transform()->position().y : 0;
}

// A tripIndex inside the list fixes the trip; a value outside it asks for a random one. An
// unreadable entry leaves From and To unchanged. A trip without a phase table is logged but still
// taken.
void ESBController::DrawTrip() {
    if (floor.empty()) return;
    int r = tripIndex;
    if (r < 0 || r >= static_cast<int>(floor.size())) {
        r = LabRandom::Index(static_cast<int>(floor.size()));
    }
    int f = 0, t = 0;
    if (!ReadTrip(floor[r], f, t)) {
        Log::Error("Elevator: trip '" + floor[r] + "' is not two floor numbers");
        return;
    }
    if (!PhasesFor(f, t)) Log::Error("Elevator: trip '" + floor[r] + "' has no phase table");
    From = f;
    To = t;
    SetLabel(from.get(), std::to_string(From));
    SetLabel(to.get(), std::to_string(To));
}

// The x and y lists pair up with equal lengths of 11, 13, 14 and 11 points. A repeated x makes a
// vertical step: the power curve has x = 143 twice, with y 140 and then 87. The shapes do not
// depend on the trip; WriteAxisLabels supplies its numbers.
void ESBController::BuildPointLists() {
    vxlist = {37, 68, 99, 140, 171, 202, 233, 264, 295, 330, 370};
    VsList = {0, 50, 94, 143, 143, 143, 143, 108, 73, 37, 0};
    PowerxList = {38, 68, 95, 119, 143, 143, 168, 203, 238, 238, 293, 341, 370};
    PoweryList = {0, 35, 70, 105, 140, 87, 87, 87, 87, 50, 41, 20, 0};
    FVsDisxList = {38, 66, 94, 123, 151, 151, 179, 206, 236, 236, 264, 293, 321, 364};
    FVsDisyList = {140, 140, 140, 140, 140, 87, 87, 87, 87, 50, 50, 50, 50, 50};
    workdonexList = {34, 69, 103, 138, 159, 196, 236, 256, 284, 322, 368};
    workdoneyList = {26, 53, 79, 106, 136, 169, 199, 231, 251, 276, 300};
}

void ESBController::Start() {
    if (CameraSwitch::instance) CameraSwitch::instance->FrontView();
    DrawTrip();
    if (LiftDownLocation)
        if (auto* m = Floor(static_cast<float>(From)))
            LiftDownLocation->transform()->SetPosition(m->transform()->position());
    BuildPointLists();
    if (RedLine)
        if (auto* m = Floor(static_cast<float>(To))) {
            engine::Vector3 p = m->transform()->localPosition;
            RedLine->transform()->localPosition = {60, p.y, p.z};
            RedLine->SetActive(true);
        }
    if (RedLine1)
        if (auto* m = Floor(static_cast<float>(From))) {
            RedLine1->transform()->localPosition = {60, m->transform()->localPosition.y, -4.2f};
            RedLine1->SetActive(true);
        }
    if (GraphDropDown) GraphDropDown->set_value(5);
    HideandshowGraph();
    for (auto& t : Toggles)
        if (t) {
            t->SetActive(true);
            if (auto* toggle = t->GetComponent<engine::Toggle>()) toggle->set_isOn(true);
        }
    VsToggleOn();
    WfsToggleOn();
    KEsToggleOn();
}

// powerOfMoter is a force despite its name: friction plus weight plus M * a. The phases are looked
// up before the speed, which depends on x1. The expected power is the force times the already
// rounded speed, rounded again. Without a phase table the previous phases stay.
void ESBController::Recompute(float people, float frictionSlider, float accelerationSlider) {
    NoOfPeople = people;
    PerPersonWeight = NoOfPeople * 65;
    a = Round(accelerationSlider * 10) / 10;
    fk = frictionSlider * 1000;
    M = PerPersonWeight + ElevatorWeight;
    F = fk + (M * g + M * a);
    powerOfMoter = fk + (a * M + M * g);
    if (auto p = PhasesFor(From, To)) {
        x1 = p->x1, y1 = p->y1, z1 = p->z1;
        a1 = p->a1, b1 = p->b1, c1 = p->c1;
    }
    velocity = calculatevelocityinital(x1, static_cast<float>(From));
    finalpowerofmotor = Round(powerOfMoter * velocity);
}

void ESBController::Update() {
    Recompute(SliderValue(0), SliderValue(1), SliderValue(2));
    SetLabel(noofpeople.get(), Txt(NoOfPeople));
    SetLabel(NoOfPeopletext.get(), Txt(NoOfPeople));
    SetLabel(totalmass.get(), Txt(M) + " Kg");
    SetLabel(frictionText.get(), Txt(fk));
    SetLabel(accText.get(), Txt(a));
}

void ESBController::FixedUpdate() {
    const float limits[6] = {static_cast<float>(From), x1, x1, y1, y1, static_cast<float>(To)};
    for (size_t i = 0; i < 6 && i < values.size(); ++i) SetLabel(values[i].get(), Txt(limits[i]));
}

// From v² = 2as with 4 m to a floor, v = 2 * sqrt(2 * a * floors). At a = 0.4 from floor 10 to 30
// that is 2 * sqrt(16) = 8, the same as sqrt(2 * 0.4 * 80). The result is also kept in velocity
// for the later phases.
float ESBController::calculatevelocityinital(float traveled, float fromFloor) {
    velocity = Round(2 * std::sqrt(2 * a * (traveled - fromFloor)));
    return velocity;
}

float ESBController::CalculatePower(float traveled, float fromFloor) {
    powerinital = Round(2 * powerOfMoter * std::sqrt(2 * a * (traveled - fromFloor)));
    return powerinital;
}

// Steady travel needs only weight plus friction. Both arguments are unused: the speed comes from
// the velocity member, so calculatevelocityinital must have run for this trip first.
float ESBController::CalculatePowerbM(float, float) {
    powerinitalb = Round((M * g + fk) * velocity);
    return powerinitalb;
}

float ESBController::forcebyaM() {
    forcebya = Round(powerOfMoter);
    return forcebya;
}

float ESBController::forcebybM() {
    forcebyb = Round(M * g + fk);
    return forcebyb;
}

// Braking lowers the force below weight plus friction. With velocity 8 and c1 = 20 the
// deceleration is 64 / 160 = 0.4. The unrounded wc is left for workdonebycM.
float ESBController::frocebycM() {
    // The braking deceleration is v² / (2 · 4 m · c1).
    wc = fk + (M * g + M * velocity * velocity / (-8 * c1));
    forcebyc = Round(wc);
    return forcebyc;
}

// Force times metres over 1000 gives kilojoules: a force of 10000 over 20 floors is 10000 * 20 * 4
// / 1000 = 800.
float ESBController::workdonebyaM() {
    float f0 = static_cast<float>(From);
    wrokedonebya = Round(powerOfMoter * (x1 - f0) * 4 / 1000);
    return wrokedonebya;
}

// A running total, not this phase alone: the first phase's work is added to that of the steady
// phase, whose length is y1 - f0 - a1, for example 50 - 10 - 20 = 20 floors.
float ESBController::workdonebybM() {
    float f0 = static_cast<float>(From);
    wrokedonebyb = Round(((M * g + fk) * (y1 - f0 - a1) * 4 + powerOfMoter * (x1 - f0) * 4) / 1000);
    return wrokedonebyb;
}

float ESBController::workdonebycM() {
    // Called for its side effect of refreshing wc, which the sum needs. The braking length is z1 -
    // f0 - a1 - b1, for example 70 - 10 - 20 - 20 = 20 floors.
    frocebycM();
    float f0 = static_cast<float>(From);
    wrokedonebyc = Round(
        (wc * (z1 - f0 - a1 - b1) * 4 + (M * g + fk) * (y1 - f0 - a1) * 4 + powerOfMoter * (x1 - f0) * 4) /
        1000);
    return wrokedonebyc;
}

void ESBController::Submit() {
    std::string text = text_Value ? text_Value->text() : std::string();
    LiftVerdict verdict = Judge(text, finalpowerofmotor);
    if (verdict == LiftVerdict::Empty) return;
    if (verdict == LiftVerdict::NotANumber) {
        // Refused like an empty field: the student can type again.
        Log::Warning("Elevator: the answer '" + text + "' is not a number");
        return;
    }
    if (TourOn()) TourAdvance(4);
    Clickable(Submitb, false);
    Clickable(hintb, false);
    Submiconyenue(verdict);
    WriteAxisLabels();
}

void ESBController::ShowGoalEntries(std::initializer_list<int> shown) {
    for (auto& e : goalPopuptext) Show(e, false);
    for (int i : shown)
        if (i < static_cast<int>(goalPopuptext.size())) Show(goalPopuptext[i], true);
}

// isRightAns means the power is enough to go on, not that the answer is exact, so TooHigh sets it
// too. liftmovex1 reads it at x1, so it must be settled before the ride starts. Only an exact
// answer outside the tour reports the step.
void ESBController::Submiconyenue(LiftVerdict verdict) {
    submitted = true;
    Clickable(GoalButton, false);
    for (auto& b : inputs) Clickable(b, false);
    for (auto& s : sliders) Show(s, false);
    if (verdict == LiftVerdict::Right) {
        SetFieldColours(text_Value.get(), kRightAnswerTint);
        isRightAns = true;
        ShowGoalEntries({0, 3});
        if (!TourOn()) kit::ReportStep(kLiftAnswer);
    } else if (verdict == LiftVerdict::TooHigh) {
        SetFieldColours(text_Value.get(), engine::Color::white());
        isRightAns = true;
        ShowGoalEntries({1});
    } else {
        SetFieldColours(text_Value.get(), kWrongAnswerTint);
        ShowGoalEntries({2, 4});
        isRightAns = false;
    }
    Clickable(text_Value, false);
    if (LiftDownLocation)
        if (auto* m = Floor(static_cast<float>(From)))
            LiftDownLocation->transform()->SetPosition(m->transform()->position());
    if (LiftUpLocation)
        if (auto* m = Floor(static_cast<float>(To)))
            LiftUpLocation->transform()->SetPosition(m->transform()->position());
    StartCoroutine(liftmovex1());
}

void ESBController::WriteAxisLabels() {
    float f0 = static_cast<float>(From), t0 = static_cast<float>(To);
    const float floors[4] = {f0, x1, y1, t0};
    for (size_t i = 0; i < 4; ++i) LabelAt(s_textvalues, i, Txt(floors[i]));
    LabelAt(v_textvalues, 0, "0");
    // This call also sets velocity, which frocebycM and CalculatePowerbM use further down, so it
    // has to come before them.
    LabelAt(v_textvalues, 1, Txt(calculatevelocityinital(x1, f0)));
    float v1 = calculatevelocityinital(x1, f0);
    float v2 = calculatevelocityinital(x1, f0);
    LabelAt(v_textvalues, 2, Txt(v1 + v2));
    LabelAt(v_textvalues, 3, "");
    for (size_t i = 0; i < 4; ++i) LabelAt(Powers_stextvalues, i, Txt(floors[i]));
    // This axis is in metres while the other distance axes are in floors: 10, 30, 50, 70 become
    // 40, 120, 200, 280.
    for (size_t i = 0; i < 4; ++i) LabelAt(thirdGraph_stextvalues, i, Txt(4 * floors[i]));
    for (size_t i = 0; i < 4; ++i) LabelAt(fourthdGraph_stextvalues, i, Txt(floors[i]));
    LabelAt(thirdGraph_vtextvalues, 0, "0");
    LabelAt(thirdGraph_vtextvalues, 1, Txt(forcebyaM()));
    LabelAt(thirdGraph_vtextvalues, 2, Txt(forcebybM()));
    LabelAt(thirdGraph_vtextvalues, 3, Txt(frocebycM()));
    LabelAt(fourthGraph_vtextvalues, 0, "0");
    LabelAt(fourthGraph_vtextvalues, 1, Txt(workdonebyaM()));
    LabelAt(fourthGraph_vtextvalues, 2, Txt(workdonebybM()));
    LabelAt(fourthGraph_vtextvalues, 3, Txt(workdonebycM()));
    LabelAt(Powers_vtextvalues, 0, "0");
    LabelAt(Powers_vtextvalues, 1, Txt(CalculatePower(x1, f0)));
    LabelAt(Powers_vtextvalues, 2, Txt(CalculatePowerbM(x1, f0)));
    LabelAt(Powers_vtextvalues, 3, "");
}

// Moves the cabin by at most maxStep per call, without scaling by frame time. The callers end a
// phase on an exact height match, so the last step has to land on the marker itself.
bool ESBController::StepTowards(float floorNumber, float maxStep) {
    engine::GameObject* m = Floor(floorNumber);
    if (!LiftDownLocation || !m) return false;
    engine::Transform* cabin = LiftDownLocation->transform();
    cabin->SetPosition(engine::Vector3::MoveTowards(cabin->position(), m->transform()->position(), maxStep));
    return true;
}

namespace {
template <class F>
void EachPlotter(ESBController& c, F f) {
    if (auto* p = ESBVSGraph::instance.get()) f(*p, c.VsList, c.vxlist);
    if (auto* p = ESBPowerVsFloorsGraph::instance.get()) f(*p, c.PoweryList, c.PowerxList);
    if (auto* p = ESBFVsDGraph::instance.get()) f(*p, c.FVsDisyList, c.FVsDisxList);
    if (auto* p = WorkddoneVsNoOfFloorsGraph::instance.get()) f(*p, c.workdoneyList, c.workdonexList);
}
// Fraction of the way from h0 to h1: 15 between 10 and 30 gives 0.25. Equal ends count as
// finished, which avoids a division by zero.
float Progress(float h, float h0, float h1) { return h1 != h0 ? (h - h0) / (h1 - h0) : 1.f; }
}  // namespace

// The checks run again after each wait, so a cabin or marker that has gone ends the ride. Arrival
// is tested before moving: the step that reaches x1 still draws its full fraction, and the next
// phase is started one frame later.
engine::Routine ESBController::liftmovex1() {
    for (;;) {
        if (!LiftDownLocation || !Floor(x1)) co_return;
        float h = LiftDownLocation->transform()->position().y;
        if (h == FloorHeight(x1)) {
            // A too-low power stops the cabin here: its verdict shows in the tour as well, or the
            // student is left with a stopped lift and a red field.
            if (isRightAns)
                StartCoroutine(liftmovey1());
            else
                Show(GoalPopUp, true);
            co_return;
        }
        StepTowards(x1, 0.1f);
        norm = Progress(LiftDownLocation->transform()->position().y, FloorHeight(static_cast<float>(From)),
                        FloorHeight(x1));
        float n = norm;
        EachPlotter(*this, [n](ESBPlotter& p, const std::vector<int>& y, const std::vector<int>& x) {
            p.ShowgraphFirst(y, x, 0, 6, n);
        });
        co_await engine::NextFrame();
    }
}

// h0 is the height where this phase begins, so norm runs from 0 to 1 again. Allboolfalse is called
// on the plotters before they draw the second segment.
engine::Routine ESBController::liftmovey1() {
    norm = 0;
    if (!LiftDownLocation) co_return;
    float h0 = LiftDownLocation->transform()->position().y;
    EachPlotter(*this,
                [](ESBPlotter& p, const std::vector<int>&, const std::vector<int>&) { p.Allboolfalse(); });
    for (;;) {
        if (!LiftDownLocation || !Floor(y1)) co_return;
        if (LiftDownLocation->transform()->position().y == FloorHeight(y1)) {
            StartCoroutine(liftmovez1());
            co_return;
        }
        StepTowards(y1, 0.09f);
        norm = Progress(LiftDownLocation->transform()->position().y, h0, FloorHeight(y1));
        float n = norm;
        EachPlotter(*this, [n](ESBPlotter& p, const std::vector<int>& y, const std::vector<int>& x) {
            p.ShowgraphSecond(y, x, 0, 6, n);
        });
        co_await engine::NextFrame();
    }
}

// The slowest phase, 0.075 a step against 0.1 and 0.09 before it. Reaching z1 opens the goal
// pop-up, which a too-low answer already gets at x1.
engine::Routine ESBController::liftmovez1() {
    norm = 0;
    if (!LiftDownLocation) co_return;
    float h0 = LiftDownLocation->transform()->position().y;
    EachPlotter(*this,
                [](ESBPlotter& p, const std::vector<int>&, const std::vector<int>&) { p.Allboolfalse(); });
    for (;;) {
        if (!LiftDownLocation || !Floor(z1)) co_return;
        if (LiftDownLocation->transform()->position().y == FloorHeight(z1)) {
            Show(GoalPopUp, true);
            co_return;
        }
        StepTowards(z1, 0.075f);
        norm = Progress(LiftDownLocation->transform()->position().y, h0, FloorHeight(z1));
        float n = norm;
        EachPlotter(*this, [n](ESBPlotter& p, const std::vector<int>& y, const std::vector<int>& x) {
            p.ShowgraphThird(y, x, 0, 6, n);
        });
        co_await engine::NextFrame();
    }
}

// Written with Txt, so Judge accepts it in its first comparison as long as the sliders have not
// moved since.
void ESBController::Hint() {
    if (text_Value) text_Value->set_text(Txt(finalpowerofmotor));
}

void ESBController::formula() {
    if (!TourOn()) kit::ReportStep(kLiftFormula);
    for (auto& s : slidersss) Show(s, false);
    FarmulaOn = !FarmulaOn;
    if (farmulaToggle) farmulaToggle->SetActive(!farmulaToggle->activeSelf());
}

// The new trip is drawn before the event goes out, so From and To already hold the new floors when
// it is raised. A fixed tripIndex gives the same trip again.
void ESBController::floorReset() {
    DrawTrip();
    EventManager::TriggerEvent("resetExperiment", std::string("Elevator in ESB"));
}

void ESBController::Goalpopup(engine::InputField* field) {
    if (!TourOn()) ResetGuidanceHighlights();
    Show(GoalPopUp, true);
    if (auto* f = FactorController::instance.get()) f->ClosePopUps();
    if (field) field->set_text("");
}

// The value i is both the card to hide and the extra object to show, while the object of the step
// before is hidden. Floorinfo passes card 3 and Submit card 4.
void ESBController::buttonpress(int i) {
    if (!TourOn() || i < 0 || i > 2) return;
    TourAdvance(i);
    if (i == 0) Show(Extra(0), true);
    if (i == 1) {
        Show(Extra(0), false);
        Show(Extra(1), true);
    }
    if (i == 2) {
        Show(Extra(1), false);
        Show(Extra(2), true);
    }
}

void ESBController::Floorinfo() {
    if (!TourOn()) return;
    Show(Extra(1), false);
    Show(Extra(0), false);
    TourAdvance(3);
}

// Values 1 to 4 show one graph and 5 the combined view; other values are stored but change no
// panel. Panels are hidden by a size of zero, so all are collapsed before the chosen one gets 500
// by 500.
void ESBController::HideandshowGraph() {
    int v = GraphDropDown ? GraphDropDown->value() : static_cast<int>(graphDropDown);
    graphDropDown = static_cast<float>(v);
    auto graph = [this](int i) -> engine::GameObject* {
        return i >= 0 && i < static_cast<int>(AllGraph.size()) ? AllGraph[i].get() : nullptr;
    };
    if (v >= 1 && v <= 4) {
        for (auto& t : Toggles) Show(t, false);
        for (auto& gph : AllGraph) SetPanelSize(gph.get(), {0, 0});
        engine::GameObject* chosen = graph(v - 1);
        SetPanelSize(chosen, {500, 500});
        // The overlay leaves a graph's panel transparent, its images 0 and 2 invisible and
        // children 3 to 7 off, so a single view has to put them back. Image 0 is made visible for
        // graph 1 only.
        if (auto* panel = PanelOf(chosen))
            SetImageColour(panel->gameObject()->GetComponent<engine::Image>(), engine::Color::white());
        SetImageColour(ChildImage(chosen, 2), engine::Color::white());
        ShowChildren(chosen, 3, 7, true);
        SetImageColour(ChildImage(chosen, 0), engine::Color(1, 1, 1, v == 1 ? 1.f : 0.f));
    } else if (v == 5) {
        for (auto& gph : AllGraph) SetPanelSize(gph.get(), {0, 0});
        SetPanelSize(graph(4), {500, 500});
        // The combined card (its white ground, axes and key) goes under the three graphs it lays
        // over each other: drawn after them, it covered them and the view stayed empty.
        if (auto* card = PanelOf(graph(4))) card->SetAsFirstSibling();
        SetImageColour(ChildImage(graph(4), 0), engine::Color::white());
        for (auto& t : Toggles)
            if (t) {
                t->SetActive(true);
                if (auto* toggle = t->GetComponent<engine::Toggle>()) toggle->set_isOn(true);
            }
        for (int pass = 0; pass < 2; ++pass) {
            VsToggleOn();
            WfsToggleOn();
            KEsToggleOn();
        }
    }
}

// Follows the toggle's present state instead of flipping it, so repeated calls give the same
// result. Off collapses the panel; on gives it full size but strips its ground and children 3 to
// 7, so that the curves share the card below.
void ESBController::OverlayToggle(int toggle, int graphIndex) {
    if (toggle >= static_cast<int>(Toggles.size()) || graphIndex >= static_cast<int>(AllGraph.size())) return;
    engine::GameObject* t = Toggles[toggle].get();
    engine::GameObject* graph = AllGraph[graphIndex].get();
    auto* tg = t ? t->GetComponent<engine::Toggle>() : nullptr;
    if (!tg || !graph) return;
    if (tg->isOn()) {
        // Clear: the combined card under the three is their white ground, and three veils of white
        // over its title and key greyed them.
        if (auto* panel = PanelOf(graph))
            SetImageColour(panel->gameObject()->GetComponent<engine::Image>(), engine::Color(1, 1, 1, 0));
        SetPanelSize(graph, {500, 500});
        for (int c : {0, 2})
            if (auto* img = ChildImage(graph, c)) img->color.a = 0;
        ShowChildren(graph, 3, 7, false);
    } else {
        SetPanelSize(graph, {0, 0});
    }
}

void ESBController::VsToggleOn() { OverlayToggle(0, 0); }
void ESBController::WfsToggleOn() { OverlayToggle(1, 1); }
// Toggle 2 drives graph 3, not graph 2, which has no overlay toggle.
void ESBController::KEsToggleOn() { OverlayToggle(2, 3); }

}  // namespace Work_Power_And_Energy
