/*
 * Steps a guided tour by showing panels from one indexed list, either at once or after a timed
 * wait. Start opens the guide and disables the experiment and answer buttons, and later calls
 * bring up the panels or forward to the current ExperimentObject. Most entry points do nothing
 * when the tour is off, so callers need not test for it.
 */
#include "experiments/chemistry/physical_chemical_changes/Tab2InstructionController.h"

#include "engine/ui/Button.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/IceWaterController.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

namespace {
// An index past the end shows nothing, so a short panel list is tolerated; i must not be negative.
void ShowElement(const std::vector<engine::Ref<engine::GameObject>>& list, int i) {
    if (i < static_cast<int>(list.size())) kit::Show(list[i].get(), true);
}
void LockAnswers() {
    if (auto* ice = IceWaterController::instance.get())
        for (auto& b : ice->Buttons)
            if (b) b->interactable = false;
}
}  // namespace

void Tab2InstructionController::Start() {
    if (!TourOn()) return;
    kit::Show(InstructionGuid.get(), true);
    for (auto& b : experimentsbuttons)
        if (b) b->interactable = false;
    LockAnswers();
}

// The tour test happens in the callers before the wait begins, and is not repeated when the method
// runs.
engine::Routine Tab2InstructionController::CallLater(float seconds,
                                                     void (Tab2InstructionController::*method)()) {
    co_await engine::WaitForSeconds(seconds);
    (this->*method)();
}

void Tab2InstructionController::InstructionGuidClickNext() {
    if (TourOn()) ShowElement(AllInstructions, 0);
}

void Tab2InstructionController::beakerupOboveburner() {
    if (!TourOn()) return;
    if (ExperimentObject* e = ExperimentObject::Current()) e->Tab2BeakerupOnburner();
}

void Tab2InstructionController::nitrogenInstruction() {
    if (!TourOn()) return;
    if (ExperimentObject* e = ExperimentObject::Current()) e->Tab2Nitrogengas();
}

void Tab2InstructionController::TeacolorIntraction() {
    if (TourOn()) StartCoroutine(CallLater(4, &Tab2InstructionController::QuizeOn));
}

void Tab2InstructionController::QuizeOn() {
    kit::Show(Quiz.get(), true);
    ShowElement(AllInstructions, 2);
}

// Reached 12 seconds after nitrogenIntraction; shares Quiz with QuizeOn but adds panel 3 instead
// of 2.
void Tab2InstructionController::QuizeO1() {
    kit::Show(Quiz.get(), true);
    ShowElement(AllInstructions, 3);
}

void Tab2InstructionController::Case2On() {
    if (TourOn()) ShowElement(AllInstructions, 1);
}

void Tab2InstructionController::nitrogenIntraction() {
    if (TourOn()) StartCoroutine(CallLater(12, &Tab2InstructionController::QuizeO1));
    // Outside the tour test, so the answers are locked in either mode.
    LockAnswers();
}

void Tab2InstructionController::rReset() {
    EventManager::TriggerEvent("instructionEnd", std::string("Ice & Water"));
}

}  // namespace PhysicalAndChemicalChanges
