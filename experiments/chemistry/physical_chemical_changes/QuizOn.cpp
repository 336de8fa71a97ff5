#include "experiments/chemistry/physical_chemical_changes/QuizOn.h"

#include "experiments/chemistry/bench_common/BenchParts.h"
#include "experiments/chemistry/physical_chemical_changes/BurningMagnesiumController.h"

namespace PhysicalAndChemicalChanges {

void QuizOn::quizeon() {
    if (BurningMagnesiumController::instance)
        bench::Show(BurningMagnesiumController::instance->Quiz.get(), true);
}

}  // namespace PhysicalAndChemicalChanges
