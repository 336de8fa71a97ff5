/*
 * Runs the timed steps of a heat experiment on top of the shared bench effects. An event's visible
 * effects come from ApplyEffects, while OnStepDone acts when a step has ended, and only for timed
 * dynamic steps outside the tour. A knob-off step goes on to KnobOff, which can hold the sequence
 * and set up the previous step again. On the tour, AwaitStep opens the quiz itself. The steps also
 * set isFlameOn, which FixedUpdate passes to the burner.
 */
#include "experiments/kit/sequencer/HeatBenchSequencer.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "experiments/kit/bench/BenchParts.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "experiments/kit/parts/InteractiveObjectTrigger.h"
#include "framework/guidance/ContextualHelpSystem.h"
#include "framework/helpers/ThermometerUtils.h"

namespace kit {

using engine::GameObject;
using engine::Log;

// OnStepDone adds its own waits to two of these: "NobTurnOff" takes 5 + 1 = 6 s and
// "Laboratory_Thermometer_2_Return" 5 + 120 = 125 s.
HeatBenchSequencer::HeatBenchSequencer() {
    timedStepSeconds = {
        {"NobTurn", 10},      {"NobTurnOff", 5},         {"Burner_Switch", 40},
        {"Button", 120},      {"NobTurnLab", 1},         {"NobTurnClinical", 1},
        {"NobTurnLabOff", 1}, {"NobTurnClinicalOff", 1}, {"Laboratory_Thermometer_2_Return", 5}};
}

void HeatBenchSequencer::Update() { RecordPickAtViewCentre(); }

// The burner is stepped only while the apparatus exists.
void HeatBenchSequencer::FixedUpdate() {
    if (childObject_) burner_.PhysicsStep(isFlameOn, BurnerSpeedUI.get(), settings.heating);
}

bool HeatBenchSequencer::OnApparatusCreated() {
    if (graphLineHolder && graphLine) graphLineHolder->sprite = graphLine;
    if (graphTitleText && !graphTitle.empty()) SetText(graphTitleText.get(), graphTitle);
    return true;
}

// There may be fewer hints than steps: with four hints, index 3 shows the last one and index 4
// shows none.
void HeatBenchSequencer::OnIdle(InteractiveObjectTrigger* part, int index) {
    StepSequencer::OnIdle(part, index);
    if (auto* help = framework::ContextualHelpSystem::instance.get())
        if (index >= 0 && index < static_cast<int>(guidanceText1.size()))
            help->ShowGuidanceText_Separately(guidanceText1[index]);
}

// The kit:: prefix is needed, since the plain name would find this member instead of the free
// function.
void HeatBenchSequencer::PlaceBubble(engine::GameObject* bubble, engine::Button*, InteractiveObjectTrigger* part) {
    if (bubble && part) kit::PlaceBubble(bubble, part->transform()->position());
}

// The index counts from 0, so with five hints the last hinted step is index 4. The test for an
// empty list keeps an index of -1 from matching a size of 0.
void HeatBenchSequencer::OnStepAnswered(InteractiveObjectTrigger*, int index) {
    auto* help = framework::ContextualHelpSystem::instance.get();
    if (!help) return;
    help->HideGuidanceText_Separately();
    if (!guidanceText1.empty() && index + 1 == static_cast<int>(guidanceText1.size())) {
        Log::Error("last instruction");
        if (!inferenceText.empty()) help->ShowInference_Separately(inferenceText, inferenceWaitTime);
    }
}

void HeatBenchSequencer::OnPartEvent(InteractiveObjectTrigger*, const std::string& eventName) {
    ApplyEffects(eventName);
}

bool HeatBenchSequencer::TimedStep() const {
    return settings.timedDynamicSteps && DynamicStep() && !TourOn();
}

// OnStepDone returns at once on the tour, so the quiz a knob-off step would open there is opened
// here, before the step is awaited.
engine::Routine HeatBenchSequencer::AwaitStep(engine::Ref<InteractiveObjectTrigger> part,
                                              std::string eventName) {
    if (TourOn() && (eventName == "NobTurnLabOff" || eventName == "NobTurnClinicalOff")) {
        StartCoroutine(EnableThermometerQuiz());
        if (!settings.quizName.empty()) Show(Child(FindActive(settings.quizName), 1), true);
    }
    co_await BenchSequencer::AwaitStep(part, eventName);
}

engine::Routine HeatBenchSequencer::OnStepDone(engine::Ref<InteractiveObjectTrigger>, std::string eventName,
                                               bool* advance) {
    if (!TimedStep()) co_return;
    const HeatingBench& bench = settings.heating;
    if (eventName == "NobTurn") {
        if (ShowHideConvectionButton)
            if (auto* t = FindTextComponent(ShowHideConvectionButton->gameObject()))
                SetText(t, "Show Movement");
    } else if (eventName == "NobTurnOff") {
        Show(ChildPath(BenchObject(bench.convection), {0, 1}), false);
        co_await engine::WaitForSeconds(1);
    } else if (eventName == "NobTurnLab" || eventName == "NobTurnClinical") {
        // ApplyEffects has already shown the flame at the event; the burner's physics is told of
        // it only now, after the timed wait.
        isFlameOn = true;
    } else if (eventName == "Laboratory_Thermometer_2_Return") {
        StartBenchClock();
        // The scene holds two vapours.
        for (int i = 0; i < 2; ++i) Show(BenchObject(bench.vapour), false);
        // The clock was started before this wait, so it runs while the step is held.
        co_await engine::WaitForSeconds(120);
    } else if (eventName == "NobTurnLabOff" || eventName == "NobTurnClinicalOff") {
        KnobOff(eventName, advance);
    }
}

void HeatBenchSequencer::KnobOff(const std::string& eventName, bool* advance) {
    if (!IsThermometerMax()) {
        // The mercury has not reached its mark: the knob's step comes again, set up once.
        isFlameOn = false;
        *advance = false;
        // Going from index 3 to 2 returns to the step before the knob-off, and index 0 stays at 0.
        // With `advance` false, the caller does not move the index on again.
        SetCurrentObjectIndex(currentObjectIndex() > 0 ? currentObjectIndex() - 1 : 0);
        InitSequence();
    }
    if (eventName == "NobTurnClinicalOff") {
        const float t = GetCurrentTemp();
        // Both bounds are exclusive: 37 opens the quiz, while exactly 35 or 42 does not. A reading
        // that is not a number also returns here.
        if (!(t > 35 && t < 42)) return;
        Log::Info("Enabling quiz, nob off");
    }
    StartCoroutine(EnableThermometerQuiz());
}

void HeatBenchSequencer::Disable() {
    // The wall's board is the room's: left written, the experiment's conclusion stayed on it through
    // the next experiment and the tour.
    framework::PutOnSoftBoard("");
    // The convection knob shows this button and hides it again when turned off; leaving the bench
    // between the two would keep it on screen.
    if (ShowHideConvectionButton) ShowHideConvectionButton->gameObject()->SetActive(false);
    BenchSequencer::Disable();
}

}  // namespace kit
