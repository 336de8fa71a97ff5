/*
 * Drives small on/off switches from the engine's enable, disable and click callbacks. The ones
 * that wait start a coroutine in OnEnable, and the ones tied to hiding act at once in OnDisable.
 * The clicked scene alone keeps state between calls: `intoScene` bars a second start, and `clear_`
 * holds the pending clear so that a click can cancel it.
 */
#include "experiments/biology/mo2/Helpers.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "experiments/biology/mo2/InstructionDataScript.h"
#include "experiments/biology/mo2/Outline.h"
#include "experiments/kit/common/Children.h"
#include "experiments/kit/tour/GuidedTour.h"

namespace MO2 {

void SkipClick::OnEnable() { StartCoroutine(Pause()); }

engine::Routine SkipClick::Pause() {
    auto* b = GetComponent<engine::Button>();
    if (!b) co_return;
    b->interactable = false;
    co_await engine::WaitForSeconds(kPause);
    b->interactable = true;
}

void WaitToClickable::OnEnable() { StartCoroutine(Pause()); }

engine::Routine WaitToClickable::Pause() {
    auto* c = GetComponent<engine::Collider>();
    if (!c) co_return;
    c->set_enabled(false);
    co_await engine::WaitForSeconds(kPause);
    c->set_enabled(true);
}

void EnableAfterFewSec::OnEnable() { StartCoroutine(Later()); }

engine::Routine EnableAfterFewSec::Later() {
    co_await engine::WaitForSeconds(kWait);
    kit::Show(disableObject, false);
}

void OnDisableClear::OnDisable() { kit::ShowAll(toDisable, false); }

void OnDisableDo::OnDisable() {
    // Outside the tour, hiding the object leaves the orbit camera as it is.
    if (!kit::GuidedTour::IsOn(kModule)) return;
    if (auto* tour = InstructionDataScript::instance.get()) tour->CameraOrbitClick();
    MouseMovement::Enable(false);
}

void ButtonToEnable::Switch(bool on) {
    kit::ShowAll(toEnableObjects, on);
    for (auto& b : toEnableButtons)
        if (b) b->set_enabled(on);
    for (auto& c : toEnableCollider)
        if (c) c->set_enabled(on);
}

// Example: enabled at 0 s and clicked at 4 s, the clear due at 6 s is cancelled, the scene ends at
// 14 s and the new clear comes at 20 s.
void OnClickPlay::OnEnable() { clear_ = StartCoroutine(Clear()); }

engine::Routine OnClickPlay::Clear() {
    co_await engine::WaitForSeconds(kClear);
    kit::Show(toDisable, false);
}

void OnClickPlay::Clickable(bool on) {
    if (auto* c = GetComponent<engine::Collider>()) c->set_enabled(on);
    if (auto* o = GetComponent<Outline>()) o->set_enabled(on);
}

void OnClickPlay::Clicked() {
    // The flag is needed besides the collider, because InstructionClickEnabler gets here without a
    // mouse click.
    if (intoScene) return;
    if (anim) anim->Play("Scene", 0, 0);
    intoScene = true;
    // The clear still pending from the enabling would take the scene's companion away mid-scene.
    if (clear_) StopCoroutine(clear_);
    Clickable(false);
    kit::Show(toDisable, true);
    StartCoroutine(SceneWait());
}

engine::Routine OnClickPlay::SceneWait() {
    co_await engine::WaitForSeconds(kScene);
    Clickable(true);
    clear_ = StartCoroutine(Clear());
    intoScene = false;
    if (kit::GuidedTour::IsOn(kModule)) {
        if (auto* tour = InstructionDataScript::instance.get()) {
            // Reported before the panel goes down, since Report ignores a row when none of the
            // panels it hides is up.
            tour->Report("OnPUWhaleSceneEnd");
            kit::Show(tour->Panel("pUWhaleSceneI"), false);
        }
        // Must follow Clickable(true), which has just switched the collider on; during the tour
        // only the outline stays enabled.
        if (auto* c = GetComponent<engine::Collider>()) c->set_enabled(false);
    }
}

}  // namespace MO2
