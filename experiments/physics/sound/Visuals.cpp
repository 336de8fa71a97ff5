/*
 * Animates two effects from frame time: a sine travelling along a line renderer, and two prongs
 * swinging in mirror image. WaveTrace advances its phase and age in Update, and Draw rebuilds the
 * whole line from them through WaveHeight. ForkRing polls ForkTunningController in Update and
 * moves the prongs from the rest positions recorded by Start, so Start has to run first.
 */
#include "experiments/physics/sound/Visuals.h"

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioSource.h"
#include "engine/render/LineRenderer.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/sound/ForkTunningController.h"

namespace Sound {

namespace {
constexpr float kTwoPi = 6.2831853f;
}

float WaveHeight(float along, float width, float cycles, float amplitude, float phase) {
    if (width <= 0) return 0;
    // The phase is subtracted, so a growing phase carries the crests towards larger along; with 4
    // cycles over a width of 1, a phase of 0.5 shifts them by 0.125.
    return amplitude * std::sin(kTwoPi * (cycles * along / width - phase));
}

void WaveTrace::OnEnable() {
    phase_ = 0;
    age_ = 0;
    Draw();
}

float WaveTrace::height() const { return fade > 0 ? amplitude * std::exp(-age_ / fade) : amplitude; }

void WaveTrace::Update() {
    auto* a = gameObject()->GetComponent<engine::Animator>();
    const float rate = a ? a->speed : 1;
    phase_ += engine::Time::deltaTime * speed * rate;
    age_ += engine::Time::deltaTime * rate;
    Draw();
}

void WaveTrace::Draw() {
    auto* line = gameObject()->GetComponent<engine::LineRenderer>();
    if (!line || points < 2) return;
    std::vector<engine::Vector3> at(static_cast<size_t>(points));
    const float h = height();
    for (int i = 0; i < points; ++i) {
        // Dividing by points - 1 puts the last sample on the full width; the check for fewer than
        // 2 points keeps that divisor above 0.
        const float along = width * static_cast<float>(i) / static_cast<float>(points - 1);
        at[static_cast<size_t>(i)] = {along - width / 2, WaveHeight(along, width, cycles, h, phase_), 0};
    }
    line->useWorldSpace = false;
    line->SetPositions(at);
}

void ForkRing::Start() {
    left_ = kit::BelowIfAny(gameObject(), "ProngLeft");
    right_ = kit::BelowIfAny(gameObject(), "ProngRight");
    if (!left_ || !right_) kit::ReportMissing("the prongs \"ProngLeft\" and \"ProngRight\"", this);
    if (left_) leftRest_ = left_->transform()->localPosition;
    if (right_) rightRest_ = right_->transform()->localPosition;
}

void ForkRing::Update() {
    auto* forks = ForkTunningController::instance.get();
    auto* tone = forks ? forks->gameObject()->GetComponent<engine::AudioSource>() : nullptr;
    ringing_ = forks && forks->forkSize == forkSize && forks->Ringing() && tone;
    float offset = 0;
    if (ringing_) {
        time_ += engine::Time::deltaTime;
        // The swing dies away with the tone: about a third left after two seconds.
        const float strike = forks->hitIndex == 0 ? 0.45f : 1.f;
        const float left = std::exp(-tone->time() / 2);
        // Fork sizes 0, 1 and 2 with beats at 18 give 27, 22.5 and 18 swings a second.
        offset = swing * strike * left * std::sin(kTwoPi * beats * (1 + 0.25f * (2 - forkSize)) * time_);
    } else {
        time_ = 0;
    }
    // Set from the rest position, not added to the last one, so the swing can't drift and an
    // offset of 0 restores the prong.
    if (left_) left_->transform()->localPosition = leftRest_ + engine::Vector3{-offset, 0, 0};
    if (right_) right_->transform()->localPosition = rightRest_ + engine::Vector3{offset, 0, 0};
}

}  // namespace Sound
