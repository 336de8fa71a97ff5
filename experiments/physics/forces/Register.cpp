// Forces's classes, by the names its scene uses ("forces.Bench").
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "experiments/physics/forces/Bench.h"

using namespace forces;

QUILLET_REGISTER(forcesModule) {
    kit::ClassOf<Lab, Bench>()
        .Field("lamp", &Bench::lamp)
        .Field("reading", &Bench::reading)
        .Method("Press", &Bench::Press)
        .Method("ResetBench", &Bench::ResetBench);
}
