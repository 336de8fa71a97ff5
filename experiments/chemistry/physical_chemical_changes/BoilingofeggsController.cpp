/*
 * Shows the egg objects as the steps call for them and judges the question panel. ExperimentObject
 * fills in RightAnswers and the question text, then opens FirstBackGround 3 seconds later in free
 * play. submit reads RightAnswers at the click, so it has to be set before the panel opens.
 */
#include "experiments/chemistry/physical_chemical_changes/BoilingofeggsController.h"

#include "engine/ui/Button.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/kit/bench/AnswerCheck.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void BoilingofeggsController::Start() {
    if (!TourOn()) kit::Show(StartguidentText.get(), true);
    kit::Show(FirstBackGround.get(), false);
    kit::Show(brokenegg.get(), false);
    kit::Show(pickeregg.get(), false);
    for (auto& g : plate2Egg) kit::Show(g.get(), false);
}

void BoilingofeggsController::eggHide() { kit::Show(brokenegg.get(), true); }

void BoilingofeggsController::eggBroken() { kit::PlayState(brokenegg.get(), "egg_Cuver01"); }

void BoilingofeggsController::plate2egg() {
    for (auto& g : plate2Egg) kit::Show(g.get(), true);
}

void BoilingofeggsController::submit(engine::Button* answer) {
    // The callback runs after the judging delay, so it holds a Ref and tests it: the bench may
    // have gone in the meantime.
    engine::Ref<BoilingofeggsController> self(this);
    StartCoroutine(kit::JudgeAnswer(answer, Buttons, sprites, RightAnswers, {0.3f, 2.f}, [self] {
        if (!self) return;
        kit::Show(self->FirstBackGround.get(), false);
        if (ExperimentObject* e = ExperimentObject::Current()) e->NextCurrentobjecyindex();
    }));
}

}  // namespace PhysicalAndChemicalChanges
