// The bench's clips: each step's starts where the step before left the part.
#include "tests/experiments/chemistry/StepClips.h"

TEST(PhysicalAndChemicalChangesStepClips, EachStepsClipStartsWhereTheStepBeforeLeftThePart) {
    chemistrytests::ExpectStepClipsContinue(
        "experiments/chemistry/physical_chemical_changes/scenes/PhysicalAndChemicalChanges.json", 0);
}
