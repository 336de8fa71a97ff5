/*
 * Runs a count-up and a countdown as two coroutines that advance once a frame and write the face
 * through Show. Start finds the text, joins the bus if there is one, and begins counting at once
 * only where the profile asks for it. timer carries the count-up reading from one run to the next,
 * while the countdown keeps its remaining time in its own argument. spedUp_ marks a time scale
 * phase that has to be put back to 1.
 */
#include "experiments/kit/stopwatch/ClockController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "experiments/kit/bus/ModuleEventBus.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/stopwatch/ClockText.h"

namespace kit {

StopwatchProfile StopwatchProfile::OnBus(const std::string& channel) {
    StopwatchProfile p;
    p.busChannel = channel;
    p.countsFromFirstFrame = false;
    p.startsFromZero = true;
    return p;
}

StopwatchProfile StopwatchProfile::Called() {
    StopwatchProfile p;
    p.countsFromFirstFrame = false;
    p.startsFromZero = true;
    p.roundsToNearest = true;
    p.stopShowsZero = true;
    return p;
}

StopwatchProfile StopwatchProfile::AtSpeed() {
    StopwatchProfile p;
    p.countsFromFirstFrame = false;
    p.alwaysAtSpeed = true;
    return p;
}

void ClockController::Listen() {
    // Awake and Start may both call this; the flag keeps each event from being subscribed twice.
    if (listening_ || profile.busChannel.empty()) return;
    listening_ = true;
    ModuleEventBus::StartListening(
        profile.busChannel, "StartClock", [this](const std::any& a) { StartClock(a); }, this);
    ModuleEventBus::StartListening(
        profile.busChannel, "TimeLapse", [this](const std::any& a) { TimeLapse(a); }, this);
}

void ClockController::Awake() {
    if (profile.listenWhenCreated) Listen();
}

void ClockController::Start() {
    // A text set by the scene wins; otherwise the object itself is searched, then its direct
    // children, stopping at the first text.
    if (!timerText) {
        timerText = FindTextComponent(gameObject());
        if (!timerText)
            for (engine::Transform* child : transform()->children())
                if (auto* t = FindTextComponent(child->gameObject())) {
                    timerText = t;
                    break;
                }
    }
    Listen();
    // A clock on the bus stops here even if its profile also counts from the first frame.
    if (!profile.busChannel.empty() || !profile.countsFromFirstFrame) return;
    Show(defaultDuration);
    if (!isCountDown) StartTimer();
}

void ClockController::OnDisable() {
    if (spedUp_) engine::Time::timeScale = 1;
    spedUp_ = false;
}

void ClockController::OnDestroy() { engine::Time::timeScale = 1; }

void ClockController::Show(float seconds) {
    if (!timerText) return;
    // Hundredths take precedence when a profile also asks for rounding.
    SetText(timerText.get(), profile.showsHundredths   ? ClockTextHundredths(seconds)
                             : profile.roundsToNearest ? ClockTextRounded(seconds)
                                                       : ClockText(seconds));
}

std::string ClockController::Text() const { return timerText ? GetText(timerText.get()) : std::string(); }

int ClockController::ShownSeconds() const {
    if (!countUp_.IsRunning()) return -1;
    // Clamps and rounds as the minute face does, so the number agrees with it: 59.6 gives 59
    // floored, or 60 rounded (01:00).
    const float t = std::max(0.f, timer);
    return static_cast<int>(profile.roundsToNearest ? std::nearbyint(t) : std::floor(t));
}

void ClockController::StartClock() {
    if (isCountDown)
        StartCountDown(countDownDuration);
    else
        Count();
}

void ClockController::StartTimer() {
    // One count-up at a time: a second routine would add the frame time twice.
    if (countUp_.IsRunning()) return;
    countUp_ = StartCoroutine(CountUp());
}

void ClockController::StartCountDown(float countDown) {
    // A new countdown replaces the running one, so two never fight over the time scale.
    if (countDown_.IsRunning()) StopCoroutine(countDown_);
    countDown_ = StartCoroutine(CountDown(countDown));
}

void ClockController::Count() {
    if (!profile.startLine.empty()) engine::Log::Info(profile.startLine);
    // A bus event reaches a stopwatch whose bench is put away too.
    if (!gameObject()->activeInHierarchy()) return;
    // Ending the old routine lets StartTimer begin a new one, which waits a frame before adding
    // time. Without startsFromZero, a second start leaves the running count as it is.
    if (profile.startsFromZero) {
        if (countUp_.IsRunning()) StopCoroutine(countUp_);
        timer = 0;
    }
    StartTimer();
    OnStarted();
}

void ClockController::StopClock() {
    if (countUp_.IsRunning()) StopCoroutine(countUp_);
    // Only the face goes to zero; timer keeps its value, and a profile without startsFromZero goes
    // on from it at the next start.
    if (profile.stopShowsZero) {
        Show(0);
    }
}

void ClockController::StartClock(const std::any&) { Count(); }

void ClockController::TimeLapse(const std::any& payload) {
    std::string s = ArgText(payload);
    // Any other word leaves the time lapse as it was.
    if (s != "Start" && s != "Stop") return;
    Fast = s == "Start";
    if (fastForward) fastForward->SetActive(Fast);
}

engine::Routine ClockController::CountUp() {
    co_await engine::NextFrame();
    for (;;) {
        // At speed 20 a frame of 0.05 seconds adds one clock second.
        timer += engine::Time::deltaTime * (Fast || profile.alwaysAtSpeed ? speed : 1.f);
        Show(timer);
        co_await engine::NextFrame();
    }
}

engine::Routine ClockController::CountDown(float d) {
    // Matches neither speed, so the first pass always counts as a phase change and is logged.
    float phase = -1;
    while (d > 0.f) {
        if (haveToSpeedUp) {
            // Normal speed for the first five and last ten seconds: with a duration of 60, speed 3
            // applies while d is below 55 and above 10. A duration of 15 or less never speeds up.
            float want = (d <= 10.f || d >= countDownDuration - 5.f) ? 1.f : 3.f;
            if (want != phase) {
                phase = want;
                engine::Log::Info(want == 3.f ? "Time scale 3" : "Time scale 1");
            }
            // A paused bench stays paused; otherwise the phase's speed holds.
            if (engine::Time::timeScale != 0.f && engine::Time::timeScale != want)
                engine::Time::timeScale = want;
            spedUp_ = want == 3.f;
        }
        co_await engine::NextFrame();
        // Shown before the frame's time comes off, so the loop ends without passing a negative
        // reading to the face.
        Show(d);
        d -= engine::Time::deltaTime;
    }
    if (spedUp_) engine::Time::timeScale = 1;
    spedUp_ = false;
}

}  // namespace kit
