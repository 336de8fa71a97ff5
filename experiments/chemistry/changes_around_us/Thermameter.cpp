/*
 * Moves a thermometer reading one degree at a time, driven by two messages. Either message sets
 * the direction and pace, then Restart swaps the running coroutine for a new one that waits out a
 * delay and enters Count. Despite the names, Temp_limit_Min is the live reading that Count
 * changes, and Temp_limit_Max is the target it heads for in both directions.
 */
#include "experiments/chemistry/changes_around_us/Thermameter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "experiments/chemistry/changes_around_us/LabFrame.h"
#include "experiments/chemistry/changes_around_us/ThermameterObject.h"
#include "experiments/kit/bench/ThermometerSteps.h"
#include "experiments/kit/common/TextField.h"

namespace ChangesAroundUs {

void Thermameter::Start() {
    StartThermameterListner = EventManager::StartListening(
        "StartThermameter", [this](const std::any& a) { StartThermameter(a); }, this);
    StopThermameterListner = EventManager::StartListening(
        "StopThermameter", [this](const std::any& a) { StopThermameter(a); }, this);
}

void Thermameter::StartThermameter(const std::any& payload) {
    const auto* m = std::any_cast<ThermameterObject>(&payload);
    if (!m || m->name != gameObject()->name) return;
    start = m->start;
    add = m->add;
    speed = m->speed;
    if (m->tempMin != 0) Temp_limit_Min = m->tempMin;
    if (m->tempMax != 0) Temp_limit_Max = m->tempMax;
    Restart(m->delay);
}

// The count goes on after this message: it takes the direction given, keeps the present reading
// and target, and steps at 0.005 instead of the message's own speed.
void Thermameter::StopThermameter(const std::any& payload) {
    const auto* m = std::any_cast<ThermameterObject>(&payload);
    if (!m || m->name != gameObject()->name) return;
    start = m->start;
    add = m->add;
    speed = 0.005f;
    Restart(0.2f);
}

void Thermameter::Restart(float delay) {
    if (chain_.IsRunning()) StopCoroutine(chain_);
    chain_ = StartCoroutine(Intermediate(delay));
}

engine::Routine Thermameter::Intermediate(float time) {
    co_await engine::WaitForSeconds(time);
    co_await Count();
}

engine::Routine Thermameter::Count() {
    for (;;) {
        co_await engine::WaitForSeconds(kit::ThermometerStepWait(speed, slider.get()));
        if (add) {
            if (speed == 0) {
                kit::SetText(displayText.get(), std::to_string(Temp_limit_Max));
                co_return;
            }
            if (Temp_limit_Min >= Temp_limit_Max) {
                kit::TurnFlameDown(slider.get());
                co_return;
            }
            ++Temp_limit_Min;
        } else {
            // Counting down from 30 to 25 shows 29, 28, 27, 26 and 25; the next pass finds 25 <=
            // 25 and ends.
            if (Temp_limit_Min <= Temp_limit_Max) co_return;
            --Temp_limit_Min;
        }
        kit::SetText(displayText.get(), std::to_string(Temp_limit_Min) + "\u00B0C");
    }
}

}  // namespace ChangesAroundUs
