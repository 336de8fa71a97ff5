/*
 * Plays a slide's animation through one animator bool and shows its eye button after a delay. The
 * SlideKind decides which bool is set, whether a press reports to the instruction hook and whether
 * the return also restores the recorded pose.
 */
#include "experiments/kit/tissue/TissueSlide.h"

#include "engine/anim/Animator.h"
#include "engine/core/ComponentQueries.h"
#include "engine/core/Transform.h"
#include "experiments/kit/common/Children.h"

namespace kit {

void TissueSlide::Awake() { RecordRest(); }

// Once: a slide returned before it was ever shown (its group's other type chosen first) has not
// woken yet, and is still where it was made.
void TissueSlide::RecordRest() {
    if (restRecorded_) return;
    restRecorded_ = true;
    initPosition = transform()->localPosition;
    initRotation = transform()->localEulerAngles();
}

void TissueSlide::Start() { Anim(); }

// Looked up on first use, since a slide can be returned before its Start has run.
engine::Animator* TissueSlide::Anim() {
    if (!anim_) anim_ = GetComponent<engine::Animator>();
    return anim_.get();
}

bool TissueSlide::started() const { return anim_ && anim_->GetBool(kind_.animatorBool); }

void TissueSlide::OnMouseDown() {
    if (kind_.advancesInstructions && instructionHook) instructionHook->ClickedOnBench();
    SetSlideTransition();
}

void TissueSlide::SetSlideTransition() {
    if (auto* a = Anim()) {
        // A return switches this animator off, so it must be on again before the bool can play
        // anything.
        if (kind_.keepsRestPose && !a->enabled()) a->set_enabled(true);
        a->SetBool(kind_.animatorBool, true);
    }
    StartCoroutine(EyeButton());
}

engine::Routine TissueSlide::EyeButton() {
    co_await engine::WaitForSeconds(eyeButtonDelay);
    Show(eyeButton, true);
}

void TissueSlide::returnSample1() {
    auto* a = Anim();
    if (a) a->SetBool(kind_.animatorBool, false);
    if (!kind_.keepsRestPose) return;
    RecordRest();
    // Off before the pose is written, as a running animator could overwrite the transform.
    if (a) a->set_enabled(false);
    transform()->localPosition = initPosition;
    transform()->SetLocalEulerAngles(initRotation);
}

}  // namespace kit
