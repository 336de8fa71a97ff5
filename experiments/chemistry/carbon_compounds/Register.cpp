// The carbon-compounds module's classes, by the names its scene uses
// ("ChemicalReactionsOfCarbonCompounds.UIManager").
#include "engine/reflect/Reflect.h"
#include "experiments/chemistry/carbon_compounds/ExperimentObject.h"
#include "experiments/chemistry/carbon_compounds/LabFrame.h"

using namespace ChemicalReactionsOfCarbonCompounds;

QUILLET_REGISTER(ChemicalReactionsOfCarbonCompoundsModule) {
    // These classes go in as one list because they register no fields of their own; the two below
    // add fields and so are registered singly.
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, ChemicalReactionsOfCarbonCompounds::InteractiveObjectTrigger,
                      InstructionDataScript, MouseMovement, CameraSwitch, MouseCursor>();
    using EO = ExperimentObject;
    // Each field is tied to a string as well as to a member pointer, so renaming the C++ member
    // leaves the registered name as it was until the string is changed too.
    kit::ClassOf<Lab, EO>()
        .Field("objectName", &EO::objectName)
        .Field("TempObjectDisabled", &EO::TempObjectDisabled)
        .Field("spareTubeHideSeconds", &EO::spareTubeHideSeconds)
        .Field("acidTubeHideSeconds", &EO::acidTubeHideSeconds)
        .Field("tubeBackSeconds", &EO::tubeBackSeconds);
    kit::ClassOf<Lab, RemoveOutlineFromObjects>().Field("removed", &RemoveOutlineFromObjects::removed);
}
