/*
 * Switches the torch and decides which light is shown: the spectrum of one prism, or the light
 * through both once the run's index has reached 2. Each press locks its own button and frees the
 * other, except in the tour, where the torch cannot be switched off. The first switching on also
 * starts the timer that readies the second prism's step.
 */
#include "experiments/physics/light_tk604/Prism.h"

#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"

namespace Light_TK604 {

ExperimentObject* PrismController::Run() const { return GetComponentInParent<ExperimentObject>(); }

void PrismController::Start() {
    OpenActivity(kObjective, kHeading, kInference);
    if (TorchToggle) TorchToggle->onClick.AddListener([this] { ToggleTorchState(); });
    if (ToggleOff) {
        ToggleOff->onClick.AddListener([this] { ToggleTorchOff(); });
        ToggleOff->interactable = false;
    }
    if (TourOn() && TorchToggle) kit::Show(kit::ChildIfAny(TorchToggle->gameObject(), 1), true);
}

void PrismController::ToggleTorchState() {
    if (ToggleOff) ToggleOff->interactable = true;
    if (TorchToggle) TorchToggle->interactable = false;
    ExperimentObject* run = Run();
    // The index goes to 1 before the coroutine starts, so switching off and on again within the 4
    // s cannot start a second timer.
    if (run && run->currentObjectIndex() < 1) {
        run->SetCurrentObjectIndex(1);
        StartCoroutine(SwitchTOPrism());
    }
    kit::Show(Torchlight, true);
    // Without a run this is false, and the light is that of the single prism.
    const bool twoPrisms = run && run->currentObjectIndex() >= 2;
    kit::Show(Prism1Light, !twoPrisms);
    kit::Show(Prism2Light, twoPrisms);
    kit::Show(Prism2WhiteLight, twoPrisms);
    if (TourOn()) {
        if (TorchToggle) kit::Show(kit::ChildIfAny(TorchToggle->gameObject(), 1), false);
        if (ToggleOff) ToggleOff->interactable = false;  // the torch stays on through the tour
    }
}

void PrismController::ToggleTorchOff() {
    if (ToggleOff) ToggleOff->interactable = false;
    if (TorchToggle) TorchToggle->interactable = true;
    for (auto* light : {Torchlight.get(), Prism1Light.get(), Prism2Light.get(), Prism2WhiteLight.get()})
        kit::Show(light, false);
}

engine::Routine PrismController::SwitchTOPrism() {
    co_await engine::WaitForSeconds(4);
    if (ExperimentObject* run = Run()) run->InitSequence();
}

engine::Routine PrismController::ToggleLight() {
    co_await engine::WaitForSeconds(2);
    kit::Show(Torchlight, true);
    kit::Show(Prism1Light, false);
    kit::Show(Prism2Light, true);
    kit::Show(Prism2WhiteLight, true);
}

}  // namespace Light_TK604
