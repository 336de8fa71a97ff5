#include "experiments/physics/electric_ckt/SelectElectricCktTypes.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/electric_ckt/ConductorInsulatorC.h"
#include "experiments/physics/electric_ckt/TorchController.h"
#include "experiments/physics/electric_ckt/UIManangerElectricCkt.h"

namespace electricCkt {

namespace {
// Where the guidance starts for a setup, and where its reset brings it back.
void StartGuidanceAt(const Lab::Step& step) {
    kit::JumpToStep(step);
    kit::SaveResumeStep(step, false);
}
}  // namespace

void SelectElectricCktTypes::Start() { BulbCellSelected(); }

void SelectElectricCktTypes::RestartGuidance() {
    if (isBulbBat) StartGuidanceAt(kCutInsulation);
    if (isTorch) StartGuidanceAt(kSetFirstCell);
    if (isConductorInsulator) StartGuidanceAt(kTestMatchbox);
}

void SelectElectricCktTypes::Colour(const engine::Ref<engine::GameObject>& button, const engine::Color& c) {
    if (auto* go = button.get())
        if (auto* image = go->GetComponent<engine::Image>()) image->color = c;
}

void SelectElectricCktTypes::CommonSelection() {
    if (UIManangerElectricCkt* ui = UIManangerElectricCkt::instance.get()) ui->ResetScene();
    isBulbBat = isTorch = isConductorInsulator = false;
    for (auto* b : {&bulbCellB, &workingTorchB, &conductorInsulatorB}) Colour(*b, unClickColor);
    kit::Show(bulbCellObject, false);
    kit::Show(torchObject, false);
    kit::Show(conductorInsulatorObject, false);
    kit::ShowAll(inferences, false);
}

void SelectElectricCktTypes::BulbCellSelected() {
    CommonSelection();
    isBulbBat = true;
    Colour(bulbCellB, clickColor);
    kit::Show(bulbCellObject, true);
    if (IsGuided()) {
        // The tour leads: nothing that would leave or change the bench. The cutter keeps its
        // collider: its press is the tour's first card, and nothing else would switch it on.
        if (MouseMovement* orbit = MouseMovement::instance.get()) {
            orbit->set_enabled(false);
            Interactable(orbit->cameraZoomInButton.get(), false);
            Interactable(orbit->cameraZoomOutButton.get(), false);
            if (auto* s = orbit->cameraZoomInOutSlider.get()) s->interactable = false;
        }
        // Every view, the left one too: the tour has no view card, and Left pressed on a card turned
        // the bench away (the red wire under the window's edge) with Front locked until the tour ended.
        if (CameraSwitch* views = CameraSwitch::instance.get())
            for (auto* b : {views->frontButton.get(), views->topButton.get(), views->rightButton.get(),
                            views->leftButton.get()})
                Interactable(b, false);
        Interactable(bulbCellB, false);
        Interactable(workingTorchB, false);
        Interactable(conductorInsulatorB, false);
        if (UIManangerElectricCkt* ui = UIManangerElectricCkt::instance.get()) {
            Interactable(ui->backB, false);
            Interactable(ui->labelTextB.get(), false);
            Interactable(ui->resetB.get(), false);
            Interactable(ui->showHideLableB.get(), false);
        }
    }
    StartGuidanceAt(kCutInsulation);
}

void SelectElectricCktTypes::TorchSlected() {
    CommonSelection();
    isTorch = true;
    Colour(workingTorchB, clickColor);
    kit::Show(torchObject, true);
    if (IsGuided()) {
        Interactable(workingTorchB, false);
        if (TorchController* torch = TorchController::instance.get()) {
            SetColliders(torch->battTwoObject, false);
            SetColliders(torch->bulbObject, false);
        }
    }
    StartGuidanceAt(kSetFirstCell);
}

void SelectElectricCktTypes::ConductorInsuSelected() {
    CommonSelection();
    isConductorInsulator = true;
    Colour(conductorInsulatorB, clickColor);
    kit::Show(conductorInsulatorObject, true);
    if (IsGuided()) {
        if (UIManangerElectricCkt* ui = UIManangerElectricCkt::instance.get())
            Interactable(ui->showHideLableB.get(), true);
        Interactable(conductorInsulatorB, false);
        if (ConductorInsulatorC* tester = ConductorInsulatorC::instance.get())
            for (auto& c : tester->objectsList)
                if (auto* col = c.get()) col->set_enabled(false);
    }
    StartGuidanceAt(kTestMatchbox);
}

}  // namespace electricCkt
