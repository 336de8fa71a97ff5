#include "experiments/chemistry/physical_chemical_changes/BoilingofeggsController.h"

#include "engine/ui/Button.h"
#include "experiments/chemistry/bench_common/AnswerCheck.h"
#include "experiments/chemistry/bench_common/BenchParts.h"
#include "experiments/chemistry/physical_chemical_changes/EventManager.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"

namespace PhysicalAndChemicalChanges {

void BoilingofeggsController::Start() {
    if (!TourOn()) bench::Show(StartguidentText.get(), true);
    bench::Show(FirstBackGround.get(), false);
    bench::Show(brokenegg.get(), false);
    bench::Show(pickeregg.get(), false);
    for (auto& g : plate2Egg) bench::Show(g.get(), false);
}

void BoilingofeggsController::eggHide() { bench::Show(brokenegg.get(), true); }

void BoilingofeggsController::eggBroken() { bench::PlayState(brokenegg.get(), "egg_Cuver01"); }

void BoilingofeggsController::plate2egg() {
    for (auto& g : plate2Egg) bench::Show(g.get(), true);
}

void BoilingofeggsController::submit(engine::Button* answer) {
    engine::Ref<BoilingofeggsController> self(this);
    StartCoroutine(bench::JudgeAnswer(answer, Buttons, sprites, RightAnswers, {0.3f, 2.f}, [self] {
        if (!self) return;
        bench::Show(self->FirstBackGround.get(), false);
        if (ExperimentObject* e = ExperimentObject::Current()) e->NextCurrentobjecyindex();
    }));
}

}  // namespace PhysicalAndChemicalChanges
