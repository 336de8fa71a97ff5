/*
 * Turns a click on a bench part into its animation, its effects on other parts and, outside the
 * tour, a question. OnMouseDown, Interact and Interact1 all end in Use, which picks its branch by
 * the object's name and by `state`, false until the first use. Use returns at once; the waiting is
 * left to coroutines that watch the clock or the animator. Progress is shared through
 * IceWaterController: `count` grows when an animation has ended, `count1` at the nitrogen click.
 * In the tour, a use can also clear the current instruction and schedule the next one.
 */
#include "experiments/chemistry/physical_chemical_changes/intractiveIceandwaterobject.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "experiments/chemistry/physical_chemical_changes/ExperimentObject.h"
#include "experiments/chemistry/physical_chemical_changes/IceWaterController.h"
#include "experiments/chemistry/physical_chemical_changes/LabFrame.h"
#include "experiments/chemistry/physical_chemical_changes/Tab2InstructionController.h"
#include "experiments/kit/bench/BenchParts.h"

namespace PhysicalAndChemicalChanges {

void intractiveIceandwaterobject::OnMouseDown() { Interact(gameObject()->name); }
void intractiveIceandwaterobject::Interact(const std::string& name) { Use(name, false); }
void intractiveIceandwaterobject::Interact1(const std::string& name) { Use(name, true); }

void intractiveIceandwaterobject::Play(const std::string& s) {
    if (animator && !s.empty()) animator->Play(s, -1, 0);
    // The part is turned off whether or not there was something to play, so a use with an empty
    // state name still counts as a use.
    IceWaterController::EnablePart(gameObject(), false);
}

// The name is taken by value because the coroutine outlives the call that started it, and a
// reference could dangle during the wait. Callers pass "one", "two", "three" or "background", so
// renaming one of those methods means changing its string too.
engine::Routine intractiveIceandwaterobject::CallLater(float seconds, std::string method) {
    co_await engine::WaitForSeconds(seconds);
    CallByName(method);
}

void intractiveIceandwaterobject::Use(const std::string& n, bool fromBubble) {
    // A name that belongs to another object is ignored, so one call can be sent to several parts
    // and the named one responds.
    if (n != gameObject()->name) return;
    auto* ice = IceWaterController::instance.get();
    const bool tour = TourOn();
    if (!state) {
        if (n == "Beaker") {
            Play(animationTrigger);
            state = true;
            if (tour && !fromBubble) {
                kit::DestroyFirstChildOf("ExperimentInstructions");
                StartCoroutine(CallLater(2, "one"));
            }
        } else if (n == "Burner") {
            Play(animationTrigger);
            state = true;
            // One time lapse per lit burner: a second overlapping one would only repeat it.
            if (!fromBubble) StartCoroutine(ClockRoutine());
            if (tour) {
                kit::DestroyFirstChildOf("ExperimentInstructions");
                if (!fromBubble) StartCoroutine(CallLater(5, "two"));
                // A direct click has already started the time lapse above. From the bubble it
                // starts here, in the tour and once per object, because this class never clears
                // the flag again; outside the tour a bubble use starts none.
                if (fromBubble && !burnerClockStarted_) {
                    burnerClockStarted_ = true;
                    StartCoroutine(ClockRoutine());
                }
            }
        } else if (n == "Deeper1") {
            Play(animationTrigger);
            if (tour && !fromBubble) {
                kit::DestroyFirstChildOf("ExperimentInstructions");
                StartCoroutine(CallLater(9.52f, "three"));
            }
        } else if (n == "Nitrogen_Liquid") {
            Play(animationTrigger);
            state = true;
            StartCoroutine(NitrogenQuestion());
            // Nitrogen is counted at the click, in `count1`. The return below keeps it away from
            // EndOfAnimation, which would add it to `count` as well.
            if (ice) {
                ice->count1 += 1;
                ice->countnextcase2();
            }
            if (tour && !fromBubble) {
                kit::DestroyFirstChildOf("ExperimentInstructions");
                if (Tab2InstructionController::instance)
                    Tab2InstructionController::instance->nitrogenIntraction();
            }
            return;
        }
        StartCoroutine(EndOfAnimation(animationTrigger));
        state = true;
        return;
    }
    // Reached when `state` was already true. The beaker's second use hands over from case1 to
    // case2; a further use of the nitrogen falls through without effect.
    if (n == "Beaker") {
        Play(animationTrigger1);
        if (ice) {
            if (ice->case1) ice->case1->interactable = false;
            if (ice->case2) ice->case2->interactable = true;
        }
        StartCoroutine(ColourQuestion());
        if (tour && !fromBubble) {
            kit::DestroyFirstChildOf("ExperimentInstructions");
            if (Tab2InstructionController::instance)
                Tab2InstructionController::instance->TeacolorIntraction();
        }
    }
    if (n != "Nitrogen_Liquid") StartCoroutine(EndOfAnimation(animationTrigger1));
}

engine::Routine intractiveIceandwaterobject::EndOfAnimation(std::string s) {
    Play(s);
    engine::Ref<engine::Animator> a = animator;
    while (!(kit::PastEnd(a.get()))) co_await engine::NextFrame();
    while (!(kit::PastEnd(a.get()))) co_await engine::NextFrame();
    if (auto* ice = IceWaterController::instance.get()) {
        // Counted after the clip, not at the click: a beaker used twice adds 2, one for each
        // finished animation.
        ice->count += 1;
        ice->countNext();
    }
}

engine::Routine intractiveIceandwaterobject::ClockRoutine() {
    EventManager::TriggerEvent("TimeLapse", std::string("Start"));
    co_await engine::WaitForSeconds(5);
    EventManager::TriggerEvent("TimeLapse", std::string("Stop"));
}

engine::Routine intractiveIceandwaterobject::ColourQuestion() {
    engine::Ref<engine::Animator> a = animator;
    // The first wait lets the animator reach the new state; without it, an earlier state already
    // past its end could be taken for this one.
    std::string s = animationTrigger1;
    // Plain loops: a waiting condition that holds a text copy trips the compiler's coroutine code.
    while (a && kit::StateName(a.get()) != s) co_await engine::NextFrame();
    while (!(kit::PastEnd(a.get()))) co_await engine::NextFrame();
    StartCoroutine(CallLater(5, "background"));
}

engine::Routine intractiveIceandwaterobject::NitrogenQuestion() {
    engine::Ref<engine::Animator> a = animator;
    std::string s = animationTrigger;
    // Plain loops: a waiting condition that holds a text copy trips the compiler's coroutine code.
    while (a && kit::StateName(a.get()) != s) co_await engine::NextFrame();
    while (!(kit::PastEnd(a.get()))) co_await engine::NextFrame();
    co_await engine::WaitForSeconds(12);
    auto* ice = IceWaterController::instance.get();
    // The mode is read after the waits, so a tour that is on at this moment suppresses the
    // question, whatever it was at the click.
    if (!TourOn() && ice) {
        ice->RightAnswers = "State";
        kit::Show(ice->FirstBackGround.get(), true);
        ice->buttonreset();
    }
}

void intractiveIceandwaterobject::one() {
    if (ExperimentObject* e = ExperimentObject::Current()) e->Tab2burnerOn();
}
void intractiveIceandwaterobject::two() {
    if (ExperimentObject* e = ExperimentObject::Current()) e->Tab2TeaBag();
}
void intractiveIceandwaterobject::three() {
    if (ExperimentObject* e = ExperimentObject::Current()) e->Tab2BeakerDown();
}

void intractiveIceandwaterobject::background() {
    auto* ice = IceWaterController::instance.get();
    if (TourOn() || !ice) return;
    ice->RightAnswers = "Color";
    kit::Show(ice->FirstBackGround.get(), true);
    ice->buttonreset();
}

}  // namespace PhysicalAndChemicalChanges
