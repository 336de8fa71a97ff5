/*
 * Runs the measuring and answer feedback that the divider circuits share. Methods that need parts
 * ask the concrete circuit's Collect() for fresh raw pointers at the moment of use, so a changed
 * field is picked up on the next call. A measurement flows from a Point and its Readings through
 * Measure, which stores the numbers in AppManager's shared values, turns the Multimeter and marks
 * the point. Verdict and failure messages are timed by coroutines that work on the UIManager's
 * objects.
 */
#include "experiments/physics/potential_divider/Circuit.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/physics/potential_divider/AppManager.h"
#include "experiments/physics/potential_divider/CircuitParts.h"
#include "experiments/physics/potential_divider/Multimeter.h"
#include "experiments/physics/potential_divider/UIManager.h"

namespace PotentialDivider {

namespace {
// A measuring circle's face: a screen image or a part's own material.
void Tint(engine::GameObject* circle, engine::Color c) {
    // A null entry is skipped, so Collect() may list circles that a scene leaves unassigned. An
    // Image wins over a Renderer when an object has both.
    if (!circle) return;
    if (auto* image = circle->GetComponent<engine::Image>()) {
        image->color = c;
        return;
    }
    if (auto* r = circle->GetComponent<engine::Renderer>())
        if (auto m = r->material()) m->set_color(c);
}

// False for a missing resistor as well as a destroyed one, so callers need no null check of their
// own.
bool Intact(const Resistor* r) { return r && !r->isDestroyed; }
}  // namespace

void Circuit::Start() {
    if (UIManager* ui = UIManager::instance.get())
        if (ui->validationPanelTitle) kit::SetText(ui->validationPanelTitle.get(), Question());
}

void Circuit::EnableClickBelowResistor() {
    Parts p = Collect();
    for (Resistor* r : p.resistors)
        if (Intact(r)) kit::Show(r->resistorClickButton, true);
    // Current points and the battery have no intact test: their buttons appear even when a
    // resistor has been destroyed.
    for (CurrentPoint* c : p.currentPoints)
        if (c) kit::Show(c->currentMeasureClickButton, true);
    if (p.battery) kit::Show(p.battery->batteryClickButton, true);
    for (const Pair& pair : p.pairs)
        if (pair.pair && Intact(pair.first) && Intact(pair.second)) {
            kit::Show(pair.pair->resistorClickButton1, true);
            kit::Show(pair.pair->resistorClickButton2, true);
        }
}

void Circuit::DisableClickBelowReistor() {
    Parts p = Collect();
    for (Resistor* r : p.resistors)
        if (Intact(r)) kit::Show(r->resistorClickButton, false);
    for (CurrentPoint* c : p.currentPoints)
        if (c) kit::Show(c->currentMeasureClickButton, false);
    if (p.battery) kit::Show(p.battery->batteryClickButton, false);
    for (const Pair& pair : p.pairs)
        if (pair.pair && Intact(pair.first) && Intact(pair.second)) {
            kit::Show(pair.pair->resistorClickButton1, false);
            kit::Show(pair.pair->resistorClickButton2, false);
        }
}

void Circuit::ResetBattery() {
    if (Battery* b = Collect().battery) b->ResetLook();
}

// Returns the bench to its unmeasured look: every circle in the rest colour (white if there is no
// meter), every probe hidden, every current point's wire back in place. Measure relies on this
// full sweep, because it does not remember which point was used last.
void Circuit::OriginalWhiteCircleBColor() {
    Parts p = Collect();
    Multimeter* meter = Multimeter::instance.get();
    const engine::Color rest = meter ? meter->measureButtonOriginal : engine::Color(1, 1, 1, 1);
    for (engine::GameObject* c : p.circles) Tint(c, rest);
    for (engine::GameObject* h : p.handles) kit::Show(h, false);
    for (CurrentPoint* c : p.currentPoints)
        if (c) kit::Show(c->wire, true);
}

bool Circuit::Measure(const Point& point, std::optional<Readings> readings) {
    OriginalWhiteCircleBColor();
    // Points without a measured resistor carry null here, so measuring the battery or a current
    // hides the leads of every resistor.
    for (Resistor* r : Collect().resistors)
        if (r && r != point.measured) r->ShowLeads(false);
    // Stopping here leaves the old marks cleared but AppManager's previous readings untouched, and
    // no new point is marked.
    if (!readings) return false;
    // The readings are stored before the meter is turned, so AppManager already holds the new
    // values when the Rotate call runs.
    Write(*readings);
    if (Multimeter* meter = Multimeter::instance.get()) {
        if (point.meter == Meter::Voltage)
            meter->RotateToVoltage();
        else
            meter->RotateToCurrent();
    }
    Multimeter* meter = Multimeter::instance.get();
    const engine::Color used = meter ? meter->measureButtonChage : engine::Color(1, 0.6f, 0.1f, 1);
    for (engine::GameObject* c : point.circles) Tint(c, used);
    kit::Show(point.handle, true);
    // The wire taken out here comes back through OriginalWhiteCircleBColor at the start of the
    // next measurement.
    if (point.current) kit::Show(point.current->wire, false);
    return true;
}

void Circuit::Write(const Readings& r) {
    AppManager::voltageOut = r.voltageOut;
    AppManager::batteryCurrent = r.batteryCurrent;
    AppManager::resistanceValue = r.resistanceValue;
}

void Circuit::WriteAnswer(float voltageOut, float batteryCurrent) {
    AppManager::voltageOut = voltageOut;
    AppManager::batteryCurrent = batteryCurrent;
}

void Circuit::ShowAnswerOnMeter(float voltageOut) {
    if (Multimeter* meter = Multimeter::instance.get())
        meter->UpdateText(MeterNumber(voltageOut, true) + "V");
}

float Circuit::V() const {
    Battery* b = Collect().battery;
    return b ? b->voltageValue : 0.f;
}

float Circuit::Ibat() const {
    Battery* b = Collect().battery;
    return b ? b->currentValue : 0.f;
}

// A missing or destroyed resistor counts as 0, like a plain wire. In series, 100 beside a
// destroyed 200 therefore totals 100.
float Circuit::R(const Resistor* r) { return r && !r->isDestroyed ? r->resistance : 0.f; }

Readings Circuit::BatteryStep() const { return BatteryReading(V(), Ibat()); }

// Counts from 1, so k = 2 reads index 1. With two resistors, k = 0 or k = 3 does nothing.
void Circuit::CompleteAnimation(int k) {
    Parts p = Collect();
    if (k >= 1 && k <= static_cast<int>(p.resistors.size()) && p.resistors[k - 1])
        p.resistors[k - 1]->ShowLeads(true);
}

Circuit::Point Circuit::Across(Resistor* r, const engine::Ref<engine::GameObject>& circle,
                               const engine::Ref<engine::GameObject>& handle) {
    // Passing the resistor as the measured one makes Measure leave its leads alone while the
    // others are hidden.
    return {Meter::Voltage, r, {circle.get()}, handle.get(), nullptr};
}

Circuit::Point Circuit::Through(CurrentPoint* c, const engine::Ref<engine::GameObject>& circle,
                                const engine::Ref<engine::GameObject>& handle) {
    return {Meter::Current, nullptr, {circle.get()}, handle.get(), c};
}

Circuit::Point Circuit::AtPair(const engine::Ref<engine::GameObject>& circle,
                               const engine::Ref<engine::GameObject>& circle2,
                               const engine::Ref<engine::GameObject>& handle) {
    // Both circles are coloured together, since the voltage is taken across the pair as one
    // element.
    return {Meter::Voltage, nullptr, {circle.get(), circle2.get()}, handle.get(), nullptr};
}

Circuit::Point Circuit::AtBattery(const engine::Ref<engine::GameObject>& circle,
                                  const engine::Ref<engine::GameObject>& handle) {
    return {Meter::Voltage, nullptr, {circle.get()}, handle.get(), nullptr};
}

// Cheap to call every frame: the caller's flag is a latch, set only once a destroyed resistor is
// found, after which each call returns at once. The caller owns both flag and coroutine handle, so
// clearing the flag arms the check again.
void Circuit::CheckShortCircuit(bool& isCheckedForShortCircuit, engine::Coroutine& checkStatus) {
    if (isCheckedForShortCircuit) return;
    Parts p = Collect();
    bool shorted = false;
    // The null test keeps an unassigned resistor from counting as a short, although R() gives 0
    // for it too.
    for (Resistor* r : p.resistors) shorted = shorted || (r && r->isDestroyed);
    if (!shorted) return;
    if (!checkStatus.IsRunning()) checkStatus = StartCoroutine(FailureRoutine());
    if (UIManager* ui = UIManager::instance.get()) UIManager::SetInteractable(ui->validationButton, false);
    if (p.battery) p.battery->isExploded = true;
    isCheckedForShortCircuit = true;
}

engine::Routine Circuit::FailureRoutine() {
    UIManager* ui = UIManager::instance.get();
    if (!ui) co_return;
    UIManager::SetInteractable(ui->allowReEnterButton, false);
    kit::Show(ui->circuitFailedMessage, true);
    co_await engine::WaitForSeconds(3.f);
    // The instance is looked up again because the UIManager may have changed or gone during the 3
    // s wait.
    if (UIManager* now = UIManager::instance.get()) {
        kit::Show(now->circuitFailedMessage, false);
        UIManager::SetInteractable(now->allowReEnterButton, true);
    }
}

void Circuit::ShowVerdict(bool right) {
    ShowMessage(right ? "Correct. Verify using multimeter." : "Oops! Incorrect. Verify using multimeter.");
}

void Circuit::ShowMessage(const std::string& text) {
    UIManager* ui = UIManager::instance.get();
    if (!ui || !ui->circuitFinalMessage) return;
    kit::SetText(ui->circuitFinalMessage.get(), text);
    // A second answer keeps its verdict up for its own 5 s.
    if (verdict_) StopCoroutine(verdict_);
    // The new handle replaces the stopped one. With answers at 0 s and 3 s the box stays up until
    // 8 s, whereas an unstopped first routine would hide it at 5 s.
    verdict_ = StartCoroutine(VerdictRoutine());
}

engine::Routine Circuit::VerdictRoutine() {
    UIManager* ui = UIManager::instance.get();
    engine::GameObject* box = ui ? ui->VerdictBox() : nullptr;
    kit::Show(box, true);
    co_await engine::WaitForSeconds(5.f);
    kit::Show(box, false);
}

}  // namespace PotentialDivider
