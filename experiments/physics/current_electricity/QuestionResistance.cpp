#include "experiments/physics/current_electricity/QuestionResistance.h"

#include "experiments/physics/current_electricity/CircuitMath.h"
#include "experiments/physics/current_electricity/MeterBridge_Controller.h"

namespace CurrentElectricity {

bool QuestionResistance::TakeExpected() {
    MeterBridge_Controller* bridge = MeterBridge_Controller::instance.get();
    if (!bridge) return false;
    Resistance = bridge->R1;
    JockeyPosVal = bridge->JockeyAt();
    auto x = BridgeResistance(Resistance, JockeyPosVal);
    if (!x) return false;
    AnswerCal = *x;
    return true;
}

}  // namespace CurrentElectricity
