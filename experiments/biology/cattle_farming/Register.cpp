// Cattle Farming's classes, by the names its scene uses ("CattleFarming.GameManager").
#include "engine/reflect/Reflect.h"
#include "experiments/biology/cattle_farming/LabFrame.h"
#include "experiments/kit/farming/FarmGameFields.h"

using namespace CattleFarming;

QUILLET_REGISTER(CattleFarmingModule) {
    kit::FarmGameFields(kit::ClassOf<Lab, GameManager>(), kit::FarmProfile::Cattle());
    Machinery::Register(true);
    kit::RegisterThin<Lab, MouseMovement, MouseCursor, CameraSwitch, InstructionDataScript>();
}
