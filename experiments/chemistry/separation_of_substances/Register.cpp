// Separation of substances's classes, by the names its scene uses ("SeparationOfSubstances.UIManager").
#include "engine/reflect/Reflect.h"
#include "experiments/chemistry/separation_of_substances/ExperimentObject.h"

using namespace SeparationOfSubstances;

QUILLET_REGISTER(SeparationOfSubstancesModule) {
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, InteractiveObjectTrigger, InstructionDataScript,
                      MouseMovement, CameraSwitch, MouseCursor>();
    kit::ClassOf<Lab, ExperimentObject>()
        .Field("caption", &ExperimentObject::caption)
        .Field("inference", &ExperimentObject::inference);
}
