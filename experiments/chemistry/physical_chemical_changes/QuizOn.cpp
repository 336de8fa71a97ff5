/*
 * An animation event shows the magnesium bench's quiz panel through that controller's instance,
 * and does nothing while there is no such controller.
 */
#include "experiments/chemistry/physical_chemical_changes/QuizOn.h"

#include "experiments/chemistry/physical_chemical_changes/BurningMagnesiumController.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void QuizOn::quizeon() {
    if (BurningMagnesiumController::instance)
        kit::Show(BurningMagnesiumController::instance->Quiz.get(), true);
}

}  // namespace PhysicalAndChemicalChanges
