// The animal tissue explorer's classes, by the names its scene uses ("Tissues_Animals.Epithelial").
#include "engine/reflect/Reflect.h"
#include "experiments/biology/tissues_animals/LabFrame.h"

using namespace Tissues_Animals;

QUILLET_REGISTER(Tissues_AnimalsModule) {
    Animal::Register();
    Explorer::Register();
    kit::RegisterThin<Lab, Streching_Unstreching_Script>();
}
