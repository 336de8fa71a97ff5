/*
 * Drives the button panels of the two benches: pop-up sliders, readouts, and the free-body and
 * graph views. FactorPanel holds the common behaviour and calls virtual methods where the concept
 * and playground panels differ. Outside the tour a press does its work and may report a guidance
 * step. In the tour, Start locks the controls and each handler then closes its own control and
 * opens the next: factor buttons, components, free-body view, back, graph and finally the force
 * slider. The handlers depend on that order, as nothing else opens the next control.
 */
#include "experiments/physics/inclined_plane/FactorPanels.h"

#include <cmath>
#include <cstdio>

#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/tour/GuidedTour.h"
#include "experiments/physics/inclined_plane/ConceptController.h"
#include "experiments/physics/inclined_plane/PlayGroundController.h"

namespace InclinedPlane {

namespace {
// Codes the shared handlers pass to Report, which lets a panel translate them into its own
// guidance steps.
enum Reports { kToggle = 1, kComponents = 2, kFreeBody = 3, kGraph = 4 };
}

bool FactorPanel::TourOn() const { return kit::GuidedTour::IsOn(kModule); }

// Gives null when the button or the child is absent, so callers pass the result straight to
// kit::Show.
engine::GameObject* FactorPanel::Marker(const engine::Ref<engine::Button>& b, int child) {
    return b ? kit::ChildIfAny(b->gameObject(), child) : nullptr;
}

void FactorPanel::Lock(const engine::Ref<engine::Button>& b, bool open) {
    if (b) b->interactable = open;
}

// Child 2 exists when there are more than two children. A true result also proves that the index
// is in range and the button is set, which Hint and ToggleSlider rely on before they index
// FactorButtons.
bool FactorPanel::HasHint(int i) const {
    return i >= 0 && i < static_cast<int>(FactorButtons.size()) && FactorButtons[i] &&
           FactorButtons[i]->transform()->childCount() > 2;
}

void FactorPanel::Hint(int i, bool on) {
    if (HasHint(i)) kit::Show(kit::ChildIfAny(FactorButtons[i]->gameObject(), 2), on);
}

bool FactorPanel::PopUpShown(int i) const {
    if (i < 0 || i >= static_cast<int>(FactorButtons.size()) || !FactorButtons[i]) return false;
    engine::GameObject* p = kit::ChildIfAny(FactorButtons[i]->gameObject(), 1);
    return p && p->activeSelf();
}

void FactorPanel::HidePopUps() {
    for (auto& b : FactorButtons)
        if (b) kit::Show(kit::ChildIfAny(b->gameObject(), 1), false);
    HideExtraPopUps();
}

void FactorPanel::Start() {
    kit::Show(CamViewButtons, true);
    kit::Show(CamSliderContainer, true);
    // Fills the readouts from the sliders' opening values and applies the coefficient cap before
    // the student touches anything. This happens with or without the tour.
    for (int i = 0; i < static_cast<int>(FactorSliders.size()); ++i) SliderValueChange(i);
    if (!TourOn()) return;
    for (auto& b : FactorButtons) Lock(b, false);
    for (auto* b : {&ShowConponentsbtn, &GraphBtn, &FreeDiagramBtn, &ResetBtn}) Lock(*b, false);
    if (ForceSlider) ForceSlider->interactable = false;
    LockTourControls();
    // The first hint opens a control, so it must come after the locks above; the wait gives it a
    // second's delay.
    StartCoroutine(AfterASecond());
}

engine::Routine FactorPanel::AfterASecond() {
    co_await engine::WaitForSeconds(1);
    FirstHint();
}

void FactorPanel::Update() {
    // A press on the interface is left out, as otherwise taking hold of a pop-up's slider would
    // close that pop-up.
    if (engine::Input::GetMouseButtonDown(0) && !engine::EventSystem::IsPointerOverGameObject()) HidePopUps();
    // The angle follows from other factors and has no slider event to announce it, so its text is
    // rewritten every frame.
    const int k = AngleIndex();
    if (k < static_cast<int>(FactorValues.size()) && FactorValues[k])
        kit::SetText(FactorValues[k].get(), std::to_string(Angle()) + "\u00b0");
}

void FactorPanel::ToggleSlider(int i) {
    if (i < 0 || i >= static_cast<int>(FactorButtons.size())) return;
    // Read before HidePopUps closes everything; afterwards the answer would be false and a second
    // press could not close the pop-up.
    const bool shown = PopUpShown(i);
    HidePopUps();
    if (!shown && FactorButtons[i]) kit::Show(kit::ChildIfAny(FactorButtons[i]->gameObject(), 1), true);
    if (!TourOn()) {
        Report(kToggle);
        return;
    }
    Hint(i, false);
    Lock(FactorButtons[i], false);
    // The last button has no successor, so the panel itself decides what follows through
    // OnLastTourButton.
    const int last = static_cast<int>(FactorButtons.size()) - 1;
    if (i == last) {
        OnLastTourButton();
        return;
    }
    // A next button without a hint is not part of the tour, and the chain leaves the factor row
    // for the components button.
    if (HasHint(i + 1)) {
        Hint(i + 1, true);
        Lock(FactorButtons[i + 1], true);
    } else {
        Lock(ShowConponentsbtn, true);
        kit::Show(Marker(ShowConponentsbtn), true);
    }
}

// Called by index from Start as well as for slider changes; an index out of range or an empty slot
// does nothing.
void FactorPanel::SliderValueChange(int i) {
    if (i < 0 || i >= static_cast<int>(FactorSliders.size()) || !FactorSliders[i]) return;
    engine::Slider* s = FactorSliders[i].get();
    if (i < static_cast<int>(FactorValues.size()) && FactorValues[i]) {
        char buf[32];
        const float v = ShownValue(i, s->value());
        // A whole-number slider shown as it is prints without decimals, such as "3". Once
        // ShownValue has converted the value, it gets one decimal.
        if (s->wholeNumbers && v == s->value())
            std::snprintf(buf, sizeof buf, "%g", v);
        else
            std::snprintf(buf, sizeof buf, "%.1f", v);
        kit::SetText(FactorValues[i].get(), buf);
    }
    // One coefficient never exceeds the other: the slider after `capFrom` is capped by it.
    if (i == capFrom && i + 1 < static_cast<int>(FactorSliders.size()) && FactorSliders[i + 1]) {
        engine::Slider* next = FactorSliders[i + 1].get();
        // With this slider at 0.4 and the next at 0.6, the next one's limit and value both drop to
        // 0.4. Raising this slider again lifts the limit but leaves the next value where it is.
        next->maxValue = s->value();
        if (next->value() > s->value()) next->set_value(s->value());
    }
    OnSliderChanged(i);
}

// Handles just the report and the tour's handover; on the concept bench the component arrows are
// switched by ConceptController::ToggleComponents.
void FactorPanel::ShowComponents() {
    if (!TourOn()) {
        Report(kComponents);
        return;
    }
    Lock(ShowConponentsbtn, false);
    kit::Show(Marker(ShowConponentsbtn), false);
    kit::Show(Marker(FreeDiagramBtn), true);
    Lock(FreeDiagramBtn, true);
}

// The free-body view takes the place of the concept panel and the camera controls, and
// DisableFreebodyDiagram restores those same three. In the tour the back button is the one way on
// from here.
void FactorPanel::EnableFreeBodyDiagram() {
    kit::Show(freebodyPanel, true);
    kit::Show(ConceptPanel, false);
    kit::Show(CamViewButtons, false);
    kit::Show(CamSliderContainer, false);
    if (!TourOn()) {
        Report(kFreeBody);
        return;
    }
    kit::Show(Marker(FreeDiagramBtn), false);
    Lock(FreeDiagramBtn, false);
    kit::Show(Marker(BackBtn), true);
    Lock(BackBtn, true);
}

void FactorPanel::DisableFreebodyDiagram() {
    kit::Show(freebodyPanel, false);
    kit::Show(ConceptPanel, true);
    kit::Show(CamViewButtons, true);
    kit::Show(CamSliderContainer, true);
    if (!TourOn()) return;
    kit::Show(Marker(BackBtn), false);
    kit::Show(Marker(GraphBtn), true);
    Lock(GraphBtn, true);
}

void FactorPanel::ToggleGraphPanel() {
    kit::Show(BarGraphPanel, !kit::Shown(BarGraphPanel));
    if (!TourOn()) {
        Report(kGraph);
        return;
    }
    kit::Show(Marker(GraphBtn), false);
    Lock(GraphBtn, false);
    // The last handover in this class. On the concept bench ConceptController::AddForce takes over
    // when the force is let go: it locks the slider again and opens the reset button.
    if (ForceSlider) ForceSlider->interactable = true;
    kit::Show(ForceHint, true);
}

// ---- the concept panel ----

int FactorController::Angle() const {
    auto* c = Controller ? Controller->GetComponent<ConceptController>() : nullptr;
    return c ? c->angle : 0;
}

float FactorController::ShownValue(int i, float v) const {
    // The length slider's whole steps read as metres from 2 to 5.
    if (i == 1 && FactorSliders[i]->wholeNumbers) {
        const float span = FactorSliders[i]->maxValue - FactorSliders[i]->minValue;
        // With a slider from 0 to 6, position 4 becomes 3 / 6 * 4 + 2 = 4 metres. The added 1e-4
        // makes it differ from the slider's own 4, so SliderValueChange prints "4.0" and not "4".
        // An empty span returns v unchanged and avoids dividing by zero.
        return span > 0 ? std::round((3 / span * v + 2) * 10) / 10 + 1e-4f : v;
    }
    return v;
}

void FactorController::OnSliderChanged(int i) {
    // A new coefficient wakes the box's body, so that it feels the change.
    if (i != 3) return;
    auto* c = Controller ? Controller->GetComponent<ConceptController>() : nullptr;
    if (c && c->BoxHolder)
        if (auto* rb = c->BoxHolder->GetComponent<engine::Rigidbody>()) {
            rb->useGravity = false;
            rb->useGravity = true;
        }
}

// The concept tour begins with unload; UnloadScene then points to load, and LoadScene to the first
// factor button.
void FactorController::FirstHint() {
    Lock(UnloadBtn, true);
    kit::Show(Marker(UnloadBtn, 2), true);
}

void FactorController::LockTourControls() {
    Lock(LoadBtn, false);
    Lock(UnloadBtn, false);
    // The tour never asks for the gravity chooser: left open, a press ahead of the hints changed
    // the bench under the tour's feet.
    Lock(GravityBtn, false);
}

void FactorController::HideExtraPopUps() { kit::Show(GravityPanel, false); }

void FactorController::Report(int which) {
    switch (which) {
        case kToggle: kit::ReportStep(kFactorOpened); break;
        case kComponents: kit::ReportStep(kComponentsShown); break;
        case kFreeBody: kit::ReportStep(kFreeBodyShown); break;
        case kGraph: kit::ReportStep(kGraphShown); break;
        default: break;
    }
}

// Child 1 of the two buttons marks the mode in use, while child 2 is the tour's hint. The button
// of the current mode is locked, so it cannot be chosen twice.
void FactorController::LoadScene() {
    Lock(LoadBtn, false);
    Lock(UnloadBtn, true);
    kit::Show(Marker(LoadBtn), true);
    kit::Show(Marker(UnloadBtn), false);
    if (!TourOn()) return;
    kit::Show(Marker(LoadBtn, 2), false);
    Hint(0, true);
    if (!FactorButtons.empty()) Lock(FactorButtons[0], true);
    // Undoes the unlocking above: in the tour the mode must stay on load while the factors are
    // visited.
    Lock(UnloadBtn, false);
}

void FactorController::UnloadScene() {
    Lock(LoadBtn, true);
    Lock(UnloadBtn, false);
    kit::Show(Marker(UnloadBtn), true);
    kit::Show(Marker(LoadBtn), false);
    if (!TourOn()) return;
    kit::Show(Marker(UnloadBtn, 2), false);
    kit::Show(Marker(LoadBtn, 2), true);
}

void FactorController::EnableGravitypanel() { kit::Show(GravityPanel, !kit::Shown(GravityPanel)); }

// Works like a set of radio buttons: all are opened and unmarked first, then the chosen one is
// locked and marked. An index outside the list leaves none chosen.
void FactorController::GravityClicked(int index) {
    for (auto& b : GravityButtons) {
        Lock(b, true);
        kit::Show(Marker(b), false);
    }
    if (index >= 0 && index < static_cast<int>(GravityButtons.size())) {
        Lock(GravityButtons[index], false);
        kit::Show(Marker(GravityButtons[index]), true);
    }
}

// ---- the playground panel ----

int PlaygroundFactorController::Angle() const {
    auto* p = Controller ? Controller->GetComponent<PlayGroundController>() : nullptr;
    return p ? p->angle : 0;
}

// This panel has no load or unload step, so its tour starts at the first factor button.
void PlaygroundFactorController::FirstHint() {
    Hint(0, true);
    if (!FactorButtons.empty()) Lock(FactorButtons[0], true);
}

// Reached when the hints run through to the last factor button; it makes the same handover to the
// components button that ToggleSlider makes when a hint is missing.
void PlaygroundFactorController::OnLastTourButton() {
    Lock(ShowConponentsbtn, true);
    kit::Show(Marker(ShowConponentsbtn), true);
}

}  // namespace InclinedPlane
