// The animal tissue explorer's classes, by the names its scene uses ("Tissues_Animals.Epithelial").
#include "engine/reflect/Reflect.h"
#include "experiments/biology/tissues_animals/LabFrame.h"

using namespace Tissues_Animals;

QUILLET_REGISTER(Tissues_AnimalsModule) {
    Animal::Register();
    kit::RegisterThin<Lab, ButtonsScript, LabelButtonScript, P_ScreenScript, UIManager, AnimateScript,
                      P_GuidanceScript, P_InstructionScript, MouseMovement, CameraSwitch, MouseCursor>();
}
