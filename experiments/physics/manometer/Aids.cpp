/*
 * Moves the magnifying glass between its resting place and its place in front of the can, and
 * prepares the two sideways drags. Setting the glass raises the flag that
 * DragMagnifyingGlass::CanGrab() reads and resetting clears it, so the two buttons decide whether
 * the glass can be dragged. The flags and buttons change even when the glass or its target marker
 * is missing; only the movement is skipped.
 */
#include "experiments/physics/manometer/Aids.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/physics/manometer/Tour.h"

namespace manometer {

void KeepDraggedLayersApart() { engine::Physics::IgnoreLayerCollision(0, 7); }

void MagnifyingGlass::ClickSetMagnifyingGlass() {
    isMagnifyingGSelcted = isMagnifyingGlassSelected = true;
    kit::Show(setmGlassB ? setmGlassB->gameObject() : nullptr, false);
    kit::Show(resetmGlassB ? resetmGlassB->gameObject() : nullptr, true);
    if (magnifingGlassGO && mGlassSetPos) {
        engine::Transform* t = magnifingGlassGO->transform();
        // mGlassMovespeed is a duration in seconds (2 by default), so the completion hook runs
        // after the 1 s move while the glass is still turning.
        engine::DOLocalMove(t, mGlassSetPos->transform()->localPosition, 1).OnComplete(this, "EnableParticleMovement");
        engine::DOLocalRotate(t, mGlassSetPos->transform()->localEulerAngles(), mGlassMovespeed);
    }
    if (auto* tour = InstructionDataScriptManomater::On()) tour->GlassSet();
}

void MagnifyingGlass::ClickResetMagnifyingGlass() {
    isMagnifyingGSelcted = isMagnifyingGlassSelected = false;
    kit::Show(setmGlassB ? setmGlassB->gameObject() : nullptr, true);
    kit::Show(resetmGlassB ? resetmGlassB->gameObject() : nullptr, false);
    if (magnifingGlassGO && mGlassStartPos) {
        engine::Transform* t = magnifingGlassGO->transform();
        engine::DOLocalMove(t, mGlassStartPos->transform()->localPosition, mGlassMovespeed);
        engine::DOLocalRotate(t, mGlassStartPos->transform()->localEulerAngles(), mGlassMovespeed);
    }
}

void DragMagnifyingGlass::Start() {
    minValue = xPosMagnifyingMin;
    maxValue = xPosMagnifyingMax;
    KeepDraggedLayersApart();
}

bool DragMagnifyingGlass::CanGrab() const {
    const MagnifyingGlass* g = MagnifyingGlass::Get();
    return g && g->isMagnifyingGSelcted;
}

}  // namespace manometer
