// The bench's clips: each step's starts where the step before left the part.
#include "tests/experiments/chemistry/StepClips.h"

TEST(EffectsofHeatingStepClips, EachStepsClipStartsWhereTheStepBeforeLeftThePart) {
    chemistrytests::ExpectStepClipsContinue(
        "experiments/chemistry/effects_of_heating/scenes/EffectsofHeating.json", 19);
}
