#include "experiments/biology/mo2/Outline.h"

#include "engine/render/OutlineEffect.h"

namespace MO2 {

void Outline::OnEnable() {
    due_ = false;
    if (pending_) StopCoroutine(pending_);
    pending_ = StartCoroutine(ShowLater());
}

void Outline::OnDisable() {
    // A show still waiting is cancelled, so an outline switched off never lights later.
    if (pending_) StopCoroutine(pending_);
    pending_ = {};
    due_ = false;
    Hide();
}

engine::Routine Outline::ShowLater() {
    co_await engine::WaitForSeconds(kShowDelay);
    due_ = true;
    Show();
}

}  // namespace MO2
