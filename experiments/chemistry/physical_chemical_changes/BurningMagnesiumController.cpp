/*
 * Judges the quiz and opens the inference panel once the litmus step has set magnesiuminference.
 * In free play FixedUpdate notices the flag and the panel follows 6 seconds later. In the tour
 * ExperimentObject::AfterAnimation calls InferencePanelInstruction directly, with no such delay.
 * Both ways wait for the panel to close before they go on.
 */
#include "experiments/chemistry/physical_chemical_changes/BurningMagnesiumController.h"

#include "engine/ui/Button.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/bench/AnswerCheck.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

namespace {
const char* kName = "Burning of Magnesium";
const char* kMagnesiumInference =
    "The burning of magnesium in presence of oxygen produces magnesium oxide which is basic in nature and "
    "hence "
    "turns the red litmus paper blue. Both of these activities are chemical changes.";

void ShowPanel() {
    if (auto* panel = InferencePanelSetText::instance.get()) {
        panel->ShowInference(kName, kMagnesiumInference, 0);
        panel->FirstClick = true;
    }
}
}  // namespace

void BurningMagnesiumController::Start() {
    if (!TourOn()) kit::Show(StartguidentText.get(), true);
}

void BurningMagnesiumController::submit(engine::Button* a) {
    engine::Ref<BurningMagnesiumController> self(this);
    StartCoroutine(kit::JudgeAnswer(a, buttons, sprites, Answer, {2.f, 2.f}, [self] {
        // A judged answer only closes the quiz here; unlike the egg question, it does not move the
        // sequencer on.
        if (self) kit::Show(self->Quiz.get(), false);
    }));
}

void BurningMagnesiumController::FixedUpdate() {
    if (magnesiuminference && !DoOnce) {
        Invoke("InferencePanel", 6);
        // The flag is never cleared here, so this latch is what limits the call to one. In the
        // tour the queued InferencePanel returns without showing anything.
        DoOnce = true;
    }
}

void BurningMagnesiumController::InferencePanel() {
    if (TourOn()) return;
    ShowPanel();
    if (ExperimentObject* e = ExperimentObject::Current()) e->showresetimages();
}

void BurningMagnesiumController::InferencePanelInstruction() {
    if (!TourOn()) return;
    ShowPanel();
    StartCoroutine(resetIns());
}

void BurningMagnesiumController::InstructionReset() { StartCoroutine(resetIns()); }

engine::Routine BurningMagnesiumController::resetIns() {
    while (InferencePanelSetText::PanelUp()) co_await engine::NextFrame();
    co_await engine::WaitForSeconds(1);
    EventManager::TriggerEvent("instructionEnd", std::string(kName));
}

}  // namespace PhysicalAndChemicalChanges
