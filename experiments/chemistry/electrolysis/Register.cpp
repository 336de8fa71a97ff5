// Electrolysis's classes, by the names its scene uses ("Electrolysis.SlidingRod").
#include "engine/reflect/Reflect.h"
#include "experiments/chemistry/electrolysis/LabFrame.h"

using namespace Electrolysis;

QUILLET_REGISTER(ElectrolysisModule) {
    Bench::Register();
}
