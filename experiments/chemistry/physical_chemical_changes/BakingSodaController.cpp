/*
 * Opens the inference panel after the test tube step, by one of two ways that shut each other out.
 * In free play FixedUpdate sees bakingsodainference, which ExperimentObject::AfterAnimation sets,
 * and has InferencePanel called 6 seconds later. In the tour a button under the observation object
 * calls InferencePanelInstruction instead. Once the panel is closed, free play goes on to the
 * reset prompt and the tour to the "instructionEnd" event.
 */
#include "experiments/chemistry/physical_chemical_changes/BakingSodaController.h"

#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

namespace {
const char* kName = "Baking soda + Vinegar";
const char* kSodaInference =
    "When baking soda powder is mixed with acetic acid, CO<sub>2</sub> gas is produced which after reacting "
    "with "
    "lime water forms CaCO<sub>3</sub>. Both of these reactions are chemical changes because of the "
    "formation of "
    "new chemical compounds.";

void ShowPanel() {
    if (auto* panel = InferencePanelSetText::instance.get()) {
        panel->ShowInference(kName, kSodaInference, 0);
        panel->FirstClick = true;
    }
}
}  // namespace

void BakingSodaController::Start() {
    if (!TourOn()) kit::Show(StartguidentText.get(), true);
}

void BakingSodaController::FixedUpdate() {
    if (bakingsodainference && !DoOnce) {
        // In the tour this call still comes, but InferencePanel returns at once and the panel
        // waits for the button.
        Invoke("InferencePanel", 6);
        DoOnce = true;
    }
}

void BakingSodaController::InferencePanel() {
    if (TourOn()) return;
    ShowPanel();
    if (ExperimentObject* e = ExperimentObject::Current()) e->showresetimages();
}

void BakingSodaController::InferencePanelInstruction() {
    if (!TourOn()) return;
    ShowPanel();
    StartCoroutine(resetIns());
}

void BakingSodaController::InstructionReset() { StartCoroutine(resetIns()); }

engine::Routine BakingSodaController::resetIns() {
    while (InferencePanelSetText::PanelUp()) co_await engine::NextFrame();
    co_await engine::WaitForSeconds(1);
    EventManager::TriggerEvent("instructionEnd", std::string(kName));
}

}  // namespace PhysicalAndChemicalChanges
