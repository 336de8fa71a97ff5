// The module's classes, by the names its scene uses ("Adolescence_Hormonal_Changes.DOSui").
#include "engine/reflect/Reflect.h"
#include "experiments/biology/adolescence_hormonal_changes/LabFrame.h"

using namespace Adolescence_Hormonal_Changes;

QUILLET_REGISTER(Adolescence_Hormonal_ChangesModule) {
    Organism::Register();
    Set::Register();
}
