/*
 * Two routines take turns, one tweening both guard cells to their final position and width and the
 * other back.
 */
#include "experiments/kit/tissue/GuardCellLoop.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace kit {

void GuardCellLoop::Start() { StartCoroutine("guardcell_anim"); }

void GuardCellLoop::TweenTo(engine::GameObject* cell, float x, float scale) {
    // An unset cell is skipped; the other still moves.
    if (!cell) return;
    engine::DOLocalMoveX(cell->transform(), x, 1);
    engine::DOScaleX(cell->transform(), scale, 1);
}

engine::Routine GuardCellLoop::guardcell_anim() {
    TweenTo(guard_opening1.get(), final_opening1_pos, final_opening1_scale);
    TweenTo(guard_opening2.get(), final_opening2_pos, final_opening2_scale);
    // Must not drop below the 1 s tweens, or the next half would tween the same cells while these
    // still run.
    co_await engine::WaitForSeconds(2);
    StartCoroutine("guardcell_anim1");
}

engine::Routine GuardCellLoop::guardcell_anim1() {
    TweenTo(guard_opening1.get(), init_opening1_pos, init_opening1_scale);
    TweenTo(guard_opening2.get(), init_opening2_pos, init_opening2_scale);
    co_await engine::WaitForSeconds(2);
    StartCoroutine("guardcell_anim");
}

}  // namespace kit
