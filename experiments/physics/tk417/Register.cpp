// The gas-law module's classes, by the names its scenes use.
#include "experiments/physics/tk417/LabFrame.h"

using namespace TK417;

// Hands the module's classes to the kit in six RegisterThin calls, each passing the same Lab type
// ahead of its own set of classes. The template lists are the whole content: a class takes part by
// being named in one, and a name that isn't declared in scope stops the build. No class stands in
// two lists.
QUILLET_REGISTER(TK417Module) {
    // The class names can stand unqualified because of the using directive above.
    kit::RegisterThin<Lab, CameraController, OthercameraMovement, MouseCursor, EnableScroll, EnableOrbit,
                      MouseMovement, CameraSwitch, CameraPositionChangeController,
                      EnvironmentChangeController, ExperimentObject, TabMethods, UIManager, RevertInstruction,
                      InstructionDataScript>();
    kit::RegisterThin<Lab, Boyleslaw_UIController, BoyleslawController, BoylesLaw_World_UI_Controller,
                      Interactiononbeaker, Linerenderdeltahleftside, Tubemove, TableOfReadings, TableEntry,
                      Window_Graph, GraphSubButtonClick>();
    kit::RegisterThin<Lab, IdealGasUIController, IdealGasBehaviourController, HoldConstantE_D, OnmouseDrag,
                      GameController, InteractiononNob, Moleculespass, interactiononpressureplate,
                      Hydrogen, PressureplateMove>();
    kit::RegisterThin<Lab, GasLaw_UI_Controller, GasLawController, interaction_pump,
                      animationTriggerMethods>();
    kit::RegisterThin<Lab, DegreeofFreedom_UI_Controller, DegreeOfFreedomController, Interaction_on_axis>();
    kit::RegisterThin<Lab, EnableSomemethod_Ideal, Enable_RunSomeMethodIn_Degree,
                      Enable_RunSomeMethodIn_Boyles, Enable_RunSomeMethodIn_Gas>();
}
