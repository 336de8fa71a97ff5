// Bee Keeping's classes, by the names its scene uses ("BeeKeeping.GameManager").
#include "engine/reflect/Reflect.h"
#include "experiments/biology/bee_keeping/LabFrame.h"
#include "experiments/kit/farming/FarmGameFields.h"

using namespace BeeKeeping;

QUILLET_REGISTER(BeeKeepingModule) {
    kit::FarmGameFields(kit::ClassOf<Lab, GameManager>(), kit::FarmProfile::Bee());
    Machinery::Register(true);
    kit::RegisterThin<Lab, MouseMovement, MouseCursor, CameraSwitch, InstructionDataScript>();
}
