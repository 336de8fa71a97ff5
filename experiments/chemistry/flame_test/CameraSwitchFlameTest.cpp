/*
 * Moves the camera and, if the matching tour card is showing, moves the lesson on: left card to
 * front card, front card to zoom card. Without that card the view changes and nothing else
 * happens.
 */
#include "experiments/chemistry/flame_test/CameraSwitchFlameTest.h"

#include "experiments/chemistry/flame_test/Instructions.h"
#include "experiments/chemistry/flame_test/MouseMovement.h"

namespace FlameTest {

void CameraSwitchFlameTest::Front() {
    if (instance) instance->FrontCameraView();
}

void CameraSwitchFlameTest::FrontCameraView() {
    FrontView();
    if (!Instructions::CardShown(&Instructions::cameraViewFrontInstruction)) return;
    Instructions::Card(&Instructions::cameraViewFrontInstruction, false);
    SetClickable(frontButton.get(), false);
    Instructions::Card(&Instructions::zoomI, true);
    // In the lesson, the mouse camera comes on only once both views are done.
    if (MouseMovement::instance) MouseMovement::instance->set_enabled(true);
}

void CameraSwitchFlameTest::LeftCameraView() {
    LeftView();
    if (!Instructions::CardShown(&Instructions::cameraViewLeftInstruction)) return;
    Instructions::Card(&Instructions::cameraViewLeftInstruction, false);
    SetClickable(leftButton.get(), false);
    Instructions::Card(&Instructions::cameraViewFrontInstruction, true);
    SetClickable(frontButton.get(), true);
}

}  // namespace FlameTest
