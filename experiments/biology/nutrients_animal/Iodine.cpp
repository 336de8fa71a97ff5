/*
 * Passes the iodine test from step to step by switching components and colliders on and off. A
 * click on a Highliter sets its ColorDecider, drives the animators and starts Objects, which after
 * a wait arms the next step and disables the current one. TestTubeHighlight hands on at the end of
 * a blink cycle instead, and LiquidLevelController reads ColorDecider from the two steps to time
 * the dropper.
 */
#include "experiments/biology/nutrients_animal/Iodine.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "experiments/kit/common/Children.h"

namespace NutrientsAnimal {

void Highliter::OnEnable() {
    // Read before the blinking starts, since while cyan shows it would be taken for the part's own
    // colour.
    ReadStartColour();
    StartBlinking();
}

void Highliter::OnDisable() {
    // Waits belong to the step: a step switched off hands nothing on.
    StopAllCoroutines();
    Colour(startcolor);
}

void Highliter::OnMouseDown() {
    n = 1;
    SetCon(AnimationControler, AnimationParameterOnClick);
    if (IsBeaker) {
        // Set before Liquid is switched on, because that component's Start runs the sequence only
        // when it finds 1 here.
        ColorDecider = 1;
        if (DropperAnimator) DropperAnimator->set_enabled(true);
        if (Liquid) Liquid->set_enabled(true);
        SetCon(TestTubeAnimator, 1);
    } else if (IsIodine) {
        ColorDecider = 2;
        SetCon(DropperAnimator, 3);
        SetCon(TestTubeAnimator, 2);
    }
    // This also ends the hand-over of an earlier click, so a second click starts the wait again
    // instead of running two.
    StopAllCoroutines();
    blink_ = {};
    StartCoroutine(Objects());
}

void Highliter::OnMouseUp() {
    StopBlinking();
    Colour(startcolor);
}

engine::Routine Highliter::Objects() {
    if (n != 1) co_return;
    co_await engine::WaitForSeconds(TimeBetweenTwoAnimations);
    Colour(startcolor);
    // IfLast picks the link: the last Highliter step goes on to the test tube through Nt, the
    // others to another Highliter through Next.
    if (!IfLast) {
        if (Next) Next->set_enabled(true);
    } else if (Nt) {
        Nt->set_enabled(true);
    }
    EnableCollider(NextColiider, true);
    EnableCollider(CurrentCollider, false);
    if (Current) Current->set_enabled(false);  // ends this routine with the step's other waits
    co_await engine::WaitForSeconds(0.1f);
    StopAllCoroutines();
}

void Highliter::ResetHighlighter() {
    Colour(startcolor);
    SetCon(AnimationControler, 4);
    SetCon(TestTubeAnimator, 4);
    SetCon(DropperAnimator, 4);
    n = 0;
    // Only the first step is armed after a reset; the others wait with their colliders off until a
    // hand-over reaches them.
    if (IsFirst) {
        EnableCollider(CurrentCollider, true);
        if (Current) Current->set_enabled(true);
        StartBlinking();
    } else {
        EnableCollider(CurrentCollider, false);
        if (Current) Current->set_enabled(false);
        StopAllCoroutines();
    }
}

void TestTubeHighlight::Start() {
    ReadStartColour();
    StartBlinking();
}

void TestTubeHighlight::OnMouseExit() {
    Colour(startcolor);
    // A step already handed on (switched off) stays still when the pointer leaves it.
    if (enabled()) StartBlinking();
}

void TestTubeHighlight::OnMouseDown() {
    n = 1;
    SetCon(AnimationControler, AnimationParameterOnClick);
    kit::Show(Discription, true);
}

void TestTubeHighlight::BlinkCycleEnded() {
    // n becomes 1 on the click, so the hand-over comes when the running cycle ends, at most 0.6 s
    // later if the pointer does not leave and restart it.
    if (n != 1) return;
    if (NextHighlight) NextHighlight->set_enabled(true);
    EnableCollider(NextCollider, true);
    EnableCollider(CurrentCollider, false);
    Colour(startcolor);
    kit::Show(NextCam, true);
    kit::Show(CurrentCam, false);
    // Switching this step off stops its waits, the blinking with them.
    if (CurrentHighlight) CurrentHighlight->set_enabled(false);
    StopAllCoroutines();
}

void TestTubeHighlight::ResetHighlighter() {
    StopAllCoroutines();
    // BlinkCycleEnded and this reset both end the coroutine; here the handle is cleared too.
    blink_ = {};
    n = 0;
    Colour(startcolor);
    SetCon(AnimationControler, 4);
    EnableCollider(CurrentCollider, false);
    if (CurrentHighlight) CurrentHighlight->set_enabled(false);
}

void LiquidLevelController::Start() {
    // Start is the only place that begins the sequence, so the beaker must have been clicked by
    // then.
    if (Breaker && Breaker->ColorDecider == 1) StartCoroutine(LevelUp());
}

engine::Routine LiquidLevelController::LevelUp() {
    SetCon(Dropper, 0);
    co_await engine::WaitForSeconds(TimeBeforeLevelUp);
    SetCon(Dropper, 1);
    co_await engine::WaitForSeconds(TimeBeforeLevelDown);
    SetCon(Dropper, 2);
    // Checked once, 2 s in with the default times; an iodine click after that does not continue
    // this routine.
    if (!Iodine || Iodine->ColorDecider != 2) co_return;
    co_await engine::WaitForSeconds(TimeBeforeLevelUpIodine);
    SetCon(Dropper, 3);
}

}  // namespace NutrientsAnimal
