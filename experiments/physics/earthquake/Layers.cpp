/*
 * Builds the earth from the inside out, one button at a time. Start leaves only the outer core's
 * button clickable; a press slides that layer's two halves to originPos, and their arrival unlocks
 * the next button. The moves of the outer core and the mantle keep no data of their own: they read
 * everything from the one EarthLayerMove instance and do nothing without it. The crust is brought
 * in by an animator instead, and CrustMoved then opens the way to the land.
 */
#include "experiments/physics/earthquake/Layers.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/GuidanceSteps.h"
#include "experiments/physics/earthquake/Frame.h"

namespace Earthquake {

namespace {
using Tour = InstructionDataScriptEarthquake;
EarthLayerMove* Layers() { return EarthLayerMove::instance.get(); }
engine::Vector3 At(const engine::Ref<engine::GameObject>& marker) {
    return marker ? marker->transform()->position() : engine::Vector3{};
}
// MoveHalf takes a plain function pointer, so the callbacks cannot capture a mover; they find it
// again on the half that arrived. A half without that component is passed over, so at least one
// half of a pair must carry it or the next button stays locked.
template <class T>
void Then(engine::GameObject* half, void (T::*done)()) {
    if (auto* c = half ? half->GetComponent<T>() : nullptr) (c->*done)();
}
}  // namespace

void EarthLayerMove::Clickable(const engine::Ref<engine::GameObject>& holder, bool on) {
    if (!holder) return;
    if (auto* b = holder->GetComponent<engine::Button>()) b->interactable = on;
}

// A missing half returns before any tween is made, so its `done` never runs.
void EarthLayerMove::MoveHalf(engine::GameObject* half, engine::Vector3 to,
                              void (*done)(engine::GameObject*)) const {
    if (!half) return;
    engine::Ref<engine::GameObject> moved(half);
    // coreMoveSpeed is passed as the length of the move, so raising it from 2.5 to 5 makes the
    // halves slower.
    engine::DOMove(half->transform(), to, coreMoveSpeed)
        .SetEase(engine::Ease::OutExpo)
        .OnComplete([moved, done] {
            if (auto* h = moved.get()) done(h);
        });
}

void EarthLayerMove::Start() {
    Clickable(outerCoreButton, true);
    Clickable(mantleCoreButton, false);
    Clickable(crustButton, false);
    kit::Show(innerCoreInfo, true);
}

void EarthLayerMove::CrustMove() {
    Clickable(crustButton, false);
    engine::Log::Info("ccc");
    if (auto* a = crustAnim.get()) a->set_enabled(true);
    kit::Show(mantleCoreInfo, false);
    kit::Show(crustInfo, true);
    Tour::Hint(&Tour::clickCrustLayerI, false);
    kit::ReportStep(kCrustFormed);
}

void EarthLayerMove::CrustMoved() {
    if (auto* p = ripplePS.get()) p->Play();
    kit::Show(landClickB, true);
    if (auto* c = gameObject()->GetComponent<engine::SphereCollider>()) c->set_enabled(true);
    kit::Show(layerButtonsContainer, false);
    Tour::Hint(&Tour::earthLandClickI, true);
}

// ---- the outer core ----

void OuterCoreMove::OuterCoreMoved() {
    // The layer's own button locks as the move begins, while the mantle's waits for the arrival,
    // so the two layers are not set moving together.
    auto* l = Layers();
    if (!l) return;
    // Runs once for each half that carries the mover, so EnableMantleB has to bear being called
    // twice.
    auto done = [](engine::GameObject* h) { Then(h, &OuterCoreMove::EnableMantleB); };
    l->MoveHalf(l->outerCoreRight.get(), l->originPos, done);
    l->MoveHalf(l->outerCoreLeft.get(), l->originPos, done);
    EarthLayerMove::Clickable(l->outerCoreButton, false);
    kit::Show(l->innerCoreInfo, false);
    kit::Show(l->outerCoreInfo, true);
    Tour::Hint(&Tour::clickOutertLayerI, false);
    kit::ReportStep(kOuterCoreIn);
}

void OuterCoreMove::EnableMantleB() {
    if (auto* l = Layers()) EarthLayerMove::Clickable(l->mantleCoreButton, true);
    Tour::Hint(&Tour::clickMantelLayerI, true);
}

// The way back locks the mantle at once, but frees the outer core only when a half reaches its
// start marker.
void OuterCoreMove::BackToOuterCore() {
    auto* l = Layers();
    if (!l) return;
    EarthLayerMove::Clickable(l->mantleCoreButton, false);
    kit::Show(l->innerCoreInfo, true);
    kit::Show(l->outerCoreInfo, false);
    auto done = [](engine::GameObject* h) { Then(h, &OuterCoreMove::EnableOuterCore); };
    l->MoveHalf(l->outerCoreRight.get(), At(l->outerCoreRightStartPos), done);
    l->MoveHalf(l->outerCoreLeft.get(), At(l->outerCoreLeftStartPos), done);
}

void OuterCoreMove::EnableOuterCore() {
    if (auto* l = Layers()) EarthLayerMove::Clickable(l->outerCoreButton, true);
}

// ---- the mantle ----

void MantleMove::MantleCoreMove() {
    auto* l = Layers();
    if (!l) return;
    auto done = [](engine::GameObject* h) { Then(h, &MantleMove::EnableCrustB); };
    l->MoveHalf(l->mantleCoreLeft.get(), l->originPos, done);
    l->MoveHalf(l->mantleCoreRight.get(), l->originPos, done);
    EarthLayerMove::Clickable(l->mantleCoreButton, false);
    kit::Show(l->outerCoreInfo, false);
    kit::Show(l->mantleCoreInfo, true);
    Tour::Hint(&Tour::clickMantelLayerI, false);
    kit::ReportStep(kMantleIn);
}

void MantleMove::EnableCrustB() {
    if (auto* l = Layers()) EarthLayerMove::Clickable(l->crustButton, true);
    Tour::Hint(&Tour::clickCrustLayerI, true);
}

// Unlike BackToOuterCore, the info panels change on arrival, in EanbleMantleButton, not as the
// move starts.
void MantleMove::BackToMantleLayer() {
    auto* l = Layers();
    if (!l) return;
    EarthLayerMove::Clickable(l->crustButton, false);
    auto done = [](engine::GameObject* h) { Then(h, &MantleMove::EanbleMantleButton); };
    l->MoveHalf(l->mantleCoreLeft.get(), At(l->mantleCoreLeftPos), done);
    l->MoveHalf(l->mantleCoreRight.get(), At(l->mantleCoreRightPos), done);
}

void MantleMove::EanbleMantleButton() {
    auto* l = Layers();
    if (!l) return;
    EarthLayerMove::Clickable(l->mantleCoreButton, true);
    kit::Show(l->outerCoreInfo, true);
    kit::Show(l->mantleCoreInfo, false);
}

}  // namespace Earthquake
