/*
 * Puts the module into a locked, watch-only mode and lets the instruction cards move it.
 * InstructionStarted clears the screens, raises the isInstructionStarted flag that the screen
 * switcher reads, hides the labels and locks buttons, colliders, highlights and camera. After that
 * the card calls set animation numbers on the bench set-ups, slide the clock window and run the
 * clock's hours in a coroutine of this object. Start takes the label button and slider from
 * ButtonsScript so that the lock reaches those as well.
 */
#include "experiments/biology/nutrients_in_plants/Demonstration.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "experiments/biology/nutrients_in_plants/Camera.h"
#include "experiments/biology/nutrients_in_plants/Chlorophyll.h"
#include "experiments/biology/nutrients_in_plants/Clock.h"
#include "experiments/biology/nutrients_in_plants/Highlight.h"
#include "experiments/biology/nutrients_in_plants/Screens.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"
#include "framework/labels/LabelsManager.h"

namespace Nutrients_In_Plants {

void Instruction_Functionality_Script::Start() {
    auto* b = ButtonsScript::instance.get();
    if (!b) return;
    if (b->labelBtn) labelBtn = b->labelBtn->GetComponent<engine::Button>();
    slider = b->slider;
}

void Instruction_Functionality_Script::InstructionStarted() {
    auto* b = ButtonsScript::instance.get();
    if (b) b->DeactivateAllScreens();
    if (b) b->isInstructionStarted = true;
    // The demonstration moves the bench's parts under locked controls: it shows them unlabelled.
    if (auto* labels = b ? b->labelsManager.get() : nullptr; labels && labels->isShowingLabel)
        labels->OnClick_ToggleShowHideLabels();
    DisableAllButtons();
    if (cl_script) cl_script->set_enabled(false);
    // Clearing the two movement flags along with canCamMove drops a drag or scroll that is under
    // way when the demonstration begins.
    if (b && b->mouseMovement) {
        b->mouseMovement->isDragging = false;
        b->mouseMovement->is_test_scrolling = false;
        b->mouseMovement->canCamMove = false;
    }
    DisableBtns(childBtns);
}

void Instruction_Functionality_Script::DisableBtns(const std::vector<engine::Ref<engine::Button>>& btns) {
    for (auto& btn : btns) Interactable(btn, false);
}

void Instruction_Functionality_Script::DisableColliders() {
    for (auto& c : allColliders) EnableCollider(c.get(), false);
}

// Switches each one directly, where HighlightScript::Switch would pass over those on inactive
// objects.
void Instruction_Functionality_Script::DisableAllHighlights() {
    for (auto& h : cl_highlight)
        if (h) h->set_enabled(false);
}

void Instruction_Functionality_Script::DisableAllButtons() {
    DisableBtns(parentBtns);
    DisableBtns(childBtns);
    DisableBtns(camBtns);
    DisableColliders();
    DisableAllHighlights();
    kit::Show(lightpanel, false);
    for (auto* btn : {&labelBtn, &backbtn, &resetbtn, &pauseBtn, &pauseBtn1, &pauseBtn2})
        Interactable(*btn, false);
    if (slider) slider->interactable = false;
}

void Instruction_Functionality_Script::PlayAnimtion(int count) { SetSeqNum(co2Anim, count); }
void Instruction_Functionality_Script::PlayCL_Animation(int count) { SetSeqNum(cl_Anim, count); }

// Value 3 gets 1.2 s for its clip before 4 replaces it in the same parameter.
engine::Routine Instruction_Functionality_Script::LeafAnim() {
    SetSeqNum(co2Anim, 3);
    co_await engine::WaitForSeconds(1.2f);
    SetSeqNum(co2Anim, 4);
}

void Instruction_Functionality_Script::PlayLeafAnim() { StartCoroutine(LeafAnim()); }

engine::Routine Instruction_Functionality_Script::MainBackAfter() {
    co_await engine::WaitForSeconds(2);
    // The switcher is looked up after the wait, since it may be gone two seconds later.
    if (auto* b = ButtonsScript::instance.get()) b->Screens_to_Main_Autotrophs();
}

void Instruction_Functionality_Script::MainBack() { StartCoroutine(MainBackAfter()); }

// The demonstration's own hours: the experiment's clock ticks only for the student's clicks, and its
// end leads the experiment on, which the cards do here.
engine::Routine Instruction_Functionality_Script::HoursPass() {
    auto* clock = TimmerCoutDown::instance.get();
    if (!clock) co_return;
    clock->Clear();
    while (clock->_elapsedSeconds < kEightHours) {
        co_await engine::NextFrame();
        // The cap lands the clock on exactly 28800, the one value at which TimerClock neither
        // ticks nor starts an experiment's TimerWait. Steps of 57.03 s would otherwise overshoot
        // it.
        clock->_elapsedSeconds = std::min(clock->_elapsedSeconds + TimmerCoutDown::kTick, kEightHours);
        kit::SetText(clock->timerText.get(), ClockText(clock->_elapsedSeconds));
    }
}

void Instruction_Functionality_Script::WindowFunc(bool openWin) {
    SlideWindow(openWin ? -7 : -4);
    // A HoursPass left from an earlier opening has to stop first: two at once would add two ticks
    // a frame.
    if (hours_) StopCoroutine(hours_);
    if (openWin) {
        hours_ = StartCoroutine(HoursPass());
    } else if (auto* clock = TimmerCoutDown::instance.get()) {
        clock->_elapsedSeconds = kEightHours;
        kit::SetText(clock->timerText.get(), ClockText(kEightHours));
    }
}

}  // namespace Nutrients_In_Plants
