// The bench's clips: each step's starts where the step before left the part.
#include "tests/experiments/chemistry/StepClips.h"

TEST(ChangesAroundUsStepClips, EachStepsClipStartsWhereTheStepBeforeLeftThePart) {
    chemistrytests::ExpectStepClipsContinue(
        "experiments/chemistry/changes_around_us/scenes/ChangesAroundUs.json", 0);
}
