#include "experiments/biology/nutrients_in_plants/Highlight.h"

#include "engine/core/ComponentQueries.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineEffect.h"
#include "experiments/kit/common/Children.h"

namespace Nutrients_In_Plants {

engine::Color FlashColour(int red, int green, int blue) {
    return {kit::ByteChannel(red), kit::ByteChannel(green), kit::ByteChannel(blue), kit::ByteChannel(200)};
}

// --- a 3D object ------------------------------------------------------------------------------

// Active within `root`'s tree: a set-up that is being shown switches its items before the engine
// counts its children as active in the hierarchy.
static bool ActiveBelow(engine::GameObject* go, engine::GameObject* root) {
    for (engine::Transform* t = go->transform(); t; t = t->parent()) {
        if (!t->gameObject()->activeSelf()) return false;
        if (t->gameObject() == root) return true;
    }
    return true;
}

void HighlightScript::Switch(engine::GameObject* go, bool flashing) {
    if (!go) return;
    for (auto* h : go->GetComponentsInChildren<HighlightScript>(true))
        if (ActiveBelow(h->gameObject(), go)) h->set_enabled(flashing);
}

HighlightScript* HighlightScript::First(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<HighlightScript>(true) : nullptr;
}

// --- the camera's outline ---------------------------------------------------------------------

void FlashOutline::OnEnable() {
    if (outlineEffectScript) outlineEffectScript->lineIntensity = minIntensity;
    StartCoroutine(Pulse());
}

void FlashOutline::OnDisable() {
    if (outlineEffectScript) outlineEffectScript->lineIntensity = minIntensity;
}

void FlashOutline::PulseStep() {
    if (!outlineEffectScript) return;
    float& v = outlineEffectScript->lineIntensity;
    if (flashingIn) {
        if (v > 0) {
            v -= 0.01f;
            return;
        }
        flashingIn = false;
    }
    if (v >= 0.5f)
        flashingIn = true;
    else
        v += 0.01f;
}

engine::Routine FlashOutline::Pulse() {
    for (;;) {
        // One step every 0.01 s, and at most one a frame.
        co_await engine::WaitForSeconds(0.01f);
        PulseStep();
    }
}

}  // namespace Nutrients_In_Plants
