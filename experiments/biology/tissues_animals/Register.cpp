// The animal tissue explorer's classes, by the names its scene uses ("Tissues_Animals.Epithelial").
#include "engine/reflect/Reflect.h"
#include "experiments/biology/tissues_animals/LabFrame.h"

using namespace Tissues_Animals;

QUILLET_REGISTER(Tissues_AnimalsModule) {
    Animal::Register();
    kit::RegisterThin<Lab, ButtonsScript, LabelButtonScript, P_ScreenScript, UIManager, AnimateScript,
                      P_GuidanceScript, P_InstructionScript, MouseMovement, CameraSwitch, MouseCursor,
                      AnimalTissueInstructionHandler, InstructionOnCheck, InstructionTest, HighlightScript,
                      ArrowScript, Streching_Unstreching_Script>();
    // The tour's fields under the names this module's scene writes them.
    kit::ClassOf<Lab, InstructionDataScript>()
        .Field("instructionButton_", &InstructionDataScript::instructionButton)
        .Field("postProcessingObject", &InstructionDataScript::postProcessHolder);
    // The animal copy's locks also hold the back-to-first-screen button and set the field of view.
    kit::ClassOf<Lab, Zelk_Instructions_Script>()
        .Field("backTofirstScreenB", &Zelk_Instructions_Script::backTofirstScreenB)
        .Field("MainCamera", &Zelk_Instructions_Script::MainCamera)
        .Method("SetFIeldOFViewCamera", &Zelk_Instructions_Script::SetFIeldOFViewCamera);
}
