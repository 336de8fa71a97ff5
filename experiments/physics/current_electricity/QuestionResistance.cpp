#include "experiments/physics/current_electricity/QuestionResistance.h"

#include "experiments/physics/current_electricity/AddWireinCiircut.h"
#include "experiments/physics/current_electricity/CircuitMath.h"
#include "experiments/physics/current_electricity/MeterBridge_Controller.h"

namespace CurrentElectricity {

namespace {
// The box's R, the jockey's place and the gap read back from the balance there, at this moment.
std::optional<float> ReadBridge(float& resistance, float& jockeyAt) {
    MeterBridge_Controller* bridge = MeterBridge_Controller::instance.get();
    if (!bridge) return std::nullopt;
    resistance = bridge->R1;
    jockeyAt = bridge->JockeyAt();
    return bridge->MeasuredGap();
}
}  // namespace

bool QuestionResistance::TakeExpected() {
    auto x = ReadBridge(Resistance, JockeyPosVal);
    if (!x) return false;
    AnswerCal = *x;
    return true;
}

bool QuestionSeriesParallel::TakeExpected() {
    auto gap = ReadBridge(Resistance, JockeyPosVal);
    if (!gap) return false;
    MeterBridge_Controller* bridge = MeterBridge_Controller::instance.get();
    const int n = bridge->Wirecount ? bridge->Wirecount->Joined() : 1;
    // Each of n equal wires: the gap's n-th in series, n times it in parallel.
    AnswerCal = !individual || n < 2 ? *gap : (Series ? *gap / static_cast<float>(n) : *gap * static_cast<float>(n));
    return true;
}

}  // namespace CurrentElectricity
