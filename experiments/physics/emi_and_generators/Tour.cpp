/*
 * Supplies the lab's own parts of the guided tour: preparing the scene, locking the controls and
 * handing over between hints. BeforeTourStarts brings the scene to the coil bench and
 * AfterTourStarts locks the shared controls. From then on each step frees the control its hint
 * asks for, and the benches' own handlers carry the tour further.
 */
#include "experiments/physics/emi_and_generators/Tour.h"

#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/physics/emi_and_generators/CoilBench.h"
#include "experiments/physics/emi_and_generators/Generators.h"
#include "experiments/physics/emi_and_generators/Screen.h"

namespace emiAndgenerators {

InstructionDataScriptGenerator::InstructionDataScriptGenerator() {
    objectiveOutPosition = {0, -1400};
    zoomLessonFieldOfView = 50;
    orbitLessonFieldOfView = 60;
}

void InstructionDataScriptGenerator::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

// A missing hint counts as not showing. ShowHideLabeles uses this to tell a requested hiding from
// one made by a reset.
bool InstructionDataScriptGenerator::Showing(const engine::Ref<engine::GameObject>& hint) {
    return hint && hint->activeSelf();
}

void InstructionDataScriptGenerator::BeforeTourStarts() {
    // Resets whatever bench is live; the induction selection then ends on the coil bench, where
    // the tour begins.
    if (auto* ui = UIManagerGenerator::instance.get()) ui->ResetScene();
    if (auto* sel = InductionAndGeneratorSelection::instance.get()) sel->InductionSelection();
}

void InstructionDataScriptGenerator::AfterTourStarts() {
    if (auto* ui = UIManagerGenerator::instance.get()) {
        Lock(ui->resetB, false);
        Lock(ui->playPauseB, false);
        // Left free, it slowed the whole tour to a quarter, with Pause (its way back) locked.
        Lock(ui->slowB, false);
        Lock(ui->backB, false);
        Lock(ui->fluxShowHideB, false);
        Lock(ui->labelB, false);
    }
    if (auto* orbit = MouseMovement::instance.get()) {
        if (orbit->cameraZoomInOutSlider) orbit->cameraZoomInOutSlider->set_interactable(false);
        Lock(orbit->cameraZoomInButton, false);
        Lock(orbit->cameraZoomOutButton, false);
    }
    if (auto* cyl = SolenoidCoil::instance.get()) Lock(cyl->insertCylM, false);
    if (auto* sel = InductionAndGeneratorSelection::instance.get()) {
        Lock(sel->inductionB, false);
        Lock(sel->coilB, false);
        Lock(sel->wireB, false);
        Lock(sel->generatorB, false);
    }
    // The coil bench's speed buttons stay locked until hiding the field lines frees one of them.
    if (auto* m = MovementControllerMCkt::instance.get()) m->DisableButton();
}

void InstructionDataScriptGenerator::AfterOrbitLesson() {
    Show(labelShowI, true);
    // The label button is the first control to be freed; pressing it continues the tour in
    // ShowHideLabeles.
    if (auto* ui = UIManagerGenerator::instance.get()) Lock(ui->labelB, true);
}

void InstructionDataScriptGenerator::SameInstruction() {
    Show(acdcSameInstI, false);
    Show(increaseMagnetSizeACI, true);
    // Undoes one of the locks set by GeneratorSelection; the other generator controls stay locked
    // here.
    if (auto* ac = ACGenerator::instance.get()) Lock(ac->increaseMagnetB, true);
}

void InstructionDataScriptGenerator::ACDeflectionObserve() {
    Show(deflectionACI, false);
    Show(instructionDoneI, true);
}

// Finishes the coil bench's move at once instead of waiting for its tween.
void InstructionDataScriptGenerator::ObserveDefelctionCoil() {
    auto* m = MovementControllerMCkt::instance.get();
    if (!m) return;
    // Both tweens are stopped first, or they would go on moving the objects away from the places
    // set below.
    if (m->cktObject) engine::DOTween::Kill(m->cktObject->transform());
    if (m->magnetObject) engine::DOTween::Kill(m->magnetObject->transform());
    // Does nothing unless both the object and its destination exist.
    auto place = [](const engine::Ref<engine::GameObject>& what, const engine::Ref<engine::GameObject>& at) {
        if (what && at) what->transform()->SetPosition(at->transform()->position());
    };
    if (m->isObjectTowards) {
        m->ObjectMovedAway();
        place(m->magnetObject, m->startPosMagnet);
    } else {
        m->ObjectMovedTowards();
        // With isMagnetLock set, the circuit is the part placed at its end position; otherwise the
        // magnet is.
        if (m->isMagnetLock)
            place(m->cktObject, m->changePosCkt);
        else
            place(m->magnetObject, m->changePosMagnet);
    }
}

}  // namespace emiAndgenerators
