// The module's classes, by the names its scene uses ("Adolescence_Metamorphosis.DOSui").
#include "engine/reflect/Reflect.h"
#include "experiments/biology/adolescence_metamorphosis/LabFrame.h"

using namespace Adolescence_Metamorphosis;

QUILLET_REGISTER(Adolescence_MetamorphosisModule) {
    Organism::Register();
    Set::Register();
}
