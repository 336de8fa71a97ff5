/*
 * Tips a salt shaker while it touches the tap's trigger and sets it upright when it leaves. The
 * dispensing flag links the trigger callbacks to two delayed routines, which check it again after
 * waiting. One routine shows the sediment during pouring; the other stops the stirring afterwards
 * and calls Settled.
 */
#include "experiments/chemistry/acid_bases/SaltShaker.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Routine.h"
#include "experiments/chemistry/acid_bases/SolubilityManager.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/common/TextField.h"

namespace AcidBases {

namespace {
bool IsTap(engine::Collider* other) { return other && other->gameObject() && other->gameObject()->name == ShakerBase::kTap; }
}  // namespace

void ShakerBase::OnTriggerEnter(engine::Collider* other) {
    if (!IsTap(other)) return;
    if (auto* m = SolubilityManager::instance.get()) m->firstCall = true;
    // Back over the beaker: an earlier leaving's stop no longer counts (it would end this pouring
    // 3 s after that leaving rather than after the next).
    if (stopping_.IsRunning()) StopCoroutine(stopping_);
    dispensing = true;
    transform()->SetRotation(engine::Quaternion::Euler(0, 0, 130));  // tipped over the beaker
    kit::Show(SaltParticles, true);
    if (Anim) Anim->set_enabled(true);
}

void ShakerBase::OnTriggerStay(engine::Collider* other) {
    if (!IsTap(other)) return;
    auto* m = SolubilityManager::instance.get();
    if (!m || !m->isParticleShow) return;
    // A soluble salt leaves sediment only once the text reads "Saturated"; other salts skip this
    // test.
    if (Soluble() && kit::GetText(T.get()) != "Saturated") return;
    // One settling at a time, however many physics steps the shaker stays.
    if (!settling_.IsRunning()) settling_ = StartCoroutine(ShowParticles());
}

void ShakerBase::OnTriggerExit(engine::Collider* other) {
    if (!IsTap(other)) return;
    dispensing = false;
    kit::Show(SaltParticles, false);
    transform()->SetRotation(engine::Quaternion::identity());
    stopping_ = StartCoroutine(StopStirring());
}

engine::Routine ShakerBase::ShowParticles() {
    co_await engine::WaitForSeconds(2);
    // Leaving does not cancel this routine, so the flag decides: a shaker gone after 1 s and still
    // away at 2 s leaves no sediment.
    if (!dispensing) co_return;
    if (sediment) {
        if (auto mat = sediment->material()) mat->set_color(sedimentColor);
        sediment->set_enabled(true);
    }
}

engine::Routine ShakerBase::StopStirring() {
    co_await engine::WaitForSeconds(3);
    if (dispensing) co_return;
    if (Anim) Anim->set_enabled(false);
    // Settled runs even without an animator, as the salt's own final step.
    Settled();
}

// An insoluble salt colours the water and shows its sediment only now, 3 s after the shaker has
// left.
void SaltShakerInsoluable::Settled() {
    if (waterMat)
        if (auto mat = waterMat->material()) mat->set_color(waterColor);
    if (sediment)
        if (auto mat = sediment->material()) mat->set_color(sedimentColor);
    kit::Show(sedimentobj, true);
}

}  // namespace AcidBases
