// The plant tissue explorer's classes, by the names its scenes use ("Tissues.ButtonsScript").
#include "engine/reflect/Reflect.h"
#include "experiments/biology/tissues/LabFrame.h"

using namespace Tissues;

QUILLET_REGISTER(TissuesModule) {
    Animal::Register();
    kit::RegisterThin<Lab, ButtonsScript, LabelButtonScript, P_ScreenScript, UIManager, AnimateScript,
                      MouseMovement, CameraSwitch, MouseCursor, AnimalTissueInstructionHandler,
                      InstructionOnCheck, InstructionTest, Zelk_Instructions_Script, HighlightScript,
                      ArrowScript>();
    // The tour's fields under the names this module's scenes write them.
    kit::ClassOf<Lab, InstructionDataScript>()
        .Field("instructionButton_", &InstructionDataScript::instructionButton)
        .Field("postProcessingObject", &InstructionDataScript::postProcessHolder);
    // The plant copy's guidance switches the labels through the guide, which can switch them all on.
    kit::ClassOf<Lab, P_GuidanceScript>().Field("instructionScript", &P_GuidanceScript::instructionScript);
    kit::ClassOf<Lab, P_InstructionScript>().Method("Enable_Labels", &P_InstructionScript::Enable_Labels);
}
