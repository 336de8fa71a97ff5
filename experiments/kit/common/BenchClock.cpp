/*
 * Changes the engine's global time scale in steps and moves the guidance counter back to the start
 * of its block.
 */
#include "experiments/kit/common/BenchClock.h"

#include <cmath>

#include "engine/core/Time.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace kit {

bool BenchClock::SlowDown(float step, float floor) {
    // Tenths are not exact binary fractions: the scale is taken back to whole steps before each one.
    const float steps = std::round(engine::Time::timeScale / step);
    const float slower = std::fmax(floor, (steps - 1) * step);
    // At 0.25 with the default step, `slower` is 0.25 again, not below 0.125, so nothing changes.
    // Half a step of margin absorbs rounding.
    if (engine::Time::timeScale <= 0 || slower >= engine::Time::timeScale - step / 2) return false;
    engine::Time::timeScale = slower;
    return true;
}

void BenchClock::FastForward() { engine::Time::timeScale = kFast; }

void BenchClock::Run() { engine::Time::timeScale = 1; }

bool BenchClock::TogglePause(bool& isPaused) {
    const bool wasPaused = isPaused;
    isPaused = !isPaused;
    engine::Time::timeScale = wasPaused ? 1.f : 0.f;
    return isPaused;
}

}  // namespace kit

namespace kit {

int RestartGuidanceAtBlock(std::initializer_list<std::string_view> firsts, std::string_view last) {
    const int counter = GuidanceCounter();
    const int end = StepIndex(last);
    if (counter < 0 || end < 0 || counter > end || firsts.size() == 0) return -1;
    int start = -1;
    for (std::string_view first : firsts) {
        const int k = StepIndex(first);
        if (k < 0) return -1;
        // Keeps the last start not past the counter: with starts 0, 5, 9 and counter 7 it is 5.
        // The first start is taken regardless, which covers a counter before it.
        if (start < 0 || k <= counter) start = k;
    }
    JumpToStep(start);
    return start;
}

}  // namespace kit
