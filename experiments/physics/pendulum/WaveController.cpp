/*
 * Runs a bench that shows one row of pendulums at a time and passes the slider and buttons on to
 * every pendulum in it. Start wires the controls to the handlers, and case_ decides which row
 * CurrentCase hands them. In the tour each handler unlocks the next control and moves the hint on:
 * case, slider, release, period panel. Outside the tour, choosing cases fills seen_, which leads
 * to the conclusion.
 */
#include "experiments/physics/pendulum/WaveController.h"

#include <cstdio>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace Pendulum {

std::vector<PendulumController*> WaveController::CurrentCase() const {
    // A case index out of range or an empty slot gives an empty list, so the callers' loops simply
    // do nothing.
    if (case_ < 0 || case_ >= static_cast<int>(Case.size()) || !Case[static_cast<size_t>(case_)]) return {};
    return Case[static_cast<size_t>(case_)]->GetComponentsInChildren<PendulumController>(true);
}

void WaveController::Start() {
    Bench::Start();
    if (Case1Slider) Case1Slider->onValueChanged.AddListener([this](float v) { RotatePendulum(v); });
    if (releasePendulum) releasePendulum->onClick.AddListener([this] { ReleasePendulum(); });
    if (TimePeroiod) TimePeroiod->onClick.AddListener([this] { PeriodChartToggle(); });
    if (SelectCase) SelectCase->onValueChanged.AddListener([this](int v) { Select_SetCase(v); });
    kit::Show(PeriodPanel, false);
    for (size_t i = 0; i < Case.size(); ++i) kit::Show(Case[i], static_cast<int>(i) == case_);
    if (TextCase && case_ < static_cast<int>(captions.size())) kit::SetText(TextCase.get(), captions[case_]);
    ShowPeriods();
    if (TourOn()) {
        Lock(releasePendulum.get(), true);
        Lock(TimePeroiod.get(), true);
        Lock(Case1Slider.get(), true);
        Hint(CaseHint);
    }
}

void WaveController::RotatePendulum(float angle) {
    // In the tour this branch is taken only while the slider is unlocked, that is, for the
    // student's first move; locking it here keeps later moves from restarting the step.
    if (TourOn() && Case1Slider && Case1Slider->interactable) {
        // The tour shows the wave from one angle, whatever the student chose.
        Lock(Case1Slider.get(), true);
        // Setting the value without notifying keeps the slider's listener from calling this method
        // again.
        Case1Slider->SetValueWithoutNotify(tourAngle);
        angle = tourAngle;
        Lock(releasePendulum.get(), false);
        Hint(ReleaseHint);
    } else if (!TourOn()) {
        Lock(releasePendulum.get(), false);
    }
    for (PendulumController* p : CurrentCase()) p->Hold(angle);
    if (AngleText) {
        char b[32];
        std::snprintf(b, sizeof b, "%.0f\u00b0", static_cast<double>(angle));
        kit::SetText(AngleText.get(), b);
    }
}

void WaveController::ReleasePendulum() {
    Lock(releasePendulum.get(), true);
    for (PendulumController* p : CurrentCase()) p->Release();
    if (TourOn()) {
        Lock(TimePeroiod.get(), false);
        Hint(PeriodHint);
    }
}

void WaveController::PeriodChartToggle() {
    // A missing panel counts as hidden, so the button's label still changes.
    const bool show = !(PeriodPanel && PeriodPanel->activeSelf());
    kit::Show(PeriodPanel, show);
    if (TimePeroiod)
        if (auto* t = kit::FindTextComponent(TimePeroiod->gameObject()))
            kit::SetText(t, show ? "Hide Time Period" : "Show Time Period");
    if (TourOn()) {
        Lock(TimePeroiod.get(), true);
        Conclude();
    }
}

void WaveController::Select_SetCase(int option) {
    if (option < 0 || option >= static_cast<int>(Case.size())) return;
    // The row left swinging is stopped before it is put away.
    for (PendulumController* p : CurrentCase()) p->ResetSwing();
    // CurrentCase depends on case_, so the old row has to be reset before this assignment;
    // afterwards the loop would reach the new row instead.
    case_ = option;
    for (size_t i = 0; i < Case.size(); ++i) kit::Show(Case[i], static_cast<int>(i) == option);
    if (TextCase && option < static_cast<int>(captions.size())) kit::SetText(TextCase.get(), captions[option]);
    if (option < 4) seen_[option] = true;
    ShowPeriods();
    if (Case1Slider) {
        Case1Slider->SetValueWithoutNotify(0);
        // In the tour the slider is still locked at this point, so the row is held at 0. Unlocking
        // it first would send the call into the tour branch and pull the row straight to
        // tourAngle.
        RotatePendulum(0);
    }
    if (TourOn()) {
        if (SelectCase) SelectCase->set_interactable(false);
        Lock(Case1Slider.get(), false);
        Hint(SliderHint);
        return;
    }
    if (seen_[0] && seen_[1] && seen_[2] && seen_[3]) Conclude();
}

void WaveController::OpenDropDown(const std::string& name) {
    if (SelectCase && SelectCase->gameObject()->name == name) SelectCase->Open();
}

void WaveController::ShowPeriods() {
    const std::vector<PendulumController*> row = CurrentCase();
    for (size_t i = 0; i < PeriodTime.size(); ++i) {
        if (!PeriodTime[i]) continue;
        std::string text = "-";
        // Texts beyond the end of the row keep the dash, and pendulums beyond the last text are
        // not listed.
        if (i < row.size()) text = "Pendulum " + std::to_string(i + 1) + ":  " + PeriodText(row[i]->length, row[i]->gravity()) + " s";
        kit::SetText(PeriodTime[i].get(), text);
    }
}

}  // namespace Pendulum
