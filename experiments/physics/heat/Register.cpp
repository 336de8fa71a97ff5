// The heat lab's classes, by the names its scene uses.
#include "engine/core/ComponentQueries.h"
#include "engine/reflect/Reflect.h"
#include "experiments/physics/heat/ExperimentObjectQuestionaire.h"
#include "experiments/physics/heat/LabFrame.h"

using namespace Heat;

// Types in the first list are registered by type alone. The questionnaire class gets its own block
// because one of its fields and three of its methods are also exposed by name.
QUILLET_REGISTER(HeatModule) {
    kit::RegisterThin<Lab, EventManager, UIManager, Controller, InstructionDataScript,
                      Heat::InteractiveObjectTrigger, Heat::ObserveTrigger, Label, HandleLabel,
                      ExperimentObject, InferencePanelSetText, PHMeter, GraphViewer, ClockController,
                      TemperatureQuiz, QuizController, ThermometerUtils, WaxNailHandler, MouseMovement,
                      CameraSwitch, MouseCursor, CameraLookAt>();
    using Q = ExperimentObjectQuestionaire;
    // The quoted names are plain text that the compiler can't check, so they must stay put when a
    // C++ member is renamed.
    kit::ClassOf<Lab, Q>()
        .Field("ExperimentPrefab", &Q::ExperimentPrefab)
        .Method("Enable", &Q::Enable)
        .Method("Disable", &Q::Disable)
        .Method("Reset", &Q::Reset);
}
