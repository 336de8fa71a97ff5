/*
 * Runs the factor panel's buttons, sliders and paired switches by showing and hiding objects found
 * through the hierarchy: a button's pop-up is its second child, a slider's panel is its parent.
 * Button handlers first report a guidance step or, in the water park's tour, a tour step, and then
 * go through OpenOrClose, which keeps at most one factor pop-up open. No record of what is open is
 * kept; the objects' own active state is the only source.
 */
#include "experiments/physics/work_energy/FactorController.h"

#include "engine/core/NumberText.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/work_energy/InstructionControllerWaterpark.h"
#include "experiments/physics/work_energy/LabHelpers.h"
#include "experiments/physics/work_energy/WaterparkController.h"

namespace Work_Power_And_Energy {

namespace {
engine::GameObject* PopUp(const engine::Ref<engine::Button>& b) {
    // A button with fewer than two children has no pop-up, and callers get null.
    if (!b || b->transform()->childCount() < 2) return nullptr;
    return b->transform()->GetChild(1)->gameObject();
}
engine::GameObject* SliderPanel(const std::vector<engine::Ref<engine::Slider>>& s, size_t i) {
    if (i >= s.size() || !s[i] || !s[i]->transform()->parent()) return nullptr;
    return s[i]->transform()->parent()->gameObject();
}
}  // namespace

bool FactorController::WaterParkPresent() { return WaterparkController::instance.get() != nullptr; }

bool FactorController::IsPointerOverUIObject() { return engine::EventSystem::IsPointerOverGameObject(); }

void FactorController::ClosePopUps() {
    for (auto& b : FactorButtons) Show(PopUp(b), false);
}

bool FactorController::PopUpShown(int i) const {
    if (i < 0 || i >= static_cast<int>(FactorButtons.size())) return false;
    engine::GameObject* p = PopUp(FactorButtons[i]);
    return p && p->activeSelf();
}

void FactorController::HideSliderPanels() {
    Show(SliderPanel(FactorSliders1, 0), false);
    Show(SliderPanel(FactorSliders1, 1), false);
}

// Presses over the UI are left out because closing here would come before the button's own
// handler, which would then find its pop-up closed and open it again.
void FactorController::Update() {
    // A click into the 3D view closes the pop-ups.
    if (!engine::Input::GetMouseButtonDown(0) || IsPointerOverUIObject()) return;
    ClosePopUps();
    if (!FactorSliders1.empty()) HideSliderPanels();
}

// The pop-up's state is read before ClosePopUps runs. In the other order a second press on the
// same button would find it closed and reopen it, so it could not be toggled off.
void FactorController::OpenOrClose(int i) {
    if (i < 0 || i >= static_cast<int>(FactorButtons.size())) return;
    engine::GameObject* p = PopUp(FactorButtons[i]);
    if (p && p->activeSelf()) {
        p->SetActive(false);
        return;
    }
    ClosePopUps();
    Show(p, true);
    if (auto* park = WaterParkPresent() ? WaterparkController::instance.get() : nullptr) park->CloseGraphs();
}

// Outside the tour each press reports a guidance step. During the tour only the water park
// reports, and only for buttons 0 and 1.
void FactorController::ToggleSlider(int i) {
    bool water = WaterParkPresent();
    if (!TourOn()) {
        kit::ReportStep(water ? kParkFactor : kLiftFactor);
    } else if (water) {
        if (i == 0) InstructionControllerWaterpark::Report(3, false, 2);
        if (i == 1) InstructionControllerWaterpark::Report(4, false, 3);
    }
    HideSliderPanels();
    OpenOrClose(i);
}

// Unlike ToggleSlider, this leaves the slider panels as they are, and its tour step comes after
// the pop-up has changed.
void FactorController::toogle(int i) {
    if (!TourOn()) kit::ReportStep(WaterParkPresent() ? kParkFactorToggle : kLiftFactorToggle);
    OpenOrClose(i);
    if (i == 0 && WaterParkPresent() && TourOn()) {
        if (auto* t = InstructionControllerWaterpark::instance.get())
            if (t->extraGameob.size() > 5) Show(t->extraGameob[5], true);
        InstructionControllerWaterpark::Report(11, false, 9);
    }
}

void FactorController::SliderValueChange(int i) {
    if (i < 0 || i >= static_cast<int>(FactorSliders.size()) || !FactorSliders[i]) return;
    engine::Slider* s = FactorSliders[i].get();
    engine::Component* text = i < static_cast<int>(FactorValues.size()) ? FactorValues[i].get() : nullptr;
    // Slider 1 with whole numbers holds tenths, so a value of 25 is shown as "2.5".
    if (s->wholeNumbers && i == 1) {
        SetLabel(text, engine::FormatFixed(s->value() / 10, 1));
        return;
    }
    SetLabel(text, s->wholeNumbers ? engine::ShortestFloat(s->value()) : engine::FormatFixed(s->value(), 1));
    // Slider 4 sets the upper limit of slider 5: moving it to 30 lets slider 5 go no higher than
    // 30.
    if (i == 4 && FactorSliders.size() > 5 && FactorSliders[5]) FactorSliders[5]->maxValue = s->value();
}

void FactorController::Dropdoen(engine::Dropdown* d) {
    if (WaterParkPresent() && TourOn()) InstructionControllerWaterpark::Report(5, false, 4);
    ClosePopUps();
    // Only the first entry toggles the slider panel; the others just close the pop-ups.
    if (d && d->value() == 0)
        if (engine::GameObject* panel = SliderPanel(FactorSliders1, 0))
            panel->SetActive(!panel->activeSelf());
}

// The text shows slider 1 times 1000, whichever control calls this: a value of 2 reads "2000".
void FactorController::valuechangee(engine::Component* t) {
    if (FactorSliders.size() > 1 && FactorSliders[1])
        SetLabel(t, engine::ShortestFloat(FactorSliders[1]->value() * 1000));
}

// Mirror of UnloadScene: the button just used is locked and shows its pop-up while the other is
// freed, so the two states alternate.
void FactorController::LoadScene() {
    Unload = false;
    Clickable(LoadBtn, false);
    Clickable(UnloadBtn, true);
    if (UnloadBtn) Show(PopUp(UnloadBtn), false);
    if (LoadBtn) Show(PopUp(LoadBtn), true);
}

void FactorController::UnloadScene() {
    Unload = true;
    Clickable(UnloadBtn, false);
    Clickable(LoadBtn, true);
    if (LoadBtn) Show(PopUp(LoadBtn), false);
    if (UnloadBtn) Show(PopUp(UnloadBtn), true);
}

void FactorController::EnableFreeBodyDiagram() {
    Show(freebodyPanel, true);
    Show(ConceptPanel, false);
}

void FactorController::DisableFreebodyDiagram() {
    Show(freebodyPanel, false);
    Show(ConceptPanel, true);
}

void FactorController::EnableGravitypanel() {
    if (GravityPanel) GravityPanel->SetActive(!GravityPanel->activeSelf());
}

void FactorController::ToggleGraphPanel() {
    if (BarGraphPanel) BarGraphPanel->SetActive(!BarGraphPanel->activeSelf());
}

// Every button is reset before the chosen one is locked and marked, so one choice stands at a
// time. An index out of range leaves all of them clickable with no pop-up shown.
void FactorController::GravityClicked(int i) {
    for (auto& b : GravityButtons) {
        Clickable(b, true);
        Show(PopUp(b), false);
    }
    if (i >= 0 && i < static_cast<int>(GravityButtons.size())) {
        Clickable(GravityButtons[i], false);
        Show(PopUp(GravityButtons[i]), true);
    }
}

}  // namespace Work_Power_And_Energy
