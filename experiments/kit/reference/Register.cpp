// The kit's reference module's classes, by the names its scenes use ("KitReference.Controller").
#include "engine/reflect/Reflect.h"
#include "experiments/kit/reference/LabFrame.h"

using namespace KitReference;

// Each class the scenes name is registered here or through a call made here. The two event buses
// pass their full names because both end in "EventManager", and only the part before the dot tells
// them apart.
QUILLET_REGISTER(KitReferenceModule) {
    engine::Class<EventManager, kit::ModuleEventBus>("KitReference.EventManager");
    // These classes pass no name string, so a new one only needs adding to the list.
    kit::RegisterThin<Lab, UIManager, Controller, InstructionDataScript, ShowLabelInstruction,
                      InteractiveObjectTrigger, ObserveTrigger, Label, PointerLabel, MouseMovement,
                      CameraSwitch, MouseCursor, ZoomManager, InstructionZoom, InferencePanelSetText,
                      GraphViewer, LineGraph, Clock, BurnerFlame, MakeTransparent, PoseRecorder, FollowPose,
                      Bench, QuizController, ExperimentObject, RandomizeForce, GasMolecularMovement,
                      MoveMeRandomely, ObjectShake, ObjectShake1, DestroyMolecule>();
    // Motor registers through its own function and so stands in neither list.
    Motor::Register();
    engine::Class<HolderEvents, kit::ModuleEventBus>("KitReferenceHolders.EventManager");
    kit::RegisterThin<HolderLab, HolderUI, ExperimentHolder, TabMethods, HolderCamera,
                      EnvironmentChangeController, CameraPositionChangeController>();
}
