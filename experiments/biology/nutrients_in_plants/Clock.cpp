/*
 * Runs a shown clock up to eight hours and then hands on to the experiment that asked for the
 * wait. Each frame Update looks for a shown experiment whose isStartTimer is set and lets
 * TimerClock add a tick and rewrite the text. Once past the limit, TimerClock starts that
 * experiment's TimerWait and clears its flag; a further run needs Clear first.
 */
#include "experiments/biology/nutrients_in_plants/Clock.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "experiments/biology/nutrients_in_plants/CarbonDioxide.h"
#include "experiments/biology/nutrients_in_plants/Chlorophyll.h"
#include "experiments/biology/nutrients_in_plants/Screens.h"
#include "experiments/kit/common/TextField.h"

namespace Nutrients_In_Plants {

std::string ClockText(float seconds) {
    // Whole milliseconds first, as a time span of that many seconds keeps them.
    long long ms = std::llround(static_cast<double>(seconds) * 1000.0);
    // Integer division drops the fraction: 3725.6 s is 3725600 ms, so 3725 whole seconds, shown as
    // 01:02:05.
    long long whole = ms / 1000;
    return engine::FormatPadded(static_cast<int>(whole / 3600), 2) + ":" +
           engine::FormatPadded(static_cast<int>(whole / 60 % 60), 2) + ":" +
           engine::FormatPadded(static_cast<int>(whole % 60), 2);
}

static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

bool TimmerCoutDown::CO2Shown() {
    auto* b = ButtonsScript::instance.get();
    return b && b->autotroph_objs.size() > 2 && Shown(b->autotroph_objs[2]) && b->CO2_Setup;
}

bool TimmerCoutDown::ChlorophyllShown() {
    auto* b = ButtonsScript::instance.get();
    return b && b->autotroph_objs.size() > 3 && Shown(b->autotroph_objs[3]) && b->chlorophyllSetup;
}

void TimmerCoutDown::Update() {
    auto* co2 = CO2_obj_Click::instance.get();
    if (CO2Shown() && co2 && co2->isStartTimer) TimerClock();
    auto* cl = Chlorophyll_Object_Click::instance.get();
    if (ChlorophyllShown() && cl && cl->isStartTimer) TimerClock();
}

void TimmerCoutDown::Clear() {
    _elapsedSeconds = 0;
    kit::SetText(timerText.get(), "00:00:00");
}

void TimmerCoutDown::TimerClock() {
    // Exactly kEightHours matches neither branch, so a finished clock stays still whatever flag is
    // set. 505 ticks of 57.03 s come to just over 28800, and the next call takes the second
    // branch.
    if (_elapsedSeconds < kEightHours) {
        _elapsedSeconds += kTick;
        kit::SetText(timerText.get(), ClockText(_elapsedSeconds));
    } else if (_elapsedSeconds > kEightHours) {
        _elapsedSeconds = kEightHours;
        engine::Log::Info("TimerClock: eight hours");
        if (CO2Shown())
            if (auto* co2 = CO2_obj_Click::instance.get()) {
                StartCoroutine(co2->TimerWait());
                co2->isStartTimer = false;
            }
        if (ChlorophyllShown())
            if (auto* cl = Chlorophyll_Object_Click::instance.get()) {
                StartCoroutine(cl->TimerWait());
                cl->isStartTimer = false;
            }
    }
}

}  // namespace Nutrients_In_Plants
