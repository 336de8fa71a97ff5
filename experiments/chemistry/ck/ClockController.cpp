#include "experiments/chemistry/ck/ClockController.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/ck/ThiosulphateBench.h"
#include "experiments/chemistry/ck/ThiosulphatePanels.h"
#include "experiments/kit/common/TextField.h"

namespace CK {

std::string StopwatchText(float seconds) {
    float whole = std::nearbyint(std::max(0.f, seconds));
    long s = static_cast<long>(whole);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld", s / 60, s % 60);
    return buf;
}

bool StopwatchSeconds(const std::string& text, float& seconds) {
    size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
    try {
        size_t a = 0, b = 0;
        float m = std::stof(text.substr(0, colon), &a);
        float s = std::stof(text.substr(colon + 1), &b);
        if (a != colon || b != text.size() - colon - 1) return false;
        seconds = m * 60 + s;
        return std::isfinite(seconds);
    } catch (...) {
        return false;
    }
}

void ClockController::Start() {
    if (!timerText) timerText = kit::FindTextComponent(gameObject());
}

std::string ClockController::Text() const {
    return timerText ? kit::GetText(timerText.get()) : std::string();
}

void ClockController::StartClock(const std::string&) {
    engine::Log::Info("StartClock");
    StopCoroutine(clockCoroutine);
    clockCoroutine = StartCoroutine(StartTimer());
    started_ = true;
    clouded_.assign(15, false);
    if (auto* c = effectofConcController.get())
        if (auto* n = c->Notes())
            for (auto& b : n->allbutons)
                if (b) b->interactable = true;
}

engine::Routine ClockController::StartTimer() {
    timer = 0;
    co_await engine::NextFrame{};
    bool fast = Fast;
    for (;;) {
        timer += engine::Time::deltaTime * (fast ? speed : 1.f);
        fast = Fast;
        if (timerText) kit::SetText(timerText.get(), StopwatchText(timer));
        co_await engine::NextFrame{};
    }
}

void ClockController::TimeLapse(const std::string& str) {
    if (str != "Start" && str != "Stop") return;
    Fast = str == "Start";
    if (fastForward) fastForward->SetActive(Fast);
}

void ClockController::ColourFlasks(ThiosulphateController* c) {
    static const char* kStates[] = {"Liquid_Color", "Liquid_Color_B", "Liquid_Color_C", "Liquid_Color_D",
                                    "Liquid_Color_E"};
    int base = c->kind() * 5;
    float now = std::nearbyint(timer);
    for (int k = 0; k < 5; ++k) {
        float at = 0;
        // Reached or passed: in time lapse the shown seconds skip, and a skipped second must not
        // leave a flask clear.
        if (clouded_[base + k] || !StopwatchSeconds(c->Flasks()[k]->time, at) || now < at) continue;
        clouded_[base + k] = true;
        engine::Log::Info(std::string(1, "ABCDE"[k]) + " chnage Color");
        if (k < static_cast<int>(c->Flask.size()) && c->Flask[k])
            if (auto* a = c->Flask[k]->GetComponentInParent<engine::Animator>()) a->Play(kStates[k], 0, 0);
    }
}

void ClockController::Update() {
    if (!started_) return;
    if (auto* c = effectofConcController.get()) ColourFlasks(c);
    if (auto* c = effectofHclConcController.get()) ColourFlasks(c);
    if (auto* c = effectOfTempController.get()) ColourFlasks(c);
}

void ColorChange::Update() {
    if (doonce || played_ || !clockController || !clockController->counting() || !animator) return;
    float at = 0, now = 0;
    if (!StopwatchSeconds(time, at) || !StopwatchSeconds(clockController->Text(), now) || now < at) return;
    played_ = true;
    animator->Play("Liquid_Color", 0, 0);
}

}  // namespace CK
