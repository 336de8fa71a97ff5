/*
 * Runs the lesson as a chain in which each finished motion switches on the collider of the next
 * thing to touch: bowl, bar magnet, paper, then stand. Play carries the first three and hands over
 * through canDragStand; from there DragStand::Update moves the stand with the pointer and lets its
 * height decide where the pin sits. Both halves save their starting poses early, and the manager
 * puts them back through the two reset methods when the panel is hidden or restarted.
 */
#include "experiments/physics/fun_with_magnets/WhatIsMagnet.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"

namespace funWithMagnets {

using engine::Vector3;

void AnimationController::Start() {
    instance = this;
    std::vector<engine::Ref<engine::GameObject>> all = gameObjects;
    all.insert(all.end(), pins.begin(), pins.end());
    start_.Take(all);
}

int AnimationController::Index() const {
    for (size_t i = 0; i < gameObjects.size(); ++i)
        if (gameObjects[i].get() == gameObject()) return static_cast<int>(i);
    // With -1 no branch of Play matches, so a click only sets and clears anim.
    return -1;
}

void AnimationController::OnMouseDown() {
    PlayPotAnimation();
    AdvanceCards();
    ContextualHelp();
}

void AnimationController::PlayPotAnimation() {
    anim = true;
    // The collider goes off before the motion starts, so a second click cannot start it twice.
    SetCollider(gameObject(), false);
    StartCoroutine(Play());
}

void AnimationController::ContextualHelp() {
    switch (Index()) {
        case 2: kit::ReportStep(kClickPot); break;
        case 0: kit::ReportStep(kClickBarMagnet); break;
        case 1: kit::ReportStep(kClickPaper); break;
        default: break;
    }
}

// The three motions the objects play, ending in the call that lets the next object be clicked.
engine::Routine AnimationController::Play() {
    engine::Transform* t = transform();
    // Taken before any tween starts, because the magnet has to find its way back here.
    const Vector3 home = t->position();
    const int index = Index();
    if (index == 2) {  // the bowl tips the pins out and stands up again
        engine::DOLocalRotate(t, {0, 0, 100}, 0.8f);
        co_await engine::WaitForSeconds(0.8f);
        Fly(pins, spillPos, 0.8f);
        // The pins fly for 0.8 s, so this leaves them 0.2 s at rest before the bowl rises.
        co_await engine::WaitForSeconds(1.0f);
        engine::DOLocalRotate(t, {0, 0, 0}, 0.6f);
        co_await engine::WaitForSeconds(0.6f);
        BarMagnetColliderOn();
    } else if (index == 0 && !spillPos.empty() && spillPos[0]) {  // the magnet picks up the pins
        const Vector3 over = spillPos[0]->transform()->position() + Vector3(0, 0.05f, 0);
        engine::DOMove(t, over, 1.2f);
        co_await engine::WaitForSeconds(1.2f);
        Fly(pins, clingPos, 0.4f);
        co_await engine::WaitForSeconds(0.5f);
        // The pins become children of their cling spots only once their 0.4 s flight is over; from
        // then on they travel with those spots.
        for (size_t i = 0; i < pins.size() && i < clingPos.size(); ++i)
            if (pins[i] && clingPos[i]) pins[i]->transform()->SetParent(clingPos[i]->transform(), true);
        engine::DOMove(t, home, 1.2f);
        co_await engine::WaitForSeconds(1.3f);
        PaperColliderOn();
    } else if (index == 1 && gameObjects.size() > 0 && gameObjects[0] && paperSpot) {  // nothing clings
        engine::Transform* magnet = gameObjects[0]->transform();
        const Vector3 magnetHome = magnet->position();
        engine::DOMove(magnet, paperSpot->transform()->position(), 1.2f);
        // The move takes 1.2 s of these 2 s, so the magnet hovers over the paper for 0.8 s.
        co_await engine::WaitForSeconds(2.0f);
        engine::DOMove(magnet, magnetHome, 1.2f);
        co_await engine::WaitForSeconds(1.3f);
        canDragStand();
    }
    anim = false;
}

void AnimationController::BarMagnetColliderOn() {
    if (gameObjects.size() > 0) SetCollider(gameObjects[0].get(), true);
}

void AnimationController::PaperColliderOn() {
    if (gameObjects.size() > 1) SetCollider(gameObjects[1].get(), true);
}

void AnimationController::canDragStand() {
    if (stand) SetCollider(stand->gameObject(), true);
    ChangeParent();
}

// The magnet, its pins back in the bowl's heap, goes onto the stand's clamp and moves with it.
void AnimationController::ChangeParent() {
    if (gameObjects.empty() || !gameObjects[0] || !onStand) return;
    for (size_t i = 0; i < pins.size() && i < spillPos.size(); ++i) {
        if (!pins[i] || !spillPos[i]) continue;
        // The pins must leave the magnet before it moves to the stand, or they would be carried
        // along.
        pins[i]->transform()->SetParent(spillPos[i]->transform()->parent(), true);
        engine::DOMove(pins[i]->transform(), spillPos[i]->transform()->position(), 0.3f);
    }
    engine::Transform* magnet = gameObjects[0]->transform();
    magnet->SetParent(onStand->transform(), true);
    // Zero is the clamp's own origin, so the new parent has to be set first.
    engine::DOLocalMove(magnet, Vector3::zero(), 0.8f);
    engine::DOLocalRotate(magnet, Vector3::zero(), 0.8f);
}

void AnimationController::ResetAnimationController() {
    // Routines stop as well as poses being restored: a Play left waiting would wake later and
    // switch on a collider out of turn.
    StopAllCoroutines();
    start_.Restore();
    for (auto& go : gameObjects) {
        SetCollider(go.get(), false);
        if (auto* a = go ? go->GetComponent<AnimationController>() : nullptr) {
            a->anim = false;
            a->StopAllCoroutines();
        }
    }
    if (gameObjects.size() > 2) SetCollider(gameObjects[2].get(), true);
}

// ---- DragStand ----

void DragStand::Awake() {
    Thin::Awake();
    SetCollider(gameObject(), false);
    if (pin) {
        // Local values, which ChangePinParent applies under whatIsMagnet; they fit only if the pin
        // starts in that same frame.
        pinPos = pin->transform()->localPosition;
        pinRot = pin->transform()->localRotation;
    }
    standPosStart = transform()->localPosition;
}

void DragStand::Update() {
    // Read before Step, so that the first frame of a drag can be told from the later ones.
    const bool wasDragged = drag_.dragging();
    const auto at = drag_.Step(gameObject());
    isDragged = drag_.dragging();
    if (isDragged && !wasDragged) OnTouchStand();
    if (!isDragged) return;
    Vector3 p = transform()->position();
    p.y = at ? at->y : p.y;
    // With the default limits 0 and -0.2, a pointer at 0.3 gives 0 and one at -0.5 gives -0.2.
    p.y = std::fmin(p.y, maxUpPos);
    p.y = std::fmax(p.y, maxDownPos);
    transform()->SetPosition(p);
    // Both read the height just set. At exactly -0.1 both bands match, and Repulsion, running
    // second, has the last word.
    Attraction();
    Repulsion();
}

void DragStand::OnTouchStand() {
    Invoke("ShowInference", 5);
    ShowInstructions();
    // One touch reports at most one step, so the touch that completes kTouchStand does not also
    // count as lowering.
    if (kit::AtStep(kLowerStand)) kit::ReportStep(kLowerStand);
    else if (kit::AtStep(kTouchStand)) kit::ReportStep(kTouchStand);
    StopContextualHelp();
}

void DragStand::ShowInstructions() {
    if (cardMoved_) return;
    cardMoved_ = true;
    AdvanceCards();
}

void DragStand::StopContextualHelp() {
    const int lower = kit::StepIndex(kLowerStand);
    // A negative index means the step is not in the list, and the help is then left alone.
    if (lower >= 0 && kit::GuidanceCounter() > lower) kit::JumpToStep(kPastLastStep);
}

void DragStand::StandUp(float y) {
    // Callers check pin first. Only height and tilt are forced; x, z and the turn about y carry
    // over.
    engine::Transform* t = pin->transform();
    Vector3 p = t->localPosition;
    t->localPosition = {p.x, y, p.z};
    t->localRotation = engine::Quaternion::Euler(-90, t->eulerAngles().y, 0);
}

void DragStand::Hang() {
    engine::Transform* t = pin->transform();
    // Runs on every dragged frame within the band, so the pin is reparented only when it is not
    // yet on the stand.
    if (t->parent() != transform()) t->SetParent(transform(), false);
    Vector3 p = t->localPosition;
    t->localPosition = {p.x, offsetY, p.z};
}

// Lowering the stand to -0.11 only stands the pin up at 0.06; at -0.15 it jumps to offsetY under
// the stand and isAttracted is set. Going back up through -0.11, that flag makes Hang override the
// 0.06, so the pin stays up.
void DragStand::Attraction() {
    if (!pin) return;
    const float h = transform()->localPosition.y;
    if (h >= -0.12f && h <= -0.1f) {
        StandUp(0.06f);
        if (isAttracted) Hang();
    } else if (static_cast<double>(h) >= -0.22 && static_cast<double>(h) < -0.12) {
        Hang();
        engine::Transform* t = pin->transform();
        t->localRotation = engine::Quaternion::Euler(-90, t->eulerAngles().y, 0);
        isAttracted = true;
    }
}

// An attracted pin lifted to -0.08 leaves the stand and stands at 0.2, with isAttracted still
// true; at -0.04 that flag lets ChangePinParent lay it back and clear it. A fast drag that skips
// the first band still ends correctly through the second test.
void DragStand::Repulsion() {
    if (!pin || !whatIsMagnet) return;
    const float h = transform()->localPosition.y;
    if (h >= -0.1f && h <= -0.06f) {
        if (isAttracted) {
            engine::Transform* t = pin->transform();
            t->SetParent(whatIsMagnet->transform(), false);
            StandUp(0.2f);
        } else {
            // Never attracted, the pin loses the upright pose Attraction gave it lower down.
            ChangePinParent();
        }
    }
    if (h >= -0.05f && isAttracted) ChangePinParent();
}

void DragStand::ChangePinParent() {
    if (!pin || !whatIsMagnet) return;
    engine::Transform* t = pin->transform();
    if (t->parent() != whatIsMagnet->transform()) t->SetParent(whatIsMagnet->transform(), false);
    t->localPosition = pinPos;
    t->localRotation = pinRot;
    isAttracted = false;
}

void DragStand::ShowInference() { kit::Show(inference, true); }

void DragStand::ResetDragStand() {
    isDragged = false;
    isAttracted = false;
    cardMoved_ = false;
    drag_.Stop();
    ChangePinParent();
    transform()->localPosition = standPosStart;
    SetCollider(gameObject(), false);
    // Drops a ShowInference still pending from the last five seconds, which would otherwise appear
    // after the reset.
    CancelInvoke();
}

// ---- WhatIsMagnetManager ----

void WhatIsMagnetManager::Hidden() {
    if (animationController) animationController->ResetAnimationController();
    if (dragStand) dragStand->ResetDragStand();
    Panel::Hidden();
}

void WhatIsMagnetManager::OnClickWhatIsMagnet() {
    OpenAlone();
    LockOwnTabIfGuided();
    kit::ReportStep(kWhatIsMagnetTab);
    kit::SaveResumeStep(kLookAtTable, false);
}

void WhatIsMagnetManager::Restart() {
    // Hiding resets the bench, and reopening takes the same path as a tab click, so the step is
    // reported again.
    Hidden();
    OnClickWhatIsMagnet();
}

void WhatIsMagnetManager::GuidedAfterRestart() {
    // The reset leaves the bowl clickable, so this has to run after it to hold the bowl back.
    if (animationController && animationController->gameObjects.size() > 2)
        SetCollider(animationController->gameObjects[2].get(), false);
    SetInteractable(ChildOf(conceptSubTabs.get(), 0), false);
    SetInteractable(ChildOf(conceptSubTabs.get(), 1), true);
}

}  // namespace funWithMagnets
