// The plant tissue explorer's classes, by the names its scenes use ("Tissues.ButtonsScript").
#include "engine/reflect/Reflect.h"
#include "experiments/biology/tissues/LabFrame.h"

using namespace Tissues;

QUILLET_REGISTER(TissuesModule) {
    Animal::Register();
    Explorer::Register();
}
