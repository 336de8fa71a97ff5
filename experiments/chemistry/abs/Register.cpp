// The acids, bases and salts module's classes, by the names its scene uses ("ABS.UIManager").
#include "engine/reflect/Reflect.h"
#include "experiments/chemistry/abs/ExperimentObject.h"
#include "experiments/chemistry/abs/LabFrame.h"

using namespace ABS;

// The thin classes are registered together in one call, as they expose no fields or methods of
// their own here. A class added to LabFrame.h has to join this list to be registered with them.
QUILLET_REGISTER(ABSModule) {
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, ABS::InteractiveObjectTrigger, InstructionDataScript,
                      MouseMovement, CameraSwitch, MouseCursor, CameraLookAt, ABS::HandleLabel, InferencePanelSetText,
                      ABS::ZoomManager, ABS::InstructionZoom, ABS::ClockController>();
    using EO = ExperimentObject;
    // ExperimentObject is registered apart because its members are exposed by name. The quoted
    // strings are independent of the C++ identifiers, so renaming a member must leave its string
    // as it is.
    kit::ClassOf<Lab, EO>()
        .Field("ActiveExperiment", &EO::ActiveExperiment)
        .Field("observationTable", &EO::observationTable)
        .Field("clock", &EO::clock)
        .Method("EnableTableContents", &EO::EnableTableContents);
}
