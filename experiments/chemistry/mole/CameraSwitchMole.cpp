/*
 * Switches the camera view and, when the matching hint card is up, moves the guidance one step:
 * left view, front view, then picking a substance. The visible card serves as the state, so the
 * same buttons outside that sequence only change the view and hide cards.
 */
#include "experiments/chemistry/mole/CameraSwitchMole.h"

#include "engine/physics/Collider.h"
#include "experiments/chemistry/mole/Instructions.h"
#include "experiments/chemistry/mole/MoleType.h"
#include "experiments/chemistry/mole/Substance.h"
#include "experiments/kit/bench/BenchParts.h"

namespace Mole {

void CameraSwitchMole::LeftCameraView() {
    LeftView();
    if (Instructions::CardShown(&Instructions::cameraViewInstructionLeft)) {
        Instructions::ShowCard(&Instructions::cameraViewInstructionLeft, false);
        Instructions::ShowCard(&Instructions::cameraViewInstructionRight, true);
        // Only the front button is left usable of the two, which leads to the next step.
        SetClickable(frontButton.get(), true);
        SetClickable(leftButton.get(), false);
    } else {
        Instructions::ShowCard(&Instructions::cameraViewInstructionRight, false);
    }
}

void CameraSwitchMole::FrontCameraView() {
    FrontView();
    if (Instructions::CardShown(&Instructions::cameraViewInstructionRight)) {
        Instructions::ShowCard(&Instructions::cameraViewInstructionRight, false);
        Instructions::ShowCard(&Instructions::selectMassElement, true);
        SetClickable(frontButton.get(), false);
        // The salt takes presses from this step on, once its card is shown.
        if (moleType && moleType->saltController) kit::SetColliders(moleType->saltController->gameObject(), true);
    } else {
        Instructions::ShowCard(&Instructions::cameraViewInstructionRight, false);
        Instructions::ShowCard(&Instructions::selectMassElement, false);
    }
}

}  // namespace Mole
