/*
 * Supplies what the module's templates and start panel call back into: the switches that fit the
 * shared motor kit to this bench, and the reset of the electron-flow bench.
 */
#include "experiments/physics/electric_current/LabFrame.h"

#include "experiments/physics/electric_current/ElectronFlow.h"

namespace ElectricCurrent {

kit::MotorProfile MotorSettings() {
    kit::MotorProfile p;
    p.halfTurnLabels = false;
    p.motionArrows = false;
    p.arrowGroups = false;
    p.slowMotion = false;
    p.secondReset = false;
    p.guidance = false;
    p.fieldLineTour = false;
    p.firstVisitKey = false;
    p.kindShowsField = false;
    p.needleRestsWhenFieldEmpty = false;
    p.barMagnetsDragWhilePaused = true;
    p.tourLocksFieldAndBattery = false;
    p.objectiveSlideY = -1550;
    return p;
}

void ComponentButtonClickElectricCurrent::ResetBench() {
    // Without a live AppManager the reset does nothing.
    if (AppManager::instance) AppManager::instance->Reset();
}

}  // namespace ElectricCurrent
