/*
 * Press and ResetBench change the count and the lamp first, then rebuild the reading from the
 * count and report their guidance step; Start only writes the reading.
 */
#include "experiments/physics/forces/Bench.h"

#include <string>

#include "engine/ui/Text.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/kit/common/TextField.h"

namespace forces {

void Bench::Start() { ShowReading(); }

void Bench::Press() {
    ++presses;
    kit::Show(lamp, true);
    ShowReading();
    kit::ReportStep(kPressStep);
}

void Bench::ResetBench() {
    presses = 0;
    kit::Show(lamp, false);
    ShowReading();
    kit::ReportStep(kResetStep);
}

void Bench::ShowReading() {
    // Zero has its own sentence; 1 gives "pressed 1 time" and 2 gives "pressed 2 times".
    std::string text = presses == 0 ? std::string("The lamp is out")
                                    : "The lamp is lit: pressed " + std::to_string(presses) +
                                          (presses == 1 ? " time" : " times");
    kit::SetText(reading.get(), text);
}

}  // namespace forces
