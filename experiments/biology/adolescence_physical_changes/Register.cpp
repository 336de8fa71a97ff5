// The module's classes, by the names its scene uses ("Adolescence_Physical_changes.DOSui").
#include "engine/reflect/Reflect.h"
#include "experiments/biology/adolescence_physical_changes/LabFrame.h"

using namespace Adolescence_Physical_changes;

QUILLET_REGISTER(Adolescence_Physical_changesModule) {
    Organism::Register();
    Set::Register();
}
