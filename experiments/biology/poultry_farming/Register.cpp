// Poultry Farming's classes, by the names its scene uses ("PoultryFarming.GameManager").
#include "engine/reflect/Reflect.h"
#include "experiments/biology/poultry_farming/LabFrame.h"
#include "experiments/kit/farming/FarmGameFields.h"

using namespace PoultryFarming;

QUILLET_REGISTER(PoultryFarmingModule) {
    kit::FarmGameFields(kit::ClassOf<Lab, GameManager>(), kit::FarmProfile::Poultry());
    Machinery::Register();
}
