// The types-of-reactions module's classes, by the names its scene uses ("ChemicalEqAndReac.UIManager").
#include "engine/reflect/Reflect.h"
#include "experiments/chemistry/chemical_eq_and_reac/LabFrame.h"

using namespace ChemicalEqAndReac;

QUILLET_REGISTER(ChemicalEqAndReacModule) {
    kit::ClassOf<Lab, UIManager>()
        .Field("BurnerHeatControlSlider", &UIManager::BurnerHeatControlSlider)
        .Field("BurnerHeatController", &UIManager::BurnerHeatController)
        .Method("ControlBurnerHeat", &UIManager::ControlBurnerHeat);
    kit::RegisterThin<Lab, EventManager, Controller, ExperimentObject, ChemicalEqAndReac::InteractiveObjectTrigger,
                      ChemicalEqAndReac::ObserveTrigger, InferencePanelSetText, bubbleRelease, BubbleScript,
                      FlameLevel, InstructionDataScript, MouseMovement, CameraSwitch, MouseCursor,
                      ChemicalEqAndReac::ZoomManager, ChemicalEqAndReac::InstructionZoom>();
}
